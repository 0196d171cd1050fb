#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/net/network_view.h"
#include "game/batting/types/batting_state.h"
#include "game/fielding/baserunner.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner_event_list.h"
#include "game/running/state_info.h"
#include "game/running/types/base_types.h"
#include "utils/containers/flags.h"

namespace engine {
class AnimatorGraph;
struct AnimationEvent;
}  // namespace engine

namespace game {

class BallGameModel;
class Base;
class BatRenderer;
class BatterController;
class BatterEntry;
class ChangeDirectionCurve;
class Fielder;
class PitcherEntry;
class RunnerAction;
class RunnerController;
class RunnerStateMachine;
struct TagInfo;

/// A figure of the side at bat: the batter in the box, and every man on base. Each frame its controller decides, its
/// action steers, and the state of its machine moves and animates it. Its source is split by topic.
class Runner final : public Baserunner, public engine::NetworkInstantiateListener {
    ENGINE_DESCRIBED(Runner);

public:
    ENGINE_NESTED_ENUM(eOverrunContinueState, Left, Turning, Right);
    ENGINE_NESTED_ENUM(IdleType, ReadyToRun, Stand);
    ENGINE_NESTED_ENUM(RunnerDecision, Think, Return, Next, Double);

    static constexpr engine::Vec2 HALFWAY_RUN_TARGET_INVALID{-1.0f, -1.0f};
    /// Where a figure waits while it is off the field.
    static constexpr engine::Vec3 kBenchPosition{-1000.0f, -1000.0f, -1000.0f};
    /// The idle blend of a man who stands on a base.
    static constexpr float kAtBaseIdleBlend = 2.0f;

    Runner();
    ~Runner() override;

    engine::Event<> OnActiveStateChanged;
    engine::Event<Runner*, Base*> OnBaseTouched;
    engine::Event<Runner*, Base*> OnStandingAtBase;

    /// The match that he plays in: the one in play as he is made, which then adopts him. What runs inside him (his
    /// states, actions and the questions that his controllers and the runners' collection ask of him) reads it here.
    BallGameModel& Match() const { return *_match; }

    // Activity and collaborators.
    static void ResetRunnerIndex();
    void SetActiveState(eActiveState state);
    bool IsOnBench() const { return _isOnBench; }
    void SetIsOnBench(bool value);
    /// Null unless he bats.
    game::BatterController* BatterController() const { return _batterController.get(); }
    void SetBatterController(std::unique_ptr<game::BatterController> controller);
    /// Null until he has been activated.
    game::RunnerController* RunnerController() const { return _runnerController.get(); }
    void SetRunnerController(std::unique_ptr<game::RunnerController> controller);
    RunnerStateMachine& StateMachine() const { return *_runnerStateMachine; }
    void SendEvent(RunnerEventList::eEvents event);
    bool IsAIControlled() const override;
    std::string ToString() const override;

    // Batting.
    game::BattingState BattingState() const { return _battingState; }
    void SetBattingState(game::BattingState state) { _battingState = state; }
    game::SwingInfo& SwingInfo() { return _swingInfo; }
    const game::SwingInfo& SwingInfo() const { return _swingInfo; }
    void SetSwingInfo(const game::SwingInfo& info) { _swingInfo = info; }
    bool Swung() const { return _swung; }
    /// These two tell the match when they are set.
    void SetSwung(bool value);
    void SetHoldBack(bool value);
    bool HoldBack() const { return _holdBack; }
    bool RealBatSupported() const { return _realBatSupported; }
    void SetRealBatSupported(bool value) { _realBatSupported = value; }
    float BatterLateralMovementSpeed() const { return _batterLateralMovementSpeed; }
    float BatterVerticalMovementSpeed() const { return _batterVerticalMovementSpeed; }
    bool IsBunting() const { return _battingState == game::BattingState::Bunting; }
    bool WasBunting() const;
    bool CanHitWithBunt() const;
    void Stamina_Reduction_To_Switch();

    // Bases.
    void SetStartBase(Base* base);
    /// Also sets the next base.
    void SetCurrentBase(Base* base);
    void SetTargetBase(const Base* base);
    void SetVeerTargetBase(Base* base);
    void SetIsTouchingCurrentBase(bool touching);
    const std::shared_ptr<PitcherEntry>& ResponsiblePitcher() const { return _responsiblePitcher; }
    void SetResponsiblePitcher(std::shared_ptr<PitcherEntry> pitcher) { _responsiblePitcher = std::move(pitcher); }
    ePlayPosition GetPlayPosition() const;
    ePlayPosition UpdatePlayPosition();

