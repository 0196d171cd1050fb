/*
 * Works out how soon a fielder can retire a runner and by which way. ComputeOutNow first times the
 * runner, the fielder's own run and his throw, then tries a tag, and failing that compares run and
 * throw with the runner. The static helpers pass their questions to a shared TimingCache, apart
 * from those for a leading throw and for a run to a location. RunDownOutOpportunity reuses the
 * same sequence but replaces the runner's time with the time to a point on the base path.
 */
#include "game/fielding/outs/out_opportunity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/animation/clips/animation_data.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/outs/timing_cache.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/throwing/throw_tasks.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {
TimingCache& Timings() {
    return AIManager::Instance()->TimingCache();
}

// Seconds in the order of a sort: a time that is not a number first, infinity after every finite time.
bool IsEarlier(float a, float b) {
    return std::isnan(a) ? !std::isnan(b) : a < b;
}
}  // namespace

// Starts as None with infinite times, so an opportunity that cannot be computed reads as an out
// that does not come. The base can still be null, when the runner is not forced and has neither a
// target nor a current base.
OutOpportunity::OutOpportunity(Baserunner& runner, game::Fielder& fielder)
    : _fielder(&fielder),
      _targetRunner(&runner),
      _forceOut(runner.IsForcedOut()),
      _outTime(engine::kInfinity),
      _outLeadTime(engine::kInfinity) {
    if (_forceOut) {
        _targetBase = &BaseAt(fielder.Match(), runner.ForcedBaseType());
    } else {
        _targetBase = runner.TargetBase() ? runner.TargetBase() : runner.CurrentBase();
    }
}

// Here OutTime and OutLeadTime start at zero, not infinity, and ForceOut stays false whatever the
// runner's state. Call ComputeOutNow before comparing such an opportunity by time.
OutOpportunity::OutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase, eOutType outType)
    : _fielder(&fielder),
      _targetRunner(&runner),
      _targetBase(&BaseAt(fielder.Match(), targetBase)),
      _outType(outType) {}

// The three times must be set before ChooseWay, which reads them. A possible tag takes precedence,
// and the comparison of run and throw is then skipped. Without a base nothing changes.
void OutOpportunity::ComputeOutNow() {
    if (!TargetBase()) {
        return;
    }
    // This call is virtual, which is how a run-down opportunity puts in its own time.
    _timeRunnerToBase = GetRunnerToBaseTime(TargetRunner()->GetXZPosition());
    _timeFielderRunToBase = GetFielderRunTime();
    TimeThrow();
    if (!TryTag()) {
        ChooseWay();
    }
}

// Times the throw as if someone were at the base, then replaces that time if nobody covers it. The
// height at which the ball arrives selects the catch animation, whose time is measured on this
// fielder.
void OutOpportunity::TimeThrow() {
    game::Fielder& fielder = *Fielder();
    Base& base = *TargetBase();
    engine::Vec3 arrival = engine::kZero;
    _timeFielderThrowToBase = GetThrowTimeWithThrowAnimTime(fielder, base, arrival);
    const eCatchHeight height = CatchSolver::GetClosestCatchHeight(Tuning(fielder.Match()), arrival.y,
                                                                   eCatchType::General, fielder.IsOutfielder());
    _catchAnimTime = AnimationData::GetCatchEventTime(
        fielder, fielder.CatchConditions(eCatchRunSpeed::Stand, height, eCatchSide::Middle, eCatchType::General, false,
                                         fielder.isForceCatching(), fielder.IsFlyballGlide()));

    const FielderDispatcher& dispatcher = *fielder.Match().FielderDispatcher();
    if (dispatcher.IsBaseCovered(base.BaseType())) {
        return;
    }
    game::Fielder* receiver = dispatcher.GetClosestFielderToABaseForThrow(fielder, base.BaseType());
    bool canThrow = receiver != nullptr;
    // The call may change canThrow, so the flag is read again below, after the time is known. A
    // missing receiver or an impossible throw gives infinity, and the run then wins if it has a
    // finite time.
    const float time =
        canThrow ? CalculateLeadingThrowTimeToBase(fielder, *receiver, base, canThrow) : engine::kInfinity;
    _timeFielderThrowToBase = canThrow ? time : engine::kInfinity;
}

