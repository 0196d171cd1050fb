#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/smooth_damp.h"
#include "engine/net/network_view.h"
#include "framework/scene/kelm_game_object.h"
#include "game/animation/animator/anim_data.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/helpers/home_run_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/animation/look_at/player_common.h"
#include "game/characters/figures/ump_anim_helper.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/camera_mode.h"
#include "game/online/i_state_synced_object.h"
#include "utils/misc/utilities.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AnimationConstants;
class AnimationEventDispatcher;
class AnimatorBridge;
class IExecute;
class PlayerBT;

/// The kind of a behaviour tree.
ENGINE_ENUM(eBTType, None, Pitcher, Fielder, Catcher, Batter, Runner);

/// The base of every animated person on the field: his animator, behaviour trees, head tracking and subscriptions to
/// the match. A figure is disposed before it is destroyed.
class Character : public framework::Kelm_GameObject, public IStateSyncedObject {
public:
    ENGINE_NESTED_ENUM(eCharacterSetupState, Unknown = -1, Instantiated, Awoken, Initialized, Complete);
    ENGINE_NESTED_ENUM(eReturnToDugoutReason, None = -1, Out, RunScored);

    /// The range of the positions in the state stream.
    static constexpr int _kMaxCharacterPosition = 256;

    engine::Ref<framework::Kelm_GameObject> LookAtTarget;

    // Life in a match.
    virtual void Init(IExecute& executer);
    virtual void Execute(float deltaTime) {}
    virtual void Dispose();
    void SetCharacterSetupState(eCharacterSetupState state);
    eCharacterSetupState GetCharacterSetupState() const { return characterSetupState; }
    virtual void OnCharacterSetupComplete() {}
    virtual void OnPlayReset(bool newHalfInning, bool newBatter) {}
    virtual void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    virtual void OnAnimationReset();
    virtual void OnCameraModeChanged(CameraMode mode);
    virtual void OnModelChange(engine::Node& model);
    void OnPauseChanged(bool paused, bool comeFromPauseMenu);
    virtual bool IsAIControlled() const { return true; }
    const engine::Vec3& InitialScale() const { return _initialScale; }
    void SetInitialScale(const engine::Vec3& scale) { _initialScale = scale; }
    virtual std::string ToString() const { return GetNode().Name(); }

    // Behaviour trees.
    PlayerBT* CurrentBT() const { return _currentBT; }
    void SetCurrentBT(PlayerBT* tree);
    PlayerBT* GetBT(eBTType type) const;
    /// Stops every tree that the figure was made with.
    void DisableAllTrees();
    void EnableBT(eBTType type, bool isAI, bool skipPauseCheck = false);

    // Animation.
    /// Null for a figure without one.
    game::AnimatorBridge* AnimatorBridge() const;
    void SetAnimatorBridge(game::AnimatorBridge* bridge);
    /// The root of the animated model; null before there is one.
    engine::Node* AnimatorBridgeTransform() const;
    const game::AnimationConstants& AnimationConstants() const;
    game::AnimationEventDispatcher* AnimationEventDispatcher() const { return _animationEventDispatcher; }
    void SetAnimationEventDispatcher(game::AnimationEventDispatcher* dispatcher);
    virtual void SubscribeAnimationEvents();
    virtual void UnsubscribeAnimationEvents();
    void PlayAnim(const AnimData* data);
    void PlayAnim(const AnimData& data) { PlayAnim(&data); }
    void PlayAnim(DefAnimHelper::AnimType type) { PlayAnim(DefAnimHelper::GetAnimData(type)); }
    void PlayAnim(OffAnimHelper::AnimType type) { PlayAnim(OffAnimHelper::GetAnimData(type)); }
    void PlayAnim(UmpAnimHelper::AnimType type) { PlayAnim(UmpAnimHelper::GetAnimData(type)); }
    void PlayAnim(HomeRunAnimHelper::AnimType type) { PlayAnim(HomeRunAnimHelper::GetAnimData(type)); }
    void PlayAnimAtLoadedLocomotion(DefAnimHelper::AnimType type);
    bool IsAnimPlaying(const AnimData* data) const { return data != nullptr && IsAnimStatePlaying(data->Hash); }
    bool IsAnimPlaying(DefAnimHelper::AnimType type) const { return IsAnimPlaying(DefAnimHelper::GetAnimData(type)); }
    bool IsAnimPlaying(OffAnimHelper::AnimType type) const { return IsAnimPlaying(OffAnimHelper::GetAnimData(type)); }
    /// These three also count the state that is being faded to.
    bool IsAnimPlaying(int tagHash, bool skipRunningCheck = false) const;
    bool IsAnimStatePlaying(int fullPathHash) const;
    bool IsRunAnimPlaying() const;
    std::string GetCurrentAnimName() const;
    void ClearCurrentAnim();
    void SetLayerWeight(int layerIndex, float weight);
    virtual int GetRandomAnimCount(const std::string& searchStr) const;
    static int GetRandomAnimCountCharacter(std::string_view searchStr);
    void SetRandomAnimParam(const std::string& searchStr, bool nonVirtual = false);

