/*
 * Decides for one runner whether to hold, take the next base, take two or go back, by weighing the
 * seconds he needs against those of the fielder who threatens him. Update polls for chained
 * steals, the halfway mark and pending decisions, while catches and throws prompt a fresh
 * decision. A decision passes from fixed rules to the timing of a fly or loose ball, then to a
 * check for occupied bases. It is stored on the runner before the command goes out through the
 * base controller. Two drawn margins set the lead he demands.
 */
#include "game/running/controllers/ai_runner_controller.h"

#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/veer_around_base.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

/// What it costs him to stop and turn for the base he came from.
constexpr float kTurnBackTime = 0.3f;

// With randomization on, the margin falls somewhere between the two limits, so equal plays can end
// in different choices. With it off, the out limit is used as it stands.
float DrawRunMargin(const BallGameModel& match, eDifficultyConstantType outLimit, eDifficultyConstantType safeLimit) {
    const float boldest = match.GetAiDifficultyValue(outLimit);
    return match.RunningConstants()->SafetyRandomization()
               ? engine::PlayRandom().Range(boldest, match.GetAiDifficultyValue(safeLimit))
               : boldest;
}

// Home plate is excluded because a runner whose current base is home has yet to reach first,
// whatever the enum order says.
bool HasReachedForcedBase(const Runner& runner) {
    return runner.IsForcedOut() && runner.CurrentBaseType() != eBaseType::ke_HomePlate &&
           runner.CurrentBaseType() >= runner.ForcedBaseType();
}

bool IsBaseOpenFor(const Runner& runner, const Base& base) {
    return runner.Match().RunnerDispatcher()->IsBaseOpen(runner, base);
}

}  // namespace

// The margins stay at 0.0 until Reset or a changed decision draws them, and until then any
// positive lead is enough to run.
AiRunnerController::AiRunnerController(BallGameModel& match, Runner& runner) : BaseRunnerController(match, runner) {
    runner.SetCurrentDecision(Decision::Think);
}

// The batter gets no reaction delay. The others wait for the time the difficulty sets, which
// Update counts down.
void AiRunnerController::Reset() {
    BaseRunnerController::Reset();
    _runner->SetCurrentDecision(Decision::Think);
    UpdateRandomShouldRunValue();
    _runner->SetReactionDelay(
        _runner->IsBatter() ? 0.0f : Match().GetAiDifficultyValue(eDifficultyConstantType::eRunnerOnHitReactionDelay));
}

void AiRunnerController::UpdateRandomShouldRunValue() {
    using enum eDifficultyConstantType;
    closeShouldRunValue = DrawRunMargin(Match(), eClosePlayOutLimit, eClosePlaySafeLimit);
    advanceShouldRunValue = DrawRunMargin(Match(), eAdvancePlayOutLimit, eAdvancePlaySafeLimit);
}

// The lead must be strictly greater than the margin. With a margin of 0.2, a lead of 0.3 sends him
// and a lead of 0.2 does not; a margin of -0.2 would send him even when the ball wins by 0.1.
bool AiRunnerController::ShouldRun(float runnerLeadOnBall, bool useAdvancePlayTimings) const {
    return !Match().IsBallDead() &&
           (useAdvancePlayTimings ? advanceShouldRunValue : closeShouldRunValue) < runnerLeadOnBall;
}

bool AiRunnerController::IsUserControllable() const {
    return _runner->RunnerController()->IsUserControllable();
}

// A runner in Think is given a decision, while one already running is only checked for a reason to
// turn round. Both wait until the ball is hit, the reaction delay is over and no low line drive is
// pending.
void AiRunnerController::Update(float deltaTime) {
    BaseRunnerController::Update(deltaTime);
    Runner& runner = *_runner;
    const BallGameModel& match = Match();
    if (match.IsBallDead()) {
        return;
    }
    StealCheck();
    HalfwayChecks();
    if (match.WasBallHit() && runner.ReactionDelay() <= 0.0f && !WaitingForLineDrive() && !match.IsBatterWalking()) {
        if (runner.CurrentDecision() == Decision::Think) {
            ProcessRunnerDecision();
        } else if (runner.IsRunning()) {
            DelayedRunnerTurnAround();
        }
    }
    // The countdown comes after the decision step, so a delay that runs out here leads to a
    // decision in the next update.
    if (match.FieldingMode() && runner.ReactionDelay() > 0.0f) {
        runner.SetReactionDelay(runner.ReactionDelay() - deltaTime);
        if (runner.ReactionDelay() <= 0.0f) {
            runner.SetCurrentDecision(Decision::Think);
        }
    }
}

