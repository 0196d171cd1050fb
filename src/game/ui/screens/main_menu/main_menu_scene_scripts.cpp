/*
 * Plays the animations of the 3D scene behind the main menu and fills the panel that sums up an
 * unfinished match. A request names a controller and an animation; the first picks an animator
 * from a list, the second is handed on as a number, and the end of a clip comes back through
 * OnAnimationCallback as an event. The logo's layer and the lights are switched by separate calls,
 * so a full change of camera mode takes both. The panel keeps no match data of its own: Notify
 * reads it afresh from the main user's progress.
 */
#include "game/ui/screens/main_menu/main_menu_scene_scripts.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/lighting/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "game/data/i_season.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

namespace {

constexpr int kUi3dLayer = 20;

}  // namespace

ENGINE_TYPE(MainMenu3dSceneVariables, engine::Component) {
    ENGINE_FIELD(_animationController);
    ENGINE_FIELD(_zarvoLogo);
    ENGINE_FIELD(_directionalLight);
    ENGINE_FIELD(_defaultLogoPosition);
    ENGINE_FIELD(_defaultLogoRotation);
    ENGINE_FIELD(_defaultLogoScale);
    ENGINE_FIELD(_ui3dLogoPosition);
    ENGINE_FIELD(_ui3dLogoRotation);
    ENGINE_FIELD(_ui3dLogoScale);
    // The strings are the registered names, so renaming a method in C++ leaves its name here as it
    // was, spelling included.
    type.Method("OnAnimationCallback", &MainMenu3dSceneVariables::OnAnimationCallback);
    type.Method("ApplyUI3DCameraToZarvoLogo", &MainMenu3dSceneVariables::ApplyUI3DCameraToZarvoLogo);
    type.Method("ApplyDefaultCameraToZarvoLogo", &MainMenu3dSceneVariables::ApplyDefaultCameraToZarvoLogo);
    type.Method("ApplyLightMode", &MainMenu3dSceneVariables::ApplyLightMode);
    type.Method("EnableDirectinalLight", &MainMenu3dSceneVariables::EnableDirectinalLight);
}

ENGINE_TYPE(MainMenuBaseVariables, MenuUIView) {
    ENGINE_FIELD(_mainMenuButtonLabels);
    ENGINE_FIELD(_mainMenuButtonDelay);
    ENGINE_FIELD(_fullGameCenterIcon);
    ENGINE_FIELD(_halfGameCenterIcon);
    ENGINE_FIELD(_halfGameCenterButton);
}

ENGINE_TYPE(GameInProgressPanel, Observer) {
    ENGINE_FIELD(_inningLabel);
    ENGINE_FIELD(_inningSuffixLabel);
    ENGINE_FIELD(_scoreLabel);
    ENGINE_FIELD(_outsLabel);
    ENGINE_FIELD(_drawWhenSaveExists);
    ENGINE_FIELD(_drawWhenNoSave);
    ENGINE_FIELD(_gameMode);
    type.Method("Notify", &GameInProgressPanel::Notify);
}

// The enum's value is the position in the list, so the list must hold the animators in the enum's
// order. With a single animator, Stadium (0) is found and TeamLogos (2) gives null. A negative
// value turns into a huge unsigned index and gives null as well.
engine::Animator* MainMenu3dSceneVariables::AnimatorOf(eAnimationControllerType controllerType) const {
    const auto index = static_cast<std::size_t>(controllerType);
    return index < _animationController.size() ? _animationController[index].Get() : nullptr;
}

