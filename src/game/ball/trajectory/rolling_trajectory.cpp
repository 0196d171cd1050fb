/*
 * Works out one piece of a ball's roll: speed and distance follow from a constant deceleration,
 * and small hops are laid over them as height. The constructor first finds the stopping time, then
 * walks along the ground for an earlier end, and last draws the hops up to that end, so the order
 * of these steps matters. Hops change height alone; speed, ground position and distance do not
 * depend on them. The queries take times local to the piece.
 */
#include "game/ball/trajectory/rolling_trajectory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/debug_ext.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/field_surface.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/trajectory_line.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"
#include "utils/math/equations.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

constexpr float kRollSampleSeconds = 0.02f;
// The ray starts this far above the ball's centre and is twice as long, so it reaches as far below
// the centre as it started above.
constexpr float kSurfaceProbeHeight = 1.0f;
/// The stretches of a roll's row of ground probes that are asked at once where the whole row cannot be.
constexpr float kRowStretchLength = 4.0f;
/// The pieces of a stretch that are asked at once where the whole stretch cannot be.
constexpr float kRowPieceLength = 0.5f;
constexpr float kMaxBobbleHeight = 2.0f;
constexpr float kBobbleIllusionSeconds = 0.1f;

struct BobbleKind {
    float randomization;
    float max;
    float speedMax;

    // Scales both terms by separate random factors between `1 - randomization` and 1. With
    // randomization 0.3, max 2, speedMax 0.1 and speed 10, the force lies between 2.1 and 3.
    // Adding or dropping a draw would change the hops that follow from the same seed.
    float DrawForce(float speed, engine::RandomStream& random) const {
        const float base = engine::Lerp(1.0f - randomization, 1.0f, random.Value()) * max;
        return base + engine::Lerp(1.0f - randomization, 1.0f, random.Value()) * speed * speedMax;
    }
};

/// A part of a roll's row of ground probes, by its place along the row, and the ground under all of it where that is
/// certain.
struct RowPart {
    float length;
    int index = -1;
    std::optional<std::optional<SurfaceType>> under;
};

engine::Color DebugColorOf(SurfaceType surface) {
    switch (surface) {
        case SurfaceType::Grass:
            return engine::kGreen;
        case SurfaceType::Dirt:
            return engine::kYellow;
        case SurfaceType::Redslag:
            return engine::kRed;
        default:
            return engine::kMagenta;
    }
}

}  // namespace

RollingTrajectory::RollingTrajectory(engine::Vec3 startPosition, engine::Vec3 startVelocity, float decelerationForce,
                                     SurfaceType surfaceType, const RollingTrajectory* previous,
                                     const TrajectoryTuning& tuning)
    : _startPosition(startPosition),
      _startDirection(engine::Normalized(startVelocity)),
      _startSpeed(engine::Length(startVelocity)),
      _decelerationForce(decelerationForce),
      _bobbleIllusion(tuning.ball.BobbleIllusion()),
      _contactSurface(surfaceType) {
    // Speed 10 with deceleration 4 stops after 2.5 s. Without a positive deceleration the time is
    // 0 and the piece ends where it starts.
    _timeAtVelocityZero = decelerationForce > 0.0f ? _startSpeed / decelerationForce : 0.0f;
    _isBarehandedCatchPossible = _startSpeed <= tuning.bareHandedCatchMaxBallVelocity;
    _finishes = GetTimeToNewSurfaceOrEnd(tuning.bareHandedCatchMaxBallVelocity);
    CreateBobbles(previous, tuning);
}

