/*
 * Drives the single figure of the character viewer: handlers read the panel control that is
 * delivering its value, keep the choice in a member, and then pose, dress or measure the figure by
 * it. LoadPlayer is the centre of this: it copies a roster record, settles the uniform, lets
 * Player build the figure, and then lays the viewer's own headgear choice over the result. Poses
 * and test animations share one animator and differ by the graph it runs, with animatorController
 * being the one for the tests. A custom head can arrive after the load, so headgear and pose are
 * applied again at that point.
 */
#include "game/debug/viewer/character_viewer_player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/characters/parts/player_renderer.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/uniform_text_renderer.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/debug/viewer/character_viewer_portrait.h"
#include "game/debug/viewer/character_viewer_ui_controller.h"
#include "game/debug/viewer/populate_head_to_dropdown.h"
#include "game/debug/viewer/viewer_navigation.h"
#include "game/debug/viewer/viewer_widgets.h"
#include "game/match/lineup/lineup_entries.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

/// The layer that the viewer's figure is drawn on.
constexpr int kFigureLayer = 21;
/// Before the player picker loads the first one.
constexpr int kNoPlayer = -1;

// Being marked as not returning lets the callers with a result type end without a return
// statement.
[[noreturn]] void ThrowNotInAMatch() {
    throw std::logic_error("CharacterViewerPlayer takes no part in a match");
}

}  // namespace

// The fields and handlers are registered under their names as strings, so renaming one here also
// breaks whatever refers to it by the old name.
ENGINE_TYPE(CharacterViewerPlayer, Player) {
    ENGINE_FIELD(animator);
    ENGINE_FIELD(animatorController);
    ENGINE_FIELD(defaultRunnerAnimatorController);
    ENGINE_FIELD(defaultFielderAnimatorController);
    ENGINE_FIELD(viewerNavigation);
    ENGINE_FIELD(turnTableSpeed);
    ENGINE_FIELD(playerModel);
    ENGINE_FIELD(umpireHomePlateModel);
    ENGINE_FIELD(umpireFieldModel);
    ENGINE_FIELD(rulerMetric);
    ENGINE_FIELD(rulerImperial);
    ENGINE_FIELD(rulerHeightMarker);
    ENGINE_FIELD(rulerMarkerJointHatOffsetY);
    type.Method("ChangePlayerState", &CharacterViewerPlayer::ChangePlayerState);
    type.Method("ChangeStretch", &CharacterViewerPlayer::ChangeStretch);
    type.Method("ChangePlayerID", &CharacterViewerPlayer::ChangePlayerID);
    type.Method("ChangePlayer", &CharacterViewerPlayer::ChangePlayer);
    type.Method("ChangeModelType", &CharacterViewerPlayer::ChangeModelType);
    type.Method("ChangeRulerMode", &CharacterViewerPlayer::ChangeRulerMode);
    type.Method("ChangeAnim", &CharacterViewerPlayer::ChangeAnim);
    type.Method("ChangeSpeed", &CharacterViewerPlayer::ChangeSpeed);
    type.Method("ChangeLoop", &CharacterViewerPlayer::ChangeLoop);
    type.Method("ChangeMirror", &CharacterViewerPlayer::ChangeMirror);
    type.Method("ChangeFacialOverride", &CharacterViewerPlayer::ChangeFacialOverride);
    type.Method("PlayAnimation", &CharacterViewerPlayer::PlayAnimation);
    type.Method("PauseAnimation", &CharacterViewerPlayer::PauseAnimation);
    type.Method("ChangeTurntable", &CharacterViewerPlayer::ChangeTurntable);
    type.Method("ChangeLOD0", &CharacterViewerPlayer::ChangeLOD0);
    type.Method("ChangeLOD1", &CharacterViewerPlayer::ChangeLOD1);
    type.Method("ChangeLOD2", &CharacterViewerPlayer::ChangeLOD2);
    type.Method("ChangeLOD3", &CharacterViewerPlayer::ChangeLOD3);
    type.Method("SetCameraDistanceBasedOnLOD", &CharacterViewerPlayer::SetCameraDistanceBasedOnLOD);
    type.Method("ChangeTeamUniform", &CharacterViewerPlayer::ChangeTeamUniform);
    type.Method("ChangeUniformType", &CharacterViewerPlayer::ChangeUniformType);
    type.Method("ChangeTop", &CharacterViewerPlayer::ChangeTop);
    type.Method("ChangeBottom", &CharacterViewerPlayer::ChangeBottom);
    type.Method("ChangeUndershirt", &CharacterViewerPlayer::ChangeUndershirt);
    type.Method("ChangeArms", &CharacterViewerPlayer::ChangeArms);
    type.Method("ChangeArmBand", &CharacterViewerPlayer::ChangeArmBand);
    type.Method("ChangeWristBand", &CharacterViewerPlayer::ChangeWristBand);
    type.Method("ChangeWristTape", &CharacterViewerPlayer::ChangeWristTape);
    type.Method("ChangeCompressionSleeve", &CharacterViewerPlayer::ChangeCompressionSleeve);
    type.Method("ChangeBelt", &CharacterViewerPlayer::ChangeBelt);
    type.Method("ChangeStirrups", &CharacterViewerPlayer::ChangeStirrups);
    type.Method("ChangeCatcherArmor", &CharacterViewerPlayer::ChangeCatcherArmor);
    type.Method("ChangeAutoLoadHelmet", &CharacterViewerPlayer::ChangeAutoLoadHelmet);
    type.Method("ChangeHatType", &CharacterViewerPlayer::ChangeHatType);
    type.Method("ChangeHair", &CharacterViewerPlayer::ChangeHair);
    type.Method("ChangeFacialHair", &CharacterViewerPlayer::ChangeFacialHair);
    type.Method("ChangeHairColor", &CharacterViewerPlayer::ChangeHairColor);
    type.Method("ChangeGloves", &CharacterViewerPlayer::ChangeGloves);
    type.Method("ChangeElbowGuards", &CharacterViewerPlayer::ChangeElbowGuards);
    type.Method("ChangeShinGuards", &CharacterViewerPlayer::ChangeShinGuards);
    type.Method("ChangeEthnicity", &CharacterViewerPlayer::ChangeEthnicity);
    type.Method("ChangeHeadList", &CharacterViewerPlayer::ChangeHeadList);
    type.Method("ChangeHead", &CharacterViewerPlayer::ChangeHead);
    type.Method("ChangeBodySize", &CharacterViewerPlayer::ChangeBodySize);
    type.Method("ChangeBodySizeReset", &CharacterViewerPlayer::ChangeBodySizeReset);
}

