/*
 * Answers questions about a runner's situation without moving him: whether he is forced or can be
 * tagged, when he reaches a base, how urgently he should arrive, and who blocks his way. Most
 * answers build on his current, next and target base, with the target telling whether he runs
 * forward or back. Time estimates feed the lead calculations, where a positive lead means he beats
 * the ball. Urgency feeds the decision to start an approach or a slide. OnOutAttempt is the main
 * exception to the asking: it applies these rules and records an out or a safe call.
 */
#include "game/running/runner.h"

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/actions/runner_action.h"
#include "game/running/change_direction_curve.h"
#include "game/running/controllers/ai_runner_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_collection.h"
#include "game/running/types/run_down_context.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

// Seconds added by TimeToBase when he must first turn round to head for the asked base.
constexpr float kDirectionChangeAnimationDuration = 0.7f;
/// What it takes a fielder to put a tag down after a tag-up.
constexpr float kSacrificeFlyTagTime = 0.3f;

/// A blocked runner holds this far, squared, from a base or from the man in front.
constexpr float SqrDistanceForBaseWaiting = 4.0f;
// Squared like the one above: he stops about 3.9 from the plate, against 2 elsewhere.
constexpr float SqrDistanceForHomePlateWaiting = 15.0f;

/// A batted ball with no fielder this near hurries nobody.
constexpr float kLooseBallDistance = 5.0f;
/// How much nearer the ball must be to hurry him when it is not on its way to a base, and how much less near when it
/// is on its way to his.
constexpr float kBattedBallUrgencyReduction = 10.0f;
// The two sums can meet: a throw to his base gives +10, an unhit ball going to no base gives -5,
// and a batted ball whose throw target is his base gives 10 - 10 = 0.
constexpr float kAimlessBallUrgencyReduction = 5.0f;
constexpr float kThrowToHisBaseUrgencyBonus = 10.0f;

// The distance includes height, so a fly ball high over a fielder's head does not count as near
// him until it comes down.
bool IsAnyFielderNearTheBall(const BallGameModel& match) {
    const engine::Vec3 ball = match.Vozazezi()->GetPosition();
    return match.FielderCollection()->Exists(
        [&](const Fielder& fielder) { return engine::Distance(fielder.GetPosition(), ball) < kLooseBallDistance; });
}

}  // namespace

// The batter-runner is forced to first, except on a foul tip or during a pick-off. For the others
// the base's number is held against the count of men behind, so the farther along he is, the more
// must be pushing him, and a gap behind him ends the force.
bool Runner::IsForcedToNextBase() const {
    if (_activeState != eActiveState::Active || !_currentBase) {
        return false;
    }
    if (CurrentBaseType() == eBaseType::ke_HomePlate) {
        return !Match().IsFoulTip() && !Match().DuringPickOffPlay();
    }
    return engine::ToInt(CurrentBaseType()) < GetForcedOutPlayersBehind(*this);
}

// After a caught ball the force turns round: he has to go back to the base he started from until
// he has touched it. Once he has, nothing is forced any more, even if men stand behind him.
eBaseType Runner::ForcedBaseType() const {
    if (Match().BatterCaughtOut()) {
        return _taggedStartBaseAfterCatch ? eBaseType::ke_None : StartBaseType();
    }
    return IsForcedToNextBase() ? NextBaseType() : eBaseType::ke_None;
}

bool Runner::IsForceOutPossible() const {
    return Match().WasBallHit() && (Match().IsFlyOutPossible() || IsForcedOut());
}

// The batter, a dead ball and an awarded base rule out a tag. Otherwise he is open to one when off
// his base, and the pick-off flag opens him to one even if he counts as safe there.
bool Runner::IsTaggable() const {
    if (_isBatting || Match().IsBallDead() || _awardedBaseType != eBaseType::ke_None) {
        return false;
    }
    return _taggableForPickoff || !IsSafeAtCurrentBase();
}

