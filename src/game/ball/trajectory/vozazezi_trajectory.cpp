/*
 * Answers questions about a solved path by finding the segment that holds a time or a distance and
 * passing the question on to it. TrajectorySolver fills the private members during construction,
 * and the methods here only read them. Time lookups share one index search but treat a miss
 * differently: GetPosition falls back to the end position, SegmentAt to the first segment.
 * Distance searches walk the segments in order and use up the distance piece by piece. The list
 * must hold at least one segment, since the start, end and bounce queries read its front or back
 * unchecked.
 */
#include "game/ball/trajectory/vozazezi_trajectory.h"

#include <algorithm>
#include <cmath>

#include "engine/behaviour/navigation.h"
#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/trajectory_solver.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

VozazeziTrajectory::VozazeziTrajectory(const TrajectoryLaunch& launch, const BallConstants& ballConstants,
                                       const FenceSimpleCollisionDetection* fence)
    : VozazeziTrajectory(launch, TrajectoryTuning::FromMatch(ballConstants), fence) {}

VozazeziTrajectory::VozazeziTrajectory(const TrajectoryLaunch& launch, const TrajectoryTuning& tuning,
                                       const FenceSimpleCollisionDetection* fence) {
    // The default member initialisers have run before this body, so the solver writes into members
    // that already hold their defaults.
    TrajectorySolver(*this, launch, tuning, fence).Solve();
}

// Both ends of a segment count, so neighbours leave no gap: with segments 0 to 2 and 2 to 5, time
// 2 gives index 0 and time 3 gives index 1. A time in no segment gives -1.
int VozazeziTrajectory::GetSubTrajectoryIndex(float time) const {
    const auto found = std::ranges::find_if(_subTrajectories, [time](const VozazeziSubTrajectory& segment) {
        return segment.StartTime() <= time && time <= segment.EndTime();
    });
    return found == _subTrajectories.end() ? -1 : static_cast<int>(found - _subTrajectories.begin());
}

// The pointer refers into this path's own list and must not outlive the path.
const VozazeziSubTrajectory* VozazeziTrajectory::GetSubTrajectory(float time) const {
    const int index = GetSubTrajectoryIndex(time);
    return index < 0 ? nullptr : &_subTrajectories[index];
}

const VozazeziSubTrajectory& VozazeziTrajectory::SegmentAt(float time) const {
    return _subTrajectories[std::max(GetSubTrajectoryIndex(time), 0)];
}

engine::Vec3 VozazeziTrajectory::GetPosition(float time) const {
    const VozazeziSubTrajectory* segment = GetSubTrajectory(time);
    return segment != nullptr ? segment->GetPosition(time) : GetEndPosition();
}

engine::Vec3 VozazeziTrajectory::GetVelocityAtTime(float time) const {
    const VozazeziSubTrajectory& segment = SegmentAt(time);
    // The segment's velocity query does not clamp, so it is done here; a time before the start
    // yields the velocity at the start of the first segment.
    return segment.GetVelocityAtTime(ClampToTrajectory(time, segment));
}

float VozazeziTrajectory::GetMaxHeight() const {
    float height = 0.0f;
    for (const VozazeziSubTrajectory& segment : _subTrajectories) {
        height = std::max(height, segment.GetMaxHeight());
    }
    return height;
}

float VozazeziTrajectory::GetHeightAtPosXZ(int index, engine::Vec2 groundPos) const {
    // at() checks the index and throws std::out_of_range for a bad one; a negative index converts
    // to a huge unsigned value and throws too.
    return _subTrajectories.at(index).Trajectory().GetBallHeightAtXZ(groundPos);
}

// The comparison with minTime is strict, so passing the last answer back in moves on to a later
// crossing. With minTime 4 and crossings at 3 and 5, the first is passed over and 5 is returned.
// Without a match the output is 0.
bool VozazeziTrajectory::Solve(engine::Vec2 center, float radius, float minTime, float& solution) const {
    solution = 0.0f;
    for (const VozazeziSubTrajectory& segment : _subTrajectories) {
        if (segment.EndTime() <= minTime) {
            continue;
        }
        float times[2] = {};
        const unsigned count = segment.Solve(center, radius, times[0], times[1]);
        for (unsigned i = 0; i < count; ++i) {
            if (times[i] > minTime) {
                solution = times[i];
                return true;
            }
        }
    }
    return false;
}

