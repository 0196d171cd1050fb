#pragma once

#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class LevelLightingData;

struct SwapMaterialObject {
    ENGINE_DESCRIBED(SwapMaterialObject);

    engine::Ref<engine::Renderer> renderer;
    std::shared_ptr<engine::Material> dayMaterial;
    std::shared_ptr<engine::Material> nightMaterial;
};

/// Lights its stadium for the day or the night game that is about to be played, and places the dugouts.
class ChangeTimeOfDay : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EnvironmentLightSources, Skybox, Gradient, Color);
    ENGINE_NESTED_ENUM(ReflectionProbeType, All, CFroof, CSroof, City, DL, DR, Mound, Count);

    void ChangeTOD(bool loadLightMapData);
    void DebugChangeTODLightmaps() { Flip(true); }
    void DebugChangeTODNoLightmaps() { Flip(false); }

    void OnCreate() override;
    void OnDestroy() override;

    /// Whether the park is lit for a day game, as it was last lit.
    bool IsLitForDay() const { return _isLitForDay; }
    /// The rig of lights that the park is lit by.
    const engine::Node* LitRig() const { return _isLitForDay ? dayLightingObject.Get() : nightLightingObject.Get(); }

    engine::Ref<engine::Node> dayLightingObject;
    engine::Ref<engine::Node> nightLightingObject;
    std::vector<engine::Ref<engine::MeshRenderer>> crowdMeshFilters;

private:
    ENGINE_DESCRIBED(ChangeTimeOfDay);

    using CubeMaps = std::vector<std::shared_ptr<engine::Texture>>;

    void Flip(bool loadLightMapData);
    void ApplyAmbientLight(bool isDay) const;
    void ApplyReflections(bool isDay) const;
    static void PlaceDugout(const engine::Node* original, const char* name, const char* field);

    engine::Ref<LevelLightingData> dayLevelLightingData;
    engine::Ref<LevelLightingData> nightLevelLightingData;
    /// Where the ambient light comes from by day: the sky or the three colours.
    EnvironmentLightSources daySource = EnvironmentLightSources::Gradient;
    /// The same by night.
    EnvironmentLightSources nightSource = EnvironmentLightSources::Gradient;
    engine::Color daySkyColor{0.5f, 0.65f, 0.88f, 1.0f};
    engine::Color dayEquatorColor{0.35f, 0.5f, 0.72f, 1.0f};
    engine::Color dayGroundColor{0.257f, 0.32f, 0.215f, 1.0f};
    engine::Color nightSkyColor{0.2117f, 0.2274f, 0.32f, 1.0f};
    engine::Color nightEquatorColor{0.117f, 0.137f, 0.234f, 1.0f};
    engine::Color nightGroundColor{0.05f, 0.0625f, 0.043f, 1.0f};
    /// The strength of the sky's ambient light by day.
    float dayIntensityMultiplier = 0.0f;
    /// The same by night.
    float nightIntensityMultiplier = 0.0f;
    engine::Ref<engine::Node> flareGroupObject;
    std::shared_ptr<engine::Material> daySkyboxMaterial;
    std::shared_ptr<engine::Material> nightSkyboxMaterial;
    std::vector<std::shared_ptr<engine::Material>> emissionMaterials;
    CubeMaps dayReflectionProbes = CubeMaps(engine::ToInt(ReflectionProbeType::Count));
    CubeMaps nightReflectonProbes = CubeMaps(engine::ToInt(ReflectionProbeType::Count));
    std::vector<std::shared_ptr<engine::Mesh>> dayCrowdMeshes;
    std::vector<SwapMaterialObject> swapMaterialObjects;
    engine::Ref<engine::Node> detailsObject;
    engine::Ref<engine::Node> dugoutAway;
    engine::Ref<engine::Node> dugoutHome;
    bool _isLitForDay = true;
};

}  // namespace game
