#include "game/characters/uniforms/team_select_uniform_model.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/core/data/enum.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/parts/player_renderer.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/uniform_text_renderer.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using TeamSelectModel = support::DatabaseTest;

TEST_F(TeamSelectModel, ShowsTheLastTeamAskedForAndChangesUniformAtOnce) {
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                      ->GetComponentInChildren<TeamSelectUniformModel>();
    int loads = 0;
    model->OnUniformModelLoaded.Add(model, [&] { ++loads; });
    RunFrames(kLoadingFrames);

    model->UpdateModel(eTeam::KNG, eUniform::KNG_home, TeamSide::Home);
    model->UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    EXPECT_FALSE(model->GetPlayerVisibility());
    RunFrames(kLoadingFrames);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(model->PlayerData()->Team(), eTeam::SOL);
    EXPECT_NEAR(model->GetNode().WorldScale().y, 1.0f, 0.25f);

    model->UpdateModel(eTeam::SOL, eUniform::SOL_alternate, TeamSide::Home);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(model->UniformInfo()->Id, eUniform::SOL_alternate);
    EXPECT_TRUE(model->GetPlayerVisibility());
}

// The first person's figure stands as the batter and the second's as the pitcher; asked again for what it already
// shows, a figure is ready at once, with no head to load.
TEST_F(TeamSelectModel, EachSideStandsInItsOwnPositionAndAnUnchangedRequestIsReadyAtOnce) {
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    const auto figure = [] {
        return engine::InstantiateTemplate("characters/team_select_model.json")
            ->GetComponentInChildren<TeamSelectUniformModel>();
    };
    TeamSelectUniformModel* batter = figure();
    TeamSelectUniformModel* pitcher = figure();
    pitcher->teamSelectModelType = TeamSelectUniformModel::eTeamSelectModelType::PlayerTwo;
    RunFrames(kLoadingFrames);
    batter->UpdateModel(eTeam::KNG, eUniform::KNG_home, TeamSide::Home);
    pitcher->UpdateModel(eTeam::SOL, eUniform::SOL_away, TeamSide::Away);
    RunFrames(kLoadingFrames);
    EXPECT_EQ(batter->PlayPosition(), ePlayPosition::Batter);
    EXPECT_EQ(pitcher->PlayPosition(), ePlayPosition::Pitcher);

    int loads = 0;
    batter->OnUniformModelLoaded.Add(batter, [&] {
        ++loads;
        EXPECT_FALSE(batter->GetPlayerVisibility()) << "the figure is shown after it says that it is ready";
    });
    batter->UpdateModel(eTeam::KNG, eUniform::KNG_home, TeamSide::Home);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(batter->IsCurrentlyLoadingCustomHead());
    EXPECT_TRUE(batter->GetPlayerVisibility());
    RunFrames(kLoadingFrames);
    EXPECT_EQ(loads, 1);
}

// The trousers take their number from the lettering panel when a kit asks for one; the lettering is inked for the
// shirt, so on the trousers it shows as a ghost of the chest number. No club's kit may ask for it.
TEST_F(TeamSelectModel, NoClubsKitPutsANumberOnTheTrousers) {
    constexpr int kLoadingFrames = 5;
    RunFrames(kLoadingFrames);
    int kits = 0;
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        const eTeam team = eTeamExtension::GetTeamFromUniform(uniform);
        const std::shared_ptr<TeamUniformAsset> asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
        if (!asset) {
            continue;
        }
        ++kits;
        const UniformInfo kit(*asset);
        EXPECT_FALSE(kit.NumLegLeft || kit.NumLegRight) << engine::EnumName(uniform);
    }
    EXPECT_GT(kits, 100);
}