    // Running.
    virtual float GetMoveSpeed() const = 0;
    virtual float GetMaxUnscaledRunningSpeed() const;
    virtual int GetiRunningSpeed() const;
    virtual void SetRunningAnimParams(float moveSpeed);
    virtual void SetFielderVeer(float runningSpeed) {}
    void SetRunningAnimationSpeed(float runningSpeed);
    void SetRunningAnimationSpeedDirect(float runningSpeed) { SetRunningAnimParams(runningSpeed); }
    eCatchRunSpeed MoveSpeedToAnimRunSpeed() const;
    void SetVeer(float speed, const engine::Vec3& worldMoveDirection, bool isLefty);
    static int GetTurnDirection(const engine::Vec3& forward, const engine::Vec3& moveDirection);
    engine::Vec3 GetMoveDisplacement(const engine::Vec3& target, float maxDistance) const;
    virtual void MoveToward(const engine::Vec3& target, float maxDistance);
    /// `speed` is in degrees a second. True once he faces the position.
    bool RotateToward(const engine::Vec3& position, float speed, float deltaTime);
    /// Glues the animated model back to the figure's root.
    void ResetLocalTransform();

    // Head tracking.
    virtual void OnAnimatorIKEvent(int layerIndex) {}
    void SetLookAtParams(PlayerCommon::eLookAtParameters parameters);
    float GetMaxLookAtAngle() const;
    void SmoothedLookAtTarget(engine::Vec3 target);

    // Online.
    bool IsMultiplayer() const;
    virtual bool IsNetworkObserver() const;
    void SetClientVisibility(bool visible);
    bool CheckVisibility() const { return true; }
    virtual bool StopNetworkSyncWhenInvisible() const { return true; }
    bool StateSyncRequired() const final { return _isVisible || !StopNetworkSyncWhenInvisible(); }
    void SerializeNetworkView(BinaryWriter& writer) override {}
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    static void FlushStreamData(BinaryReader& reader) {}
    /// Runs a described method of the peer's copy, unless this device only observes.
    template <class... Args>
    void SendServerToClientRPC(std::string_view name, engine::RemoteCallMode mode, const Args&... args) {
        if (IsMultiplayer() && !IsNetworkObserver()) {
            SendRPC(name, mode, engine::MakeRemoteArguments(args...));
        }
    }
    void SendRPC(std::string_view name, engine::RemoteCallMode mode, const engine::RemoteArguments& arguments);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

protected:
    /// The least "runningSpeed" of a moving figure; runners never shuffle.
    virtual float LeastRunningSpeedParameter() const { return 0.0f; }
    /// Shows or hides every renderer of the figure, its props' too, inactive ones included.
    void EnableRenderers(bool enabled);

    eCharacterSetupState characterSetupState = eCharacterSetupState::Unknown;
    /// Keeps the animator's "random" parameter from being changed.
    bool _disableRandomAnimParam = false;
    int _currentAnimHash = 0;
    /// While set, the head stays on its last target.
    bool isMaxHeightExceeded = false;
    engine::Ref<PlayerCommon> _playerCommon;
    engine::Ref<IExecute> _executer;
    bool _hasBeenDisposed = false;
    std::vector<engine::Ref<PlayerBT>> btArray;
    bool _isVisible = true;

private:
    /// The handlers from OnStart to Dispose.
    engine::Subscriptions _subscriptions;
    ENGINE_DESCRIBED(Character);

    void RPC_PlayAnim(int hash, float blendTime) { PlayAnim(AnimData{hash, true, blendTime}); }
    void RPC_PlayAnimCrossfade(int hash, float blendTime) { PlayAnim(AnimData{hash, false, blendTime}); }
    void RPC_SetLayerWeight(int layerIndex, float weight);
    void ClearCurrentAnimInternal() { _currentAnimHash = 0; }

    bool HasAnimator() const;
    /// The bridge's animator, found once for a question that goes on to ask it; null for a figure without one.
    engine::Animator* FoundAnimator() const;
    engine::Routine WaitForLoadedLocomotion(DefAnimHelper::AnimType type);
    bool CanLookAt(const engine::Vec3& target) const;

    /// Where a figure looks from, and which way it faces, as its world matrix of `version` gives them.
    struct Sight {
        std::uint32_t version = 0;
        engine::Vec3 neck{0.0f};
        engine::Vec3 forward{0.0f};
    };
    const Sight& CurrentSight() const;

    engine::Ref<PlayerCommon> _playerCommonTemplate;
    mutable engine::Ref<game::AnimatorBridge> _animatorBridge;
    engine::Ref<game::AnimationEventDispatcher> _animationEventDispatcher;
    engine::Ref<PlayerBT> _currentBT;
    utils::Utilities::KeptRenderers _renderers;
    float _currentScaleFactor = 1.0f;
    /// Worked out again only once the figure has moved: most figures stand through most frames.
    mutable std::optional<Sight> _sight;
    engine::Vec3 _smoothLookatTarget{0.0f};
    engine::Vec3 smoothLookVelocity{0.0f};
    /// The look's smoothing, made again only when its smooth time or the frame's length changes.
    engine::SmoothDampStep _smoothLookStep;
    engine::Vec3 prevLATPosition{0.0f};
    float previousVeerAngle = 0.0f;
    float veerBlendPercentPerSecond = 4.0f;
    engine::Vec3 _initialScale{1.0f};
    /// The animator's handler, from SubscribeAnimationEvents to UnsubscribeAnimationEvents.
    engine::Subscriptions _animationEvents;
};

}  // namespace game
