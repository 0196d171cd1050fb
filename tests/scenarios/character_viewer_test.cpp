#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/camera/post_effects.h"
#include "engine/core/text/strings.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/boot/records/main_flow.h"
#include "game/characters/parts/part_rules.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/debug/automation/base_automation_script.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/debug/viewer/character_viewer_portrait.h"
#include "game/debug/viewer/character_viewer_scene_changer.h"
#include "game/debug/viewer/character_viewer_ui_controller.h"
#include "game/debug/viewer/populate_head_to_dropdown.h"
#include "game/debug/viewer/viewer_widgets.h"
#include "game/match/ball_game_model.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "probe/harness/debug_menu_walk.h"
#include "probe/harness/full_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;

class CharacterViewer : public ScenarioTest {
protected:
    explicit CharacterViewer(probe::RunOptions options = {}) : ScenarioTest(std::move(options)) {}

    /// Past this many presses the highlight or a list is not going where it was sent.
    static constexpr int kMostPresses = 120;

    /// Reached as a developer reaches it: the debug menu's page "Character Viewer" and its button of that name.
    void OpenFromTheDebugMenu() {
        OpenRenderer();
        probe::BootToMainMenu(*this);
        probe::OpenDebugPage(*this, "Character Viewer");
        probe::PressDebugRow(*this, "Character Viewer");
        Harness::Press(Key::Backspace);
        Harness::Press(Key::Backspace);
        WaitUntilTheFigureStands();
    }

    void Open() {
        OpenRenderer();
        probe::BootToMainMenu(*this);
        probe::JumpToScreen(*this, eGameFlowContext::eCharacterViewerContext);
        WaitUntilTheFigureStands();
    }

    void WaitUntilTheFigureStands() {
        RunUntil(
            [] {
                return CharacterViewerPlayer::Find() != nullptr &&
                       CharacterViewerPlayer::Find()->CurrentPlayerId() != -1;
            },
            "the viewer's first player");
        RunSeconds(2.0f);
    }

    static constexpr int kDressingFrames = 6;

    static ViewerPopupList& List(const std::string& row) {
        engine::Node* node = engine::FindNode(row);
        if (node == nullptr || node->GetComponent<ViewerPopupList>() == nullptr) {
            throw std::runtime_error("The viewer has no list " + row);
        }
        return *node->GetComponent<ViewerPopupList>();
    }

    static const CharacterViewerUIController& Controls() {
        return *engine::FindComponent<CharacterViewerUIController>();
    }

    /// The entry that one step down an open list chooses.
    static std::string NextEntry(const std::string& row) {
        const ViewerPopupList& list = List(row);
        const auto count = static_cast<int>(list.Items().size());
        return list.Items().at(static_cast<std::size_t>((list.ValueIndex() + 1) % count));
    }

    /// By the keyboard: highlights the row, opens its list, steps it to the entry and chooses it.
    void ChooseByKeys(const std::string& row, const std::string& entry) {
        Highlight(row);
        Harness::Press(Key::Enter);
        ViewerPopupList& list = List(row);
        ASSERT_TRUE(list.IsOpen()) << row;
        for (int press = 0; press < kMostPresses && list.Value() != entry; ++press) {
            Harness::Press(Key::Down);
        }
        ASSERT_EQ(list.Value(), entry) << row;
        Harness::Press(Key::Enter);
        ASSERT_FALSE(Controls().IsOperating()) << row;
        RunFrames(1);
    }

    void Highlight(const std::string& row) {
        const auto& rows = Controls().CurrentButtons();
        const auto found = std::ranges::find_if(rows, [&](const auto& each) { return each.m_Button->Name() == row; });
        ASSERT_NE(found, rows.end()) << row << " is not on the panel shown";
        const int index = static_cast<int>(found - rows.begin());
        for (int press = 0; press < kMostPresses && Controls().CurrentButton() != index; ++press) {
            Harness::Press(Key::Down);
        }
        ASSERT_EQ(Controls().CurrentButton(), index) << row;
    }

    /// As the direction pad does on an open list: the entry becomes its value.
    void Choose(const std::string& row, const std::string& entry) {
        ViewerPopupList& list = List(row);
        ASSERT_NE(std::ranges::find(list.Items(), entry), list.Items().end()) << row << ": " << entry;
        list.SetValue(entry);
        RunFrames(1);
    }

    void Press(const std::string& row) {
        engine::FindNode(row)->GetComponent<ViewerButton>()->Click();
        RunFrames(1);
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("VIEWER_SHOTS")) {
            std::filesystem::create_directories(folder);
            SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }
};

