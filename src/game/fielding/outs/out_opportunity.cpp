#include "game/fielding/outs/out_opportunity.h"

#include <algorithm>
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
}  // namespace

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

OutOpportunity::OutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase, eOutType outType)
    : _fielder(&fielder),
      _targetRunner(&runner),
      _targetBase(&BaseAt(fielder.Match(), targetBase)),
      _outType(outType) {}

void OutOpportunity::ComputeOutNow() {
    if (!_targetBase) {
        return;
    }
    _timeRunnerToBase = GetRunnerToBaseTime(_targetRunner->GetXZPosition());
    _timeFielderRunToBase = GetFielderRunTime();
    TimeThrow();
    if (!TryTag()) {
        ChooseWay();
    }
}

void OutOpportunity::TimeThrow() {
    game::Fielder& fielder = *_fielder;
    engine::Vec3 arrival = engine::kZero;
    _timeFielderThrowToBase = GetThrowTimeWithThrowAnimTime(fielder, *_targetBase, arrival);
    const eCatchHeight height = CatchSolver::GetClosestCatchHeight(Tuning(fielder.Match()), arrival.y,
                                                                   eCatchType::General, fielder.IsOutfielder());
    _catchAnimTime = AnimationData::GetCatchEventTime(
        fielder, fielder.CatchConditions(eCatchRunSpeed::Stand, height, eCatchSide::Middle, eCatchType::General, false,
                                         fielder.isForceCatching(), fielder.IsFlyballGlide()));

    const FielderDispatcher& dispatcher = *fielder.Match().FielderDispatcher();
    if (dispatcher.IsBaseCovered(_targetBase->BaseType())) {
        return;
    }
    game::Fielder* receiver = dispatcher.GetClosestFielderToABaseForThrow(fielder, _targetBase->BaseType());
    bool canThrow = receiver != nullptr;
    const float time =
        canThrow ? CalculateLeadingThrowTimeToBase(fielder, *receiver, *_targetBase, canThrow) : engine::kInfinity;
    _timeFielderThrowToBase = canThrow ? time : engine::kInfinity;
}

bool OutOpportunity::TryTag() {
    const std::optional<TagInfo> tag = !_forceOut && _targetRunner->IsBlocked()
                                           ? TagCalculator::ComputeTag(*_fielder, *_targetRunner, true)
                                           : std::nullopt;
    if (!tag || !CanCreateTagOut(tag->TagPosition)) {
        return false;
    }
    _tag = tag;
    _runnerLead = _targetRunner->GetRunnerLeadOnTag(*tag);
    _outType = eOutType::TagRunner;
    _outTime = tag->Time - PlayTime();
    _outLeadTime = engine::kInfinity;
    return true;
}

void OutOpportunity::ChooseWay() {
    using enum eDifficultyConstantType;
    const bool isAtHome = _targetBase->BaseType() == eBaseType::ke_HomePlate;
    const float closeSafe = _fielder->Match().GetAiDifficultyValue(isAtHome ? eOutOpportunityThrowToHomeCloseSafeTime
                                                                            : eOutOpportunityThrowCloseSafeTime);
    const float closeOut = _fielder->Match().GetAiDifficultyValue(isAtHome ? eOutOpportunityThrowToHomeCloseOutTime
                                                                           : eOutOpportunityThrowCloseOutTime);
    const auto isClose = [&](float time) {
        return time - _timeRunnerToBase > closeOut && time - _timeRunnerToBase < closeSafe;
    };
    _outcomeIsClose = _timeRunnerToBase > 0.0f && (isClose(_timeFielderRunToBase) || isClose(_timeFielderThrowToBase));

    const float soonest = std::min(_timeFielderRunToBase, _timeFielderThrowToBase);
    if (_catchAnimTime > _timeFielderThrowToBase || soonest - _timeRunnerToBase > closeSafe) {
        _outType = eOutType::None;
        _outTime = _outLeadTime = engine::kInfinity;
        return;
    }
    _outType = _timeFielderRunToBase > _timeFielderThrowToBase ? eOutType::ThrowToBase : eOutType::RunToBase;
    _outTime = soonest;
    _outLeadTime = soonest - _timeRunnerToBase;
}

bool OutOpportunity::CanCreateTagOut(engine::Vec2 tagPosition) const {
    return _fielder->IsInCircle(tagPosition, Tuning(_fielder->Match()).AiTagDetectionRadius());
}

engine::Vec2 OutOpportunity::GetRunnerPositionAtTime(float elapsedTime) const {
    return Timings().GetRunnerPositionAtTime(*_targetRunner, elapsedTime);
}

