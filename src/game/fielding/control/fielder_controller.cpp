/*
 * Creates the drivers that a fielder may need, keeps one of them active, and carries the match's
 * control events to it. An observing device gets only the network driver and subscribes to
 * nothing. Otherwise there is a computer's driver, and for a person also a user driver, which
 * starts as the active one. Event handlers change the active driver's state first and then refresh
 * the behaviour tree's variable and the halo, as both are worked out from the current state.
 */
#include "game/fielding/control/fielder_controller.h"

#include <memory>

#include "framework/core/device.h"
#include "game/characters/figures/player_bt.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/control/user_fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/user.h"

namespace game {

FielderController::FielderController(BallGameModel& match, game::Fielder& fielder, framework::Device device)
    : Controller(match), _fielder(&fielder), _deviceId(device) {
    // Returning here leaves the other two drivers null. That holds because the handlers that
    // switch between them are subscribed only further down.
    if (IsNetworkObserver()) {
        _networkController = std::make_unique<NetworkFielderController>(match, fielder);
        _activeController = _networkController.get();
        return;
    }
    // Created for a person's fielder as well, so that automatic fielding has a driver to switch
    // to.
    _aiController = std::make_unique<AiFielderController>(match, fielder);
    _activeController = _aiController.get();
    if (!UserIsAI()) {
        _userController = std::make_unique<UserFielderController>(match, fielder, Presentation::MainCamera(), device);
        _activeController = _userController.get();
        // There may be no source of shot changes, and the halo is then refreshed only by the other
        // events.
        if (engine::Event<CameraMode>* shots = Presentation::ShotChanges()) {
            _subscriptions.Add(*shots, this, &FielderController::OnCameraModeChanged);
        }
    }

    _subscriptions.Add(match.OnFocusedFielderChanged, this, &FielderController::OnFocusedFielderChanged);
    _subscriptions.Add(match.OnForceAIControll, this, &FielderController::OnForceAIControll);
    _subscriptions.Add(match.OnReleaseAIControll, this, &FielderController::OnReleaseAIControll);
    _subscriptions.Add(match.OnSetAssistedFielding, this, &FielderController::OnSetAssistedFielding);
    _subscriptions.Add(match.OnSetAutomaticFielding, this, &FielderController::OnSetAutomaticFielding);
}

// Defined here, where UserFielderController is a complete type, because unique_ptr needs that to
// delete it.
FielderController::~FielderController() = default;

void FielderController::Dispose() {
    _subscriptions.Clear();
    // Its handlers are passed over in a raise under way.
    Expire();
}

void FielderController::Update(float deltaTime) {
    // Fires once, when the reaction delay of a focused fielder has run out. The delay ends without
    // any event, so the halo would otherwise keep its delayed look until some other change. Reset
    // arms it again.
    if (_userController && !UserTimeDelayHaloUpdated && _fielder->FielderReactionDelay() <= 0.0f &&
        FielderIsFocused()) {
        OnUserControlDelayEnded();
    }
    _activeController->Execute(deltaTime);
}

void FielderController::Reset() {
    if (!IsNetworkObserver()) {
        UserTimeDelayHaloUpdated = false;
        _activeController->Reset();
    }
}

bool FielderController::IsNetworkObserver() const {
    return Match().IsNetworkObserver();
}

void FielderController::ForceUnfocusFielder() {
    _activeController->ForceUnfocusFielder();
    // Visibility depends on focus, so the halo is refreshed after the focus has been dropped.
    UpdateHalo();
}

void FielderController::ResetControlScheme() {
    if (_userController) {
        _userController->SetControlScheme();
    }
}

void FielderController::OnUserControlDelayEnded() {
    UserTimeDelayHaloUpdated = true;
    UpdateHalo();
}

eFielderControlType FielderController::GetControlType() {
    const auto& options = *GameSetup::Current().GetUserDefense()->Options();
    // Manual fielding with the Natural mobile scheme is treated as Assisted; any other pairing
    // returns the fielding option unchanged.
    const bool isSimplified = options.FieldingControlType() == eFielderControlType::Manual &&
                              options.MobileControlType() == eMobileControlType::Natural;
    return isSimplified ? eFielderControlType::Assisted : options.FieldingControlType();
}

void FielderController::OnFocusedFielderChanged(game::Fielder* bestCatcher) {
    // The event goes to the controllers of the man losing focus and the man gaining it alike, so
    // each refreshes his own halo.
    _activeController->FocusedFielderChanged(bestCatcher);
    OnControlChanged();
}

void FielderController::OnForceAIControll(ZarvoAgent* agent) {
    _activeController->ForceAIToControll(agent, true);
    // The driver has already ignored an agent that isn't its own, so only the fielder named needs
    // a refresh.
    if (agent == _fielder.Get()) {
        OnControlChanged();
    }
}

void FielderController::OnReleaseAIControll(ZarvoAgent* agent) {
    _activeController->ForceAIToControll(agent, false);
    if (agent == _fielder.Get()) {
        OnControlChanged();
    }
}

void FielderController::OnSetAssistedFielding(bool assistedFielding) {
    _activeController->SetAssistedFielding(assistedFielding);
    OnControlChanged();
}

void FielderController::OnSetAutomaticFielding(bool automaticFielding) {
    // Without a user driver the computer's stays active, even when automatic fielding is turned
    // off.
    if (automaticFielding || !_userController) {
        _activeController = _aiController.get();
    } else {
        _activeController = _userController.get();
    }
}

void FielderController::OnControlChanged() {
    _fielder->FielderBT()->SetAIVariable(_fielder->IsAIControlled());
    UpdateHalo();
}

void FielderController::UpdateHalo() {
    // The halo is for a person's focused fielder, and only while the camera is on a fielding shot.
    const bool isVisible = FielderIsFocused() && !UserIsAI() && Presentation::IsFieldingShot();
    // The second argument is true while the person lacks full control. A remaining delay of 0.3 s
    // is enough to set it; at 0, with no computer driver, assistance or forced control, it is
    // false.
    _fielder->EnableHalo(
        isVisible, AiMode() || _fielder->FielderReactionDelay() > 0.0f || AssistedFielding() || ForceAIControll());
}

}  // namespace game
