/*
 * Decides from a solved path whether a batted ball is fair or foul and when that takes effect.
 * Setup fills a shared pole list from tagged scene nodes, and the flight and pole tests read it,
 * so it must run after a park loads and before they are used. GetFoulTrigger looks at a fair pole
 * passage first, then at where the ball bounced and ended, then at crossings of the foul lines
 * after the bounce, and last at the flight off the bat. Ground points are (x, z) pairs, with first
 * base along x and third base along z.
 */
#include "game/ball/field/foul_detector.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/vector_ext.h"
#include "game/ball/field/mesh_edges_utils.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"
#include "utils/math/line_segment.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

/// From home plate to the outer corner of first or third base.
constexpr float kOuterBaseCorner = 27.6225f;
// Both foul lines start here, a ball's radius outside home plate on each axis, so a ball whose
// edge still touches a line counts as fair.
constexpr engine::Vec2 kAdjustedStartPos{-kBallRadius, -kBallRadius};
/// A ball that first lands this far outside a line is foul wherever it goes from there.
constexpr float kHopelesslyFoul = -10.0f;
/// A crossing lower than this lies on the part of a parabola that the ball never flies.
constexpr float kLowestRealHeight = -0.1f;
// The line across a pole is finite: a ball that passes much farther than this to either side gives
// no crossing and so counts as foul.
constexpr float kPoleLineHalfLength = 50.0f;

struct FoulPoles {
    std::vector<FoulPoleData> list;
};

// The pointer leads into the shared list, so it must not be kept across a setup or a clear. If a
// line has several poles, the one found first in the scene stands for them all.
const FoulPoleData* FirstPoleOf(eBaseLine baseLine) {
    const std::vector<FoulPoleData>& poles = engine::Global<FoulPoles>().list;
    const auto found = std::ranges::find(poles, baseLine, &FoulPoleData::baseLine);
    return found == poles.end() ? nullptr : &*found;
}

void SetupFoulPoleDataList(std::string_view tag, eBaseLine baseLine) {
    for (const engine::Node* node : engine::FindAllWithTag(tag)) {
        if (auto* collider = node->GetComponent<engine::Collider>()) {
            engine::Global<FoulPoles>().list.push_back(
                {collider, ToVector2XZ(node->Position()), FoulDetector::GetColliderRadius(*collider), baseLine});
        }
    }
}

/// From home plate to the base.
utils::LineSegment FoulLineOf(eBaseLine baseLine) {
    return {kAdjustedStartPos,
            FoulDetector::GetAdjustedBasePosition(FoulDetector::GetBaseLine(baseLine) * kOuterBaseCorner)};
}

bool IsInFairQuadrant(engine::Vec2 point) {
    return !framework::Vector2Ext::IsInFoulTerritory(point);
}

struct LineCrossing {
    engine::Vec2 position;
    float time;
};

// Times within a segment are local. Adding the segment's start time turns the result into play
// time, which the callers compare across the whole path.
std::optional<LineCrossing> FindLineCrossing(const VozazeziSubTrajectory& segment, const utils::LineSegment& line) {
    const std::optional<float> time =
        MeshEdgesUtils::Get2DIntersectionTime(ToVector2XZ(segment.StartPosition()), segment.Trajectory(), line);
    if (!time) {
        return std::nullopt;
    }
    const engine::Vec3 position = segment.Trajectory().GetPositionAtTime(*time, false);
    return position.y > kLowestRealHeight
               ? std::optional(LineCrossing{ToVector2XZ(position), segment.StartTime() + *time})
               : std::nullopt;
}

/// The first crossing after the first bounce.
std::optional<LineCrossing> GetFoulLineIntersection(const VozazeziTrajectory& path, eBaseLine baseLine) {
    const utils::LineSegment line = FoulLineOf(baseLine);
    // Skips the flight before the first bounce, since a ball may cross a line in the air without
    // being foul. The path must hold at least one segment; with exactly one, the loop has nothing
    // to visit.
    for (const VozazeziSubTrajectory& segment : std::span(path.SubTrajectory()).subspan(1)) {
        if (const auto crossing = FindLineCrossing(segment, line)) {
            return crossing;
        }
    }
    return std::nullopt;
}