// Passes a steal up the bases: if another runner is stealing the base this one stands on, he has
// to steal as well to clear it. A runner who already has a target is left alone.
void AiRunnerController::StealCheck() {
    Runner& runner = *_runner;
    const auto pushesHim = [&](const Runner* other) {
        return other->IsStealing() && other->NextBaseType() == runner.CurrentBaseType();
    };
    if (!runner.IsStealing() && !runner.IsBatter() && !runner.TargetBase() &&
        Match().RunnerCollection()->ActiveRunners().Exists(pushesHim)) {
        runner.SetIsStealing(true);
        runner.SetStealAttempt(true);
        runner.StealNextBase();
    }
}

// Distances are measured from the current base. Up to and including the midpoint nothing happens;
// beyond it the rundown breakout is checked in each update, but the halfway event fires once.
void AiRunnerController::HalfwayChecks() {
    Runner& runner = *_runner;
    const engine::Vec2 from = runner.CurrentBase()->GetXZPosition();
    const float covered = engine::Distance(from, runner.GetXZPosition());
    const float half = 0.5f * engine::Distance(from, runner.NextBase()->GetXZPosition());
    if (covered <= half) {
        return;
    }
    // Steps back by the most he can cover in a frame to see whether he was short of the midpoint
    // before. With half at 13.5, a speed of 8 and a frame of 0.02, the step is 0.16: at 13.6 he
    // has just crossed, at 13.7 he has not.
    const bool hasJustCrossed = covered - runner.MaxMovingSpeed() * engine::Time::Delta() < half;
    if (hasJustCrossed && !runner.HalfwayCheckTriggered() && Match().WasBallHit()) {
        runner.SetHalfwayCheckTriggered(true);
        runner.RunnerController()->OnRunnerReachedHalfwayToBase();
    }
    Match().FielderDispatcher()->PossibleRundownBreakout(runner);
}

// Holds a runner while a line drive is still in the air, untouched, low and near enough to be
// caught at once. The larger of x and z must be under the limit, so passing it along one axis ends
// the wait.
bool AiRunnerController::WaitingForLineDrive() const {
    const BallGameModel& match = Match();
    if (_runner->IsBatter() || match.HitType() != eHitType::LineDrive || match.Vozazezi()->CatchCount() > 0 ||
        match.HasBallTouchedGround) {
        return false;
    }
    const engine::Vec3 ball = match.Vozazezi()->GetPosition();
    return std::max(ball.x, ball.z) < match.RunningConstants()->LinedriveThinkDistance() &&
           ball.y < match.RunningConstants()->LinedriveThinkHeight();
}

void AiRunnerController::ReturnToCurrentBase() {
    ReturnToPreviousBase(LocationOf(_runner->CurrentBaseType()), false);
}

// Turns a decision into a command, and leaves a user's runner to the user as soon as the first
// decision is carried out.
void AiRunnerController::ProcessRunnerDecision() {
    Runner& runner = *_runner;
    const Decision old = runner.CurrentDecision();
    const bool isStealing = runner.CurrentAction() && runner.CurrentAction()->ActionType() == eActionType::StealBase;
    // A user's runner who is stealing, or who already has a decision, is not decided for again.
    // The exception is a halfway run, which this controller still has to finish.
    if (IsUserControllable() && (isStealing || (old != Decision::Think && !runner.IsHalfwayRunning()))) {
        runner.RunnerController()->OverrideAi();
        return;
    }
    const Decision decision = MakeRunnerDecision();
    runner.SetCurrentDecision(decision);
    // Think issues no command and skips the hand-over below, so the runner is looked at again in a
    // later update.
    if (decision == Decision::Think) {
        return;
    }
    // A command goes out only when the decision differs from the old one, so arriving at Next
    // twice does not start the same run again.
    if (decision != old && decision == Decision::Return) {
        // Having passed a base on a fly that was then caught, he goes back by way of it.
        const bool isPastStartBase =
            Match().BatterCaughtOut() && runner.IsForcedOut() && runner.IsTouchingCurrentBase();
        ReturnToPreviousBase(LocationOf(isPastStartBase ? BaseTypeExtenstion::PreviousBase(runner.CurrentBaseType())
                                                        : runner.CurrentBaseType()),
                             false);
    } else if (decision != old) {
        RunToNextBase(false, false, false);
    }
    if (!runner.IsHalfwayRunning()) {
        runner.RunnerController()->OverrideAi();
    }
}

