/*
 * Lights the stadium for day or night by writing the shared render settings, swapping materials
 * and meshes, and showing one of two light rigs. ChangeTOD does the work: it reads the time of day
 * from the game setup, records it, loads baked light when asked, then sets ambient light, skybox,
 * reflections, crowd and emission in turn. It runs when the component is created and again through
 * Flip, which turns the setup round first. From creation to destruction the component is
 * registered with the match model, if there is one.
 */
#include "game/stadium/lighting/change_time_of_day.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/render/lighting/baked_lighting.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/debug/records/debug_pages.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/lighting/level_lighting_data.h"

namespace game {
namespace {

void ShowIfSet(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

}  // namespace

ENGINE_TYPE(SwapMaterialObject) {
    ENGINE_FIELD(renderer);
    ENGINE_FIELD(dayMaterial);
    ENGINE_FIELD(nightMaterial);
}

ENGINE_TYPE(ChangeTimeOfDay, engine::Component) {
    ENGINE_FIELD(dayLevelLightingData);
    ENGINE_FIELD(nightLevelLightingData);
    ENGINE_FIELD(daySource);
    ENGINE_FIELD(nightSource);
    ENGINE_FIELD(daySkyColor);
    ENGINE_FIELD(dayEquatorColor);
    ENGINE_FIELD(dayGroundColor);
    ENGINE_FIELD(nightSkyColor);
    ENGINE_FIELD(nightEquatorColor);
    ENGINE_FIELD(nightGroundColor);
    ENGINE_FIELD(dayIntensityMultiplier);
    ENGINE_FIELD(nightIntensityMultiplier);
    ENGINE_FIELD(dayLightingObject);
    ENGINE_FIELD(nightLightingObject);
    ENGINE_FIELD(flareGroupObject);
    ENGINE_FIELD(daySkyboxMaterial);
    ENGINE_FIELD(nightSkyboxMaterial);
    ENGINE_FIELD(emissionMaterials);
    ENGINE_FIELD(dayReflectionProbes);
    ENGINE_FIELD(nightReflectonProbes);
    ENGINE_FIELD(crowdMeshFilters);
    ENGINE_FIELD(dayCrowdMeshes);
    ENGINE_FIELD(swapMaterialObjects);
    ENGINE_FIELD(detailsObject);
    type.Method("DebugChangeTODLightmaps", &ChangeTimeOfDay::DebugChangeTODLightmaps)
        .Invoke("Change Time Of Day (Lightmaps)");
    type.Method("DebugChangeTODNoLightmaps", &ChangeTimeOfDay::DebugChangeTODNoLightmaps)
        .Invoke("Change Time Of Day (No Lightmaps)");
    type.DebugProperty("IsLitForDay", &ChangeTimeOfDay::IsLitForDay).Inspect("Lit For Day");
    ENGINE_FIELD(dugoutAway);
    ENGINE_FIELD(dugoutHome);
    type.Method("DebugChangeTODLightmaps", &ChangeTimeOfDay::DebugChangeTODLightmaps);
    type.Method("DebugChangeTODNoLightmaps", &ChangeTimeOfDay::DebugChangeTODNoLightmaps);
}

void ChangeTimeOfDay::OnCreate() {
    // Without a match the park is still lit and the dugouts are still placed.
    if (BallGameModel* match = BallGameModel::Instance()) {
        match->SetChangeTimeOfDay(this);
    }
    // Passing true brings in the baked lightmaps and probes along with the rig; with false the
    // ones already loaded would stay.
    ChangeTOD(true);
    PlaceDugout(dugoutAway, "Dugout_Away", "dugoutAway");
    PlaceDugout(dugoutHome, "Dugout_Home", "dugoutHome");
    debug::AddPageWhileAlive("Time Of Day", *this);
}

void ChangeTimeOfDay::OnDestroy() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        match->SetChangeTimeOfDay(nullptr);
    }
}

// A dugout that is not set is logged under its field name and skipped, so the other one is still
// placed. The copy gets a fixed name, whatever the original is called.
void ChangeTimeOfDay::PlaceDugout(const engine::Node* original, const char* name, const char* field) {
    if (original == nullptr) {
        engine::LogWarning("ChangeTimeOfDay: {} is null!", field);
        return;
    }
    engine::Instantiate(*original)->SetName(name);
}