/// The line that the ball crosses between home plate and the base, once it has bounced.
eBaseLine FindCrossingBeforeBase(const VozazeziTrajectory& path, float& time) {
    // `time` is written only when a line is returned, so on None the caller's value stands.
    for (const eBaseLine baseLine : {eBaseLine::FirstBase, eBaseLine::ThirdBase}) {
        const auto crossing = GetFoulLineIntersection(path, baseLine);
        if (!crossing) {
            continue;
        }
        // The crossing test accepts points slightly past the end of the line. One at 27.9 can pass
        // it, yet it lies beyond the outer corner at 27.6225 and is not a crossing before the
        // base.
        if (engine::Length(crossing->position) >= kOuterBaseCorner) {
            break;
        }
        time = crossing->time;
        return baseLine;
    }
    return eBaseLine::None;
}

struct PolePassage {
    float time;
    bool isFair;
};

/// Where the flight off the bat crosses a foul line. It is fair if that is at the pole or beyond.
std::optional<PolePassage> IsBallFair(const VozazeziSubTrajectory& flight, eBaseLine baseLine, float ballRadius) {
    const FoulPoleData* pole = FirstPoleOf(baseLine);
    const utils::LineSegment line = FoulLineOf(baseLine);
    float earlier = 0.0f;
    float later = 0.0f;
    if (pole == nullptr || MeshEdgesUtils::GetTimeTrajectoryIntersectWithLine(
                               ToVector2XZ(flight.StartPosition()), flight.Trajectory(), line.Vertices2D[0],
                               line.Vertices2D[1], earlier, later) == 0) {
        return std::nullopt;
    }

    // Measured from the shifted start, so it is a ball's radius longer than the same distance from
    // the origin.
    const float poleDistance = engine::Dot(pole->position - kAdjustedStartPos, line.Unit2d);
    // The later crossing is preferred, as it is where the ball finally leaves or enters. With a
    // single root the other value is 0, which the test for a positive time drops.
    for (const float time : {std::max(earlier, later), std::min(earlier, later)}) {
        // The point is on the line, so only its place along the line says whether it lies before home plate.
        const engine::Vec2 point = flight.Trajectory().GetPosition2D(time);
        const float along = engine::Dot(point, line.Unit2d);
        if (time > 0.0f && time <= flight.Duration() && engine::Length(point) < 2.0f * poleDistance &&
            along >= -kBallRadius) {
            // `along` starts at the origin, so taking off kBallRadius first undoes the shift in
            // `poleDistance`. For a pole at 100 with radius 0.1 and a ball of radius 0.04, a
            // crossing is fair from 99.86 on.
            return PolePassage{flight.StartTime() + time,
                               along >= poleDistance - (kBallRadius + pole->radius + ballRadius)};
        }
    }
    return std::nullopt;
}

bool PassesPoleOnFairSide(const VozazeziTrajectory& path) {
    using enum eFoulPoleCollisionState;
    const eFoulPoleCollisionState state = path.FoulPoleCollisionState();
    return state == BallCollision || state == BallVeryNearFair || state == BallNearFair;
}

bool MeetsFenceBehindHome(const VozazeziTrajectory& path) {
    const FenceEvent* event = path.FirstFenceEvent();
    return event != nullptr && event->BallPosition.x < -kBallRadius && event->BallPosition.z < -kBallRadius;
}

}  // namespace

// Clearing first keeps poles of an earlier park out and lets this run again without duplicates.
void FoulDetector::SetupFoulPoleCollisionData() {
    ClearFoulPoleData();
    SetupFoulPoleDataList("FirstBaseFoulPole", eBaseLine::FirstBase);
    SetupFoulPoleDataList("ThirdBaseFoulPole", eBaseLine::ThirdBase);
}

void FoulDetector::ClearFoulPoleData() {
    engine::Global<FoulPoles>().list.clear();
}

std::vector<FoulPoleData> FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine baseLine) {
    std::vector<FoulPoleData> poles = engine::Global<FoulPoles>().list;
    std::erase_if(poles, [baseLine](const FoulPoleData& pole) { return pole.baseLine != baseLine; });
    return poles;
}

// A box counts as a circle as wide as its larger horizontal extent in world space. A collider that
// is not a box, capsule or sphere gets 0.
float FoulDetector::GetColliderRadius(const engine::Collider& collider) {
    if (dynamic_cast<const engine::BoxCollider*>(&collider) != nullptr) {
        const engine::Vec3 extents = collider.WorldBounds().extents;
        return std::max(extents.x, extents.z);
    }
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        return capsule->Radius();
    }
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider);
    return sphere != nullptr ? sphere->Radius() : 0.0f;
}

