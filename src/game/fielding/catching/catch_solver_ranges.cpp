/*
 * Works out what the kinds of catch can reach, in distance and height, and when a ball on one
 * segment is within that reach. GetRangeParams selects the kinds for a fielder and pairs them with
 * constant tables of sides and speeds. GetCatchRanges finds when a running fielder can be near
 * enough, GetTimeRangesLimitedWithHeight cuts away the times at which the ball is too high or too
 * low, and GetCatchDetail turns a chosen time into positions, animation times and a score. The
 * ranges count from the segment's start, while GetCatchDetail takes a time on the path's clock.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "utils/containers/time_range.h"

namespace game {

// What each type of catch can reach, and when the ball is within that reach.
namespace {
using Way = CatchSolver::CatchSolvingParams;
using enum eCatchRunSpeed;
constexpr eCatchSide kLeftSide = eCatchSide::Left;
constexpr eCatchSide kMiddle = eCatchSide::Middle;
constexpr eCatchSide kRightSide = eCatchSide::Right;

/// Running, then jogging, then standing: each entry may shorten the time that is left to those after it.
constexpr std::array<Way, 9> EverySideAndSpeed(eCatchType type) {
    // Three sides at three speeds; walking has no row, so these kinds are never tried at a walk.
    // Standing begins with the middle, while the moving rows begin with the left.
    return {{{type, kLeftSide, Run},
             {type, kMiddle, Run},
             {type, kRightSide, Run},
             {type, kLeftSide, Jog},
             {type, kMiddle, Jog},
             {type, kRightSide, Jog},
             {type, kMiddle, Stand},
             {type, kLeftSide, Stand},
             {type, kRightSide, Stand}}};
}

// A moving fielder has only the straight-ahead rows here; the two sides are tried from a
// standstill alone.
constexpr std::array<Way, 5> AheadOrStanding(eCatchType type, bool miss) {
    return {{{type, kMiddle, Run, miss},
             {type, kMiddle, Jog, miss},
             {type, kMiddle, Stand, miss},
             {type, kLeftSide, Stand, miss},
             {type, kRightSide, Stand, miss}}};
}

// Rows for a fielder who keeps his place: standing, on all three sides, with the middle first and
// no misses.
constexpr std::array<Way, 3> Rooted(eCatchType type) {
    return {{{type, kMiddle, Stand, false, true},
             {type, kLeftSide, Stand, false, true},
             {type, kRightSide, Stand, false, true}}};
}

constexpr auto kDiveCatchList = AheadOrStanding(eCatchType::Diving, false);
// Shorter than the list of real dives: a dive in vain is made straight ahead only, never to a
// side.
constexpr Way kMissDiveCatchList[] = {{eCatchType::Diving, kMiddle, Run, true},
                                      {eCatchType::Diving, kMiddle, Jog, true},
                                      {eCatchType::Diving, kMiddle, Stand, true}};
constexpr auto kReachCatchList = EverySideAndSpeed(eCatchType::Reaching);
constexpr auto kMissReachCatchList = AheadOrStanding(eCatchType::Reaching, true);
constexpr auto kPitcherComebackerCatchList = Rooted(eCatchType::Comebacker);
constexpr auto kGeneralCatchList = EverySideAndSpeed(eCatchType::General);
constexpr auto kThrowCatchList = Rooted(eCatchType::General);
constexpr Way kJumpCatchList[] = {{eCatchType::Jumping, kMiddle, Stand}};
constexpr Way kMissJumpCatchList[] = {{eCatchType::Jumping, kMiddle, Stand, true}};
constexpr Way kFlyballGlideCatchList[] = {{eCatchType::FlyballGlide, kMiddle, Stand}};
constexpr Way kForceOutCatchList[] = {{eCatchType::ForceOut, kLeftSide, Stand, false, true},
                                      {eCatchType::ForceOut, kMiddle, Stand, false, true},
                                      {eCatchType::ForceOut, kRightSide, Stand, false, true}};
// Stands for a kind without misses. GetCatchesFromRange returns no value for an empty table, which
// leaves the real catches as the whole answer.
constexpr CatchSolver::SolvingTable kEmptyCatchList;

/// Keeps neighbouring bands of height apart.
constexpr float kBandGap = 0.00001f;
constexpr float kCrossingGap = 0.0001f;

// Higher is better. The kinds lie 100 apart, more than the bonus of 20 for the middle, so the side
// never lifts a catch above a better kind. Chases and fake catches fall to the default of zero.
int BaseRisk(eCatchType type, bool isStandingOnTheFly) {
    switch (type) {
        case eCatchType::Comebacker:
        case eCatchType::ForceOut:
        case eCatchType::FlyballGlide:
            return 500;
        case eCatchType::General:
            // The single extra point puts a standing catch on the first segment just ahead of the
            // same catch made on the run.
            return isStandingOnTheFly ? 401 : 400;
        case eCatchType::Reaching:
            return 300;
        case eCatchType::Diving:
            return 200;
        case eCatchType::Jumping:
            return 100;
        default:
            return 0;
    }
}
}  // namespace

// All conditions must hold: some time window is left, the ball's motion allows it, and the catch
// is a plain one or a chase straight ahead. Stretches, dives and catches to a side always use the
// glove.
bool CatchSolver::CatchSolvingParams::IsBareHandedCatch(const VozazeziSubTrajectory& segment,
                                                        const Ranges& catchRanges) const {
    return !catchRanges.empty() && segment.Trajectory().IsBarehandedCatchPossible() && Side == eCatchSide::Middle &&
           (CatchType == eCatchType::General || CatchType == eCatchType::Chasing);
}

std::string CatchSolver::CatchSolvingParams::ToString() const {
    return fmt::format("CatchType: {} Speed: {} MovingCatch: {} Side: {} MissCatch: {}", CatchType, Speed,
                       MovingCatch(), Side, MissCatch);
}

// Derives the times that the searches need from one moment. With now 10, a path from 8, a segment
// from 9.5 lasting 2 and a delay of 0.7: the segment has run 0.5, the path 2, the path's length to
// the segment's end is 3.5, the time until the segment starts is -0.5, the delay left is 0.2 and
// the time to move is 0.8. The time until the start stays signed, while elapsed and movement times
// stop at zero.
CatchSolver::CatchTiming::CatchTiming(float now, float trajectoryStart, float segmentStart, float segmentDuration,
                                      float reactionDelay)
    : ElapseTimeToSubTrajStart(std::max(0.0f, now - segmentStart)),
      TotalElapseTime(now - trajectoryStart),
      CumulativeDuration(segmentStart - trajectoryStart + segmentDuration),
      AvailableTimeAtCurrentTrajStart(segmentStart - now),
      FielderReactionDelay(reactionDelay),
      FielderReactionDelayLeftAtStartOfTrajectory(std::max(0.0f, reactionDelay - std::max(0.0f, now - segmentStart))),
      MovementTime(std::max(0.0f, segmentStart - now + segmentDuration - std::max(0.0f, reactionDelay))),
      ElapseTimeAtTheStartOfTraj(std::max(0.0f, now - segmentStart)) {}

std::string CatchSolver::CatchTiming::ToString() const {
    return fmt::format(
        "Timing : TotalElapseTime = {},  CumulativeDuration = {}, AvailableTimeAtCurrentTrajStart = {}, "
        "FielderReactionDelay = {}, MovementTime = {}",
        TotalElapseTime, CumulativeDuration, AvailableTimeAtCurrentTrajStart, FielderReactionDelay, MovementTime);
}

CatchSolver::CatchRangeSolvingParams::CatchRangeSolvingParams(const FielderConstants& tuning, eCatchType catchType,
                                                              bool isOutfielder, bool stationnary,
                                                              SolvingTable catchesToCheck,
                                                              SolvingTable missCatchesToCheck)
    : CatchType(catchType),
      RangeDistance(tuning.GetCatchRadius(catchType, false, false)),
      Stationnary(stationnary),
      MissRangeDistance(tuning.GetCatchRadius(catchType, true, isOutfielder)),
      CatchesToCheck(catchesToCheck),
      MissCatchesToCheck(missCatchesToCheck) {}

std::string CatchSolver::CatchRangeSolvingParams::ToString() const {
    return fmt::format("Range Solving params : {} Range of {} ", CatchType, RangeDistance);
}

// Scores a catch; CatchSorter puts the highest first. A plain catch to the middle on the run gives
// (400 + 20) * 10 = 4200, the same one standing on the first segment 4210, and a miss of it 420.
int CatchSolver::GetCatchRiskValue(eCatchType type, eCatchSide side, int trajIndex, bool missCatch, bool runningCatch) {
    constexpr int kMiddleBonus = 20;
    // The factor keeps real catches ahead of misses: even a jump to the side scores 1000, while
    // the best miss reaches 520. Chases are the exception, with 200 at most.
    constexpr int kRealCatchFactor = 10;
    const int risk = BaseRisk(type, trajIndex == 0 && !runningCatch) + (side == eCatchSide::Middle ? kMiddleBonus : 0);
    return missCatch ? risk : risk * kRealCatchFactor;
}

// For stretches and dives the lower bound is the radius of the next shorter kind, so the range
// covers just what that kind cannot reach. Most other kinds start from zero.
CatchSolver::Limits<float> CatchSolver::GetCatchReachRange(const FielderConstants& tuning, eCatchType catchType,
                                                           bool missCatch, bool isOutfielder) {
    const float reach = tuning.GetCatchRadius(catchType, missCatch, isOutfielder);
    switch (catchType) {
        case eCatchType::Reaching:
            return {CatchTypeExt::GetRadius(tuning, eCatchType::General), reach};
        case eCatchType::Diving:
            return {CatchTypeExt::GetRadius(tuning, eCatchType::Reaching), reach};
        case eCatchType::Fake:
            // A fake catch has no reach of its own and borrows that of a dive.
            return {0.0f, CatchTypeExt::GetRadius(tuning, eCatchType::Diving)};
        case eCatchType::All:
        case eCatchType::None:
        case eCatchType::Count:
            framework::Log::Error("Missing min and max catch reaches for catchType: {0}", catchType);
            // The negative pair marks a value that is no single kind of catch; callers that read
            // only the maximum get -1.
            return {-1.0f, -1.0f};
        default:
            return {0.0f, reach};
    }
}

// Computes a reach at its first request and keeps it. The slots come in pairs, real then miss, so
// type 3 has slot 6 for the catch and 7 for the miss. As the key holds neither tuning nor
// position, one table serves one tuning and one sort of fielder.
float CatchSolver::ReachTable::Max(eCatchType catchType, bool missCatch) const {
    const int type = engine::ToInt(catchType);
    // The kinds that are no catch are asked in full, so that each asking still says what is wrong.
    if (type < 0 || type >= engine::ToInt(eCatchType::Count)) {
        return GetCatchReachRange(_tuning, catchType, missCatch, _isOutfielder).max;
    }
    std::optional<float>& reach = _max[static_cast<std::size_t>(2 * type + (missCatch ? 1 : 0))];
    if (!reach) {
        reach = GetCatchReachRange(_tuning, catchType, missCatch, _isOutfielder).max;
    }
    return *reach;
}

// Gives the lowest and highest height class of a kind. GetClosestCatchHeight returns these when a
// height lies outside the numbers of GetCatchHeightRange, so the two functions have to be changed
// together.
CatchSolver::Limits<eCatchHeight> CatchSolver::GetCatchCatchHeights(eCatchType catchType) {
    switch (catchType) {
        case eCatchType::General:
        case eCatchType::Chasing:
        case eCatchType::Comebacker:
            return {eCatchHeight::Ground, eCatchHeight::High};
        case eCatchType::Reaching:
        case eCatchType::ForceOut:
            return {eCatchHeight::Ground, eCatchHeight::Reaching};
        case eCatchType::Diving:
            return {eCatchHeight::Ground, eCatchHeight::Low};
        case eCatchType::Jumping:
            return {eCatchHeight::Jump, eCatchHeight::Jump};
        case eCatchType::FlyballGlide:
            return {eCatchHeight::High, eCatchHeight::Reaching};
        default:
            // An unlisted kind, a fake catch among them, is reported and gets None for both ends.
            framework::Log::Error("Missing min and max catch heights for catchType: {0}", catchType);
            return {eCatchHeight::None, eCatchHeight::None};
    }
}

// Gives the heights of the ball, in the tuning's units, at which a kind can be made. A lower end
// of zero has a meaning of its own: GetTimeRangesLimitedWithHeight then skips the search for times
// when the ball is too low.
CatchSolver::Limits<float> CatchSolver::GetCatchHeightRange(const FielderConstants& tuning, eCatchType catchType,
                                                            bool missCatch, bool isOutfielder) {
    const auto top = [&](eCatchHeight height) { return tuning.GetMaxCatchHeight(height, missCatch, isOutfielder); };
    // Only a stretch and a jump reach higher when they are tried in vain.
    const float reachingTop = tuning.GetMaxCatchHeight(eCatchHeight::Reaching, false, isOutfielder);
    switch (catchType) {
        case eCatchType::General:
        case eCatchType::Chasing:
        case eCatchType::Comebacker:
            return {0.0f, top(eCatchHeight::High)};
        case eCatchType::Reaching:
            // A real stretch may start at the ground, but a vain one begins just above the low
            // band.
            return {missCatch ? top(eCatchHeight::Low) + kBandGap : 0.0f, top(eCatchHeight::Reaching)};
        case eCatchType::ForceOut:
            return {0.0f, reachingTop};
        case eCatchType::Diving:
            return {0.0f, top(eCatchHeight::Low)};
        case eCatchType::Jumping:
            // A jump begins where a stretch ends. Both ends take the miss flag, so the whole band
            // moves when the jump is made in vain.
            return {top(eCatchHeight::Reaching) + kBandGap, top(eCatchHeight::Jump)};
        case eCatchType::FlyballGlide:
            // The glide covers the strip between the top of a plain catch and the top of a
            // stretch.
            return {top(eCatchHeight::High) + kBandGap, reachingTop};
        default:
            framework::Log::Error("Missing min and max catch height ranges for catchType: {0}", catchType);
            return {-1.0f, -1.0f};
    }
}

// Rounds to the height class with the nearest top, which needs the tops to rise with the enum.
// With tops at 0.2, 1.0 and 1.8, a height of 0.5 lies below the midpoint 0.6 and gives class 0,
// while 0.8 gives class 1.
eCatchHeight CatchSolver::GetClosestCatchHeight(const FielderConstants& tuning, float height) {
    float below = 0.0f;
    for (int index = 0; index < engine::ToInt(eCatchHeight::Count); ++index) {
        const float top = tuning.GetMaxCatchHeight(static_cast<eCatchHeight>(index), false, false);
        if (height < (below + top) / 2.0f) {
            // In the first class there is nothing lower to round down to, so the index is held at
            // zero.
            return static_cast<eCatchHeight>(std::max(0, index - 1));
        }
        if (AtMost(height, top)) {
            return static_cast<eCatchHeight>(index);
        }
        below = top;
    }
    framework::Log::Warning("Couldn't find a eCatchHeight for height of {0}, going to return Reaching.", height);
    return eCatchHeight::Reaching;
}

// Heights outside the band of the kind are pulled to its nearest class before any rounding. A ball
// far too high thus gets the top class of its kind without the warning of the general version.
eCatchHeight CatchSolver::GetClosestCatchHeight(const FielderConstants& tuning, float height, eCatchType catchType,
                                                bool isOutfielder) {
    const Limits<float> heights = GetCatchHeightRange(tuning, catchType, false, isOutfielder);
    if (height > heights.max) {
        return GetCatchCatchHeights(catchType).max;
    }
    return height < heights.min ? GetCatchCatchHeights(catchType).min : GetClosestCatchHeight(tuning, height);
}

// Checks a height class, not a height, and relies on the enum running from low to high. Misses
// have their own limits: a vain stretch covers Low to Jump, and a vain jump may start from the
// ground.
bool CatchSolver::IsCatchHeightWithinRange(eCatchType catchType, eCatchHeight catchHeight, bool missCatch) {
    const auto within = [&](eCatchHeight low, eCatchHeight high) { return catchHeight >= low && catchHeight <= high; };
    switch (catchType) {
        case eCatchType::General:
        case eCatchType::Chasing:
        case eCatchType::Comebacker:
            return within(eCatchHeight::Ground, eCatchHeight::High);
        case eCatchType::Reaching:
            return missCatch ? within(eCatchHeight::Low, eCatchHeight::Jump)
                             : within(eCatchHeight::Ground, eCatchHeight::Reaching);
        case eCatchType::Diving:
            return within(eCatchHeight::Ground, eCatchHeight::Low);
        case eCatchType::Jumping:
            return within(missCatch ? eCatchHeight::Ground : eCatchHeight::Reaching, eCatchHeight::Jump);
        default:
            // Kinds without a case, force-outs and glides included, give false without a log
            // entry.
            return false;
    }
}

// The same band as the time search uses, applied to a single height. A kind without a band gets -1
// for both ends, so no height from the ground up passes.
bool CatchSolver::IsHeightWithinRange(const FielderConstants& tuning, float height, eCatchType catchType,
                                      bool missCatch, bool isOutfielder) {
    const Limits<float> heights = GetCatchHeightRange(tuning, catchType, missCatch, isOutfielder);
    return AtLeast(height, heights.min) && AtMost(height, heights.max);
}

// Tests the outer radius alone. A ball that a plain catch could reach also passes for a dive,
// unlike the range from GetCatchReachRange, which starts a dive beyond the stretch.
bool CatchSolver::IsDistanceWithinCatchRadius(const FielderConstants& tuning, engine::Vec2 fielderPos,
                                              engine::Vec2 ballPos, eCatchType catchType, bool missCatch,
                                              bool isOutfielder) {
    return AtMost(engine::Distance(fielderPos, ballPos), tuning.GetCatchRadius(catchType, missCatch, isOutfielder));
}

// Lists the height classes that the ball passes between two positions and that the kind allows.
// The positions may come in either order, as the lower and the higher are picked here.
std::vector<eCatchHeight> CatchSolver::GetHeightList(const FielderConstants& tuning, eCatchType catchType,
                                                     engine::Vec3 posMin, engine::Vec3 posMax, bool missCatch) {
    // The glide and the vain jump have one fixed class each, whatever the height of the ball.
    if (catchType == eCatchType::FlyballGlide) {
        return {eCatchHeight::High};
    }
    if (catchType == eCatchType::Jumping && missCatch) {
        return {eCatchHeight::Jump};
    }
    const Limits<eCatchHeight> allowed = GetCatchCatchHeights(catchType);
    // The two clamps can cross, and then the list is empty: for a dive, whose top class is Low, a
    // ball near High at both ends gives High as lowest and Low as highest.
    const eCatchHeight lowest = std::max(allowed.min, GetClosestCatchHeight(tuning, std::min(posMin.y, posMax.y)));
    const eCatchHeight highest = std::min(allowed.max, GetClosestCatchHeight(tuning, std::max(posMin.y, posMax.y)));
    std::vector<eCatchHeight> heights;
    for (int height = engine::ToInt(lowest); height <= engine::ToInt(highest); ++height) {
        heights.push_back(static_cast<eCatchHeight>(height));
    }
    return heights;
}

// Gives the time within the segment during which the ball is above the limit, or no value when
// that never happens after the segment's start.
std::optional<utils::TimeRange> CatchSolver::GetOutOfReachMaximumHeight(float heightLimit,
                                                                        const VozazeziSubTrajectory& segment) {
    // Asking the peak first avoids solving for crossings that cannot exist.
    if (AtMost(segment.GetMaxHeight(), heightLimit)) {
        return std::nullopt;
    }
    float first = 0.0f;
    float second = 0.0f;
    switch (segment.Trajectory().Solve(heightLimit, first, second, eAxisType::Y_AXIS)) {
        case 1:
            // A crossing before the segment's start is moved up to the start.
            return utils::TimeRange(std::max({0.0f, first, second}));
        case 2: {
            // A ball that sets off downwards crossed the limit, if ever, before the segment began.
            const float fallsBelow = std::max(first, second);
            if (AtMost(fallsBelow, 0.0f)) {
                return std::nullopt;
            }
            // Crossings at -0.3 and 1.1 give 0 to 1.1, as the ball was already above the limit
            // when the segment began. The two roots are sorted here because their order is not
            // relied upon.
            return utils::TimeRange(std::max(0.0f, std::min(first, second)), fallsBelow);
        }
        default:
            return std::nullopt;
    }
}

// Gives the times at which the ball is below the limit: none, one or two ranges, since an arc can
// be too low both before it rises and after it falls.
CatchSolver::Ranges CatchSolver::GetOutOfReachMinimalHeight(float heightLimit, const VozazeziSubTrajectory& segment) {
    // When even the peak stays under the limit, the whole segment is too low.
    if (AtMost(segment.GetMaxHeight(), heightLimit)) {
        return {utils::TimeRange(0.0f, segment.Duration())};
    }
    float first = 0.0f;
    float second = 0.0f;
    const unsigned crossings = segment.Trajectory().Solve(heightLimit, first, second, eAxisType::Y_AXIS);
    // The peak is above the limit and the ball never crosses it, so it stays above throughout and
    // nothing is excluded.
    if (crossings == 0) {
        return {};
    }
    const float rises = crossings == 1 ? first - kCrossingGap : std::min(first, second);
    const float falls = crossings == 1 ? first + kCrossingGap : std::max(first, second);
    // An arc that rose above the limit and fell back before the segment began leaves the ball below it throughout.
    if (crossings == 2 && !AtLeast(falls, 0.0f)) {
        return {utils::TimeRange(0.0f, segment.Duration())};
    }
    Ranges tooLow;
    if (AtLeast(rises, 0.0f)) {
        tooLow.emplace_back(0.0f, rises);
    }
    // With crossings at 0.4 and 1.5 in a segment of 2.0, the ball is too low from 0 to 0.4 and
    // from 1.5 to 2.0. If it falls below only after the segment has ended, there is no second
    // range.
    if (AtLeast(falls, 0.0f) && falls < segment.Duration()) {
        tooLow.emplace_back(falls, segment.Duration());
    }
    return tooLow;
}

CatchSolver::Ranges CatchSolver::GetTimeRangesLimitedWithHeight(Limits<float> heights,
                                                                const VozazeziSubTrajectory& segment,
                                                                Ranges solutionsRanges) {
    Ranges outOfReach = heights.min > 0.0f ? GetOutOfReachMinimalHeight(heights.min, segment) : Ranges{};
    if (const std::optional<utils::TimeRange> tooHigh = GetOutOfReachMaximumHeight(heights.max, segment)) {
        outOfReach.push_back(*tooHigh);
    }
    // Merging first means that overlapping exclusions are taken out as one range.
    utils::TimeRange::MergeOverlapingRanges(outOfReach);
    for (const utils::TimeRange& excluded : outOfReach) {
        solutionsRanges = utils::TimeRange::Exclude(excluded, solutionsRanges, false);
    }
    return solutionsRanges;
}

// Cuts away all that lies before the value: 1 to 3 with a value of 2 becomes 2 to 3. The front
// range is taken as the earliest, so the list must be in order of time; a value before it changes
// nothing.
CatchSolver::Ranges CatchSolver::ExcludeLessThan(const Ranges& solutions, float value) {
    if (solutions.empty() || value < solutions.front().MinTime()) {
        return solutions;
    }
    return utils::TimeRange::Exclude(utils::TimeRange(solutions.front().MinTime(), value), solutions, false);
}

CatchSolver::Ranges CatchSolver::ExcludeGreaterThan(const Ranges& solutions, float value) {
    if (solutions.empty() || solutions.front().MaxTime() < value) {
        return solutions;
    }
    return utils::TimeRange::Exclude(utils::TimeRange(value, solutions.front().MaxTime()), solutions, false);
}

// Chooses the kinds to try and their order. The order is a rule of the search: GetPossibleCatches
// stops at a kind that is out of reach, so the dive stands before the stretch, and the stretch
// before the plain catch.
std::vector<CatchSolver::CatchRangeSolvingParams> CatchSolver::GetRangeParams(const Fielder& fielder,
                                                                              const VozazeziSubTrajectory& segment,
                                                                              int trajIndex, bool onHit) {
    const FielderConstants& tuning = Tuning(fielder.Match());
    const bool isOutfielder = fielder.IsOutfielder();
    // A comebacker, a dive, a stretch, a plain catch, a jump, and a force or a glide.
    constexpr std::size_t kMostKinds = 6;
    std::vector<CatchRangeSolvingParams> params;
    params.reserve(kMostKinds);
    // Only a pitcher facing a hit ball gets this kind. It is stationary, so he is not credited
    // with any run.
    if (fielder.IsPitcher() && onHit) {
        params.emplace_back(tuning, eCatchType::Comebacker, false, true, kPitcherComebackerCatchList, kEmptyCatchList);
    }
    // For a ball at or below this speed no dive is offered at all, neither a real one nor a miss.
    if (engine::Length(segment.Trajectory().HorizontalVelocity()) > tuning.DiveCatchMinimalBallSpeed()) {
        // An outfielder does not dive in vain for a ball that has already bounced.
        const SolvingTable misses = isOutfielder && trajIndex > 0 ? kEmptyCatchList : SolvingTable(kMissDiveCatchList);
        params.emplace_back(tuning, eCatchType::Diving, isOutfielder, false, kDiveCatchList, misses);
    }
    params.emplace_back(tuning, eCatchType::Reaching, isOutfielder, false, kReachCatchList, kMissReachCatchList);
    params.emplace_back(tuning, eCatchType::General, isOutfielder, false, kGeneralCatchList, kEmptyCatchList);
    params.emplace_back(tuning, eCatchType::Jumping, isOutfielder, false, kJumpCatchList, kMissJumpCatchList);
    // Force-outs belong to balls that were not hit, glides to hits that rise high enough, so the
    // two never appear together.
    if (!onHit) {
        params.emplace_back(tuning, eCatchType::ForceOut, isOutfielder, false, kForceOutCatchList, kEmptyCatchList);
    } else if (segment.GetMaxHeight() >= tuning.ShuffleStep().TrajectoryMinHeight) {
        params.emplace_back(tuning, eCatchType::FlyballGlide, isOutfielder, false, kFlyballGlideCatchList,
                            kEmptyCatchList);
    }
    return params;
}

// Lets the throw search in another source file use a table that is local to this one. The table is
// a constant with static lifetime, so the returned view does not dangle.
CatchSolver::SolvingTable CatchSolver::ThrowCatchList() {
    return kThrowCatchList;
}

// Splits the fielder's run in two, the part at top speed and the part before it, as each needs
// other figures for speed and acceleration. The returned ranges count from the segment's start; no
// value means that the ball is never within reach.
std::optional<CatchSolver::Ranges> CatchSolver::GetCatchRanges(const VozazeziSubTrajectory& segment,
                                                               const CatchTiming& timing, float fielderAcceleration,
                                                               float fielderStartSpeed, float fielderTopSpeed,
                                                               engine::Vec2 fielderPos, float catchMaxRange,
                                                               float animationTime) {
    // Negative once the segment is under way.
    const float untilStart = timing.AvailableTimeAtCurrentTrajStart;
    // The moment in segment time from which the fielder is at top speed. If he needs 1.2 to get
    // there and the segment starts in 0.5, that is 0.7 into it; if he gets there earlier, the
    // clamp makes it zero and the second search is not needed.
    const float atTopSpeedFrom = std::max(
        0.0f, MovementUtils::AccelerateTime(fielderAcceleration, fielderStartSpeed, fielderTopSpeed) - untilStart);
    // Time left for running before the segment starts, once delay, animation and buffer are paid.
    // A start in 1.5 with costs of 0.8 leaves 0.7; a start in 0.2 gives -0.6, and the fielder
    // cannot begin until 0.6 into the segment.
    const float headStart =
        untilStart - (timing.FielderReactionDelay + animationTime + kBufferFramesCount * FrameTime());

    bool isRunning = true;
    bool hasEarlier = false;
    const std::optional<Ranges> atTopSpeed =
        segment.GetCatchRanges(catchMaxRange, atTopSpeedFrom, segment.Duration(), 0.0f, fielderTopSpeed, fielderPos,
                               headStart, isRunning, hasEarlier);
    if (!atTopSpeed && !hasEarlier) {
        return std::nullopt;
    }

    Ranges found = atTopSpeed.value_or(Ranges{});
    if (atTopSpeedFrom > 0.0f && hasEarlier) {
        // Top speed may be reached only after the segment is over, so the search ends with the
        // segment at the latest.
        const float until = std::min(atTopSpeedFrom, segment.Duration());
        // The same search as above, but with the real acceleration and the starting speed in place
        // of zero and the top speed.
        const Ranges accelerating =
            segment
                .GetCatchRanges(catchMaxRange, std::max(0.0f, -headStart), until, fielderAcceleration,
                                fielderStartSpeed, fielderPos, headStart, isRunning, hasEarlier)
                .value_or(Ranges{});
        found.insert(found.end(), accelerating.begin(), accelerating.end());
    }
    // The two parts meet at the moment of top speed, so a catch window that spans it comes back in
    // two pieces and is joined here.
    utils::TimeRange::MergeOverlapingRanges(found);
    return found;
}

// Works back from the ball to where the fielder has to stand: the clip says how far the joint
// moves from him, and that offset, turned towards the ball, is taken off the ball's position. With
// no turn, a ball at (10, 1, 20) and an offset of (0.3, 1, 0.5), he stands at 9.7, 19.5.
engine::Vec2 CatchSolver::GetFielderCatchPositionFromJoint(const ThrowCatchTagData& clip,
                                                           engine::Vec3 ballCatchPosition, engine::Vec2 fielderPos,
                                                           bool rightHanded) {
    // Clips are stored for a right-handed fielder, and for a left-handed one x changes sign.
    // Direction and offset must both be mirrored, or the turn would not fit the offset.
    const engine::Vec3 mirror(rightHanded ? 1.0f : -1.0f, 1.0f, 1.0f);
    // Both points are brought to the ground first, so the angle is a turn about the vertical axis
    // and the ball's height does not tilt it.
    const engine::Vec3 toBall = Flat(ballCatchPosition) - OnGround(fielderPos);
    const engine::Quat turn =
        engine::AngleAxis(engine::SignedAngle(clip.FielderToBallDirection * mirror, toBall, engine::kUp), engine::kUp);
    return Ground(ballCatchPosition - turn * (clip.FielderToJointTranslationAfterAnimation * mirror));
}

engine::Vec2 CatchSolver::GetFielderCatchPosition(const ThrowCatchTagData& clip, eCatchType catchType,
                                                  bool runningCatch, bool middleCatch, engine::Vec2 fielderStartPos,
                                                  engine::Vec3 ballCatchPosition, bool rightHanded) {
    return GetFielderCatchPositionFromJoint(clip, ballCatchPosition, fielderStartPos, rightHanded);
}

// Looks up the ball's path and the fielder's place and passes them on. Handedness is not asked for
// a stationary catch, since the fielder's spot is then his present one and no clip offset is
// applied.
CatchDetails CatchSolver::GetCatchDetail(const Fielder& fielder, eCatchType catchType, bool runningCatch,
                                         eCatchSide side, const ThrowCatchTagData& clip, float time, bool missCatch,
                                         bool stationaryCatch) {
    const VozazeziTrajectory& path = *Ball(fielder.Match()).Trajectory();
    const engine::Vec2 position = fielder.GetXZPosition();
    return GetCatchDetail(path, position, !stationaryCatch && fielder.RightHanded(), catchType, runningCatch, side,
                          clip, time, missCatch, stationaryCatch, {});
}

// Works without a fielder or a match. Spots in known must have been computed with the same clip,
// fielder position and handedness, because a lookup compares the ball's place and nothing else.
CatchDetails CatchSolver::GetCatchDetail(const VozazeziTrajectory& path, engine::Vec2 fielderPos, bool rightHanded,
                                         eCatchType catchType, bool runningCatch, eCatchSide side,
                                         const ThrowCatchTagData& clip, float time, bool missCatch,
                                         bool stationaryCatch, std::span<const KnownSpot> known) {
    // The time may be infinite for chases, so it is capped at the path's end for the position
    // only; the detail keeps the time as given.
    const engine::Vec3 ball = path.GetPosition(std::min(time, path.EndTime()));
    // Called just for a catch on the move, so a stationary one pays for neither the search nor the
    // turn.
    const auto spotFor = [&] {
        // Only the very same place, to the bit, gives the very same spot.
        const auto bits = [](engine::Vec3 place) {
            return std::array{std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y),
                              std::bit_cast<std::uint32_t>(place.z)};
        };
        const auto same =
            std::ranges::find_if(known, [&](const KnownSpot& spot) { return bits(spot.ball) == bits(ball); });
        return same != known.end() ? same->spot : GetFielderCatchPositionFromJoint(clip, ball, fielderPos, rightHanded);
    };
    // The clip must start early enough for its event to fall on the catch. With a catch at 5.0, an
    // event at 0.6 and 0.2 allowed for the transition, it starts at 4.4 and the hand can be
    // switched until 4.6.
    const float triggerTime = time - clip.EventTime;
    return {
        .FielderPosition = stationaryCatch ? fielderPos : spotFor(),
        .BallPosition = ball,
        .Time = time,
        .AnimTriggerTime = triggerTime,
        .SwitchHandTime = triggerTime + clip.AllowedTransitionTime,
        .Risk = static_cast<float>(
            GetCatchRiskValue(catchType, side, path.GetSubTrajectoryIndex(time), missCatch, runningCatch)),
    };
}

}  // namespace game
