/*
 * Chooses which decision maker steers a runner and drives the runner's current action to match.
 * The computer or, on an observing device, the network controller is the default, and OverrideAi
 * hands charge to the user. Execute updates the controllers first and then runs the action in its
 * user or AI form. Reset gives charge back to the default. Dispose drops the runner, so nothing
 * may be executed after it.
 */
#include "game/running/controllers/runner_controller.h"

#include "game/fielding/shortcuts.h"
#include "game/running/actions/runner_action.h"
#include "game/running/controllers/ai_runner_controller.h"
#include "game/running/controllers/user_runner_controller.h"
#include "game/running/runner.h"

namespace game {

RunnerController::RunnerController(BallGameModel& match, Runner& runner, bool userControllable)
    : Controller(match), _runner(&runner) {
    // Without this controller the runner can never pass to a user: OverrideAi and the three user
    // commands then do nothing.
    if (userControllable) {
        _userController = std::make_unique<UserRunnerController>(match, runner);
    }
    ActivateDefaultController();
    _subscriptions.Add(runner.OnStandingAtBase, this, &RunnerController::OnStandingAtBase);
}

// Defined here because the header only declares the AI and user controllers, and unique_ptr needs
// the complete types to delete them.
RunnerController::~RunnerController() = default;

// Builds a default controller on first need and keeps it, so switching back later reuses the same
// object.
void RunnerController::ActivateDefaultController() {
    if (IsNetworkObserver()) {
        if (!_networkController) {
            _networkController = std::make_unique<NetworkRunnerController>(Match(), *_runner);
        }
        _activeController = _networkController.get();
    } else {
        if (!_aiController) {
            _aiController = std::make_unique<AiRunnerController>(Match(), *_runner);
        }
        _activeController = _aiController.get();
    }
}

bool RunnerController::IsNetworkObserver() const {
    return Match().IsNetworkObserver();
}

bool RunnerController::IsUserControlled() const {
    return _userController && _activeController.Get() == _userController.get();
}

void RunnerController::Execute(float deltaTime) {
    // The user's commands are served even while the computer is in charge.
    if (_userController) {
        _userController->Update(deltaTime);
    }
    // The user's controller has already been updated above. Updating it again as the active one
    // would work through its queue twice in a frame.
    if (!IsUserControlled()) {
        _activeController->Update(deltaTime);
    }
    // Read after the updates, since a controller may just have started another action.
    const auto action = _runner->CurrentAction();
    if (!action) {
        return;
    }
    if (IsUserControlled()) {
        action->ExecuteUser(deltaTime);
    } else {
        action->ExecuteAI(deltaTime);
    }
}

void RunnerController::Reset() {
    if (_userController) {
        _userController->ClearInputQueue();
    }
    // The pointer stays valid across the switch because the controllers are owned by the
    // unique_ptr members, not by the active reference.
    BaseRunnerController* const wasActive = _activeController;
    wasActive->Reset();
    ActivateDefaultController();
    // The computer is reset as well when the user had taken over, or it would start the play with its old decision.
    if (_activeController != wasActive) {
        _activeController->Reset();
    }
}

void RunnerController::Dispose() {
    // The list's type is spelled out because the three pointers have different types and share
    // only their base.
    for (BaseRunnerController* controller : std::initializer_list<BaseRunnerController*>{
             _userController.get(), _aiController.get(), _networkController.get()}) {
        if (controller != nullptr) {
            controller->Dispose();
        }
    }
    _subscriptions.Clear();
    _runner = nullptr;
}

void RunnerController::OverrideAi() {
    if (_userController) {
        _activeController = _userController.get();
    }
}

void RunnerController::UserStealBase() {
    if (_userController) {
        _userController->AddStealCommand();
    }
}

void RunnerController::UserAdvanceToBase() {
    if (_userController) {
        _userController->AddAdvanceBaseCommand();
    }
}

void RunnerController::UserReturnToBase() {
    if (_userController) {
        _userController->AddReturnToBaseCommand();
    }
}

void RunnerController::OnCatchFailed(bool isError, Fielder* failedCatcher) {
    // The run-down is ended before the controller hears of the failed catch, so its reaction
    // starts from the new situation.
    if (_runner->IsInRunDown()) {
        Match().DispatchRunDownEnded(_runner);
    }
    _activeController->OnCatchFailed(isError, failedCatcher);
}

void RunnerController::OnStandingAtBase(Runner* /*runner*/, Base* theBase) {
    // On a foul ball the arrival is not passed on, so no decision follows from it.
    if (!Match().IsBallFoul()) {
        _activeController->OnStandingAtBase(*theBase);
    }
}

}  // namespace game
