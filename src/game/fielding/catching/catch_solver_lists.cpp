/*
 * Builds a fielder's list of catches for a ball's path and picks who should take the ball.
 * GetCatchesList narrows the path to the segments worth trying, searches them in order through
 * GetPossibleCatches, adds chases or, for a path that ends outside, fake catches, and then prunes
 * the result. AssignCatches stores such a list on each fielder, and FindBestCatcherFromTime reads
 * the stored lists, so the assignment has to come first. Order within a list carries meaning,
 * since GetFirstBestCatch takes the front entry. Finished catches use the PlayTime clock, while
 * the reach and height searches count from the start of a segment.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"

namespace game {

// A fielder's list of catches on a whole path, and the choice of the best catcher.
namespace {
/// A fielder at rest needs this many frames to get going.
constexpr float kStandingStartFrames = 5.0f;
/// A plain catch on a later hop is preferred to a dive unless it costs more than this.
constexpr float kLongestWaitForPlainCatch = 2.0f;
// Tolerance handed to the reach test in AddReachableTrajectoryIndexes.
constexpr float kReachablePrecision = 0.00001f;

// Held in engine::Global, so the flag outlives a single call and the chase warning is logged once
// rather than for each chase solved.
struct ChaseWarnings {
    bool didFirstCatchChaseWarning = false;
};

// A positive reaction delay wins outright; otherwise the delay is what remains of the fielder's
// error. An error that ends at 12.5 with the play at 12.0 gives 0.5, and the clamp makes an error
// already over count as no delay.
float ReactionDelayOf(const Fielder& fielder) {
    return fielder.FielderReactionDelay() > 0.0f ? fielder.FielderReactionDelay()
                                                 : std::max(0.0f, fielder.ErrorEndTime() - PlayTime());
}

// The two lists must be different objects, because a vector may not insert a range of its own
// elements.
void Append(CatchList& list, const CatchList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Adds up to four chases, one per speed, fastest first. A speed for which no clip is found adds
// nothing, so the list never receives a null entry from here.
void AppendChases(CatchList& list, Fielder& fielder, int index, const VozazeziSubTrajectory& segment,
                  const CatchSolver::Clips& onlyThese) {
    for (const eCatchRunSpeed speed :
         {eCatchRunSpeed::Run, eCatchRunSpeed::Jog, eCatchRunSpeed::Walk, eCatchRunSpeed::Stand}) {
        if (auto chase =
                CatchSolver::SolveCatchForChase(fielder, speed, fielder.ClipTable(), index, segment, onlyThese)) {
            list.push_back(std::move(chase));
        }
    }
}

/// Of the first segments that offer any.
CatchList CatchesInFlight(Fielder& fielder, const VozazeziTrajectory& path, const std::vector<int>& indices,
                          bool returnFirstFound, bool onHit, const CatchSolver::Clips& onlyThese) {
    // The extra five frames apply just when the actual speed is exactly zero; a fielder who is
    // already moving, however slowly, pays the reaction delay alone.
    const float delay =
        ReactionDelayOf(fielder) + (fielder.ActualMoveSpeed() == 0.0f ? kStandingStartFrames * FrameTime() : 0.0f);
    // The loop stops once more segments than this have given catches. A search for the first catch
    // therefore looks at two fruitful segments at most, and a full search at three; segments
    // without a catch do not count.
    const int mostLaterSegments = returnFirstFound ? 1 : 2;
    CatchList catches;
    int segmentsFound = 0;
    float firstCatchTime = 0.0f;
    for (const int index : indices) {
        const VozazeziSubTrajectory& segment = path.SubTrajectory()[index];
        // A point segment has no flight to search, and GetCatchesList adds the chases or fake
        // catches for the end of the path itself. Breaking here keeps them from being listed
        // twice.
        if (segment.IsPoint() || segmentsFound > mostLaterSegments) {
            break;
        }
        const CatchSolver::Search search{fielder,
                                         segment,
                                         index,
                                         {PlayTime(), path.StartTime(), segment.StartTime(), segment.Duration(), delay},
                                         fielder.ClipTable(),
                                         returnFirstFound,
                                         onlyThese};
        const CatchList found =
            CatchSolver::GetPossibleCatches(CatchSolver::GetRangeParams(fielder, segment, index, onHit), search);
        if (found.empty()) {
            continue;
        }

        // The found list is already ordered. On a later segment a dive at the front means that no
        // real catch of another kind was found there, since OrderList puts those ahead of dives.
        const bool isDive = found.front()->CatchType == eCatchType::Diving;
        // The count goes up for any fruitful segment, even when the branches below then drop its
        // catches.
        if (segmentsFound++ == 0) {
            catches = found;
            firstCatchTime = found.front()->BestCatchTime();
            // A catch on the first segment, or one that is no dive, settles the search. Only a
            // dive on a later hop makes it worth looking one fruitful segment further for
            // something easier.
            if (returnFirstFound && (index == 0 || !isDive)) {
                break;
            }
        } else if (!returnFirstFound) {
            Append(catches, found);
        } else if (!isDive) {
            // With a dive at 3.0, a plain catch at 4.5 costs 1.5 and goes to the front, where
            // GetFirstBestCatch will pick it. One at 5.5 costs 2.5 and is placed behind the dive.
            // A second dive is left out altogether.
            const bool isWorthWaiting = found.front()->BestCatchTime() - firstCatchTime <= kLongestWaitForPlainCatch;
            catches.insert(isWorthWaiting ? catches.begin() : catches.end(), found.begin(), found.end());
        }
    }
    return catches;
}
}  // namespace

// Gathers catches in flight first, then those at the end of the path, then prunes. With
// returnFirstFound the search stops early, yet the entries for the end of the path are still
// added, so the list can hold more than one catch.
CatchList CatchSolver::GetCatchesList(Fielder& fielder, const VozazeziTrajectory& trajectory, int startTrajectoryIndex,
                                      bool returnFirstFound, bool onHit, const Clips& onlyCheckTheseCatches) {
    const std::vector<int> indices =
        FilterUnreachableTrajectories(fielder, fielder.ClipTable(), trajectory, startTrajectoryIndex);
    CatchList catches = CatchesInFlight(fielder, trajectory, indices, returnFirstFound, onHit, onlyCheckTheseCatches);

    const int last = trajectory.LastTrajectoryIndex();
    // The last segment stands for where the ball ends up; both the fake catches and the chases
    // below are solved against it.
    const VozazeziSubTrajectory& atRest = trajectory.SubTrajectory().back();
    // A ball that leaves the field cannot be chased to rest, so the fielder gets runs to the fence
    // instead, at the two higher speeds only.
    if (trajectory.TerminateOutside()) {
        for (const eCatchRunSpeed speed : {eCatchRunSpeed::Run, eCatchRunSpeed::Jog}) {
            catches.push_back(CreateFakeCatch(fielder, speed, last, trajectory.FirstFenceTime(), atRest));
        }
    } else {
        AppendChases(catches, fielder, last, atRest, onlyCheckTheseCatches);
    }

    // These three steps come after the chases and fake catches have been added, so they apply to
    // those entries as well. Adding a catch below this point would let it skip the wall and speed
    // rules.
    ModifyForWallCatches(fielder, catches);
    RemoveCatchesBeyondTheWall(trajectory, catches);
    RemoveCatchesOutsideFieldersSpeedRange(fielder, catches);
    return catches;
}

// Relies on the order made by CatchesInFlight: the front entry is the preferred catch, or a chase
// or fake catch when nothing can be caught in flight. Returns null when pruning leaves the list
// empty.
std::shared_ptr<CatchTypeRange> CatchSolver::GetFirstBestCatch(Fielder& fielder, const VozazeziTrajectory& trajectory,
                                                               int startTrajectoryIndex) {
    // Passing false for onHit makes GetRangeParams offer force-outs and leave out comebackers and
    // glides.
    const CatchList catches = GetCatchesList(fielder, trajectory, startTrajectoryIndex, true, false);
    return catches.empty() ? nullptr : catches.front();
}

// Walks the segments in order and returns the catches of the first one that has any, so a catch
// before a bounce wins over one after it. The result is empty when no segment gives a catch.
CatchList CatchSolver::GetCatchesForThrow(Fielder& fielder, const VozazeziTrajectory& trajectory) {
    // One kind only: a plain catch made standing still. The empty last table means no misses are
    // tried, because GetCatchesFromRange gives up at once on an empty table.
    const CatchRangeSolvingParams params[] = {
        {Tuning(fielder.Match()), eCatchType::General, fielder.IsOutfielder(), true, ThrowCatchList(), {}}};
    const Clips anyClip;
    for (int index = 0; index <= trajectory.LastTrajectoryIndex(); ++index) {
        const VozazeziSubTrajectory& segment = trajectory.SubTrajectory()[index];
        // The receiver of a throw is given no reaction delay, unlike a fielder going after a hit
        // in CatchesInFlight.
        const CatchTiming timing(PlayTime(), trajectory.StartTime(), segment.StartTime(), segment.Duration(), 0.0f);
        CatchList found =
            GetPossibleCatches(params, {fielder, segment, index, timing, fielder.ClipTable(), true, anyClip});
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

// Picks the segments worth a full search by a rough test with a single clip time and a single
// radius. It may let through segments that later give no catch; its job is to save the costly
// solving on those clearly out of reach. The last index is always in the result.
std::vector<int> CatchSolver::FilterUnreachableTrajectories(Fielder& fielder, const AnimationData& animData,
                                                            const VozazeziTrajectory& trajectory, int startIndex) {
    // Only the clip's EventTime is taken from this probe. A forced catch is judged by a standing
    // stretch, anything else by a running dive.
    const TransitionConditionsData probe =
        fielder.isForceCatching()
            ? fielder.CatchConditions(eCatchRunSpeed::Stand, eCatchHeight::Low, eCatchSide::Left, eCatchType::Reaching,
                                      false, true, fielder.IsFlyballGlide())
            : fielder.CatchConditions(eCatchRunSpeed::Run, eCatchHeight::Ground, eCatchSide::Middle, eCatchType::Diving,
                                      false, false, fielder.IsFlyballGlide());
    const ThrowCatchTagData* clip = animData.FirstClipFor(probe.GetConditionsList(), eAnimationGroups::Catch);
    // Without a matching clip the average time of a dive stands in, so the test still has an
    // animation time to subtract.
    const float animTime =
        clip != nullptr ? clip->EventTime : AIManager::Instance()->GetAverageAnimTime(eCatchType::Diving);
    // The miss radius of a dive is used here, so that a segment where a fielder could merely dive
    // in vain is kept too.
    const float radius =
        GetCatchReachRange(Tuning(fielder.Match()), eCatchType::Diving, true, fielder.IsOutfielder()).max;
    const float delay = ReactionDelayOf(fielder);
    const int last = trajectory.LastTrajectoryIndex();

    std::vector<int> indices;
    // A negative start index means the beginning of the path; it would otherwise index before the
    // first segment.
    startIndex = std::max(0, startIndex);
    // While the ball is still on a ballistic first segment, that segment is taken without a reach
    // test. The index then moves on, so the search below begins at segment 1 and does not add 0
    // again.
    if (startIndex == 0 && trajectory.GetSubTrajectoryIndex(PlayTime()) <= 0 &&
        trajectory.SubTrajectory().front().IsDynamicBallistic()) {
        indices.push_back(startIndex++);
    }
    // A ball that rebounds may come within reach again, so each stretch between two walls is searched by itself.
    for (int event = 0; trajectory.FenceEventCount() > 1 && event < trajectory.FenceEventCount() && startIndex < last;
         ++event) {
        // With start 1, last segment 7 and fence events in segments 2 and 4, the stretches
        // searched are 1 to 2, 3 to 4 and, after the loop, 5 to 7.
        const int endIndex = trajectory.GetSubTrajectoryIndex(trajectory.GetFenceEvent(event)->Time);
        AddReachableTrajectoryIndexes(fielder, startIndex, endIndex, trajectory, animTime, radius, delay, indices);
        // The clamp keeps the start from moving back when two events fall in the same segment.
        // After an event in segment 2 the start is 3; a second event there searches 3 to 2, which
        // is empty, and leaves the start at 3.
        startIndex = engine::Clamp(endIndex + 1, startIndex, last);
    }
    AddReachableTrajectoryIndexes(fielder, startIndex, last, trajectory, animTime, radius, delay, indices);
    // AddReachableTrajectoryIndexes never adds the last index, so it is added here, reachable or
    // not. It can already be present when the path has a single segment and that one was taken
    // above.
    if (std::ranges::find(indices, last) == indices.end()) {
        indices.push_back(last);
    }
    return indices;
}

// Adds one unbroken run of reachable indices from the stretch. Unreachable segments before the run
// are skipped, and the first one after it ends the search.
void CatchSolver::AddReachableTrajectoryIndexes(const Fielder& fielder, int startIndex, int endIndex,
                                                const VozazeziTrajectory& trajectory, float animTime, float animRadius,
                                                float delay, std::vector<int>& result) {
    const std::vector<VozazeziSubTrajectory>& segments = trajectory.SubTrajectory();
    const int last = trajectory.LastTrajectoryIndex();
    const int first = std::min(startIndex, last);
    bool wasReachable = false;
    for (int index = first; index <= endIndex; ++index) {
        const VozazeziSubTrajectory& segment = segments[index];
        const float span = segments[endIndex].StartTime() - segments[first].StartTime();
        const float runTime =
            CatchTiming(PlayTime(), trajectory.StartTime(), segment.StartTime(), span, delay).MovementTime - animTime;
        const float reach = MovementUtils::DistanceCoveredInTime(Tuning(fielder.Match()), fielder.MaxMovingSpeed(),
                                                                 std::max(0.0f, runTime), fielder.ActualMoveSpeed());
        const bool isReachable =
            runTime > 0.0f || segment.IsPoint() ||
            TrajectoryUtil::IsTrajectoryReachable(Ground(segment.StartPosition()), Ground(segment.EndPosition()),
                                                  fielder.GetXZPosition(), reach + animRadius, kReachablePrecision);
        // The last segment is left to the caller, which adds it in any case. The lookup keeps an
        // index from appearing twice in a result that is filled over several calls.
        if (isReachable && index < last && std::ranges::find(result, index) == result.end()) {
            result.push_back(index);
        }
        // Once the ball has passed out of reach, the rest of the stretch is given up. This is why
        // the caller splits the path at the fence events: a rebound needs a fresh start of this
        // flag.
        if (wasReachable && !isReachable) {
            return;
        }
        wasReachable = isReachable;
    }
}

// Tries the kinds of catch in the order given and returns what they find, sorted by OrderList. The
// order of rangeParams matters, because a kind that is out of reach ends the search and the kinds
// after it are not tried.
CatchList CatchSolver::GetPossibleCatches(std::span<const CatchRangeSolvingParams> rangeParams, const Search& search) {
    const VozazeziSubTrajectory& segment = search.segment;
    CatchList catches;
    if (segment.IsPoint()) {
        // Search carries a segment but no path, so whether the ball ends outside is read from the
        // match's ball.
        const VozazeziTrajectory& path = *Ball(search.fielder.Match()).Trajectory();
        if (path.TerminateOutside()) {
            return {CreateFakeCatch(search.fielder, eCatchRunSpeed::Run, search.trajectoryIndex, path.FirstFenceTime(),
                                    segment)};
        }
        AppendChases(catches, search.fielder, search.trajectoryIndex, segment, {});
        return catches;
    }

    const ComebackerTunables& comebackers = Tuning(search.fielder.Match()).Comebackers();
    // Both limits are inclusive: a ball exactly at the lower speed limit and exactly at the upper
    // height limit still counts as a comebacker.
    const bool isHardAndLow =
        engine::Length(segment.Trajectory().HorizontalVelocity()) >= comebackers.VelocityLowerLimit &&
        segment.GetMaxHeight() <= comebackers.HeightUpperLimit;
    // On later hops of a first-catch search one good kind is enough, unless the ball may be taken
    // barehanded; then the plain catch, which comes after the stretch in the list, must still get
    // its turn.
    const bool wantsEveryType =
        search.trajectoryIndex < 1 || !search.returnFirstFound || segment.Trajectory().IsBarehandedCatchPossible();
    for (const CatchRangeSolvingParams& params : rangeParams) {
        if (params.CatchType == eCatchType::Comebacker && !isHardAndLow) {
            continue;
        }
        bool solutionFound = false;
        const std::optional<CatchList> found = params.GetCatches(search, solutionFound);
        // A ball that never comes within reach ends the search of this segment: a hard ball that goes by the pitcher
        // is nothing for him to dive or stretch for.
        if (!found && (!solutionFound || !params.Stationnary)) {
            break;
        }
        // An empty list differs from no list. No list means that the ball never came near enough;
        // an empty one means that it did, but at the wrong height or with no fitting clip, so the
        // next kind may still succeed.
        if (!found || found->empty()) {
            continue;
        }
        Append(catches, *found);
        // A dive does not end the search, because a later kind may offer an easier catch of the
        // same ball.
        if (!wantsEveryType && params.CatchType != eCatchType::Diving) {
            break;
        }
    }
    OrderList(catches, search.trajectoryIndex);
    return catches;
}

// Tries the real catches and then the intentional misses, each with its own radius and table. The
// second call overwrites solutionFound, so after a full run the flag speaks of the misses, and it
// is false when the miss table is empty.
std::optional<CatchList> CatchSolver::CatchRangeSolvingParams::GetCatches(const Search& search,
                                                                          bool& solutionFound) const {
    std::optional<CatchList> catches =
        GetCatchesFromRange(search, CatchType, false, RangeDistance, CatchesToCheck, Stationnary, solutionFound);
    // A real catch makes the misses pointless in a first-catch search. A full search goes on and
    // returns both.
    if (catches && !catches->empty() && search.returnFirstFound) {
        return catches;
    }
    const std::optional<CatchList> misses =
        GetCatchesFromRange(search, CatchType, true, MissRangeDistance, MissCatchesToCheck, Stationnary, solutionFound);
    // This may still return no list at all, which tells GetPossibleCatches that the ball was out
    // of reach.
    if (!misses || misses->empty()) {
        return catches;
    }
    if (!catches) {
        return misses;
    }
    Append(*catches, *misses);
    return catches;
}

// Narrows in three steps: times when the ball is within the radius on the ground plane, then those
// at which its height suits the catch, then the clips that fit the remaining windows. No value
// means the first step failed or the table is empty.
std::optional<CatchList> CatchSolver::GetCatchesFromRange(const Search& search, eCatchType catchType, bool missCatch,
                                                          float rangeRadius, SolvingTable catchParamsList,
                                                          bool stationnary, bool& foundSolutions) {
    // Cleared first so that an early return does not leave the answer of a previous call in place.
    foundSolutions = false;
    if (catchParamsList.empty()) {
        return std::nullopt;
    }
    const Fielder& fielder = search.fielder;
    const ITrajectory& motion = search.segment.Trajectory();
    // A stationary catch asks when the ball crosses a circle around the fielder's present spot.
    // Otherwise the fielder's run counts too, with his speed, delay and the average animation time
    // of this kind.
    const std::optional<Ranges> inReach =
        stationnary ? TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
                          0.0f, motion.Duration(), fielder.GetXZPosition(), rangeRadius,
                          motion.HorizontalAcceleration(), motion.HorizontalVelocity(), search.segment.StartPosition())
                    : GetCatchRanges(search.segment, search.timing, fielder.Acceleration(), fielder.ActualMoveSpeed(),
                                     fielder.MaxMovingSpeed(), fielder.GetXZPosition(), rangeRadius,
                                     AIManager::Instance()->GetAverageAnimTime(catchType));
    if (!inReach || inReach->empty()) {
        return std::nullopt;
    }

    Ranges windows = GetTimeRangesLimitedWithHeight(
        GetCatchHeightRange(Tuning(fielder.Match()), catchType, missCatch, fielder.IsOutfielder()), search.segment,
        *inReach);
    // Set before any clip is tried, so it can be true while the returned list is empty.
    foundSolutions = !windows.empty();
    CatchList catches;
    // The same windows object is handed to one table row after another, so the order of the rows
    // is part of the result.
    for (const CatchSolvingParams& params : catchParamsList) {
        ResolveCatchForAnimation(search, params, windows, catches);
    }
    return catches;
}

// Makes an open-ended catch in which the fielder runs to where the segment ends and picks the ball
// up from the ground. Returns null when no clip suits the speed, which AppendChases skips.
std::shared_ptr<CatchTypeRange> CatchSolver::SolveCatchForChase(Fielder& fielder, eCatchRunSpeed speed,
                                                                const AnimationData& animData, int trajectoryIndex,
                                                                const VozazeziSubTrajectory& segment,
                                                                const Clips& onlyCheckTheseCatches) {
    const bool isGlide = fielder.IsFlyballGlide();
    const ThrowCatchTagData* clip = nullptr;
    if (onlyCheckTheseCatches.empty() && !isGlide) {
        // Without a glide the request holds nothing but these kinds.
        clip = animData.FirstCatchClipFor(speed, eCatchHeight::Ground, eCatchSide::Middle, eCatchType::General, true,
                                          false);
    } else {
        const TransitionConditionsData request = fielder.CatchConditions(
            speed, eCatchHeight::Ground, eCatchSide::Middle, eCatchType::General, true, false, isGlide);
        const ConditionsList& conditions = request.GetConditionsList();
        // With a list of permitted clips the choice is made among those alone, and the full table
        // is not consulted.
        clip = onlyCheckTheseCatches.empty()
                   ? animData.FirstClipFor(conditions, eAnimationGroups::Catch)
                   : AnimationData::GetAnimationData(onlyCheckTheseCatches, conditions, eAnimationGroups::Catch);
    }
    // A missing clip for one speed is an ordinary outcome. It is logged as an error only when the
    // whole table is empty.
    if (clip == nullptr) {
        if (animData.IsEmpty()) {
            framework::Log::Error("Could not find an animation for the chase catch.");
        }
        return nullptr;
    }

    auto chase = std::make_shared<CatchTypeRange>();
    chase->SetClip(*clip);
    chase->CatchType = eCatchType::Chasing;
    chase->CatchHeight = eCatchHeight::Ground;
    chase->Side = eCatchSide::Middle;
    chase->Speed = speed;
    chase->TrajectoryIndex = trajectoryIndex;
    chase->StartPosition = fielder.GetXZPosition();
    chase->BareHanded = true;

    // The ball is chased to where it comes to rest.
    const float distance = engine::Distance(fielder.GetXZPosition(), Ground(segment.EndPosition()));
    // Standing has its own formula; the other speeds run the distance with the top speed of their
    // animation.
    const float runTime = speed == eCatchRunSpeed::Stand
                              ? MovementUtils::StandingTime(Tuning(fielder.Match()), fielder.ActualMoveSpeed(),
                                                            fielder.MaxMovingSpeed(), distance)
                              : MovementUtils::RunningTime(Tuning(fielder.Match()), fielder.ActualMoveSpeed(),
                                                           fielder.AnimRunSpeedToMaxMoveSpeed(speed), distance);
    // The chase cannot end before the segment begins. With the play at 2.0, a run of 3.0 and a
    // segment starting at 6.0, the catch is at 6.0 rather than 5.0.
    const float catchTime = std::max(segment.StartTime(), PlayTime() + runTime);
    // The exchange is evaluated only when the time test holds, so the flag is not used up by a
    // chase that gives no cause for the warning.
    if (catchTime < segment.EndTime() &&
        !std::exchange(engine::Global<ChaseWarnings>().didFirstCatchChaseWarning, true)) {
        framework::Log::Warning("@@ Chase take less time then for the ball to reach the end of its trajectory");
    }
    // The first detail is the earliest pickup; the infinite one leaves the end open, since a ball
    // at rest can be taken at any later time. GetCatchDetail caps the time at the path's end when
    // it looks up the ball, so both get a real position.
    for (const float time : {catchTime, engine::kInfinity}) {
        chase->AddCatchDetails(fielder.Match(), GetCatchDetail(fielder, eCatchType::Chasing, true, eCatchSide::Middle,
                                                               *clip, time, false, false));
    }
    return chase;
}

// Gives a fielder something to run to when the ball leaves the field. There is no clip, so the
// animation time is zero and the catch, trigger and hand-switch times are one and the same.
std::shared_ptr<CatchTypeRange> CatchSolver::CreateFakeCatch(const Fielder& fielder, eCatchRunSpeed speed,
                                                             int trajectoryIndex, float fenceEventTime,
                                                             const VozazeziSubTrajectory& segment) {
    auto fake = std::make_shared<CatchTypeRange>();
    fake->AnimationStateId = "FakeCatch";
    fake->CatchType = eCatchType::Fake;
    fake->CatchHeight = eCatchHeight::Ground;
    fake->Side = eCatchSide::Middle;
    fake->Speed = speed;
    fake->TrajectoryIndex = trajectoryIndex;
    fake->AnimationTime = 0.0f;
    fake->StartPosition = fielder.GetXZPosition();
    fake->BareHanded = true;

    // The later of the two times is used so that the segment is not asked for a position before
    // its own start.
    const engine::Vec3 ball = segment.GetPosition(std::max(fenceEventTime, segment.StartTime()));
    const FenceEvent* fence = Ball(fielder.Match()).Trajectory()->FirstFenceEvent();
    // The spot is one capsule radius away from the ball along the fence's normal, which leaves
    // room for the fielder's body. Without a fence event it is the point under the ball.
    const engine::Vec2 spot =
        Ground(ball) +
        (fence != nullptr ? engine::Normalized(Ground(fence->Normal)) * kCapsuleRadius : engine::Vec2(0.0f));
    const float runTime = MovementUtils::RunningTime(
        Tuning(fielder.Match()), fielder.ActualMoveSpeed(), fielder.AnimRunSpeedToMaxMoveSpeed(speed),
        engine::Distance(fielder.GetXZPosition(), Ground(ball)) - kCapsuleRadius);
    for (const float time : {std::max(segment.StartTime(), PlayTime() + runTime), engine::kInfinity}) {
        fake->AddCatchDetails(fielder.Match(), {spot, ball, time, time, time, 0.0f});
    }
    return fake;
}

// Both sorts are stable, so catches that compare equal stay in the order in which the kinds and
// table rows found them.
void CatchSolver::OrderList(CatchList& catches, int trajectoryIndex) {
    if (trajectoryIndex == 0) {
        std::ranges::stable_sort(catches, CatchSorter{});
        return;
    }
    // Plain catches, then dives, then misses; the earliest first within each.
    std::ranges::stable_sort(catches, {}, [](const auto& option) {
        // False sorts before true. A plain catch at 3.2, a dive at 2.9 and a miss at 2.5 come out
        // in just that order, although their times run the other way.
        return std::tuple(option->IntentionalMiss, !option->IntentionalMiss && option->CatchType == eCatchType::Diving,
                          option->MinTime());
    });
}

// Negative means that x goes first. The larger risk value wins, as GetCatchRiskValue gives higher
// numbers to preferred catches.
int CatchSolver::CatchSorter::Compare(const CatchTypeRange& x, const CatchTypeRange& y) {
    if (x.SafestRisk() != y.SafestRisk()) {
        return x.SafestRisk() > y.SafestRisk() ? -1 : 1;
    }
    const bool isXPlain = x.CatchType == eCatchType::General;
    const bool isYPlain = y.CatchType == eCatchType::General;
    if (isXPlain != isYPlain) {
        return isXPlain ? -1 : 1;
    }
    // Speed decides only between two plain catches, where the lower one goes first. Other kinds
    // with equal risk are left as they were found.
    if (!isXPlain || x.Speed == y.Speed) {
        return 0;
    }
    return x.Speed < y.Speed ? -1 : 1;
}

// Drops catches that need a speed above the fielder's own. The comparison depends on the speed
// enum rising from slow to fast.
void CatchSolver::RemoveCatchesOutsideFieldersSpeedRange(const Fielder& fielder, CatchList& catches) {
    constexpr float kSpeedMargin = 0.1f;
    // The margin is taken off before the conversion: a top speed of 7.0 is classed as 6.9. The
    // clamp keeps a very slow fielder from giving a negative speed.
    const eCatchRunSpeed fastest =
        eCatchRunSpeedExt::MoveSpeedToEnumSpeed(std::max(fielder.MaxMovingSpeed() - kSpeedMargin, 0.0f));
    std::erase_if(catches, [&](const auto& option) { return option->Speed > fastest; });
}

// Returns the squared distance on the ground plane, so callers must compare it with squared
// values. An empty list gives infinity.
float CatchSolver::GetClosestCatchSqrDistanceInList(engine::Vec2 referencePos, const CatchList& list) {
    float closest = engine::kInfinity;
    for (const auto& option : list) {
        closest = std::min(closest, engine::SqrLength(Ground(option->MinDetail.BallPosition) - referencePos));
    }
    return closest;
}

// The empty test is needed because std::ranges::min requires at least one element. Of equal times
// the first in the list wins.
std::shared_ptr<CatchTypeRange> CatchSolver::GetBestTimeInList(const CatchList& list) {
    return list.empty() ? nullptr : std::ranges::min(list, {}, &CatchTypeRange::BestCatchTime);
}

// Replaces the stored list of each fielder. For a path that ends outside the search does not stop
// at the first catch, so the list covers more of the flight.
void CatchSolver::AssignCatches(const std::vector<Fielder*>& fielders, const VozazeziTrajectory& trajectory,
                                bool onHit) {
    for (Fielder* fielder : fielders) {
        fielder->SetCatches(GetCatchesList(*fielder, trajectory, 0, !trajectory.TerminateOutside(), onHit));
    }
}

// Chooses in three tiers: those who can catch on the first segment, then those whose best is a
// fake catch at the fence, then whoever is earliest. A glide is left out when a fielder's best
// catch is looked up.
Fielder* CatchSolver::FindBestCatcherFromPosition(const std::vector<Fielder*>& fielders) {
    std::vector<Fielder*> onTheFly;
    std::vector<Fielder*> atTheFence;
    for (Fielder* fielder : fielders) {
        const auto best = fielder->BestCatchNotOfType(eCatchType::FlyballGlide);
        if (best && best->TrajectoryIndex == 0) {
            onTheFly.push_back(fielder);
        } else if (best && best->CatchType == eCatchType::Fake) {
            atTheFence.push_back(fielder);
        }
    }
    if (!onTheFly.empty()) {
        // Starts with the first candidate and changes only for a better one, so the order of the
        // fielders settles ties.
        Fielder* best = onTheFly.front();
        for (Fielder* fielder : onTheFly) {
            if (fielder->IsBetterCatcherThan(*best)) {
                best = fielder;
            }
        }
        return best;
    }
    // Reached also when fielders do have catches, but only on later hops; such fielders were put
    // in neither group and are compared by time.
    if (atTheFence.empty()) {
        return FindBestCatcherFromTime(fielders);
    }
    // Among those running to the fence, the one with the shortest way to his own catch position
    // wins.
    return std::ranges::min(atTheFence, {}, [](const Fielder* fielder) {
        return engine::Distance(fielder->GetXZPosition(), Ground(fielder->GetBestCatchPosition()));
    });
}

// Takes the fielder with the earliest catch in his stored list; the first one wins a tie. Returns
// null when there are no fielders or all their lists are empty.
Fielder* CatchSolver::FindBestCatcherFromTime(const std::vector<Fielder*>& fielders) {
    Fielder* best = nullptr;
    float bestTime = engine::kInfinity;
    for (Fielder* fielder : fielders) {
        const auto earliest = GetBestTimeInList(fielder->Catches());
        // The null test on best lets a fielder whose earliest time is infinite still be chosen, as
        // infinity is not less than the starting value.
        if (earliest && (best == nullptr || earliest->BestCatchTime() < bestTime)) {
            best = fielder;
            bestTime = earliest->BestCatchTime();
        }
    }
    return best;
}

}  // namespace game