// Names the men who push nobody: a batter who has not put the ball in play, and a man already out
// on a force. Once the latter is out, runners ahead of him may be free to stay.
bool Runner::SkipRunnerForForcedOutCount(const Runner& runner) {
    if (runner._isBatting && (!runner.Match().WasBallHit() || runner.Match().IsFoulTip())) {
        return true;
    }
    return runner._outReason == eOutType::ForceOut;
}

// Walks the active runners from the rear and stops at this one, so it relies on that list being
// kept in base order. The runner himself is not counted.
int Runner::GetForcedOutPlayersBehind(const Runner& runner) {
    int count = 0;
    for (const Runner* other : runner.Match().RunnerCollection()->ActiveRunnersReverse()) {
        if (other == &runner) {
            break;
        }
        count += SkipRunnerForForcedOutCount(*other) ? 0 : 1;
    }
    return count;
}

// Writes the answer both ways: it becomes false again if he is off his starting base when this is
// called. ForcedBaseType reads it after a catch.
void Runner::UpdateTaggedStartBaseAfterCatch() {
    _taggedStartBaseAfterCatch = CurrentBaseType() == StartBaseType() && _isTouchingCurrentBase;
}

// Settles one attempt to put him out. A force needs the ball at the very base he is forced to;
// another kind of attempt gives a safe call if he is protected, and an out if he is active and off
// his base. The pick-off flag is spent first, even when the attempt comes to nothing.
void Runner::OnOutAttempt(eThrowLocation throwLocation, eOutType outType, Fielder* /*fielder*/) {
    _taggableForPickoff = false;
    BallGameModel& match = Match();
    if ((!match.WasBallHit() && IsBatter()) || _awardedBaseType != eBaseType::ke_None) {
        return;
    }

    if (outType == eOutType::ForceOut) {
        if (!IsForcedOut() || throwLocation != LocationOf(ForcedBaseType())) {
            return;
        }
    } else if (_activeState == eActiveState::BattedIn || IsSafeAtCurrentBase() || _runnerAlwaysSafe) {
        // The last base logged is remembered, so repeated attempts on a man standing there write
        // one line. The safe call itself is still made each time.
        if (std::string base = engine::EnumName(CurrentBaseType()); base != _lastSafeAtBase) {
            framework::Log::ReleaseLog("{0} is safe at base {1}", [this] { return ToString(); }, base);
            _lastSafeAtBase = std::move(base);
        }
        match.SafeRunner(this, CurrentBaseType());
        AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, engine::PlayRandom().Range(0, 2));
        return;
    } else if (_activeState != eActiveState::Active) {
        return;
    }
    match.RecordOut(this, outType);
    AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, -engine::PlayRandom().Range(0, 2));
}

// Gives a moment on the play clock, not a duration, because the sum starts from PlayTime. That
// lets callers subtract it straight from a ball's arrival time. A blocked runner gets infinity, so
// any such comparison goes against him.
float Runner::TimeToBase(const Base& base) const {
    if (IsBlocked()) {
        return engine::kInfinity;
    }
    const eBaseType asked = base.BaseType();
    // Home is both the start and the end of the path. Asked for as a goal it lies ahead, and from
    // home the other bases lie ahead too, whatever their numbers say.
    const bool isForward =
        asked > CurrentBaseType() || asked == eBaseType::ke_HomePlate || CurrentBaseType() == eBaseType::ke_HomePlate;
    const eBaseType first = isForward ? NextBaseType() : CurrentBaseType();
    const int step = isForward ? 1 : -1;
    const float speed = BaserunningSpeed();

    float time = PlayTime();
    for (int index = engine::ToInt(first); (engine::ToInt(asked) - index) * step >= 0; index += step) {
        time +=
            engine::Distance(GetXZPosition(), Ground(GetBase(static_cast<eBaseType>(index))->RunnerPosition())) / speed;
    }
    if (IsChangingDirection()) {
        time += _remainingTimeToChangeDirection;
    }
    // Heading for a base other than the first one on this path means he must turn first. That is
    // added to any time left in a turn already under way.
    if (TargetBase() && TargetBaseType() != first) {
        time += kDirectionChangeAnimationDuration;
    }
    // He touches the bag before he reaches its middle, so that stretch is taken off: with a touch
    // distance of 1 and a speed of 8, it saves 0.125 seconds.
    return std::max(0.0f, time - Match().RunningConstants()->TouchBaseCalcDistance() / speed);
}

