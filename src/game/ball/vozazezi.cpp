/*
 * Carries the ball's lifecycle, its update on each logic step, the reset between plays and the
 * arithmetic of a pitch. SetMatch has to come before Init, which reads the match and hooks Execute
 * to the executer's logic event; Dispose undoes those hooks. On each step the simulating side runs
 * the state machine and checks throws and fence crossings, while the observer of an online match
 * moves toward streamed positions. State changes and pitches are also sent to that observer by
 * name. The flags of what has happened in a play build up through SetCurrentState until
 * OnPlayReset clears them.
 */
#include "game/ball/vozazezi.h"

#include <memory>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "framework/core/vector_ext.h"
#include "framework/scene/kelm_events.h"
#include "framework/scene/kelm_game_object.h"
#include "game/ball/ball_constants.h"
#include "game/ball/ball_sounds.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/ball/vozazezi_states.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/match/ball_game_model.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/player_factory.h"
#include "game/match/simulation/i_execute.h"
#include "game/match/simulation/simulation_manager.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

// The ball waits here, 500 below the origin, from a play's reset until something moves it.
constexpr engine::Vec3 kParkingPosition{0.0f, -500.0f, 0.0f};
constexpr float kLostBallSeconds = 1.0f;
constexpr float kStandardHeightInches = 68.07087f;

}  // namespace

ENGINE_TYPE(Vozazezi, framework::Kelm_GameObject) {
    ENGINE_FIELD(_constants);
    ENGINE_FIELD(_visualTransform);
    ENGINE_FIELD(_mesh);
    ENGINE_FIELD(_shadow);
    ENGINE_FIELD(_indicator);
    ENGINE_FIELD(_targetBallHeight);
    ENGINE_FIELD(_bounceParticle);
    ENGINE_FIELD(_bounceParticleGrass);
    ENGINE_FIELD(_trail);
    ENGINE_FIELD(_batVelocityCheat);
    ENGINE_FIELD(_hitByPitchBounceSpeed);
    ENGINE_FIELD(_catchDroppedSpeedMin);
    ENGINE_FIELD(_catchDroppedSpeedMax);
    ENGINE_FIELD(_fieldingScale);
    ENGINE_FIELD(_shadowFieldingScale);
    ENGINE_FIELD(_indicatorMinimalScale);
    ENGINE_FIELD(_indicatorScaleByHeight);
    ENGINE_FIELD(_foulTipThresholdTimeInSec);
    ENGINE_FIELD(_mobileInitialScale);
    ENGINE_FIELD(_syncThreshold);
    // Remote calls find their method by this string, so it has to match the name given to
    // SendServerToClientRPC, as in SetCurrentState and Pitch.
    type.Method("RPC_Vozazezi_ChangeCurrentState", &Vozazezi::RPC_Vozazezi_ChangeCurrentState);
    // The page "Ball".
    type.DebugProperty("PitchData", &Vozazezi::PitchData).Inspect("PitchData");
    type.DebugProperty("CurrentState", &Vozazezi::CurrentState).Inspect("CurrentState");
    type.DebugProperty("IsPitched", &Vozazezi::IsPitched).Inspect("IsPitched");
    type.DebugProperty("IsHit", &Vozazezi::IsHit).Inspect("IsHit");
    type.DebugProperty("IsCaught", &Vozazezi::IsCaught).Inspect("IsCaught");
    type.DebugProperty("IsThrown", &Vozazezi::IsThrown).Inspect("IsThrown");
    type.DebugProperty("WasPitched", &Vozazezi::WasPitched).Inspect("WasPitched");
    type.DebugProperty("WasHit", &Vozazezi::WasHit).Inspect("WasHit");
    type.DebugProperty("WasCaught", &Vozazezi::WasCaught).Inspect("WasCaught");
    type.DebugProperty("WasThrown", &Vozazezi::WasThrown).Inspect("WasThrown");
    type.DebugProperty("CatchCount", &Vozazezi::CatchCount).Inspect("CatchCount");
    type.Method("RPC_Pitch", &Vozazezi::RPC_Pitch);
    type.Method("RPC_Throw", &Vozazezi::RPC_Throw);
    // Bound to the ordinary method, so a remote release runs the same code as a local one.
    type.Method("RPC_ReleaseFromOwner", &Vozazezi::ReleaseFromOwner);
    type.Method("RPC_Vozazezi_SetFirstBounceAndEndPos", &Vozazezi::RPC_Vozazezi_SetFirstBounceAndEndPos);
    type.Method("RPC_SetIndicatorAvailability", &Vozazezi::RPC_SetIndicatorAvailability);
    type.Method("RPC_SetIndicatorPosition", &Vozazezi::RPC_SetIndicatorPosition);
    type.Method("RPC_ShadowSetActive", &Vozazezi::RPC_ShadowSetActive);
    type.Method("RPC_StartWobble", &Vozazezi::RPC_StartWobble);
    type.Method("RPC_StopWobble", &Vozazezi::RPC_StopWobble);
}