// All clubs' uniforms are open while the menus run; a match keeps its two clubs', and once it has taken what it wears,
// none, though what it took stays whole; the way back to the menus opens them all again.
TEST_F(TeamSelectModel, TheUniformBundlesAreOpenForTheMenusNarrowedForAMatchAndOpenedAgainAfterIt) {
    constexpr int kLoadingFrames = 5;
    RunFrames(kLoadingFrames);
    // Which uniform is a club's home one is known only while its bundle is open.
    std::map<eTeam, eUniform> homeUniforms;
    for (const eTeam team : {eTeam::KNG, eTeam::SOL, eTeam::Zarvo, eTeam::AL_Legends}) {
        homeUniforms[team] = eUniformExtension::GetUniform(team, eUniformType::Home);
        ASSERT_NE(homeUniforms[team], eUniform::None) << engine::EnumName(team);
    }
    const auto uniformOf = [&](eTeam team) { return TeamUniformAsset::GetTeamUniformAsset(team, homeUniforms[team]); };
    for (const eTeam team : {eTeam::KNG, eTeam::SOL, eTeam::Zarvo, eTeam::AL_Legends}) {
        EXPECT_NE(uniformOf(team), nullptr) << engine::EnumName(team);
    }

    TeamUniformAsset::UnloadAllTeamUniformAssetBundlesExceptHomeAndAway(eTeam::SOL, eTeam::SOL);
    EXPECT_EQ(uniformOf(eTeam::KNG), nullptr);
    EXPECT_EQ(uniformOf(eTeam::Zarvo), nullptr);
    const std::shared_ptr<TeamUniformAsset> worn = uniformOf(eTeam::SOL);
    ASSERT_NE(worn, nullptr);

    TeamUniformAsset::UnloadAllTeamUniformAssetBundles(false);
    EXPECT_EQ(uniformOf(eTeam::SOL), nullptr);
    EXPECT_NE(worn->Look.FullBodyTexture, nullptr);
    EXPECT_GT(worn->Look.FullBodyTexture->Width(), 0);
    // A bundle that is not open is not opened by being reset.
    for (const bool async : {false, true}) {
        Database().StartRoutine(TeamUniformAsset::ResetTeamUniformAssetBundle(eTeam::KNG, async));
        RunFrames(kLoadingFrames);
        EXPECT_EQ(uniformOf(eTeam::KNG), nullptr) << async;
    }

    LoadAllUniformsTask reload;
    int framesRunning = 0;
    while (reload.Execute(0.0f) == framework::Task::Status::Running) {
        EXPECT_EQ(uniformOf(eTeam::AL_Legends), nullptr) << "the last bundle is opened by frame " << framesRunning;
        ASSERT_LT(++framesRunning, 60 * 10);
        RunFrames(1);
    }
    for (const eTeam team : {eTeam::KNG, eTeam::SOL, eTeam::Zarvo, eTeam::AL_Legends}) {
        EXPECT_NE(uniformOf(team), nullptr) << engine::EnumName(team);
    }
}

// The preview is dressed as one player after another: a belt follows the cut of the trousers while the uniform has
// one, and a pullover hides the undershirt that a buttoned jersey shows.
TEST_F(TeamSelectModel, TheBeltFollowsTheTrousersAndAPulloverHidesTheUndershirt) {
    using Group = ePlayerRendererGroupType;
    using Part = ePlayerMeshType;
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                      ->GetComponentInChildren<TeamSelectUniformModel>();
    RunFrames(kLoadingFrames);
    model->UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    PlayerReferences& parts = *model->PlayerReferences();
    ASSERT_TRUE(parts.HasPlayerRendererGroup(Group::Belt));
    ASSERT_TRUE(parts.HasPlayerRendererGroup(Group::Undershirt));
    const auto belt = [&] { return parts.GetPlayerRendererGroup(Group::Belt); };

    model->UniformInfo()->Belt = true;
    model->UpdatePants(Part::Pants_Standard_Full, 1);
    model->UpdatePants(Part::Pants_Standard_Half, 1);
    EXPECT_EQ(belt()->GetPlayerMeshType(), Part::Belt_HalfPants);
    EXPECT_TRUE(belt()->GetVisibility());
    model->UpdatePants(Part::Pants_Standard_Half, 1);
    EXPECT_EQ(belt()->GetPlayerMeshType(), Part::Belt_HalfPants);
    model->UpdatePants(Part::Pants_Standard_Full, 1);
    EXPECT_EQ(belt()->GetPlayerMeshType(), Part::Belt_Standard);

    model->UniformInfo()->Belt = false;
    model->UpdatePants(Part::Pants_Standard_Half, 0);
    EXPECT_EQ(belt()->GetPlayerMeshType(), Part::Belt_Standard);
    EXPECT_FALSE(belt()->GetVisibility());

    model->UpdateJersey(UniformLook::kPulloverCut);
    EXPECT_EQ(parts.GetPlayerRendererGroup(Group::Jersey)->GetPlayerMeshType(), Part::Jersey_Standard_Pullover);
    EXPECT_FALSE(parts.GetPlayerRendererGroup(Group::Undershirt)->GetVisibility());
    model->UpdateJersey(0);
    EXPECT_EQ(parts.GetPlayerRendererGroup(Group::Jersey)->GetPlayerMeshType(), Part::Jersey_Standard_ButtonUp);
    EXPECT_TRUE(parts.GetPlayerRendererGroup(Group::Undershirt)->GetVisibility());
}