// Returns true if the ball rolls to its stop, with the stopping time as the end. Returns false if
// the piece ends at the first step where the ground differs or the speed has fallen to
// `bareHandedSpeed`, so that the next piece starts beyond the change.
bool RollingTrajectory::GetTimeToNewSurfaceOrEnd(float bareHandedSpeed) {
    _localEndTime = _timeAtVelocityZero;
    if (_timeAtVelocityZero <= 0.0f) {
        return true;
    }

    // The ground under the ball is looked at on every step of the roll. The steps stand in a row between its ends,
    // at one height while no hop has been drawn yet; where the ground under the whole row is certain, it is asked
    // once, and otherwise once for each stretch of the row where that is certain, then once for each piece of a
    // stretch that is not, and step by step only where neither is.
    const engine::Vec3 lift = engine::kUp * kSurfaceProbeHeight;
    const engine::Vec3 rowStart = GetPositionAtTime(0.0f, true) + lift;
    const std::optional<std::optional<SurfaceType>> underRow = FieldSurface::CastAlong(
        rowStart, GetPositionAtTime(_timeAtVelocityZero, true) + lift, 2.0f * kSurfaceProbeHeight);
    const float rowLength = GetDistance(_timeAtVelocityZero);
    const auto rowPointAt = [&](float distance) {
        return WithY(ToVector3XZ(ToVector2XZ(_startPosition + _startDirection * distance)), rowStart.y);
    };
    RowPart stretch{kRowStretchLength};
    RowPart piece{kRowPieceLength};
    const auto underPart = [&](RowPart& part, float distance) {
        // At distance 9.3 a stretch of 4 gives index 2, the part from 8 to 12, cut off at the
        // row's end. Distance does not shrink as the steps advance, so remembering one part of
        // each length is enough.
        const int index = static_cast<int>(distance / part.length);
        if (part.index != index) {
            part.index = index;
            const float from = static_cast<float>(index) * part.length;
            part.under = FieldSurface::CastAlong(rowPointAt(from), rowPointAt(std::min(from + part.length, rowLength)),
                                                 2.0f * kSurfaceProbeHeight);
        }
        return part.under;
    };
    std::optional<SurfaceType> seen;
    // Starting from 0 keeps the speed test from firing on the first step, so a piece that begins
    // already slow enough is not cut again at once.
    float previousSpeed = 0.0f;
    for (int step = 1;; ++step) {
        const float time = static_cast<float>(step) * kRollSampleSeconds;
        const float speed = GetSpeedAtTime(time);
        const engine::Vec3 probe = GetPositionAtTime(time, true) + lift;
        std::optional<std::optional<SurfaceType>> known;
        // The row was probed at one height, so its answer holds just for a step at exactly that
        // height. With no hops stored yet, the height comes out the same at each step.
        if (probe.y == rowStart.y) {
            known = underRow;
            if (!known) {
                known = underPart(stretch, GetDistance(time));
            }
            if (!known) {
                known = underPart(piece, GetDistance(time));
            }
        }
        const std::optional<SurfaceType> below = known ? *known : FieldSurface::Cast(probe, 2.0f * kSurfaceProbeHeight);
        // Steps without ground are passed over: `seen` keeps the last ground found, so the same
        // surface on both sides of a gap is no change.
        if (below) {
            const bool becomesBareHanded = previousSpeed > bareHandedSpeed && speed <= bareHandedSpeed;
            if ((seen && seen != below) || becomesBareHanded) {
                _localEndTime = time;
                return false;
            }
            seen = below;
        }
        if (time >= _timeAtVelocityZero) {
            return true;
        }
        previousSpeed = speed;
    }
}

