/*
 * Puts the derby's field back to its starting state and takes the whole derby apart when the
 * player leaves. Two entry points differ only in whether the main menu is asked for; both run one
 * teardown over the parts that DerbyGame holds. Its order matters: screens and data go first, then
 * listeners are told, then the running turn stops, and the manager's node goes last, after a
 * delay. The static helpers keep no state, so the end of a game uses them without leaving the
 * derby.
 */
#include "game/derby/derby_exit_handler.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"

#include "engine/assets/template.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/derby/derby_audio.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_player_controller.h"
#include "game/derby/derby_turn_handler.h"
#include "game/match/setup/game_setup.h"

namespace game {

namespace {

const engine::Vec3 kProtectiveScreenPosition{-1.84f, 0.0f, -1.84f};
/// The derby's camera shows the park until the screen wipe has closed over it, and is switched off then.
constexpr float kManagerLingerSeconds = 1.0f;

}  // namespace

// The protective screen is replaced on each call, while an input manager that still exists is
// kept.
void DerbyExitHandler::Reset(DerbyGame& derbyGame) {
    derbyGame.cameraSplineInProgress = true;
    derbyGame.SetDerbyGameTime(0.0f);
    if (derbyGame.lScreen) {
        engine::Destroy(derbyGame.lScreen.Get());
    }
    if (derbyGame.lScreenTemplate) {
        derbyGame.lScreen = derbyGame.lScreenTemplate->Instantiate(&derbyGame.GetNode());
        derbyGame.lScreen->SetActive(true);
        derbyGame.lScreen->SetPosition(kProtectiveScreenPosition);
    }
    if (IDerbyCamera* camera = derbyGame.cameraManager()) {
        camera->SetCameraPositionForBallTrajectory(nullptr);
    }
    for (engine::Ref<engine::Node>& ball : derbyGame.baseballsFromThisRound) {
        if (ball) {
            engine::Destroy(ball.Get());
        }
        ball = nullptr;
    }
    derbyGame.baseballsFromThisRound.clear();
    derbyGame.SetDerbyGameTime(0.0f);
    // Missing after the end of a game, where DestroyStuff destroys it together with its node. The
    // screens must be given the new one, or they would go on with the one that is gone.
    if (derbyGame.derbyInputManager() == nullptr) {
        engine::Node* node = engine::CreateNode(std::string(DerbyInputManager::kNodeName), &derbyGame.GetNode());
        derbyGame.SetDerbyInputManager(node->AddComponent<DerbyInputManager>());
        if (IDerbyScreens* screens = derbyGame.derbyUI()) {
            screens->SetInputManager(derbyGame.derbyInputManager());
        }
    }
}

void DerbyExitHandler::OnExitDerby() {
    TearDown(true);
}

void DerbyExitHandler::OnLeftForAnotherContext() {
    TearDown(false);
}

// Screens, camera, data and input are each tested first, so a derby that is only partly set up can
// be left too. The turn handler and the player controller are not tested: DerbyGame::Init must
// have made them.
void DerbyExitHandler::TearDown(bool backToMainMenu) {
    GameSetup& setup = GameSetup::Current();
    setup.SetStadiumOverrideTeam(eTeam::None);
    if (engine::Node* scoreboard = engine::FindNode("StadiumScoreboard")) {
        scoreboard->SetActive(true);
    }
    for (const engine::Ref<engine::Node>& ball : _derbyGame.baseballsFromThisRound) {
        if (ball) {
            engine::Destroy(ball.Get());
        }
    }
    _derbyGame.baseballsFromThisRound.clear();
    if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
        screens->HideHitResultUI();
        screens->HideInGameHUD();
        screens->HideCurrentUIIfAny();
        engine::Destroy(screens->ScreensNode());
    }
    if (_derbyGame.cameraSplineManager) {
        engine::Destroy(_derbyGame.cameraSplineManager.Get());
    }
    // The copy keeps the data alive while it is cleared and let go; the reference that settings()
    // returns would turn null with SetSettings.
    if (const std::shared_ptr<DerbyData> settings = _derbyGame.settings()) {
        settings->ClearGameData();
        _derbyGame.SetSettings(nullptr);
    }
    DerbyAudioManager::ExitDerby();
    ClearCurrentTeam(_derbyGame.currentTeam);
    if (DerbyInputManager* input = _derbyGame.derbyInputManager()) {
        input->UnregisterAll();
    }
    // By now the data is gone, so a listener that asks finds settings() null and IsRunning()
    // false.
    DerbyGame::Events().DerbyLeft.Raise();
    framework::GFContextMgr* flow = MainFlow::Get();
    if (backToMainMenu && flow != nullptr) {
        flow->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, 0, {}, true);
    }
    if (IDerbyCamera* camera = _derbyGame.cameraManager()) {
        camera->SwitchOff();
    }
    // A friendly game keeps its mode through the exit; eGameMode::Derby, for one, becomes None.
    if (setup.GameMode() != eGameMode::Friendly) {
        setup.SetGameMode(eGameMode::None);
    }
    _derbyGame.derbyTurnHandler().StopRoutines();
    // The end of a turn that was under way when the player left must not outlive the derby.
    _derbyGame.derbyPlayerController().StopTurn();
    // The wait below counts game time, so normal speed must be back before it starts.
    engine::Time::SetScale(1.0f);
    VexaPlayerHeads::UnloadBundles();
    // Nothing of a derby outlives it. Once the park is covered, the manager goes with its camera and everything it
    // holds (templates, the figures' materials and pictures), and the next derby makes it anew, as the first did.
    const engine::Ref<engine::Node> manager(&_derbyGame.GetNode());
    _derbyGame.WaitASecond(kManagerLingerSeconds, [manager] {
        if (manager) {
            engine::Destroy(manager.Get());
        }
    });
}

// Emptying each slot makes a second call harmless, as when the end of a game is followed by the
// exit.
void DerbyExitHandler::ClearCurrentTeam(std::array<engine::Ref<engine::Node>, 3>& currentTeam) {
    for (engine::Ref<engine::Node>& figure : currentTeam) {
        if (figure) {
            engine::DestroyNow(figure.Get());
        }
        figure = nullptr;
    }
}

// The caller's own screen reference is emptied, but the input manager comes as a plain pointer,
// which must not be used afterwards.
void DerbyExitHandler::DestroyStuff(engine::Ref<engine::Node>& lScreen, DerbyInputManager* derbyInputManager) {
    if (lScreen) {
        engine::Destroy(lScreen.Get());
    }
    lScreen = nullptr;
    if (derbyInputManager != nullptr) {
        engine::Destroy(&derbyInputManager->GetNode());
    }
}

void DerbyExitHandler::HandleMainProfileSignOut() {
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::None);
}

}  // namespace game
