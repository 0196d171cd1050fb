/*
 * Moves an umpire between standing at his place, stepping out of a fielder's way and signalling a
 * call. The states and the machine meet in the Umpire component: NextCall and FielderToAvoid ask
 * for a change, and State tells CheckIdle which ending to look for. A state's Execute tries its
 * transitions, CheckAndExecuteTransition tests the request, and the In of the new state takes it
 * up. UmpireStateAvoid also walks him, step by step, to the point that GetEscapeTarget finds.
 */
#include "game/characters/umpires/umpire_state_machine.h"

#include <cmath>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/effects/debug_lines.h"
#include "game/characters/umpires/umpire_dispatcher.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(UmpireStateMachine, utils::StateMachine) {}

ENGINE_TYPE(UmpireState, utils::State) {}

ENGINE_TYPE(UmpireStateIdle, UmpireState) {}

ENGINE_TYPE(UmpireStateMakeCall, UmpireState) {}

ENGINE_TYPE(UmpireStateAvoid, UmpireState) {}

namespace {

const int kUmpireCallTagHash = TagName("UmpireCall");
constexpr float kShortestCallDelay = 0.1f;
constexpr float kLongestCallDelay = 1.1f;
constexpr float kEscapeMarkerRadius = 0.2f;

}  // namespace

void UmpireStateMachine::OnCreate() {
    _umpire = GetComponent<Umpire>();
    StateMachine::OnCreate();
}

void UmpireStateMachine::Execute(float deltaTime) {
    if (!_umpire->IsNetworkObserver()) {
        StateMachine::Execute(deltaTime);
    }
}

void UmpireStateMachine::CreateTransitions() {
    SetTransitions<UmpireStateIdle>({eTransitions::MakeCall, eTransitions::Avoid});
    SetTransitions<UmpireStateAvoid>({eTransitions::MakeCall, eTransitions::Idle});
    // A call may follow a call, so a NextCall set during a signal is taken up from here. Avoid is
    // not listed: he has to go through Idle first.
    SetTransitions<UmpireStateMakeCall>({eTransitions::MakeCall, eTransitions::Idle});
}

bool UmpireStateMachine::CheckAndExecuteTransition(int transitionId) {
    switch (static_cast<eTransitions>(transitionId)) {
        case eTransitions::MakeCall:
            return _umpire->NextCall != eUmpireCall::None && Transition<UmpireStateMakeCall>(transitionId);
        case eTransitions::Avoid:
            return _umpire->FielderToAvoid && Transition<UmpireStateAvoid>(transitionId);
        case eTransitions::Idle:
            return CheckIdle() && Transition<UmpireStateIdle>(transitionId);
    }
    return false;
}

bool UmpireStateMachine::CheckIdle() const {
    // How a state ends depends on which one it is: a call ends when no animation with the call tag
    // plays, an escape when there is no fielder left to avoid. From Idle itself the answer is
    // false.
    if (_umpire->State == Umpire::eUmpireState::MakeCall) {
        return !_umpire->IsAnimPlaying(kUmpireCallTagHash);
    }
    return _umpire->State == Umpire::eUmpireState::Avoid && !_umpire->FielderToAvoid;
}

bool UmpireStateIdle::In() {
    _umpire->State = Umpire::eUmpireState::Idle;
    _umpire->FaceDirection_XZ({_umpire->DefaultDirection.x, 0.0f, _umpire->DefaultDirection.y});
    // Drops a fielder who was set before this point, so only one set after entry can lead from
    // here to Avoid.
    _umpire->ClearFielderToAvoid();
    _umpire->SetRunningAnimationSpeed(0.0f);
    return false;
}

bool UmpireStateMakeCall::In() {
    _umpire->State = Umpire::eUmpireState::MakeCall;
    // Taking the call out of NextCall makes the MakeCall check fail until another call is set;
    // otherwise the same call would start again and again.
    _currentCall = std::exchange(_umpire->NextCall, eUmpireCall::None);
    StartRoutine(DelayCall(engine::CosmeticRandom().Range(kShortestCallDelay, kLongestCallDelay)));
    return false;
}