void RollingTrajectory::CreateBobbles(const RollingTrajectory* previous, const TrajectoryTuning& tuning) {
    if (_localEndTime <= 0.0f) {
        return;
    }
    // With no hop the force reads 0. A carried hop is moved into this piece's time: one begun at
    // 1.9 s in a piece that ended at 2 s starts here at -0.1 s.
    if (previous != nullptr && previous->GetBobbleStartForce(-1) > 0.0f) {
        // The hop in progress goes on.
        _bobbles.push_back(
            {previous->GetBobbleStartTime(-1) - previous->LocalEndTime(), previous->GetBobbleStartForce(-1)});
    }

    const BallConstants& ball = tuning.ball;
    const BobbleKind normal{ball.BobbleRandomization(), ball.BobbleMax(), ball.BobbleSpeedMax()};
    std::optional<BobbleKind> opening;
    if (previous != nullptr && previous->ContactSurface() != SurfaceType::Grass &&
        _contactSurface == SurfaceType::Grass) {
        opening = BobbleKind{ball.BobbleLipRandomization(), ball.BobbleLipMax(), ball.BobbleSpeedLipMax()};
    } else if (previous != nullptr && previous->HitWall()) {
        opening = BobbleKind{ball.BobbleReboundRandomization(), ball.BobbleReboundMax(), ball.BobbleSpeedReboundMax()};
    }

    // Seeded by the piece itself: solving a path twice gives the same hops, and draws nothing from the match.
    engine::RandomStream random(static_cast<std::uint32_t>(tuning.bobbleSeed) ^
                                std::bit_cast<std::uint32_t>(_startSpeed));
    float time = 0.0f;
    for (int step = 1; time < _localEndTime; ++step) {
        time = static_cast<float>(step) * kRollSampleSeconds;
        const float speed = GetSpeedAtTime(time);
        if (speed <= ball.BobbleMinSpeed()) {
            break;
        }
        const float height = GetBobbleHeight(time);
        // The opening hop may start on the first step though the carried hop is still slightly up;
        // an ordinary hop waits until the last one has come down.
        if (step == 1 && opening && height <= ball.BobbleMinHeight()) {
            _bobbles.push_back({time, opening->DrawForce(speed, random)});
        } else if (height <= 0.0f) {
            _bobbles.push_back({time, normal.DrawForce(speed, random)});
        }
    }
}

RollingTrajectory::Bobble RollingTrajectory::GetBobble(int index) const {
    if (_bobbles.empty() || index >= std::ssize(_bobbles)) {
        return {};
    }
    return index < 0 ? _bobbles.back() : _bobbles[index];
}

float RollingTrajectory::GetBobbleStartTime(int index) const {
    return GetBobble(index).startTime;
}

float RollingTrajectory::GetBobbleStartForce(int index) const {
    return GetBobble(index).force;
}

float RollingTrajectory::GetBobbleHeight(float time) const {
    // Finds the latest hop that began strictly before `time`. The binary search needs the hops
    // ordered by start, which holds because the carried one goes in first and the rest follow step
    // by step.
    const auto next = std::ranges::lower_bound(_bobbles, time, {}, &Bobble::startTime);
    if (next == _bobbles.begin()) {
        return 0.0f;
    }
    const Bobble& bobble = *(next - 1);
    const float elapsed = time - bobble.startTime;
    // `kBallGravity` is added, so it must be negative for a hop to land. With force 2 and a
    // gravity of -10, the height is 0.15 after 0.1 s and 0 again after 0.4 s.
    float height = bobble.force * elapsed + 0.5f * kBallGravity * elapsed * elapsed;
    if (height > 0.0f) {
        // A brief extra lift makes the start of a hop easier to see.
        height += std::max(bobble.force * _bobbleIllusion * kBobbleIllusionSeconds - elapsed, 0.0f);
    }
    // A finished hop would go below the ground; the lower bound holds it at 0, which is also what
    // tells `CreateBobbles` that a new hop may start.
    return std::clamp(height, 0.0f, kMaxBobbleHeight);
}

float RollingTrajectory::GetSpeedAtTime(float time) const {
    return _startSpeed - _decelerationForce * std::min(time, _timeAtVelocityZero);
}

float RollingTrajectory::GetTimeAtSpeed(float speed) const {
    return (_startSpeed - speed) / _decelerationForce;
}

float RollingTrajectory::GetTimeAtDistance(float distance) const {
    float time = 0.0f;
    return Solve(distance, time) ? time : kNever;
}