    // Running.
    const std::shared_ptr<RunnerAction>& CurrentAction() const { return _currentAction; }
    /// Clearing stops the old action; replacing it does not.
    void SetCurrentAction(std::shared_ptr<RunnerAction> action);
    void CurrentActionCompleted() { SetCurrentAction(nullptr); }
    std::string CurrentActionName() const;
    void OnActionChanged(const RunnerAction* action);
    void ClearActionFlags();
    eOverrunContinueState OverrunContinueState() const { return _overrunContinueState; }
    engine::Vec2 HalfwayRunTarget() const { return _halfwayRunTarget; }
    void SetHalfwayRunTarget(engine::Vec2 target) { _halfwayRunTarget = target; }
    bool HasHalfwayRunTarget() const { return _halfwayRunTarget != HALFWAY_RUN_TARGET_INVALID; }
    bool IsHalfwayRunning() const { return _isHalfwayRunning; }
    bool HalfwayCheckTriggered() const { return _halfwayCheckTriggered; }
    void SetHalfwayCheckTriggered(bool value) { _halfwayCheckTriggered = value; }
    float AdvanceDistance() const { return _advanceDistance; }
    void SetAdvanceDistance(float distance) { _advanceDistance = distance; }
    float ReactionDelay() const { return _reactionDelay; }
    void SetReactionDelay(float delay) { _reactionDelay = delay; }
    bool IsSpeedBoosted() const { return isSpeedBoosted; }
    float BaserunningSpeed() const override;
    float WalkSpeed() const;
    float RemainingTimeToChangeDirection() const { return _remainingTimeToChangeDirection; }
    void SetRemainingTimeToChangeDirection(float seconds) { _remainingTimeToChangeDirection = seconds; }
    bool CanChangeDirection() const { return _canChangeDirection; }
    void SetCanChangeDirection(bool value) { _canChangeDirection = value; }
    int ChangeDirectionCounter() const { return _changeDirectionCounter; }
    void SetChangeDirectionCounter(int count) { _changeDirectionCounter = count; }
    engine::Vec2 ChangeDirectionStartPos() const { return _changeDirectionStartPos; }
    void SetChangeDirectionStartPos(engine::Vec2 position) { _changeDirectionStartPos = position; }
    bool TimeToBaseTracking() const { return _timeToBaseTracking; }
    void SetTimeToBaseTracking(bool value) { _timeToBaseTracking = value; }
    void OnBallHit() { _timeToBaseTracking = true; }
    bool IsLeadoffComplete() const { return _isLeadoffComplete; }
    void SetIsLeadoffComplete(bool value) { _isLeadoffComplete = value; }
    RunnerDecision CurrentDecision() const { return _currentDecision; }
    void SetCurrentDecision(RunnerDecision decision) { _currentDecision = decision; }
    StateInfo& StateApproachBaseStatus() { return _stateApproachBaseStatus; }
    const std::array<engine::Ref<engine::Node>, 2>& ApproachBaseTransforms() const { return _approachBaseTransforms; }
    bool AllowReturnBaseWhenSafe() const { return _allowReturnBaseWhenSafe; }
    bool DebugBaseApproach() const { return _debugBaseApproach; }
    bool DebugRunnerDecisions() const { return _debugRunnerDecisions; }

    bool IsApprochingBase() const;

    // Inside pitches. Times are on the play clock.
    void AvoidPitch(float avoidTime, eAvoidPitchType avoidType);
    void ClearAvoidPitch() { _avoidPitchType = eAvoidPitchType::None; }
    void HitByPitch(float contactTime);
    void ClearHitByPitch() { _hitByPitchStartTime = engine::kInfinity; }

    // The outcome of the play.
    bool ReturnToDugout() const { return _returnToDugout; }
    eReturnToDugoutReason ReturnToDugoutReason() const { return _returnToDugoutReason; }
    bool IsReadyToEndPlay() const override;

    // The frame.
    void Execute(float deltaTime) override;
    /// Takes him off the logic phase and out of sight, or puts him back on it. His node stays active.
    void SetActive(bool active) override;
    void OnTargetReached();
    /// Stops him after a dead ball; after a foul he walks back.
    void ForceIdle();
    void UpdateStats() override;
    void OnLateUpdate() override;

    // runner_life_cycle.cpp
    void OnCreate() override;
    /// He becomes active when the barrier completes, a frame later at the earliest.
    void ActivateNewRunner(const std::shared_ptr<BatterEntry>& lineupEntry,
                           const std::shared_ptr<game::UniformInfo>& uniform, eBaseType currentBase);
    void Reset() override;
    void OnPlayReset(bool newHalfInning, bool newBatter) override;
    void OnPitcherSubstitution(bool forcedSubstitution, bool dueToInjury);
    void OnRunnerSubstitution(eBaseType baseType, int batterPos, int playerId);
    void GoBackToDugout(eReturnToDugoutReason reason);
    void Dispose() override;

