/*
 * Computes a ball's flight in closed form, so any moment can be asked for directly without
 * stepping through the earlier ones. The constructor turns drag and spin into one constant
 * acceleration and an adjusted launch velocity. Position, velocity, peak height and the times at
 * which an axis reaches a value all follow from these and the start position. The static helpers
 * work the other way and find a launch velocity for a target, without drag or spin. The debug
 * drawing samples the same position formula.
 */
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/debug_ext.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/trajectory_line.h"
#include "game/ball/types/sim_math_constants.h"
#include "utils/math/equations.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

// The horizontal acceleration comes from side spin and from drag against the launch velocity as
// passed in, before backspin changes it below. Drag therefore stays the same for the whole flight
// instead of fading as the ball slows. The vertical part is gravity alone.
DynamicBallisticTrajectory::DynamicBallisticTrajectory(engine::Vec3 startPosition, engine::Vec3 startVelocity,
                                                       engine::Vec3 spinVelocity, float drag,
                                                       const BallConstants& constants)
    : _startPosition(startPosition),
      _startVelocity(startVelocity),
      _acceleration(WithY(spinVelocity * constants.SideSpin() - startVelocity * drag, kBallGravity)) {
    const float backspin = spinVelocity.y;
    if (backspin <= 0.0f) {
        return;
    }

    // Backspin lifts a flat launch and holds back a steep one.
    const float speed = engine::Length(startVelocity);
    // Steepness runs from 0 for a flat launch to 1 for a vertical one, and shares out the
    // backspin. For a speed of 50 with 30 of it upward it is 0.6: 0.6 weighs the loss of forward
    // speed and 0.4 the added lift. Both use the speed measured before either change.
    const float steepness = std::abs(engine::Normalized(startVelocity).y);
    const engine::Vec3 heading = ToVector3XZ(engine::Normalized(ToVector2XZ(startVelocity)));
    _startVelocity -= heading * (steepness * backspin * constants.ReverseSpin() * speed);
    _startVelocity.y += speed * backspin * (1.0f - steepness) * constants.LiftSpin();
}

// Solves the projectile equation for the angle. For a target 10 away at equal height, with gravity
// 10 and speed 20, the discriminant is 160000 - 10000 = 150000, and atan2(400 - 387.3, 100) gives
// about 0.126 radians, or 7.2 degrees. Taking the root away, not adding it, picks the lower of the
// two arcs.
float DynamicBallisticTrajectory::GetLaunchAngle(float distanceX, float distanceY, float gravity, float speed,
                                                 float maxThrowingAngle) {
    const float g = std::abs(gravity);
    const float limit = maxThrowingAngle * engine::kDegToRad;
    const float speedSquared = speed * speed;
    const float discriminant =
        speedSquared * speedSquared - g * (g * distanceX * distanceX + 2.0f * distanceY * speedSquared);
    // No angle reaches the target at this speed, and the square root below would give NaN.
    if (discriminant < 0.0f) {
        return limit;
    }
    // Unlike a quotient, atan2 has an answer for a target straight above or below.
    return std::min(std::atan2(speedSquared - std::sqrt(discriminant), g * distanceX), limit);
}

// Cosine and sine of the angle split a unit vector into its ground and upward parts, so the result
// has the length maxSpeed whatever the angle.
engine::Vec3 DynamicBallisticTrajectory::GetLaunchVelocity(engine::Vec3 startPosition, engine::Vec3 targetPosition,
                                                           float maxSpeed, float gravity, float maxThrowingAngle) {
    const engine::Vec3 offset = targetPosition - startPosition;
    const float angle =
        GetLaunchAngle(engine::Length(ToVector2XZ(offset)), offset.y, gravity, maxSpeed, maxThrowingAngle);
    return WithY(ToVector3XZ(engine::Normalized(ToVector2XZ(offset))) * std::cos(angle), std::sin(angle)) * maxSpeed;
}

// The length of the horizontal velocity sets the flight time, and the vertical speed is then
// whatever meets the target at that time. Gravity keeps its sign here, so it must be negative to
// pull down: 20 away at speed 10 takes 2 seconds, and at equal height with gravity -10 the ball
// leaves upward at 10. The horizontal velocity must not be zero, must point at the target, and the
// target must not lie straight above or below the start.
engine::Vec3 DynamicBallisticTrajectory::GetLaunchVelocity(engine::Vec3 startPosition, engine::Vec3 targetPosition,
                                                           engine::Vec2 horizontalVelocity, float gravity) {
    const engine::Vec3 offset = targetPosition - startPosition;
    const float flightTime = engine::Length(ToVector2XZ(offset)) / engine::Length(horizontalVelocity);
    return WithY(ToVector3XZ(horizontalVelocity), (offset.y - 0.5f * gravity * flightTime * flightTime) / flightTime);
}

// The height is the rise above the launch point, v² / 2g. An upward speed of 20 with gravity 10
// would rise 20; a limit of 5 cuts it to 10. The horizontal speed is kept, so a limited throw
// comes down sooner and shorter.
engine::Vec3 DynamicBallisticTrajectory::LimitToMaximumHeight(engine::Vec3 velocity, float gravity, float maxHeight) {
    const float g = std::abs(gravity);
    if (velocity.y * velocity.y * 0.5f / g > maxHeight) {
        velocity.y = std::sqrt(2.0f * maxHeight * g);
    }
    return velocity;
}