// A tag needs a runner who is not forced and is blocked, and a tag position within the fielder's
// reach. On failure the fields are left alone for ChooseWay to fill.
bool OutOpportunity::TryTag() {
    Baserunner& runner = *TargetRunner();
    const std::optional<TagInfo> tag =
        !ForceOut() && runner.IsBlocked() ? TagCalculator::ComputeTag(*Fielder(), runner, true) : std::nullopt;
    if (!tag || !CanCreateTagOut(tag->TagPosition)) {
        return false;
    }
    _tag = tag;
    _runnerLead = runner.GetRunnerLeadOnTag(*tag);
    _outType = eOutType::TagRunner;
    // The tag's time is on the play clock, while OutTime counts from now: a tag at 12.4 with the
    // clock at 11.9 gives 0.5 s.
    _outTime = tag->Time - PlayTime();
    // A tag has no race to a base to measure, so it sorts behind finite leads.
    _outLeadTime = engine::kInfinity;
    return true;
}

// Picks the faster of run and throw, with limits that differ for home plate. Say closeOut is -0.3,
// closeSafe 0.2 and the runner needs 3.0 s: a throw of 2.9 s is chosen if the run is slower, and
// is close with a lead of -0.1. If the best time is 3.3 s, the result is None.
void OutOpportunity::ChooseWay() {
    using enum eDifficultyConstantType;
    auto& match = Fielder()->Match();
    const bool isAtHome = TargetBase()->BaseType() == eBaseType::ke_HomePlate;
    const float closeSafe = match.GetAiDifficultyValue(isAtHome ? eOutOpportunityThrowToHomeCloseSafeTime
                                                                : eOutOpportunityThrowCloseSafeTime);
    const float closeOut = match.GetAiDifficultyValue(isAtHome ? eOutOpportunityThrowToHomeCloseOutTime
                                                               : eOutOpportunityThrowCloseOutTime);
    const float runnerTime = TimeRunnerToBase();
    const float runTime = TimeFielderRunToBase();
    const float throwTime = TimeFielderThrowToBase();
    const auto isClose = [&](float time) { return time - runnerTime > closeOut && time - runnerTime < closeSafe; };
    // A runner time of zero or less, such as the -1 of a run-down trigger already passed, is not
    // called close.
    _outcomeIsClose = runnerTime > 0.0f && (isClose(runTime) || isClose(throwTime));

    const float soonest = std::min(runTime, throwTime);
    // An out slightly later than the runner is still attempted, up to closeSafe. None comes with
    // infinite times, so a stale result cannot win a comparison.
    if (CatchAnimTime() > throwTime || soonest - runnerTime > closeSafe) {
        _outType = eOutType::None;
        _outTime = _outLeadTime = engine::kInfinity;
        return;
    }
    // On equal times the fielder runs and keeps the ball.
    _outType = runTime > throwTime ? eOutType::ThrowToBase : eOutType::RunToBase;
    _outTime = soonest;
    _outLeadTime = soonest - runnerTime;
}

bool OutOpportunity::CanCreateTagOut(engine::Vec2 tagPosition) const {
    const game::Fielder& fielder = *Fielder();
    return fielder.IsInCircle(tagPosition, Tuning(fielder.Match()).AiTagDetectionRadius());
}

engine::Vec2 OutOpportunity::GetRunnerPositionAtTime(float elapsedTime) const {
    return Timings().GetRunnerPositionAtTime(*TargetRunner(), elapsedTime);
}

float OutOpportunity::GetFielderRunTime() const {
    return GetFielderRunTime(*Fielder(), *TargetBase());
}

float OutOpportunity::GetRunnerToBaseTime(engine::Vec2 runnerPosition) const {
    return GetRunnerToBaseTime(*TargetRunner(), *TargetBase(), runnerPosition);
}

