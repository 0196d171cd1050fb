/*
 * Moves the ball through its states: held, pitched, following a path, about to be caught. A step
 * first collects events, then tries the transitions of the current state, and moves the ball only
 * if none fires. A hit or thrown ball is placed by looking up a solved path at the current play
 * time, while a pitch is summed up step by step from its speeds. Setting an owner is what makes
 * the ball caught; the other changes wait for events.
 */
#include "game/ball/vozazezi_states.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/vector_ext.h"
#include "framework/scene/kelm_events.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/ball_spinner.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/characters/figures/player.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/controller_factory.h"
#include "game/match/presentation.h"
#include "game/match/scoring/infield_fly_detector.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

constexpr float kBatterRayLength = 10.0f;
// Volume grows with the square of the speed: 5 gives 0.25 and 10 gives 1.
constexpr float kBounceVolumePerSquaredSpeed = 0.01f;

}  // namespace

ENGINE_TYPE(VozazeziEventList, framework::Kelm_EventListBase) {}
ENGINE_TYPE(VozazeziStateMachine, utils::StateMachine) {}
ENGINE_TYPE(VozazeziStateInitial, utils::State) {}
ENGINE_TYPE(VozazeziStatePreCaught, utils::State) {}
ENGINE_TYPE(VozazeziStateCaught, utils::State) {}
ENGINE_TYPE(VozazeziStatePitched, utils::State) {}

ENGINE_TYPE(VozazeziStateFollowTrajectory, utils::State) {
    ENGINE_FIELD(_infieldFlyDetector);
}

void VozazeziStateMachine::OnCreate() {
    // Both references are set before the machine starts, because the transition checks use them
    // without a null test.
    _ball = GetComponent<Vozazezi>();
    _eventReceiver = GetComponent<framework::Kelm_EventReceiver>();
    SetManualMode(true);
    SetStartState<VozazeziStateInitial>();
    StateMachine::OnCreate();
    StartStateMachine();
}

void VozazeziStateMachine::CreateTransitions() {
    using enum eTransitions;
    // Being caught is open to each state but Caught itself, and a held ball leaves only by a throw
    // or a pitch.
    SetTransitions<VozazeziStateInitial>({ke_Caught});
    SetTransitions<VozazeziStatePitched>({ke_Caught, ke_Hit});
    SetTransitions<VozazeziStateFollowTrajectory>({ke_Caught, ke_PreCaught});
    SetTransitions<VozazeziStatePreCaught>({ke_Caught});
    SetTransitions<VozazeziStateCaught>({ke_Thrown, ke_Pitched});
}

void VozazeziStateMachine::Execute(float deltaTime) {
    // Events must be received before the base class runs, since the transitions check them in this
    // same step.
    _eventReceiver->ReceiveEvents();
    StateMachine::Execute(deltaTime);
}

bool VozazeziStateMachine::CheckAndExecuteTransition(int transitionId) {
    using Events = Vozazezi::eEvents;
    switch (static_cast<eTransitions>(transitionId)) {
        case eTransitions::ke_Pitched:
            return _eventReceiver->CheckEvent(Events::ke_Pitched) && ChangeState<VozazeziStatePitched>();
        case eTransitions::ke_Hit:
            return _eventReceiver->CheckEvent(Events::ke_Hit) && ChangeState<VozazeziStateFollowTrajectory>();
        case eTransitions::ke_Thrown:
            return _eventReceiver->CheckEvent(Events::ke_Thrown) && ChangeState<VozazeziStateFollowTrajectory>();
        case eTransitions::ke_Caught:
            // This polls the owner and needs no event, so the state follows however the owner was
            // set.
            return _ball->Owner() && ChangeState<VozazeziStateCaught>();
        case eTransitions::ke_PreCaught:
            return _eventReceiver->CheckEvent(Events::ke_PreCatch) && ChangeState<VozazeziStatePreCaught>();
        default:
            return false;
    }
}

bool VozazeziState::Execute() {
    // Step is skipped once a transition fires, because the state may already have run Out. For a
    // pitch, Out clears the controller that Step dereferences.
    if (!SM()->ExecuteTransitions()) {
        Step();
    }
    return true;
}

bool VozazeziStateCaught::In() {
    Ball().AttachToOwner(Ball().IsBareHandedCatch());
    return true;
}

void VozazeziStateCaught::Step() {
    // Holding the local position at zero pins the ball to its parent. Without a parent the same
    // call would send it to the world origin.
    if (GetNode().Parent()) {
        GetNode().SetLocalPosition(engine::kZero);
    }
}

void VozazeziStateCaught::Out() {
    Ball().ReleaseFromOwner();
}