Vozazezi::Vozazezi() : _ballSpinner(*this), _wobbleEffect(*this) {}

Vozazezi::~Vozazezi() = default;

void Vozazezi::OnCreate() {
    _stateMachine = GetComponent<VozazeziStateMachine>();
    if (SimulationManager::IsValid()) {
        SimulationManager::Instance()->OnPauseChanged.Add(this, &Vozazezi::OnPauseChanged);
    }
}

void Vozazezi::OnDestroy() {
    if (PlayerFactory::IsValid()) {
        PlayerFactory::Instance()->OnInstanceDestroyed(*this);
    }
}

void Vozazezi::SetMatch(BallGameModel& match) {
    _match = &match;
}

// Both sides subscribe to the logic step and the play reset. The bounce detector and the handlers
// for a restored game and a dead ball exist just on the simulating side, so code that the observer
// also runs must not count on the detector.
void Vozazezi::Init(IExecute& executer) {
    BallGameModel& model = Match();
    _executer = &executer;
    _subscriptions.Add(executer.OnLogic, this, &Vozazezi::Execute);
    InitDisplay();
    // The collider's radius is multiplied by the mesh's world scale, while the radius below is
    // half the node's own world scale: a scale of 0.2 gives 0.1.
    _foulDetectionRadius = _mesh->WorldScale().x * GetComponent<engine::SphereCollider>()->Radius();
    _battingViewRadius = GetNode().WorldScale().x / 2.0f;
    if (!IsNetworkObserver()) {
        _bounceDetector = std::make_unique<VozazeziBounceDetector>(model);
        _subscriptions.Add(model.OnRestoreInProgressGame, this, &Vozazezi::OnRestoreInProgressGame);
        _subscriptions.Add(model.OnBallDead, this, &Vozazezi::OnBallDead);
        _followsShots = true;
    }
    _subscriptions.Add(model.OnPlayReset, this, &Vozazezi::OnPlayReset);
    MatchLink::AddToStateStream(*this);
}

void Vozazezi::Dispose() {
    _followsShots = false;
    // Cleared before the bounce detector is destroyed, because OnPlayReset uses the detector
    // without a null check on the simulating side.
    _subscriptions.Clear();
    _executer = nullptr;
    _bounceDetector.reset();
    SetTrajectory(nullptr);
    MatchLink::RemoveFromStateStream(*this);
}

void Vozazezi::Execute(float deltaTime) {
    const BallGameModel& model = Match();
    if (model.IsGameOver()) {
        // The observer still follows the last streamed positions while the closing scenes between innings run.
        const bool isBetweenInnings =
            model.State() == eBallGameState::BetweenHalfInning || model.State() == eBallGameState::BetweenInning;
        if (isBetweenInnings && IsNetworkObserver()) {
            Interpolate(deltaTime);
        }
        return;
    }
    if (!IsNetworkObserver()) {
        // Online each stop goes to the peer, so only a whistle that is still heard is stopped.
        if (_trajectory && SimulationManager::Instance()->CurrentPlayTime() >= _trajectory->FirstBounceTime() &&
            BallSounds::IsFlightPlaying()) {
            BallSounds::StopFlight();
        }
        if (_trajectory && IsThrown()) {
            CheckOverThrowOutsideRange();
        }
        // Runs ahead of the height scale, the fence check and the path drawing, so that these work
        // with what the state machine did in this step.
        _stateMachine->Execute(deltaTime);
        UpdateHeightScale();
        UpdateFenceStatus();
        DrawPath();
    } else if (!_owner) {
        Interpolate(deltaTime);
    }
    UpdateShadow();
    UpdateIndicator();
    UpdateTrail();
    // Takes the absolute play time, not the length of the step.
    _wobbleEffect.Execute(SimulationManager::Instance()->CurrentPlayTime());
}