// A one-digit mitt colour from 3 to 8 is one of the leathers; any other text is a colour as everywhere else, where a
// digit up to 2 is one of the uniform's.
TEST_F(TeamSelectModel, AMittIsInTheLeatherOrTheColourThatThePlayerAsksFor) {
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                      ->GetComponentInChildren<TeamSelectUniformModel>();
    RunFrames(kLoadingFrames);
    model->UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    const UniformInfo& uniform = *model->UniformInfo();
    const PlayerAssetManager& catalogue = *PlayerAssetManager::Instance();
    struct Case {
        std::string text;
        engine::Color expected;
    };
    for (const Case& c : {Case{"5", catalogue.GetMittColor(eMittColor::DarkBrown)},
                          Case{"3", catalogue.GetMittColor(eMittColor::LightBrown)}, Case{"9", engine::kBlack},
                          Case{"1", uniform.Color1},
                          Case{"336699", engine::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f)}}) {
        PlayerData::Values values = model->PlayerData()->StoredValues();
        values.mittColor = c.text;
        model->SetPlayerData(std::make_shared<PlayerData>(values));
        model->SetPlayPosition(ePlayPosition::Shortstop);
        model->UpdateGloves();
        const auto materials = model->PlayerReferences()->GetMaterials(ePlayerMaterialType::Gear);
        ASSERT_FALSE(materials.empty());
        const engine::Color worn =
            materials.front()->GetColor(PlayerAssetManager::GetShaderPropertyId(eMaterialPropertyType::_MittColor));
        const engine::Vec4 difference = glm::abs(worn.ToVec4() - c.expected.ToVec4());
        EXPECT_LT(std::max({difference.x, difference.y, difference.z, difference.w}), 1e-3f) << c.text;
    }
}

// The preview is dressed for one player after another: it hides the arm gear that the player it shows lacks, and shows
// it again for the next one who wears it.
TEST_F(TeamSelectModel, ThePreviewHidesTheArmGearThatItsPlayerLacksAndShowsItForTheNext) {
    using Group = ePlayerRendererGroupType;
    constexpr int kLoadingFrames = 5;
    SignIn();
    engine::InstantiateTemplate("characters/figure_services.json");
    auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                      ->GetComponentInChildren<TeamSelectUniformModel>();
    RunFrames(kLoadingFrames);
    model->UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    PlayerReferences& parts = *model->PlayerReferences();
    const auto shows = [&](Group group) {
        return parts.HasPlayerRendererGroup(group) && parts.GetPlayerRendererGroup(group)->GetVisibility();
    };
    for (const int worn : {1, 0, 1}) {
        SCOPED_TRACE(worn);
        PlayerData::Values values = model->PlayerData()->StoredValues();
        values.lCompression = worn;
        values.rWristTape = worn;
        values.lArmBand = worn;
        model->SetPlayerData(std::make_shared<PlayerData>(values));
        model->UpdateArms();
        for (const Group group : {Group::CompressionSleeve_Left, Group::WristTape_Right, Group::ArmBand_Left}) {
            EXPECT_EQ(shows(group), worn == 1) << engine::EnumName(group);
        }
    }
}
/// A signed-in user, the figures' services and a way to stand up a figure for either person.
class TeamSelectFigure : public support::DatabaseTest {
protected:
    static constexpr int kLoadingFrames = 5;

    TeamSelectFigure() {
        SignIn();
        engine::InstantiateTemplate("characters/figure_services.json");
    }

    TeamSelectUniformModel& Figure(
        TeamSelectUniformModel::eTeamSelectModelType type = TeamSelectUniformModel::eTeamSelectModelType::PlayerOne) {
        auto* model = engine::InstantiateTemplate("characters/team_select_model.json")
                          ->GetComponentInChildren<TeamSelectUniformModel>();
        model->teamSelectModelType = type;
        RunFrames(kLoadingFrames);
        return *model;
    }

    static std::shared_ptr<engine::Texture> LetteringAt(const TeamSelectUniformModel& model, ePlayerMaterialType slot,
                                                        eLODType lod) {
        const eLODType levels[] = {lod};
        const auto materials = model.PlayerReferences()->GetMaterials(slot, levels);
        return materials.empty() ? nullptr : materials.front()->GetTexture("_TextureArray");
    }
};