bool VozazeziStateFollowTrajectory::In() {
    using enum InfieldFlyDetector::eInfieldFlyCall;
    Vozazezi& ball = Ball();
    ball.BallSpinner().Reset();
    // A thrown ball leaves the call of an earlier hit in place, which is why CheckInfieldFly tests
    // IsHit again.
    if (ball.IsHit()) {
        _infieldFlyCall = _infieldFlyDetector->InfieldFlyRuleApplies(Match()) ? Maybe : Never;
    }
    if (ball.Trajectory()) {
        _previousTime = ball.Trajectory()->StartTime();
    }
    return false;
}

bool VozazeziStateFollowTrajectory::IsWaitingForCatch() const {
    // From the planned catch time on, the ball holds its last position until a transition takes it
    // over. Planned misses, chases and overthrown balls keep flying along the path.
    const std::shared_ptr<CatchData>& planned = Ball().CatchData();
    return planned && !planned->MissCatch && planned->Type != eCatchType::Chasing && !Ball().WasOverThrown() &&
           SimulationManager::Instance()->CurrentPlayTime() >= planned->CatchTime;
}

void VozazeziStateFollowTrajectory::Step() {
    Vozazezi& ball = Ball();
    // The local shared pointer keeps this path alive for the whole step, even if a callback raised
    // below gives the ball another one.
    const std::shared_ptr<const VozazeziTrajectory> path = ball.Trajectory();
    if (!path || IsWaitingForCatch()) {
        return;
    }
    // Neither end of the time window may lie before the path begins: with a start of 10.0 and a
    // play time of 9.98, the ball is placed for 10.0.
    const float time = std::max(SimulationManager::Instance()->CurrentPlayTime(), path->StartTime());
    _previousTime = std::max(_previousTime, path->StartTime());
    ball.SetPosition(path->GetPosition(time));
    if (time >= path->GetNextBounceTime(_previousTime) && !ball.InterruptBounceEventCallback.IsEmpty()) {
        // The callback is emptied before it is raised, so it fires once and a handler can install
        // a new one without losing it. It takes the place of the bounce detector for this step.
        std::exchange(ball.InterruptBounceEventCallback, {}).Raise();
    } else {
        ball.BounceDetector()->Execute(_previousTime, time);
    }
    CheckInfieldFly();
    ball.BallSpinner().Execute(time);
    // The next window starts where this one ended, such as 1.00 to 1.02 and then 1.02 to 1.04, so
    // no stretch of the path is left out.
    _previousTime = time;
}

void VozazeziStateFollowTrajectory::CheckInfieldFly() {
    using enum InfieldFlyDetector::eInfieldFlyCall;
    BallGameModel& model = Match();
    // Only Maybe keeps the question open. Once the detector answers otherwise, later steps return
    // here, so the rule is dispatched at most once in a flight.
    if (_infieldFlyCall != Maybe || !Ball().IsHit() || model.IsBallDead() || model.IsFoulTipOrPossibleFoulTip()) {
        return;
    }
    _infieldFlyCall = _infieldFlyDetector->CheckInfieldFlyCall(model, SimulationManager::Instance()->CurrentPlayTime());
    if (_infieldFlyCall == Now) {
        model.DispatchInfieldFlyRule();
    }
}

bool VozazeziStatePitched::In() {
    Vozazezi& ball = Ball();
    _batter = Match().CurrentBatterFigure();
    _lastLateralSpeed = 0.0f;
    _lastDownwardSpeed = 0.0f;
    _ballTimeDropCounter = 0.0f;
    _hitByPitchTested = false;
    ball.BallSpinner().Reset();
    // The velocity has to be set first, because the drop time below is calculated from it.
    ball.InitiatePitchingVelocity();
    _ballController = ControllerFactory::CreateBallController(Match(), ball, GameSetup::Current().GetDefenseDevice());
    _ballController->InitiatePitching();

    PitchData& pitch = *ball.PitchData();
    ball.WobbleEffect().Start(ball.PitchRight(), pitch.WobbleAmplitude, pitch.WobbleFrequency,
                              SimulationManager::Instance()->CurrentPlayTime());
    if (pitch.DropBall) {
        // The result is compared with a counter that starts at zero on entry, so it is a time
        // since the pitch began, not a play time.
        pitch.StartDropTime =
            PitchCalculator::Instance()->CalculateDropPitchStartTime(ball.GetPosition(), ball.PitchVelocity());
    }
    return true;
}

void VozazeziStatePitched::Out() {
    Ball().WobbleEffect().Stop();
    // The member is emptied before Dispose, and a null controller is skipped, so a repeated call
    // disposes nothing twice.
    if (const auto controller = std::exchange(_ballController, nullptr)) {
        controller->Dispose();
    }
    _batter = nullptr;
}