// The order matters: a runner about to arrive keeps his decision, fixed rules come before timing,
// and the check for occupied bases can still overturn the timing. With no fielder to measure
// against, the timing step yields Think.
AiRunnerController::Decision AiRunnerController::MakeRunnerDecision() {
    Runner& runner = *_runner;
    if (runner.IsApprochingBase()) {
        return runner.CurrentDecision();
    }
    if (const auto byRule = DecideByRule()) {
        return *byRule;
    }

    const bool isFlyOutLikely = Match().IsFlyOutLikely();
    Decision decision = Decision::Think;
    if (Fielder* catcher = GetBestCatcherForRunners()) {
        decision = isFlyOutLikely ? DecideOnFlyBall(ThreatOf(*catcher)) : DecideOnLooseBall(ThreatOf(*catcher));
    }
    // Only second and third are checked. On a likely fly out or a called infield fly the check is
    // skipped, so a return to tag the base is not overturned.
    const bool mayFindBaseTaken =
        runner.NextBaseType() == eBaseType::ke_SecondBase || runner.NextBaseType() == eBaseType::ke_ThirdBase;
    if (mayFindBaseTaken && !isFlyOutLikely && !Match().InfieldFlyCalled()) {
        decision = AvoidOccupiedBases(decision);
    }
    // Redrawing only on a change keeps the margin steady while the decision holds; a fresh draw in
    // each call could make him waver between two close choices. The new values apply from the next
    // decision on.
    if (decision != runner.CurrentDecision()) {
        UpdateRandomShouldRunValue();
    }
    return decision;
}

// Handles the cases where timing does not matter. An empty result means that no rule settled the
// matter and the race against the ball decides.
std::optional<AiRunnerController::Decision> AiRunnerController::DecideByRule() {
    const Runner& runner = *_runner;
    const BallGameModel& match = Match();
    if (match.CantLoseByRunning()) {
        return runner.NextBaseType() == eBaseType::ke_HomePlate ? Decision::Next : Decision::Double;
    }
    if (runner.CurrentBaseType() == eBaseType::ke_HomePlate) {
        return Decision::Next;
    }
    // A runner off his base goes back here. One who touches it gets Think from SetRunnerReturn and
    // falls through to the timing, unless he has gone too far: forced to second but holding third,
    // he is sent back even while touching third.
    if (match.InfieldFlyCalled() || match.Vozazezi()->FoulTrigger() == eFoulTrigger::TouchGroundFenceOrOutOfPlay ||
        HasReachedForcedBase(runner)) {
        const bool isOnTheWrongBase =
            HasReachedForcedBase(runner) && runner.CurrentBaseType() > runner.ForcedBaseType();
        if (SetRunnerReturn() == Decision::Return || isOnTheWrongBase) {
            return Decision::Return;
        }
    } else if (runner.IsForcedOut() && !match.IsFlyOutLikely()) {
        return Decision::Next;
    }
    return std::nullopt;
}

// Chooses between going back to tag up and creeping forward while the ball is in the air. The
// times count from the catch, because the threat's own catch time is not added.
AiRunnerController::Decision AiRunnerController::DecideOnFlyBall(const Threat& threat) {
    if (Match().Vozazezi()->CatchCount() > 0) {
        return Decision::Think;
    }
    Runner& runner = *_runner;
    Base& current = *runner.CurrentBase();
    const engine::Vec2 path = Ground(runner.NextBase()->GetCenterOfBase() - current.GetCenterOfBase());
    const float speed = runner.BaserunningSpeed();
    const float covered = runner.DistanceToBase(current);
    // The defence may throw to his base or run there, and the quicker way counts.
    const float timeToDoubleHimUp = std::min(threat.ThrowTime(current), threat.RunTime(current));
    // A user's runner is judged by the advance margin, the computer's by the close-play one.
    const bool tagUpPays =
        ShouldRun(threat.ThrowTime(*runner.NextBase()) - engine::Length(path) / speed, IsUserControllable());
    // He also goes back when he could barely make it. After covering 4 at a speed of 8 he needs
    // 0.5 + 0.3 = 0.8 seconds, so a throw that takes 0.7 turns him round.
    if (tagUpPays || covered / speed + kTurnBackTime > timeToDoubleHimUp) {
        return SetRunnerReturn();
    }

    // He may go as far as he can while leaving the tuned time in hand, capped at a share of the
    // base path. With 2.0 seconds, 0.5 in hand and a speed of 8 he gets 12; on a path of 27 with a
    // share of 0.5 the cap is 13.5, so 12 stands.
    const HalfWayRunnerInfo& tuning = Match().RunningConstants()->HalfwayRunner();
    const float advance = std::min((timeToDoubleHimUp - tuning.TimeOfArrivalBeforeThrow) * speed,
                                   engine::Length(path) * tuning.MaxAdvance);
    // Inside the stop zone of that point he is far enough out, and a new run would have nowhere to
    // go.
    if (covered >= advance - ActionBase::kStopZoneRadius) {
        return Decision::Think;
    }
    // A target that no new command takes up would hijack his next one.
    if (runner.CurrentDecision() != Decision::Next) {
        runner.SetAdvanceDistance(advance);
        runner.SetHalfwayRunTarget(Ground(current.GetCenterOfBase()) + engine::Normalized(path) * advance);
    }
    return Decision::Next;
}

