/*
 * Puts one face on a runner's user, computer and network decision makers, so callers need not know
 * who is in charge. Match events are forwarded to the active controller alone, while the user
 * commands go to the user's controller whoever is active. The active one is set in the constructor
 * and can be used from then on.
 */
#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "game/match/controller.h"
#include "game/running/controllers/base_runner_controller.h"

namespace game {

class BallGameModel;

class AiRunnerController;
class UserRunnerController;

/// Holds the decision makers of one runner, of which one is in charge. Every play starts under the computer; a user
/// takes over with his first command, or once the computer has made its first decision.
class RunnerController : public Controller {
public:
    RunnerController(BallGameModel& match, Runner& runner, bool userControllable);
    ~RunnerController() override;

    void Execute(float deltaTime);
    void Reset() override;
    void Dispose() override;

    // Null when no user may steer this runner, so callers must check it.
    UserRunnerController* UserController() const { return _userController.get(); }
    BaseRunnerController& ActiveController() const { return *_activeController; }
    bool IsUserControllable() const { return _userController != nullptr; }
    bool IsUserControlled() const;
    // True while the computer or the network is in charge, even if a user could take over.
    bool IsDispatchable() const { return !IsUserControlled(); }
    // Asks the active controller only, so commands a user has queued do not show here until he is
    // in charge.
    bool HasAdvanceBaseCommand() const { return _activeController->HasAdvanceBaseCommand(); }
    bool IsNetworkObserver() const;
    void OverrideAi();
    // A runner who can be steered by a user never steals by the computer's choice, not even while
    // the computer is in charge. His steals come through UserStealBase.
    bool ShouldSteal() const { return !IsUserControllable() && _activeController->ShouldSteal(); }

    void UserStealBase();
    void UserAdvanceToBase();
    void UserReturnToBase();

    void OnApproachBase() { _activeController->OnApproachBase(); }
    void OnBallCaught(Fielder& ballCatcher, bool isFlyBall) { _activeController->OnBallCaught(ballCatcher, isFlyBall); }
    void OnBallHit(eHitType hitType) { _activeController->OnBallHit(hitType); }
    void OnBallTouchedGround() { _activeController->OnBallTouchedGround(); }
    void OnOverthrow(eThrowLocation location, engine::Vec3 velocity) {
        _activeController->OnOverthrow(location, velocity);
    }
    void OnBallThrown(eThrowLocation location, eThrowType type) { _activeController->OnBallThrown(location, type); }
    void OnPickOff() { _activeController->OnPickOff(); }
    void OnRunnerReachedHalfwayToBase() { _activeController->OnRunnerReachedHalfWayToTarget(); }
    void OnInfieldFly() { _activeController->OnInfieldFly(); }
    void OnCatchFailed(bool isError, Fielder* failedCatcher);

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    void ActivateDefaultController();
    void OnStandingAtBase(Runner* runner, Base* theBase);

    std::unique_ptr<UserRunnerController> _userController;
    // This and the network controller stay null until ActivateDefaultController first needs them.
    std::unique_ptr<AiRunnerController> _aiController;
    std::unique_ptr<NetworkRunnerController> _networkController;
    // Points into one of the three owners above and owns nothing itself.
    engine::Ref<BaseRunnerController> _activeController;
    engine::Ref<Runner> _runner;
};

}  // namespace game
