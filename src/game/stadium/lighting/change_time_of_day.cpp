#include "game/stadium/lighting/change_time_of_day.h"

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
#include "game/boot/global_data.h"
#include "game/debug/pages/debug_pages.h"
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
    type.Field("renderer", &SwapMaterialObject::renderer);
    type.Field("dayMaterial", &SwapMaterialObject::dayMaterial);
    type.Field("nightMaterial", &SwapMaterialObject::nightMaterial);
}

ENGINE_TYPE(ChangeTimeOfDay, engine::Component) {
    type.Field("dayLevelLightingData", &ChangeTimeOfDay::dayLevelLightingData);
    type.Field("nightLevelLightingData", &ChangeTimeOfDay::nightLevelLightingData);
    type.Field("daySource", &ChangeTimeOfDay::daySource);
    type.Field("nightSource", &ChangeTimeOfDay::nightSource);
    type.Field("daySkyColor", &ChangeTimeOfDay::daySkyColor);
    type.Field("dayEquatorColor", &ChangeTimeOfDay::dayEquatorColor);
    type.Field("dayGroundColor", &ChangeTimeOfDay::dayGroundColor);
    type.Field("nightSkyColor", &ChangeTimeOfDay::nightSkyColor);
    type.Field("nightEquatorColor", &ChangeTimeOfDay::nightEquatorColor);
    type.Field("nightGroundColor", &ChangeTimeOfDay::nightGroundColor);
    type.Field("dayIntensityMultiplier", &ChangeTimeOfDay::dayIntensityMultiplier);
    type.Field("nightIntensityMultiplier", &ChangeTimeOfDay::nightIntensityMultiplier);
    type.Field("dayLightingObject", &ChangeTimeOfDay::dayLightingObject);
    type.Field("nightLightingObject", &ChangeTimeOfDay::nightLightingObject);
    type.Field("flareGroupObject", &ChangeTimeOfDay::flareGroupObject);
    type.Field("daySkyboxMaterial", &ChangeTimeOfDay::daySkyboxMaterial);
    type.Field("nightSkyboxMaterial", &ChangeTimeOfDay::nightSkyboxMaterial);
    type.Field("emissionMaterials", &ChangeTimeOfDay::emissionMaterials);
    type.Field("dayReflectionProbes", &ChangeTimeOfDay::dayReflectionProbes);
    type.Field("nightReflectonProbes", &ChangeTimeOfDay::nightReflectonProbes);
    type.Field("crowdMeshFilters", &ChangeTimeOfDay::crowdMeshFilters);
    type.Field("dayCrowdMeshes", &ChangeTimeOfDay::dayCrowdMeshes);
    type.Field("swapMaterialObjects", &ChangeTimeOfDay::swapMaterialObjects);
    type.Field("detailsObject", &ChangeTimeOfDay::detailsObject);
    type.Method("DebugChangeTODLightmaps", &ChangeTimeOfDay::DebugChangeTODLightmaps)
        .Invoke("Change Time Of Day (Lightmaps)");
    type.Method("DebugChangeTODNoLightmaps", &ChangeTimeOfDay::DebugChangeTODNoLightmaps)
        .Invoke("Change Time Of Day (No Lightmaps)");
    type.DebugProperty("IsLitForDay", &ChangeTimeOfDay::IsLitForDay).Inspect("Lit For Day");
    type.Field("dugoutAway", &ChangeTimeOfDay::dugoutAway);
    type.Field("dugoutHome", &ChangeTimeOfDay::dugoutHome);
    type.Method("DebugChangeTODLightmaps", &ChangeTimeOfDay::DebugChangeTODLightmaps);
    type.Method("DebugChangeTODNoLightmaps", &ChangeTimeOfDay::DebugChangeTODNoLightmaps);
}

void ChangeTimeOfDay::OnCreate() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        match->SetChangeTimeOfDay(this);
    }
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

void ChangeTimeOfDay::PlaceDugout(const engine::Node* original, const char* name, const char* field) {
    if (original == nullptr) {
        engine::LogWarning("ChangeTimeOfDay: {} is null!", field);
        return;
    }
    engine::Instantiate(*original)->SetName(name);
}

void ChangeTimeOfDay::Flip(bool loadLightMapData) {
    GameSetup::Current().SetDayTime(!GameSetup::Current().GetDayTime());
    ChangeTOD(loadLightMapData);
}

void ChangeTimeOfDay::ChangeTOD(bool loadLightMapData) {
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
    if (const auto& skybox = isDay ? daySkyboxMaterial : nightSkyboxMaterial) {
        engine::Global<engine::RenderSettings>().skybox = skybox;
    }
    for (const SwapMaterialObject& swap : swapMaterialObjects) {
        swap.renderer->SetSharedMaterial(isDay ? swap.dayMaterial : swap.nightMaterial);
    }
    ApplyReflections(isDay);
    for (size_t i = 0; i < crowdMeshFilters.size() && i < dayCrowdMeshes.size(); ++i) {
        crowdMeshFilters[i]->SetSharedMesh(dayCrowdMeshes[i]);
    }
    ShowIfSet(detailsObject, false);
    for (const auto& material : emissionMaterials) {
        material->SetKeyword("_EMISSION", !isDay);
    }
}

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
        if (!cubeMap) {
            continue;
        }
        const std::string probeName = engine::Replace(cubeMap->Name(), isDay ? "_D" : "_N", "");
        for (engine::ReflectionProbe* probe : engine::FindComponents<engine::ReflectionProbe>()) {
            if (probe->GetNode().Name() == probeName) {
                probe->bakedTexture = cubeMap;
            }
        }
    }
}

}  // namespace game