// Each segment is asked for what the earlier ones left over: with lengths 30 and 10, a distance of
// 35 fails in the first and is asked of the second as 5.
bool VozazeziTrajectory::Solve(float distance, float& solution) const {
    for (const VozazeziSubTrajectory& segment : _subTrajectories) {
        if (segment.Solve(distance, solution)) {
            return true;
        }
        distance -= engine::Distance(ToVector2XZ(segment.StartPosition()), ToVector2XZ(segment.EndPosition()));
        // A flight's own answer ignores its drag and its climb, so it may miss a distance that it does cover.
        if (distance < 0.0f) {
            solution = segment.EndTime();
            return true;
        }
    }
    solution = EndTime();
    return false;
}

// Picks the segment by its ground length before solving, so a flight's own distance search is not
// used. A distance equal to the length still belongs to that segment.
bool VozazeziTrajectory::SolveCoveredDistance(float distance, float& solution) const {
    for (const VozazeziSubTrajectory& segment : _subTrajectories) {
        const float length = engine::Distance(ToVector2XZ(segment.StartPosition()), ToVector2XZ(segment.EndPosition()));
        if (distance > length) {
            distance -= length;
            continue;
        }
        // Past this branch the segment is a dynamic ballistic flight, which the static_cast below
        // relies on. When a rolling segment finds no time for a distance within its length, its
        // end time stands in.
        if (!segment.IsDynamicBallistic()) {
            if (!segment.Solve(distance, solution)) {
                solution = segment.EndTime();
            }
            return true;
        }
        // Along the ground a flight keeps its heading and loses speed at a steady rate:
        // distance = speed t + half the slowing t squared.
        const auto& flight = static_cast<const DynamicBallisticTrajectory&>(segment.Trajectory());
        const engine::Vec2 velocity = ToVector2XZ(flight.StartVelocity());
        const float speed = engine::Length(velocity);
        // Signed share of the acceleration along the heading, negative while the ball slows down.
        const float along = engine::Dot(flight.HorizontalAcceleration(), engine::Normalized(velocity));
        // The square of the ground speed left after this distance; negative means the ball would
        // stop short of it.
        const float discriminant = speed * speed + 2.0f * along * distance;
        // Either case ends with the segment's end time. The speed test also keeps a zero speed
        // with a zero distance from becoming 0 / 0 below.
        if (speed <= 0.0f || discriminant < 0.0f) {
            solution = segment.EndTime();
            return true;
        }
        // This form of the quadratic's earlier root does not divide by the acceleration, so it
        // holds without drag as well. With speed 20, acceleration -2 and distance 36, the
        // discriminant is 256 and the time is 72 / (20 + 16) = 2 after the segment's start.
        solution =
            ClampToTrajectory(segment.StartTime() + 2.0f * distance / (speed + std::sqrt(discriminant)), segment);
        return true;
    }
    solution = EndTime();
    return false;
}

// The range check also covers an empty list, for which LastFenceEvent asks for index -1 and gets
// null.
const FenceEvent* VozazeziTrajectory::GetFenceEvent(int index) const {
    return index >= 0 && index < FenceEventCount() ? &_fenceEvents[index] : nullptr;
}

float VozazeziTrajectory::FirstFenceTime() const {
    return _fenceEvents.empty() ? kNever : _fenceEvents.front().Time;
}

// Only the last event decides: a wall contact at 3 followed by a crossing at 4 counts as leaving
// when the ball rests at 6, but a path whose last event is a contact does not.
bool VozazeziTrajectory::TerminateOutside() const {
    const FenceEvent* last = LastFenceEvent();
    return last != nullptr && !last->Collide && last->Time < EndTime();
}

float VozazeziTrajectory::OutsideTime() const {
    return TerminateOutside() ? LastFenceEvent()->Time : kNever;
}

// True as well when the ball never meets the fence or strikes it first. Otherwise the first bounce
// must come no later than the crossing: a bounce at 2.5 and a crossing at 3 give true, a crossing
// at 2 gives false.
bool VozazeziTrajectory::BounceInside() const {
    const FenceEvent* first = FirstFenceEvent();
    return first == nullptr || first->Collide || FirstBounceTime() <= first->Time;
}

float VozazeziTrajectory::ClampToTrajectory(float time, const VozazeziSubTrajectory& segment) {
    return engine::Clamp(time, segment.StartTime(), segment.EndTime());
}

void VozazeziTrajectory::DebugDraw(unsigned resolution, bool showLine) const {
    for (const VozazeziSubTrajectory& segment : _subTrajectories) {
        segment.DebugDraw(resolution, showLine);
    }
}

}  // namespace game
