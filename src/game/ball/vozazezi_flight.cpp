/*
 * Moves the ball between being hit, thrown, caught and dropped, and judges where its path will
 * take it. Each launch builds a trajectory from a position, a velocity and a start time, and
 * position queries and the bounce detector then read from that path. Installing a path over an old
 * one discards the planned catch, and a catch removes the path altogether. Launches also announce
 * the first bounce and end point to clients. The outcome tests combine the path with the foul
 * trigger and the bounce detector's memory of a touch.
 */
#include "game/ball/vozazezi.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/characters/figures/player.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

// The foul lines lie 45 degrees from straightaway, so this leaves a margin of 5: a ball at 47
// degrees is not considered far foul, one at 52 is.
constexpr float kAngleToConsiderFarFoul = 50.0f;
constexpr float kDropRise = 0.1f;
constexpr float kDropSecondsBeforeFence = 0.005f;

}  // namespace

// A planned catch belongs to the path it was computed for, so it goes when that path is replaced
// or removed. Passing null leaves the ball without a path and starts no flight sound.
void Vozazezi::SetTrajectory(std::shared_ptr<const VozazeziTrajectory> trajectory) {
    if (_trajectory) {
        _catchData = nullptr;
        BallSounds::StopFlight();
    }
    _trajectory = std::move(trajectory);
    if (_trajectory) {
        BallSounds::StartFlight(_trajectory->GetMaxHeight());
    }
}

void Vozazezi::CreateNewTrajectory(TrajectoryLaunch launch) {
    // Overwrites whatever the caller put there, so a caller that changes the ball's state for the
    // launch, as Hit and Throw do, must do it first.
    launch.wasHit = IsHit();
    SetTrajectory(std::make_shared<VozazeziTrajectory>(launch, *_constants, Match().fenceCollisionSystem.Get()));
}

void Vozazezi::AnnounceNewPath() {
    SendServerToClientRPC("RPC_Vozazezi_SetFirstBounceAndEndPos",
                          _trajectory->GetPosition(_trajectory->FirstBounceTime()), _trajectory->GetEndPosition());
}

engine::Vec3 Vozazezi::Velocity() const {
    return _trajectory ? _trajectory->GetVelocityAtTime(SimulationManager::Instance()->CurrentPlayTime())
                       : engine::kZero;
}

// A held ball counts as stopped, because Catch removes the path and Velocity is then zero.
bool Vozazezi::Stopped() const {
    return engine::Length(Velocity()) <= kMovingEpsilon;
}

engine::Vec3 Vozazezi::GetGroundPosition() const {
    return WithY(GetPosition(), kIndicatorHeight);
}

// The diagonal x = z divides the field: x 20 with z 10 is on the right, x 10 with z 20 is not.
bool Vozazezi::IsBallOnRightSide() const {
    return GetPosition().x > GetPosition().z;
}

// Without a path the results are -1 and null, so callers have to test for them.
void Vozazezi::GetSubTrajectoryAndIndexAtTime(float time, int& index, const VozazeziSubTrajectory*& segment) const {
    index = _trajectory ? _trajectory->GetSubTrajectoryIndex(time) : -1;
    segment = _trajectory ? _trajectory->GetSubTrajectory(time) : nullptr;
}

// The first switch that is set wins, and a zero _batVelocityCheat means no override. Only the line
// drive changes hitType, which is how the new type reaches the match through Hit.
engine::Vec3 Vozazezi::ApplyHitCheats(engine::Vec3 velocity, eHitType& hitType) const {
    static constexpr engine::Vec3 kHomeRun{30.0f, 30.0f, 30.0f};
    if (_alwaysHitHomeRun) {
        return kHomeRun;
    }
    if (_alwaysHit) {
        return engine::PlayRandom().Pick(kAlwaysHitVelocities);
    }
    if (_alwaysHitPitcherLineDrive) {
        const engine::Vec3 toPitcher = PitcherPosition() - GetPosition();
        hitType = eHitType::LineDrive;
        // The vertical part is fixed at 2 before normalizing, so the launch is flatter the farther
        // away the pitcher is, while the speed stays kLineDriveMag.
        return engine::Normalized(engine::Vec3(toPitcher.x, 2.0f, toPitcher.z + 1.0f)) *
               static_cast<float>(kLineDriveMag);
    }
    return _batVelocityCheat == engine::kZero ? velocity : _batVelocityCheat;
}