// A plain duration in a straight line, without the play clock, turns or blocked bases. It must not
// be mixed with the result of TimeToBase.
float Runner::TimeToBaseFromCurrentPosition(const Base& base) const {
    return engine::Distance(GetXZPosition(), base.GetXZPosition()) / _baserunningSpeed;
}

// While he veers round a base the action's own target is passed over and the next base gives the
// direction, as it does without an action. In those cases _nextBase must be set.
engine::Vec2 Runner::GetRunningDirection() const {
    const bool runsStraight = _currentAction && _currentAction->ActionType() != eActionType::VeerAroundBase;
    return engine::Normalized((runsStraight ? _currentAction->ActionTarget() : _nextBase->GetXZPosition()) -
                              GetXZPosition());
}

// During a turn the curve knows where he will be. Outside the curve's time he is taken to run
// straight on: at speed 8, half a second puts him 4 farther along.
engine::Vec2 Runner::GetFuturePosition(float time) const {
    engine::Vec2 position(0.0f);
    if (_changeDirectionCurve && _changeDirectionCurve->CanGetRunnerPositionAtTime(time, position)) {
        return position;
    }
    return GetXZPosition() + GetRunningDirection() * BaserunningSpeed() * time;
}

// The other overloads fill in missing values and end here. Both times must be on the same clock: a
// ball at 5.0 and a runner at 4.8 give a lead of 0.2. Without a force the fielder still has to
// make the tag, and that time is added in the runner's favour.
float Runner::GetRunnerLeadAtBase(const Base& /*base*/, bool forced, float ballArrivalTime, float timeToBase) {
    return ballArrivalTime - timeToBase + (forced ? 0.0f : DefAnimHelper::MaxPreTagAnimationTime);
}

float Runner::GetRunnerLeadAtBase(Base& base, bool forced, float ballArrivalTime, engine::Vec2 runnerPos) {
    return GetRunnerLeadAtBase(base, forced, ballArrivalTime,
                               OutOpportunity::GetRunnerToBaseTime(*this, base, runnerPos));
}

float Runner::GetRunnerLeadAtBase(Base& base, bool forced, float ballArrivalTime) {
    return GetRunnerLeadAtBase(base, forced, ballArrivalTime, GetXZPosition());
}

float Runner::GetRunnerLeadAtBase(Base& base, bool forced) {
    return GetRunnerLeadAtBase(base, forced, AiRunnerController::GetTimeForBallToArriveAtBase(this, base.BaseType()));
}

// He can leave only at the catch, so his run starts from catchTime. With a catch at 10.0, a run of
// 3.5 and the ball there at 13.4, the lead is 13.4 - 13.5 + 0.3 = 0.2, and he just makes it.
float Runner::GetRunnerLeadOnSacrificeFly(float catchTime) const {
    const float runTime =
        engine::Distance(_currentBase->GetXZPosition(), _nextBase->GetXZPosition()) / BaserunningSpeed();
    return _nextBase->BallArrivalTime - (runTime + catchTime) + kSacrificeFlyTagTime;
}

float Runner::GetRunnerLeadOnTag(const TagInfo& tagInfo) const {
    return tagInfo.Time - TimeToBase(TargetOrCurrentBase());
}

// Falls back to the current base when he has no target, and returns a reference. One of the two
// must exist.
const Base& Runner::TargetOrCurrentBase() const {
    const Base* target = GetBase(TargetBaseType());
    return target != nullptr ? *target : *_currentBase;
}