/// The viewer with the debug flag on the command line, which gives the debug menu that leads to it.
class CharacterViewerByTheDebugMenu : public CharacterViewer {
protected:
    CharacterViewerByTheDebugMenu() : CharacterViewer({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}
};

TEST_F(CharacterViewerByTheDebugMenu, DressesAPlayerOfEachClubAtHomeAndAwayAndPlaysEveryTestAnimation) {
    OpenFromTheDebugMenu();
    CharacterViewerPlayer& figure = *CharacterViewerPlayer::Find();
    Shot("viewer_open");
    for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
        SCOPED_TRACE(engine::EnumName(club));
        // The player panel, by a click of the left stick: the club's players, and one of them.
        Harness::Press(Key::N);
        ChooseByKeys("PlayerTeamButton", engine::EnumName(club));
        ASSERT_FALSE(List("PlayerListButton").Items().empty());
        ChooseByKeys("PlayerListButton", NextEntry("PlayerListButton"));
        RunFrames(kDressingFrames);
        EXPECT_EQ(figure.Team(), club);
        Harness::Press(Key::N);
        EXPECT_EQ(List("TeamButton").Value(), engine::EnumName(club)) << "the appearance panel shows his club";
        // The appearance panel: his club's uniform, at home and away.
        for (const eUniformType type : {eUniformType::Home, eUniformType::Away}) {
            ChooseByKeys("TeamUniformTypeButton", engine::EnumName(type));
            RunFrames(kDressingFrames);
            EXPECT_EQ(figure.CurrentUniform(), eUniformExtension::GetUniform(club, type));
            Shot(fmt::format("club_{}_{}", engine::EnumName(club), engine::EnumName(type)));
        }
    }
    const std::vector<std::string>& animations = List("AnimButton").Items();
    ASSERT_EQ(animations.size(), 1u + CharacterViewerPlayer::kTestAnimationCount);
    for (std::size_t entry = 1; entry < animations.size(); ++entry) {
        ChooseByKeys("AnimButton", animations[entry]);
        Highlight("PlayButton");
        Harness::Press(Key::Enter);
        RunSeconds(0.25f);
        EXPECT_TRUE(figure.animator->CurrentState().IsName(animations[entry]) ||
                    figure.animator->NextState().IsName(animations[entry]))
            << animations[entry];
        Shot(fmt::format("clip_{:02}", entry));
    }
}

TEST_F(CharacterViewer, PutsTheFigureInAParkByNightAndTakesHimBackToItsOwnGround) {
    Open();
    const CharacterViewerSceneChanger& parks = *engine::FindComponent<CharacterViewerSceneChanger>();
    const engine::Ref<engine::Node> ground = engine::FindNode("ViewerGround");
    const engine::Ref<engine::Node> lighting = engine::FindNode("ViewerLighting");
    const std::shared_ptr<engine::Material> ownSky = engine::Global<engine::RenderSettings>().skybox;
    Choose("ParkButton", "Stadium_HRB_N");
    RunUntil([&] { return parks.IsSettled(); }, "the park's load");
    RunFrames(kDressingFrames);
    EXPECT_EQ(parks.CurrentScene(), "Stadium_HRB_N");
    EXPECT_FALSE(parks.IsNightSceneInDay());
    EXPECT_FALSE(ground->IsActive());
    EXPECT_FALSE(lighting->IsActive());
    EXPECT_NE(engine::Global<engine::RenderSettings>().skybox, ownSky) << "the park brings its sky";
    // The contact shadows fall from the light of the rig that the main user's day option names.
    const ChangeTimeOfDay& timeOfDay = *engine::FindComponent<ChangeTimeOfDay>();
    ASSERT_TRUE(Session::Current().MainUser()->Options()->IsDay);
    const engine::Light* mainLight = engine::FindComponent<engine::ContactShadowsEffect>()->mainDirectionalLight.Get();
    ASSERT_NE(mainLight, nullptr);
    EXPECT_EQ(mainLight, timeOfDay.dayLightingObject->GetComponentInChildren<engine::Light>(true));
    Shot("viewer_park_night");
    // An umpire in the park, and the player again.
    Choose("ModelButton", "Umpire_HomePlate");
    RunFrames(kDressingFrames);
    EXPECT_EQ(CharacterViewerPlayer::Find()->CurrentModelType(),
              CharacterViewerPlayer::eCurrentModelType::Umpire_HomePlate);
    Shot("viewer_umpire");
    Choose("ModelButton", "Player");
    Choose("ParkButton", "None");
    RunUntil([&] { return parks.IsSettled(); }, "the park's unload");
    EXPECT_EQ(parks.CurrentScene(), "None");
    EXPECT_TRUE(ground->IsActive());
    EXPECT_TRUE(lighting->IsActive());
    EXPECT_EQ(engine::Global<engine::RenderSettings>().skybox, ownSky);
}

TEST_F(CharacterViewer, AParkWithNeitherSceneIsAskedForByDayAndLeavesTheViewersOwnGroundUntilNoneIsChosen) {
    Open();
    CharacterViewerSceneChanger& parks = *engine::FindComponent<CharacterViewerSceneChanger>();
    const engine::Ref<engine::Node> ground = engine::FindNode("ViewerGround");
    ExpectError("there is no scene \"Stadium_ZZZ_D\"");
    parks.ChangeSceneTo("Stadium_ZZZ_N");
    RunUntil([&] { return parks.IsSettled(); }, "the park's load");
    EXPECT_TRUE(parks.IsNightSceneInDay());
    EXPECT_EQ(parks.CurrentScene(), "Stadium_ZZZ_D") << "the failed name is kept";
    EXPECT_TRUE(ground->IsActive());

    parks.ChangeSceneTo("None");
    RunUntil([&] { return parks.IsSettled(); }, "the return to the viewer's ground");
    EXPECT_EQ(parks.CurrentScene(), "None");
    EXPECT_TRUE(ground->IsActive());
}

TEST_F(CharacterViewer, ParksChosenOneAfterAnotherFasterThanTheyLoadLeaveOnlyTheLastOne) {
    Open();
    const CharacterViewerSceneChanger& parks = *engine::FindComponent<CharacterViewerSceneChanger>();
    const engine::Ref<engine::Node> ground = engine::FindNode("ViewerGround");
    // As the direction pad steps down the open list of parks: one entry a frame, each delivered as a choice.
    for (const char* park : {"Stadium_HRB_D", "Stadium_HRB_N", "Stadium_KNG_D"}) {
        Choose("ParkButton", park);
    }
    RunUntil([&] { return parks.IsSettled(); }, "the parks' loads");
    RunFrames(kDressingFrames);
    EXPECT_TRUE(parks.IsSettled());
    EXPECT_EQ(parks.CurrentScene(), "Stadium_KNG_D");
    EXPECT_EQ(engine::FindComponents<ChangeTimeOfDay>().size(), 1u) << "one park stands around the figure";
    EXPECT_FALSE(ground->IsActive());

    // Back to the viewer's own ground before the park has come.
    Choose("ParkButton", "Stadium_HRB_N");
    Choose("ParkButton", "None");
    RunUntil([&] { return parks.IsSettled(); }, "the park's unload");
    RunFrames(kDressingFrames);
    EXPECT_EQ(parks.CurrentScene(), "None");
    EXPECT_TRUE(engine::FindComponents<ChangeTimeOfDay>().empty());
    EXPECT_TRUE(ground->IsActive());
}