float OutOpportunity::GetFielderRunTime() const {
    return GetFielderRunTime(*_fielder, *_targetBase);
}

float OutOpportunity::GetRunnerToBaseTime(engine::Vec2 runnerPosition) const {
    return GetRunnerToBaseTime(*_targetRunner, *_targetBase, runnerPosition);
}

std::string OutOpportunity::ToString() const {
    return fmt::format(
        "TargetBase: {}, Fielder: {}, timeRunnerToBase: {}, TimeFielderRunToBase: {}, TimeFielderThrowToBase: {}, "
        "OutTime: {}, OutType: {} , ForceOut: {}, Runner Safe at Base: {}",
        _targetBase ? _targetBase->BaseType() : eBaseType::ke_None, _fielder->DefensivePosition(), _timeRunnerToBase,
        _timeFielderRunToBase, _timeFielderThrowToBase, _outTime, _outType, _forceOut,
        _targetRunner->IsSafeAtCurrentBase());
}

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

float OutOpportunity::CalculateLeadingThrowTimeToBase(game::Fielder& catcher, game::Fielder& receiver, Base& targetBase,
                                                      bool& canThrow) {
    ThrowPlan plan{.target = targetBase.GetXZPosition(), .receiver = &receiver};
    ComputeThrowDataAction::ComputeLeadingThrow(catcher, plan, &targetBase, false);
    // Nobody holds the bag: a throw there needs a man on his way, whom the ball either meets as he runs or finds
    // there. A man who stands where he is would take the ball off the bag.
    const bool isOnHisWay = receiver.GetAIDestinationPosition().has_value();
    canThrow = plan.receiver != nullptr && (plan.isLeadingThrow || isOnHisWay);
    float time = plan.catchTime;
    if (!plan.isLeadingThrow) {
        const engine::Vec2 from = catcher.HasBall() ? catcher.GetXZPosition() : Ground(catcher.GetBestCatchPosition());
        engine::Vec3 arrival = engine::kZero;
        bool isSolvable = true;
        time = TimingCache::ComputeThrowTime(catcher, from, plan.target, arrival, isSolvable) +
               AnimationData::GetThrowEventTime(catcher, plan.target);
    }
    const float speed =
        std::min(receiver.MaxMovingSpeed(),
                 MovementUtils::GetSpeedAtTime(receiver.ActualMoveSpeed(), receiver.Acceleration(), time));
    return time + MovementUtils::RunningTime(Tuning(receiver.Match()), speed, receiver.MaxMovingSpeed(),
                                             engine::Distance(plan.target, targetBase.GetXZPosition()));
}

bool OutOpportunity::CompareRunnerStartBase(const OutOpportunity& a, const OutOpportunity& b) {
    return Baserunners::CompareStartBase(*a._targetRunner, *b._targetRunner) < 0;
}

bool OutOpportunity::CompareRunnerArrivalTime(const OutOpportunity& a, const OutOpportunity& b) {
    return a._targetBase && b._targetBase &&
           a._targetRunner->TimeToBase(*a._targetBase) < b._targetRunner->TimeToBase(*b._targetBase);
}

RunDownOutOpportunity::RunDownOutOpportunity(Baserunner& runner, game::Fielder& fielder, eBaseType targetBase,
                                             float percentDistanceToBase)
    : OutOpportunity(runner, fielder, targetBase, eOutType::ThrowToBase) {
    const bool runsForward = runner.NextBaseType() == runner.TargetBaseType();
    _previousBase = runsForward ? runner.CurrentBaseType() : runner.NextBaseType();
    TargetPosition = GetRunnerTargetByPercent(
        _previousBase, runsForward ? runner.NextBaseType() : runner.CurrentBaseType(), percentDistanceToBase);
}

engine::Vec2 RunDownOutOpportunity::GetRunnerTargetByPercent(eBaseType startBase, eBaseType nextBase,
                                                             float percentage) {
    const engine::Vec2 start = BaseAt(Fielder()->Match(), startBase).GetXZPosition();
    const engine::Vec2 path = BaseAt(Fielder()->Match(), nextBase).GetXZPosition() - start;
    _distToTarget = (1.0f - percentage) * engine::Length(path);
    return start + engine::Normalized(path) * _distToTarget;
}

float RunDownOutOpportunity::GetRunnerToBaseTime(engine::Vec2 runnerPosition) const {
    const float toGo =
        _distToTarget - engine::Distance(runnerPosition, BaseAt(Fielder()->Match(), _previousBase).GetXZPosition());
    return toGo > 0.0f ? toGo / TargetRunner()->BaserunningSpeed() : -1.0f;
}

}  // namespace game