    // runner_commands.cpp
    void RunToNextBase();
    /// Runs two bases, rounding the first of them.
    void RunDouble();
    void WalkToNextBase();
    void StealNextBase();
    void TagForSacrificeFly();
    void ReturnToPreviousBase();
    void ReturnToCurrentBase();
    void RunToBase(Base& base, float speed, eRunningMode mode);
    /// A halfway target, if there is one, takes the place of the position and the speed.
    void RunToTarget(engine::Vec3 position, float speed, eRunningMode mode);
    void ApproachBase(bool pickoff, Base& base, bool useFeetForBaseTag);
    void ApproachBaseSetTransforms(bool useFeet);
    bool CanContinueDuringApproach() const { return !IsSliding(); }
    void WaitForCatch();
    void StayAtCurrentBase();
    void ForceLeadOff();
    void StartRun() { SendEvent(RunnerEventList::eEvents::Run); }
    void ResetSteal();
    void SetLeadoffParams(int leadOff, int urgency);
    static float GetRandomCasualWalkSpeed(float min, float max);
    void DispatchBaseTouched(Base& base, bool continueRun);
    void DispatchStandingAtCurrentBase();
    void PlayFirstHomeRunRun(std::function<void()> endFirstCut);
    void PlayRunnerToHomeBase(std::function<void()> endToHomeRun);

    // runner_queries.cpp
    bool IsForcedToNextBase() const;
    eBaseType ForcedBaseType() const override;
    bool IsForceOutPossible() const;
    bool IsTaggable() const override;
    static int GetForcedOutPlayersBehind(const Runner& runner);
    static bool SkipRunnerForForcedOutCount(const Runner& runner);
    void UpdateTaggedStartBaseAfterCatch();
    void OnOutAttempt(eThrowLocation throwLocation, eOutType outType, Fielder* fielder);

    float TimeToBase(const Base& base) const override;
    float TimeToBaseFromCurrentPosition(const Base& base) const;
    engine::Vec2 GetRunningDirection() const override;
    engine::Vec2 GetFuturePosition(float time) const override;
    /// Leads are the seconds by which he beats the ball.
    static float GetRunnerLeadAtBase(const Base& base, bool forced, float ballArrivalTime, float timeToBase);
    float GetRunnerLeadAtBase(Base& base, bool forced, float ballArrivalTime, engine::Vec2 runnerPos);
    float GetRunnerLeadAtBase(Base& base, bool forced, float ballArrivalTime);
    float GetRunnerLeadAtBase(Base& base, bool forced);
    float GetRunnerLeadOnSacrificeFly(float catchTime) const;
    float GetRunnerLeadOnTag(const TagInfo& tagInfo) const override;

    eApproachUrgency GetApproachBaseUrgency(float& highUrgencyDist, float& medUrgencyDist) const;
    eApproachUrgency GetApproachBaseUrgency() const;
    float DistanceToBase(const Base& base) const;
    bool ShouldTriggerApproachBase() const;
    /// Both give the base he runs from and the one he runs to.
    bool IsRundownThrowPoint(Base*& startBase, Base*& nextBase) const;
    bool HasCrossedRundownThrowLimit(Base*& startBase, Base*& nextBase) const override;

    bool IsBlocked() const override;
    bool IsTargetBaseBlocked() const;
    bool IsBlockedByRunnerInFront() const;
    bool IsTargetedBaseAvailable() const;
    Runner* GetRunnerInFront() const;
    bool IsRunnerInFrontOfRunner() const;
    engine::Vec3 ActionTarget3() const override;

    // runner_presentation.cpp
    /// Returns whether the change was instant.
    bool OnBatterToIdle(bool forceInstant);
    engine::Routine RepositionBatterNextFrame(bool reposition);
    bool IsAnimationControllerReady() const { return _animationControllerReady; }
    void SetBattingAnimController(bool right);
    void SetBattingHandedness(bool right);
    void SetBattingPosition(bool right, bool reposition);
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override;
    const std::shared_ptr<engine::AnimatorGraph>& AnimationController() const {
        return _defaultOffenseAnimationController;
    }
    void SetIdleBlendValue(float value);
    static float GetIdleAnimBlendValue(IdleType type) { return type == IdleType::Stand ? 1.0f : 0.0f; }
    static float GetRandomNormalIdleBlend() { return GetIdleAnimBlendValue(IdleType::Stand); }
    void SetRandomIdleAnimTrigger();
    void SetBuntHitAnimTrigger();
    void ClearAnimTriggers();
    int GetRandomAnimCount(const std::string& searchStr) const override;
    float GetMaxUnscaledRunningSpeed() const override;

