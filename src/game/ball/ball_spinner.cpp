/*
 * Picks an axis for the ball's mesh and turns the mesh about it by an angle scaled to the frame's
 * time. A pitch keeps one axis throughout, while a ball on a path takes its axis from the
 * velocity, the walls it hits, its bounces and its rolling. The axis outlives a single call, so
 * Reset must come between a pitch and a hit, or the hit would start with the pitch's axis.
 */
#include "game/ball/ball_spinner.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/ball/ball_constants.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/batting/types/batter_boxes.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/ball_game_model.h"

namespace game {

namespace {

// Perpendicular to the horizontal travel: (0, 3, 10) gives (10, 0, 0), about which the top of the
// ball moves forwards. The length does not matter, since Turn normalizes it.
engine::Vec3 TopspinAxis(engine::Vec3 velocity) {
    return {velocity.z, 0.0f, -velocity.x};
}

}  // namespace

void BallSpinner::Reset() {
    engine::RandomStream& random = engine::CosmeticRandom();
    const engine::Vec3 axis = random.OnUnitSphere();
    _ball.Mesh()->SetRotation(engine::AngleAxis(random.Range(0.0f, 360.0f), axis));
    _spinAxis.reset();
    _lastFenceEventChecked = -1;
    _lastCollisionTime = -kNever;
}

void BallSpinner::ExecutePitch() {
    const BallConstants& constants = *_ball.Constants();
    if (!_spinAxis) {
        // Topspin towards the plate, about the batter's boxes' right.
        const auto& boxes = _ball.Match().BatterBoxes();
        _spinAxis = TopspinAxis(boxes ? boxes->Forward() : SimMathConstants::InFrontOfHomePlate);
    }
    Turn((_ball.PitchData()->Type == PitchSpeedType::Slow ? constants.SlowSpinFactor() : constants.NormalSpinFactor()) *
         engine::Time::Delta());
}

void BallSpinner::Execute(float time) {
    const auto& path = _ball.Trajectory();
    if (!path || path->HasStopped(time)) {
        return;
    }
    _velocity = path->GetVelocityAtTime(time);
    // The order matters: the checks read _velocity, BounceCheck compares with the collision time
    // that FenceCheck sets, and UpdateSpinAxis comes last so that rolling wins and Turn finds an
    // axis set.
    FenceCheck(*path, time);
    BounceCheck(*path, time);
    UpdateSpinAxis(*path, time);
    const BallConstants& constants = *_ball.Constants();
    Turn(
        (path->IsRolling(time) ? engine::Length(_velocity) / constants.Circumference() : constants.NormalSpinFactor()) *
        engine::Time::Delta());
    HitDebug::SetHitDebugPopupParameter("SpinAxis", *_spinAxis);
    HitDebug::SetHitDebugPopupParameter("SpinSpeed", engine::Length(_velocity));
}

void BallSpinner::FenceCheck(const VozazeziTrajectory& path, float time) {
    const FenceEvent* event = path.GetFenceEvent(_lastFenceEventChecked + 1);
    if (!event || time < event->Time) {
        return;
    }
    // One event is taken per call, and one without a collision is passed over for good without
    // changing the axis.
    ++_lastFenceEventChecked;
    if (event->Collide) {
        _spinAxis = engine::Cross(event->Normal, _velocity);
        _lastCollisionTime = event->Time;
    }
}

void BallSpinner::BounceCheck(const VozazeziTrajectory& path, float time) {
    const VozazeziSubTrajectory* segment = path.GetSubTrajectory(time);
    // A segment that starts at the moment of a wall hit keeps the wall's axis: with both at 1.5
    // the test fails, and a later segment from 2.0 gets topspin. The flight before the first
    // bounce fails the last test and keeps its backspin.
    if (segment && segment->IsBallistic() && _lastCollisionTime < segment->StartTime() &&
        path.FirstBounceTime() <= segment->StartTime()) {
        _spinAxis = TopspinAxis(_velocity);
    }
}

void BallSpinner::UpdateSpinAxis(const VozazeziTrajectory& path, float time) {
    if (path.IsRolling(time)) {
        _spinAxis = TopspinAxis(_velocity);
    } else if (!_spinAxis) {
        _spinAxis = -TopspinAxis(_velocity);
    }
}

void BallSpinner::Turn(float degrees) const {
    // A ball with no horizontal speed has a zero axis and is left as it is.
    if (const engine::Vec3 axis = engine::Normalized(*_spinAxis); axis != engine::kZero) {
        _ball.Mesh()->SetRotation(engine::AngleAxis(degrees, axis) * _ball.Mesh()->Rotation());
    }
}

}  // namespace game
