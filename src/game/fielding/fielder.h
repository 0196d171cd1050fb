#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/net/network_view.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/player_enums.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/online/i_state_synced_object.h"

namespace engine {
class AnimatorGraph;
class Camera;
class CharacterBody;
class Label;
class MeshRenderer;
class NavigationAgent;
class Node;
class RigidBody;
struct AnimationEvent;
struct AnimatorStateInfo;
struct Collision;
}  // namespace engine

namespace game {

class AnimationData;
class AnimationEventDispatcher;
class BallGameModel;
class Baserunner;
class BinaryReader;
class BinaryWriter;
class CatcherBT;
struct CatchZone;
class VozazeziTrajectory;
class FeelerCollider;
class FielderAction;
class FielderBT;
class FielderConstants;
class FielderController;
class FielderRoleBase;
class IExecute;
class OutOpportunity;
class PitcherBT;
class PitcherController;
class PlayerEntry;
struct PitchData;
struct ThrowCatchTagData;

/// One of the nine defenders. He owns his three trees, his role, his controller and his list of possible catches. His
/// source is split by topic.
class Fielder : public ZarvoAgent, public engine::NetworkInstantiateListener {
    ENGINE_DESCRIBED(Fielder);

public:
    using eThrowDistance = game::eThrowDistance;
    ENGINE_NESTED_ENUM(DivingType, DivingDown, Kneeling, GettingUp, MostlyUpright, Upright);
    ENGINE_NESTED_ENUM(ePitchingMotionType, WindUp, Stretch, Count);
    ENGINE_NESTED_ENUM(ePitchingStaminaState, VeryTired, Tired, Normal);
    ENGINE_NESTED_ENUM(eAttachedHand, Glove, Bare, None);

    /// His part in a run-down.
    struct RunDownCoverInfo {
        /// The base towards which he drives the runner.
        eBaseType NextBase = eBaseType::ke_FirstBase;
        engine::Ref<Baserunner> RunDownTarget;
    };

    /// Where and from when he covers for a throw. Every fielder has one; no play of a match fills it in yet, so it
    /// keeps its zero values.
    struct CoverageInfo {
        eThrowLocation ThrowLocation = eThrowLocation::ke_FirstBase;
        /// On the ground.
        engine::Vec2 CoverLocation{0.0f};
        float CoverageStartTime = 0.0f;
    };

    /// Degrees to either side that he looks for a ball that he has lost.
    static constexpr float kLookAngleVariation = 70.0f;
    static constexpr float kMaxAngleCycle = 4.0f * kLookAngleVariation;
    static constexpr float kLookAtHeightOffset = 1.0f;

    Fielder();
    ~Fielder() override;

    // His life in the match.
    using ZarvoAgent::Init;
    /// Joins the match that made him, which he and what runs in him read from then on.
    void Init(BallGameModel& match, IExecute& executer, eDefensePosition position);
    void Execute(float deltaTime) override;
    void Reset() override;
    void Dispose() override;
    void OnPlayReset(bool newHalfInning, bool newBatter) override;
    void OnAnimationReset() override;
    void UpdateStats() override;
    /// Also lets the model's clips call on the fielder's own clip events.
    void SubscribeAnimationEvents() override;
    void InitBehaviorTree(bool disableAIPitcher);
    void ResetBehaviorTrees();
    /// Also drops the request of everybody but the cut-off men.
    void ResetThrows();
    void ResetDive();
    /// Does nothing if it was also called in the frame before.
    void SetIdle();
    void ForceIdle();
    void Stop();
    std::string ToString() const override;

    /// The match that he plays in; throws before Init.
    BallGameModel& Match() const { return *_match; }
    eDefensePosition DefensivePosition() const { return _defensivePosition; }
    const engine::Ref<game::FielderBT>& FielderBT() const { return _fielderBT; }
    const engine::Ref<game::PitcherBT>& PitcherBT() const { return _pitcherBT; }
    const engine::Ref<game::CatcherBT>& CatcherBT() const { return _catcherBT; }
    const engine::Ref<engine::NavigationAgent>& NavMeshAgent() const { return _navMeshAgent; }
    /// These three are null before Init and after Dispose; only the pitcher has the last.
    FielderRoleBase* FielderRole() const { return _fielderRole.get(); }
    game::FielderController* FielderController() const { return _fielderController.get(); }
    game::PitcherController* PitcherController() const { return _pitcherController.get(); }
    FielderAction* CurrentAction() const;
    const game::FielderConstants& FielderConstants() const;
    /// The clip table of his animator.
    const AnimationData& ClipTable() const;
    float FieldingAbility() const { return _fieldingAbility; }
    float MaxThrowDistance() const { return _maxThrowDistance; }

