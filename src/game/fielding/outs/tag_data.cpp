/*
 * Estimates when and where a fielder could put a tag on a runner. ComputeTag is the way in: it
 * turns away runners who cannot be tagged, answers at once when the runner is already within
 * reach, and otherwise picks one of four estimates by which of the two is moving. The estimates
 * share GetTagRadius as their measure of reach and report a tag that cannot be had as a Time of
 * infinity, which is not the same as the empty result for a runner who is exempt. The calculator
 * keeps nothing between calls.
 */
#include "game/fielding/outs/tag_data.h"

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {
constexpr float kHeadOnDegrees = 170.0f;
// Splits the longest search into about 200 samples, 10.0 / 0.05, which bounds the loop however far
// off the base is.
constexpr float kTagSearchStep = 0.05f;
constexpr float kLongestTagSearch = 10.0f;
constexpr float kRunnerPathLength = 100.0f;
}  // namespace

// Height is read from the runner at this moment, so a slide that begins later does not turn a
// Medium tag into a Low one.
TagInfo::TagInfo(float time, eTagType type, Baserunner& target, engine::Vec2 tagPosition, engine::Vec2 fielderPosition)
    : Time(time),
      Height(target.IsSliding() ? eTagHeight::Low : eTagHeight::Medium),
      Type(type),
      Target(&target),
      TagPosition(tagPosition),
      FielderPosition(fielderPosition) {}

float TagInfo::StartTime() const {
    return Type == eTagType::None ? engine::kInfinity : Time - DefAnimHelper::GetPreTagAnimationTime(Type, Height);
}

// Shifts the tag so that the whole lead-in fits after startTime. With a lead-in of 0.4 and a
// startTime of 2.0, Time becomes 2.4 less kTolerance, and StartTime then gives a moment just
// before 2.0.
void TagInfo::ForceFullAnimation(float startTime) {
    Time = DefAnimHelper::GetPreTagAnimationTime(Type, Height) + startTime - kTolerance;
}

std::optional<TagInfo> TagCalculator::ComputeTag(const Fielder& fielder, Baserunner& runner, bool fielderMoving) {
    if (!runner.IsTaggable() || runner.IsBatting()) {
        return std::nullopt;
    }
    if (IsRunnerInTagRadius(fielder, runner)) {
        return TagInfo(PlayTime(), eTagType::Standing, runner, runner.GetXZPosition(), fielder.GetXZPosition());
    }
    // A runner without a target base must count as idle, because the estimate for two moving men
    // dereferences TargetBase without a check.
    const bool isRunnerIdle =
        runner.IsBlocked() || (runner.IsTouchingCurrentBase() && !runner.TaggableForPickoff()) || !runner.TargetBase();
    if (isRunnerIdle) {
        return fielderMoving ? ComputeTagWithRunnerIdle(fielder, runner)
                             : ComputeTagWithFielderAndRunnerIdle(fielder, runner);
    }
    return fielderMoving ? ComputeTagWithFielderAndRunnerMoving(fielder, runner)
                         : ComputeTagWithFielderIdle(fielder, runner);
}

bool TagCalculator::IsRunnerInTagRadius(const Fielder& fielder, const Baserunner& runner) {
    const float radius = GetTagRadius(fielder, runner, eTagType::None);
    return AtMost(engine::SqrLength(runner.GetXZPosition() - fielder.GetXZPosition()), radius * radius);
}

// Reached only when the runner is out of reach and neither man moves, so the gap never closes.
TagInfo TagCalculator::ComputeTagWithFielderAndRunnerIdle(const Fielder& fielder, Baserunner& runner) {
    return {engine::kInfinity, eTagType::Standing, runner, runner.GetXZPosition(), fielder.GetXZPosition()};
}

TagInfo TagCalculator::ComputeTagWithRunnerIdle(const Fielder& fielder, Baserunner& runner) {
    // The fielder need not reach the runner, only a point one radius short of him on the line
    // between them.
    const engine::Vec2 spot = engine::MoveTowards(runner.GetXZPosition(), fielder.GetXZPosition(),
                                                  GetTagRadius(fielder, runner, eTagType::None));
    return {PlayTime() + engine::Distance(spot, fielder.GetXZPosition()) / fielder.GetFieldingSpeed(),
            eTagType::Running, runner, runner.GetXZPosition(), spot};
}