float Runner::DistanceToBase(const Base& base) const {
    return engine::Distance(GetXZPosition(), Ground(base.GetCenterOfBase()));
}

eApproachUrgency Runner::GetApproachBaseUrgency() const {
    float high = 0.0f;
    float medium = 0.0f;
    return GetApproachBaseUrgency(high, medium);
}

// A forced approach type replaces the verdict, but the distances are still worked out, so callers
// get them either way. Both stay zero when the judgement ends early with Low.
eApproachUrgency Runner::GetApproachBaseUrgency(float& highUrgencyDist, float& medUrgencyDist) const {
    highUrgencyDist = 0.0f;
    medUrgencyDist = 0.0f;
    const eApproachUrgency urgency = JudgeApproachUrgency(highUrgencyDist, medUrgencyDist);
    return _forceApproachType != eApproachType::None ? eApproachExt::ToUrgency(_forceApproachType) : urgency;
}

// First come the cases where nobody threatens him: a throw to another base, a loose batted ball, a
// walk or a hit batter. Otherwise the ball's distance to his goal is measured against two limits,
// which the allowance widens or narrows together.
eApproachUrgency Runner::JudgeApproachUrgency(float& highUrgencyDist, float& medUrgencyDist) const {
    const Vozazezi& ball = *Match().Vozazezi();
    const eThrowLocation throwTarget = Match().ThrowTargetLocation();
    const bool isAimedAtBase = ThrowLocationExtension::IsBase(throwTarget);
    if (ball.IsThrown() && isAimedAtBase && throwTarget != _targetBaseLocation) {
        return eApproachUrgency::Low;
    }
    const AtBat::AtBatResult result = Match().CurrentAtBat()->Result();
    const bool isFreePass = result == AtBat::AtBatResult::Walk || result == AtBat::AtBatResult::HitByPitch;
    if (ball.IsHit() ? !IsAnyFielderNearTheBall(Match()) : isFreePass) {
        return eApproachUrgency::Low;
    }

    float allowance = throwTarget == _targetBaseLocation ? kThrowToHisBaseUrgencyBonus : 0.0f;
    if (ball.IsHit()) {
        allowance -= kBattedBallUrgencyReduction;
    } else if (!isAimedAtBase) {
        allowance -= kAimlessBallUrgencyReduction;
    }
    const game::AnimationConstants& clips = AnimationConstants();
    highUrgencyDist = clips.HighUrgencyDistance() + allowance;
    medUrgencyDist = clips.MedUrgencyDistance() + allowance;

    // A limit pushed below zero by the allowance cannot be met, so that level of urgency drops out
    // by itself.
    const float ballDistance = engine::Distance(ball.GetXZPosition(), Ground(ActionTarget3()));
    if (ballDistance > highUrgencyDist) {
        return ballDistance <= medUrgencyDist ? eApproachUrgency::Medium : eApproachUrgency::Low;
    }
    // A slide needs room. Nearer than the slide distance less its margin he gets Medium instead of
    // High; a man coming from home plate keeps High, since ShouldTriggerApproachBase does not let
    // him slide.
    const bool isTooLateToSlide =
        DistanceToBase(TargetOrCurrentBase()) < clips.SlideDistance() - clips.SlideDistanceDelta();
    return isTooLateToSlide && CurrentBaseType() != eBaseType::ke_HomePlate ? eApproachUrgency::Medium
                                                                            : eApproachUrgency::High;
}