    const engine::Ref<engine::Node>& VozazeziBat() const { return _vozazeziBat; }
    const engine::Ref<engine::Node>& VozazeziBatStart() const { return _vozazeziBatStart; }
    engine::Node* BatJoint() const;
    engine::Node* HandJoint() const;
    /// While this is false EnableBat does nothing.
    bool EnableVozazeziBatOnReset() const { return _enableVozazeziBatOnReset; }
    void SetEnableVozazeziBatOnReset(bool value) { _enableVozazeziBatOnReset = value; }
    void EnableBat(bool enable);
    void VozazeziBatSetActive(bool enable);
    void DropBat(int dropId);
    void UpdateBat();
    bool HasBattingGloves() const override { return _hasGloves; }
    void SetHasBattingGloves(bool value) override { _hasGloves = value; }
    using ZarvoAgent::SetPlayerData;
    void SetPlayerData(ePlayPosition position, bool withGlove, bool isSubstitution, int layer) override;
    void SetAttachedItems(bool isSubstitution) override;
    void ShowInjuryIcon();
    void HideInjuryIcon();
    using ZarvoAgent::UpdateUniformNameTextures;
    void UpdateUniformNameTextures();

    void SubscribeAnimationEvents() override;
    void UnsubscribeAnimationEvents() override;
    void OnAnimatorIKEvent(int layerIndex) override;
    void OnCameraModeChanged(CameraMode mode) override;
    using ZarvoAgent::UpdateVisibility;
    void UpdateVisibility(CameraMode mode);
    /// At a bag, a fielder's body and his stand where one would pass through the other: his figure alone is drawn set
    /// aside until they touch, eased in and out. The runner himself, his tag spheres and his bodies stay where they
    /// are.
    void KeepFigureClearOfFielders();
    /// Where the figure's body is on the ground: its pelvis, or its root before it has one.
    static engine::Vec2 BodyMiddle(const Player& figure);

    // runner_replication.cpp
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    /// Reads past the record of a runner that this device does not have.
    static void FlushRunnerStreamData(BinaryReader& reader);
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Runner; }
    int StateSyncedObjectNumber() const override { return _runnerIndex; }
    int StateSyncSkipPerUpdate() const override { return 0; }
    bool StopNetworkSyncWhenInvisible() const override { return false; }

private:
    /// Taken in OnCreate.
    engine::Ref<BallGameModel> _match;
    /// The match's handlers, from OnCreate to Dispose.
    engine::Subscriptions _matchEvents;
    // runner.cpp
    float LeastRunningSpeedParameter() const override;
    static int TakeRunnerIndex();
    bool IsSettled() const;
    void OnBallDead(eDeadBallType deadBallType) { _deadBallType = deadBallType; }
    void OnRunDownEnded(Baserunner* runner);
    void RestoreRunningSpeed();

    // runner_life_cycle.cpp
    void OnActivateNewRunnerBarrier(eBaseType baseType);
    void OnRunnerSubstitutionBarrier();
    void OnPlayStarted() { Reset(); }
    void TakeBases();
    void ClearPlayState();
    void ResetAsBatter();
    void ResetAsBaseRunner();
    void StartBatterSetup();
    void RefreshInjuryIcon();

    // runner_commands.cpp
    void OnPitchWillHitBatter(Player* batter, float contactTime);
    void OnPitchWillBrushBatter(Player* batter, float avoidTime, bool passesOnRight);
    void BeginRunForward();
    void LeaveBase();
    void ApplyRunDownPenalty();
    bool TryReturnFromLeadOff();
    void CurrentAction_OnFinished();
    void CurrentAction_OnFinishedWalking();
    void CurrentAction_OnFinshedDugout();

    // runner_queries.cpp
    eApproachUrgency JudgeApproachUrgency(float& highUrgencyDist, float& medUrgencyDist) const;
    const Base& TargetOrCurrentBase() const;

    // runner_presentation.cpp
    void AttachBat();
    void PaintBat(BatRenderer& renderer) const;
    void AddShinGuard();
    void AddTagColliders();
    void RedrawLettering(ePlayPosition playPosition);
    std::optional<engine::Vec3> ChooseLookTarget() const;
    void OnRunnerDropBat(const engine::AnimationEvent& event);
    void OnOverrunStateChange(const engine::AnimationEvent& event);
    engine::Routine UpdatePlayFirstHomeRunRun(std::function<void()> endFirstCut);
    engine::Routine UpdateRunnerToHomeBase(std::function<void()> endToHomeRun);