engine::Routine UmpireStateMakeCall::DelayCall(float delay) {
    co_await engine::Seconds(delay);
    _umpire->PlayAnim(UmpireCallExt::GetAnim(_currentCall));
}

bool UmpireStateAvoid::In() {
    _umpire->State = Umpire::eUmpireState::Avoid;
    return false;
}

bool UmpireStateAvoid::Execute() {
    // Transitions go first because an empty FielderToAvoid satisfies the check for Idle. The
    // dereference below relies on the state having been left in that case.
    if (UmpireState::Execute()) {
        return true;
    }
    const UmpireConstants& constants = _umpire->Match().UmpireDispatcher()->UmpireConstants();
    const ZarvoAgent& fielder = *_umpire->FielderToAvoid;
    const engine::Vec2 place = _umpire->GetXZPosition();
    const engine::Vec2 escape = GetEscapeTarget(place, fielder.GetXZPosition(), _umpire->DefaultPosition,
                                                constants.MovementRadius(), constants.AvoidStopDistance());
    // GetEscapeTarget answers with his own place when he need not move. Clearing the fielder here
    // is what lets CheckIdle end the state.
    if (engine::Approximately(escape, place)) {
        _umpire->ClearFielderToAvoid();
        _umpire->SetRunningAnimationSpeed(0.0f);
        return false;
    }
    const engine::Vec3 target(escape.x, 0.0f, escape.y);
    _umpire->MoveToward(target, fielder.MaxMovingSpeed() * SM()->DeltaTime());
    _umpire->SetRunningAnimationSpeed(fielder.MaxMovingSpeed());
    _umpire->FaceDirection_XZ(target - _umpire->GetPosition());
    engine::Global<engine::DebugLines>().Circle(target, kEscapeMarkerRadius, engine::kWhite);
    return false;
}

engine::Vec2 UmpireStateAvoid::GetEscapeTarget(engine::Vec2 umpirePosition, engine::Vec2 fielderPosition,
                                               engine::Vec2 movementCircleCenter, float movementCircleRadius,
                                               float escapeStopDistance) {
    if (engine::Distance(umpirePosition, fielderPosition) >= escapeStopDistance) {
        return umpirePosition;
    }
    const engine::Vec2 straightAway =
        fielderPosition + engine::Normalized(umpirePosition - fielderPosition) * escapeStopDistance;
    if (engine::Distance(straightAway, movementCircleCenter) <= movementCircleRadius) {
        return straightAway;
    }
    // The straight way leaves the circle, so look for the point on its rim that lies at the stop
    // distance from the fielder. The law of cosines gives the angle at the centre between the two.
    // With radius 4, the fielder at (3, 0) from the centre and stop distance 5, the cosine is (16
    // + 9 - 25) / 24 = 0, a right angle. An umpire at (3, 1) is on the positive side, so he is
    // sent to (0, 4).
    const engine::Vec2 toFielder = fielderPosition - movementCircleCenter;
    const engine::Vec2 toUmpire = umpirePosition - movementCircleCenter;
    const float divisor = 2.0f * engine::Length(toFielder) * movementCircleRadius;
    // With the fielder exactly on the centre there is no bearing to measure from, and the division
    // would be by zero.
    if (divisor <= 0.0f) {
        return umpirePosition;
    }
    const float cosine = (movementCircleRadius * movementCircleRadius + engine::SqrLength(toFielder) -
                          escapeStopDistance * escapeStopDistance) /
                         divisor;
    const float side = engine::Sign(toFielder.x * toUmpire.y - toFielder.y * toUmpire.x);
    // The cosine leaves [-1, 1] when no rim point has the wanted distance, and acos would give
    // NaN. Radius 4, fielder 1 from the centre and stop distance 6 give -19 / 8, clamped to -1:
    // the rim point opposite the fielder.
    const float bearing = std::atan2(toFielder.y, toFielder.x) + side * std::acos(engine::Clamp(cosine, -1.0f, 1.0f));
    return movementCircleCenter + engine::Vec2(std::cos(bearing), std::sin(bearing)) * movementCircleRadius;
}

}  // namespace game