// Tells whether he is near enough to begin the arrival that fits his urgency. The cheap distance
// test comes first, so the blocking and urgency checks run only close to a base.
bool Runner::ShouldTriggerApproachBase() const {
    const game::AnimationConstants& clips = AnimationConstants();
    const float lowDistance = clips.ApproachBaseLowDistance() + clips.ApproachBaseDistanceDelta();
    const float mediumDistance = clips.ApproachBaseMedDistance() + clips.ApproachBaseDistanceDelta();
    // The margin is added here and taken off in JudgeApproachUrgency, which leaves a window. With
    // a slide distance of 4 and a margin of 0.5, a slide can start below 4.5 and is judged too
    // late below 3.5.
    const float slideDistance = clips.SlideDistance() + clips.SlideDistanceDelta();
    const float distance = DistanceToBase(TargetOrCurrentBase());
    if (distance >= std::max({lowDistance, mediumDistance, slideDistance})) {
        return false;
    }

    // A man veering toward another base than his next one means to run on, so he must not begin a
    // stop here.
    const bool roundsTheBase = _isVeering && _veerTargetBase.Get() != _nextBase.Get();
    const bool takesHisLead = IsLeadingOff() || IsAnimStatePlaying(OffAnimHelper::ToLeadoffStateHash);
    const bool turnsRound = IsChangingDirection() || IsAnimPlaying(OffAnimHelper::ChangeDirectionTagHash);
    if (roundsTheBase || takesHisLead || turnsRound || IsBlockedByRunnerInFront() ||
        (IsTargetBaseBlocked() && NextBaseType() != eBaseType::ke_FirstBase)) {
        return false;
    }

    const eApproachUrgency urgency = GetApproachBaseUrgency();
    if (urgency == eApproachUrgency::Medium) {
        return distance < mediumDistance;
    }
    // From home plate even High urgency uses the low distance: he runs through first base instead
    // of sliding into it.
    const bool slides = urgency == eApproachUrgency::High && CurrentBaseType() != eBaseType::ke_HomePlate;
    return distance < (slides ? slideDistance : lowDistance);
}

// The first output is the base he runs from and the second the one he runs to, so the two swap
// when he turns back. The share to go depends on the direction as well.
bool Runner::HasCrossedRundownThrowLimit(Base*& startBase, Base*& nextBase) const {
    const RunDownContext& runDown = *Match().RunDownContext();
    const bool runsBack = TargetBaseType() == CurrentBaseType();
    startBase = runsBack ? _nextBase : _currentBase;
    nextBase = runsBack ? _currentBase : _nextBase;
    const float shareToGo = runsBack ? runDown.BaseToLoseThrowPoint() : runDown.BaseToGainThrowPoint();
    const engine::Vec2 from = startBase->GetXZPosition();
    // With the bases 10 apart and a share to go of 0.3, the limit lies at 7. At 8 the product is
    // (7 - 8) * 8, below zero, so he is past it; at 5 it is 2 * 5, and he is not.
    const engine::Vec2 limit = engine::LerpUnclamped(from, nextBase->GetXZPosition(), 1.0f - shareToGo);
    return engine::Dot(limit - GetXZPosition(), GetXZPosition() - from) < 0.0f;
}

// The bases are cleared first and filled in only once he is in a rundown with a fielder chasing
// him. They can then be set even though the answer is false, so callers should go by the result.
bool Runner::IsRundownThrowPoint(Base*& startBase, Base*& nextBase) const {
    startBase = nullptr;
    nextBase = nullptr;
    return IsInRunDown() &&
           Match().FielderCollection()->Exists([](const Fielder& fielder) { return fielder.IsChasingInRundown(); }) &&
           HasCrossedRundownThrowLimit(startBase, nextBase);
}

engine::Vec3 Runner::ActionTarget3() const {
    return _currentAction ? OnGround(_currentAction->ActionTarget()) : _nextBase->GetPosition();
}

// In front means in the direction he runs: the man ahead when he goes for the next base, the man
// behind when he returns.
Runner* Runner::GetRunnerInFront() const {
    const RunnerCollection& runners = *Match().RunnerCollection();
    return TargetBaseType() == NextBaseType() ? runners.GetNextActiveRunner(this)
                                              : runners.GetPreviousActiveRunner(this);
}