// Any value but FirstBase, None included, yields the third base direction.
engine::Vec2 FoulDetector::GetBaseLine(eBaseLine baseLine) {
    return baseLine == eBaseLine::FirstBase ? engine::Vec2(1.0f, 0.0f) : engine::Vec2(0.0f, 1.0f);
}

// The larger coordinate tells which line the corner is on: (27.6225, 0) moves only in y, and (0,
// 27.6225) only in x.
engine::Vec2 FoulDetector::GetAdjustedBasePosition(engine::Vec2 pos) {
    return pos.x > pos.y ? engine::Vec2(pos.x, pos.y - kBallRadius) : engine::Vec2(pos.x - kBallRadius, pos.y);
}

eFoulTrigger FoulDetector::GetFoulTrigger(const VozazeziTrajectory& hitTrajectory, float vozazeziRadius,
                                          float& intersectionTime) {
    // Stays infinite on each return that finds no crossing, so a foul trigger can come without a
    // time.
    intersectionTime = kNever;
    if (PassesPoleOnFairSide(hitTrajectory)) {
        const auto& strike = hitTrajectory.FoulPoleCollisionEvent();
        intersectionTime = strike ? strike->Time : hitTrajectory.FirstFenceTime();
        return eFoulTrigger::None;
    }

    const engine::Vec2 bounce = ToVector2XZ(hitTrajectory.GetPosition(hitTrajectory.FirstBounceTime()));
    const engine::Vec2 end = ToVector2XZ(hitTrajectory.GetEndPosition());
    // Bounce and end outside the same line settle it without a search: a bounce at (30, -2) with
    // an end at (60, -5) is foul, and the time stays infinite.
    if (std::min(bounce.x, bounce.y) < kHopelesslyFoul || (bounce.y < 0.0f && end.y < 0.0f) ||
        (bounce.x < 0.0f && end.x < 0.0f)) {
        return eFoulTrigger::TouchGroundFenceOrOutOfPlay;
    }

    if (IsInFairQuadrant(bounce)) {
        switch (FindCrossingBeforeBase(hitTrajectory, intersectionTime)) {
            case eBaseLine::FirstBase:
                return eFoulTrigger::CrossFirstBaseLine;
            case eBaseLine::ThirdBase:
                return eFoulTrigger::CrossThirdBaseLine;
            default:
                return eFoulTrigger::None;
        }
    }
    // A foul bounce can still roll into the field, but only over a line before the base. A ball
    // that met the fence behind home plate is left out.
    if (IsInFairQuadrant(end) && !MeetsFenceBehindHome(hitTrajectory) &&
        FindCrossingBeforeBase(hitTrajectory, intersectionTime) != eBaseLine::None) {
        return eFoulTrigger::LandedFoulEndInFair;
    }

    // What remains landed foul, yet may have passed the pole fair and curved out afterwards. With
    // the pole at 100, a flight that crosses the line at 105 gives None, and one that crosses at
    // 60 is foul.
    const VozazeziSubTrajectory& flight = hitTrajectory.SubTrajectory().front();
    const auto first = IsBallFair(flight, eBaseLine::FirstBase, vozazeziRadius);
    const auto third = IsBallFair(flight, eBaseLine::ThirdBase, vozazeziRadius);
    if (first || third) {
        intersectionTime = first ? first->time : third->time;
    }
    return (first && first->isFair) || (third && third->isFair) ? eFoulTrigger::None
                                                                : eFoulTrigger::TouchGroundFenceOrOutOfPlay;
}

eFoulState FoulDetector::CheckIfFoulAtFoulPole(const VozazeziSubTrajectory& subTrajectory, eBaseLine baseLine) {
    const FoulPoleData* pole = FirstPoleOf(baseLine);
    if (pole == nullptr) {
        return eFoulState::Foul;
    }

    const engine::Vec2 along = GetBaseLine(baseLine);
    // Swapping the coordinates turns the line's direction by a right angle towards the field: (1,
    // 0) becomes (0, 1). For a pole at (100, 0) the test line runs from (100, 50) to (100, -50),
    // and a ball that crosses it at (100, 3) is fair.
    const engine::Vec2 intoTheField(along.y, along.x);
    const utils::LineSegment acrossThePole(pole->position + intoTheField * kPoleLineHalfLength,
                                           pole->position - intoTheField * kPoleLineHalfLength);
    const auto crossing = FindLineCrossing(subTrajectory, acrossThePole);
    return crossing && engine::Dot(crossing->position, intoTheField) >= -kBallRadius ? eFoulState::Fair
                                                                                     : eFoulState::Foul;
}

}  // namespace game