void Vozazezi::DrawPath() const {
    constexpr unsigned kPathDrawResolution = 30;
    const bool showLines = GlobalData::IsValid() && GlobalData::Instance()->CheckConfigShowTrajectories();
    // Either switch is enough to draw the path, but just the configuration's one is passed on,
    // which lets the path tell the two cases apart.
    if (_trajectory && (showLines || engine::Global<engine::DebugLines>().visible)) {
        _trajectory->DebugDraw(kPathDrawResolution, showLines);
    }
}

void Vozazezi::SendEvent(eEvents event) {
    GetComponent<framework::Kelm_EventReceiver>()->SendEvent(event);
}

void Vozazezi::SetCurrentState(BallState state) {
    // Has to be set before the flags, since IsHit and its siblings read it. The flags are only
    // ever added to here: after Pitched and then Hit, both WasPitched and WasHit are true.
    _currentState = state;
    _wasHit |= IsHit();
    _wasThrown |= IsThrown();
    _wasCaught |= IsCaught();
    _wasPitched |= IsPitched();
    SendServerToClientRPC("RPC_Vozazezi_ChangeCurrentState", state);
}

bool Vozazezi::IsReadyToEndPlay() const {
    // A pitch on its way blocks the end of the play even when the ball is dead. A throw still in
    // the air lets it end only in an online match.
    return !IsPitched() && (IsCaught() || Match().IsBallDead() || (IsThrown() && IsMultiplayer()));
}

void Vozazezi::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    _wasPitched = _wasHit = _wasCaught = _wasThrown = false;
    // The observer clears just the four flags above; the rest of the reset belongs to the
    // simulating side.
    if (IsNetworkObserver()) {
        return;
    }
    GetNode().SetParent(nullptr);
    SetOwner(Match().GetFielder(eDefensePosition::ke_Pitcher).Get());
    _stateMachine->Reset();
    // Has to follow the clearing of the flags, or the old state could set one again; None sets
    // none of them.
    SetCurrentState(BallState::None);
    SetTrajectory(nullptr);
    SetPosition(kParkingPosition);
    _bounceDetector->Reset();
    // A subscriber left from the last play would otherwise take the first contact of the next one
    // away from the bounce detector.
    InterruptBounceEventCallback.Clear();
    _foulTrigger = eFoulTrigger::None;
    _isBareHandedCatch = false;
    _catchCount = 0;
    _isCloseToFoulPole = _isFoulPoleHomeRun = false;
    _isFoulTipPossible = _isFoulTip = false;
    _wasOverThrown = _hasMissedThrowTarget = false;
    _landingSide = FieldSide::None;
    _throwLocation = eThrowLocation::ke_None;
    _throwTarget = engine::kZero;
    // This also disarms an EndPlayAfter that is still waiting, since it tests the flag once its
    // delay is over.
    _outside = false;
    _staticIndicatorSetForBestCatcher = false;
    PitchReset();
    ShadowSetActive(false);
}

void Vozazezi::OnPauseChanged(bool pause, bool /*comeFromPauseMenu*/) {
    // The handler is attached in OnCreate, so a pause can arrive before SetMatch; without a match
    // the ball counts as no home run.
    BallSounds::Pause(pause, _match && _match->IsBallHomeRun());
}

void Vozazezi::UpdateFenceStatus() {
    const FenceEvent* crossing = _trajectory ? _trajectory->LastFenceEvent() : nullptr;
    if (!crossing) {
        return;
    }
    // The exchange returns the previous value, so the code below runs once for each exit. With a
    // crossing at 3.0, the step at 2.98 leaves the flag false, the one at 3.01 sets it and goes
    // on, and the next one returns early. A crossing that collides with the fence never counts as
    // outside.
    const bool wasOutside = std::exchange(
        _outside, !crossing->Collide && SimulationManager::Instance()->CurrentPlayTime() >= crossing->Time);
    if (!_outside || wasOutside) {
        return;
    }
    // In a practice a ball hit out on the fly is no home run, and nobody can fetch it either.
    const bool isLostInPractice = IsHit() && Presentation::IsInGameplayTutorial() && !Match().IsBallDead();
    // Any throw lost among the seats ends the play, the pitcher's own pick-off throw too, which nobody caught first.
    if (_wasThrown || isLostInPractice) {
        StartRoutine(EndPlayAfter(kLostBallSeconds));
    }
}

engine::Routine Vozazezi::EndPlayAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // The next play may have begun by now.
    if (Match().PlayActive() && _outside) {
        // Left where they last touched a bag, a man on his way home and the man behind him would share third.
        Match().OnBallLostAmongTheSeats.Raise();
        Match().SetGameInProgressForceEndPlay(true);
    }
}

