#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "utils/misc/timers.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace framework {

/// Plays named animations on its node. Asking for the current one again changes nothing: Stop first to restart it.
class Kelm_Animation : public engine::Component {
public:
    using WrapMode = engine::ClipWrap;

    const std::string& CurrentAnimName() const { return msz_currentAnimName; }
    /// It applies to the animations started afterwards.
    float GlobalAnimationSpeed() const { return mf_globalAnimationSpeed; }
    void SetGlobalAnimationSpeed(float speed) { mf_globalAnimationSpeed = speed; }

    void PlayAnim() { PlayAnim(msz_currentAnimName); }
    void PlayAnim(const std::string& name, float speed) { PlayAnim(name, WrapMode::Once, speed); }
    void PlayAnim(const std::string& name, WrapMode mode = WrapMode::Once, float speed = 1.0f);
    void CrossFade(const std::string& name, float time, float speed) { CrossFade(name, time, WrapMode::Once, speed); }
    void CrossFade(const std::string& name, float time, WrapMode mode = WrapMode::Once, float speed = 1.0f);

    virtual bool IsAnimDone() const = 0;
    virtual void SetAnimEnable(bool /*enable*/) {}
    virtual void SetCurrentAnimSpeed(float /*speed*/) {}
    virtual void SetAnimationLayer(const std::string& /*clipName*/, int /*layer*/) {}
    virtual void Stop() { msz_currentAnimName.clear(); }

protected:
    virtual bool AnimExists(const std::string& name) const = 0;
    virtual void DoPlayAnim(const std::string& name, WrapMode mode) = 0;
    virtual void DoCrossFade(const std::string& name, float time, WrapMode mode) = 0;

private:
    ENGINE_DESCRIBED(Kelm_Animation);

    /// Makes the name the current one, and says whether that is a change.
    bool Select(const std::string& name);

    std::string msz_currentAnimName;
    float mf_globalAnimationSpeed = 1.0f;
};

/// Drives the clip player of its node: each animation is one of its clips, played or cross-faded on its layer.
class Kelm_AnimationLegacy : public Kelm_Animation {
public:
    bool IsAnimDone() const override;
    void SetAnimEnable(bool enable) override;
    void SetCurrentAnimSpeed(float speed) override;
    void SetAnimationLayer(const std::string& clipName, int layer) override;
    void Stop() override;

    /// The state of the current animation's clip, or null.
    engine::ClipState* GetCurrentAnimation() const;
    std::shared_ptr<engine::AnimationClip> GetClip(const std::string& name) const;
    /// Looked up on the node's clip player as it is now.
    engine::ClipState* GetAnimationState(const std::string& name) const;

    void OnCreate() override;

protected:
    bool AnimExists(const std::string& name) const override;
    void DoPlayAnim(const std::string& name, WrapMode mode) override;
    void DoCrossFade(const std::string& name, float time, WrapMode mode) override;

private:
    ENGINE_DESCRIBED(Kelm_AnimationLegacy);

    engine::Ref<engine::ClipPlayer> mo_animation;
};

/// Keeps a table of named material animations. Playing one only makes it current; stopping restores the material.
class Kelm_AnimationMaterial : public Kelm_Animation {
public:
    struct MaterialAnimation {
        std::string msz_name;
        std::shared_ptr<engine::Material> mo_Material;
        float mf_Time = 0.0f;

        ENGINE_DESCRIBED(MaterialAnimation);
    };

    bool IsAnimDone() const override { return mo_AnimationTimer.IsDone(); }
    void SetAnimEnable(bool enable) override;
    void SetCurrentAnimSpeed(float speed) override { mf_CurrentAnimationSpeed = speed; }
    void Stop() override;

    void OnCreate() override;
    void OnUpdate() override;

protected:
    bool AnimExists(const std::string& name) const override;
    void DoPlayAnim(const std::string& /*name*/, WrapMode /*mode*/) override {}
    void DoCrossFade(const std::string& /*name*/, float /*time*/, WrapMode /*mode*/) override {}

private:
    ENGINE_DESCRIBED(Kelm_AnimationMaterial);

    void RestoreDefaultMaterial();

    engine::Ref<engine::Renderer> mo_Renderer;
    std::shared_ptr<engine::Material> mo_DefaultMaterial;
    std::vector<MaterialAnimation> mto_MaterialAnimations;
    utils::Timer mo_AnimationTimer;
    float mf_CurrentAnimationSpeed = 1.0f;
};

/// Holds a material for others to pick up.
class MaterialRef : public engine::Component {
public:
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

private:
    ENGINE_DESCRIBED(MaterialRef);

    std::shared_ptr<engine::Material> _material;
};

}  // namespace framework