float DynamicBallisticTrajectory::GetDistance(float time) const {
    return engine::Distance(GetPosition2D(time), ToVector2XZ(_startPosition));
}

engine::Vec2 DynamicBallisticTrajectory::GetPosition2D(float time) const {
    return ToVector2XZ(GetPositionAtTime(time, false));
}

// The ground clamp holds the ball's centre one radius up and changes the height only; past the
// landing time the ball still moves on horizontally. Callers that need the true curve pass false.
engine::Vec3 DynamicBallisticTrajectory::GetPositionAtTime(float time, bool groundAtZero) const {
    engine::Vec3 position = _startPosition + _startVelocity * time + _acceleration * (0.5f * time * time);
    if (groundAtZero) {
        position.y = std::max(position.y, kBallRadius);
    }
    return position;
}

// One axis is enough to find the time, and the one with the larger coordinate is used. The y of
// the ground position holds the world's z. A time before the launch gives the start height.
float DynamicBallisticTrajectory::GetBallHeightAtXZ(engine::Vec2 groundPos) const {
    const bool alongX = std::abs(groundPos.x) > std::abs(groundPos.y);
    float first = 0.0f;
    float second = 0.0f;
    Solve(alongX ? groundPos.x : groundPos.y, first, second, alongX ? eAxisType::X_AXIS : eAxisType::Z_AXIS);
    return first < 0.0f ? _startPosition.y : GetPositionAtTime(first, true).y;
}

engine::Vec3 DynamicBallisticTrajectory::GetVelocityAtTime(float time) const {
    return _startVelocity + _acceleration * time;
}

// The peak comes when the upward speed is used up: 20 against a gravity of -10 takes 2 seconds.
// This relies on the vertical acceleration being kBallGravity, as the constructor sets it.
float DynamicBallisticTrajectory::GetMaxHeight() const {
    return GetPositionAtTime(_startVelocity.y / -kBallGravity, false).y;
}

// The axis number indexes the vectors directly, so eAxisType must count x, y and z from 0. The
// result is the number of solutions found.
unsigned DynamicBallisticTrajectory::Solve(float value, float& solution1, float& solution2, eAxisType axis) const {
    const int i = engine::ToInt(axis);
    return utils::QuadraticEquation(0.5f * _acceleration[i], _startVelocity[i], _startPosition[i])
        .Solve(value, solution1, solution2);
}

// This overload estimates the time from the launch speed alone, leaving out acceleration; a ball
// launched at rest yields 0 and false.
bool DynamicBallisticTrajectory::Solve(float distance, float& solution) const {
    const float speed = engine::Length(_startVelocity);
    solution = speed > 0.0f ? distance / speed : 0.0f;
    return speed > 0.0f;
}

void DynamicBallisticTrajectory::DebugDraw(unsigned resolution) const {
    float takeOff = 0.0f;
    float landing = 0.0f;
    // The arc needs both crossings of height zero; with fewer there is no stretch to draw.
    if (Solve(0.0f, takeOff, landing, eAxisType::Y_AXIS) == 2) {
        DebugDraw(takeOff, landing, resolution, false);
    }
}

void DynamicBallisticTrajectory::DebugDraw(float startTime, float endTime, unsigned resolution, bool showLine) const {
    // A flight that starts above the ground crosses height zero once before its launch, so that
    // first solution is negative and drawing begins at the release.
    const float from = std::max(startTime, 0.0f);
    std::vector<engine::Vec3> points{GetPositionAtTime(from, true)};
    for (unsigned i = 1; i < resolution; ++i) {
        // A resolution of 5 samples shares 0.25, 0.5, 0.75 and 1 after the first point. At a
        // resolution of 1 the loop does not run, so the division by zero never happens.
        const float share = static_cast<float>(i) / static_cast<float>(resolution - 1);
        points.push_back(GetPositionAtTime(engine::Lerp(from, endTime, share), true));
        framework::DebugExt::DrawLine(points[i - 1], points[i], engine::kMagenta);
    }
    // The lasting line is made only while none exists; later calls still draw the short debug
    // lines above.
    if (showLine && !_line) {
        constexpr float kInfoHeight = 1.0f;
        // Copied before the points are moved into the line, after which the vector can no longer
        // be relied on.
        const engine::Vec3 end = points.back();
        _line = TrajectoryLine::Create("DynamicBallisticTrajectory", std::move(points), engine::kMagenta);
        engine::CreateNode("TrajectoryInfo", _line.Get())->SetPosition(end + engine::kUp * kInfoHeight);
    }
}

std::string DynamicBallisticTrajectory::DebugTrajectoryInfo() const {
    return fmt::format(
        "Duration: {}\nStart Position: {}\nHorizontal speed: {}\nStart Vertical Velocity: {}\n"
        "Horizontal Acceleration: ({:.1f}, {:.1f})\nAcceleration: {}\nMax Height: {}\nType: {}\n"
        "IsBarehandedCatchPossible: False\n",
        _duration, framework::Vector3Ext::ToString(_startPosition), engine::Length(HorizontalVelocity()),
        _startVelocity.y, _acceleration.x, _acceleration.z, framework::Vector3Ext::ToString(_acceleration),
        GetMaxHeight(), GetTrajectoryType());
}

}  // namespace game