// The event is raised on each call, even when the data is null, as PitchReset passes it, so
// subscribers must cope with having no pitch.
void Vozazezi::SetPitchData(std::shared_ptr<game::PitchData> pitchData) {
    _pitchData = std::move(pitchData);
    OnPitchDataChange.Raise();
}

void Vozazezi::PitchReset() {
    _enteredStrikeZone = false;
    SetPitchData(nullptr);
}

// The remote pitch is sent ahead of the state change that SetCurrentState sends. The ball is loose
// and the ratio stored before the state machine hears of the pitch, because
// InitiatePitchingVelocity reads that ratio.
void Vozazezi::Pitch(float rubberRatio) {
    SendServerToClientRPC("RPC_Pitch", rubberRatio);
    _throwLocation = eThrowLocation::ke_HomePlate;
    SetCurrentState(BallState::Pitched);
    _enteredStrikeZone = false;
    SetOwner(nullptr);
    _pitchRubberRatio = rubberRatio;
    SendEvent(eEvents::ke_Pitched);
}

// Needs pitch data, and the ball already at its release point, because the current position is
// recorded as that point and the direction is measured from it.
void Vozazezi::InitiatePitchingVelocity() {
    // The aim rises in proportion to the batter: 75 inches with a target height of 1.0 gives about
    // 1.10.
    const float height =
        static_cast<float>(Match().GetCurrentBatter()->Height()) / kStandardHeightInches * _targetBallHeight;
    const engine::Vec3 aim =
        WithY(ToVector3XZ(BallController::GetTargetForRubberRatio(Match(), _pitchRubberRatio)), height);
    _pitchReleasePoint = GetPosition();
    // The direction has length one, so distance does not matter: an offset of (3, 0, 4) at a speed
    // of 40 gives (24, 0, 32).
    _pitchVelocity = engine::Normalized(aim - _pitchReleasePoint) * _pitchData->Speed;
}

void Vozazezi::CheckStrikeZoneCollision(engine::Vec3 ballPosition, engine::Vec3 ballPreviousPosition) {
    // Once the zone has been touched, the answer holds until the next pitch or reset, and later
    // steps skip the query. A pitch marked DropBall is never tested. The pitch data must be set.
    if (_pitchData->DropBall || _enteredStrikeZone) {
        return;
    }
    // The capsule spans the way from the previous position to the current one, so a fast ball
    // cannot skip the zone between steps: at 40 metres a second and 60 steps a second it covers
    // about 0.67 metres in each.
    _enteredStrikeZone = !engine::physics::OverlapCapsule(ballPosition, ballPreviousPosition, _battingViewRadius,
                                                          engine::LayerBit(utils::Layers::StrikeZone))
                              .empty();
}

bool Vozazezi::Hittable() const {
    // The null test comes first, which allows the question after PitchReset has dropped the data.
    return _pitchData && IsPitched() && !_pitchData->DropBall;
}

// Taken from the strike zone's node, so the ball's own rotation has no effect on it.
engine::Vec3 Vozazezi::PitchRight() const {
    return Match().StrikeZoneCollider()->GetNode().Right();
}

bool Vozazezi::CurvesTowardPitcherGlove(float lateralDirection) const {
    // The glove side is positive for a right-hander and negative for a left-hander; zero is toward
    // neither. The pitch data must be set.
    return _pitchData->PitcherRightHanded ? lateralDirection > 0.0f : lateralDirection < 0.0f;
}

bool Vozazezi::CurvesTowardOriginalPitchAxis(float lateralDirection) const {
    constexpr float kOnAxis = 1e-6f;
    // Both directions are flattened to the ground and given length one, so height and speed drop
    // out and just the angle between them is left.
    const engine::Vec2 flown = engine::Normalized(ToVector2XZ(GetPosition() - _pitchReleasePoint));
    const engine::Vec2 thrown = engine::Normalized(ToVector2XZ(_pitchVelocity));
    // Without a sideways push, or with the ball still on its line, there is nothing to curve back
    // to. The limit on the squared difference amounts to an angle of about 0.06 degrees.
    if (lateralDirection == 0.0f || engine::SqrLength(thrown - flown) < kOnAxis) {
        return false;
    }
    // The sign of the cross product tells to which side the ball has strayed, and the push leads
    // back when both signs agree: -1 with -0.1 is true, 1 with -0.1 is false. Swapping the two
    // arguments would turn the answer round.
    return (lateralDirection < 0.0f) == (framework::Vector2Ext::Cross(flown, thrown) < 0.0f);
}

}  // namespace game