    // runner_replication.cpp
    void OnNetworkInstantiate() override;
    void OnNetworkDestroy() override { Dispose(); }
    void RPC_ActivateNewRunner();
    void RPC_SetupNewBatter(bool battingRightHanded);
    void RPC_DropBat() { DropBat(0); }
    void RPC_EnableBat(bool enable) { VozazeziBatSetActive(enable); }
    void RPC_ShowInjuryIcon() { ShowInjuryIcon(); }
    void RPC_HideInjuryIcon() { HideInjuryIcon(); }

    int _runnerIndex = 0;
    bool _isOnBench = false;
    bool _isDisposed = false;
    bool _newRunnerAtReset = false;
    bool _animationControllerReady = false;
    engine::Ref<framework::Kelm_EventReceiver> _eventReceiver;
    engine::Ref<RunnerStateMachine> _runnerStateMachine;
    std::unique_ptr<game::BatterController> _batterController;
    std::unique_ptr<game::RunnerController> _runnerController;

    game::BattingState _battingState = game::BattingState::Idle;
    game::SwingInfo _swingInfo;
    bool _swung = false;
    bool _holdBack = false;
    bool _realBatSupported = false;
    /// Metres a second that the batter moves sideways in the box.
    float _batterLateralMovementSpeed = 1.0f;
    /// The same up and down.
    float _batterVerticalMovementSpeed = 1.0f;
    engine::Ref<engine::Node> _vozazeziBat;
    engine::Ref<engine::Node> _vozazeziBatStart;
    engine::Ref<engine::Node> _vozazeziBatHitSpot;
    engine::Ref<BatRenderer> _batRenderer;
    bool _enableVozazeziBatOnReset = false;
    bool _hasGloves = false;
    std::shared_ptr<engine::AnimatorGraph> _defaultOffenseAnimationController;
    std::shared_ptr<engine::AnimatorGraph> _homeRunController;
    engine::Ref<engine::Node> _HRCameraRunnerPosition;
    engine::Ref<engine::Node> _HRCameraRunnerLookAt;
    bool _tagCollidersAdded = false;
    engine::Ref<engine::Node> _injuryIcon;
    bool _setRunnerTextureAfterSubstitution = false;

    std::shared_ptr<PitcherEntry> _responsiblePitcher;
    /// The base he was last called safe at, for the log.
    std::string _lastSafeAtBase;

    std::shared_ptr<RunnerAction> _currentAction;
    std::string _actionStr;
    eOverrunContinueState _overrunContinueState = eOverrunContinueState::Left;
    engine::Vec2 _halfwayRunTarget = HALFWAY_RUN_TARGET_INVALID;
    bool _isHalfwayRunning = false;
    bool _halfwayCheckTriggered = false;
    float _advanceDistance = 0.0f;
    float _reactionDelay = 0.0f;
    bool isSpeedBoosted = false;
    /// How far his figure is drawn from where he is; only pictures see it.
    engine::Vec3 _figureShift{0.0f};
    float _baserunningSpeed = 0.0f;
    float _originalBaseRunningSpeed = 0.0f;
    float _runningSpeedPenalty = 0.0f;
    float _remainingTimeToChangeDirection = 0.0f;
    bool _canChangeDirection = false;
    int _changeDirectionCounter = 0;
    engine::Vec2 _changeDirectionStartPos{0.0f};
    engine::Ref<ChangeDirectionCurve> _changeDirectionCurve;
    bool _timeToBaseTracking = false;
    bool _isLeadoffComplete = false;
    RunnerDecision _currentDecision = RunnerDecision::Think;
    StateInfo _stateApproachBaseStatus;
    std::array<engine::Ref<engine::Node>, 2> _approachBaseTransforms;
    /// Forces how the runner approaches a base; `None` leaves it to the play.
    eApproachType _forceApproachType = eApproachType::None;
    /// Makes every out attempt on this runner fail, for testing.
    bool _runnerAlwaysSafe = false;
    /// Lets a person send a runner who is safe back to the base he came from.
    bool _allowReturnBaseWhenSafe = false;
    /// Not read.
    bool _debugBaseApproach = false;
    /// Not read.
    bool _debugRunnerDecisions = false;

    bool _returnToDugout = false;
    eReturnToDugoutReason _returnToDugoutReason = eReturnToDugoutReason::None;
};

/// The man that the defence reads: every one of them is a runner of the side at bat. Null stays null.
inline Runner* AsRunner(Baserunner* runner) {
    return static_cast<Runner*>(runner);
}

}  // namespace game
