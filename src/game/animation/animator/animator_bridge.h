#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/net/remote_argument.h"
#include "engine/scene/component.h"

namespace game {

/// Gameplay's way to a character's animator. In an online match it repeats each effective change to the peer, and on
/// the device that only observes it refuses gameplay's writes. Without an animator its setters do nothing.
class AnimatorBridge : public engine::Component {
    ENGINE_DESCRIBED(AnimatorBridge);

public:
    /// Whether the figure's animator parameters are sent to the peer.
    bool networkEnabled = false;

    static int StringToHash(std::string_view name);
    /// Empty unless the configuration's debug flag is set.
    static std::string HashToString(int hash);

    engine::Animator* Animator() const { return _animator.Get(); }
    /// Also turns its root motion off, and stops it if the match is paused.
    void SetAnimator(engine::Animator* animator);
    const std::shared_ptr<engine::AnimatorGraph>& Controller() const;
    void SetController(std::shared_ptr<engine::AnimatorGraph> controller);
    // Gameplay asks these of every figure many times a frame: they are defined here, to be inlined.

    /// The animator's node.
    engine::Node* transform() const {
        engine::Animator* animator = _animator.Get();
        return animator ? &animator->GetNode() : nullptr;
    }
    /// A component of the kind on the animator's node; null without an animator.
    template <class T>
    T* GetAnimatorComponent() const {
        const engine::Node* node = transform();
        return node ? node->GetComponent<T>() : nullptr;
    }
    /// The same, on the animator's node or below it.
    template <class T>
    T* GetAnimatorComponentInChildren() const {
        const engine::Node* node = transform();
        return node ? node->GetComponentInChildren<T>() : nullptr;
    }

    int GetInt(int id) const {
        const engine::Animator* animator = ReadableAnimator();
        return animator ? animator->GetInt(id) : 0;
    }
    float GetFloat(int id) const {
        const engine::Animator* animator = ReadableAnimator();
        return animator ? animator->GetFloat(id) : 0.0f;
    }
    bool GetBool(int id) const {
        const engine::Animator* animator = ReadableAnimator();
        return animator && animator->GetBool(id);
    }
    /// A `localOnly` write is made on any device and is never sent.
    void SetInt(int id, int value, bool localOnly = false);
    /// Truncates the value to hundredths.
    void SetFloat(int id, float value, bool localOnly = false);
    void SetBool(int id, bool value, bool localOnly = false);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    /// Returns all but "Mirror" to their defaults.
    void ResetParameters();
    void SaveParameters();
    /// Restores what was saved, and plays the state that was playing then.
    void LoadParameters();

    bool ApplyRootMotion() const {
        engine::Animator* animator = _animator.Get();
        return animator ? animator->ApplyRootMotion() : ApplyRootMotionWithoutAnimator();
    }
    void SetApplyRootMotion(bool value);
    float Speed() const;
    void SetSpeed(float value);

    engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    engine::AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    /// The hashes of both of the above at once, for the questions asked in every frame.
    engine::AnimatorStateNames GetAnimatorStateNames(int layerIndex) const { return _animator->StateNames(layerIndex); }
    const engine::AnimationClip* GetCurrentClip(int layerIndex) const;
    void Play(int stateNameHash);
    /// `duration` is a fraction of the current state's length.
    void Crossfade(int stateNameHash, float duration, float normalizedTime);

    void SetLookAtPosition(engine::Vec3 position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    /// The position and then the weights.
    void SetLookAt(engine::Vec3 position, float weight, float bodyWeight, float headWeight, float eyesWeight,
                   float clampWeight) {
        if (engine::Animator* animator = _animator.Get()) {
            animator->SetLookAt(position, weight, bodyWeight, headWeight, eyesWeight, clampWeight);
        }
    }

private:
    struct AnimControllerData {
        int nameHash = 0;
        float value = 0.0f;
    };

    void RPC_SetInt(int id, int value);
    void RPC_SetFloat(int id, float value);
    void RPC_SetBool(int id, bool value);
    void RPC_SetTrigger(int id);
    void RPC_ResetTrigger(int id);
    void RPC_applyRootMotion(bool value);
    void RPC_Play(int hash);
    void RPC_ResetParameters();
    void RPC_speed(float value);

    /// The animator, if it is there and running; null otherwise.
    const engine::Animator* ReadableAnimator() const {
        const engine::Animator* animator = _animator.Get();
        return animator && animator->IsActiveAndEnabled() ? animator : nullptr;
    }
    /// Reports the missing animator.
    bool ApplyRootMotionWithoutAnimator() const;
    bool AcceptsWrite(bool localOnly) const;
    bool AcceptsRemoteWrite() const;
    bool IsNetworkObserver() const;
    bool ShouldSendRPC() const;
    template <class... Arguments>
    void Replicate(std::string_view name, Arguments... arguments);
    void SendRPC(std::string_view name, engine::RemoteArguments arguments);
    void WriteParameter(std::size_t index, const engine::AnimatorParameter& parameter, float value);

    std::vector<AnimControllerData> animControllerData;
    int SavedCurrentHash = 0;
    engine::Ref<engine::Animator> _animator;
    /// What a reset writes, worked out once for the graph it was made from: a figure is reset at every play.
    std::vector<engine::ParameterWrite> _resetWrites;
    std::weak_ptr<const engine::CompiledGraph> _resetWritesGraph;
};

}  // namespace game