// A base is taken when another man stands on it as his own, or heads for it and is already
// arriving or closer. Equal distances do not count as closer, so two men level with each other do
// not both give way. Having no target counts as available.
bool Runner::IsTargetedBaseAvailable() const {
    const Base* target = TargetBase();
    if (target == nullptr) {
        return true;
    }
    const float ownDistance = engine::SqrLength(target->GetPosition() - GetPosition());
    return !Match().RunnerCollection()->ActiveRunners().Exists([&](const Runner* other) {
        if (other == this) {
            return false;
        }
        if (other->CurrentBase().Get() == target && other->IsTouchingCurrentBase()) {
            return true;
        }
        return other->TargetBaseType() == target->BaseType() &&
               (other->IsApprochingBase() ||
                engine::SqrLength(target->GetPosition() - other->GetPosition()) < ownDistance);
    });
}

bool Runner::IsTargetBaseBlocked() const {
    // A halfway point lies off the bases, so nobody can occupy it and it does not count as
    // blocked.
    if (!TargetBase() || (_currentAction && _currentAction->ActionType() == eActionType::GoToHalfwayTarget)) {
        return false;
    }
    if (!IsTargetedBaseAvailable()) {
        return true;
    }
    if (TargetBaseType() != eBaseType::ke_HomePlate) {
        return false;
    }
    // He does not cross the plate while a catch could still send him back.
    const BallGameModel& match = Match();
    // Waiting makes sense only if play goes on after the catch. With one out left the catch would
    // end the half inning, so he runs; with two or more he holds.
    return match.SacrificeMode() ? IsForcedOut() : match.IsFlyOutPossible() && match.OutsRemainingInHalfInning() > 1;
}

bool Runner::IsBlockedByRunnerInFront() const {
    const Runner* front = GetRunnerInFront();
    // The limit is squared, so the man in front matters only within 2.
    if (front == nullptr || engine::SqrLength(front->GetXZPosition() - GetXZPosition()) > SqrDistanceForBaseWaiting) {
        return false;
    }
    // A man in front who belongs to another base and is not safe there is still on the move, so
    // there is no need to stop behind him.
    if (front->CurrentBaseType() != CurrentBaseType() && !front->IsSafeAtCurrentBase()) {
        return false;
    }
    // Two men who run at each other between the same bases would each wait for the other for ever: the one who goes
    // back to the base he left goes by.
    if (TargetBaseType() != NextBaseType() && front->GetRunnerInFront() == this) {
        return false;
    }
    return front->ActiveState() != eActiveState::Retired;
}

// A taken base stops him only when he gets near it, since it may be free again by the time he
// arrives. The plate has the wider limit, and the man in front is checked whatever the base.
bool Runner::IsBlocked() const {
    const auto isWithin = [this](engine::Vec3 point, float sqrDistance) {
        return engine::SqrLength(point - GetPosition()) <= sqrDistance;
    };
    const bool isNearHome = NextBaseType() == eBaseType::ke_HomePlate &&
                            isWithin(_nextBase->RunnerPosition(), SqrDistanceForHomePlateWaiting);
    if ((isNearHome || isWithin(ActionTarget3(), SqrDistanceForBaseWaiting)) && IsTargetBaseBlocked()) {
        return true;
    }
    return IsBlockedByRunnerInFront();
}

// True when the man in front is aiming exactly one base beyond this runner's target and has no
// order to advance: one heads for third while the other runs to second. A veer target counts
// before the plain target, and a man bound for home is left out.
bool Runner::IsRunnerInFrontOfRunner() const {
    const Runner* front = GetRunnerInFront();
    if (front == nullptr || front->RunnerController()->HasAdvanceBaseCommand()) {
        return false;
    }
    const eBaseType hisGoal = front->VeerTargetBase() ? front->VeerTargetBase()->BaseType() : front->TargetBaseType();
    return hisGoal != eBaseType::ke_None && hisGoal != eBaseType::ke_HomePlate &&
           engine::ToInt(hisGoal) == engine::ToInt(TargetBaseType()) + 1;
}

}  // namespace game
