/*
 * Feeds light directions and cloud settings to sky materials. The feeders share one routine,
 * SetVector, and differ in the node that Source gives them; it runs on enabling and, if asked for,
 * every frame. The sky and cloud managers write to their materials on each update.
 */
#include "game/stadium/lighting/sky.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/scene.h"

namespace game {

ENGINE_TYPE(LightDirectionFeeder, engine::Component) {
    ENGINE_FIELD(_Material);
    ENGINE_FIELD(RealtimeUpdate);
}

ENGINE_TYPE(SunDirection, LightDirectionFeeder) {
    ENGINE_FIELD(L);
}

ENGINE_TYPE(SetLightDirection, LightDirectionFeeder) {
    ENGINE_FIELD(L);
}

ENGINE_TYPE(SubstanceLowerMemory, engine::Component) {}

ENGINE_TYPE(CheapSkyManager, engine::Component) {
    ENGINE_FIELD(Sun);
}

ENGINE_TYPE(CloudsManager, engine::Component) {
    ENGINE_FIELD(cloudsTop);
    ENGINE_FIELD(cloudsMiddle);
    ENGINE_FIELD(cloudsBottom);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(density);
    ENGINE_FIELD(densityOffset);
    ENGINE_FIELD(scatterMap1Tiling);
    ENGINE_FIELD(scatterMap2Tiling);
    ENGINE_FIELD(DensityMapTiling);
    ENGINE_FIELD(TextureMapTiling);
}

ENGINE_TYPE(SkyboxConstants, engine::Component) {
    ENGINE_FIELD(_numDaySkyboxes);
    ENGINE_FIELD(_numNightSkyboxes);
    ENGINE_FIELD(_skyboxScale);
}

// Does nothing until both the material and the source node are set. The axis is turned round, so a
// light facing (0, -1, 0) is written as (0, 1, 0, 0), while Remember gets the axis as it was.
void LightDirectionFeeder::SetVector() {
    if (_Material && Source() != nullptr) {
        const engine::Vec3 forward = Source()->Forward();
        Remember(forward);
        _Material->SetVector("_L", engine::Vec4(-forward, 0.0f));
    }
}

void LightDirectionFeeder::OnUpdate() {
    if (RealtimeUpdate) {
        SetVector();
    }
}

void CheapSkyManager::FindDirectionalLight() {
    // A Sun that is already set is kept. The skybox below is fetched anew each time.
    if (!Sun) {
        engine::Light* first = engine::FindComponent<engine::Light>();
        Sun = first != nullptr && first->kind == engine::LightKind::Directional ? first : nullptr;
    }
    SkyMaterial = engine::Global<engine::RenderSettings>().skybox;
}

void CheapSkyManager::OnUpdate() {
    if (SkyMaterial && Sun) {
        // Unlike the feeders' "_L", this direction is written without turning it round.
        SkyMaterial->SetVector("L", engine::Vec4(Sun->GetNode().Forward(), 0.0f));
    }
}

// The outer layers are thinner than the middle: the default 0.2 and 0.1 give them 0.1 against 0.2.
// Nothing is clamped, so an offset above the density goes out negative.
void CloudsManager::OnUpdate() {
    UpdateLayer(cloudsTop, density - densityOffset);
    UpdateLayer(cloudsMiddle, density);
    UpdateLayer(cloudsBottom, density - densityOffset);
}

void CloudsManager::UpdateLayer(const engine::Node* layer, float layerDensity) const {
    // A widget has no material of its own here, so a layer is a renderer.
    const auto* renderer = layer != nullptr ? layer->GetComponent<engine::Renderer>() : nullptr;
    // The shared material is written, so layers that use the same one would all show the density
    // written last, the bottom layer's.
    const std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    if (!material) {
        return;
    }
    material->SetFloat("_Speed", speed);
    material->SetFloat("_Density", layerDensity);
    material->SetTextureScale("_ScatterMap0", engine::Vec2(scatterMap1Tiling));
    material->SetTextureScale("_ScatterMap1", engine::Vec2(scatterMap2Tiling));
    material->SetTextureScale("_DensityMap", engine::Vec2(DensityMapTiling));
    material->SetTextureScale("_TextureMap", engine::Vec2(TextureMapTiling));
}

}  // namespace game