// Searches on every call and keeps nothing, so the result can't outlive the figure's scene through
// this method.
CharacterViewerPlayer* CharacterViewerPlayer::Find() {
    return engine::FindComponent<CharacterViewerPlayer>();
}

void CharacterViewerPlayer::OnCreate() {
    Player::OnCreate();
    SetCharacterSetupState(eCharacterSetupState::Awoken);
    if (playerModel) {
        playerModel->SetActive(true);
    }
    // Both umpires start hidden; ChangeModelType shows one on request and from then on keeps it in
    // _shownUmpires.
    for (engine::Node* umpire : {umpireHomePlateModel.Get(), umpireFieldModel.Get()}) {
        if (umpire != nullptr) {
            umpire->SetActive(false);
        }
    }
    // Empty records stand in until a player is picked, so UniformInfo() and PlayerData() can be
    // read before the first load. This is why a test of PlayerData() alone doesn't tell whether a
    // player was chosen; currentPlayerId does.
    SetUniformInfo(std::make_shared<game::UniformInfo>());
    SetPlayerData(std::make_shared<game::PlayerData>());
    populateHeadToDropdown = engine::FindComponent<PopulateHeadToDropdown>();
    if (!playerReferences) {
        playerReferences = GetComponentInChildren<game::PlayerReferences>(true);
        playerReferences->PopulateDicts();
        playerReferences->ToggleCorrectiveBlends(true);
        playerReferences->ToggleHeadCorrection(true);
    }
    // Must follow the lookup of playerReferences, since for the player model the animator is taken
    // from there.
    TakeAnimator();
    ListenToControls();
    if (UniformTextRenderer::IsValid()) {
        UniformTextRenderer::Instance()->OnRenderTextureReloaded.Add(this,
                                                                     &CharacterViewerPlayer::ReloadUniformNameTextures);
    }
}

// Tried once on creation and again on each update until the controller is found. The flag then
// keeps OnToggleViewer from being added a second time, which would run the handler twice for one
// switch.
void CharacterViewerPlayer::ListenToControls() {
    // The panels come with the viewer's screen, after its scene.
    if (!_listensToControls) {
        if (CharacterViewerUIController* controls = engine::FindComponent<CharacterViewerUIController>()) {
            controls->OnToggleViewer.Add(this, &CharacterViewerPlayer::OnToggleViewer);
            _listensToControls = true;
        }
    }
}

void CharacterViewerPlayer::OnStart() {
    SetCharacterSetupState(eCharacterSetupState::Initialized);
}

void CharacterViewerPlayer::OnDestroy() {
    isDestroying = true;
    // No match disposes of the viewer's figures: when the viewer is left, its scene takes them down with it.
    DisposeUmpires(false);
    // The figure may have been disposed of before its node is destroyed; the flag keeps this from
    // happening twice. The base class's OnDestroy comes last, after the figure's own clean-up.
    if (!_hasBeenDisposed) {
        Dispose();
    }
    Player::OnDestroy();
}