TEST_F(CharacterViewer, AListFilledAnewIsSteppedFromItsFirstEntryDownAndItsLastUp) {
    Open();
    Harness::Press(Key::N);
    ChooseByKeys("PlayerTeamButton", "KNG");
    const ViewerPopupList& players = List("PlayerListButton");
    ASSERT_GT(players.Items().size(), 2u);
    ASSERT_EQ(players.ValueIndex(), -1) << "the player shown is not one of the club's";
    Highlight("PlayerListButton");
    Harness::Press(Key::Enter);
    Harness::Press(Key::Down);
    EXPECT_EQ(players.Value(), players.Items().front());
    EXPECT_EQ(CharacterViewerPlayer::Find()->Team(), eTeam::KNG);
    Harness::Press(Key::Enter);
    // The portrait beside the panels follows the player loaded.
    RunFrames(kDressingFrames);
    const engine::Picture& portrait =
        *engine::FindComponent<CharacterViewerPortrait>()->GetComponent<engine::Picture>();
    const int shown = CharacterViewerPlayer::Find()->CurrentPlayerId();
    ASSERT_NE(TeamAssets::GetPlayerPicture(shown), nullptr);
    EXPECT_EQ(portrait.GetTexture(), TeamAssets::GetPlayerPicture(shown));

    // Up from no entry of the list reaches its last one.
    ChooseByKeys("PlayerTeamButton", "SOL");
    Highlight("PlayerListButton");
    Harness::Press(Key::Enter);
    Harness::Press(Key::Up);
    EXPECT_EQ(players.Value(), players.Items().back());
    Harness::Press(Key::Enter);
}

TEST_F(CharacterViewer, OpenedAgainFromItsOwnPageItStaysUpAndTakesThePad) {
    Open();
    // The debug menu's page offers the viewer's button while the viewer is up.
    GlobalData::Instance()->OpenCharacterViewer();
    RunSeconds(5.0f);
    EXPECT_FALSE(BaseAutomationScript::IsScreenVisible(UIScreenID::eLoadingMenus)) << "no loading screen stays up";
    EXPECT_TRUE(BaseAutomationScript::IsScreenVisible(UIScreenID::eCharacterViewer));
    ASSERT_NE(CharacterViewerPlayer::Find(), nullptr);
    EXPECT_NE(CharacterViewerPlayer::Find()->CurrentPlayerId(), -1);
    const CharacterViewerUIController& controls = *engine::FindComponent<CharacterViewerUIController>();
    const int highlighted = controls.CurrentButton();
    Harness::Press(Key::Down);
    EXPECT_EQ(controls.CurrentButton(), highlighted + 1);
}

TEST_F(CharacterViewer, OpenedFromAMatchItStandsItsFigureOnItsOwnGround) {
    OpenRenderer();
    probe::EnterFullMatch(*this, {.innings = 1});
    RunSeconds(2.0f);
    GlobalData::Instance()->OpenCharacterViewer();
    WaitUntilTheFigureStands();
    EXPECT_NE(engine::FindNode("ViewerGround"), nullptr);
    EXPECT_FALSE(BallGameModel::IsValid()) << "the match has gone";
    EXPECT_FALSE(BaseAutomationScript::IsScreenVisible(UIScreenID::eLoadingMenus));
    EXPECT_FALSE(BaseAutomationScript::IsScreenVisible(UIScreenID::eHUD));
    EXPECT_TRUE(BaseAutomationScript::IsScreenVisible(UIScreenID::eCharacterViewer));
    EXPECT_FALSE(Utils::HasEnteredBackEndLoadingFlow()) << "the viewer is no way into a match";
    // Dressed in his club's uniform, as after the menus, and in another club's when it is chosen.
    const CharacterViewerPlayer& figure = *CharacterViewerPlayer::Find();
    EXPECT_NE(figure.UniformInfo()->FullBodyTexture, nullptr) << engine::EnumName(figure.Team());
    Choose("TeamButton", "STW");
    RunFrames(kDressingFrames);
    EXPECT_EQ(figure.Team(), eTeam::STW);
    EXPECT_NE(TeamUniformAsset::GetTeamUniformAsset(eTeam::STW, figure.CurrentUniform()), nullptr);
    EXPECT_EQ(figure.UniformInfo()->FullBodyTexture,
              TeamUniformAsset::GetTeamUniformAsset(eTeam::STW, figure.CurrentUniform())->Look.FullBodyTexture);
}

