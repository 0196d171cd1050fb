/*
 * Steers a runner along a curve to the next base, and from there along a second curve to the final
 * one. Each update aims a little ahead on the curve and tests the distance to the current base.
 * Near a base on the way he rounds it and gets a new curve; near the final one he stops and the
 * arrival is raised.
 */
#include "game/running/actions/veer_around_base.h"

#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/types/base_rounding_context.h"

namespace game {

namespace {

/// He steers for where the curve will be this much later.
constexpr float kSteeringLookAhead = 0.2f;
// Within this distance he counts as on the base, and is then put exactly on its runner position.
constexpr float kRoundingTouchRadius = 0.6f;

}  // namespace

VeerAroundBase::VeerAroundBase(game::Runner& runner, float runSpeed, Base& nextBase, Base& finalBase,
                               eDefensePosition playLocation)
    : RunnerAction(runner, playLocation),
      _veerCurve(true, runner.GetXZPosition(), nextBase, runSpeed, PlayTime(), *runner.Match().BaseRoundingContext()),
      _currentBaseTarget(&nextBase) {
    runner.SetMaxMovingSpeed(runSpeed);
    runner.SetMovingSpeed(runSpeed);
    // Also sets the action target, which is the final base even while the curve leads to the next
    // one.
    SetFinalBase(finalBase);
    runner.SetIsVeering(true);
    ReportArrivalToRunner();
}

void VeerAroundBase::SetFinalBase(Base& base) {
    _finalBaseTarget = &base;
    SetActionTarget(Ground(base.RunnerPosition()));
    Runner().SetVeerTargetBase(&base);
}

eBaseType VeerAroundBase::FinalBaseTargetType() const {
    return _finalBaseTarget ? _finalBaseTarget->BaseType() : eBaseType::ke_None;
}

void VeerAroundBase::ExecuteAI_Impl(float /*deltaTime*/) {
    game::Runner& runner = Runner();
    const engine::Vec2 position = runner.GetXZPosition();
    // Finish puts him on this point, so an update after that has nothing to steer.
    if (engine::Approximately(position, ActionTarget())) {
        return;
    }
    _hasFiredRundownThrowPoint = _hasFiredRundownThrowPoint || AnnounceRundownThrowPoint();

    // The aim stops at the base: a man who has fallen behind the curve would otherwise follow it past the bag.
    const engine::Vec2 aim = _veerCurve.GetPosition(std::min(PlayTime() + kSteeringLookAhead, _veerCurve.EndTime()));
    runner.SetMoveDirection(OnGround(engine::Normalized(aim - position)));

    if (engine::Distance(position, Ground(_currentBaseTarget->RunnerPosition())) < kRoundingTouchRadius) {
        // The same base as current and final means the last leg.
        if (_currentBaseTarget.Get() == _finalBaseTarget.Get()) {
            Finish();
        } else {
            RoundBase();
        }
    } else if (_canFireHalfWayEvent && engine::Distance(position, runner.NextBase()->GetXZPosition()) <
                                           engine::Distance(position, runner.CurrentBase()->GetXZPosition())) {
        // Raised once for a leg. The flag starts false and RoundBase sets it, so the leg to the
        // first base of the run raises nothing.
        _canFireHalfWayEvent = false;
        RunnerController()->OnRunnerReachedHalfwayToBase();
    }
}

void VeerAroundBase::Finish() {
    Runner().SetMovingSpeed(0.0f);
    Runner().SetPosition_XZ(ActionTarget());
    Runner().SetIsVeering(false);
    // Comes last, since it raises the arrival and stops the action; by then he stands on the base
    // and no longer veers.
    DispatchTargetReached();
}

void VeerAroundBase::RoundBase() {
    game::Runner& runner = Runner();
    _canFireHalfWayEvent = true;
    _hasFiredRundownThrowPoint = false;
    // He is moved first because the new curve starts from his position.
    runner.SetPosition_XZ(_currentBaseTarget->RunnerPosition());
    runner.DispatchBaseTouched(*_currentBaseTarget, true);
    // Makes the next leg the last, unless IncrementBaseTargets moves the final base on.
    _currentBaseTarget = _finalBaseTarget;
    _veerCurve = VeerCurve(false, runner.GetXZPosition(), *_finalBaseTarget, runner.MaxMovingSpeed(), PlayTime(),
                           *Match().BaseRoundingContext());
}

void VeerAroundBase::IncrementBaseTargets() {
    game::Runner& runner = Runner();
    const eBaseType next = BaseTypeExtenstion::AddBases(runner.CurrentBaseType(), 1);
    // With the runner's current base first and the final one third, second is still to come and
    // nothing changes. With second as the final base, it becomes the base to round and third the
    // final one.
    if (FinalBaseTargetType() > next) {
        return;
    }
    // Must come before SetFinalBase, which overwrites the old final base. The curve can stay,
    // since on the last leg it already leads there.
    _currentBaseTarget = _finalBaseTarget;
    SetFinalBase(*runner.GetBase(BaseTypeExtenstion::NextBaseLimitToHomePlate(FinalBaseTargetType())));
    runner.SetTargetBase(runner.GetBase(next));
}

void VeerAroundBase::Stop() {
    // Handlers of OnFinished run in here, before the veering state is cleared.
    RunnerAction::Stop();
    Runner().SetIsVeering(false);
    Runner().SetVeerTargetBase(nullptr);
    _canFireHalfWayEvent = false;
    _hasFiredRundownThrowPoint = false;
}

}  // namespace game
