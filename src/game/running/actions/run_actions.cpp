/*
 * Moves a runner to a base, to a free point, into a steal or part of the way on a fly ball. The
 * constructors set the target and the top speed, and the updates steer through UpdateMovement. The
 * steal first waits out a delay, and the halfway run picks its speed from the time left before the
 * catch and handles its own arrival.
 */
#include "game/running/actions/run_actions.h"

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/running/runner.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

// Wider than the stop zone of 0.3, so a runner 0.35 away has already arrived here while the base
// class would still steer him.
constexpr float kHalfwayArrivalRadius = 0.4f;

}  // namespace

RunToBase::RunToBase(game::Runner& runner, float runSpeed, engine::Vec2 target, eDefensePosition playLocation,
                     Callback onFinishedCallback)
    : RunnerAction(runner, playLocation, std::move(onFinishedCallback)) {
    SetActionTarget(target);
    runner.SetMaxMovingSpeed(runSpeed);
    ReportArrivalToRunner();
}

void RunToBase::ExecuteAI_Impl(float /*deltaTime*/) {
    UpdateMovement();
    // The short circuit ends the checks after the first announcement, until Stop clears the flag.
    _hasFiredRundownThrowPoint = _hasFiredRundownThrowPoint || AnnounceRundownThrowPoint();
}

void RunToBase::Stop() {
    _hasFiredRundownThrowPoint = false;
    RunnerAction::Stop();
}

RunToTarget::RunToTarget(game::Runner& runner, float runSpeed, engine::Vec2 target, Callback onFinishedCallback)
    : RunnerAction(runner, eDefensePosition::ke_None, std::move(onFinishedCallback)) {
    SetActionTarget(target);
    runner.SetMaxMovingSpeed(runSpeed);
    ReportArrivalToRunner();
}

StealBase::StealBase(game::Runner& runner, float runSpeed, Callback onFinishedCallback)
    : RunnerAction(runner, runner.Match().PlayLocation(), std::move(onFinishedCallback)),
      _timeRemainingToStart(
          runner.Match().AttributeContext()->GetStealJumpTime(runner.Match(), StealingAttributeOf(runner))) {
    SetActionTarget(runner.NextBase()->GetXZPosition());
    runner.SetMaxMovingSpeed(runSpeed);
}

float StealBase::StealingAttributeOf(const game::Runner& runner) {
    const AttributeEditorContext& attributes = *runner.Match().AttributeContext();
    // The override comes first, and then the player's own data is not looked up.
    if (attributes.RunnerStealOverride()) {
        return attributes.RunnerStealOverrideValue();
    }
    return PlayerDataManager::Instance()->GetPlayerBattingAttributes(runner.PlayerData()->Id())->StealingAttribute();
}

void StealBase::ExecuteAI_Impl(float deltaTime) {
    if (_timeRemainingToStart > 0.0f) {
        _timeRemainingToStart -= deltaTime;
        // The update that uses up the delay does not move him: 0.05 left and a step of 0.1 leave
        // -0.05, and he goes on the next update.
        return;
    }
    UpdateMovement();
    // StartRun is called once, on the first update after the delay.
    if (!std::exchange(_hasTriggeredRun, true)) {
        Runner().StartRun();
    }
}

GoToHalfwayTarget::GoToHalfwayTarget(game::Runner& runner) : RunnerAction(runner, runner.Match().PlayLocation()) {
    SetActionTarget(runner.HalfwayRunTarget());
    // ChooseSpeed measures the way to ActionTarget, so the target must be set before this.
    const float speed = ChooseSpeed();
    runner.SetMaxMovingSpeed(speed);
    runner.SetRunningAnimationSpeed(speed);
    runner.StatusFlags().SetFlag(game::Runner::eStatusFlags::LeadingOff);
    runner.SetIsLeadoffComplete(false);
    runner.SetTargetBase(runner.NextBase());
}

float GoToHalfwayTarget::ChooseSpeed() const {
    const float fullSpeed = Runner().BaserunningSpeed();
    const Fielder* catcher = Match().BestCatcher();
    if (catcher == nullptr) {
        // Without a catcher there is no catch to time the run by.
        return fullSpeed;
    }
    const HalfWayRunnerInfo& tuning = Match().RunningConstants()->HalfwayRunner();
    const float allowedTime = catcher->BestCatchTime() - PlayTime() - tuning.TimeOfArrivalBeforeCatch;
    // Zero or less would make the division below meaningless.
    if (allowedTime <= 0.0f) {
        framework::Log::Warning(
            "Negative halfway allowed time: this should never happen. Forcing MaxMovingSpeed to BaseRunningSpeed.");
        return fullSpeed;
    }
    // With the catch at 6.0, a play time of 2.0 and a margin of 0.5, he has 3.5 seconds; 14 units
    // to go then need a speed of 4. The clamp keeps this between the tuned minimum and his full
    // speed.
    return engine::Clamp(engine::Distance(Runner().GetXZPosition(), ActionTarget()) / allowedTime, tuning.MinimumSpeed,
                         fullSpeed);
}

void GoToHalfwayTarget::ExecuteAI_Impl(float /*deltaTime*/) {
    UpdateMovement();
    const game::Runner& runner = Runner();
    const bool isThere = engine::Distance(runner.GetXZPosition(), ActionTarget()) <= kHalfwayArrivalRadius;
    // Catches a runner who has gone farther from his base than the advance distance without coming
    // within the arrival radius.
    const bool isBeyond =
        engine::Distance(runner.GetXZPosition(), runner.CurrentBase()->GetXZPosition()) > runner.AdvanceDistance();
    if (!_isTargetReached && (isThere || isBeyond)) {
        Arrive();
    }
}

void GoToHalfwayTarget::Arrive() {
    // Needed because setting the advance distance to zero below makes the test for being beyond
    // true wherever he stands off the base.
    _isTargetReached = true;
    game::Runner& runner = Runner();
    runner.SetMovingSpeed(0.0f);
    if (!runner.IsAnimStatePlaying(OffAnimHelper::LocomotionStateHash)) {
        runner.PlayAnim(OffAnimHelper::AnimType::LocomotionState);
    }
    // He may be up to 0.4 away, or past the point, so he is put exactly on it before the runner
    // hears of the arrival.
    runner.SetPosition_XZ(ActionTarget());
    runner.OnTargetReached();
    runner.WaitForCatch();
    runner.SetAdvanceDistance(0.0f);
    runner.SetCurrentDecision(game::Runner::RunnerDecision::Think);
}

}  // namespace game