TEST_F(CharacterViewer, TheAppearanceListsDressTheFigureAndKeepEachOtherInStep) {
    Open();
    CharacterViewerPlayer& figure = *CharacterViewerPlayer::Find();
    using Group = ePlayerRendererGroupType;
    using Mesh = ePlayerMeshType;
    // The mesh that a group shows, or Unknown when it is hidden or absent.
    const auto shown = [&figure](Group group) {
        PlayerReferences& parts = *figure.PlayerReferences();
        if (!parts.HasPlayerRendererGroup(group) || !parts.GetPlayerRendererGroup(group)->GetVisibility()) {
            return Mesh::Unknown;
        }
        return parts.GetPlayerRendererGroup(group)->GetPlayerMeshType();
    };

    // A pullover goes without an undershirt, and an undershirt brings the first jersey back.
    Choose("TopButton", "Pullover");
    EXPECT_EQ(List("UndershirtButton").Value(), "No");
    EXPECT_EQ(shown(Group::Undershirt), Mesh::Unknown);
    Choose("UndershirtButton", "Yes");
    EXPECT_EQ(List("TopButton").Value(), "Button Up");
    EXPECT_EQ(figure.UniformInfo()->JerseyCut, 0);

    Choose("SleeveButton", "Both Medium");
    EXPECT_EQ(shown(Group::CompressionSleeve_Left), Mesh::CompressionSleeve_Left_Medium);
    EXPECT_EQ(shown(Group::CompressionSleeve_Right), Mesh::CompressionSleeve_Right_Medium);
    Choose("SleeveButton", "Left Long");
    EXPECT_EQ(shown(Group::CompressionSleeve_Left), Mesh::CompressionSleeve_Left_Long);
    EXPECT_EQ(shown(Group::CompressionSleeve_Right), Mesh::Unknown);

    Choose("ElbowButton", "Left SingleShell");
    EXPECT_EQ(shown(Group::ElbowGuard_Left), Mesh::ElbowGuard_Left_SingleShell);
    Choose("ElbowButton", "Right DoubleShell");
    EXPECT_EQ(shown(Group::ElbowGuard_Left), Mesh::Unknown);
    EXPECT_EQ(shown(Group::ElbowGuard_Right), Mesh::ElbowGuard_Right_DoubleShell);

    // A cap gives way to the player's batting helmet once another uniform is put on.
    Choose("HatButton", "Cap");
    EXPECT_EQ(shown(Group::Headgear), Mesh::Headgear_Cap);
    Choose("TeamButton", "KNG");
    RunFrames(kDressingFrames);
    EXPECT_NE(shown(Group::Headgear), Mesh::Headgear_Cap);
    EXPECT_NE(shown(Group::Headgear), Mesh::Unknown);

    // The legends and classics lie past the teams that the list leaves out; the first entry is no team.
    Choose("TeamButton", "AL_Legends");
    EXPECT_EQ(figure.Team(), eTeam::AL_Legends);
    const eUniform worn = figure.CurrentUniform();
    Choose("TeamButton", "None");
    EXPECT_EQ(figure.Team(), eTeam::None);
    EXPECT_EQ(figure.CurrentUniform(), worn);

    engine::FindNode("BodySizeButton")->GetComponent<ViewerSlider>()->SetValue(0.8f);
    RunFrames(1);
    EXPECT_EQ(figure.BodySize(), 80);
    Press("BodyResetButton");
    EXPECT_EQ(figure.BodySize(), 50);
    EXPECT_EQ(engine::FindNode("BodySizeButton")->GetComponent<ViewerSlider>()->Value(), 0.5f);

    // The viewer dresses the model that it was given, even for a substitute.
    const engine::Ref<PlayerReferences> model(figure.PlayerReferences());
    figure.SetPlayerData(ePlayPosition::Batter, false, true, 0);
    RunFrames(kDressingFrames);
    EXPECT_EQ(figure.PlayerReferences(), model.Get());
    EXPECT_EQ(figure.GetCharacterSetupState(), Character::eCharacterSetupState::Complete);
}

TEST_F(CharacterViewer, ThePanelsAreWorkedByKeysThePadAndTheMouse) {
    Open();
    const CharacterViewerUIController& controls = *engine::FindComponent<CharacterViewerUIController>();
    const int count = static_cast<int>(controls.CurrentButtons().size());
    // The highlight wraps at both ends.
    Harness::Press(Key::Up);
    EXPECT_EQ(controls.CurrentButton(), count - 1);
    Harness::Press(Key::Down);
    EXPECT_EQ(controls.CurrentButton(), 0);
    // Right goes across to the other column, left comes back.
    Harness::Press(Key::Right);
    EXPECT_EQ(controls.CurrentButtons()[controls.CurrentButton()].m_Button->Name(), "TeamButton");
    Harness::Press(Key::Left);
    EXPECT_EQ(controls.CurrentButton(), 0);

    // The pad opens the list of poses, steps it to the runner and closes it again.
    CharacterViewerPlayer& figure = *CharacterViewerPlayer::Find();
    Harness::Press(engine::PadButton::South);
    EXPECT_TRUE(controls.IsOperating());
    Harness::Press(engine::PadButton::Down);
    EXPECT_EQ(figure.CurrentPlayerState(), CharacterViewerPlayer::ePlayerState::Runner);
    Harness::Press(engine::PadButton::South);
    EXPECT_FALSE(controls.IsOperating());

    // A plain list is closed by the choice of an entry.
    for (int step = 0; step < 2; ++step) {
        Harness::Press(Key::Down);
    }
    Harness::Press(Key::Enter);
    Harness::Press(Key::Down);
    EXPECT_EQ(List("ModelButton").Value(), "Umpire_HomePlate");
    Harness::Press(Key::Up);
    Harness::Press(Key::Enter);
    EXPECT_FALSE(controls.IsOperating());
    EXPECT_EQ(List("ModelButton").Value(), "Player");
    Harness::Press(Key::Up);
    Harness::Press(Key::Up);

    // Enter on a toggle flips it, and the navigation goes on.
    Harness::Press(Key::Down);
    Harness::Press(Key::Enter);
    EXPECT_TRUE(List("PoseButton").Items().size() == 4u);
    EXPECT_TRUE(engine::FindNode("StretchButton")->GetComponent<ViewerToggle>()->Value());
    EXPECT_FALSE(controls.IsOperating());

    // A click on a row operates it.
    probe::ClickNode(*this, "TurntableButton");
    EXPECT_TRUE(engine::FindNode("TurntableButton")->GetComponent<ViewerToggle>()->Value());

    // Start hides the panels, which then take no Select, and Action 2 brings them back.
    Harness::Press(Key::P);
    EXPECT_TRUE(controls.IsHidden());
    const int highlighted = controls.CurrentButton();
    Harness::Press(Key::Down);
    EXPECT_EQ(controls.CurrentButton(), highlighted);
    Harness::Press(Key::C);
    EXPECT_FALSE(controls.IsHidden());

    // The left stick switches to the player panel, at its first control.
    Harness::Press(engine::PadButton::LeftStick);
    EXPECT_FALSE(controls.IsModelViewerShown());
    EXPECT_EQ(controls.CurrentButton(), 0);
    // The number pad of a typeable input: the id typed loads that player.
    for (int step = 0; step < 4; ++step) {
        Harness::Press(Key::Down);
    }
    EXPECT_EQ(controls.CurrentButtons()[controls.CurrentButton()].m_Button->Name(), "LoadIdButton");
    Harness::Press(Key::Enter);
    Type("5\n");
    RunFrames(3);
    EXPECT_EQ(figure.CurrentPlayerId(), 5);
    EXPECT_FALSE(controls.IsOperating());
    Shot("viewer_player_panel");
    engine::Global<engine::Screen>().ReportSize(1920, 1080);
    RunFrames(3);
    Shot("viewer_player_panel_1920");
    Harness::Press(engine::PadButton::LeftStick);
    Shot("viewer_model_panel_1920");
}

