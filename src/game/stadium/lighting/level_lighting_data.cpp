/*
 * Puts stored baked light into the engine's global lighting: lightmaps, light probes and each
 * renderer's place in its lightmap. LoadAllScenarios takes the scenarios in order, and each one
 * that has lightmaps replaces the lightmaps and probes of the one before, so the last such
 * scenario stands. Placements live on the renderers' nodes instead, and change only where a later
 * scenario lists the same renderer.
 */
#include "game/stadium/lighting/level_lighting_data.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/lighting/baked_lighting.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/renderer.h"

namespace game {

ENGINE_TYPE(RendererInfo) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(renderer);
    ENGINE_FIELD(lightmapIndex);
    ENGINE_FIELD(lightmapOffsetScale);
}

ENGINE_TYPE(SphericalHarmonics) {
    ENGINE_FIELD(coefficients);
}

ENGINE_TYPE(LightingScenarioData) {
    ENGINE_FIELD(rendererInfos);
    ENGINE_FIELD(lightmaps);
    ENGINE_FIELD(lightmapsDir);
    ENGINE_FIELD(lightmapsMode);
    ENGINE_FIELD(lightProbes);
}

ENGINE_TYPE(LevelLightingData, engine::Component) {
    ENGINE_FIELD(lightingScenariosData);
    ENGINE_FIELD(lightingScenariosCount);
    ENGINE_FIELD(logDebug);
}

void LevelLightingData::LoadAllScenarios() {
    // The count may differ from the number stored: of three scenarios, a count of 2 loads 0 and 1,
    // and a count of 5 loads all three.
    for (int index = 0; index < lightingScenariosCount && index < std::ssize(lightingScenariosData); ++index) {
        LoadLightingScenario(index);
    }
}

void LevelLightingData::LoadLightingScenario(int index) {
    const LightingScenarioData& scenario = lightingScenariosData.at(index);
    // Returns before anything is cleared, so the light already loaded stays and this scenario's
    // probes and placements are not applied either.
    if (scenario.lightmaps.empty()) {
        if (logDebug) {
            engine::LogWarning("No lightmaps stored in scenario {}", index);
        }
        return;
    }
    engine::BakedLighting& lighting = engine::Global<engine::BakedLighting>();
    lighting.lightmapMode = scenario.lightmapsMode;
    lighting.lightmaps.clear();
    for (size_t i = 0; i < scenario.lightmaps.size(); ++i) {
        // A lightmap without a direction map gets null: with a mode other than 0, three lightmaps
        // and two direction maps, the third has none.
        const bool hasDirection = scenario.lightmapsMode != 0 && i < scenario.lightmapsDir.size();
        lighting.lightmaps.push_back({scenario.lightmaps[i], hasDirection ? scenario.lightmapsDir[i] : nullptr});
    }
    LoadLightProbes(index);
    ApplyRendererInfo(scenario.rendererInfos);
}

void LevelLightingData::LoadLightProbes(int index) {
    std::vector<engine::LightProbe>& probes = engine::Global<engine::BakedLighting>().probes;
    probes.clear();
    for (const SphericalHarmonics& harmonics : lightingScenariosData.at(index).lightProbes) {
        // The iterator runs on from channel to channel. With nine values to a channel, red takes 0
        // to 8, green 9 to 17 and blue 18 to 26.
        auto coefficient = harmonics.coefficients.begin();
        for (auto& channel : probes.emplace_back()) {
            std::copy_n(coefficient, channel.size(), channel.begin());
            coefficient += channel.size();
        }
    }
}

// An entry without a renderer is logged and skipped. An exception ends the loop: entries before it
// keep their new placement, those after it are not reached, and the caller sees no error.
void LevelLightingData::ApplyRendererInfo(const std::vector<RendererInfo>& infos) const {
    try {
        for (size_t i = 0; i < infos.size(); ++i) {
            if (!infos[i].renderer) {
                engine::LogError(
                    "ApplyRendererInfo: infos[{}].renderer is null - did you remember to press the Update Renderers "
                    "button?",
                    i);
                continue;
            }
            engine::Node& node = infos[i].renderer->GetNode();
            engine::LightmapPlacement& placement = *node.GetOrAddComponent<engine::LightmapPlacement>();
            // The index is set for every renderer, batched or not; only the offset and scale
            // depend on the batch.
            placement.index = infos[i].lightmapIndex;
            if (!placement.isPartOfStaticBatch) {
                placement.scaleAndOffset = infos[i].lightmapOffsetScale;
            } else if (logDebug) {
                engine::LogInfo("Object {} is part of static batch, skipping lightmap offset and scale.", node.Name());
            }
        }
    } catch (const std::exception& error) {
        engine::LogError("Error in ApplyRendererInfo:{}", engine::ClassName(typeid(error)));
    }
}

}  // namespace game