void ChangeTimeOfDay::Flip(bool loadLightMapData) {
    // The setup has to change first, because ChangeTOD takes no time of day from its caller but
    // reads it back from here.
    GameSetup::Current().SetDayTime(!GameSetup::Current().GetDayTime());
    ChangeTOD(loadLightMapData);
}

void ChangeTimeOfDay::ChangeTOD(bool loadLightMapData) {
    // With no global data there is no setup to ask, and the park is lit for day.
    const bool isDay = !GlobalData::IsValid() || GameSetup::Current().GetDayTime();
    _isLitForDay = isDay;
    if (LevelLightingData* baked = isDay ? dayLevelLightingData : nightLevelLightingData; baked && loadLightMapData) {
        baked->LoadAllScenarios();
    }
    // The rigs go first: each brings its own haze, which the ambient light and the sky are then laid over.
    ShowIfSet(isDay ? nightLightingObject : dayLightingObject, false);
    ShowIfSet(isDay ? dayLightingObject : nightLightingObject, true);
    ShowIfSet(flareGroupObject, !isDay);
    ApplyAmbientLight(isDay);
    // If no skybox is set for this time of day, the one in force stays.
    if (const auto& skybox = isDay ? daySkyboxMaterial : nightSkyboxMaterial) {
        engine::Global<engine::RenderSettings>().skybox = skybox;
    }
    // A renderer, stand or material that has gone from the park is passed over, so that the rest is still lit.
    for (const SwapMaterialObject& swap : swapMaterialObjects) {
        if (swap.renderer) {
            swap.renderer->SetSharedMaterial(isDay ? swap.dayMaterial : swap.nightMaterial);
        }
    }
    ApplyReflections(isDay);
    // Filters and meshes pair up by index, and the shorter list ends the loop: with five filters
    // and three meshes, the last two filters keep what they have.
    for (size_t i = 0; i < crowdMeshFilters.size() && i < dayCrowdMeshes.size(); ++i) {
        if (crowdMeshFilters[i]) {
            crowdMeshFilters[i]->SetSharedMesh(dayCrowdMeshes[i]);
        }
    }
    ShowIfSet(detailsObject, false);
    for (const auto& material : emissionMaterials) {
        if (material) {
            // The keyword is set on the material itself, so whatever else shares that material
            // changes with it.
            material->SetKeyword("_EMISSION", !isDay);
        }
    }
}

// Writes only what the chosen mode needs: a strength for Skybox, three colours for Gradient, the
// sky colour alone for Color. The rest keeps its last value, so a Gradient day followed by a Color
// night leaves the day's equator and ground colours in the settings.
void ChangeTimeOfDay::ApplyAmbientLight(bool isDay) const {
    engine::RenderSettings& settings = engine::Global<engine::RenderSettings>();
    switch (isDay ? daySource : nightSource) {
        case EnvironmentLightSources::Skybox:
            settings.ambientMode = engine::AmbientMode::Skybox;
            settings.ambientIntensity = isDay ? dayIntensityMultiplier : nightIntensityMultiplier;
            break;
        case EnvironmentLightSources::Gradient:
            settings.ambientMode = engine::AmbientMode::ThreeColor;
            settings.ambientSkyColor = isDay ? daySkyColor : nightSkyColor;
            settings.ambientEquatorColor = isDay ? dayEquatorColor : nightEquatorColor;
            settings.ambientGroundColor = isDay ? dayGroundColor : nightGroundColor;
            break;
        case EnvironmentLightSources::Color:
            settings.ambientMode = engine::AmbientMode::Flat;
            settings.ambientSkyColor = isDay ? daySkyColor : nightSkyColor;
            break;
    }
}

void ChangeTimeOfDay::ApplyReflections(bool isDay) const {
    for (const auto& cubeMap : isDay ? dayReflectionProbes : nightReflectonProbes) {
        // Both lists start with one empty entry for each probe type, so a gap is normal and is
        // passed over.
        if (!cubeMap) {
            continue;
        }
        // A cube map finds its probes by name: by day "City_D" becomes "City" and goes to each
        // probe whose node is called "City". A map that matches no node changes nothing, so
        // renaming a probe's node cuts it off from its map.
        const std::string probeName = engine::Replace(cubeMap->Name(), isDay ? "_D" : "_N", "");
        for (engine::ReflectionProbe* probe : engine::FindComponents<engine::ReflectionProbe>()) {
            if (probe->GetNode().Name() == probeName) {
                probe->bakedTexture = cubeMap;
            }
        }
    }
}

}  // namespace game