void CharacterViewerPlayer::DisposeUmpires(bool hiddenOnly) {
    // As every figure, the umpires take their part out of the frame before they go; one never shown was never made.
    for (engine::Ref<Character>& umpire : _shownUmpires) {
        // With hiddenOnly set, an umpire active in the scene is passed over and stays in the list;
        // without it, each one still alive is disposed of.
        if (umpire && !(hiddenOnly && umpire->GetNode().IsActiveInHierarchy())) {
            // The entry is emptied before Dispose runs, so a later pass, such as OnDestroy after
            // OnApplicationQuit, finds nothing left to dispose of here.
            std::exchange(umpire, nullptr)->Dispose();
        }
    }
}

void CharacterViewerPlayer::OnApplicationQuit() {
    // One that is shown does it himself as the game quits.
    DisposeUmpires(true);
    Player::OnApplicationQuit();
}

void CharacterViewerPlayer::OnUpdate() {
    ListenToControls();
    // None of a match's logic runs for him.
    if (turnTable) {
        // The speed is an angle per update, not per second: no frame time enters into it.
        GetNode().Rotate({0.0f, turnTableSpeed, 0.0f});
    }
}

// Points the figure's animation at the model now on show. It has to run after each change of
// currentModelType, as pose, speed and test handlers all act on the animator member. If no model
// is found, the member keeps its former value.
void CharacterViewerPlayer::TakeAnimator() {
    engine::Node* model = currentModelType == eCurrentModelType::Player             ? playerModel.Get()
                          : currentModelType == eCurrentModelType::Umpire_HomePlate ? umpireHomePlateModel.Get()
                                                                                    : umpireFieldModel.Get();
    if (currentModelType == eCurrentModelType::Player && playerReferences) {
        animator = playerReferences->GetAnimator();
    } else if (model != nullptr) {
        animator = model->GetComponentInChildren<engine::Animator>(true);
    }
    if (animator) {
        // The graph must not move the model by its own motion; the viewer keeps the figure in
        // place and turns it only through the turntable.
        animator->SetApplyRootMotion(false);
        animator->SetGraph(animatorController);
    }
    // The bridge is given the same animator, so that it doesn't go on working with the one of a
    // model just hidden.
    if (game::AnimatorBridge* bridge = AnimatorBridge()) {
        bridge->SetAnimator(animator);
    }
}

// Showing the model viewer brings back the test graph. Leaving it goes through ChangePlayerState,
// which poses and loads the figure only if a list is delivering at that moment.
void CharacterViewerPlayer::OnToggleViewer(bool isModelViewerShown) {
    if (isModelViewerShown) {
        if (animator) {
            animator->SetGraph(animatorController);
        }
    } else {
        ChangePlayerState();
    }
}

// Builds the figure for one roster player. The steps depend on their order: the record and team
// come first, the uniform is worked out from the team, Player then dresses the figure from both,
// and the viewer's headgear goes on last so that it wins over what the load put there. An id
// without a record returns before anything has changed.
void CharacterViewerPlayer::LoadPlayer(int playerId) {
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    std::shared_ptr<game::PlayerData> record = roster ? roster->TryGetPlayer(playerId) : nullptr;
    if (!record) {
        return;
    }
    // The figure's own copy, so that a team given for the uniform leaves the roster as it is.
    record = record->Clone();
    SetPlayerData(record);
    if (playerId != currentPlayerId) {
        RemoveNonCorePlayerRendererGroups();
        currentPlayerId = playerId;
        SetCharacterSetupState(eCharacterSetupState::Initialized);
        SetPlayerSetupState(ePlayerSetupState::Initialized);
    }
    if (record->Team() == eTeam::None) {
        engine::LogWarning("Player selected with a team of 'None', using NL_AllStar; currentPlayerId: {}", playerId);
        record->SetTeam(eTeam::NL_AllStar);
    }
    auto entry = std::make_shared<BatterEntry>(record);
    team = record->Team();
    bodySize = record->BodySize();
    // Either source is enough: the player's own socks, or a uniform that forces stirrups on
    // whoever wears it.
    const bool stirrups =
        record->Socks() == UniformLook::kStirrups || UniformInfo()->ForceSocks == UniformLook::kStirrups;
    uvSetPants = static_cast<float>(DeterminePantsUVSetValue(UniformInfo()->Belt, stirrups));
    UpdateUniform(false, false);
    Player::SetPlayerData(entry, UniformInfo(), game::TeamSide::Away, ePlayPosition::Batter, false, false,
                          kFigureLayer);
    UpdateAccessories(record->BatSide() == eHandedness::Right);
    ApplyHeadgearChoice();
    // Another player can put the hat joint at another height, so a visible marker is placed anew.
    if (rulerMode != eRulerMode::None) {
        PlaceRulerMarker();
    }
    if (CharacterViewerPortrait* portrait = engine::FindComponent<CharacterViewerPortrait>()) {
        portrait->UpdatePortrait(playerId);
    }
    ShowDressInPanel();
}