// A direction held down moves the highlight once, and again each time it has been held for the repeat delay, in the
// panel as in an open list; on a number it steps once for each press however long it is held, up lowering the number.
TEST_F(CharacterViewer, AHeldDirectionRepeatsAfterItsDelayButStepsANumberOncePerPress) {
    // Under the repeat delay of 0.075 s, and three of them with a frame each, both with room for the frames that a
    // key takes to reach the panels.
    constexpr int kFramesOfDelay = 4;
    constexpr int kFramesOfThreeDelays = 16;
    constexpr int kFramesOfARelease = 3;
    Open();
    const CharacterViewerUIController& controls = Controls();
    Harness::Hold(Key::Down);
    RunFrames(kFramesOfDelay);
    EXPECT_EQ(controls.CurrentButton(), 1) << "once at first";
    RunFrames(kFramesOfThreeDelays - kFramesOfDelay);
    EXPECT_EQ(controls.CurrentButton(), 3) << "then once every delay and a frame";
    Harness::Hold(Key::Down, false);
    RunFrames(kFramesOfARelease);

    Highlight("AnimButton");
    Harness::Press(Key::Enter);
    const ViewerPopupList& clips = List("AnimButton");
    ASSERT_TRUE(clips.IsOpen());
    const int first = clips.ValueIndex();
    Harness::Hold(Key::Down);
    RunFrames(kFramesOfThreeDelays);
    Harness::Hold(Key::Down, false);
    RunFrames(kFramesOfARelease);
    EXPECT_EQ(clips.ValueIndex(), (first + 3) % static_cast<int>(clips.Items().size())) << "an open list alike";
    Harness::Press(Key::Escape);
    ASSERT_FALSE(controls.IsOperating());

    Highlight("SpeedButton");
    Harness::Press(Key::Enter);
    ASSERT_TRUE(controls.IsOperating());
    ViewerInput& speed = *engine::FindNode("SpeedButton")->GetComponent<ViewerInput>();
    const float before = engine::ParseFloat(speed.Value()).value_or(0.0f);
    Harness::Hold(Key::Up);
    RunFrames(kFramesOfThreeDelays);
    Harness::Hold(Key::Up, false);
    RunFrames(kFramesOfARelease);
    EXPECT_NEAR(engine::ParseFloat(speed.Value()).value_or(-1.0f), before - 0.1f, 1e-4f) << "one step held";
    Harness::Press(Key::Down);
    Harness::Press(Key::Down);
    EXPECT_NEAR(engine::ParseFloat(speed.Value()).value_or(-1.0f), before + 0.1f, 1e-4f) << "one step a press";
    speed.SetValueQuietly("1.23456");
    Harness::Press(Key::Down);
    EXPECT_EQ(speed.Value(), "1.33456") << "a step keeps the digits typed";
    Harness::Press(Key::Escape);
    EXPECT_FALSE(controls.IsOperating());
}

/// The figure's own controls, worked on the figure as the panels deliver them.
class CharacterViewerFigure : public CharacterViewer {
protected:
    using Group = ePlayerRendererGroupType;
    using Mesh = ePlayerMeshType;

    CharacterViewerPlayer& Figure() const { return *CharacterViewerPlayer::Find(); }

    /// The mesh that a group shows, or Unknown when it is hidden or absent.
    Mesh Shown(Group group) const {
        PlayerReferences& parts = *Figure().PlayerReferences();
        if (!parts.HasPlayerRendererGroup(group) || !parts.GetPlayerRendererGroup(group)->GetVisibility()) {
            return Mesh::Unknown;
        }
        return parts.GetPlayerRendererGroup(group)->GetPlayerMeshType();
    }

    static ViewerToggle& Toggle(const std::string& row) { return *engine::FindNode(row)->GetComponent<ViewerToggle>(); }