void Vozazezi::Hit(engine::Vec3 velocity, engine::Vec3 offsetVelocity, eHitType hitType, HitQuality hitQuality) {
    _lastBatVelocity = ApplyHitCheats(velocity, hitType);
    SendEvent(eEvents::ke_Hit);
    SetCurrentState(BallState::Hit);
    // A forced launch velocity is flown as given, also once batting practice has been switched off.
    const bool isForced = GameSetup::Current().BattingPracticeForceHitVelocity();
    CreateNewTrajectory({.position = GetPosition(),
                         .velocity = _lastBatVelocity,
                         .startTime = SimulationManager::Instance()->CurrentPlayTime(),
                         .offsetVelocity = offsetVelocity,
                         .useSlowdownFactor = !isForced});
    _projectedEndPoint = _trajectory->GetEndPosition();
    // The foul trigger is settled here from the whole path; the bounce detector reads it later to
    // decide when the call is made.
    _foulTrigger = FoulDetector::GetFoulTrigger(*_trajectory, _foulDetectionRadius, _foulIntersectionTime);
    _isCloseToFoulPole = _trajectory->FoulPoleCollisionState() != eFoulPoleCollisionState::None;
    _isFoulPoleHomeRun = _trajectory->FoulPoleCollisionState() == eFoulPoleCollisionState::BallCollision;
    if (const auto& poleStrike = _trajectory->FoulPoleCollisionEvent()) {
        _foulPoleHitPosition = poleStrike->BallPosition;
    }
    // Clears the touch state left from the pitch, so the batted ball's first contact counts as its
    // first. It comes before DispatchBallHit so that listeners find the new path and its flags
    // complete.
    _bounceDetector->Reset();
    AnnounceNewPath();
    Match().DispatchBallHit(hitType, hitQuality, _isCloseToFoulPole);
}

void Vozazezi::OnBallDead(eDeadBallType deadBallType) {
    _isFoulTipPossible = false;
    if (deadBallType == eDeadBallType::HitByPitch) {
        OnHitBatter();
    }
}

void Vozazezi::OnHitBatter() {
    const engine::Vec2 toBatter = engine::Normalized(Match().CurrentBatterFigure()->GetXZPosition() - GetXZPosition());
    CreateNewTrajectory({.position = GetPosition(),
                         .velocity = ToVector3XZ(toBatter) * _hitByPitchBounceSpeed,
                         .startTime = SimulationManager::Instance()->CurrentPlayTime(),
                         .slowDownBeforeFence = true});
    SendEvent(eEvents::ke_Hit);
    SetCurrentState(BallState::HitBatter);
    _bounceDetector->Reset();
    AnnounceNewPath();
}

void Vozazezi::Throw(engine::Vec3 origin, engine::Vec3 velocity, engine::Vec3 target, float startTime,
                     eThrowLocation throwLocation) {
    SendServerToClientRPC("RPC_Throw", origin, velocity, startTime);
    SetCurrentState(BallState::Thrown);
    GetNode().SetParent(nullptr);
    // The thrown state and the detached node must both be in place, as SetScale reads them for the
    // shadow and for the parent's scale.
    SetScale(Match().FieldingMode());
    SetOwner(nullptr);

    TrajectoryLaunch launch{
        .position = origin, .velocity = velocity, .startTime = startTime, .useThrowBallPhysic = true};
    CreateNewTrajectory(launch);
    // An overthrow that would leave the park is launched again with half the vertical speed, 8
    // becoming 4. This happens once, and the second path is not tested.
    if (_wasOverThrown && _trajectory->FenceEventCount() > 0 && _trajectory->TerminateOutside()) {
        launch.velocity.y /= 2.0f;
        CreateNewTrajectory(launch);
    }
    _hasMissedThrowTarget = false;
    _throwTarget = target;
    _throwLocation = throwLocation;
    SendEvent(eEvents::ke_Thrown);
    AnnounceNewPath();
}

