#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

struct RendererInfo {
    ENGINE_DESCRIBED(RendererInfo);

    std::string name;
    engine::Ref<engine::Renderer> renderer;
    /// The lightmap that the renderer takes.
    int lightmapIndex = 0;
    engine::Vec4 lightmapOffsetScale{0.0f};
};

struct SphericalHarmonics {
    ENGINE_DESCRIBED(SphericalHarmonics);

    /// Nine for red, then green, then blue.
    std::array<float, 27> coefficients{};
};

struct LightingScenarioData {
    ENGINE_DESCRIBED(LightingScenarioData);

    std::vector<RendererInfo> rendererInfos;
    std::vector<std::shared_ptr<engine::Texture>> lightmaps;
    std::vector<std::shared_ptr<engine::Texture>> lightmapsDir;
    /// 0 when the lightmaps have no direction.
    int lightmapsMode = 0;
    std::vector<SphericalHarmonics> lightProbes;
};

/// A stadium's baked light for one time of day.
class LevelLightingData : public engine::Component {
public:
    void LoadAllScenarios();
    void LoadLightingScenario(int index);
    void LoadLightProbes(int index);
    void ApplyRendererInfo(const std::vector<RendererInfo>& infos) const;
    const std::vector<std::shared_ptr<engine::Texture>>& GetLightmaps(int index) const {
        return lightingScenariosData.at(index).lightmaps;
    }

    std::vector<LightingScenarioData> lightingScenariosData;
    /// How many of the scenarios are used.
    int lightingScenariosCount = 0;
    /// Logs each renderer that is given a lightmap or misses one.
    bool logDebug = false;

private:
    ENGINE_DESCRIBED(LevelLightingData);
};

}  // namespace game