    /// As the player picker loads him.
    void Load(int id) {
        Figure().LoadPlayer(id);
        ASSERT_EQ(Figure().CurrentPlayerId(), id);
        Settle();
    }

    /// Until the head of the player loaded has come and the figure is whole.
    void Settle() {
        RunUntil(
            [this] { return Figure().GetPlayerSetupState() == CharacterViewerPlayer::ePlayerSetupState::Complete; },
            "his head");
        RunFrames(2);
    }

    /// The first player of the current roster that fits, or none.
    static std::shared_ptr<PlayerData> FirstPlayer(const std::function<bool(const PlayerData&)>& fits) {
        for (const auto& player :
             SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current)->GetRawList()) {
            if (fits(*player)) {
                return player;
            }
        }
        return nullptr;
    }
};

TEST_F(CharacterViewerFigure, WearsNoHeadgearUntilOneIsChosenAndKeepsTheOneChosenForTheNextPlayer) {
    Open();
    EXPECT_EQ(Shown(Group::Headgear), Mesh::Unknown) << "none is chosen";
    Shot("figure_bareheaded");
    Choose("HatButton", "Cap");
    EXPECT_EQ(Shown(Group::Headgear), Mesh::Headgear_Cap);
    const int next = Figure().CurrentPlayerId() == 5 ? 6 : 5;
    Load(next);
    EXPECT_EQ(Shown(Group::Headgear), Mesh::Headgear_Cap);
}

TEST_F(CharacterViewerFigure, SwitchingPanelsLeavesTheFigureAsDressed) {
    Open();
    Choose("HairButton", "LongDreads");
    const Mesh hair = Shown(Group::Hair);
    ASSERT_NE(hair, Mesh::Unknown);
    Harness::Press(Key::N);
    RunFrames(kDressingFrames);
    EXPECT_EQ(Shown(Group::Hair), hair) << "on the player panel";
    Harness::Press(Key::N);
    RunFrames(kDressingFrames);
    EXPECT_EQ(Shown(Group::Hair), hair) << "back on the appearance panel";
}

TEST_F(CharacterViewerFigure, TheTestAnimationsDetailLevelsAndRulerFollowTheirControls) {
    Open();
    CharacterViewerPlayer& figure = Figure();
    // The first entry of the list names no animation and stands for the last one.
    const ViewerPopupList& clips = List("AnimButton");
    Choose("AnimButton", clips.Items().front());
    EXPECT_EQ(figure.AnimIndex(), CharacterViewerPlayer::kTestAnimationCount - 1);
    EXPECT_EQ(figure.AnimName(), "Anim 12");
    Choose("AnimButton", clips.Items().at(3));
    EXPECT_EQ(figure.AnimIndex(), 2);
    EXPECT_EQ(figure.AnimName(), "Anim 03");

    // A level is forced when its toggle goes on, and let go when it is chosen again.
    const engine::LodGroup& lods = *figure.PlayerReferences()->GetLODGroup();
    Toggle("Lod1Button").SetValue(true);
    EXPECT_EQ(figure.CurrentLod(), 1);
    EXPECT_EQ(lods.ForcedLevel(), 1);
    Toggle("Lod2Button").SetValue(true);
    EXPECT_EQ(lods.ForcedLevel(), 2);
    Toggle("Lod2Button").SetValue(false);
    EXPECT_EQ(lods.ForcedLevel(), 2) << "a toggle going off forces nothing";
    Toggle("Lod2Button").SetValue(true);
    EXPECT_EQ(figure.CurrentLod(), -1);
    EXPECT_EQ(lods.ForcedLevel(), engine::LodGroup::kNoLevel);
    EXPECT_FALSE(Toggle("Lod2Button").Value()) << "its toggle goes off with it";

    // The ruler: the marker stands on top of the head, beside the scale chosen.
    engine::Node& rulers = *engine::FindNode("Rulers");
    const engine::Ref<engine::Node> marker = rulers.Find("HeightMarker");
    const engine::Ref<engine::Node> metric = rulers.Find("Metric");
    const engine::Ref<engine::Node> imperial = rulers.Find("Imperial");
    const auto headTop = [&figure] {
        return figure.PlayerReferences()->GetJointTransform(eJointType::joint_Hat)->Position().y + 0.098f;
    };
    Choose("RulerButton", "Metric");
    EXPECT_TRUE(marker->IsActive());
    EXPECT_TRUE(metric->IsActive());
    EXPECT_FALSE(imperial->IsActive());
    EXPECT_NEAR(marker->Position().y, headTop(), 1e-3f);
    Shot("figure_ruler_metric");
    const std::shared_ptr<PlayerData> tall =
        FirstPlayer([](const PlayerData& player) { return player.Height() >= 78; });
    ASSERT_NE(tall, nullptr);
    Load(tall->Id());
    RunFrames(2);
    EXPECT_NEAR(marker->Position().y, headTop(), 0.02f) << "it follows each player loaded";
    Choose("RulerButton", "Imperial");
    EXPECT_TRUE(marker->IsActive());
    EXPECT_FALSE(metric->IsActive());
    EXPECT_TRUE(imperial->IsActive());
    Shot("figure_ruler_imperial");
    Choose("RulerButton", "None");
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(imperial->IsActive());
}