// Settles the headgear in a fixed order of precedence. The automatic helmet beats any type picked
// in the panel; without it, Unknown stands for no headgear and hides the group, and any other type
// is put on as a mesh. It reads PlayerData() through the helmet branch, so a record must exist.
void CharacterViewerPlayer::ApplyHeadgearChoice() {
    if (autoLoadHelmet) {
        PutOnBattingHelmet();
        // Shown explicitly, because an earlier choice of no headgear may have left the group
        // hidden.
        TogglePlayerRendererGroupVisibility(Group::Headgear, true);
    } else if (headgearType == ePlayerMeshType::Unknown) {
        HideGroup(Group::Headgear);
    } else {
        SetPlayerMeshType(Group::Headgear, headgearType);
    }
}

// Reads the graph that is running at the moment, which may be a pose's graph or the test graph.
// The test graph is also the answer when there is no animator to ask.
std::shared_ptr<engine::AnimatorGraph> CharacterViewerPlayer::GetRuntimeAnimationController() {
    // The player model's own, whichever model is on show.
    engine::Animator* own = playerReferences ? playerReferences->GetAnimator() : nullptr;
    return own != nullptr ? own->Graph() : animatorController;
}

void CharacterViewerPlayer::OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head,
                                                     const std::any& param, bool success) {
    Player::OnCustomHeadLoadComplete(head, param, success);
    // The head comes after the load, and the finished figure is shown whole, headgear included: the headgear
    // chosen in the viewer, or none, is put back.
    if (playerReferences && PlayerData()) {
        ApplyHeadgearChoice();
        // The finished figure goes back to the state it stood in before its head came, which is not yet the idle
        // that the pose asked for when the load began: the pose is taken again. The test animations stay as they are.
        if (animator && animator->Graph() != animatorController) {
            ApplyPlayerState();
        }
    }
}

void CharacterViewerPlayer::ShowDressInPanel() const {
    // The team list holds no team first, then the teams in their order up to the all-stars, then the legends and
    // classics without the special teams before them: the entry that the team handler reads back as this team.
    if (engine::Node* row = CharacterViewerUIController::FindRow("TeamButton")) {
        if (auto* teams = row->GetComponent<ViewerPopupList>()) {
            // The extra one makes room for the entry without a team: team number 4 is at entry 5.
            // From the first legends team on, the special teams are taken off again, as they would
            // otherwise leave a gap in the count.
            int entry = engine::ToInt(team) + 1;
            if (team >= eTeam::FirstLegendsTeam) {
                entry -= kSpecialTeamsBeforeLegends;
            }
            // The special teams have no entry of their own.
            const bool listed = team <= eTeam::NL_AllStar || team >= eTeam::FirstLegendsTeam;
            // The bounds are tested against the list as it is filled now, so a shorter list leaves
            // the selection alone instead of being read past its end.
            if (listed && entry >= 0 && static_cast<std::size_t>(entry) < teams->Items().size()) {
                teams->SetValueQuietly(teams->Items()[static_cast<std::size_t>(entry)]);
            }
        }
    }
    if (engine::Node* row = CharacterViewerUIController::FindRow("TeamUniformTypeButton")) {
        if (auto* types = row->GetComponent<ViewerPopupList>()) {
            types->SetValueQuietly(engine::EnumName(uniformType));
        }
    }
}

// The helmet depends on the batting side and the face guard of the loaded record, so it has to be
// chosen again for each player.
void CharacterViewerPlayer::PutOnBattingHelmet() {
    UpdateHelmet(PlayerData()->BatSide() == eHandedness::Right, PlayerData()->FaceGuard());
}

// Turns team and uniform type into one uniform and passes it on. The fallback to Home is stored in
// the member, so the panel later shows Home too.
void CharacterViewerPlayer::UpdateUniform(bool updateUniformNameTextures, bool updateUniformTypeList) {
    if (team == eTeam::None) {
        return;
    }
    if (uniformType == eUniformType::None) {
        uniformType = eUniformType::Home;
    }
    uniform = eUniformExtension::GetUniform(team, uniformType);
    UpdateUniformInfo(updateUniformNameTextures, updateUniformTypeList);
}