engine::Vec2 RollingTrajectory::HorizontalAcceleration() const {
    return ToVector2XZ(_startDirection) * -_decelerationForce;
}

engine::Vec2 RollingTrajectory::HorizontalVelocity() const {
    return ToVector2XZ(_startDirection) * _startSpeed;
}

float RollingTrajectory::GetDistance(float time) const {
    // Past the stop the parabola would turn back, so time is held there. Speed 10 and deceleration
    // 4 give 8 after 1 s and 12.5 from 2.5 s on.
    const float rolled = std::min(time, _timeAtVelocityZero);
    return rolled * _startSpeed - 0.5f * _decelerationForce * rolled * rolled;
}

engine::Vec2 RollingTrajectory::GetPosition2D(float time) const {
    return ToVector2XZ(_startPosition + _startDirection * GetDistance(time));
}

// The height is rebuilt from the ball's radius and the hop, whatever the start height, so the
// centre is never below the radius and the flag has no effect.
engine::Vec3 RollingTrajectory::GetPositionAtTime(float time, bool) const {
    return WithY(ToVector3XZ(GetPosition2D(time)), kBallRadius + GetBobbleHeight(time));
}

engine::Vec3 RollingTrajectory::GetVelocityAtTime(float time) const {
    return _startDirection * GetSpeedAtTime(time);
}

unsigned RollingTrajectory::Solve(float, float& solution1, float& solution2, eAxisType) const {
    solution1 = _duration;
    solution2 = _duration;
    return 1;
}

bool RollingTrajectory::Solve(float distance, float& solution) const {
    solution = 0.0f;
    if (distance > GetDistance(_timeAtVelocityZero)) {
        return false;
    }
    float later = 0.0f;
    // With speed 10 and deceleration 4, distance 8 has the roots 1 s and 4 s; the second lies
    // after the stop at 2.5 s and is dropped.
    if (utils::QuadraticEquation(-0.5f * _decelerationForce, _startSpeed, 0.0f).Solve(distance, solution, later) == 0) {
        // Rounding, at the very end of the roll.
        solution = _timeAtVelocityZero;
    }
    return true;
}

void RollingTrajectory::DebugDraw(unsigned resolution) const {
    DebugDraw(0.0f, _timeAtVelocityZero, resolution, false);
}

void RollingTrajectory::DebugDraw(float startTime, float endTime, unsigned, bool showLine) const {
    const engine::Vec3 from = GetPositionAtTime(std::clamp(startTime, 0.0f, _timeAtVelocityZero), true);
    const engine::Vec3 to = GetPositionAtTime(std::clamp(endTime, 0.0f, _timeAtVelocityZero), true);
    // The line in the world is made once; every call but the one that makes it draws the developers' line.
    if (showLine && !_line) {
        _line = TrajectoryLine::Create("RollingTrajectory", {from, to}, DebugColorOf(_contactSurface));
    } else {
        framework::DebugExt::DrawLine(from, to, engine::kCyan);
    }
}

std::string RollingTrajectory::DebugTrajectoryInfo() const {
    using framework::Vector3Ext::ToString;
    return fmt::format(
        "Duration: {}\nDirection: {}\nStart Position: {}\nStart Velocity: {}\nHorizontal Velocity: {}\n"
        "Horizontal Acceleration: {}\nDeceleration: {}\nMax Height: {}\nType: {}\nIsBarehandedCatchPossible: {}\n",
        _duration, ToString(_startDirection), ToString(_startPosition), ToString(GetVelocityAtTime(0.0f)),
        ToString(ToVector3XZ(HorizontalVelocity())), ToString(ToVector3XZ(HorizontalAcceleration())),
        _decelerationForce, GetMaxHeight(), GetTrajectoryType(), _isBarehandedCatchPossible ? "True" : "False");
}

}  // namespace game