    // His animator.
    void SetAnimatorBool(int hash, bool value);
    /// Draws a way of waiting that differs from his neighbours'.
    int IdlePlayUnique();
    void SetIdleBlendValue(float blendValue, bool localOnly = false);
    float GetCurrentIdleBlendValue() const;
    void GetFielderType();
    void SetFielderType(float fielderType, bool localOnly);
    int GetRandomAnimCount(const std::string& searchStr) const override;
    void RaiseHandLayer(int trigger);

    // What he is doing.
    bool IsPitching() const;
    bool IsPickoff() const;
    bool IsCatching() const;
    bool IsThrowing() const;
    bool IsTagging() const;
    bool IsThrowingComplete() const;
    bool IsCurrentActionThrowBall() const;
    bool IsCutoff() const;
    bool HasBall() const;
    bool IsChasingInRundown() const { return IsCoveringRunDown() && HasBall(); }
    bool IsCoveringRunDown() const { return runDownCoverInfo.has_value(); }
    bool IsInFlyballMotion() const;
    bool IsFlyballGlide() const { return IsInFlyballMotion() && GetShuffleStep(); }
    bool isForceCatching() const;
    bool CanMove() const;
    bool IsReadyToEndPlay() const override;
    bool IsAIControlled() const override;
    bool IsFocused() const;
    bool IsPitcher() const { return _defensivePosition == eDefensePosition::ke_Pitcher; }
    bool IsCatcher() const { return _defensivePosition == eDefensePosition::ke_Catcher; }
    bool IsOutfielder() const { return DefensionPositionExt::IsOutfielder(_defensivePosition); }
    bool IsInfielder() const { return !IsOutfielder(); }
    bool HasDefensePositionPenalty() const;
    /// How long the clip that he last started still holds him.
    float LastBehaviorTreeAnimationEndTime() const { return _lastBehaviorTreeAnimationEndTime; }
    void SetLastBehaviorTreeAnimationEndTime(float value) { _lastBehaviorTreeAnimationEndTime = value; }
    float FielderReactionDelay() const { return _fielderReactionDelay; }
    void SetFielderReactionDelay(float value) { _fielderReactionDelay = value; }
    bool ReactionTimeSet() const { return _reactionTimeSet; }
    void SetReactionTimeSet(bool value) { _reactionTimeSet = value; }
    /// Until this play time he looks for a ball that he has lost.
    float ErrorEndTime() const { return _errorEndTime; }
    void SetErrorEndTime(float value) { _errorEndTime = value; }
    bool WasStunned() const { return _wasStunned; }
    void SetWasStunned(bool value) { _wasStunned = value; }
    bool IsChasingBall() const { return _isChasingBall; }
    void SetIsChasingBall(bool value) { _isChasingBall = value; }
    bool ShouldMakePlayOnRunners() const { return _shouldMakePlayOnRunners; }
    void SetShouldMakePlayOnRunners(bool value) { _shouldMakePlayOnRunners = value; }
    bool IsRunToTagBase() const { return _isRunToTagBase; }
    void SetIsRunToTagBase(bool value) { _isRunToTagBase = value; }
    bool preventCutoff() const { return _preventCutoff; }
    void SetPreventCutoff(bool value) { _preventCutoff = value; }
    bool preventStopping() const { return _preventStopping; }
    void SetPreventStopping(bool value) { _preventStopping = value; }
    bool CanThrowDuringRundown() const { return _canThrowDuringRundown; }
    void SetCanThrowDuringRundown(bool value) { _canThrowDuringRundown = value; }