// A missing base is printed as ke_None, but the fielder and runner are dereferenced and must
// exist.
std::string OutOpportunity::ToString() const {
    return fmt::format(
        "TargetBase: {}, Fielder: {}, timeRunnerToBase: {}, TimeFielderRunToBase: {}, TimeFielderThrowToBase: {}, "
        "OutTime: {}, OutType: {} , ForceOut: {}, Runner Safe at Base: {}",
        TargetBase() ? TargetBase()->BaseType() : eBaseType::ke_None, Fielder()->DefensivePosition(),
        TimeRunnerToBase(), TimeFielderRunToBase(), TimeFielderThrowToBase(), OutTime(), OutType(), ForceOut(),
        TargetRunner()->IsSafeAtCurrentBase());
}

// Without a position the runner is timed from where he stands; passing one asks the same question
// for another spot.
float OutOpportunity::GetRunnerToBaseTime(Baserunner& runner, Base& targetBase,
                                          std::optional<engine::Vec2> runnerPosition) {
    return Timings().GetRunnerToBaseTime(runner, runnerPosition.value_or(runner.GetXZPosition()), targetBase);
}

float OutOpportunity::GetFielderRunTime(game::Fielder& fielder, Base& targetBase) {
    return Timings().GetFielderRunTime(fielder, targetBase);
}

float OutOpportunity::GetFielderRunTime(game::Fielder& fielder, engine::Vec2 runPos, Base& targetBase) {
    return Timings().GetFielderRunTime(fielder, runPos, targetBase);
}

float OutOpportunity::GetThrowTimeAtLocation(game::Fielder& thrower, Base& base, engine::Vec3& catchPosition) {
    return Timings().GetThrowTimeAtLocation(thrower, base, catchPosition);
}

float OutOpportunity::GetThrowTimeAtLocation(game::Fielder& thrower, engine::Vec2 throwerPosition, Base& base,
                                             engine::Vec3& catchPosition) {
    return Timings().GetThrowTimeAtLocation(thrower, throwerPosition, base, catchPosition);
}

// The thrower's animation is part of this time, unlike in GetThrowTimeAtLocation. The catch
// position is an output, and TimeThrow reads its height.
float OutOpportunity::GetThrowTimeWithThrowAnimTime(game::Fielder& thrower, Base& targetBase,
                                                    engine::Vec3& catchPosition) {
    return Timings().GetThrowTimeWithThrowAnimTime(thrower, targetBase, catchPosition);
}

float OutOpportunity::GetThrowTimeWithThrowAnimTime(game::Fielder& thrower, engine::Vec2 throwerPosition,
                                                    Base& targetBase, engine::Vec3& catchPosition) {
    return Timings().GetThrowTimeWithThrowAnimTime(thrower, throwerPosition, targetBase, catchPosition);
}

float OutOpportunity::GetRunTimeAtLocation(const game::Fielder& catcher, const ThrowLocation& location) {
    return GetRunTimeAtLocation(catcher, location.FieldingPosition());
}

float OutOpportunity::GetRunTimeAtLocation(const game::Fielder& catcher, engine::Vec3 location) {
    return catcher.GetRunTimeToPosition(Ground(location));
}

// Sums the time until the ball is caught and the receiver's run from there to the base. If the
// catch comes at 1.8 s and the remaining run takes 0.6 s, the result is 2.4 s. A time is returned
// even when canThrow is false, so the caller must test the flag first.
float OutOpportunity::CalculateLeadingThrowTimeToBase(game::Fielder& catcher, game::Fielder& receiver, Base& targetBase,
                                                      bool& canThrow) {
    // The plan starts aimed at the base itself. It is read back after the call for its receiver,
    // target and catch time.
    ThrowPlan plan{.target = targetBase.GetXZPosition(), .receiver = &receiver};
    ComputeThrowDataAction::ComputeLeadingThrow(catcher, plan, &targetBase, false);
    // Nobody holds the bag: a throw there needs a man on his way, whom the ball either meets as he runs or finds
    // there. A man who stands where he is would take the ball off the bag.
    const bool isOnHisWay = receiver.GetAIDestinationPosition().has_value();
    canThrow = plan.receiver != nullptr && (plan.isLeadingThrow || isOnHisWay);
    float time = plan.catchTime;
    if (!plan.isLeadingThrow) {
        // A fielder still waiting for the ball is timed from where he expects to catch it, not
        // from where he is now.
        const engine::Vec2 from = catcher.HasBall() ? catcher.GetXZPosition() : Ground(catcher.GetBestCatchPosition());
        engine::Vec3 arrival = engine::kZero;
        bool isSolvable = true;
        time = TimingCache::ComputeThrowTime(catcher, from, plan.target, arrival, isSolvable) +
               AnimationData::GetThrowEventTime(catcher, plan.target);
    }
    // The receiver is still accelerating while the ball is in flight, so his run to the base
    // starts from the speed he has reached by then, capped at his maximum.
    const float speed =
        std::min(receiver.MaxMovingSpeed(),
                 MovementUtils::GetSpeedAtTime(receiver.ActualMoveSpeed(), receiver.Acceleration(), time));
    return time + MovementUtils::RunningTime(Tuning(receiver.Match()), speed, receiver.MaxMovingSpeed(),
                                             engine::Distance(plan.target, targetBase.GetXZPosition()));
}