// The ball's time is the wait until it is fielded plus the quicker of throw and run. A runner who
// is stealing skips this test and is never turned back by it.
AiRunnerController::Decision AiRunnerController::DecideOnLooseBall(const Threat& threat) {
    const Runner& runner = *_runner;
    Base& next = *runner.NextBase();
    const float ballTime = threat.catchTime + std::min(threat.ThrowTime(next), threat.RunTime(next));
    if (!runner.IsStealing() &&
        !ShouldRun(ballTime - runner.DistanceToBase(next) / runner.BaserunningSpeed(), IsUserControllable())) {
        return SetRunnerReturn();
    }
    return DecideHowFar(threat);
}

// Tests the base after next, always with the advance margin. If 10 remain to the next base and 27
// beyond it, at a speed of 8 he needs 4.625 seconds; a ball due in 5.0 gives a lead of 0.375,
// which beats a margin of 0.2 and makes it a double.
AiRunnerController::Decision AiRunnerController::DecideHowFar(const Threat& threat) const {
    const Runner& runner = *_runner;
    // There is no base beyond home, and a halfway run must end at its own target before anything
    // longer is considered.
    if (runner.NextBaseType() == eBaseType::ke_HomePlate || runner.HasHalfwayRunTarget()) {
        return Decision::Next;
    }
    const Base& next = *runner.NextBase();
    Base& beyond = *runner.GetBase(BaseTypeExtenstion::NextBaseLimitToHomePlate(next.BaseType()));
    const float runTime =
        (runner.DistanceToBase(next) + engine::Distance(next.GetCenterOfBase(), beyond.GetCenterOfBase())) /
        runner.BaserunningSpeed();
    const float ballTime = threat.catchTime + std::min(threat.ThrowTime(beyond), threat.RunTime(beyond));
    return ShouldRun(ballTime - runTime, true) ? Decision::Double : Decision::Next;
}

// Swaps a decision for its opposite when the wanted base is not open to him. If neither base is
// open he gets Think and no new command.
AiRunnerController::Decision AiRunnerController::AvoidOccupiedBases(Decision decision) {
    const bool isNextOpen = IsBaseOpenFor(*_runner, *_runner->NextBase());
    const bool isCurrentOpen = IsBaseOpenFor(*_runner, *_runner->CurrentBase());
    if ((decision == Decision::Next || decision == Decision::Double) && !isNextOpen) {
        return isCurrentOpen ? SetRunnerReturn() : Decision::Think;
    }
    if (decision == Decision::Return && !isCurrentOpen) {
        return isNextOpen ? Decision::Next : Decision::Think;
    }
    return decision;
}

// Has a side effect beyond its result, so it should be called only where a return is really meant.
// A runner already on his base gets Think, and nobody else is disturbed.
AiRunnerController::Decision AiRunnerController::SetRunnerReturn() {
    if (_runner->IsTouchingCurrentBase()) {
        return Decision::Think;
    }
    // Runners at the same base or behind may be heading for the one he is going back to, so they
    // are made to decide again.
    for (Runner* other : Match().RunnerCollection()->ActiveRunners()) {
        if (other != _runner.Get() && other->CurrentBaseType() <= _runner->CurrentBaseType()) {
            other->SetCurrentDecision(Decision::Think);
        }
    }
    return Decision::Return;
}