// Copies the asset of the current team and uniform into the shared UniformInfo, then refreshes the
// figure and the panel's list as asked. Without an asset it returns early, leaving the former
// uniform and the list as they were.
void CharacterViewerPlayer::UpdateUniformInfo(bool updateUniformNameTexture, bool updateUniformTypeList) {
    const std::shared_ptr<TeamUniformAsset> asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
    if (!asset) {
        return;
    }
    UniformInfo()->UpdateFromTeamUniformAsset(*asset);
    UniformInfo()->Id = uniform;
    // In the Initialized state the figure isn't redressed here; only the uniform record is filled,
    // for the Player::SetPlayerData call that follows in LoadPlayer. In later states the parts are
    // changed directly on the figure.
    if (playerReferences && GetPlayerSetupState() != ePlayerSetupState::Initialized) {
        UpdateJersey(UniformInfo()->JerseyCut);
        UpdatePants(false);
        UpdateUniformTextures();
        RefreshBuild();
        if (updateUniformNameTexture && PlayerData()) {
            UpdateUniformNameTextures(*PlayerData(), *UniformInfo(), ePlayPosition::Batter);
        }
    }
    if (updateUniformTypeList) {
        engine::Node* list = CharacterViewerUIController::FindRow("TeamUniformTypeButton");
        if (auto* types = list != nullptr ? list->GetComponent<ViewerPopupList>() : nullptr) {
            // The list is rebuilt from nothing, because teams differ in the uniforms they have. A
            // team with uniforms for two kinds gets two entries, in the order of the enumeration,
            // and kinds that resolve to None are left out.
            types->Clear();
            for (int type = engine::ToInt(eUniformType::Home); type <= engine::ToInt(eUniformType::Alternate04);
                 ++type) {
                const auto kind = static_cast<eUniformType>(type);
                if (eUniformExtension::GetUniform(team, kind) != eUniform::None) {
                    types->AddItem(engine::EnumName(kind));
                }
            }
            types->SetValueQuietly(engine::EnumName(uniformType));
        }
    }
}

// Changes only the texture coordinates of the pants: the mesh already worn is read back and handed
// on unchanged. The standard full pants serve when the figure has no pants group yet.
void CharacterViewerPlayer::UpdatePants(bool stirrups) {
    uvSetPants = static_cast<float>(DeterminePantsUVSetValue(UniformInfo()->Belt, stirrups));
    ePlayerMeshType pants = ePlayerMeshType::Pants_Standard_Full;
    if (playerReferences && playerReferences->HasPlayerRendererGroup(Group::Pants)) {
        pants = playerReferences->GetPlayerRendererGroup(Group::Pants)->GetPlayerMeshType();
    }
    Player::UpdatePants(pants, static_cast<int>(uvSetPants));
}

void CharacterViewerPlayer::UpdateUniformTextures() {
    // Needs a team, since the textures come from a uniform that UpdateUniform fills in only for
    // one.
    if (team != eTeam::None && playerReferences) {
        ApplyTexturesFromUniformInfo(*UniformInfo(), false);
    }
}

// Called through the subscription made in OnCreate when the text renderer's texture is reloaded.
// The uniform is brought up to date first, because the name textures are drawn from it.
void CharacterViewerPlayer::ReloadUniformNameTextures() {
    UpdateUniform(false, false);
    // The id has to be tested as well, as the empty record from OnCreate would otherwise pass for
    // a player without a name.
    if (PlayerData() && currentPlayerId != kNoPlayer) {
        UpdateUniformNameTextures(*PlayerData(), *UniformInfo(), ePlayPosition::Batter);
    }
}

// The pose alone isn't enough: the items attached to the figure depend on currentPlayerState too,
// so the player is loaded again after it.
void CharacterViewerPlayer::UpdatePlayerState() {
    ApplyPlayerState();
    LoadPlayer(currentPlayerId);
}

// Gives the figure the idle of its current role without loading anything. In each case the graph
// is set before Play, since the state hash has to be found in the graph that is running. Batters
// and pitchers with a signature idle get a graph made for their id; others use the shared offense
// or defense graph.
void CharacterViewerPlayer::ApplyPlayerState() {
    if (!animator) {
        return;
    }
    const int id = currentPlayerId;
    switch (currentPlayerState) {
        case ePlayerState::Fielder:
            animator->SetGraph(defaultFielderAnimatorController);
            animator->Play(DefAnimHelper::IdleStateHash);
            break;
        case ePlayerState::Runner:
            animator->SetGraph(defaultRunnerAnimatorController);
            animator->Play(OffAnimHelper::LeadoffIdleStateHash);
            break;
        case ePlayerState::Pitcher:
            ApplyPitcherState();
            break;
        case ePlayerState::Batter:
            if (OffAnimHelper::signatureBattingIdles().contains(id)) {
                animator->SetGraph(SignatureControllers::GetOffenseSignatureControllerForPlayer(id));
                animator->Play(OffAnimHelper::SignatureStance);
            } else {
                animator->SetGraph(defaultRunnerAnimatorController);
                animator->Play(OffAnimHelper::BattingStandMidStateHash);
            }
            break;
    }
}

// Chooses among four idles: signature or shared, each as stretch or windup. It is apart from
// ApplyPlayerState so that ChangeStretch can swap the stance alone. The animator is used without a
// test, so callers must have made sure of it.
void CharacterViewerPlayer::ApplyPitcherState() {
    const int id = currentPlayerId;
    if (DefAnimHelper::signaturePitchingIdles().contains(id)) {
        animator->SetGraph(SignatureControllers::GetDefenseSignatureControllerForPlayer(id));
        animator->Play(isStretch ? DefAnimHelper::SignatureStretchHash : DefAnimHelper::SignatureWindupHash);
    } else {
        animator->SetGraph(defaultFielderAnimatorController);
        animator->Play(isStretch ? DefAnimHelper::PitcherIdleStretchStateHash : DefAnimHelper::PitcherIdleStateHash);
    }
}