TagInfo TagCalculator::ComputeTagWithFielderIdle(const Fielder& fielder, Baserunner& runner) {
    const engine::Vec2 start = runner.GetXZPosition();
    engine::Vec2 enters(0.0f);
    engine::Vec2 leaves(0.0f);
    // The runner's path is taken as a straight segment from where he is; no crossing with the
    // circle of the fielder's reach means that he never comes near enough.
    if (utils::VectorTools::CircleLineSegmentIntersect(
            fielder.GetXZPosition(), GetTagRadius(fielder, runner, eTagType::None), start,
            start + runner.GetRunningDirection() * kRunnerPathLength, enters, leaves) == 0) {
        return {engine::kInfinity, eTagType::Standing, runner, engine::Vec2(0.0f), fielder.GetXZPosition()};
    }
    return {PlayTime() + engine::Distance(start, enters) / runner.BaserunningSpeed(), eTagType::Standing, runner,
            enters, fielder.GetXZPosition()};
}

TagInfo TagCalculator::ComputeTagWithFielderAndRunnerMoving(const Fielder& fielder, Baserunner& runner) {
    const engine::Vec2 tagger = fielder.GetXZPosition();
    const engine::Vec2 start = runner.GetXZPosition();
    const engine::Vec2 velocity = runner.GetRunningDirection() * runner.MaxMovingSpeed();
    // The angle lies between the line from fielder to runner and the runner's way to his target:
    // 180 degrees is a runner coming straight at the fielder, 0 one running directly away.
    const eTagType type = engine::Angle(start - tagger, Ground(runner.ActionTarget3()) - start) >= kHeadOnDegrees
                              ? eTagType::Absorb
                              : eTagType::Running;
    const float radius = GetTagRadius(fielder, runner, type);
    // Past the runner's arrival at the base there is nothing to search; if that moment has gone
    // by, the limit is negative and the loop does not run at all.
    const float untilSafe = std::min(runner.TimeToBase(*runner.TargetBase()) - PlayTime(), kLongestTagSearch);
    for (float time = 0.0f; time <= untilSafe; time += kTagSearchStep) {
        // Asks whether the fielder, in the same time, can cover what remains of the gap after his
        // reach. With a gap of 6.0, a reach of 1.0 and a speed of 5.0, he needs 1.0 second.
        if (engine::Distance(start + velocity * time, tagger) - radius <=
            time * fielder.MovementManager().ActualMoveSpeed()) {
            const engine::Vec2 spot = start + velocity * (time - kTagSearchStep);
            // He stands his ordinary reach short of the spot, whichever reach the search allowed him.
            return {PlayTime() + time - kTagSearchStep, type, runner, spot,
                    engine::MoveTowards(spot, tagger, GetTagRadius(fielder, runner, eTagType::None))};
        }
    }
    return {engine::kInfinity, type, runner, start, tagger};
}

float TagCalculator::GetTagRadius(const Fielder& fielder, const Baserunner& runner, eTagType tagType) {
    if (runner.IsSliding() && (fielder.CurrentTouchingBase() != eBaseType::ke_None || !fielder.IsMoving())) {
        return Tuning(fielder.Match()).SlideTagRadius();
    }
    return tagType == eTagType::Absorb ? Tuning(fielder.Match()).AbsorbTagRadius()
                                       : Tuning(fielder.Match()).TagRadius();
}

bool TagCalculator::CanTagRunnerByNotThrowingToBaseInRundown(const Fielder& fielder, const Baserunner& runner) {
    if (!runner.TargetBase()) {
        return true;
    }
    const AnimationConstants& slide = *fielder.Match().AnimationConstants();
    const engine::Vec2 base = Ground(runner.TargetBase()->GetCenterOfBase());
    const engine::Vec2 slidePoint =
        base + engine::Normalized(runner.GetXZPosition() - base) * (slide.SlideDistance() + slide.SlideDistanceDelta());
    const float chaserTime =
        (engine::Distance(slidePoint, fielder.GetXZPosition()) - Tuning(fielder.Match()).TagRadius()) /
        fielder.MovementManager().ActualMoveSpeed();
    return chaserTime <= engine::Distance(slidePoint, runner.GetXZPosition()) / runner.MovingSpeed();
}

}  // namespace game