TEST_F(TeamSelectFigure, AUniformOfAnotherClubGivesWayToTheSidesOwnWithAnError) {
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        SCOPED_TRACE(engine::EnumName(side));
        TeamSelectUniformModel& model = Figure();
        model.UpdateModel(eTeam::KNG, eUniform::SOL_home, side);
        RunFrames(kLoadingFrames);
        ASSERT_NE(model.UniformInfo(), nullptr);
        EXPECT_EQ(model.UniformInfo()->Id,
                  eUniformExtension::GetUniform(eTeam::KNG,
                                                side == TeamSide::Home ? eUniformType::Home : eUniformType::Away));
        EXPECT_TRUE(model.GetPlayerVisibility());
    }
    ExpectError("mis-match between team (KNG) and uniform (SOL_home). For now, loading the default uniform");
}

// Both people's figures are lettered sharply up close, the first as the batter and the second as the pitcher; a kit
// without front numbers leaves the figure with no lettering at all.
TEST_F(TeamSelectFigure, EachFigureIsLetteredSharpAndAKitWithoutFrontNumbersLeavesItBlank) {
    using Quality = UniformTextTexture::eTextureQuality;
    const UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    for (const auto type : {TeamSelectUniformModel::eTeamSelectModelType::PlayerOne,
                            TeamSelectUniformModel::eTeamSelectModelType::PlayerTwo}) {
        SCOPED_TRACE(engine::EnumName(type));
        TeamSelectUniformModel& model = Figure(type);
        model.UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
        RunFrames(kLoadingFrames);
        ASSERT_TRUE(model.UniformInfo()->NumTopLeft || model.UniformInfo()->NumTopRight);
        EXPECT_EQ(LetteringAt(model, ePlayerMaterialType::Jersey, eLODType::LOD0),
                  lettering.GetTextureArray(Quality::High));
        EXPECT_EQ(LetteringAt(model, ePlayerMaterialType::Jersey, eLODType::LOD1),
                  lettering.GetTextureArray(Quality::Low));
        const eLODType nearest[] = {eLODType::LOD0};
        const int slice = static_cast<int>(std::lround(model.PlayerReferences()
                                                           ->GetMaterials(ePlayerMaterialType::Jersey, nearest)
                                                           .front()
                                                           ->GetFloat("_TextureArrayIndex")));
        EXPECT_EQ(slice, lettering.DetermineTextureArrayIndex(model.PlayPosition(), Quality::High));
        EXPECT_EQ(lettering.GetKeyForTextureArray(Quality::High, slice)->PlayerId, model.PlayerData()->Id());
    }

    TeamSelectUniformModel& model = Figure();
    model.UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    const std::shared_ptr<TeamUniformAsset> plain =
        TeamUniformAsset::GetTeamUniformAsset(eTeam::SOL, eUniform::SOL_away);
    ASSERT_NE(plain, nullptr);
    const UniformLook kept = plain->Look;
    plain->Look.NumTopLeft = plain->Look.NumTopRight = false;
    model.UpdateModel(eTeam::SOL, eUniform::SOL_away, TeamSide::Away);
    plain->Look = kept;
    for (const ePlayerMaterialType slot : {ePlayerMaterialType::Jersey, ePlayerMaterialType::Pants}) {
        for (const auto& material : model.PlayerReferences()->GetMaterials(slot)) {
            EXPECT_EQ(material->GetTexture("_TextureArray"), lettering.GetTextureArrayDefault())
                << engine::EnumName(slot);
            EXPECT_EQ(material->GetFloat("_TextureArrayIndex"), 0.0f);
        }
    }
}

// Once the head is on, the figure takes its player's height and the camera stands off from the head; a head that
// failed leaves both as they were but the figure is still ready, for the player it was asked for.
TEST_F(TeamSelectFigure, TheCameraFollowsTheHeadAndAFailedHeadStillEndsTheUpdate) {
    TeamSelectUniformModel& model = Figure();
    engine::Node* camera = engine::CreateNode("PlayerCamera");
    model.playerCamera = camera;
    int loads = 0;
    model.OnUniformModelLoaded.Add(&model, [&] { ++loads; });
    model.UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    ASSERT_EQ(loads, 1);
    const engine::Vec3 head = model.PlayerReferences()->GetJointTransform(eJointType::joint_Head)->Position();
    // The head has swayed a little in the idle pose since.
    EXPECT_LT(glm::length(camera->Position() - (head + engine::Vec3(0.0f, -1.2f, -6.0f))), 0.01f);
    EXPECT_NEAR(model.GetNode().LocalScale().y,
                static_cast<float>(model.PlayerData()->Height()) / Player::playerStandardHeightInches * 1000.0f, 1e-2f);

    camera->SetPosition(engine::Vec3(0.0f));
    const engine::Vec3 scale = model.GetNode().LocalScale();
    model.UpdatePlayerData(TeamSide::Home, eTeam::KNG);
    model.TogglePlayerVisibility(false);
    model.OnCustomHeadLoadComplete(nullptr, {}, false);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(model.GetPlayerVisibility());
    EXPECT_EQ(camera->Position(), engine::Vec3(0.0f));
    EXPECT_EQ(model.GetNode().LocalScale(), scale);
    // The player is counted as loaded, so asking for him again loads no head.
    model.UpdateModel(eTeam::KNG, eUniform::KNG_home, TeamSide::Home);
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(model.IsCurrentlyLoadingCustomHead());
}