void CharacterViewerPlayer::SetAttachedItems(bool /*isSubstitution*/) {
    // Runs for every role, so a guard worn as batter doesn't stay on when the figure becomes a
    // runner, pitcher or fielder.
    RemoveShinGuard();
    switch (currentPlayerState) {
        case ePlayerState::Batter: {
            const game::PlayerData& record = *PlayerData();
            // A value below one means that the player wears no guard, and the one hidden above
            // then stays hidden.
            if (record.AnkleGuard() < 1) {
                break;
            }
            // On the front leg: the left one of a right-handed batter.
            const bool isLeft = record.BatSide() == eHandedness::Right;
            const bool half = IsHalfPants();
            // Shown again: the guard of an earlier load of his stays in the model, hidden above.
            ShowGroupWithMesh(
                isLeft ? Group::ShinGuard_Left : Group::ShinGuard_Right,
                isLeft
                    ? (half ? ePlayerMeshType::ShinGuard_Left_HalfPants : ePlayerMeshType::ShinGuard_Left_Standard)
                    : (half ? ePlayerMeshType::ShinGuard_Right_HalfPants : ePlayerMeshType::ShinGuard_Right_Standard));
            playerReferences->SetColorForMaterials(ePlayerMaterialType::Gear, eMaterialPropertyType::_ShinGuardColor,
                                                   game::PlayerData::ConvertToColorWithDefaultAndTeam(
                                                       record.AnkleGuardColor(), engine::kBlack, *UniformInfo()));
            break;
        }
        case ePlayerState::Pitcher:
        case ePlayerState::Fielder:
            SetHeadgear(ePlayerMeshType::Headgear_Cap);
            break;
        case ePlayerState::Runner:
            break;
    }
}

void CharacterViewerPlayer::ChangePlayerState() {
    // Also called on a switch of panels, when no list is delivering: the figure then stays as it is dressed.
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    if (list == nullptr) {
        return;
    }
    // The list's text has to match an enumerator's name once the line breaks are gone. Text that
    // doesn't leaves the role as it was, yet the player is still loaded again below.
    if (const auto state = engine::ParseEnum<ePlayerState>(ViewerPopupList::WithoutLineBreaks(list->Value()))) {
        currentPlayerState = *state;
        ApplyPlayerState();
    }
    LoadPlayer(currentPlayerId);
}

void CharacterViewerPlayer::ChangeStretch() {
    const ViewerToggle* toggle = ViewerToggle::Current();
    if (toggle == nullptr) {
        return;
    }
    // The choice is kept for any role, but only a pitcher changes his stance at once; for the
    // others it takes effect when they next become a pitcher.
    isStretch = toggle->Value();
    if (currentPlayerState == ePlayerState::Pitcher && animator) {
        ApplyPitcherState();
    }
}

// Takes an id typed as text. Both the number and the roster are checked before currentPlayerId is
// written: LoadPlayer ignores an unknown id, but the member would already name a player who isn't
// on the figure, and later reloads would find no one.
void CharacterViewerPlayer::ChangePlayerID() {
    const ViewerInput* input = ViewerInput::Current();
    const std::optional<int> id = input != nullptr ? engine::ParseInt(input->Value()) : std::nullopt;
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    if (!id || !roster || !roster->TryGetPlayer(*id)) {
        return;
    }
    currentPlayerId = *id;
    LoadPlayer(*id);
    UpdateUniformTextures();
}

void CharacterViewerPlayer::ChangePlayer() {
    const ViewerPopupList* list = ViewerPopupList::CurrentScrollable();
    if (list == nullptr) {
        return;
    }
    const std::vector<std::string> parts = engine::Split(ViewerPopupList::WithoutLineBreaks(list->Value()), ' ');
    const std::shared_ptr<ZarvoPlayerList> roster =
        SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
    // The name is looked up by the first two words of the entry, so an entry with a single word
    // can't be resolved and changes nothing.
    if (parts.size() < 2 || !roster) {
        return;
    }
    const int id = roster->GetIDFromName(parts[0], parts[1]);
    if (id == kNoPlayer) {
        return;
    }
    currentPlayerId = id;
    LoadPlayer(id);
}