    // Where he is.
    bool IsTouchingLocation(eThrowLocation locationType) const;
    bool IsInCoverEnterRadius(engine::Vec2 pos, eBaseType baseType) const;
    bool IsInCoverEnterRadius(eBaseType baseType) const { return IsInCoverEnterRadius(GetXZPosition(), baseType); }
    bool GetIsTouchingBase(eBaseType baseType) const { return IsInCoverEnterRadius(baseType); }
    bool IsInCoverExitRadius(eBaseType baseType) const;
    static bool IsInCircle(engine::Vec2 pos, engine::Vec2 center, float radius);
    bool IsInCircle(engine::Vec2 center, float radius) const { return IsInCircle(GetXZPosition(), center, radius); }
    bool IsInFoulTerritory() const;
    bool IsCurrentlyInInfield() const;
    /// Keeps a catch point on this side of the fence.
    engine::Vec3 CheckOutsideTrajPosition(engine::Vec3 bestCatchPos) const;
    eBaseType CurrentTouchingBase() const { return _currentTouchingBase; }
    void SetCurrentTouchingBase(eBaseType base);
    eBaseType LastTouchingBase() const { return _lastTouchingBase; }
    void SetLastTouchingBase(eBaseType value) { _lastTouchingBase = value; }
    void SetSupportPosition(engine::Vec3 newPos);
    engine::Node* CatchJoint() const { return ThrowsRightHanded() ? _leftWeaponJoint : _rightWeaponJoint; }
    engine::Node* ThrowJoint() const { return ThrowsRightHanded() ? _rightWeaponJoint : _leftWeaponJoint; }
    engine::Node* GloveJoint() const { return ThrowsRightHanded() ? _leftHandJoint : _rightHandJoint; }
    bool ThrowsRightHanded() const;

    // Throws. The first two are his request.
    eThrowLocation ThrowLocation() const { return _throwLocation; }
    void SetThrowLocation(eThrowLocation value) { _throwLocation = value; }
    eThrowType ThrowType() const { return _throwType; }
    void SetThrowType(eThrowType value) { _throwType = value; }
    void RequestThrow(eThrowLocation location, eThrowType type);
    void ClearThrowRequest() { RequestThrow(eThrowLocation::ke_None, eThrowType::None); }
    float ThrowSpeed() const;
    float FastThrowSpeed() const;
    float GetCurrentThrowSpeed(eThrowType throwType) const;
    float GetAttributeContextThrowSpeed() const;
    eThrowDistance GetDistanceAnimType(float distance) const;
    /// Infinite when the target is too near to throw to.
    float GetThrowDistance(engine::Vec2 throwPosition, engine::Vec2 throwLocation, eThrowDistance& distanceType) const;

    // Run-downs and outs.
    void StartRundown();
    void CancelRundown();
    static bool IsNewRundownForward(const std::optional<RunDownCoverInfo>& oldRundownInfo, eBaseType firstBase,
                                    eBaseType nextBase);
    bool SetNewRundownInformation(eBaseType firstBase, eBaseType nextBase, Baserunner& runner);
    void StartRunDownCover(eBaseType coveringBase, eBaseType nextBase, Baserunner& runner, engine::Vec3 coverPosition);
    std::vector<std::shared_ptr<OutOpportunity>> CreateOutOpportunities();
    static void CheckWasFieldersChoice(BallGameModel& match,
                                       const std::vector<std::shared_ptr<OutOpportunity>>& outOpportunities,
                                       eBaseType baseType);