// The figure shows the club's third batter; a club with nobody batting third, or with its pitcher there, shows its
// first pitcher.
TEST_F(TeamSelectFigure, TheFigureShowsTheThirdBatterOrElseTheFirstPitcher) {
    constexpr int kThird = 3;
    const int rosterSize = GlobalData::Instance()->RosterSize();
    const std::shared_ptr<ZarvoTeam> club = Database().GetZarvoTeam(eTeam::SOL, MainUser().Options()->RosterType());
    const int firstPitcher = club->FullPitcherList().at(0).PlayerId;
    TeamSelectUniformModel& model = Figure();
    model.UpdatePlayerData(TeamSide::Home, eTeam::SOL);
    EXPECT_NE(model.PlayerData()->Id(), firstPitcher);
    EXPECT_NE(model.PlayerData()->NaturalPosition(), eZarvoTeamPosition::StartingPitcher);

    struct Case {
        const char* name;
        void (*change)(ZarvoTeam::LineupEntry&);
    };
    for (const Case& c : {Case{"nobody third", [](ZarvoTeam::LineupEntry& entry) { entry.LineupPosition = 30; }},
                          Case{"the pitcher third", [](ZarvoTeam::LineupEntry& entry) {
                                   entry.PlayerId = ZarvoTeam::kPitcherBatterEntryId;
                               }}}) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CompleteRosterData> kept = club->GetCompleteRosterData(rosterSize);
        const std::shared_ptr<CompleteRosterData> changed = club->GetCompleteRosterData(rosterSize);
        for (auto& lineup : changed->Lineups()) {
            for (auto& entry : lineup) {
                if (entry.LineupPosition == kThird) {
                    c.change(entry);
                }
            }
        }
        club->UpdateRosterData(rosterSize, *changed);
        model.UpdatePlayerData(TeamSide::Home, eTeam::SOL);
        EXPECT_EQ(model.PlayerData()->Id(), firstPitcher);
        club->UpdateRosterData(rosterSize, *kept);
    }
}

// A new head is put on the dressed figure, which hides until it is on; asked again while it loads, nothing more
// happens.
TEST_F(TeamSelectFigure, ANewHeadHidesTheFigureUntilItIsOnAndIsLoadedOnce) {
    TeamSelectUniformModel& model = Figure();
    model.UpdateModel(eTeam::SOL, eUniform::SOL_home, TeamSide::Home);
    RunFrames(kLoadingFrames);
    int loads = 0;
    model.OnUniformModelLoaded.Add(&model, [&] { ++loads; });

    model.UpdateHead(TeamSide::Home, eTeam::KNG);
    EXPECT_FALSE(model.GetPlayerVisibility());
    EXPECT_TRUE(model.IsCurrentlyLoadingCustomHead());
    model.UpdateHead(TeamSide::Home, eTeam::KNG);
    RunFrames(kLoadingFrames);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(model.GetPlayerVisibility());
    EXPECT_EQ(model.PlayerData()->Team(), eTeam::KNG);
    EXPECT_NEAR(model.GetNode().LocalScale().y,
                static_cast<float>(model.PlayerData()->Height()) / Player::playerStandardHeightInches * 1000.0f, 1e-2f);
}

TEST_F(TeamSelectFigure, ItGoesThroughItsSetupButNothingOfAMatchMayBeAskedOfIt) {
    EXPECT_EQ(TeamSelectUniformModel().GetCharacterSetupState(), Character::eCharacterSetupState::Instantiated);
    TeamSelectUniformModel& model = Figure();
    EXPECT_EQ(model.GetCharacterSetupState(), Character::eCharacterSetupState::Initialized);
    const TeamSelectUniformModel& asked = model;
    EXPECT_THROW(asked.GetMoveSpeed(), std::logic_error);
    EXPECT_THROW(asked.IsReadyToEndPlay(), std::logic_error);
    EXPECT_THROW(asked.StateSyncedObjectType(), std::logic_error);
    EXPECT_THROW(asked.StateSyncedObjectNumber(), std::logic_error);
    EXPECT_THROW(asked.StateSyncSkipPerUpdate(), std::logic_error);
}

}  // namespace
}  // namespace game
