/*
 * Starts animations by name, with the shared rules in a base class and the playback in two kinds
 * of subclass. PlayAnim and CrossFade first let Select accept the name, then call the subclass to
 * start it, then set its speed. One subclass forwards this to the node's clip player and tolerates
 * having none. The other works on a renderer's material and advances a timer in OnUpdate.
 */
#include "framework/scene/kelm_animation.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "framework/core/log.h"

namespace framework {

ENGINE_TYPE(Kelm_Animation, engine::Component) {
    ENGINE_FIELD(mf_globalAnimationSpeed);
}

// A name is checked before it is stored, so an unknown one leaves the current animation as it was.
// Callers start something only on true; false means either unknown or already current.
bool Kelm_Animation::Select(const std::string& name) {
    if (!AnimExists(name)) {
        Log::Warning("{0} animation \"{1}\" does not exist!", GetNode().Name(), name);
        return false;
    }
    if (name == msz_currentAnimName) {
        return false;
    }
    msz_currentAnimName = name;
    return true;
}

void Kelm_Animation::PlayAnim(const std::string& name, WrapMode mode, float speed) {
    if (Select(name)) {
        DoPlayAnim(name, mode);
        // The speed comes last because the clip player's version looks up the state by the current
        // name, which Select has just set.
        SetCurrentAnimSpeed(speed);
    }
}

void Kelm_Animation::CrossFade(const std::string& name, float time, WrapMode mode, float speed) {
    if (Select(name)) {
        DoCrossFade(name, time, mode);
        SetCurrentAnimSpeed(speed);
    }
}

ENGINE_TYPE(Kelm_AnimationLegacy, Kelm_Animation) {}

void Kelm_AnimationLegacy::OnCreate() {
    mo_animation = GetComponent<engine::ClipPlayer>();
    // The node shows the pose of what already plays at once, not a frame later.
    if (mo_animation) {
        mo_animation->Sample();
    }
}

bool Kelm_AnimationLegacy::AnimExists(const std::string& name) const {
    // A node placed without a clip player has no animation to play; the caller is told as for an unknown name.
    return mo_animation && mo_animation->HasClip(name);
}

void Kelm_AnimationLegacy::DoPlayAnim(const std::string& name, WrapMode mode) {
    mo_animation->SetWrapMode(mode);
    mo_animation->Play(name);
}

void Kelm_AnimationLegacy::DoCrossFade(const std::string& name, float time, WrapMode mode) {
    mo_animation->SetWrapMode(mode);
    mo_animation->CrossFade(name, time);
}

bool Kelm_AnimationLegacy::IsAnimDone() const {
    // Without a clip player the animation counts as done, so code that waits for its end is not
    // held up.
    return !mo_animation || !mo_animation->IsPlaying(CurrentAnimName());
}

void Kelm_AnimationLegacy::SetAnimEnable(bool enable) {
    if (mo_animation) {
        mo_animation->SetEnabled(enable);
    }
}

void Kelm_AnimationLegacy::SetCurrentAnimSpeed(float speed) {
    if (engine::ClipState* state = GetCurrentAnimation()) {
        // The global speed is multiplied in at this moment: global 2 and speed 0.5 give 1.
        // Changing the global speed later does not reach this state until a speed is set again.
        state->SetSpeed(GlobalAnimationSpeed() * speed);
    }
}

void Kelm_AnimationLegacy::SetAnimationLayer(const std::string& clipName, int layer) {
    if (engine::ClipState* state = mo_animation ? mo_animation->GetState(clipName) : nullptr) {
        state->SetLayer(layer);
    }
}

void Kelm_AnimationLegacy::Stop() {
    // The base class forgets the current name, which is what allows the same animation to be
    // selected again.
    Kelm_Animation::Stop();
    if (mo_animation) {
        mo_animation->Stop();
    }
}

engine::ClipState* Kelm_AnimationLegacy::GetCurrentAnimation() const {
    return mo_animation ? mo_animation->GetState(CurrentAnimName()) : nullptr;
}

std::shared_ptr<engine::AnimationClip> Kelm_AnimationLegacy::GetClip(const std::string& name) const {
    return mo_animation ? mo_animation->GetClip(name) : nullptr;
}

engine::ClipState* Kelm_AnimationLegacy::GetAnimationState(const std::string& name) const {
    // The component is fetched anew instead of read from mo_animation, so this also works before
    // OnCreate has run.
    auto* player = GetComponent<engine::ClipPlayer>();
    return player != nullptr ? player->GetState(name) : nullptr;
}

ENGINE_TYPE(Kelm_AnimationMaterial::MaterialAnimation) {
    ENGINE_FIELD(msz_name);
    ENGINE_FIELD(mo_Material);
    ENGINE_FIELD(mf_Time);
}

ENGINE_TYPE(Kelm_AnimationMaterial, Kelm_Animation) {
    ENGINE_FIELD(mo_Renderer);
    ENGINE_FIELD(mto_MaterialAnimations);
}

void Kelm_AnimationMaterial::OnCreate() {
    // A renderer assigned in content takes precedence over the one on this node.
    if (!mo_Renderer) {
        mo_Renderer = GetComponent<engine::Renderer>();
    }
    // A sign placed without a renderer has no material to animate; it still keeps its table and its timer.
    if (mo_Renderer) {
        // This is the material that Stop puts back, so it has to be read before anything replaces
        // it on the renderer.
        mo_DefaultMaterial = mo_Renderer->SharedMaterial();
    }
}

void Kelm_AnimationMaterial::OnUpdate() {
    if (!IsAnimDone()) {
        // Both speeds are read every frame, so a change takes effect at once, unlike with the clip
        // player. A step of 0.02 seconds at global speed 2 and current speed 3 advances the timer
        // by 0.12.
        mo_AnimationTimer.Update(engine::Time::Delta() * GlobalAnimationSpeed() * mf_CurrentAnimationSpeed);
    }
}

bool Kelm_AnimationMaterial::AnimExists(const std::string& name) const {
    // Names are compared one by one, and duplicates in the table do no harm to this test.
    return std::ranges::count(mto_MaterialAnimations, name, &MaterialAnimation::msz_name) > 0;
}

void Kelm_AnimationMaterial::SetAnimEnable(bool /*enable*/) {
    RestoreDefaultMaterial();
}

void Kelm_AnimationMaterial::Stop() {
    Kelm_Animation::Stop();
    RestoreDefaultMaterial();
}

void Kelm_AnimationMaterial::RestoreDefaultMaterial() {
    if (mo_Renderer) {
        mo_Renderer->SetSharedMaterial(mo_DefaultMaterial);
    }
}

ENGINE_TYPE(MaterialRef, engine::Component) {
    ENGINE_FIELD(_material);
}

}  // namespace framework