TEST_F(CharacterViewerFigure, AModelOrRulerThatTheListsDoNotOfferIsLoggedAndChangesNothing) {
    Open();
    ExpectError("ChangeModelType does not contain the correct fields.");
    ExpectError("ChangeRulerMode does not contain the correct fields.");
    engine::Node& figure = Figure().GetNode();
    List("ModelButton").SetValue("Umpire_Bullpen");
    RunFrames(1);
    EXPECT_EQ(Figure().CurrentModelType(), CharacterViewerPlayer::eCurrentModelType::Player);
    EXPECT_TRUE(figure.Find("Model")->IsActive());
    EXPECT_FALSE(figure.Find("UmpirePlate")->IsActive());
    EXPECT_FALSE(figure.Find("UmpireField")->IsActive());
    Choose("RulerButton", "Metric");
    List("RulerButton").SetValue("Furlongs");
    RunFrames(1);
    engine::Node& rulers = *engine::FindNode("Rulers");
    EXPECT_TRUE(rulers.Find("HeightMarker")->IsActive()) << "the metric ruler stays";
    EXPECT_TRUE(rulers.Find("Metric")->IsActive());
}

// The heads are narrowed by their initial, and a head chosen puts its whole player on the figure. A name that the
// picker does not know loads nobody; the generic entry goes back to the generic head of the skin chosen.
TEST_F(CharacterViewerFigure, TheHeadListsNarrowByInitialAndLoadThePlayerOrTheGenericHeadOfTheSkin) {
    Open();
    const ViewerPopupList& heads = List("HeadButton");
    const std::vector<std::string> every = heads.Items();
    ASSERT_GT(every.size(), 2u);
    ASSERT_EQ(every.front(), "Generic");
    const std::string named = every.at(1);
    Choose("HeadLetterButton", std::string(1, named.front()));
    ASSERT_EQ(heads.Items().front(), "Generic");
    EXPECT_NE(std::ranges::find(heads.Items(), named), heads.Items().end());
    for (std::size_t place = 1; place < heads.Items().size(); ++place) {
        EXPECT_EQ(heads.Items()[place].front(), named.front()) << heads.Items()[place];
    }
    Choose("HeadLetterButton", "None");
    EXPECT_EQ(heads.Items(), every);

    const std::optional<int> id = engine::ParseInt(engine::FindComponent<PopulateHeadToDropdown>()->GetPlayerID(named));
    ASSERT_TRUE(id.has_value()) << named;
    Choose("HeadButton", named);
    EXPECT_EQ(Figure().CurrentPlayerId(), *id);
    Settle();
    List("HeadButton").SetValue("Nobody Of That Name");
    RunFrames(1);
    EXPECT_EQ(Figure().CurrentPlayerId(), *id);

    Choose("SkinButton", "10");
    Choose("HeadButton", "Generic");
    EXPECT_EQ(Figure().CurrentPlayerId(), -1);
    const int generic = PartRules::DetermineGenericHeadId(eSkinTone::Black);
    RunUntil([&] { return Figure().CustomHeadId() == generic && !Figure().IsCurrentlyLoadingCustomHead(); },
             "the generic head of the skin chosen");
}

TEST_F(CharacterViewerFigure, APlayerWithoutAClubWearsTheAllStarUniformAndTheRosterKeepsHimWithout) {
    Open();
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    const int shown = Figure().CurrentPlayerId();
    const std::shared_ptr<PlayerData> clubless =
        FirstPlayer([shown](const PlayerData& player) { return player.Id() != shown; })->Clone();
    clubless->SetTeam(eTeam::None);
    roster->AddPlayer(clubless);
    Load(clubless->Id());
    EXPECT_EQ(Figure().Team(), eTeam::NL_AllStar);
    EXPECT_EQ(Figure().CurrentUniform(), eUniformExtension::GetUniform(eTeam::NL_AllStar, eUniformType::Home));
    EXPECT_EQ(roster->TryGetPlayer(clubless->Id())->Team(), eTeam::None);
}

TEST_F(CharacterViewerFigure, TheTeamListShowsTheClubOfAPlayerLoadedAsItsHandlerReadsIt) {
    Open();
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    const std::shared_ptr<PlayerData> model = FirstPlayer([](const PlayerData&) { return true; });
    // The list leaves out the special teams before the legends, so the legends and classics stand three entries
    // earlier than their numbers; the last all-stars stand just before them.
    for (const eTeam club : {eTeam::AL_Legends, eTeam::NL_Legends, eTeam::NL_Classics, eTeam::NL_AllStar, eTeam::HRB}) {
        SCOPED_TRACE(engine::EnumName(club));
        const std::shared_ptr<PlayerData> player = model->Clone();
        player->SetId(900000 + engine::ToInt(club));
        player->SetTeam(club);
        roster->AddPlayer(player);
        Load(player->Id());
        ASSERT_EQ(Figure().Team(), club);
        EXPECT_EQ(List("TeamButton").Value(), engine::EnumName(club));
    }
}

TEST_F(CharacterViewerFigure, EachTeamOfThePlayerPanelListsThePlayersOfTheTeamItNames) {
    Open();
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    const std::shared_ptr<PlayerData> model = FirstPlayer([](const PlayerData&) { return true; });
    // One player of a name of his own on each team around the gap that the list leaves out: the special teams that
    // lie between the all-stars and the legends would answer for the legends and classics entries if the list
    // stood for the team order one to one.
    for (const eTeam team : {eTeam::NL_AllStar, eTeam::Zarvo, eTeam::Derby, eTeam::Postseason, eTeam::AL_Legends,
                             eTeam::NL_Legends, eTeam::AL_Classics, eTeam::NL_Classics}) {
        const std::shared_ptr<PlayerData> player = model->Clone();
        player->SetId(900000 + engine::ToInt(team));
        player->SetFirstName("Viewer");
        player->SetLastName(engine::EnumName(team));
        player->SetTeam(team);
        roster->AddPlayer(player);
    }
    Harness::Press(Key::N);
    for (const eTeam team : {eTeam::HRB, eTeam::NL_AllStar, eTeam::AL_Legends, eTeam::NL_Legends, eTeam::AL_Classics,
                             eTeam::NL_Classics}) {
        SCOPED_TRACE(engine::EnumName(team));
        Choose("PlayerTeamButton", engine::EnumName(team));
        std::vector<std::string> names;
        for (const std::shared_ptr<PlayerData>& player : roster->GetRawList()) {
            if (player->Team() == team) {
                names.push_back(player->FirstName() + " " + player->LastName());
            }
        }
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(List("PlayerListButton").Items(), names);
    }
}

