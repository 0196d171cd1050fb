/*
 * Runs an action from its construction until Stop. Each update steers the agent at the target;
 * inside the stop zone the arrival is raised once, and by default that stops the action and raises
 * OnFinished.
 */
#include "game/running/actions/action_base.h"

#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/shortcuts.h"

namespace game {

ActionBase::ActionBase(ZarvoAgent& agent, Callback onFinishedCallback, eDefensePosition playLocation,
                       Callback onStartCallback)
    : _onStartCallback(std::move(onStartCallback)),
      _onFinishedCallback(std::move(onFinishedCallback)),
      _playLocation(playLocation),
      _agent(&agent) {
    OnStarted.Add(this, &ActionBase::RunStartCallback);
    OnFinished.Add(this, &ActionBase::RunFinishedCallback);
}

void ActionBase::RunStartCallback() {
    // Called through a copy, because the callback may replace or clear the member while it runs.
    if (const Callback callback = _onStartCallback) {
        callback();
    }
}

void ActionBase::RunFinishedCallback() {
    if (const Callback callback = _onFinishedCallback) {
        callback();
    }
}

void ActionBase::SetOnFinishedCallback(Callback callback) {
    _onFinishedCallback = std::move(callback);
}

void ActionBase::ExecuteAI(float deltaTime) {
    if (_started) {
        ExecuteAI_Impl(deltaTime);
    }
}

void ActionBase::UpdateMovement() {
    const engine::Vec2 toTarget = _actionTarget - _agent->GetXZPosition();
    _isInStopZone = engine::Length(toTarget) <= kStopZoneRadius;
    // Leaving here also avoids normalizing a vector of almost no length.
    if (_isInStopZone || !_started) {
        DispatchTargetReached();
        return;
    }
    _agent->SetMoveDirection(OnGround(engine::Normalized(toTarget)));
    _agent->MovementManager().SetTarget(_actionTarget);
    _agent->SetMovingSpeed(_agent->MaxMovingSpeed());
}

void ActionBase::DispatchTargetReached() {
    // The flag is set before the event is raised, so a handler that leads back here does not raise
    // it again.
    if (!_started || std::exchange(_hasReachedTarget, true)) {
        return;
    }
    OnTargetReached.Raise();
    OnTargetReached.Clear();
    CheckActionFinished();
}

void ActionBase::Stop() {
    // Cleared first, so that a Stop from inside an OnFinished handler returns at once.
    if (!std::exchange(_started, false)) {
        return;
    }
    OnFinished.Raise();
    _onStartCallback = nullptr;
    _onFinishedCallback = nullptr;
}

float ActionBase::InterruptableTime() const {
    // With a reaction time of 2.5 and a play time of 1.0 this gives 2.5, and the action cannot be
    // interrupted yet. The default of minus infinity gives the play time itself, which permits it
    // at once.
    return std::max(_reactionTime, PlayTime());
}

bool ActionBase::Interruptable() const {
    return PlayTime() >= InterruptableTime();
}

}  // namespace game