    // His catches. What he does not have is null.
    const CatchList& Catches() const { return _catches; }
    bool HasCatches() const { return !_catches.empty(); }
    void SetCatches(CatchList catches) { _catches = std::move(catches); }
    void AddCatches(const CatchList& catches);
    void ResetCatches() { _catches.clear(); }
    void RecalculateCatches();
    void CalculateCatchForThrow(float catchTime, eCatchSide catchSide, bool isLeadingThrow,
                                const ThrowCatchTagData* catchAnimData);
    float BestCatchTime() const;
    std::shared_ptr<CatchTypeRange> BestCatch(eCatchType forType = eCatchType::All) const;
    std::shared_ptr<CatchTypeRange> BestCatchNotOfType(eCatchType notOfType) const;
    std::shared_ptr<CatchTypeRange> GetBestFlyballCatch() const;
    const CatchDetails* GetBestFlyballCatchDetails() const;
    const CatchDetails* GetBestHighCatchDetails() const;
    bool HasComebackerCatch() const { return BestCatch(eCatchType::Comebacker) != nullptr; }
    bool OnlyHasChasingCatches() const;
    bool LazyFly() const;
    bool CatchIsPassed(const CatchTypeRange& myCatch) const;
    void FilterPassedCatches();
    void AdjustCatchesRiskHeightBased(float forHeightAtTime, bool isAI);
    engine::Vec3 GetBestCatchPosition(const CatchTypeRange* catchToUse = nullptr) const;
    float GetBestCatchMovementSpeed(const CatchTypeRange* catchToUse = nullptr) const;
    float GetLazySpeed() const;
    bool AllowAnyCatchInRange() const { return _allowAnyCatchInRange; }
    void AllowAnyCatchInRangeForSeconds(float seconds);
    bool IsBetterCatcherThan(const Fielder& b) const;
    eCatchSide GetCatchSide(engine::Vec3 ballPosition, engine::Vec3 playerPos = engine::kZero) const;
    void SetCatch(eCatchHeight height, eCatchSide side, eCatchType catchType, bool ignoreNoneHeightAndSide);
    /// `side` is an eCatchSide, or -2 or 3 for a bare-handed pick-up from behind or in front.
    void SetCatch(eCatchHeight height, int side, eCatchType catchType);
    void SetCatchSide(float side);
    /// The request for a catch clip in his present state.
    TransitionConditionsData CatchConditions(eCatchRunSpeed speed, eCatchHeight height, eCatchSide side,
                                             eCatchType type, bool isBarehanded, bool isForceCatch, bool isGlide) const;
    void FailCatch(bool isError, bool isStunned, bool ballTouched);
    /// Calls back if the clip that should hand the ball over never does.
    void EnableSwitchHandsThrowFailsafeTimer(std::function<void()> callback);
    void CancelSwitchHandsThrowFailsafe();

    // Steering.
    float MovingSpeed() const override;
    void SetMovingSpeed(float value) override;
    float ActualMoveSpeed() const;
    float GetMoveSpeed() const override { return ActualMoveSpeed(); }
    engine::Vec3 MoveDirection() const;
    bool IsMoving() const;
    bool IsInMovingAction() const;
    float Acceleration() const;
    engine::Vec2 Acceleration2D() const;
    engine::Vec2 ActualVelocity() const;
    float GetMaxUnscaledRunningSpeed() const override;
    float AnimRunSpeedToMaxMoveSpeed(eCatchRunSpeed moveSpeed) const;
    float GetFieldingSpeed(bool isCatchBackup = false) const;
    float GetRunTimeToPosition(engine::Vec2 position) const;
    static float TimeAtDestination(engine::Vec3 origin, float speed, engine::Vec3 destination);
    /// From him to where the ball's ground path through the zone stands at `time` plus `timeOffset`.
    engine::Vec2 GetPlayerToBall(const VozazeziTrajectory& trajectory, const CatchZone& catchZone, float time,
                                 float timeOffset) const;
    bool IsAtTarget(engine::Vec3 target) const { return engine::Approximately(GetPosition(), target); }
    void Goto() { SetMovingSpeed(MaxMovingSpeed()); }
    void MoveToward(const engine::Vec3& target, float maxDistance) override;
    void SetFielderVeer(float runningSpeed) override;
    void PlayHardTurn(float angle);
    std::optional<engine::Vec3> GetAIDestinationPosition() const;
    engine::Vec3 GetDesiredWorldMoveDirection() const;
    void SetMovementValuesInMMAndBT(engine::Vec3 newFacingDirection, float newSpeed);
    void SendMovementValuesToBehaviorTree();
    void SendMovementValuesToMovementManager();

    bool blendToRunRanThisFrame() const { return _blend.ranThisFrame; }
    bool isContinuingBlendToRun() const { return _blend.isContinuing; }
    void InitBlendToRun(engine::Vec3 worldMoveDirection, float turnAngle);
    void UpdateBlendToRun(engine::Vec3 worldMoveDirection, float turnAngle);
    void BlendToRun();
    std::optional<float> GetBlendToRunBlendTime(const engine::AnimatorStateInfo& state) const;
    void ClearBlendToRun();

    /// The short side-steps under a fly ball.
    bool GetShuffleStep() const;
    void SetShuffleStep(bool active);
    void ResetShuffleStep();
    /// Whether he steps round team-mates in his way.
    void SetAvoidance(bool shouldAvoid);
    void EnableAvoidance() { SetAvoidance(true); }
    void DisableAvoidance() { SetAvoidance(false); }
    void FaceShuffleStepDirection();
    void UpdateShuffleStepAnimation(engine::Vec2 direction);