// Sorts by OutTime, the soonest out first, and does not look at RunnerLead.
bool OutOpportunity::CompareRunnerLead(const OutOpportunity& a, const OutOpportunity& b) {
    return IsEarlier(a.OutTime(), b.OutTime());
}

// The most negative lead comes first: -0.5 before 0.2, with tags at infinity behind both.
bool OutOpportunity::CompareOutLead(const OutOpportunity& a, const OutOpportunity& b) {
    return IsEarlier(a.OutLeadTime(), b.OutLeadTime());
}

// The three-way result is tested for less than zero, so runners from the same base are level, as a
// sort needs.
bool OutOpportunity::CompareRunnerStartBase(const OutOpportunity& a, const OutOpportunity& b) {
    return Baserunners::CompareStartBase(*a.TargetRunner(), *b.TargetRunner()) < 0;
}

// Asks the runners for their times at the moment of the call instead of using the stored ones, so
// it also works before ComputeOutNow.
bool OutOpportunity::CompareRunnerArrivalTime(const OutOpportunity& a, const OutOpportunity& b) {
    return a.TargetBase() && b.TargetBase() &&
           IsEarlier(a.TargetRunner()->TimeToBase(*a.TargetBase()), b.TargetRunner()->TimeToBase(*b.TargetBase()));
}

// Finds the base the runner is moving away from, which is the one distances are measured from.
// Between second and third, that is second if he runs on and third if he has turned back.
RunDownOutOpportunity::RunDownOutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase,
                                             float percentDistanceToBase)
    : OutOpportunity(runner, fielder, targetBase, eOutType::ThrowToBase) {
    const bool runsForward = runner.NextBaseType() == runner.TargetBaseType();
    _previousBase = runsForward ? runner.CurrentBaseType() : runner.NextBaseType();
    TargetPosition = GetRunnerTargetByPercent(
        _previousBase, runsForward ? runner.NextBaseType() : runner.CurrentBaseType(), percentDistanceToBase);
}

// The percentage counts back from nextBase: 0.25 of a 90-unit path puts the point 67.5 units from
// startBase. The call also stores that distance, so calling it again moves the point used by
// GetRunnerToBaseTime but leaves TargetPosition as it was.
engine::Vec2 RunDownOutOpportunity::GetRunnerTargetByPercent(eBaseType startBase, eBaseType nextBase,
                                                             float percentage) {
    const engine::Vec2 start = BaseAt(Fielder()->Match(), startBase).GetXZPosition();
    const engine::Vec2 path = BaseAt(Fielder()->Match(), nextBase).GetXZPosition() - start;
    _distToTarget = (1.0f - percentage) * engine::Length(path);
    return start + engine::Normalized(path) * _distToTarget;
}

// Progress is the straight distance from the previous base. With the point at 67.5, a runner 60
// units out at speed 25 has 7.5 to go and gets 0.3 s; at 70 units he is past it.
float RunDownOutOpportunity::GetRunnerToBaseTime(engine::Vec2 runnerPosition) const {
    const float toGo =
        _distToTarget - engine::Distance(runnerPosition, BaseAt(Fielder()->Match(), _previousBase).GetXZPosition());
    return toGo > 0.0f ? toGo / TargetRunner()->BaserunningSpeed() : -1.0f;
}

}  // namespace game
