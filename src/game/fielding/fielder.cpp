/*
 * Runs one defensive player: it sets him up for his position, advances him in each frame and puts
 * him back to his starting state between plays. Init subscribes to the match and makes the role
 * and the controllers, and Dispose takes them down again. In a frame, Execute handles errors and
 * delays and then lets RunMind drive the role and the controllers; OnLateUpdate settles the
 * per-frame flags and the pose. The role owns the current action, and when that becomes null its
 * callback brings the fielder to idle.
 */
#include "game/fielding/fielder.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/ui/text/label.h"
#include "framework/core/device.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/look_at/player_common.h"
#include "game/animation/types/controller_tree_cache.h"
#include "game/ball/types/ball_enums.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/boot/records/global_data.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/player_bt.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/control/pitcher_controller.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder_animation_callbacks.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/fielder_event_list.h"
#include "game/fielding/movement/feeler_collider.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/catcher_bt.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/fielding/types/position_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/controller_factory.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/setup/player_factory.h"
#include "game/match/simulation/i_execute.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/save/user.h"

namespace game {

namespace {
void SwapRollJoints(const engine::Ref<engine::Node>& left, const engine::Ref<engine::Node>& right) {
    // A model that lacks either joint is left as it is, since a swap needs both.
    if (left && right) {
        Player::SwapRotations(*left, *right);
    }
}
}  // namespace

namespace {
constexpr int kIdleVariants = 7;

/// The infielders beside one, whose way of waiting he does not copy.
std::vector<eDefensePosition> NeighboursOf(eDefensePosition position) {
    using enum eDefensePosition;
    switch (position) {
        case ke_FirstBase:
            return {ke_SecondBase};
        case ke_SecondBase:
            return {ke_FirstBase, ke_Shortstop};
        case ke_ThirdBase:
            return {ke_Shortstop};
        case ke_Shortstop:
            return {ke_SecondBase, ke_ThirdBase};
        default:
            return {};
    }
}

std::unique_ptr<FielderRoleBase> MakeRole(BallGameModel& match, Fielder& fielder) {
    using enum eDefensePosition;
    switch (fielder.DefensivePosition()) {
        case ke_Pitcher:
            return std::make_unique<PitcherRole>(match, fielder);
        case ke_Catcher:
            return std::make_unique<CatcherRole>(match, fielder);
        case ke_FirstBase:
        case ke_SecondBase:
        case ke_ThirdBase:
            return std::make_unique<BasemanRole>(match, fielder);
        case ke_Shortstop:
            return std::make_unique<ShortStopRole>(match, fielder);
        case ke_LeftField:
        case ke_CenterField:
        case ke_RightField:
            return std::make_unique<OutfielderRole>(match, fielder);
        default:
            // CreateFielderRole takes null as a position without a role and logs it.
            return nullptr;
    }
}
}  // namespace

ENGINE_TYPE(FielderEventList, framework::Kelm_EventListBase) {}

ENGINE_TYPE(Fielder, ZarvoAgent) {
    ENGINE_FIELD(_defaultDefenseAnimationController);
    ENGINE_FIELD(_homerunAnimationController);
    ENGINE_FIELD(tagCollider);
    ENGINE_FIELD(_halo);
    ENGINE_FIELD(_haloRenderers);
    ENGINE_FIELD(_haloWedgeObject);
    ENGINE_FIELD(_nameTag);
    ENGINE_FIELD(_fielderName);
    ENGINE_FIELD(_errorIcon);
    ENGINE_FIELD(_injuryIcon);
    ENGINE_FIELD(_fielderInfoTip);
    ENGINE_FIELD(_animationDebugCanvas);
    ENGINE_FIELD(_leftSteeringCollider);
    ENGINE_FIELD(_middleSteeringCollider);
    ENGINE_FIELD(_rightSteeringCollider);
    ENGINE_FIELD(_leftSideSteeringCollider);
    ENGINE_FIELD(_rightSideSteeringCollider);
    // The string is the name a method is registered under, and it need not be the method's own:
    // RPC_EnableFielderName leads to ShowName.
    type.Method("OnNetworkInstantiate", &Fielder::OnNetworkInstantiate);
    type.Method("RPC_EnableHalo", &Fielder::RPC_EnableHalo);
    type.Method("RPC_EnableHaloWedge", &Fielder::EnableHaloWedge);
    type.Method("RPC_SetHaloThrowDirection", &Fielder::RPC_SetHaloThrowDirection);
    type.Method("RPC_EnableFielderName", &Fielder::ShowName);
    type.Method("RPC_ShowErrorIcon", &Fielder::ShowErrorIcon);
    type.Method("RPC_HideErrorIcon", &Fielder::HideErrorIcon);
    type.Method("RPC_ShowInjuryIcon", &Fielder::ShowInjuryIcon);
    type.Method("RPC_HideInjuryIcon", &Fielder::HideInjuryIcon);
    type.Method("RPC_HUDView_SetFocusedFielder", &Fielder::RPC_HUDView_SetFocusedFielder);
}

Fielder::Fielder() {
    // The first of three setup states: OnCreate moves on to Awoken, and Init ends with
    // Initialized.
    characterSetupState = eCharacterSetupState::Instantiated;
}

Fielder::~Fielder() = default;

void Fielder::OnCreate() {
    ZarvoAgent::OnCreate();
    ToggleAnimationDebugText(GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFielderAnimation());
    _characterController = GetComponent<engine::CharacterBody>();
    _navMeshAgent = GetComponent<engine::NavigationAgent>();
    _rigidBody = GetComponent<engine::RigidBody>();
    // All three trees are fetched whatever his position, and ResetBehaviorTrees goes through them
    // without a null test, so the node must carry each of them.
    _fielderBT = GetComponent<game::FielderBT>();
    _pitcherBT = GetComponent<game::PitcherBT>();
    _catcherBT = GetComponent<game::CatcherBT>();
    SetCharacterSetupState(eCharacterSetupState::Awoken);
}

void Fielder::Init(BallGameModel& match, IExecute& executer, eDefensePosition position) {
    _match = &match;
    ZarvoAgent::Init(executer);
    // Must be set before CreateFielderRole, which picks the role by it.
    _defensivePosition = position;
    GetNode().SetName(fmt::format("{}({})", GetNode().Name(), position));

    _matchEvents.Add(match.OnBallCaught, this, &Fielder::OnBallCaught);
    // The arguments are dropped because a runner's advance and his return have the same effect on
    // a fielder.
    _matchEvents.Add(match.OnRunToNextBase, this, [this](Runner*, bool, bool, bool) { OnRunnerMoved(); });
    _matchEvents.Add(match.OnReturnToPreviousBase, this, [this](Runner*, eThrowLocation, bool) { OnRunnerMoved(); });
    _matchEvents.Add(match.OnPlayStarted, this, &Fielder::OnPlayStarted);
    // A watching device does not reset the fielder by itself when the game ends.
    if (!IsNetworkObserver()) {
        _matchEvents.Add(match.OnGameOver, this, &Fielder::OnGameOver);
    }
    if (IsPitcher()) {
        _matchEvents.Add(match.OnPitcherSubstitution, this, &Fielder::OnPitcherSubstitution);
        _matchEvents.Add(match.OnBatterSubstitution, this, &Fielder::OnBatterSubstitution);
    } else {
        _matchEvents.Add(match.OnFielderSubstitution, this, &Fielder::OnFielderSubstitution);
    }

    CreateFielderRole();
    _maxThrowDistance = match.PositionStatsList()->GetPositionStats(position).MaxThrowDistance();
    CreateControllers();
    SetCurrentTouchingBase(eBaseType::ke_None);
    MatchLink::AddToStateStream(*this);
    SetCharacterSetupState(eCharacterSetupState::Initialized);
}

void Fielder::CreateFielderRole() {
    _fielderRole = MakeRole(Match(), *this);
    if (!_fielderRole) {
        framework::Log::Error("Fielder::CreateRole attempted to create a role for a position that doesn't exist [{0}]",
                              _defensivePosition);
        return;
    }
    _fielderRole->Init();
    // Bound after Init, so the fielder hears of action changes only once the role has registered
    // its own events.
    _fielderRole->OnActionChanged = engine::Bind(this, &Fielder::OnFielderActionChanged);
}

void Fielder::CreateControllers() {
    // Auto play overrides the defending user's device, so the computer's controllers are made even
    // when a person holds that side.
    const framework::Device device = GlobalData::Instance()->CheckConfigAutoPlay()
                                         ? framework::Device::Ai
                                         : GameSetup::Current().GetUserDefense()->Device();
    _fielderController = ControllerFactory::CreateFielderController(Match(), *this, device);
    if (IsPitcher()) {
        _pitcherController = ControllerFactory::CreatePitcherController(Match(), *this, device);
    }
}

void Fielder::Dispose() {
    // Events go first, so that no match event reaches him while his trees, controllers and role
    // are being taken down.
    _matchEvents.Clear();
    StopWaitingForLoadSwing();
    DisableAllTrees();
    if (_pitcherController) {
        _pitcherController->Dispose();
    }
    if (_fielderController) {
        _fielderController->Dispose();
    }
    SetHelmet(nullptr);
    SetChestPlate(nullptr);
    if (_fielderRole) {
        _fielderRole->Dispose();
    }
    _pitcherController = nullptr;
    _fielderController = nullptr;
    _fielderRole = nullptr;
    ZarvoAgent::Dispose();
}

std::string Fielder::ToString() const {
    return fmt::format("{} Fielder@ {}", ZarvoAgent::ToString(), _defensivePosition);
}

void Fielder::UpdateStats() {
    ZarvoAgent::UpdateStats();
    // Without a match there is no attribute context to convert with, so only the base class's
    // stats are refreshed.
    if (!BallGameModel::IsValid()) {
        return;
    }
    const auto attributes = PlayerDataManager::Instance()->GetPlayerFieldingAttributes(PlayerData()->Id());
    const AttributeEditorContext& context = *Match().AttributeContext();
    _fieldingSpeed = context.ConvertFromFielderRunSpeedAttribute(attributes->FieldingRunSpeed());
    _throwSpeed = context.ConvertFromThrowPowerAttribute(attributes->FieldingThrowPower());
    _fieldingAbility = attributes->FieldingAbility();
    SetMaxMovingSpeed(GetFieldingSpeed());
}

void Fielder::SubscribeAnimationEvents() {
    ZarvoAgent::SubscribeAnimationEvents();
    if (engine::Node* model = AnimatorBridgeTransform()) {
        // Get-or-add keeps a repeated call from putting a second set of callbacks on the same
        // model.
        model->GetOrAddComponent<FielderAnimationCallbacks>();
    }
}

void Fielder::InitBehaviorTree(bool disableAIPitcher) {
    _fielderBT->SetTargetMovingSpeed(GetFieldingSpeed());
    // All trees go off before one is switched on, so he is left with the tree of his position:
    // pitcher, catcher or fielder.
    DisableAllTrees();
    _characterController->SetEnabled(IsPitcher());
    _navMeshAgent->SetEnabled(false);
    if (IsPitcher()) {
        StartPitcherTree(disableAIPitcher);
    } else if (IsCatcher()) {
        EnableBT(eBTType::Catcher, _fielderController->UserIsAI(), true);
    } else {
        EnableBT(eBTType::Fielder, IsAIControlled(), true);
    }
}

void Fielder::StartPitcherTree(bool disableAIPitcher) {
    const bool isComputer = _fielderController->UserIsAI();
    EnableBT(eBTType::Pitcher, isComputer, true);
    _pitcherBT->SetTimeBeforeMove(Match().AiPitcherConstants()->WaitTimeBeforeMove());
    _pitcherBT->ResetPitcher();
    if (isComputer) {
        framework::Log::Info("Fielder.InitBehaviorTree UserIsAI: {0} disableAIPitcher: {1}{2}", isComputer,
                             disableAIPitcher, disableAIPitcher ? " DOING NOTHING!" : " ENABLING!");
    }
    // The flag holds back a computer pitcher only. A user's pitcher gets the behaviour even with
    // disableAIPitcher set; the computer's gets it only without.
    if (!isComputer || !disableAIPitcher) {
        _pitcherBT->EnablePitchingBehavior();
    }
}

void Fielder::ResetBehaviorTrees() {
    for (PlayerBT* tree : std::initializer_list<PlayerBT*>{_pitcherBT, _fielderBT, _catcherBT}) {
        tree->DisableTree();
        tree->Reset();
    }
}

void Fielder::Execute(float deltaTime) {
    ZarvoAgent::Execute(deltaTime);
    const BallGameModel& match = Match();
    // He hunts for the ball as long as the play time is below the end time: with an end of 12, he
    // still does at 11.5 and no longer at 12.
    if (_errorEndTime > PlayTime()) {
        SearchForBallOnError(deltaTime);
    } else if (HasCatches() && CurrentAction() == nullptr && match.BestCatcher().Get() == this && !IsCatching() &&
               !IsThrowing()) {
        // Gets the best catcher going again when he has catches but no action, which would
        // otherwise leave him standing. It comes before the observer test, so a watching device
        // does it too.
        _fielderRole->CatchBall();
    }
    if (match.IsHomeRunSequencePlaying()) {
        return;
    }
    // The watching device shows the developers' tip as well; the rest is the playing device's to run.
    if (match.ShowInfoTip()) {
        UpdateInfoTip();
    }
    if (IsNetworkObserver()) {
        return;
    }

    if (_lastBehaviorTreeAnimationEndTime > 0.0f) {
        _lastBehaviorTreeAnimationEndTime -= deltaTime;
    }
    // Once the ball is hit, the role and the controllers wait until the delay is used up. With a
    // delay of 0.25 and frames of 0.125, two frames only count down and the third one can run
    // them. Before the hit, the delay is not touched.
    if (match.WasBallHit() && _fielderReactionDelay > 0.0f) {
        _fielderReactionDelay -= deltaTime;
    } else if (!UpdateHomeRunReaction()) {
        RunMind(deltaTime);
    }
}

void Fielder::RunMind(float deltaTime) {
    _fielderRole->Execute(deltaTime);
    _fielderController->Update(deltaTime);
    // The pitcher's controller rests between half innings and in fielding mode, while the role and
    // the fielder's controller go on.
    if (_pitcherController && Match().State() != eBallGameState::BetweenHalfInning && !Match().FieldingMode()) {
        _pitcherController->Execute(deltaTime);
    }
    // The time is reduced inside the test, and only while one is set, so an icon without a time
    // stays until something else hides it.
    if (_errorIconTimeLeft && (*_errorIconTimeLeft -= deltaTime) <= 0.0f) {
        HideErrorIcon();
    }
    // The flag is cleared as it is read, so the textures are redone once for each time it is set.
    if (std::exchange(_setPlayerTextureAfterSubstitution, false)) {
        UpdatePlayerUniformNameTextures(*CurrentEntry(), *Match().DefenseUniform(),
                                        DeterminePlayPosition(_defensivePosition));
    }
}

void Fielder::OnLateUpdate() {
    if (!_fielderRole || framework::IsGameFlowPaused()) {
        return;
    }
    ZarvoAgent::OnLateUpdate();
    // A continuing blend has to be run in every frame. Reading the mark also clears it, so the
    // first frame in which nobody ran the blend ends it here.
    if (!std::exchange(_blend.ranThisFrame, false) && _blend.isContinuing) {
        ClearBlendToRun();
    }
    // Passes this frame's mark on to the next frame, where SetIdle uses it to skip work it has
    // already done.
    _idleRanLastFrame = std::exchange(_idleRanThisFrame, false);
    // The direction waits here until a run animation plays; it is then used once and dropped.
    if (UpdateFaceTargetAfterThrow && IsRunAnimPlaying()) {
        FaceDirection_XZ(*std::exchange(UpdateFaceTargetAfterThrow, std::nullopt));
    }
    if (HasBall()) {
        // The clips are made for right-handers: a left-hander's rolls of thigh and forearm change sides.
        if (!ThrowsRightHanded()) {
            SwapRollJoints(_leftThighRollJoint, _rightThighRollJoint);
            SwapRollJoints(_leftForearmRollJoint, _rightForearmRollJoint);
        }
        ForceWeaponJointPosition(ThrowsRightHanded());
    }
    TurnMarkersToCamera();
    DrawBestCatcherMarker();
}

void Fielder::OnPlayReset(bool newHalfInning, bool newBatter) {
    ZarvoAgent::OnPlayReset(newHalfInning, newBatter);
    Reset();
    if (Presentation::ShotChanges() != nullptr) {
        UpdateVisibility(Presentation::IsSideCameraActive(eThrowLocation::ke_FirstBase),
                         Presentation::IsSideCameraActive(eThrowLocation::ke_ThirdBase));
    }
    if (IsCatcher()) {
        // Has to follow Reset, which has just disabled, reset and enabled the catcher's tree
        // again.
        _catcherBT->EnableCatcherBehavior();
    }
}

void Fielder::Reset() {
    ZarvoAgent::Reset();
    _fielderController->Reset();
    ResetPlayState();
    ResetThrows();
    // The trees are reset before InitBehaviorTree, because the reset disables all three and would
    // undo the choice made there.
    ResetBehaviorTrees();
    const bool isInjured = IsInjuredInFranchise();
    // An injured pitcher of the computer's does not start pitching while the injury notification
    // is activated.
    InitBehaviorTree(isInjured && Match().ActivatedInjuryNotification());

    ResetShuffleStep();
    MovementManager().SetTarget(std::nullopt);
    SetAvoidance(true);
    MovementManager().Stop();
    SetMovingSpeed(0.0f);
    SetMaxMovingSpeed(GetFieldingSpeed());
    AnimatorBridge()->SetApplyRootMotion(false);
    OnAnimationReset();
    // Written after OnAnimationReset, because that one resets the animator's parameters.
    AnimatorBridge()->SetBool(DefAnimHelper::RightHandedHash, RightHanded(), true);
    if (IsCatcher()) {
        SetCatchSide(0.0f);
    }

    if (_pitcherController) {
        _pitcherController->Reset();
    }
    // This clears the current action, and the role then reports null, so SetIdle runs from here
    // through OnFielderActionChanged.
    _fielderRole->Reset();
    ResetDive();
    HideErrorIcon();
    if (isInjured) {
        ShowInjuryIcon();
    } else {
        HideInjuryIcon();
    }
    EnableHalo(false, true);
}

void Fielder::ResetPlayState() {
    ResetCatches();
    bestCatchRange = nullptr;
    AssignedBase = eBaseType::ke_None;
    _lastTouchingBase = eBaseType::ke_None;
    // Without this record the role finds no trapped runner, so a run-down does not carry over into
    // the next play.
    runDownCoverInfo.reset();
    UpdateFaceTargetAfterThrow.reset();
    _fielderReactionDelay = 0.0f;
    _errorEndTime = 0.0f;
    _reactionTimeSet = false;
    _pitchStarted = false;
    _isColliding = false;
    _isChasingBall = false;
    _wasStunned = false;
    // Unlike the flags around it, this one starts as true.
    _canThrowDuringRundown = true;
    homeRunReactionPlayed = false;
    switchingUserFielder = false;
    returnToDefaultOnPitch = false;
}

bool Fielder::IsInjuredInFranchise() const {
    return PlayerData() && PendingInjury::IsInjuredInFranchise(*PlayerData());
}

void Fielder::OnAnimationReset() {
    ZarvoAgent::OnAnimationReset();
    game::AnimatorBridge& animator = *AnimatorBridge();
    // Comes before the writes below, which would otherwise be lost to it.
    animator.ResetParameters();
    SetCatch(eCatchHeight::None, eCatchSide::None, eCatchType::None, true);
    SetRunningAnimationSpeed(0.0f);
    SetLayerWeight(HandLayer(), 0.0f);
    ClearBlendToRun();
    _preventStopping = false;
    _preventCutoff = false;

    if (IsCatcher()) {
        PlayAnim(DefAnimHelper::AnimType::CatcherIdleState);
        // The direction is the pitcher's default spot minus his own position, so he looks towards
        // the mound wherever the pitcher himself is at that moment.
        FaceDirection_XZ(Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position() - GetPosition());
    } else if (!IsPitcher()) {
        SetShuffleStep(false);
        PlayAnim(DefAnimHelper::AnimType::LocomotionStateInstant);
        animator.SetBool(DefAnimHelper::ForceIdle, true);
        SetIdleBlendValue(static_cast<float>(IdlePlayUnique()));
        GetFielderType();
    }
}

void Fielder::ResetThrows() {
    AnimatorBridge()->SetBool(DefAnimHelper::IsThrowCasual, false);
    AnimatorBridge()->SetBool(DefAnimHelper::IsThrowSuperCasual, false);
    _fielderBT->SetIsThrowComplete(true);
    ClearThrowRequest();
    // The reset reaches beyond this man: every fielder of the match who is not a cut-off loses his
    // throw request as well. This man's own was cleared above, cut-off or not.
    for (Fielder* fielder : *Match().FielderCollection()) {
        if (!fielder->IsCutoff()) {
            fielder->ClearThrowRequest();
        }
    }
}

void Fielder::ResetDive() {
    DivingState = DivingType::Upright;
    game::AnimatorBridge& animator = *AnimatorBridge();
    animator.SetBool(DefAnimHelper::bShouldKneel, false);
    animator.SetBool(DefAnimHelper::bShouldFlipThrow, false);
    animator.ResetTrigger(DefAnimHelper::IsKneelThrowHash);
    animator.ResetTrigger(DefAnimHelper::IsFlipThrow);
}

void Fielder::SetIdle() {
    // Marked even when the work is skipped, so that an unbroken run of idle frames does it once.
    // Called in frames 1, 2 and 3, it acts in frame 1 only; after a frame without a call, the next
    // call acts again.
    _idleRanThisFrame = true;
    if (_idleRanLastFrame) {
        return;
    }
    SetMovingSpeed(0.0f);
    if (CurrentAction() != nullptr) {
        // The role's Reset calls back into SetIdle. That inner call does not come here again,
        // because the role sets its action to null before it reports the change.
        _fielderRole->Reset();
    }
    MovementManager().StopAndUpdateAnimations();
    SendMovementValuesToBehaviorTree();
    _fielderBT->ResetMovement();
    AnimatorBridge()->ResetTrigger(DefAnimHelper::Turn);
    SetAnimatorBool(DefAnimHelper::StoppingHash, true);
    SetLookAtParams(PlayerCommon::eLookAtParameters::FielderIdle);
    _isChasingBall = false;
}

// Does not look at last frame's idle, so the speed, the action and the tree's movement are cleared
// on every call.
void Fielder::ForceIdle() {
    SetMovingSpeed(0.0f);
    _fielderRole->Reset();
    _fielderBT->ResetMovement();
    _isChasingBall = false;
}

void Fielder::Stop() {
    _fielderBT->ResetMovement();
    _isChasingBall = false;
    if (_navMeshAgent->IsEnabled()) {
        // The agent is told to stop only while it stands on its area, and before it is disabled.
        if (_navMeshAgent->IsOnArea()) {
            _navMeshAgent->SetStopped(true);
        }
        _navMeshAgent->SetEnabled(false);
    }
    if (_fielderRole) {
        _fielderRole->StopMovement();
    }
}

FielderAction* Fielder::CurrentAction() const {
    return _fielderRole ? _fielderRole->CurrentAction().get() : nullptr;
}

const FielderConstants& Fielder::FielderConstants() const {
    return Tuning(Match());
}

const AnimationData& Fielder::ClipTable() const {
    // Looked up on first use and kept; if there is still no table after that, the call throws, so
    // a caller never gets an empty reference.
    if (_clipTable == nullptr) {
        // A signature pitcher fields with everybody else's clips.
        _clipTable =
            AIManager::Instance()->GetDataForController(eDefensiveAnimationControllers::PlayerController_Defense_RH);
    }
    if (_clipTable == nullptr) {
        throw std::logic_error("the AI manager has no clip table for fielders");
    }
    return *_clipTable;
}

void Fielder::SetAnimatorBool(int hash, bool value) {
    game::AnimatorBridge* bridge = AnimatorBridge();
    if (bridge == nullptr) {
        framework::Log::Warning("{0} has no animator", ToString());
        return;
    }
    // The idle writes its bool in every frame; one that holds the value already is left as it is, refused or not.
    if (bridge->GetBool(hash) == value) {
        return;
    }
    // Only switching on can be refused: stopping during a shuffle step, and the cut-off while it
    // is prevented. Switching off goes through.
    const bool isRefused = value && ((hash == DefAnimHelper::StoppingHash && GetShuffleStep()) ||
                                     (hash == DefAnimHelper::IsCutoffHash && _preventCutoff));
    if (!isRefused) {
        bridge->SetBool(hash, value);
    }
}

int Fielder::HandLayer() const {
    const engine::Animator* animator = AnimatorBridge()->Animator();
    // The answer is -1 when there is no animator to ask.
    return animator != nullptr ? animator->LayerIndex(DefAnimHelper::DynamicHand_OverrideLayer) : -1;
}

void Fielder::RaiseHandLayer(int trigger) {
    // The weight goes up before the trigger, so the layer already counts when its clip starts.
    SetLayerWeight(HandLayer(), 1.0f);
    AnimatorBridge()->SetTrigger(trigger);
}

int Fielder::IdlePlayUnique() {
    int variant = engine::CosmeticRandom().Range(0, kIdleVariants);
    for (const eDefensePosition position : NeighboursOf(_defensivePosition)) {
        const Fielder* neighbour = Match().GetFielder(position);
        if (neighbour != nullptr && neighbour->_idleAnim == variant) {
            // The shift moves him off his neighbour's variant and wraps round at the end: from 5,
            // a shift of 3 gives (5 + 3) % 7 = 1. Starting the draw at 1 rules out a shift of
            // nothing.
            variant = (variant + engine::CosmeticRandom().Range(1, kIdleVariants)) % kIdleVariants;
        }
        _idleAnim = variant;
    }
    return variant;
}

void Fielder::SetIdleBlendValue(float blendValue, bool localOnly) {
    // With the ball in hand the value is held between 0 and 1, so a variant of 5 becomes 1.
    const float value = HasBall() ? engine::Clamp01(blendValue) : blendValue;
    AnimatorBridge()->SetFloat(DefAnimHelper::IdleTypeHash, value, localOnly);
    AnimatorBridge()->SetInt(DefAnimHelper::IdleIntTypeHash, static_cast<int>(value), localOnly);
}

float Fielder::GetCurrentIdleBlendValue() const {
    // Reads the whole-number copy, so a blend value of 0.6 comes back as 0.
    return static_cast<float>(AnimatorBridge()->GetInt(DefAnimHelper::IdleIntTypeHash));
}

void Fielder::GetFielderType() {
    if (!IsPitcher() && !IsCatcher()) {
        // Outfielders are written as 1 and infielders as 0; the pitcher and the catcher are left
        // out.
        SetFielderType(IsOutfielder() ? 1.0f : 0.0f, false);
    }
}

void Fielder::SetFielderType(float fielderType, bool localOnly) {
    AnimatorBridge()->SetFloat(DefAnimHelper::FielderTypeHash, fielderType, localOnly);
    AnimatorBridge()->SetInt(DefAnimHelper::FielderIntTypeHash, static_cast<int>(fielderType), localOnly);
}

int Fielder::GetRandomAnimCount(const std::string& searchStr) const {
    return PlayerFactory::Instance()->DefAnimControllerCache()->GetStateMatchCount(searchStr);
}

void Fielder::OnPlayStarted() {
    const BallGameModel& match = Match();
    // Ends a wait left over from the last play, so that he is not subscribed twice.
    StopWaitingForLoadSwing();
    if (IsPitcher() || IsCatcher()) {
        // Only these two are put on their default spots here; the others start from where they
        // stand.
        SetPosition_XZ(match.GetFielderDefaultPosition(_defensivePosition).Position());
    }
    if (IsPitcher()) {
        // The catcher goes back behind the plate at this same start, and he may do so after us: the pitcher looks
        // in at the spot where he will crouch, not where the last play left him.
        FaceDirection_XZ(match.GetFielderDefaultPosition(eDefensePosition::ke_Catcher).Position() - GetPosition());
        return;
    }
    // Everybody but the pitcher, the catcher included, waits for the load event of the pitcher's
    // animation to get ready. This needs a pitcher on the field.
    _loadSwingSource = match.GetFielder(eDefensePosition::ke_Pitcher)->AnimationEventDispatcher();
    if (_loadSwingSource) {
        _loadSwingSubscription.Add(_loadSwingSource->OnLoadSwingAnimEvent, this, &Fielder::OnPitcherLoadSwing);
    }
}

void Fielder::OnPitcherLoadSwing(const engine::AnimationEvent& /*animEvent*/) {
    // The wait ends with the first event, so later ones in the same play do nothing.
    StopWaitingForLoadSwing();
    SetAnimatorBool(DefAnimHelper::ToReadyHash, true);
}

void Fielder::StopWaitingForLoadSwing() {
    // The subscription goes before the source it listens to is let go.
    _loadSwingSubscription.Clear();
    _loadSwingSource = nullptr;
}

void Fielder::OnGameOver(game::TeamSide /*winningTeam*/, eForfeitType forfeitType) {
    // Just these two forfeits, and only outside multiplayer, reset him; after any other ending he
    // stays as he is.
    if ((forfeitType == eForfeitType::ExceedPauseTimerLimit || forfeitType == eForfeitType::Disconnected) &&
        !IsMultiplayer()) {
        Reset();
    }
}

void Fielder::OnBallCaught(Fielder* catcher) {
    ResetCatches();
    ResetShuffleStep();
    // Read before Stop resets the tree's movement, so that the tests below go by the role he had
    // when the ball was caught.
    const eRole role = _fielderBT->GetRole();
    if (role == eRole::Support) {
        Stop();
    }
    // The role is tested again because Stop has already cleared _isChasingBall for a supporting
    // man.
    if (role == eRole::Support || _isChasingBall) {
        _fielderRole->Reset();
    }
    _isChasingBall = false;

    const bool aimsAtBase = ThrowLocationExtension::IsBase(_throwLocation) && _throwType != eThrowType::None &&
                            _throwType != eThrowType::FakeThrow;
    // A user who has already picked a throw to a base sees its direction on the halo; no throw, or
    // a fake one, shows nothing.
    if (aimsAtBase && !IsAIControlled()) {
        EnableHaloWedge(true);
        SetHaloThrowDirection(_throwLocation);
    }
    // The cut-off man stands down only when an infielder has the ball; after an outfielder's catch
    // he is still needed for the relay.
    if (role == eRole::Cutoff && catcher->IsInfielder()) {
        SetAnimatorBool(DefAnimHelper::IsCutoffHash, false);
    }
}

void Fielder::OnRunnerMoved() {
    // An out worked out before the runner moved no longer fits, so it is forgotten; the man with
    // the ball is also told to look at the runners again.
    _fielderBT->SetOutOpportunity(nullptr);
    if (HasBall()) {
        _shouldMakePlayOnRunners = true;
    }
}

void Fielder::OnFielderActionChanged(FielderAction* newAction) {
    // A new action needs nothing here; null means that the last one has finished or was reset.
    if (newAction == nullptr) {
        SetIdle();
    }
}

}  // namespace game