    // The wall. Distances are infinite when the feelers do not touch it.
    bool IsMiddleFeelerColliding() const;
    bool IsLeftFeelerColliding() const;
    bool IsRightFeelerColliding() const;
    bool IsRightSideFeelerColliding() const;
    bool IsLeftSideFeelerColliding() const;
    bool IsAnySideFeelerColliding() const;
    bool IsAnyTwoFeelerColliding() const;
    bool IsAnyFrontFeelerColliding() const;
    float DistanceFromFenceWithMiddleFeeler() const;
    float DistanceFromFenceWithTwoCollider() const;
    float DistanceFromFenceWithAnyCollider() const;
    float PourcentSteeringForce() override;
    bool IsColliding() const { return _isColliding; }
    bool IsNearTheFence() const { return _isNearTheFence; }
    void SetIsNearTheFence(bool value) { _isNearTheFence = value; }
    void HandleOnCollisionEnter(const engine::Collision& collision) override;
    void HandleOnCollisionStay(const engine::Collision& collision) override;
    void HandleOnCollisionExit(const engine::Collision& collision) override;

    // What is shown of him.
    void EnableHalo(bool enable, bool aiControlled);
    void SetHaloColor(engine::Color color);
    engine::Color GetHaloColor() const { return _haloColor; }
    void EnableHaloWedge(bool enable);
    void SetHaloThrowDirection(eThrowLocation location);
    static float GetHaloWedgeThrowAngle(eThrowLocation location);
    void ShowErrorIcon(float duration);
    void HideErrorIcon();
    /// What is shown over and under him now.
    bool IsHaloShown() const;
    bool IsHaloWedgeShown() const;
    bool IsErrorIconShown() const;
    void ShowInjuryIcon();
    void HideInjuryIcon();
    void ToggleInfoTip(bool on);
    /// The developers' tip, while it shows.
    void UpdateInfoTip();
    void ToggleAnimationDebugText(bool on);
    void OnAnimatorIKEvent(int layerIndex) override;
    void LookAtTargetObject();
    void SearchForBallOnError(float deltaTime);
    /// True once he has given the ball up; he does nothing more in that play.
    bool UpdateHomeRunReaction();
    void PlayHomeRunReaction(int randomReactions);
    void PlayHomeRunRun();
    void SetAttachedItems(bool isSubstitution) override;
    /// The catcher's separate helmet and chest plate, when a model brings them; setting one destroys the last.
    engine::Node* Helmet() const { return _helmet.Get(); }
    void SetHelmet(engine::Node* helmet);
    engine::Node* ChestPlate() const { return _chestPlate.Get(); }
    void SetChestPlate(engine::Node* chestPlate);
    /// Binds the chest plate's skinned meshes to his own skeleton, joint by joint name.
    void GraftChestPlate();
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override;
    const std::shared_ptr<engine::AnimatorGraph>& AnimationController() const {
        return _defaultDefenseAnimationController;
    }
    const std::shared_ptr<engine::AnimatorGraph>& HomerunController() const { return _homerunAnimationController; }
    void UpdateVisibility(bool firstBaseCameraActive, bool thirdBaseCameraActive) override;

    // As the pitcher.
    void StartPitch(std::shared_ptr<PitchData> pitch);
    void DispatchAutomaticPitch();
    void SetPitchParams(ePitchingArmSlot pitchType, ePitchingWindup windup);
    void SetStaminaAnimBlend();
    ePitchingStaminaState GetPitcherStaminaState() const;
    std::string Stamina() const;
    void DecreaseStamina();
    void Force_Pitcher_Substitution();
    /// From -1 at his far right to 1 at his far left.
    float GetPitchingRubberPositionRatio() const;
    ePitchingMotionType GetMotionType() const;
    float PitcherMoveMaxDistance() const;
    float PitcherMovementSpeed() const;
    bool PitchStarted() const { return _pitchStarted; }
    void SetPitchStarted(bool value) { _pitchStarted = value; }

