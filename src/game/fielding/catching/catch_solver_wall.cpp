/*
 * Turns ordinary catch options into wall catches when the ball's path meets the fence, and drops
 * options that come too late because the ball has already left the park. ModifyForWallCatches
 * walks the option list: ValidateWallCatch picks the kind of catch, the clip table supplies an
 * animation, CalculateNewCatchDetails works out time and place, and MakeWallCatch builds the
 * option that replaces the old one. RemoveCatchesBeyondTheWall spares options flagged as wall
 * catches, so it has to run after that replacement.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

// Catches against the outfield wall.
namespace {
// The values of "iWallDistance".
constexpr int kOverLowWallStanding = 0;
constexpr int kLeapAtHighWall = 1;
constexpr int kRunAtHighWall = 2;
constexpr int kOverLowWallMoving = 3;
// For a ball that bounces before it meets a high wall and stays in the park.
constexpr int kCaromOffHighWall = 4;

// Index 0 is the stretch before the first bounce, so a fence time inside it means the ball has not
// touched the ground yet.
bool ReachesFenceOnTheFly(const VozazeziTrajectory& path) {
    return path.GetSubTrajectoryIndex(path.FirstFenceTime()) == 0;
}

bool IsPlayedAtTheWall(const FielderConstants& tuning, const VozazeziTrajectory& path) {
    const FenceEvent* fence = path.FirstFenceEvent();
    // ModifyForWallCatches dereferences the fence event without a check of its own and relies on
    // this test having returned false for a path with no fence contact.
    if (fence == nullptr) {
        return false;
    }
    const float gapSquared =
        engine::SqrLength(Ground(path.GetPosition(path.FirstBounceTime()) - path.GetPosition(fence->Time)));
    if (gapSquared > 0.0f && gapSquared < tuning.RunningWallCatchDistance()) {
        return true;
    }
    // Without a bounce close to the fence, the ball must get there in the air and either strike
    // the wall or end outside the park.
    return (fence->Collide || path.TerminateOutside()) && ReachesFenceOnTheFly(path);
}

std::shared_ptr<CatchTypeRange> MakeWallCatch(const CatchSolver::WallCatch& kind, const ThrowCatchTagData& clip,
                                              CatchDetails earliest, engine::Vec2 startPosition) {
    auto option = std::make_shared<CatchTypeRange>();
    option->SetClip(clip);
    option->CatchType = kind.catchType;
    option->CatchHeight = kind.height;
    option->Side = eCatchSide::Middle;
    option->Speed = kind.runningSpeed;
    option->TrajectoryIndex = 0;
    option->StartPosition = startPosition;
    option->IsWallCatch = true;
    option->WallDistance = kind.wallDistance;
    option->WallCatchSide = 1;

    // The details arrive by value and the risk is set before they are copied, so the earliest and
    // latest ends of the window carry the same risk.
    earliest.Risk = static_cast<float>(CatchSolver::GetCatchRiskValue(kind.catchType, eCatchSide::Middle, 0, false,
                                                                      eCatchRunSpeedExt::Moving(kind.runningSpeed)));
    // The buffer counts frames. For kRunAtHighWall it is 10, so with a frame time of 1/60 s the
    // window is about 0.17 s long.
    const float window = FrameTime() * CatchSolver::GetWallCatchMaxTimeBuffer(kind.wallDistance);
    CatchDetails latest = earliest;
    // The three times move together, which keeps the animation's trigger and hand switch at the
    // same offsets from the catch. The positions stay as they are, so both ends of the window
    // describe the same spot.
    latest.Time += window;
    latest.AnimTriggerTime += window;
    latest.SwitchHandTime += window;
    option->OverrideMinDetail(earliest);
    option->OverrideMaxDetail(latest);
    return option;
}
}  // namespace

// The height is rounded to one decimal before the comparison, so tiny differences in fence
// geometry don't change the class. With a limit of 2.4, a wall of 2.44 rounds to 2.4 and is low,
// while 2.46 rounds to 2.5 and is high. A wall exactly at the limit is low.
bool CatchSolver::IsHighWall(const FielderConstants& tuning, float wallHeight) {
    return static_cast<float>(std::round(wallHeight * 10.0) / 10.0) > tuning.WallCatches().LowWallMaxHeight;
}

// Gives the length of the catch window in frames: 5 at a low wall, 10 for a running catch at a
// high wall, 15 for a leap or a carom.
float CatchSolver::GetWallCatchMaxTimeBuffer(int wallDistance) {
    if (wallDistance == kOverLowWallStanding || wallDistance == kOverLowWallMoving) {
        return 5.0f;
    }
    return wallDistance == kRunAtHighWall ? 10.0f : 15.0f;
}

// Maps an ordinary option to a wall catch, or returns nothing when the option should stay
// ordinary. The tests depend on their order, as later ones assume the cases above them are gone.
std::optional<CatchSolver::WallCatch> CatchSolver::ValidateWallCatch(const CatchTypeRange& currentCatch,
                                                                     const VozazeziTrajectory& trajectory,
                                                                     bool isHighWall) {
    const bool isOnTheFly = ReachesFenceOnTheFly(trajectory);
    const bool clearsTheWall = trajectory.TerminateOutside() && isOnTheFly;
    // A low wall is the one case open to a standing fielder, and it keeps the option's own speed.
    // The high wall results below are all set to Run.
    if (clearsTheWall && !isHighWall) {
        return WallCatch{currentCatch.Speed, eCatchHeight::Medium, eCatchType::General,
                         currentCatch.MovingCatch() ? kOverLowWallMoving : kOverLowWallStanding};
    }
    // From here on the wall is high and the fielder is moving. A low wall that the ball does not
    // clear on the fly gives no wall catch.
    if (!isHighWall || !currentCatch.MovingCatch()) {
        return std::nullopt;
    }

    const WallCatch leap{eCatchRunSpeed::Run, eCatchHeight::Jump, eCatchType::Jumping, kLeapAtHighWall};
    if (clearsTheWall) {
        return leap;
    }
    if (!trajectory.TerminateOutside() && !isOnTheFly) {
        return WallCatch{eCatchRunSpeed::Run, eCatchHeight::Medium, eCatchType::General, kCaromOffHighWall};
    }
    // What remains is a ball that hits the high wall on the fly and stays in, or one that bounces
    // first and still ends outside. General and Reaching are both turned into a medium General
    // catch.
    if (currentCatch.CatchType == eCatchType::General || currentCatch.CatchType == eCatchType::Reaching) {
        return WallCatch{eCatchRunSpeed::Run, eCatchHeight::Medium, eCatchType::General, kRunAtHighWall};
    }
    // Other catch types keep their type and height at Medium or High. A Jump height becomes the
    // leap, and any other height gives no wall catch.
    if (currentCatch.CatchHeight == eCatchHeight::Medium || currentCatch.CatchHeight == eCatchHeight::High) {
        return WallCatch{eCatchRunSpeed::Run, currentCatch.CatchHeight, currentCatch.CatchType, kRunAtHighWall};
    }
    return currentCatch.CatchHeight == eCatchHeight::Jump ? std::optional(leap) : std::nullopt;
}

CatchDetails CatchSolver::CalculateNewCatchDetails(const ThrowCatchTagData& clip,
                                                   const VozazeziTrajectory& trajectory) {
    // Uses the first flight segment alone, so the path must have at least one.
    const VozazeziSubTrajectory& flight = trajectory.SubTrajectory().front();
    float first = 0.0f;
    float second = 0.0f;
    flight.Trajectory().Solve(clip.JointHeight, first, second, eAxisType::Y_AXIS);

    CatchDetails details;
    // The ball can pass the joint height twice, going up and coming down, and the larger root is
    // the descent. With a start time of 0 and roots 0.4 and 3.1, the catch is at 3.1; an EventTime
    // of 0.5 then puts the trigger at 2.6.
    details.Time = flight.StartTime() + std::max(first, second);
    details.AnimTriggerTime = details.Time - clip.EventTime;
    details.SwitchHandTime = details.AnimTriggerTime + clip.AllowedTransitionTime;
    details.BallPosition = trajectory.GetPosition(details.Time);
    details.FielderPosition = Ground(details.BallPosition);
    if (trajectory.TerminateOutside()) {
        const float beyondTheWall =
            engine::Distance(details.FielderPosition, Ground(trajectory.GetPosition(trajectory.FirstFenceTime())));
        // The catch point lies past the fence, so the fielder is shifted along the fence normal by
        // the overshoot plus one capsule radius. An overshoot of 1.5 with a radius of 0.4 gives a
        // shift of 1.9.
        details.FielderPosition += Ground(trajectory.FirstFenceEvent()->Normal) * (beyondTheWall + kCapsuleRadius);
    }
    return details;
}

void CatchSolver::ModifyForWallCatches(Fielder& fielder, CatchList& foundCatches) {
    const BallGameModel& match = fielder.Match();
    const VozazeziTrajectory& path = *Ball(match).Trajectory();
    if (!IsPlayedAtTheWall(Tuning(match), path)) {
        return;
    }
    const FenceEvent& fence = *path.FirstFenceEvent();
    const bool isHighWall = IsHighWall(Tuning(match), fence.WallHeight);
    for (std::shared_ptr<CatchTypeRange>& option : foundCatches) {
        // The first option on a later segment ends the whole pass, so options after it stay
        // unchanged even if their index is 0. The list is expected to hold the first segment's
        // options in front.
        if (option->TrajectoryIndex != 0) {
            return;
        }
        if (option->IntentionalMiss) {
            continue;
        }
        if (path.TerminateOutside() && ReachesFenceOnTheFly(path)) {
            // This changes the existing option before a wall catch is found, so it keeps the
            // position at the fence even if one of the checks below skips it.
            option->MinDetail.FielderPosition = Ground(path.GetPosition(fence.Time) + fence.Normal * kCapsuleRadius);
        }
        const std::optional<WallCatch> kind = ValidateWallCatch(*option, path, isHighWall);
        if (!kind) {
            continue;
        }
        const TransitionConditionsData request(kind->runningSpeed, kind->height, eCatchSide::Middle, kind->catchType,
                                               isHighWall ? 1 : 0, kind->wallDistance, 1);
        const ThrowCatchTagData* clip =
            AnimationData::GetAnimationData(CachedClips(eCatchCondition::isWallCatch, fielder.ClipTable()),
                                            request.GetConditionsList(), eAnimationGroups::Catch);
        // The lookup can return a clip that is not a wall catch, so the Id is checked too. In
        // either case the ordinary option stays in the list.
        if (clip == nullptr || clip->Id.find("WallCatch_") == std::string::npos) {
            continue;
        }
        const CatchDetails details = CalculateNewCatchDetails(*clip, path);
        // The ball must be within the clip's reach plus two capsule radii of the fielder: a reach
        // of 1.0 and a radius of 0.4 allow 1.8. Beyond that the pass stops, and replacements
        // already made remain.
        if (path.TerminateOutside() && engine::Distance(Ground(details.BallPosition), details.FielderPosition) >
                                           clip->AnimationRadiusXZ + 2.0f * kCapsuleRadius) {
            return;
        }
        // Assigning through the reference swaps the entry in place, so the list keeps its size and
        // order. The old option's start position carries over.
        option = MakeWallCatch(*kind, *clip, details, option->StartPosition);
    }
}

void CatchSolver::RemoveCatchesBeyondTheWall(const VozazeziTrajectory& trajectory, CatchList& foundCatches) {
    if (!trajectory.TerminateOutside()) {
        return;
    }
    // An option that starts exactly at the fence time is kept. Fake catches survive at any time,
    // since no ball has to be reached for them.
    std::erase_if(foundCatches, [&](const auto& option) {
        return option->MinTime() > trajectory.FirstFenceTime() && option->CatchType != eCatchType::Fake &&
               !option->IsWallCatch;
    });
}

}  // namespace game