// Shows exactly one of the three models and makes its animator the current one. All three nodes
// must be set, as they are used without a test.
void CharacterViewerPlayer::ChangeModelType() {
    const ViewerPopupList* list = ViewerPopupList::Current();
    const auto model = list != nullptr
                           ? engine::ParseEnum<eCurrentModelType>(ViewerPopupList::WithoutLineBreaks(list->Value()))
                           : std::nullopt;
    if (!model) {
        engine::LogError("ChangeModelType does not contain the correct fields.");
    } else {
        currentModelType = *model;
        playerModel->SetActive(*model == eCurrentModelType::Player);
        umpireHomePlateModel->SetActive(*model == eCurrentModelType::Umpire_HomePlate);
        umpireFieldModel->SetActive(*model == eCurrentModelType::Umpire_Field);
        for (engine::Node* shown : {umpireHomePlateModel.Get(), umpireFieldModel.Get()}) {
            auto* umpire = shown->IsActive() ? shown->GetComponent<Character>() : nullptr;
            // Only an umpire that was actually shown is kept for DisposeUmpires. Switching back
            // and forth would list him again each time, and the count prevents a second entry and
            // with it a second Dispose.
            if (umpire != nullptr && std::ranges::count(_shownUmpires, engine::Ref<Character>(umpire)) == 0) {
                _shownUmpires.emplace_back(umpire);
            }
        }
    }
    TakeAnimator();
}

// An entry that names no ruler mode is logged and leaves the present ruler standing. The marker is
// placed only while a ruler is shown; LoadPlayer follows the same rule.
void CharacterViewerPlayer::ChangeRulerMode() {
    const ViewerPopupList* list = ViewerPopupList::Current();
    const auto mode = list != nullptr ? engine::ParseEnum<eRulerMode>(ViewerPopupList::WithoutLineBreaks(list->Value()))
                                      : std::nullopt;
    if (!mode) {
        engine::LogError("ChangeRulerMode does not contain the correct fields.");
        return;
    }
    rulerMode = *mode;
    ShowRulers();
    if (rulerMode != eRulerMode::None) {
        PlaceRulerMarker();
    }
}

// The height marker goes with either scale, while the two scales exclude each other. Each node is
// optional.
void CharacterViewerPlayer::ShowRulers() {
    if (rulerHeightMarker) {
        rulerHeightMarker->SetActive(rulerMode != eRulerMode::None);
    }
    if (rulerMetric) {
        rulerMetric->SetActive(rulerMode == eRulerMode::Metric);
    }
    if (rulerImperial) {
        rulerImperial->SetActive(rulerMode == eRulerMode::Imperial);
    }
}

void CharacterViewerPlayer::PlaceRulerMarker() {
    engine::Node* hat = playerReferences ? playerReferences->GetJointTransform(eJointType::joint_Hat) : nullptr;
    if (!rulerHeightMarker || hat == nullptr) {
        return;
    }
    // Only the height changes: with the hat joint at 1.8 and an offset of 0.1 the marker moves to
    // 1.9, keeping its x and z.
    engine::Vec3 place = rulerHeightMarker->Position();
    place.y = hat->Position().y + rulerMarkerJointHatOffsetY;
    rulerHeightMarker->SetPosition(place);
}

void CharacterViewerPlayer::ChangeAnim() {
    const ViewerPopupList* list = ViewerPopupList::Current();
    if (list == nullptr || IsTearingDown() || !animator) {
        return;
    }
    // The first list entry wraps round to the last animation, and the others are shifted down by
    // one. Entry 1 gives number 0 and the name "Anim 01"; entry 0 gives -1, which becomes
    // kTestAnimationCount - 1.
    int number = list->ValueIndex() - 1;
    if (number < 0) {
        number = kTestAnimationCount - 1;
    }
    animIndex = number;
    animator->SetInt("anim", number);
    animator->SetTrigger("changeAnim");
    // The name counts from one and is padded to two digits, while the graph's parameter counts
    // from zero. It must match the state's name in the graph, because PlayAnimation and
    // ChangeSpeed find the state by it.
    animName = fmt::format("Anim {:02}", number + 1);
}

void CharacterViewerPlayer::ChangeSpeed() {
    const ViewerInput* input = ViewerInput::Current();
    if (input == nullptr || IsTearingDown() || !animator) {
        return;
    }
    const std::optional<float> value = engine::ParseFloat(input->Value());
    if (!value) {
        return;
    }
    // The speed is kept even when the chosen animation isn't running; PlayAnimation hands it to
    // the graph later. Text that isn't a number leaves the old speed.
    speed = *value;
    if (animator->CurrentState().IsName(animName)) {
        animator->SetFloat("speedMultiplier", speed);
    }
}

void CharacterViewerPlayer::ChangeLoop() {
    if (const ViewerToggle* toggle = ViewerToggle::Current(); toggle != nullptr && !IsTearingDown() && animator) {
        animator->SetBool("loop", toggle->Value());
    }
}

void CharacterViewerPlayer::ChangeMirror() {
    if (const ViewerToggle* toggle = ViewerToggle::Current(); toggle != nullptr && !IsTearingDown() && animator) {
        animator->SetBool("Mirror", toggle->Value());
    }
}

void CharacterViewerPlayer::ChangeFacialOverride() {
    if (const ViewerToggle* toggle = ViewerToggle::Current(); toggle != nullptr && animator) {
        animator->SetBool("stressTest", toggle->Value());
    }
}