    // Online.
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    /// Reads past the record of a fielder who is not there.
    static void FlushStreamData(int objectNumber, BinaryReader& reader);
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Fielder; }
    int StateSyncedObjectNumber() const override { return engine::ToInt(_defensivePosition); }
    int StateSyncSkipPerUpdate() const override { return 0; }
    bool StopNetworkSyncWhenInvisible() const override { return !IsFocused(); }

    void OnCreate() override;
    void OnLateUpdate() override;

    /// The base that he has been told to cover.
    eBaseType AssignedBase = eBaseType::ke_None;
    std::optional<RunDownCoverInfo> runDownCoverInfo;
    CoverageInfo Coverage;
    DivingType DivingState = DivingType::Upright;
    eAttachedHand attachedHand = eAttachedHand::None;
    /// The option to which he last committed.
    std::shared_ptr<CatchTypeRange> bestCatchRange;
    /// The way to face once he runs again after a throw.
    std::optional<engine::Vec3> UpdateFaceTargetAfterThrow;
    /// Holds the trigger with which he tags.
    engine::Ref<engine::Node> tagCollider;
    /// While set, a throw button that is still down from switching to him does nothing.
    bool switchingUserFielder = false;
    bool homeRunReactionPlayed = false;
    bool readyForRootMotion = false;
    bool isReadyToBlendToRun = false;
    bool shouldFaceTargetAfter180Throw = false;
    bool returnToDefaultOnPitch = false;
    bool hasAComebacker = false;
    float timeOfFakeThrow = 0.0f;

private:
    struct BlendToRunState {
        bool ranThisFrame = false;
        bool isContinuing = false;
        float timeRemaining = 0.0f;
        float totalTime = 0.0f;
        engine::Vec3 initialFacing = engine::kZero;
        std::optional<float> previousAngle;
    };

    // fielder.cpp
    int HandLayer() const;
    void CreateFielderRole();
    void CreateControllers();
    void StartPitcherTree(bool disableAIPitcher);
    void RunMind(float deltaTime);
    bool IsInjuredInFranchise() const;
    void ResetPlayState();
    void OnPlayStarted();
    void OnGameOver(game::TeamSide winningTeam, eForfeitType forfeitType);
    void OnBallCaught(Fielder* catcher);
    void OnRunnerMoved();
    void OnFielderActionChanged(FielderAction* newAction);

    // fielder_catches.cpp
    std::shared_ptr<CatchTypeRange> CatchToMoveTo() const;
    void WriteCatchParameters(eCatchHeight height, int animatorSide, eCatchType catchType);
    engine::Routine AllowAnyCatchRoutine(float seconds);
    engine::Routine SwitchHandsFailsafeRoutine(std::function<void()> callback);

    // fielder_steering.cpp
    float BlendToRunTargetSpeed() const;
    bool BeginBlendToRun();
    void HaltBody();

    // fielder_presentation.cpp
    bool HasLocalAuthority() const;
    std::string ShortName() const;
    void ShowName(bool enable, std::string name);
    void TurnMarkersToCamera();
    void DrawBestCatcherMarker() const;
    void KeepNameTagReadable(const engine::Camera& camera);
    std::optional<engine::Vec3> GetLookTargetWithBall() const;
    void StartHomeRunReaction();
    void EndHomeRunReaction();
    void RPC_EnableHalo(bool enable, bool aiControlled);
    void RPC_SetHaloThrowDirection(int location);
    void RPC_HUDView_SetFocusedFielder();
    void OnNetworkInstantiate() override;
    /// The copy of a peer who has left goes with him.
    void OnNetworkDestroy() override { Dispose(); }

    // fielder_substitution.cpp
    void OnPitcherSubstitution(bool forcedSubstitution, bool dueToInjury);
    void OnFielderSubstitution(eDefensePosition defPosition, bool dueToInjury);
    void OnBatterSubstitution(bool dueToInjury);
    void BeginSubstitution(bool dueToInjury);
    engine::Routine SubstitutionRoutine();
    void OnFielderSubstitutionBarrier();
    std::shared_ptr<PlayerEntry> CurrentEntry() const;
    void OnPitcherLoadSwing(const engine::AnimationEvent& animEvent);
    void StopWaitingForLoadSwing();
    static void ReadStreamedAnimation(Fielder* fielder, BinaryReader& reader, int objectNumber);

