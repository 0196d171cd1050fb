#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/net/network_view.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "framework/scene/kelm_game_object.h"
#include "game/ball/ball_spinner.h"
#include "game/ball/pitch/vozazezi_wobble.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/data/players/hit_type.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/i_execute.h"
#include "game/match/types/match_enums.h"
#include "game/online/i_state_synced_object.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class BallConstants;
class BallGameModel;
struct CatchData;
class Fielder;
struct PitchData;
struct TrajectoryLaunch;
class VozazeziStateMachine;
class VozazeziSubTrajectory;
class VozazeziTrajectory;

/// The ball. A pitch is flown step by step under the pitcher's steering; every other motion is a solved path that it
/// plays back. On the observing device of an online match it runs no logic and follows the stream.
class Vozazezi : public framework::Kelm_GameObject,
                 public ISimulationObject,
                 public IStateSyncedObject,
                 public engine::NetworkInstantiateListener {
    ENGINE_DESCRIBED(Vozazezi);

public:
    ENGINE_NESTED_ENUM(BallState, None, Hit, Thrown, Caught, Pitched, HitBatter);
    enum class eThrowTargetType { None, Base, Fielder };
    /// What the ball tells its state machine.
    enum class eEvents { ke_Pitched, ke_Hit, ke_Thrown, ke_PreCatch };

    static constexpr float kBallRadius = game::kBallRadius;
    static constexpr float kIndicatorHeight = 0.07f;
    static constexpr float kMovingEpsilon = 0.01f;
    static constexpr float kMaxCatchHeight = 2.0f;
    /// The launch velocities, one drawn at each swing, of the debug switch that makes every swing a hit.
    static constexpr engine::Vec3 kAlwaysHitVelocities[] = {
        {15.0f, 15.0f, 20.0f}, {20.0f, 15.0f, 15.0f}, {0.0f, 10.0f, 20.0f}, {20.0f, 10.0f, 0.0f}};
    /// Metres a second: the debug switch's line drive at the pitcher.
    static constexpr int kLineDriveMag = 20;

    Vozazezi();
    ~Vozazezi() override;

    /// While it has a subscriber, the next contact goes there instead of to the bounce detector. It is then emptied.
    engine::Event<> InterruptBounceEventCallback;
    engine::Event<> OnPitchDataChange;

    /// The match takes the ball as soon as it is made; it and its states read that match from then on.
    void SetMatch(BallGameModel& match);
    /// The match that made it; throws before the match has taken it.
    BallGameModel& Match() const { return *_match; }
    void Init(IExecute& executer);
    void Dispose();
    void SendEvent(eEvents event);
    bool IsReadyToEndPlay() const override;

    const std::shared_ptr<BallConstants>& Constants() const { return _constants; }
    const engine::Ref<engine::Node>& VisualTransform() const { return _visualTransform; }
    const engine::Ref<engine::Node>& Mesh() const { return _mesh; }
    const engine::Ref<engine::Node>& Shadow() const { return _shadow; }
    const engine::Ref<engine::Node>& Indicator() const { return _indicator; }
    game::BallSpinner& BallSpinner() { return _ballSpinner; }
    VozazeziWobble& WobbleEffect() { return _wobbleEffect; }
    /// Null on the observer.
    VozazeziBounceDetector* BounceDetector() const { return _bounceDetector.get(); }

    // State.

    BallState CurrentState() const { return _currentState; }
    void SetCurrentState(BallState state);
    bool IsPitched() const { return _currentState == BallState::Pitched; }
    bool IsHit() const { return _currentState == BallState::Hit; }
    bool IsCaught() const { return _currentState == BallState::Caught; }
    bool IsThrown() const { return _currentState == BallState::Thrown; }
    bool WasPitched() const { return _wasPitched; }
    void SetWasPitched(bool value) { _wasPitched = value; }
    bool WasHit() const { return _wasHit; }
    void SetWasHit(bool value) { _wasHit = value; }
    bool WasCaught() const { return _wasCaught; }
    void SetWasCaught(bool value) { _wasCaught = value; }
    bool WasThrown() const { return _wasThrown; }
    void SetWasThrown(bool value) { _wasThrown = value; }
    int CatchCount() const { return _catchCount; }
    void SetCatchCount(int value) { _catchCount = value; }

    // In a fielder's hands. What reads the holder is defined with the defence (fielding/vozazezi_fielders.cpp).

    const engine::Ref<Fielder>& Owner() const { return _owner; }
    void SetOwner(Fielder* owner);
    bool IsBareHandedCatch() const { return _isBareHandedCatch; }
    void SetIsBareHandedCatch(bool value) { _isBareHandedCatch = value; }
    /// The catch that a fielder's animation is making on this path.
    const std::shared_ptr<game::CatchData>& CatchData() const { return _catchData; }
    void SetCatchData(std::shared_ptr<game::CatchData> value) { _catchData = std::move(value); }
    void Catch(Fielder* catcher, bool isBareHandedCatch);
    void OnDropped(Fielder* fielder);
    void AttachToOwner(bool attachToThrowJoint);
    void SwitchHands() { AttachToOwner(true); }
    void ReleaseFromOwner();
    bool IsAttachedToThrowJoint() const;

    // On a path.

    /// Null while the ball is held or pitched.
    const std::shared_ptr<const VozazeziTrajectory>& Trajectory() const { return _trajectory; }
    void SetTrajectory(std::shared_ptr<const VozazeziTrajectory> trajectory);
    /// Solves a path and follows it. Whether it is a batted ball's comes from the ball's state.
    void CreateNewTrajectory(TrajectoryLaunch launch);
    engine::Vec3 Velocity() const;
    bool Stopped() const;
    /// Under the ball, at the height of the indicator.
    engine::Vec3 GetGroundPosition() const;
    bool IsBallOnRightSide() const;
    void GetSubTrajectoryAndIndexAtTime(float time, int& index, const VozazeziSubTrajectory*& segment) const;
    /// The ball has gone over the fence.
    bool Outside() const { return _outside; }
    void SetOutside(bool value) { _outside = value; }

    // Pitched.

    const std::shared_ptr<game::PitchData>& PitchData() const { return _pitchData; }
    void SetPitchData(std::shared_ptr<game::PitchData> pitchData);
    /// `rubberRatio` is where the pitcher stands on the rubber, from -1 to 1.
    void Pitch(float rubberRatio);
    void PitchReset();
    void InitiatePitchingVelocity();
    void CheckStrikeZoneCollision(engine::Vec3 ballPosition, engine::Vec3 ballPreviousPosition);
    bool Hittable() const;
    /// The sideways direction of every pitch.
    engine::Vec3 PitchRight() const;
    bool CurvesTowardPitcherGlove(float lateralDirection) const;
    bool CurvesTowardOriginalPitchAxis(float lateralDirection) const;
    engine::Vec3 PitchVelocity() const { return _pitchVelocity; }
    engine::Vec3 PitchReleasePoint() const { return _pitchReleasePoint; }
    float PitchRubberRatio() const { return _pitchRubberRatio; }
    float LateralAcceleration() const { return _lateralAcceleration; }
    void SetLateralAcceleration(float value) { _lateralAcceleration = value; }
    float LateralSpeed() const { return _lateralSpeed; }
    void SetLateralSpeed(float value) { _lateralSpeed = value; }
    bool EnteredStrikeZone() const { return _enteredStrikeZone; }
    void SetEnteredStrikeZone(bool value) { _enteredStrikeZone = value; }
    float BattingViewRadius() const { return _battingViewRadius; }
    /// Where a batter of standard height is pitched to.
    float TargetBallHeight() const { return _targetBallHeight; }

    // Hit.

    void Hit(engine::Vec3 velocity, engine::Vec3 offsetVelocity, eHitType hitType, HitQuality hitQuality);
    void OnHitBatter();
    bool IsHomeRun() const;
    bool IsGroundRuleDouble() const;
    /// Whether it leaves the bat so far to one side that the crowd gives it up at once.
    bool TrajectoryIsConsiderFoul() const;
    engine::Vec3 LastBatVelocity() const { return _lastBatVelocity; }
    engine::Vec3 ProjectedEndPoint() const { return _projectedEndPoint; }
    FieldSide LandingSide() const { return _landingSide; }
    void SetLandingSide(FieldSide value) { _landingSide = value; }
    eFoulTrigger FoulTrigger() const { return _foulTrigger; }
    void SetFoulTrigger(eFoulTrigger value) { _foulTrigger = value; }
    void CancelFoulTrigger() { _foulTrigger = eFoulTrigger::None; }
    float FoulIntersectionTime() const { return _foulIntersectionTime; }
    float FoulDetectionRadius() const { return _foulDetectionRadius; }
    bool IsCloseToFoulPole() const { return _isCloseToFoulPole; }
    bool IsFoulPoleHomeRun() const { return _isFoulPoleHomeRun; }
    engine::Vec3 FoulPoleHitPosition() const { return _foulPoleHitPosition; }
    bool IsFoulTip() const { return _isFoulTip; }
    void SetIsFoulTip(bool value) { _isFoulTip = value; }
    bool IsFoulTipPossible() const;
    void SetIsFoulTipPossible(bool possible) { _isFoulTipPossible = possible; }
    void DetectPossibleFoulTip(const Fielder* bestCatcher);
    void DetectFoulTip(const Fielder* ballCatcher);

    // Of the last swing, for the displays.
    float hitVerticalLaunchAngle = 0.0f;
    float hitExitVelocity = 0.0f;  // miles an hour
    HitComponentQuality contactTiming = HitComponentQuality::Near;
    HitComponentQuality contactLocation = HitComponentQuality::Near;

    // Thrown.

    /// The path starts at `startTime`, which need not be now.
    void Throw(engine::Vec3 origin, engine::Vec3 velocity, engine::Vec3 target, float startTime,
               eThrowLocation throwLocation);
    eThrowLocation ThrowLocation() const { return _throwLocation; }
    void SetThrowLocation(eThrowLocation value) { _throwLocation = value; }
    engine::Vec3 ThrowTarget() const { return _throwTarget; }
    void SetThrowTarget(engine::Vec3 value) { _throwTarget = value; }
    bool WasOverThrown() const { return _wasOverThrown; }
    void SetWasOverThrown(bool value) { _wasOverThrown = value; }
    bool HasMissedThrowTarget() const { return _hasMissedThrowTarget; }

    // Looks.

    void SetScale(bool fielding);
    /// The camera tells the ball of each new shot: in the close fielding shot, and loose in any other shot of the
    /// field, the ball grows so that a player can follow it.
    void OnShotChanged(bool isCloseFieldingShot, bool isFieldingShot);
    /// How much the camera's fielding shots shrink the figures; a thrown ball's shadow is drawn against it.
    void SetFieldingViewScale(float scale) { _fieldingViewScale = scale; }
    void ShadowSetActive(bool active);
    void PlayBounceFX();

    // Switches of the debug menu.
    bool AlwaysHitHomeRun() const { return _alwaysHitHomeRun; }
    void SetAlwaysHitHomeRun(bool value) { _alwaysHitHomeRun = value; }
    bool AlwaysHit() const { return _alwaysHit; }
    void SetAlwaysHit(bool value) { _alwaysHit = value; }
    bool AlwaysHitPitcherLineDrive() const { return _alwaysHitPitcherLineDrive; }
    void SetAlwaysHitPitcherLineDrive(bool value) { _alwaysHitPitcherLineDrive = value; }

    // Online play.

    bool IsNetworkObserver() const;
    bool IsMultiplayer() const;
    engine::Vec3 NetworkFirstBounce() const { return _networkFirstBounce; }
    void SetNetworkFirstBounce(engine::Vec3 value) { _networkFirstBounce = value; }
    engine::Vec3 NetworkEndPosition() const { return _networkEndPosition; }
    void SetNetworkEndPosition(engine::Vec3 value) { _networkEndPosition = value; }
    engine::Vec3 NetworkVelocity() const { return _networkVelocity; }
    void SetNetworkVelocity(engine::Vec3 value) { _networkVelocity = value; }

    template <class... Args>
    void SendServerToClientRPC(std::string_view name, const Args&... args) {
        if (IsMultiplayer() && !IsNetworkObserver()) {
            SendPackedRPC(name, engine::MakeRemoteArguments(args...));
        }
    }

    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    /// Reads past a ball's payload.
    static void FlushStreamData(BinaryReader& reader);
    bool StateSyncRequired() const override { return true; }
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Vozazezi; }
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    // vozazezi.cpp
    void Execute(float deltaTime);
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    void OnPauseChanged(bool pause, bool comeFromPauseMenu);
    void OnBallDead(eDeadBallType deadBallType);
    void UpdateFenceStatus();
    /// The path for the developers, and in the world when the configuration file asks for it.
    void DrawPath() const;
    engine::Routine EndPlayAfter(float seconds);
    engine::Vec3 ApplyHitCheats(engine::Vec3 velocity, eHitType& hitType) const;
    void CheckOverThrowOutsideRange();
    void AnnounceNewPath();

    // vozazezi_display.cpp
    void InitDisplay();
    void UpdateShadow();
    void UpdateHeightScale();
    void UpdateIndicator();
    /// The streak behind the ball while it flies free.
    void UpdateTrail();
    void SetIndicatorAvailable(bool available, bool visible);
    void ComputeStaticIndicator();

    // vozazezi_replication.cpp
    void SendPackedRPC(std::string_view name, const engine::RemoteArguments& arguments);
    void Interpolate(float deltaTime);
    void OnNetworkInstantiate() override;
    void RPC_Vozazezi_ChangeCurrentState(int newState);
    void RPC_Pitch(float rubberRatio);
    void RPC_Throw(engine::Vec3 origin, engine::Vec3 velocity, float startTime);
    void RPC_Vozazezi_SetFirstBounceAndEndPos(engine::Vec3 firstBounce, engine::Vec3 endPosition);
    void RPC_SetIndicatorAvailability(bool active);
    void RPC_SetIndicatorPosition(engine::Vec3 position, float delta);
    void RPC_ShadowSetActive(bool active);
    void RPC_StartWobble(engine::Vec3 direction, float amplitude, float frequency, float currentTime);
    void RPC_StopWobble() { _wobbleEffect.Stop(); }

    // fielding/vozazezi_fielders.cpp: what the ball reads of the fielders, defined with the defence, whose class they
    // read. The holder's members and the foul tip's two detectors above are defined there too.

    /// When and where a fielder takes the ball.
    struct PlannedCatch {
        float time = 0.0f;
        engine::Vec3 ballPosition{0.0f};
    };
    /// The best catcher's catch ahead of `time`: a glide under a fly ball and a catch that he means to miss do not
    /// count, and after a dive the ball is where it next bounces.
    std::optional<PlannedCatch> BestCatchBefore(float time) const;
    /// The holder's defensive position and hand as the stream carries them; BallStreamRecord::kNobody for a loose ball.
    int StreamedOwnerPosition() const;
    int StreamedOwnerHand() const;
    void ApplyStreamedOwner(int position, int hand);
    engine::Vec3 PitcherPosition() const;

    std::shared_ptr<BallConstants> _constants;
    engine::Ref<engine::Node> _visualTransform;
    engine::Ref<engine::Node> _mesh;
    engine::Ref<engine::Node> _shadow;
    engine::Ref<engine::Node> _indicator;
    BallState _currentState = BallState::None;
    bool _wasPitched = false;
    bool _wasHit = false;
    bool _wasCaught = false;
    bool _wasThrown = false;
    int _catchCount = 0;
    engine::Ref<Fielder> _owner;
    bool _isBareHandedCatch = false;
    std::shared_ptr<game::CatchData> _catchData;
    std::shared_ptr<const VozazeziTrajectory> _trajectory;
    bool _outside = false;
    std::shared_ptr<game::PitchData> _pitchData;
    engine::Vec3 _pitchVelocity{0.0f};
    engine::Vec3 _pitchReleasePoint{0.0f};
    float _pitchRubberRatio = 0.0f;
    float _lateralAcceleration = 0.0f;
    float _lateralSpeed = 0.0f;
    bool _enteredStrikeZone = false;
    float _battingViewRadius = 0.0f;
    /// The height at which a pitch to a batter of standard height is aimed.
    float _targetBallHeight = 1.0f;
    engine::Vec3 _lastBatVelocity{0.0f};
    engine::Vec3 _projectedEndPoint{0.0f};
    FieldSide _landingSide = FieldSide::None;
    eFoulTrigger _foulTrigger = eFoulTrigger::None;
    float _foulIntersectionTime = 0.0f;
    float _foulDetectionRadius = 0.0f;
    bool _isCloseToFoulPole = false;
    bool _isFoulPoleHomeRun = false;
    engine::Vec3 _foulPoleHitPosition{0.0f};
    bool _isFoulTip = false;
    eThrowLocation _throwLocation = eThrowLocation::ke_None;
    engine::Vec3 _throwTarget{0.0f};
    bool _wasOverThrown = false;
    bool _hasMissedThrowTarget = false;
    bool _alwaysHitHomeRun = false;
    bool _alwaysHit = false;
    bool _alwaysHitPitcherLineDrive = false;
    engine::Vec3 _networkFirstBounce{0.0f};
    engine::Vec3 _networkEndPosition{0.0f};
    engine::Vec3 _networkVelocity{0.0f};
    engine::Ref<engine::ParticleSystem> _bounceParticle;
    engine::Ref<engine::ParticleSystem> _bounceParticleGrass;
    engine::Ref<engine::TrailRenderer> _trail;
    /// For debugging: when not zero, the launch velocity of every hit, in metres a second.
    engine::Vec3 _batVelocityCheat{0.0f};
    /// Metres a second: the horizontal speed of a pitch that came off the batter.
    float _hitByPitchBounceSpeed = 5.0f;
    /// Metres a second: the slowest that a dropped catch rolls away.
    float _catchDroppedSpeedMin = 0.3f;
    /// Metres a second: the fastest.
    float _catchDroppedSpeedMax = 0.5f;
    /// The factor on the ball's size under the fielding camera.
    float _fieldingScale = 2.0f;
    /// The same for its shadow.
    float _shadowFieldingScale = 2.0f;
    float _fieldingViewScale = 1.0f;
    bool _followsShots = false;
    /// The smallest that the landing mark is drawn, as a scale.
    float _indicatorMinimalScale = 6.0f;
    /// The scale added to the landing mark for each metre of the ball's height.
    float _indicatorScaleByHeight = 2.0f;
    /// The longest from the contact to the catcher's catch for a foul tip.
    float _foulTipThresholdTimeInSec = 0.6f;
    /// The factor on the ball's size on a phone or a tablet, whose small screen would lose it.
    float _mobileInitialScale = 1.3f;
    float _syncThreshold = 10.0f;  // a streamed position farther away than this is jumped to

    game::BallSpinner _ballSpinner;
    VozazeziWobble _wobbleEffect;
    std::unique_ptr<VozazeziBounceDetector> _bounceDetector;
    engine::Ref<VozazeziStateMachine> _stateMachine;
    engine::Ref<BallGameModel> _match;
    engine::Ref<IExecute> _executer;
    /// The handlers of the match and of the executer, from Init to Dispose.
    engine::Subscriptions _subscriptions;
    bool _isFoulTipPossible = false;

    engine::Vec3 _initialScale{1.0f};
    engine::Vec3 _initialMeshScale{1.0f};
    engine::Vec3 _shadowInitialScale{1.0f};
    engine::Quat _initialShadowRotation = engine::kNoRotation;
    engine::Quat _initialIndicatorRotation = engine::kNoRotation;
    bool _isIndicatorAvailable = false;
    bool _staticIndicatorSetForBestCatcher = false;
    float _staticIndicatorTime = 0.0f;
    engine::Vec2 _staticIndicatorPosition{0.0f};

    engine::Vec3 _syncPreviousPosition{0.0f};
    engine::Vec3 _syncLatestPosition{0.0f};
    float _syncTime = 0.0f;
};

}  // namespace game