void CharacterViewerPlayer::PlayAnimation() {
    // The name is empty until ChangeAnim has picked an animation, so there is nothing to play
    // before that.
    if (IsTearingDown() || !animator || animName.empty()) {
        return;
    }
    // The test animations are the viewer's own, whichever pose the figure held.
    if (animator->Graph() != animatorController) {
        animator->SetGraph(animatorController);
    }
    // Set again on each play, because PauseAnimation leaves the multiplier at zero.
    animator->SetFloat("speedMultiplier", speed);
    animator->SetInt("anim", animIndex);
    animator->SetTrigger("changeAnim");
    animator->Play(animName);
}

void CharacterViewerPlayer::PauseAnimation() {
    if (!IsTearingDown() && animator) {
        // Pausing freezes the graph through its multiplier only. The speed member stays untouched,
        // which is how PlayAnimation can go on at the speed that was set before.
        animator->SetFloat("speedMultiplier", 0.0f);
    }
}

void CharacterViewerPlayer::ChangeTurntable() {
    if (const ViewerToggle* toggle = ViewerToggle::Current()) {
        turnTable = toggle->Value();
    }
}

// Reacts only to a toggle being switched on. Switching off is ignored, including the one that
// ChangeLOD does itself when it releases a level, so the release isn't taken for a new request.
void CharacterViewerPlayer::ChangeLODByToggle(int level) {
    ViewerToggle* toggle = ViewerToggle::Current();
    if (toggle == nullptr || IsTearingDown() || !toggle->Value()) {
        return;
    }
    ChangeLOD(level);
}

// Asking for the same level twice releases it: with level 2 forced, a further 2 goes back to
// kNoLevel, while a 1 replaces it. The new level is then either reached by moving the camera or
// forced on the group, depending on the mode.
void CharacterViewerPlayer::ChangeLOD(int level) {
    if (level == currentLODType) {
        // The level already forced is let go, and its toggle with it.
        currentLODType = engine::LodGroup::kNoLevel;
        if (ViewerToggle* toggle = ViewerToggle::Current()) {
            toggle->SetValue(false);
        }
    } else {
        currentLODType = level;
    }
    if (setCameraDistanceBasedOnLOD) {
        UpdateCameraDistanceBasedOnLOD();
    } else if (engine::LodGroup* group = playerReferences ? playerReferences->GetLODGroup() : nullptr) {
        group->ForceLevel(currentLODType);
    }
}

void CharacterViewerPlayer::SetCameraDistanceBasedOnLOD() {
    const ViewerToggle* toggle = ViewerToggle::Current();
    if (toggle == nullptr || IsTearingDown()) {
        return;
    }
    setCameraDistanceBasedOnLOD = toggle->Value();
    UpdateCameraDistanceBasedOnLOD();
}

// Reaches the wanted level by distance instead of forcing it. It does nothing unless the mode is
// on, a level is chosen, and both the group and a camera are there.
void CharacterViewerPlayer::UpdateCameraDistanceBasedOnLOD() {
    engine::LodGroup* group = playerReferences ? playerReferences->GetLODGroup() : nullptr;
    if (!setCameraDistanceBasedOnLOD || currentLODType < 0 || group == nullptr || !viewerNavigation ||
        viewerNavigation->viewCamera == nullptr) {
        return;
    }
    // A forced level would hide the one that the distance calls for, so it has to be released
    // before LevelFor is asked.
    group->ForceLevel(engine::LodGroup::kNoLevel);
    // The camera aims one unit above the node's origin rather than at the origin itself. It is
    // turned there before the level is measured, so the measurement holds for the view that is
    // kept.
    const engine::Vec3 target = GetNode().Position() + engine::Vec3{0.0f, 1.0f, 0.0f};
    viewerNavigation->LookAt(target);
    const int drawn = group->LevelFor(*viewerNavigation->viewCamera);
    // With no level drawn there is no starting point from which to work out the camera's move.
    if (drawn == engine::LodGroup::kNoLevel) {
        return;
    }
    // If level 0 is drawn and 2 is wanted, the navigation gets both numbers and the group to move
    // the camera by. When they already agree, the camera keeps its distance.
    if (drawn != currentLODType) {
        viewerNavigation->SetCameraBasedOnLOD(drawn, currentLODType, *group);
    }
}

// This and the four methods after it answer questions that only a match asks. They throw instead
// of returning a made-up value, so a viewer figure that ends up in match logic is noticed at the
// first call.
float CharacterViewerPlayer::GetMoveSpeed() const {
    ThrowNotInAMatch();
}

bool CharacterViewerPlayer::IsReadyToEndPlay() const {
    ThrowNotInAMatch();
}

eStateSyncedObjectType CharacterViewerPlayer::StateSyncedObjectType() const {
    ThrowNotInAMatch();
}

int CharacterViewerPlayer::StateSyncedObjectNumber() const {
    ThrowNotInAMatch();
}

int CharacterViewerPlayer::StateSyncSkipPerUpdate() const {
    ThrowNotInAMatch();
}

}  // namespace game
