/*
 * Drives what the figures have in common: their behaviour trees, their animation, the turn of the
 * head towards a target, and the remote calls that repeat animation on other machines. OnCreate
 * collects the trees and makes the look-at settings, Init subscribes to the executer, the match
 * and the camera, and Dispose undoes this and is due before the node is destroyed. Animation goes
 * through an AnimatorBridge that is looked up when first needed and then kept. Speed, lean and
 * random variant reach the animator as parameters, while single clips are played by hash and
 * passed on to the other machines.
 */
#include "game/characters/figures/character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/angle_limit.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/characters/figures/player_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/match/setup/player_factory.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/rpc_manager.h"
#include "utils/misc/utilities.h"

namespace game {

ENGINE_TYPE(Character, framework::Kelm_GameObject) {
    ENGINE_FIELD(_disableRandomAnimParam);
    ENGINE_FIELD(_playerCommonTemplate);
    // The same strings are passed to SendServerToClientRPC below, so a method renamed here has to
    // be renamed there too.
    type.Method("RPC_PlayAnim", &Character::RPC_PlayAnim);
    type.Method("RPC_PlayAnimCrossfade", &Character::RPC_PlayAnimCrossfade);
    type.Method("RPC_SetLayerWeight", &Character::RPC_SetLayerWeight);
    type.Method("ClearCurrentAnimInternal", &Character::ClearCurrentAnimInternal);
}

namespace {

constexpr int kLeanParameter = engine::AnimatorHash("lean");
constexpr int kRandomParameter = engine::AnimatorHash("random");
constexpr int kRunningSpeedParameter = engine::AnimatorHash("runningSpeed");
constexpr int kSpeedClassParameter = engine::AnimatorHash("iRunningSpeed");

// The speed at which the running parameter reaches 1: a speed of 4.285 gives 0.5.
constexpr float kMaxUnscaledRunningSpeed = 8.57f;
// The least state length that a blend time is divided by, so that an empty or very short state
// neither divides by zero nor stretches the fade without bound.
constexpr float kShortestFadeReference = 0.1f;
constexpr float kLoadedLocomotionDelay = 0.7f;
constexpr float kNegligible = 0.001f;
/// In the figure's own space.
constexpr engine::Vec3 kNeckPlace{0.0f, 1.42f, 0.0f};

/// Out of line, so that the usual look-up of the bridge, one that is kept already, stays a few instructions.
[[gnu::noinline]] AnimatorBridge* FindAnimatorBridge(const engine::Component& figure,
                                                     engine::Ref<AnimatorBridge>& kept) {
    // A failed search keeps null, so a figure without a bridge is searched again at each call, and
    // a bridge that is added later is found.
    kept = figure.GetComponent<AnimatorBridge>();
    return kept.Get();
}

constexpr std::string_view kDefaultPlayerCommon = "animation/player_common.json";

// Without a simulation manager nothing counts as paused, so trees can also be enabled outside a
// simulation.
bool IsMatchPaused() {
    return SimulationManager::IsValid() && SimulationManager::Instance()->IsPaused();
}

}  // namespace

void Character::OnCreate() {
    const PlayerCommon* original =
        _playerCommonTemplate ? _playerCommonTemplate.Get()
                              : engine::LoadAsset<engine::Template>(kDefaultPlayerCommon)->GetComponent<PlayerCommon>();
    // Each figure gets its own copy, because SmoothedLookAtTarget and SetLookAtParams change it.
    // Working on the original would change the looks of the other figures as well.
    _playerCommon = engine::Instantiate(*original, &GetNode());
    if (auto* view = GetComponent<engine::NetworkView>()) {
        view->AllowCall("ClearCurrentAnimInternal");
    }
    // The match may ask for a tree before the first frame.
    for (PlayerBT* tree : GetComponents<PlayerBT>()) {
        btArray.emplace_back(tree);
    }
}

void Character::OnStart() {
    // A tree that was already chosen through SetCurrentBT or EnableBT before the start is left in
    // place.
    if (!_currentBT) {
        _currentBT = GetBT(eBTType::Fielder);
    }
}

void Character::Init(IExecute& executer) {
    _executer = &executer;
    _subscriptions.Add(executer.OnLogic, this, &Character::Execute);
    _subscriptions.Add(executer.OnPauseChanged, this, &Character::OnPauseChanged);
    // A network observer does not take the match's resets, and a figure made without a match has
    // none to hear.
    if (BallGameModel* match = BallGameModel::Instance(); match != nullptr && !IsNetworkObserver()) {
        _subscriptions.Add(match->OnPlayReset, this, &Character::OnPlayReset);
        _subscriptions.Add(match->OnRestoreInProgressGame, this, &Character::OnRestoreInProgressGame);
        _subscriptions.Add(match->OnAnimationReset, this, &Character::OnAnimationReset);
    }
    _initialScale = GetNode().LocalScale();
    if (engine::Event<CameraMode>* shots = Presentation::ShotChanges()) {
        // The event tells only of later changes, so the shot that is already showing is applied by
        // hand first.
        OnCameraModeChanged(Presentation::CurrentShot());
        _subscriptions.Add(*shots, this, &Character::OnCameraModeChanged);
    }
}

void Character::Dispose() {
    // Dispose does not test this flag itself. OnDestroy and OnApplicationQuit do, so that neither
    // of them disposes of the figure a second time.
    _hasBeenDisposed = true;
    if (_currentBT) {
        _currentBT->Reset();
        _currentBT->DisableTree();
    }
    _subscriptions.Clear();
    MatchLink::RemoveFromStateStream(*this);
}

void Character::OnDestroy() {
    if (!_hasBeenDisposed) {
        framework::Log::Error("Character being destroyed that wasn't disposed!");
        Dispose();
    }
    if (PlayerFactory::IsValid()) {
        PlayerFactory::Instance()->OnInstanceDestroyed(*this);
    }
}

void Character::OnApplicationQuit() {
    Kelm_GameObject::OnApplicationQuit();
    // At the end of the program a figure may well be undisposed, so this is done without the error
    // that OnDestroy logs. OnDestroy then finds the flag set.
    if (!_hasBeenDisposed) {
        Dispose();
    }
}

void Character::SetCharacterSetupState(eCharacterSetupState state) {
    // Stored before the call below, so that OnCharacterSetupComplete already finds the new state.
    characterSetupState = state;
    if (state == eCharacterSetupState::Complete) {
        OnCharacterSetupComplete();
    }
}

void Character::OnAnimationReset() {
    if (!_disableRandomAnimParam && HasAnimator()) {
        AnimatorBridge()->SetInt(kRandomParameter, 0);
    }
}

void Character::OnCameraModeChanged(CameraMode mode) {
    float scale = 1.0f;
    if (mode == CameraMode::Bat || mode == CameraMode::Fielding) {
        scale = mode == CameraMode::Bat ? Presentation::BattingViewScale() : Presentation::FieldingViewScale();
        framework::Log::Warning(scale == 1.0f,
                                "The code to handle animations playing at a scale other than 1 has been changed! See "
                                "comment where this code lives.");
    }
    // Clips are timed for scale 1; at another the stride can only be stretched to match.
    if (std::abs(scale - _currentScaleFactor) >= kNegligible && scale > 0.0f && HasAnimator()) {
        // The parameter is turned back into a speed and then moved from the old scale to the new
        // one. At parameter 0.5 and scale 1 the speed is 4.285; a new scale of 2 makes it 2.1425,
        // and the parameter becomes 0.25 unless the least value is higher.
        SetRunningAnimParams(AnimatorBridge()->GetFloat(kRunningSpeedParameter) * GetMaxUnscaledRunningSpeed() *
                             _currentScaleFactor / scale);
    }
    // Stored last, since the conversion above still needs the old scale.
    _currentScaleFactor = scale;
}

void Character::OnModelChange(engine::Node& model) {
    framework::Log::Info("Character.OnModelChange {0}", GetNode().Name());
    for (const engine::Ref<PlayerBT>& tree : btArray) {
        if (tree) {
            tree->OnModelChange(model);
        }
    }
}

void Character::OnPauseChanged(bool paused, bool comeFromPauseMenu) {
    if (HasAnimator()) {
        // The speed follows the simulation's own state and not the argument. The navigation agent
        // below is only ever switched off here; resuming does not switch it on again.
        AnimatorBridge()->SetSpeed(IsMatchPaused() ? 0.0f : 1.0f);
    }
    if (auto* agent = GetComponent<engine::NavigationAgent>(); agent != nullptr && paused) {
        agent->SetEnabled(false);
    }
}

void Character::SetCurrentBT(PlayerBT* tree) {
    // Only notes the tree. Stopping the old one and starting the new one is the work of EnableBT.
    _currentBT = tree;
}

PlayerBT* Character::GetBT(eBTType type) const {
    const auto found =
        std::ranges::find_if(btArray, [&](const PlayerBT* tree) { return tree != nullptr && tree->BTType() == type; });
    return found != btArray.end() ? found->Get() : nullptr;
}

void Character::DisableAllTrees() {
    // No tree joins a figure after it is made: the list of OnCreate holds them all, in the order of the node's.
    for (PlayerBT* tree : btArray) {
        if (tree != nullptr) {
            tree->DisableTree();
        }
    }
}

void Character::EnableBT(eBTType type, bool isAI, bool skipPauseCheck) {
    // On a change of type the old tree is stopped and reset first, so that two trees never steer
    // the figure together. When the figure has no tree of the wanted type, the old one stays
    // current and is the one enabled below.
    if (!_currentBT || _currentBT->BTType() != type) {
        if (_currentBT) {
            _currentBT->DisableTree();
            _currentBT->Reset();
        }
        if (PlayerBT* wanted = GetBT(type)) {
            _currentBT = wanted;
        }
    }
    if (!_currentBT) {
        return;
    }
    _currentBT->SetAIVariable(isAI);
    // During a pause the tree is chosen and told who controls it, but is not started, unless the
    // caller asks to skip the check.
    if (skipPauseCheck || !IsMatchPaused()) {
        _currentBT->EnableTree();
    }
}

AnimatorBridge* Character::AnimatorBridge() const {
    // Within this class the plain name AnimatorBridge means this method, so the type has to be
    // written with its namespace.
    if (game::AnimatorBridge* bridge = _animatorBridge.Get()) [[likely]] {
        return bridge;
    }
    return FindAnimatorBridge(*this, _animatorBridge);
}

void Character::SetAnimatorBridge(game::AnimatorBridge* bridge) {
    _animatorBridge = bridge;
}

bool Character::HasAnimator() const {
    return FoundAnimator() != nullptr;
}

engine::Animator* Character::FoundAnimator() const {
    const game::AnimatorBridge* bridge = AnimatorBridge();
    return bridge != nullptr ? bridge->Animator() : nullptr;
}

engine::Node* Character::AnimatorBridgeTransform() const {
    game::AnimatorBridge* bridge = AnimatorBridge();
    // A bridge without an animator counts as no model at all, in line with HasAnimator.
    return bridge != nullptr && bridge->Animator() != nullptr ? bridge->transform() : nullptr;
}

const AnimationConstants& Character::AnimationConstants() const {
    // Needs a running match, since the instance is used without a test.
    return *BallGameModel::Instance()->AnimationConstants();
}

void Character::SetAnimationEventDispatcher(game::AnimationEventDispatcher* dispatcher) {
    _animationEventDispatcher = dispatcher;
}

void Character::SubscribeAnimationEvents() {
    engine::Node* model = AnimatorBridgeTransform();
    if (model == nullptr) {
        return;
    }
    _animationEventDispatcher = model->GetOrAddComponent<game::AnimationEventDispatcher>();
    // The method may be called again for the same model. Without this test each call would add a
    // further subscription, and the handler would run several times for one event.
    if (!_animationEventDispatcher->OnAnimatorIKEvent.Contains(this, &Character::OnAnimatorIKEvent)) {
        _animationEvents.Add(_animationEventDispatcher->OnAnimatorIKEvent, this, &Character::OnAnimatorIKEvent);
    }
}

void Character::UnsubscribeAnimationEvents() {
    _animationEvents.Clear();
}

void Character::PlayAnim(const AnimData* data) {
    if (data == nullptr) {
        return;
    }
    // Noted even when there is no animator, so that GetCurrentAnimName and ClearCurrentAnim still
    // know what was asked for.
    _currentAnimHash = data->Hash;
    if (!HasAnimator()) {
        return;
    }
    // A transition is only triggered here, and its blend time is not used on this machine, just
    // sent along.
    if (data->IsTransition) {
        AnimatorBridge()->SetTrigger(data->Hash);
        SendServerToClientRPC("RPC_PlayAnim", engine::RemoteCallMode::Others, data->Hash, data->BlendTime);
        return;
    }
    const float length = AnimatorBridge()->GetCurrentAnimatorStateInfo(0).length;
    // The fade is given as a share of the current state's length: a blend time of 0.3 in a state
    // of length 1.5 gives 0.2. In a state of length 0.05 the floor of 0.1 applies, and the share
    // is 3.
    AnimatorBridge()->Crossfade(data->Hash, data->BlendTime / std::max(length, kShortestFadeReference), 0.0f);
    // The blend time itself is sent and not the share, which depends on the state that this
    // machine happens to be in.
    SendServerToClientRPC("RPC_PlayAnimCrossfade", engine::RemoteCallMode::Others, data->Hash, data->BlendTime);
}

void Character::PlayAnimAtLoadedLocomotion(DefAnimHelper::AnimType type) {
    StartRoutine(WaitForLoadedLocomotion(type));
}

engine::Routine Character::WaitForLoadedLocomotion(DefAnimHelper::AnimType type) {
    while (true) {
        // A figure without a bridge has no locomotion to wait for.
        const game::AnimatorBridge* bridge = AnimatorBridge();
        if (bridge == nullptr) {
            co_return;
        }
        if (bridge->GetCurrentAnimatorStateInfo(0).fullPathHash == DefAnimHelper::LoadedLocomotionStateHash) {
            break;
        }
        framework::Log::Animation("Waiting for anim");
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(kLoadedLocomotionDelay);
    framework::Log::Animation("Play anim");
    PlayAnim(type);
}

bool Character::IsAnimPlaying(int tagHash, bool skipRunningCheck) const {
    const engine::Animator* animator = FoundAnimator();
    return animator != nullptr && animator->StateNames(0).HasTag(tagHash);
}

bool Character::IsAnimStatePlaying(int fullPathHash) const {
    const engine::Animator* animator = FoundAnimator();
    return animator != nullptr && animator->StateNames(0).HasFullPath(fullPathHash);
}

bool Character::IsRunAnimPlaying() const {
    const engine::Animator* animator = FoundAnimator();
    if (animator == nullptr) {
        return false;
    }
    const auto isRunning = [](int tag) {
        return std::ranges::find(DefAnimHelper::RunningStateTagHashes, tag) !=
               DefAnimHelper::RunningStateTagHashes.end();
    };
    const engine::AnimatorStateNames names = animator->StateNames(0);
    // Either state is enough, so a figure that is blending into or out of a run counts as running.
    return isRunning(names.currentTagHash) || isRunning(names.nextTagHash);
}

std::string Character::GetCurrentAnimName() const {
    return game::AnimatorBridge::HashToString(_currentAnimHash);
}

void Character::ClearCurrentAnim() {
    // The exchange empties the hash and returns the old one in a single step, so a second call in
    // a row sends nothing.
    if (std::exchange(_currentAnimHash, 0) != 0) {
        SendServerToClientRPC("ClearCurrentAnimInternal", engine::RemoteCallMode::Others);
    }
}

void Character::SetLayerWeight(int layerIndex, float weight) {
    // Applied here through the same method that the remote call names, so that the range check
    // holds on both sides.
    RPC_SetLayerWeight(layerIndex, weight);
    SendServerToClientRPC("RPC_SetLayerWeight", engine::RemoteCallMode::Others, layerIndex, weight);
}

void Character::RPC_SetLayerWeight(int layerIndex, float weight) {
    // A layer that this model's animator does not have is passed over without an error.
    if (HasAnimator() && layerIndex >= 0 && layerIndex < AnimatorBridge()->Animator()->LayerCount()) {
        AnimatorBridge()->Animator()->SetLayerWeight(layerIndex, weight);
    }
}

int Character::GetRandomAnimCount(const std::string& searchStr) const {
    return GetRandomAnimCountCharacter(searchStr);
}

int Character::GetRandomAnimCountCharacter(std::string_view searchStr) {
    constexpr std::pair<std::string_view, int> kWalksToTheDugout[] = {
        {"StrikeOut.Batter_StrikeOut_Dugout0", 3},
        {"StrikeOut.Batter_StrikeOut_Dugout1", 2},
        {"StrikeOut.Batter_SwingingStrikeOut_Dugout0", 3},
        {"StrikeOut.Batter_SwingingStrikeOut_Dugout1", 2},
        {"StrikeOut.Batter_StrikeOut_3rd_Dugout0", 1},
        {"StrikeOut.Batter_StrikeOut_3rd_Dugout1", 1},
        {"StrikeOut.Batter_SwingingStrikeOut_3rd_Dugout0", 1},
        {"StrikeOut.Batter_SwingingStrikeOut_3rd_Dugout1", 1}};
    // The whole name has to match. "StrikeOut.Batter_StrikeOut_Dugout0" gives 3, while a part of
    // it, or an unlisted state, gives 0.
    for (const auto& [state, variants] : kWalksToTheDugout) {
        if (state == searchStr) {
            return variants;
        }
    }
    return 0;
}

void Character::SetRandomAnimParam(const std::string& searchStr, bool nonVirtual) {
    game::AnimatorBridge* bridge = AnimatorBridge();
    if (bridge == nullptr) {
        return;
    }
    const int count = nonVirtual ? GetRandomAnimCountCharacter(searchStr) : GetRandomAnimCount(searchStr);
    // With fewer than two variants there is nothing to choose, so the parameter is 0 and no number
    // is drawn from the play's random sequence.
    bridge->SetInt(kRandomParameter, count < 2 || _disableRandomAnimParam ? 0 : engine::PlayRandom().Range(0, count));
}

float Character::GetMaxUnscaledRunningSpeed() const {
    return kMaxUnscaledRunningSpeed;
}

int Character::GetiRunningSpeed() const {
    const game::AnimatorBridge* bridge = AnimatorBridge();
    return bridge != nullptr ? bridge->GetInt(kSpeedClassParameter) : 0;
}

void Character::SetRunningAnimParams(float moveSpeed) {
    game::AnimatorBridge* bridge = AnimatorBridge();
    if (bridge == nullptr) {
        return;
    }
    const float share = moveSpeed / GetMaxUnscaledRunningSpeed();
    // Any forward speed is raised to at least the least parameter, so that slow feet still move
    // visibly. Zero and negative shares pass unchanged, which lets a standing figure stand.
    bridge->SetFloat(kRunningSpeedParameter, share > 0.0f ? std::max(share, LeastRunningSpeedParameter()) : share,
                     true);
    // Taken from the speed itself and not from the raised share, so the floor above does not alter
    // the speed class.
    bridge->SetInt(kSpeedClassParameter, AnimValue(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(moveSpeed)));
}

void Character::SetRunningAnimationSpeed(float runningSpeed) {
    SetFielderVeer(runningSpeed);
    SetRunningAnimParams(runningSpeed);
}

eCatchRunSpeed Character::MoveSpeedToAnimRunSpeed() const {
    return eCatchRunSpeedExt::MoveSpeedToEnumSpeed(GetMoveSpeed());
}

void Character::SetVeer(float speed, const engine::Vec3& worldMoveDirection, bool isLefty) {
    game::AnimatorBridge* bridge = AnimatorBridge();
    if (bridge == nullptr) {
        return;
    }
    if (speed <= kNegligible) {
        // A figure that stands drops its lean at once; only a moving one blends.
        previousVeerAngle = 0.0f;
    } else {
        // The limit of 1 either way means that a turn of 30 leans no further than a turn of 1. The
        // blend then covers only part of the way in each frame: with a rate of 5 and a frame of
        // 0.02 it is a tenth, so 0 moves to 0.1.
        const float target = engine::Clamp(
            engine::SignedAngle(GetTransform_ForwardLastFrame(), worldMoveDirection, engine::kUp), -1.0f, 1.0f);
        previousVeerAngle = engine::Lerp(previousVeerAngle, target, veerBlendPercentPerSecond * engine::Time::Delta());
    }
    // Mirrored only on the way out. The kept value stays unmirrored, so the next blend starts from
    // the right side.
    bridge->SetFloat(kLeanParameter, isLefty ? -previousVeerAngle : previousVeerAngle);
}

int Character::GetTurnDirection(const engine::Vec3& forward, const engine::Vec3& moveDirection) {
    // Headings are measured from z towards x. Facing (0, 0, 1) and moving along (1, 0, 0) gives a
    // quarter turn, and so 1.
    const float turn = std::atan2(moveDirection.x, moveDirection.z) - std::atan2(forward.x, forward.z);
    return turn == 0.0f ? 0 : static_cast<int>(engine::Sign(turn));
}

engine::Vec3 Character::GetMoveDisplacement(const engine::Vec3& target, float maxDistance) const {
    const engine::Vec3 offset = target - GetPosition();
    // A target within reach is met exactly and not overshot: at distance 3 with a limit of 5 the
    // step is 3, at distance 10 it is 5.
    return engine::SqrLength(offset) < maxDistance * maxDistance ? offset : engine::Normalized(offset) * maxDistance;
}

void Character::MoveToward(const engine::Vec3& target, float maxDistance) {
    SetPosition_XZ(GetPosition() + GetMoveDisplacement(target, maxDistance));
}

bool Character::RotateToward(const engine::Vec3& position, float speed, float deltaTime) {
    const engine::Vec3 offset = position - GetPosition();
    const float angle = engine::Angle(GetTransform_Forward(), offset);
    // Tells on which side the target lies. Facing (0, 0, 1) with the target at (1, 0, 0) from the
    // figure gives -1, which the minus sign below turns into a positive angle about the up axis.
    const float side = engine::Sign(engine::Cross(offset, GetTransform_Forward()).y);
    const float step = speed * deltaTime;
    SetRotation(engine::AngleAxis(-side * std::min(angle, step), engine::kUp) * GetRotation());
    // True once this call has covered the rest of the turn. With an angle of 10 and a step of 4,
    // the calls turn by 4, 4 and 2, and the third returns true.
    return angle < step;
}

void Character::ResetLocalTransform() {
    if (engine::Node* model = AnimatorBridgeTransform()) {
        // The model's own scale is kept, since only its place and rotation are to be reset.
        model->SetLocalPose(engine::kZero, engine::kNoRotation, model->LocalScale());
    }
}

void Character::SetLookAtParams(PlayerCommon::eLookAtParameters parameters) {
    _playerCommon->SetLookAtParams(parameters);
}

float Character::GetMaxLookAtAngle() const {
    // The restraint is a share of a half turn: 0.5 gives 90.
    return _playerCommon->CurrentParams().LookAtRestraint() * 180.0f;
}

bool Character::CanLookAt(const engine::Vec3& target) const {
    // Measured on the figure and not on its joints, which would have to be posed in every frame for it. The cutscene,
    // the dearer question, is asked last: a figure turned away has its answer without it.
    const Sight& sight = CurrentSight();
    const engine::Vec3& neck = sight.neck;
    const engine::Vec3& forward = sight.forward;
    const PlayerCommon& common = *_playerCommon;
    const engine::AngleLimit& limit = common.HeadTrackLimit();
    // The target has to lie far enough in front and within the angle limit. The smoothed point is
    // tested as well, because it is the one handed to the animator and may still trail outside the
    // limit when the target is already inside.
    return engine::Dot(target - neck, forward) > common.LookThreshold() && limit.IsAngleBelow(target - neck, forward) &&
           limit.IsAngleBelow(_smoothLookatTarget - neck, forward) && !Presentation::IsCutscenePlaying();
}

const Character::Sight& Character::CurrentSight() const {
    const engine::Node& node = GetNode();
    // The neck and the forward direction are worked out again only when the node's world version
    // has changed, so repeated questions about a figure at rest cost one comparison.
    if (const std::uint32_t version = node.WorldVersion(); !_sight || _sight->version != version) {
        _sight = Sight{version, node.TransformPoint(kNeckPlace), node.Forward()};
    }
    return *_sight;
}

void Character::SmoothedLookAtTarget(engine::Vec3 target) {
    // While the flag is set, the last target that could be looked at stands in for the new one.
    // The first look that succeeds clears the flag.
    if (isMaxHeightExceeded) {
        target = prevLATPosition;
    }
    // Looked up once: a component that dies waits for the end of the frame.
    PlayerCommon& common = *_playerCommon;
    const float delta = engine::Time::Delta();
    // The step depends on nothing but the smooth time and the frame's length, so it is kept as
    // long as both stay the same.
    if (const float smoothTime = common.SmoothTime(); !_smoothLookStep.IsFor(smoothTime, delta)) {
        _smoothLookStep = engine::SmoothDampStep(smoothTime, delta);
    }
    // Has to come before CanLookAt, which tests the smoothed point as it stands after this frame's
    // move.
    _smoothLookatTarget = engine::SmoothDamp(_smoothLookatTarget, target, smoothLookVelocity, _smoothLookStep);
    const bool isLooking = CanLookAt(target);
    if (isLooking) {
        isMaxHeightExceeded = false;
        prevLATPosition = target;
    }
    LookAtParameters& weights = common.CurrentParams();
    // The weight glides between 0 and 1 instead of jumping. With a look speed of 2 and a frame of
    // 0.02 it changes by 0.04, so a full turn of attention takes 25 frames.
    weights.SetLookAtGlobalWeight(
        engine::MoveTowards(weights.LookAtGlobalWeight(), isLooking ? 1.0f : 0.0f, delta * common.LookSpeed()));
    game::AnimatorBridge* bridge = AnimatorBridge();
    // A figure that looks away keeps the point that it last looked at.
    if (isLooking) {
        bridge->SetLookAt(_smoothLookatTarget, weights.LookAtGlobalWeight(), weights.LookAtBodyWeight(),
                          weights.LookAtHeadWeight(), weights.LookAtEyeWeight(), weights.LookAtRestraint());
    } else {
        bridge->SetLookAtWeight(weights.LookAtGlobalWeight(), weights.LookAtBodyWeight(), weights.LookAtHeadWeight(),
                                weights.LookAtEyeWeight(), weights.LookAtRestraint());
    }
}

bool Character::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

bool Character::IsNetworkObserver() const {
    const BallGameModel* match = BallGameModel::Instance();
    return match != nullptr && match->IsNetworkObserver();
}

void Character::SetClientVisibility(bool visible) {
    _isVisible = visible;
    EnableRenderers(visible);
}

void Character::EnableRenderers(bool enabled) {
    utils::Utilities::EnableRender(_renderers, GetNode(), enabled);
}

void Character::DeserializeNetworkView(BinaryReader& reader, int number) {
    // A hidden figure is shown as soon as network data for it arrives. Nothing is read from the
    // reader here.
    if (!_isVisible) {
        SetClientVisibility(true);
    }
}

void Character::SendRPC(std::string_view name, engine::RemoteCallMode mode, const engine::RemoteArguments& arguments) {
    // Without a network view or a connection the call is simply dropped, so callers need not ask
    // first whether the game is online.
    if (auto* view = GetComponent<engine::NetworkView>(); view != nullptr && MatchLink::IsConnected()) {
        RPCManager::SendRPC(*view, eRPCType::Character, name, mode, arguments);
    }
}

}  // namespace game
