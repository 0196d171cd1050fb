/*
 * Compares each step's span of play time with the contact times on the ball's current path and
 * turns the contacts passed into sounds, rebounds and match dispatches. Execute drives it: it
 * picks up a replaced path, hands a due contact to ReportContact, then looks for a cleared fence
 * and a crossed base line. The next bounce time and the fence index belong to one path and start
 * afresh when the path changes. The first-touch state outlives such a change and is cleared by
 * Reset.
 */
#include "game/ball/vozazezi_bounce_detector.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/types/catch_data.h"
#include "game/match/ball_game_model.h"

namespace game {

VozazeziBounceDetector::VozazeziBounceDetector(BallGameModel& model) : _model(&model) {}

Vozazezi& VozazeziBounceDetector::Ball() const {
    return *_model->Vozazezi();
}

// Until a touch is recorded the answer is a forecast from the path: a first bounce at 3.2 with the
// outside time at 4.0 gives 3.2, while an outside time of 3.0 gives kNever. A freeze without a
// touch, as after a catch on the fly, also gives kNever.
float VozazeziBounceDetector::FellInPlayTime() const {
    const auto& path = Ball().Trajectory();
    if (_fellInPlay) {
        return _fellInPlayTime;
    }
    const bool willFallIn =
        Ball().IsHit() && path && !_fellInPlayFreezed && path->FirstBounceTime() < path->OutsideTime();
    return willFallIn ? path->FirstBounceTime() : kNever;
}

void VozazeziBounceDetector::Reset() {
    _fellInPlay = false;
    _fellInPlayFreezed = false;
    _fellInPlayTime = kNever;
    _previousTrajectory = nullptr;
    ResetTrajectory();
}

void VozazeziBounceDetector::ResetTrajectory() {
    // The negated kNever marks the time as not looked up yet, so the next Execute asks the path
    // for it.
    _nextBounceTime = -kNever;
    _nextFenceEventIndex = 0;
}

// The ball must have a trajectory here, since the path is used without a null test. The local
// shared pointer keeps the old path alive while a handler gives the ball a new one.
void VozazeziBounceDetector::Execute(float previousTime, float currentTime) {
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    if (std::exchange(_previousTrajectory, path) != path) {
        ResetTrajectory();
    }
    if (_nextBounceTime == -kNever) {
        _nextBounceTime = path->GetNextBounceTime(previousTime);
        // OnObjectBounce sets the flag without a time, so FellInPlayTime then returns the value
        // stored here.
        if (_model->WasBallHit() && !_fellInPlay) {
            _fellInPlayTime = _nextBounceTime;
        }
    }
    // A strike still ahead pulls the next contact forward: a bounce at 4.0 and a pole at 2.5 give
    // 2.5. Once previousTime reaches 2.5 the strike no longer counts.
    if (const auto& pole = path->FoulPoleCollisionEvent(); pole && pole->Time > previousTime) {
        _nextBounceTime = std::min(_nextBounceTime, pole->Time);
    }
    if (currentTime >= _nextBounceTime) {
        ReportContact(*path, currentTime);
    }
    // A pole strike has put the ball on a new path, and the old path's fence events no longer
    // apply to it.
    if (Ball().Trajectory() != path) {
        return;
    }

    const FenceEvent* fence = path->GetFenceEvent(_nextFenceEventIndex);
    const float delay = Ball().IsFoulPoleHomeRun() ? kPoleCollisionDelay : 0.0f;
    // Fences the ball collides with are left to ReportContact. While a catch is still possible the
    // index stays put, so the same event is tested again on the next step.
    if (fence && !fence->Collide && currentTime >= fence->Time + delay && !CanStillBeCaught(*path, currentTime)) {
        ++_nextFenceEventIndex;
        OnOverFence();
    }
    BaseLineCrossingCheck(previousTime, currentTime);
}

void VozazeziBounceDetector::ReportContact(const VozazeziTrajectory& path, float currentTime) {
    const FenceEvent* fence = path.GetFenceEvent(_nextFenceEventIndex);
    const auto& pole = path.FoulPoleCollisionEvent();
    if (fence && fence->Collide && fence->Time <= currentTime) {
        ++_nextFenceEventIndex;
        OnFenceBounce();
    } else if (pole && pole->Time == _nextBounceTime) {
        OnFoulPoleBounce(currentTime);
    } else {
        OnGroundBounce(currentTime);
    }
    // After a pole strike this still asks the old path, but the next Execute notices the new one
    // and drops the value.
    _nextBounceTime = path.GetNextBounceTime(currentTime);
}

void VozazeziBounceDetector::OnGroundBounce(float currentTime) {
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    // A landing outside sets only the flag: it is no touch in play and makes no sound.
    if (path->IsOutsideAtTime(currentTime)) {
        _model->HasBallTouchedGround = true;
        return;
    }
    if (OnBallTouchedField()) {
        Ball().PlayBounceFX();
    }
    BallSounds::PlayGroundBounce(path->GetBounceHeight(currentTime));
}

void VozazeziBounceDetector::OnFenceBounce() {
    OnBallTouchedField();
    BallSounds::PlayFenceBounce(engine::Length(Ball().Velocity()));
    BallSounds::StopFlight();
}

bool VozazeziBounceDetector::OnBallTouchedField() {
    // Pitches and throws use up the first touch too, so Hit must call Reset to let the batted ball
    // have its own.
    const bool isFirstTouch = !std::exchange(_fellInPlayFreezed, true);
    if (!Ball().IsHit()) {
        return isFirstTouch;
    }
    if (isFirstTouch) {
        _model->DispatchBallHasTouchedGround();
        _fellInPlay = true;
        // This is still the time of the contact being handled, because ReportContact moves it on
        // only after the handler returns.
        _fellInPlayTime = _nextBounceTime;
    }
    if (_model->IsBallDead()) {
        return isFirstTouch;
    }
    // A foul can be called on a later touch as well while the ball is live; a fair ball is
    // announced on the first touch alone.
    if (Ball().FoulTrigger() == eFoulTrigger::TouchGroundFenceOrOutOfPlay) {
        _model->DispatchFoulBall();
    } else if (isFirstTouch) {
        _model->DispatchBallFellInPlay();
    }
    return isFirstTouch;
}

void VozazeziBounceDetector::OnOverFence() {
    _fellInPlayFreezed = true;
    if (!Ball().IsHit() || _model->IsBallDead()) {
        return;
    }
    // The first two cases exclude each other, as a home run needs a ball that has not fallen in
    // play and a ground rule double needs one that has.
    if (Ball().IsHomeRun()) {
        _model->DispatchHomeRun();
    } else if (Ball().IsGroundRuleDouble()) {
        _model->DispatchGroundRuleDouble();
    } else if (Ball().FoulTrigger() != eFoulTrigger::None) {
        _model->DispatchFoulBall();
    }
}

void VozazeziBounceDetector::OnFoulPoleBounce(float currentTime) {
    Vozazezi& ball = Ball();
    const std::shared_ptr<const VozazeziTrajectory> path = ball.Trajectory();
    const FoulPoleCollisionEvent& strike = *path->FoulPoleCollisionEvent();
    BallSounds::PlayFoulPole(path->GetBounceHeight(currentTime));
    _fellInPlayFreezed = true;

    const BallConstants& constants = *ball.Constants();
    const BallPhysicsContext& physics = *_model->BallPhysicsContext();
    // The rebound starts from the velocity on the path's first segment at the strike time,
    // mirrored about the pole's normal, and not from the velocity at the current step.
    const engine::Vec3 reflected =
        glm::reflect(path->SubTrajectory().front().GetVelocityAtTime(strike.Time), strike.Normal);
    const TrajectoryLaunch launch{
        .position = ball.GetPosition(),
        .velocity = constants.Rebound(reflected, physics._foulPoleHRestitution, physics._foulPoleVRestitution),
        .startTime = strike.Time,
        .offsetVelocity = constants.DampSpin(strike.OffsetVelocity)};
    ball.SetTrajectory(std::make_shared<VozazeziTrajectory>(launch, constants, _model->fenceCollisionSystem.Get()));
    if (!_model->IsBallDead()) {
        _model->DispatchHomeRun();
    }
}

void VozazeziBounceDetector::BaseLineCrossingCheck(float previousTime, float currentTime) {
    const Vozazezi& ball = Ball();
    const bool crossesLine = ball.FoulTrigger() == eFoulTrigger::CrossFirstBaseLine ||
                             ball.FoulTrigger() == eFoulTrigger::CrossThirdBaseLine;
    if (!ball.IsHit() || _model->IsBallDead() || !crossesLine) {
        return;
    }
    // The span excludes its start and includes its end, so a crossing at 2.0 belongs to the step
    // from 1.9 to 2.0 and not to the one from 2.0 to 2.1. The ball must also have reached its
    // first bounce.
    if (ball.FoulIntersectionTime() <= previousTime || ball.FoulIntersectionTime() > currentTime ||
        currentTime < ball.Trajectory()->FirstBounceTime()) {
        return;
    }
    // A planned catch at a fair spot holds the call back.
    if (!ball.CatchData() ||
        framework::Vector3Ext::IsInFoulTerritory(ball.Trajectory()->GetPosition(ball.CatchData()->CatchTime))) {
        _model->DispatchFoulBall();
    }
}

}  // namespace game