void Vozazezi::CheckOverThrowOutsideRange() {
    const engine::Vec2 pastTarget = ToVector2XZ(GetPosition() - _throwTarget);
    // The dot product tells whether the ball has passed its target. Moving at 10 along x it is 30
    // when the ball is 3 beyond the target and -30 when it is 3 short. A planned catch or a ball
    // still within the radius raises no miss.
    if (_catchData || engine::Dot(ToVector2XZ(Velocity()), pastTarget) <= 0.0f ||
        engine::Length(pastTarget) <= Match().FielderConstants()->OverthrowCheckRadius()) {
        return;
    }
    Match().DispatchThrownBallMissedTarget(_throwLocation);
    _hasMissedThrowTarget = true;
    _wasOverThrown = false;
}

void Vozazezi::Catch(Fielder* catcher, bool isBareHandedCatch) {
    // Cleared explicitly because SetTrajectory drops the planned catch only when there was a path
    // to replace.
    _catchData = nullptr;
    _hasMissedThrowTarget = false;
    _wasOverThrown = false;
    SetOwner(catcher);
    SetTrajectory(nullptr);
    _isBareHandedCatch = isBareHandedCatch;
    ++_catchCount;
    SetCurrentState(BallState::Caught);
    SetScale(false);
    // A touch after the catch can no longer count as the ball's first, so it does not announce a
    // ball fallen in play.
    _bounceDetector->OnCatch();
    SetIndicatorAvailable(false, false);
}

void Vozazezi::OnDropped(Fielder* /*fielder*/) {
    // Fixing the height before normalizing sends the ball sideways with a slight rise: (0.6, -0.8,
    // 0) becomes (0.6, 0.1, 0) and then about (0.99, 0.16, 0).
    const engine::Vec3 direction = engine::Normalized(WithY(engine::PlayRandom().OnUnitSphere(), kDropRise));
    const float speed =
        SimulationManager::Instance()->RandomBetweenLimits(_catchDroppedSpeedMin, _catchDroppedSpeedMax);
    SetScale(true);
    _isFoulTipPossible = false;
    // A ball dropped by a fielder who reached over the wall falls on the field's side of it.
    if (const FenceEvent* fence = _trajectory->FirstFenceEvent()) {
        const engine::Vec2 start = ToVector2XZ(_trajectory->GetStartPosition());
        // Distances are measured from the path's start. At or beyond the fence point the ball goes
        // back to where it was just before the fence, at 3.995 for a fence time of 4.0.
        if (engine::Distance(GetXZPosition(), start) >= engine::Distance(ToVector2XZ(fence->BallPosition), start)) {
            SetPosition(_trajectory->GetPosition(fence->Time - kDropSecondsBeforeFence));
        }
    }
    CreateNewTrajectory({.position = GetPosition(),
                         .velocity = direction * speed,
                         .startTime = SimulationManager::Instance()->CurrentPlayTime(),
                         .useSlowdownFactor = true,
                         .slowDownBeforeFence = true});
    AnnounceNewPath();
}

bool Vozazezi::IsFoulTipPossible() const {
    return _isFoulTipPossible && _bounceDetector && !_bounceDetector->FellInPlay();
}

bool Vozazezi::IsHomeRun() const {
    if (!_bounceDetector || !_trajectory || Presentation::IsInGameplayTutorial()) {
        return false;
    }
    const bool leavesOnTheFly =
        !_bounceDetector->FellInPlay() && !_trajectory->BounceInside() && _trajectory->TerminateOutside();
    // A planned catch that will be missed does not spoil the home run, but one that will succeed
    // does, even before the ball arrives.
    const bool isCaught = (_catchData && !_catchData->MissCatch) || _owner || _wasCaught;
    return leavesOnTheFly && !isCaught && _foulTrigger == eFoulTrigger::None;
}

// Unlike a home run, this needs an earlier touch in play, and a fielder holding the ball rules it
// out.
bool Vozazezi::IsGroundRuleDouble() const {
    return _trajectory && _foulTrigger == eFoulTrigger::None && _bounceDetector && _bounceDetector->FellInPlay() &&
           _trajectory->TerminateOutside() && !_owner;
}

bool Vozazezi::TrajectoryIsConsiderFoul() const {
    // A ball with no way across the ground, one flown straight up, has no angle from straightaway.
    return _trajectory && engine::Angle(_trajectory->StartHorizontalVelocity(),
                                        ToVector2XZ(SimMathConstants::InFrontOfHomePlate)) > kAngleToConsiderFarFoul;
}

}  // namespace game