// The id is cast without a check and must be a number of eAnimationList: 10 arrives as RingsIntro,
// while 6 to 9 have no name there.
void MainMenu3dSceneVariables::OnAnimationCallback(int animationId) const {
    On3dSceneAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void MainMenu3dSceneVariables::Play3dSceneAnimation(eAnimationControllerType controllerType,
                                                    eAnimationList animationType) const {
    UIScreenView::PlayAnimation(AnimatorOf(controllerType), engine::ToInt(animationType));
}

void MainMenu3dSceneVariables::Play3dSceneAnimationDirectly(eAnimationControllerType controllerType,
                                                            const std::string& stateName) const {
    if (engine::Animator* animator = AnimatorOf(controllerType)) {
        animator->Play(stateName, 0);
    }
}

// An absent animator counts as not being in the state.
bool MainMenu3dSceneVariables::IsCurrentAnimationState(eAnimationControllerType controllerType,
                                                       const std::string& state) const {
    const engine::Animator* animator = AnimatorOf(controllerType);
    return animator != nullptr && animator->CurrentState().IsTag(state);
}

// The mode is recorded only when there is a logo to move, so CurrentCameraMode tells what was last
// applied, not what was last asked for. The logo's position, rotation and scale are left alone.
void MainMenu3dSceneVariables::ApplyCamera(eCameraMode mode) {
    if (_zarvoLogo) {
        _zarvoLogo->SetLayerRecursively(mode == eCameraMode::UI3D ? kUi3dLayer : 0);
        _currentCameraMode = mode;
    }
}

void MainMenu3dSceneVariables::ApplyLightMode(eCameraMode camMode) const {
    // The lights are looked up under UIRoot on each call, apart from the _directionalLight that
    // EnableDirectinalLight switches. Where they are found, one of the two is on and the other
    // off.
    const engine::Node* root = engine::FindNode("UIRoot");
    if (const UI3DLights* lights = root != nullptr ? root->GetComponent<UI3DLights>() : nullptr) {
        lights->DirectionalLight()->GetNode().SetActive(camMode == eCameraMode::Default);
        lights->SpotLight()->GetNode().SetActive(camMode == eCameraMode::UI3D);
    }
}

void GameInProgressPanel::Notify() {
    // The menu is still made when the session ends as it comes up, on the way back to the start screen: without a
    // main user there is no game in progress to show.
    const User* user = UISession::MainUser();
    const std::shared_ptr<GameProgress> progress = user != nullptr ? user->GameProgress() : nullptr;
    const eGameMode mode = _gameMode != eGameMode::None ? _gameMode : GameSetup::Current().GameMode();
    // Each step passes a null on, so a missing user, progress, record or game all end as "no
    // save". Past the early return below, progress and game are therefore known to exist.
    const std::shared_ptr<AutosaveGameType> record = progress ? progress->RecordFor(mode) : nullptr;
    const std::shared_ptr<GameInProgress> game = record ? record->GameInProgress() : nullptr;
    const bool isValid = game && game->IsDataValid();
    _drawWhenNoSave->SetActive(!isValid);
    _drawWhenSaveExists->SetActive(isValid);
    if (!isValid) {
        return;
    }
    // The stored inning counts from zero: a stored 8 is shown as 9, and the suffix is chosen for
    // the 9.
    const int inning = game->InningInfo.CurrentInning + 1;
    _inningLabel->SetText(std::to_string(inning));
    _inningSuffixLabel->SetText(GameInProgress::GetInningSuffix(inning));
    _outsLabel->SetText(GameInProgress::GetOutsText(game->InningInfo.Outs));

    // An exhibition belongs to no season: its own record knows the user's club. A season may also be missing.
    const std::shared_ptr<ISeason> season = mode == eGameMode::Exhibition ? nullptr : progress->ActiveSeason();
    // Without a season the club is None, which matches no home club, so the user is then taken for
    // the away side.
    const eTeam userClub = mode == eGameMode::Exhibition ? progress->Exhibition()->UserTeam()
                           : season                      ? season->CurrentUserTeam()
                                                         : eTeam::None;
    // A club may meet itself in an exhibition; its record then knows the user's side from the team selection.
    const bool isUserHome =
        mode == eGameMode::Exhibition ? progress->Exhibition()->IsUserHometeam() : userClub == game->HomeTeamInfo.Team;
    const int homeRuns = game->HomeTeamInfo.TeamScoreData->TotalRuns;
    const int awayRuns = game->AwayTeamInfo.TeamScoreData->TotalRuns;
    // The user's runs come first. At home 3, away 5, a home user reads "3 - 5" and an away user "5
    // - 3".
    _scoreLabel->SetText(fmt::format("{} - {}", isUserHome ? homeRuns : awayRuns, isUserHome ? awayRuns : homeRuns));
}

}  // namespace game