    engine::Ref<BallGameModel> _match;
    eDefensePosition _defensivePosition = eDefensePosition::ke_None;
    engine::Ref<game::FielderBT> _fielderBT;
    engine::Ref<game::PitcherBT> _pitcherBT;
    engine::Ref<game::CatcherBT> _catcherBT;
    engine::Ref<engine::NavigationAgent> _navMeshAgent;
    float _fieldingAbility = 0.0f;
    float _maxThrowDistance = 0.0f;
    float _lastBehaviorTreeAnimationEndTime = 0.0f;
    float _fielderReactionDelay = 0.0f;
    bool _reactionTimeSet = false;
    float _errorEndTime = 0.0f;
    bool _wasStunned = false;
    bool _isChasingBall = false;
    bool _shouldMakePlayOnRunners = false;
    bool _isRunToTagBase = false;
    bool _preventCutoff = false;
    bool _preventStopping = false;
    bool _canThrowDuringRundown = true;
    eBaseType _currentTouchingBase = eBaseType::ke_None;
    eBaseType _lastTouchingBase = eBaseType::ke_None;
    eThrowLocation _throwLocation = eThrowLocation::ke_None;
    eThrowType _throwType = eThrowType::None;
    CatchList _catches;
    bool _allowAnyCatchInRange = false;
    bool _isColliding = false;
    bool _isNearTheFence = false;
    bool _pitchStarted = false;
    std::unique_ptr<FielderRoleBase> _fielderRole;
    std::unique_ptr<game::FielderController> _fielderController;
    std::unique_ptr<game::PitcherController> _pitcherController;
    engine::Ref<engine::CharacterBody> _characterController;
    engine::Ref<engine::RigidBody> _rigidBody;
    engine::Ref<game::AnimationEventDispatcher> _loadSwingSource;
    mutable const AnimationData* _clipTable = nullptr;

    float _fieldingSpeed = 0.0f;
    float _throwSpeed = 0.0f;
    int _idleAnim = -1;
    bool _idleRanThisFrame = false;
    bool _idleRanLastFrame = false;
    bool _setPlayerTextureAfterSubstitution = false;
    bool _subBarrierDueToInjury = false;
    engine::RoutineHandle _switchHandsFailsafe;

    BlendToRunState _blend;
    engine::Vec3 _finalBlendToRunFacingDirection = engine::kZero;
    float _finalBlendToRunSpeed = 0.0f;
    engine::Ref<FeelerCollider> _leftSteeringCollider;
    engine::Ref<FeelerCollider> _middleSteeringCollider;
    engine::Ref<FeelerCollider> _rightSteeringCollider;
    engine::Ref<FeelerCollider> _leftSideSteeringCollider;
    engine::Ref<FeelerCollider> _rightSideSteeringCollider;

    std::shared_ptr<engine::AnimatorGraph> _defaultDefenseAnimationController;
    std::shared_ptr<engine::AnimatorGraph> _homerunAnimationController;
    engine::Ref<engine::Node> _halo;
    /// The rings and the wedge.
    std::vector<engine::Ref<engine::MeshRenderer>> _haloRenderers;
    engine::Ref<engine::Node> _haloWedgeObject;
    engine::Ref<engine::Node> _nameTag;
    engine::Ref<engine::Label> _fielderName;
    /// The name tag as authored, the size it keeps while it reads well; zero until first needed.
    float _nameTagScale = 0.0f;
    float _nameTagHeight = 0.0f;
    engine::Ref<engine::Node> _errorIcon;
    engine::Ref<engine::Node> _injuryIcon;
    engine::Ref<engine::Node> _fielderInfoTip;
    engine::Ref<engine::Node> _animationDebugCanvas;
    engine::Color _haloColor = engine::kYellow;
    float _wedgeAngle = 0.0f;
    engine::Ref<engine::Node> _helmet;
    engine::Ref<engine::Node> _chestPlate;
    std::optional<float> _errorIconTimeLeft;
    float _lookAngleInCrement = 0.0f;
    float _lookDir = 1.0f;
    float _lookAngle = 0.0f;
    bool _mustUpdateLookAt = false;
    /// The match's handlers, from Init to Dispose.
    engine::Subscriptions _matchEvents;
    /// The handler of the pitcher's load-swing moment, from the start of a play until it comes.
    engine::Subscriptions _loadSwingSubscription;
};

}  // namespace game
