/*
 * Adapts scenes for phones with small components that do not depend on one another. The fields
 * registered here are those that scene data can fill. Most of the work falls on the component's
 * own node, but the ambient light is a global setting, the shaders go to shared materials, and the
 * script remover acts on whichever component it refers to.
 */
#include "game/platform/mobile_optimizers.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/core/log.h"

namespace game {

ENGINE_TYPE(MobileActivator, engine::Component) {
    ENGINE_FIELD(ActivateOnMobile);
}

ENGINE_TYPE(MobileLabelAnchor, engine::Component) {
    ENGINE_FIELD(WantedPivot);
}

ENGINE_TYPE(MobileRendererOptimizer, engine::Component) {
    ENGINE_FIELD(ShaderToUse);
}

ENGINE_TYPE(MobileResnapObject, engine::Component) {
    ENGINE_FIELD(SnapTo);
    ENGINE_FIELD(SnapToOverrideIfPhoneA);
}

ENGINE_TYPE(MobileSceneRenderSettingsOptimizer, engine::Component) {
    ENGINE_FIELD(AmbiantColor);
}

ENGINE_TYPE(MobileScriptRemover, engine::Component) {
    ENGINE_FIELD(ToRemoveOnMobile);
}

void MobileLabelAnchor::OnCreate() {
    // A node without its label is a scene error, reported like any other rather than read through null.
    engine::Ref(GetComponent<engine::Label>())->SetPivot(WantedPivot);
}

void MobileRendererOptimizer::OnCreate() {
    engine::Renderer& renderer = *engine::Ref(GetComponent<engine::Renderer>());
    // The shorter list ends the loop: with three materials and two shaders, the third material
    // keeps its own.
    for (int slot = 0; slot < std::min<int>(renderer.MaterialCount(), std::ssize(ShaderToUse)); ++slot) {
        if (ShaderToUse[slot] && renderer.SharedMaterial(slot)) {
            // The material is shared, so the new shader shows on every renderer that uses it.
            renderer.SharedMaterial(slot)->SetShader(ShaderToUse[slot]);
        }
    }
    renderer.SetReceiveShadows(false);
    renderer.SetCastShadows(engine::ShadowCasting::Off);
}

void MobileResnapObject::OnCreate() {
    // The override wins whenever it is set; the device itself is not checked here.
    engine::Node* parent = SnapToOverrideIfPhoneA ? SnapToOverrideIfPhoneA : SnapTo;
    if (parent == nullptr) {
        framework::Log::Error("MobileResnapObject.SnapTo not set on {0}", GetNode().Path());
        return;
    }
    GetNode().SetParent(parent);
    // Comes after the change of parent because the pose is relative to it: the node lands on the
    // new parent's origin, unrotated and at unit scale.
    GetNode().SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
}

void MobileSceneRenderSettingsOptimizer::OnCreate() {
    // A reference, so the writes reach the global settings and not a copy. Nothing here puts the
    // earlier values back.
    engine::RenderSettings& settings = engine::Global<engine::RenderSettings>();
    settings.ambientMode = engine::AmbientMode::Flat;
    settings.ambientSkyColor = AmbiantColor;
}

void MobileScriptRemover::OnCreate() {
    engine::Destroy(ToRemoveOnMobile.Get());
}

}  // namespace game