// Corrects a runner under way. After a catch, one who is heading back to a base that is no longer
// open runs on instead, unless he has reached his forced base.
void AiRunnerController::DelayedRunnerTurnAround() {
    const Runner& runner = *_runner;
    const bool isCurrentOpen = IsBaseOpenFor(runner, *runner.CurrentBase());
    const bool headsBack = runner.TargetBaseType() == runner.CurrentBaseType();
    if (headsBack && !isCurrentOpen && !HasReachedForcedBase(runner) && Match().Vozazezi()->CatchCount() > 0) {
        RunToNextBase(false, false, false);
        return;
    }
    // The second case needs a fielder who holds the ball on the very base the runner is heading
    // for. He then reverses if the other base is open, but not when he is forced or about to
    // arrive.
    const Fielder* owner = Match().Vozazezi()->Owner();
    if (owner == nullptr || !runner.TargetBase() || owner->CurrentTouchingBase() != runner.TargetBaseType() ||
        runner.IsForcedOut() || runner.IsApprochingBase()) {
        return;
    }
    if (headsBack && !runner.IsTouchingCurrentBase() && IsBaseOpenFor(runner, *runner.NextBase())) {
        RunToNextBase(false, false, false);
    } else if (!headsBack && isCurrentOpen) {
        ReturnToCurrentBase();
    }
}

bool AiRunnerController::ShouldSteal() const {
    if (Match().AlwaysStealCheat()) {
        return true;
    }
    // The chance is compared with a random draw, so 0.25 succeeds in about a quarter of the calls
    // if the draws are spread evenly from 0 to 1.
    const float chance =
        Match().AttributeContext()->GetStealChance(StealBase::StealingAttributeOf(*_runner), _runner->NextBaseType());
    return chance >= SimulationManager::Instance()->RandomGenerator().NextFloat();
}

void AiRunnerController::OnRunnerReachedHalfWayToTarget() {
    const Runner& runner = *_runner;
    // The decision comes before the halfway target is cleared, because DecideHowFar reads that
    // target and answers Next while it is set. Cleared first, the same situation could yield
    // Double.
    const Decision decision = MakeRunnerDecision();
    _runner->SetHalfwayRunTarget(Runner::HALFWAY_RUN_TARGET_INVALID);
    if (decision == Decision::Return) {
        _runner->SetCurrentDecision(decision);
        ReturnToCurrentBase();
    } else if (decision == Decision::Next && !runner.CurrentAction()) {
        RunToNextBase(false, false, false);
    } else if (decision == Decision::Double && !runner.IsStealing()) {
        // A runner already rounding a base has his present action extended by one more target;
        // otherwise a new run is commanded with the veer flag set.
        auto* rounding = dynamic_cast<VeerAroundBase*>(runner.CurrentAction().get());
        if (runner.IsVeering() && rounding != nullptr && runner.TargetBaseType() != eBaseType::ke_HomePlate) {
            rounding->IncrementBaseTargets();
        } else {
            RunToNextBase(false, false, true);
        }
    }
}

// The base class goes first, so a fly catch has updated his tagged base before he decides. On a
// pick-off the steal is reset before IsStealing is tested below.
void AiRunnerController::OnBallCaught(Fielder& ballCatcher, bool isFlyBall) {
    BaseRunnerController::OnBallCaught(ballCatcher, isFlyBall);
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::WaitingForCatch);
    if (Match().CurrentCatchIsPickOff) {
        _runner->ResetSteal();
    }
    if (!_runner->IsBatting() && !_runner->IsStealing() && !_runner->IsWalking()) {
        ProcessRunnerDecision();
    }
}

void AiRunnerController::OnBallThrown(eThrowLocation /*throwLocation*/, eThrowType /*throwType*/) {
    if (!_runner->IsBatting() && !_runner->IsWalking()) {
        ProcessRunnerDecision();
    }
}

void AiRunnerController::OnBallHit(eHitType /*hitType*/) {
    _runner->ResetSteal();
}

void AiRunnerController::OnApproachBase() {
    _runner->ResetSteal();
}

void AiRunnerController::OnBallTouchedGround() {
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::WaitingForCatch);
}

// A runner with a target is already on the move and keeps it; only one without a target is sent
// back.
void AiRunnerController::OnPickOff() {
    if (!_runner->TargetBase()) {
        ReturnToCurrentBase();
    }
}

// The flag set here is cleared by either outcome, the catch or the ball touching the ground.
void AiRunnerController::OnInfieldFly() {
    if (!_runner->IsBatter()) {
        ReturnToCurrentBase();
        _runner->StatusFlags().SetFlag(Runner::eStatusFlags::WaitingForCatch);
    }
}

}  // namespace game
