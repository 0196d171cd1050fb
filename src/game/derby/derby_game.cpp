/*
 * Runs the home-run derby from its manager object: it builds the derby's parts, connects them to
 * the shared events and holds the data and clock they work on. Control mostly arrives as an event,
 * which is passed on to the starter, the turn handler or the exit handler. The events live apart
 * from the manager, so its handlers are collected in one subscription list and removed when it is
 * destroyed. The end of a game clears the field but keeps the manager and its data; an exit drops
 * the data and then the manager itself.
 */
#include "game/derby/derby_game.h"
#include "game/match/setup/game_setup.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/types/hit_constants.h"
#include "game/boot/records/global_data.h"
#include "game/derby/derby_audio.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_commentary.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_exit_handler.h"
#include "game/derby/derby_game_starter.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_lifecycle.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_controller.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_player_spawner.h"
#include "game/derby/derby_reports.h"
#include "game/derby/derby_turn_handler.h"
#include "game/save/session.h"

namespace game {

// The private members are registered under a string without their underscore. The manager's
// template sets its values by these names, so changing a string cuts the member off from its
// value, whatever the member itself is called.
ENGINE_TYPE(DerbyGame, engine::Component) {
    ENGINE_FIELD(cameraSplineTemplate);
    type.Field("derbySwingDisplay", &DerbyGame::_derbySwingDisplay);
    type.Field("pauseMenuManager", &DerbyGame::_pauseMenuManager);
    ENGINE_FIELD(lScreenTemplate);
    type.Field("battingBox", &DerbyGame::_battingBox);
    type.Field("Constants", &DerbyGame::_constants);
    type.Field("derbyConstants", &DerbyGame::_derbyConstants);
    type.Field("derbyHitConstants", &DerbyGame::_derbyHitConstants);
    ENGINE_FIELD(HRDPlayerListAsset);
    ENGINE_FIELD(commentatorConstants);
}

// Defined here and not in the header, where the parts held by unique_ptr are only declared:
// destroying them needs their full types.
DerbyGame::DerbyGame() = default;
DerbyGame::~DerbyGame() = default;

// The starter's handler is added once, guarded by the flag, and stays out of the manager's
// subscription list. It therefore still listens when a manager has been destroyed and the next
// derby is about to begin.
DerbyEvents& DerbyGame::Events() {
    DerbyEvents& events = engine::Global<DerbyEvents>();
    if (!events.starterListens) {
        events.starterListens = true;
        events.DerbyContextStart.Add(&DerbyGameStarter::OnDerbyContextTriggered);
    }
    return events;
}

// Data alone is not enough: between SetSettings and the moment derbyStarted is set, the answer is
// still false.
bool DerbyGame::IsRunning() {
    const engine::Ref<DerbyGame> derby = Instance();
    return derby && derby->settings() && derby->settings()->derbyStarted;
}

bool DerbyGame::DebugFlag() {
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag();
}

bool DerbyGame::InfiniteGame() {
    return GlobalData::IsValid() && GlobalData::Instance()->CheckInfiniteGame();
}

void DerbyGame::SetFenceCollisionSystem(FenceSimpleCollisionDetection* fence) {
    _fenceCollisionSystem = fence;
}

std::shared_ptr<const DerbyConstants> DerbyGame::ConstantsForANewDerby() {
    if (IsValid() && Instance()->_derbyConstants != nullptr) {
        return Instance()->_derbyConstants;
    }
    return engine::LoadAsset<DerbyConstants>(DerbyConstants::kShippedPath);
}

// The defaults are built on the first call that needs them and last until the program ends, so the
// reference stays valid. The two accessors below work the same way.
const DerbyConstants& DerbyGame::derbyConstants() const {
    static const DerbyConstants kDefaults;
    return _derbyConstants ? *_derbyConstants : kDefaults;
}

const HitConstants& DerbyGame::derbyHitConstants() const {
    static const HitConstants kDefaults;
    return _derbyHitConstants ? *_derbyHitConstants : kDefaults;
}

const BallConstants& DerbyGame::Constants() const {
    static const BallConstants kDefaults;
    return _constants ? *_constants : kDefaults;
}

DerbyPauseMenuManager* DerbyGame::pauseMenuManager() const {
    return _pauseMenuManager.Get();
}

DerbyInputManager* DerbyGame::derbyInputManager() const {
    return _derbyInputManager.Get();
}

void DerbyGame::SetDerbyInputManager(DerbyInputManager* manager) {
    _derbyInputManager = manager;
}

DerbyBattersBoxBounds* DerbyGame::battingBox() const {
    return _battingBox.Get();
}

DerbySwingDisplay* DerbyGame::derbySwingDisplay() const {
    return _derbySwingDisplay.Get();
}

// The screens are stored as a plain component and the interface is looked up on each call. The
// result is null when none is set and also when the component does not implement IDerbyScreens, so
// callers must test it. The camera below follows the same rule.
IDerbyScreens* DerbyGame::derbyUI() const {
    return dynamic_cast<IDerbyScreens*>(_derbyUI.Get());
}

IDerbyCamera* DerbyGame::cameraManager() const {
    return dynamic_cast<IDerbyCamera*>(_cameraManager.Get());
}

// The parts are made before the subscriptions because the handlers are bound to their raw
// pointers. The pause menu manager comes from the template and may be missing; its handler is then
// left out.
void DerbyGame::Init() {
    _derbyAudioManager = std::make_unique<DerbyAudioManager>(_settings);
    _derbyReports = std::make_unique<DerbyReports>();
    if (_battingBox) {
        _battingBox->GetNode().SetActive(false);
    }
    if (_derbySwingDisplay) {
        _derbySwingDisplay->GetNode().SetActive(false);
    }
    _derbyMultiplayerManager = std::make_unique<DerbyMultiplayerManager>(*this);
    _derbyGameStarter = std::make_unique<DerbyGameStarter>(*this);
    _derbyTurnHandler = std::make_unique<DerbyTurnHandler>(*this);
    _derbyExitHandler = std::make_unique<DerbyExitHandler>(*this);
    _derbyPlayerSpawner = std::make_unique<DerbyPlayerSpawner>();
    _derbyPlayerController = std::make_unique<DerbyPlayerController>(*this);
    _derbyPLM = std::make_unique<DerbyPLM>(*this, _pauseMenuManager.Get());

    DerbyEvents& events = Events();
    if (_pauseMenuManager) {
        _subscriptions.Add(events.onPause, _pauseMenuManager.Get(), &DerbyPauseMenuManager::OnPause);
    }
    _subscriptions.Add(events.DerbyGameStart, _derbyGameStarter.get(), &DerbyGameStarter::OnGameStart);
    _subscriptions.Add(events.DerbyGameEnd, this, &DerbyGame::OnDerbyGameEnd);
    _subscriptions.Add(events.DerbyExit, this, &DerbyGame::OnExitDerby);
    // The handler looks up the turn handler when the event is raised and moves the references on,
    // since it has its own copies of them.
    _subscriptions.Add(
        events.DerbyTurnStart, this,
        [this](engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher, engine::Ref<DerbyCatcher> catcher) {
            _derbyTurnHandler->OnTurnStarted(std::move(batter), std::move(pitcher), std::move(catcher));
        });
    _subscriptions.Add(events.DerbyTurnOver, this,
                       [this](engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher) {
                           _derbyTurnHandler->OnTurnOver(std::move(batter), std::move(pitcher));
                       });
    _subscribed = true;
}

// Only the manager that is the singleton's instance listens to the session; a second one in the
// scene would otherwise handle each sign-out again.
void DerbyGame::OnStart() {
    if (Instance().Get() == this) {
        _subscriptions.Add(Session::Current().OnSessionEnded, this, &DerbyGame::OnSessionEnded);
        _subscriptions.Add(Session::Current().OnMainProfileLost, this, &DerbyGame::OnMainProfileLost);
    }
}

// Both tests must hold. A derby with data in eGameMode::Friendly, for example, is left alone here,
// whereas OnSessionEnded acts without a test.
void DerbyGame::OnMainProfileLost() {
    // In the derby's menus there is nothing of a derby to undo yet; the game goes back to its start screen alone.
    if (settings() != nullptr && GameSetup::Current().GameMode() == eGameMode::Derby) {
        HandleMainProfileSignOut();
    }
}

// The handlers go first, so that no event can reach a part that is being destroyed. The controller
// is null if Init has not run.
void DerbyGame::DoDestroy() {
    // The pause menu's and the starter's handlers, those of the turns, and whatever else this manager added.
    _subscriptions.Clear();
    if (_derbyPlayerController) {
        _derbyPlayerController->StopTurn();
    }
    _subscribed = false;
}

// Counts up from the zero that DerbyExitHandler::Reset sets; the time remaining is a separate
// value that is not touched here.
void DerbyGame::OnUpdate() {
    _derbyGameTime += engine::Time::Delta();
}

// Balls and figures are cleared on each call, before the guard.
void DerbyGame::OnDerbyGameEnd(bool /*earlyExit*/, std::shared_ptr<DerbyData> /*settings*/) {
    for (const engine::Ref<engine::Node>& ball : baseballsFromThisRound) {
        if (ball) {
            engine::Destroy(ball.Get());
        }
    }
    baseballsFromThisRound.clear();
    if (_battingBox) {
        _battingBox->GetNode().SetActive(false);
    }
    DerbyExitHandler::ClearCurrentTeam(currentTeam);
    if (isExiting) {
        return;
    }
    // Stopping the parts below could lead back into this method; the flag makes such a nested call
    // return early. It is lowered at the end so that the next game can end as well.
    isExiting = true;
    _derbyTurnHandler->turnRoutine.Stop();
    _derbyPlayerController->StopTurn();
    if (_derbySwingDisplay) {
        _derbySwingDisplay->GetNode().SetActive(false);
    }
    DerbyAudioManager::GameEnd();
    // The manager stays, and Reset makes a new screen and input manager for the next game.
    DerbyExitHandler::DestroyStuff(lScreen, _derbyInputManager.Get());
    isExiting = false;
}

// The multiplayer part goes first, while the derby's data is still there; the exit handler clears
// it and sets it to null.
void DerbyGame::OnExitDerby() {
    _derbyMultiplayerManager->OnExitDerby();
    _derbyExitHandler->OnExitDerby();
}

void DerbyGame::OnLeftForAnotherContext() {
    _derbyMultiplayerManager->OnExitDerby();
    _derbyExitHandler->OnLeftForAnotherContext();
}

void DerbyGame::HandleMainProfileSignOut() {
    DerbyExitHandler::HandleMainProfileSignOut();
}

void DerbyGame::OnSessionEnded() {
    HandleMainProfileSignOut();
}

// The four functions share one type and are matched to DerbyIndicatorActions by position alone:
// early, late, inside, outside. Changing the order on one side would still compile and show the
// wrong indicator. Each call replaces all four.
void DerbyGame::SetEarlyLateIndicatorActions(std::function<void()> showEarlyIndicator,
                                             std::function<void()> showLateIndicator,
                                             std::function<void()> showInsideIndicator,
                                             std::function<void()> showOutsideIndicator) {
    _indicators = {std::move(showEarlyIndicator), std::move(showLateIndicator), std::move(showInsideIndicator),
                   std::move(showOutsideIndicator)};
}

// The length is the caller's choice in spite of the name. The routine belongs to this component,
// so it needs the manager to stay alive until the time is up.
engine::RoutineHandle DerbyGame::WaitASecond(float seconds, std::function<void()> callback) {
    return StartRoutine(WaitASecondRoutine(seconds, std::move(callback)));
}

// Both parameters are taken by value because the routine outlives the call that started it; a
// reference to the callback would dangle after the wait.
engine::Routine DerbyGame::WaitASecondRoutine(float seconds, std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    if (callback) {
        // The callback may destroy the manager, as the one from TearDown does, so nothing after it
        // may use a member.
        callback();
    }
}

}  // namespace game