TEST_F(CharacterViewerFigure, ALevelReachedByTheCameraMovesItOnlyWhenAnotherLevelIsDrawn) {
    Open();
    const engine::LodGroup& lods = *Figure().PlayerReferences()->GetLODGroup();
    engine::Node& rig = *engine::FindNode("ViewerCamera");
    const engine::Camera& camera = *rig.GetComponentInChildren<engine::Camera>(true);
    Toggle("LodCameraButton").SetValue(true);
    const int drawn = lods.LevelFor(camera);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, CharacterViewerPlayer::kLodCount - 1);

    const engine::Vec3 before = rig.Position();
    Toggle(fmt::format("Lod{}Button", drawn)).SetValue(true);
    RunFrames(kDressingFrames);
    EXPECT_EQ(rig.Position(), before) << "the level chosen is drawn already";
    EXPECT_EQ(lods.ForcedLevel(), engine::LodGroup::kNoLevel) << "the camera reaches it, nothing forces it";

    Toggle(fmt::format("Lod{}Button", drawn + 1)).SetValue(true);
    RunUntil([&] { return lods.LevelFor(camera) == drawn + 1; }, "the camera backing away to the next level");
    EXPECT_NE(rig.Position(), before);
    EXPECT_EQ(lods.ForcedLevel(), engine::LodGroup::kNoLevel);
}

TEST_F(CharacterViewerFigure, ABatterWearsHisAnkleGuardOnHisFrontLegAndAPitcherStretchesWithoutAReload) {
    Open();
    CharacterViewerPlayer& figure = Figure();
    const std::shared_ptr<PlayerData> guarded = FirstPlayer(
        [](const PlayerData& player) { return player.AnkleGuard() >= 1 && player.BatSide() == eHandedness::Right; });
    const std::shared_ptr<PlayerData> bare =
        FirstPlayer([](const PlayerData& player) { return player.AnkleGuard() == 0; });
    ASSERT_NE(guarded, nullptr);
    ASSERT_NE(bare, nullptr);
    Choose("PoseButton", "Batter");
    Settle();
    Load(guarded->Id());
    EXPECT_NE(Shown(Group::ShinGuard_Left), Mesh::Unknown) << "the left leg of a right-handed batter";
    EXPECT_EQ(Shown(Group::ShinGuard_Right), Mesh::Unknown);
    Shot("figure_batter_guard");
    Load(bare->Id());
    EXPECT_EQ(Shown(Group::ShinGuard_Left), Mesh::Unknown);
    EXPECT_EQ(Shown(Group::ShinGuard_Right), Mesh::Unknown);

    // A pitcher with a signature idle takes his own controller, wound up or set.
    const std::shared_ptr<PlayerData> signature = FirstPlayer(
        [](const PlayerData& player) { return DefAnimHelper::signaturePitchingIdles().contains(player.Id()); });
    ASSERT_NE(signature, nullptr);
    Load(signature->Id());
    Choose("PoseButton", "Pitcher");
    Settle();
    EXPECT_EQ(figure.animator->Graph(), SignatureControllers::GetDefenseSignatureControllerForPlayer(signature->Id()));
    const auto playing = [&figure](int hash) {
        return figure.animator->CurrentState().fullPathHash == hash ||
               figure.animator->NextState().fullPathHash == hash;
    };
    RunFrames(2);
    EXPECT_TRUE(playing(DefAnimHelper::SignatureWindupHash));
    Toggle("StretchButton").SetValue(true);
    RunFrames(2);
    EXPECT_TRUE(playing(DefAnimHelper::SignatureStretchHash));
    EXPECT_EQ(figure.GetPlayerSetupState(), CharacterViewerPlayer::ePlayerSetupState::Complete) << "no reload";
    Shot("figure_pitcher_stretch");
}

TEST_F(CharacterViewer, LeftForAnotherScreenItTakesItsFigureAndTheUmpireThatItShowsDownWithIt) {
    Open();
    Choose("ModelButton", "Umpire_HomePlate");
    RunSeconds(1.0f);
    probe::JumpToScreen(*this, eGameFlowContext::eTileMainMenuContext);
    RunSeconds(1.0f);
    EXPECT_EQ(CharacterViewerPlayer::Find(), nullptr);
}

TEST_F(CharacterViewer, BackWithNoControlInHandLeavesForTheMainMenuByKeysThePadAndTheMouse) {
    // Back in an open list only closes the list.
    Open();
    Harness::Press(Key::Enter);
    ASSERT_TRUE(Controls().IsOperating());
    Harness::Press(Key::Backspace);
    EXPECT_FALSE(Controls().IsOperating());
    RunSeconds(1.0f);
    ASSERT_EQ(MainFlow::Current(), eGameFlowContext::eCharacterViewerContext);
    Harness::Press(Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);

    probe::JumpToScreen(*this, eGameFlowContext::eCharacterViewerContext);
    WaitUntilTheFigureStands();
    Harness::Press(engine::PadButton::East);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);

    probe::JumpToScreen(*this, eGameFlowContext::eCharacterViewerContext);
    WaitUntilTheFigureStands();
    MoveMouse({0.5f, 0.5f});
    RunSeconds(0.5f);
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
}

}  // namespace
}  // namespace game