void VozazeziStatePitched::Step() {
    Vozazezi& ball = Ball();
    const float deltaTime = SM()->DeltaTime();
    _ballController->Update(deltaTime);
    ball.BallSpinner().ExecutePitch();

    const engine::Vec3 from = ball.GetPosition();
    const engine::Vec3 move = StepSideways(deltaTime) + StepForward(deltaTime);
    engine::Vec3 to = from + move;
    // The ground lies at y = 0. A step ending at -0.05 is lifted to 0, and the reversed speed
    // takes effect in the next step.
    if (to.y <= 0.0f) {
        BounceOffGround();
        to.y = 0.0f;
    }
    ball.SetPosition(to);
    // The check gets both ends of the step, as a fast ball could cross the zone between two
    // positions.
    ball.CheckStrikeZoneCollision(from, to);
    WarnBatter(from, engine::Normalized(move));
}

engine::Vec3 VozazeziStatePitched::StepSideways(float deltaTime) {
    Vozazezi& ball = Ball();
    const float gain = deltaTime * ball.LateralAcceleration();
    // Half the gain gives the average speed over the step. With speed 2, acceleration 10 and a
    // step of 0.1, the gain is 1, the distance 0.25 and the new speed 3.
    const float distance = deltaTime * (_lastLateralSpeed + gain / 2.0f);
    _lastLateralSpeed += gain;

    GameSetup& setup = GameSetup::Current();
    // When practice forces a lateral speed, the stored value is left alone and is the one the ball
    // reports. The distance returned comes from the summed speed in both cases.
    if (!setup.BattingPractice() || !setup.BattingPracticeForcePitchLateralSpeed()) {
        setup.SetBattingPracticePitchLateralSpeed(_lastLateralSpeed);
    }
    ball.SetLateralSpeed(setup.BattingPracticePitchLateralSpeed());
    return ball.PitchRight() * distance;
}

engine::Vec3 VozazeziStatePitched::StepForward(float deltaTime) {
    const PitchData& pitch = *Ball().PitchData();
    const engine::Vec3 straight = Ball().PitchVelocity() * deltaTime;
    _ballTimeDropCounter += deltaTime;
    if (!pitch.DropBall || _ballTimeDropCounter < pitch.StartDropTime) {
        return straight;
    }

    const PitchConstants& constants = *PitchCalculator::Instance()->PitchConstants();
    // The same averaging as in StepSideways, but measured along up, so the ball falls only if the
    // acceleration constant is negative.
    const float gain = deltaTime * constants.DropPitchDownwardAcceleration();
    const float rise = deltaTime * (_lastDownwardSpeed + gain / 2.0f);
    _lastDownwardSpeed += gain;
    return straight * constants.DropPitchForwardSlowdownCoefficient() + engine::kUp * rise;
}

void VozazeziStatePitched::BounceOffGround() {
    Ball().PlayBounceFX();
    // The sound needs the speed at impact, so it comes before the reversal. A speed of -8 gives a
    // volume of 0.64, and a coefficient of 0.5 then turns it into 4.
    BallSounds::PlayGroundBounce(_lastDownwardSpeed * _lastDownwardSpeed * kBounceVolumePerSquaredSpeed);
    _lastDownwardSpeed *= -PitchCalculator::Instance()->PitchConstants()->DropPitchRestitutionCoeficient();
}

void VozazeziStatePitched::WarnBatter(engine::Vec3 from, engine::Vec3 direction) {
    if (_hitByPitchTested || !_batter || GameSetup::Current().BattingPractice() ||
        Presentation::IsInGameplayTutorial()) {
        return;
    }
    const engine::Vec3 ballPosition = Ball().GetPosition();
    const engine::Vec3 velocity = Ball().PitchVelocity();
    const engine::Vec3 toBatter = _batter->GetPosition() - ballPosition;
    const float sign = engine::Dot(ToVector2XZ(toBatter), ToVector2XZ(velocity)) > 0.0f ? 1.0f : -1.0f;
    // Projects the way to the batter onto the velocity: 4 ahead at speed 40 gives 160 / 1600 =
    // 0.1. The sign turns negative once the ball has passed him on the ground plane.
    const float timeLeft = sign * std::abs(engine::Dot(toBatter, velocity)) / engine::SqrLength(velocity);
    if (timeLeft > kContactCheckDelay) {
        return;
    }

    // Set before the rays are cast, so a pitch is tested once even if both miss.
    _hitByPitchTested = true;
    // A hit takes precedence, and the second ray is cast only if the first finds nothing. The hit
    // event carries an absolute play time, the brush event the time left.
    if (engine::physics::Raycast(from, direction, kBatterRayLength, engine::LayerBit(utils::Layers::HitByPitch))) {
        Match().OnPitchWillHitBatter.Raise(_batter.Get(), SimulationManager::Instance()->CurrentPlayTime() + timeLeft);
    } else if (const auto brush = engine::physics::Raycast(from, direction, kBatterRayLength,
                                                           engine::LayerBit(utils::Layers::AvoidPitch))) {
        const bool passesOnRight =
            framework::Vector2Ext::Cross(ToVector2XZ(toBatter), ToVector2XZ(brush->point - ballPosition)) < 0.0f;
        Match().OnPitchWillBrushBatter.Raise(_batter.Get(), timeLeft, passesOnRight);
    }
}

}  // namespace game
