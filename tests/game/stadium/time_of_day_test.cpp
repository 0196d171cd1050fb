#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/lighting/baked_lighting.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/stadium/lighting/level_lighting_data.h"
#include "support/engine_test.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Source = ChangeTimeOfDay::EnvironmentLightSources;

std::shared_ptr<engine::Texture> Picture(const std::string& name) {
    auto picture = std::make_shared<engine::Texture>(1, 1, [] { return engine::Image{}; });
    picture->SetName(name);
    return picture;
}

/// A park lit by day and by night for an exhibition: two rigs, flares and a set of details, a glowing material, a
/// probe named like the cube maps and one named like the night's, and three crowd stands of which the day's meshes
/// cover two.
class LitPark : public DatabaseTest {
protected:
    LitPark() {
        SignIn();
        GameSetup::Current().SetGameMode(eGameMode::Exhibition);
        for (int stand = 0; stand < 3; ++stand) {
            stands.emplace_back(engine::CreateNode("Stand")->AddComponent<engine::MeshRenderer>());
            stands.back()->SetSharedMesh(keptMesh);
        }
        moundProbe = engine::CreateNode("Mound")->AddComponent<engine::ReflectionProbe>();
        nightNamedProbe = engine::CreateNode("Mound_N")->AddComponent<engine::ReflectionProbe>();

        lighting = engine::CreateNode("Time Of Day")->AddComponent<ChangeTimeOfDay>();
        lighting->dayLightingObject = engine::CreateNode("Day Rig");
        lighting->nightLightingObject = engine::CreateNode("Night Rig");
        lighting->crowdMeshFilters = stands;
        const engine::Reflected fields = engine::Reflected::Of(*lighting);
        fields.FindField("flareGroupObject").Set(engine::Ref<engine::Node>(flares));
        fields.FindField("detailsObject").Set(engine::Ref<engine::Node>(details));
        fields.FindField("emissionMaterials").Set(std::vector{glow});
        fields.FindField("dayReflectionProbes").Set(std::vector{dayCube, std::shared_ptr<engine::Texture>()});
        fields.FindField("nightReflectonProbes").Set(std::vector{nightCube});
        fields.FindField("dayCrowdMeshes").Set(dayMeshes);
    }

    void Play(bool isDay) const {
        GameSetup::Current().SetDayTime(isDay);
        lighting->ChangeTOD(false);
    }

    static engine::RenderSettings& Settings() { return engine::Global<engine::RenderSettings>(); }

    engine::Node* flares = engine::CreateNode("Flares");
    engine::Node* details = engine::CreateNode("Details");
    std::shared_ptr<engine::Material> glow = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Texture> dayCube = Picture("Mound_D");
    std::shared_ptr<engine::Texture> nightCube = Picture("Mound_N");
    std::shared_ptr<engine::Mesh> keptMesh = std::make_shared<engine::Mesh>();
    std::vector<std::shared_ptr<engine::Mesh>> dayMeshes = {std::make_shared<engine::Mesh>(),
                                                            std::make_shared<engine::Mesh>()};
    std::vector<engine::Ref<engine::MeshRenderer>> stands;
    engine::ReflectionProbe* moundProbe = nullptr;
    engine::ReflectionProbe* nightNamedProbe = nullptr;
    ChangeTimeOfDay* lighting = nullptr;
};

// The ambient light comes from the sky with the time's strength, or from the time's three colours or its one colour;
// only the sky sets a strength.
TEST_F(LitPark, TheAmbientLightIsTheSkysOrTheTimesColours) {
    const engine::Reflected fields = engine::Reflected::Of(*lighting);
    fields.FindField("nightIntensityMultiplier").Set(0.4f);
    fields.FindField("dayIntensityMultiplier").Set(0.9f);
    const engine::Color nightSky{0.2117f, 0.2274f, 0.32f, 1.0f};
    const engine::Color daySky{0.5f, 0.65f, 0.88f, 1.0f};
    const engine::Color untouched{0.1f, 0.2f, 0.3f, 1.0f};
    const struct {
        bool isDay;
        Source source;
        engine::AmbientMode mode;
        float intensity;
        engine::Color sky;
        engine::Color ground;
    } cases[] = {
        {false, Source::Gradient, engine::AmbientMode::ThreeColor, 0.7f, nightSky, {0.05f, 0.0625f, 0.043f, 1.0f}},
        {false, Source::Skybox, engine::AmbientMode::Skybox, 0.4f, untouched, untouched},
        {true, Source::Skybox, engine::AmbientMode::Skybox, 0.9f, untouched, untouched},
        {true, Source::Color, engine::AmbientMode::Flat, 0.7f, daySky, untouched},
    };
    for (const auto& time : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", engine::EnumName(time.source), time.isDay ? "day" : "night"));
        fields.FindField(time.isDay ? "daySource" : "nightSource").Set(time.source);
        Settings().ambientIntensity = 0.7f;
        Settings().ambientSkyColor = untouched;
        Settings().ambientGroundColor = untouched;
        Play(time.isDay);
        EXPECT_EQ(Settings().ambientMode, time.mode);
        EXPECT_FLOAT_EQ(Settings().ambientIntensity, time.intensity);
        EXPECT_EQ(Settings().ambientSkyColor, time.sky);
        EXPECT_EQ(Settings().ambientGroundColor, time.ground);
    }
}

// Each time lights the park with its own rig, its own cube maps (given to the probe that bears the map's name without
// the time's mark) and, at night, the flares and the glow; the crowd's meshes are the day's either way.
TEST_F(LitPark, DayAndNightEachBringTheirRigCubeMapsAndGlow) {
    Play(false);
    EXPECT_FALSE(lighting->dayLightingObject->IsActive());
    EXPECT_TRUE(lighting->nightLightingObject->IsActive());
    EXPECT_TRUE(flares->IsActive());
    EXPECT_FALSE(details->IsActive());
    EXPECT_TRUE(glow->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(moundProbe->bakedTexture, nightCube);
    EXPECT_EQ(nightNamedProbe->bakedTexture, nullptr) << "a probe named like the map itself";
    EXPECT_EQ(stands[0]->SharedMesh(), dayMeshes[0]);
    EXPECT_EQ(stands[1]->SharedMesh(), dayMeshes[1]);
    EXPECT_EQ(stands[2]->SharedMesh(), keptMesh) << "a stand beyond the day's meshes";

    lighting->DebugChangeTODNoLightmaps();
    EXPECT_TRUE(GameSetup::Current().GetDayTime());
    EXPECT_TRUE(lighting->IsLitForDay());
    EXPECT_TRUE(lighting->dayLightingObject->IsActive());
    EXPECT_FALSE(lighting->nightLightingObject->IsActive());
    EXPECT_FALSE(flares->IsActive());
    EXPECT_FALSE(glow->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(moundProbe->bakedTexture, dayCube);
}

// The renderers listed for a change of material take the time's, and whatever has gone from the park since it was
// built (a renderer, a stand, a glowing material) is passed over while the rest is still lit.
TEST_F(LitPark, WhatHasGoneFromTheParkIsPassedOverAndTheRestIsLit) {
    engine::MeshRenderer* sign = engine::CreateNode("Sign")->AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer* gone = engine::CreateNode("Gone")->AddComponent<engine::MeshRenderer>();
    const auto dayPaint = std::make_shared<engine::Material>();
    const auto nightPaint = std::make_shared<engine::Material>();
    const engine::Reflected fields = engine::Reflected::Of(*lighting);
    fields.FindField("swapMaterialObjects")
        .Set(std::vector<SwapMaterialObject>{{engine::Ref<engine::Renderer>(gone), dayPaint, nightPaint},
                                             {engine::Ref<engine::Renderer>(sign), dayPaint, nightPaint}});
    fields.FindField("emissionMaterials").Set(std::vector{std::shared_ptr<engine::Material>(), glow});
    engine::DestroyNow(&gone->GetNode());
    engine::DestroyNow(&stands[0]->GetNode());

    Play(false);
    EXPECT_EQ(sign->SharedMaterial(), nightPaint);
    EXPECT_EQ(stands[1]->SharedMesh(), dayMeshes[1]);
    EXPECT_FALSE(details->IsActive());
    EXPECT_TRUE(glow->IsKeywordEnabled("_EMISSION"));
    Play(true);
    EXPECT_EQ(sign->SharedMaterial(), dayPaint);
    EXPECT_FALSE(glow->IsKeywordEnabled("_EMISSION"));
}

// Two flips of the debug page bring back the first time's lighting, its lightmaps too.
TEST_F(LitPark, FlippingTwiceBringsBackTheFirstLightingAndItsLightmaps) {
    const engine::Reflected fields = engine::Reflected::Of(*lighting);
    for (const char* time : {"day", "night"}) {
        auto* baked = engine::CreateNode(time)->AddComponent<LevelLightingData>();
        baked->lightingScenariosCount = 1;
        baked->lightingScenariosData.resize(1);
        baked->lightingScenariosData[0].lightmaps = {Picture(time)};
        fields.FindField(fmt::format("{}LevelLightingData", time)).Set(engine::Ref<LevelLightingData>(baked));
    }
    const auto lightmap = [] { return engine::Global<engine::BakedLighting>().lightmaps.at(0).color->Name(); };
    Play(false);
    lighting->DebugChangeTODLightmaps();
    EXPECT_EQ(lightmap(), "day");
    lighting->DebugChangeTODLightmaps();
    EXPECT_FALSE(GameSetup::Current().GetDayTime());
    EXPECT_EQ(lightmap(), "night");
    EXPECT_TRUE(lighting->nightLightingObject->IsActive());
    EXPECT_EQ(moundProbe->bakedTexture, nightCube);
}

/// Baked light of one time with two scenarios, whose renderers are a roof one, one merged into a static batch and one
/// that has gone.
class BakedScenarios : public EngineTest {
protected:
    BakedScenarios() {
        roof = engine::CreateNode("Dugout Roof")->AddComponent<engine::MeshRenderer>();
        batched = engine::CreateNode("Stands")->AddComponent<engine::MeshRenderer>();
        batched->GetNode().AddComponent<engine::LightmapPlacement>()->isPartOfStaticBatch = true;
        baked = engine::CreateNode("Night Light")->AddComponent<LevelLightingData>();
        baked->lightingScenariosCount = 2;
        baked->lightingScenariosData.resize(2);
        for (int index = 0; index < 2; ++index) {
            LightingScenarioData& scenario = baked->lightingScenariosData[index];
            scenario.lightmapsMode = 1;
            scenario.lightmaps = {Picture(fmt::format("Colour{}", index))};
            scenario.lightmapsDir = {Picture(fmt::format("Direction{}", index))};
            scenario.rendererInfos = {
                {"roof", engine::Ref<engine::Renderer>(roof), index, {0.5f, 0.5f, 0.0f, 0.5f}},
                {"stands", engine::Ref<engine::Renderer>(batched), index + 2, {0.25f, 0.25f, 0, 0}}};
            scenario.lightProbes.resize(1);
            for (int coefficient = 0; coefficient < 27; ++coefficient) {
                scenario.lightProbes[0].coefficients[coefficient] = static_cast<float>(100 * index + coefficient);
            }
        }
    }

    static const engine::LightmapPlacement& Placement(const engine::MeshRenderer* renderer) {
        return *renderer->GetNode().GetComponent<engine::LightmapPlacement>();
    }

    engine::MeshRenderer* roof = nullptr;
    engine::MeshRenderer* batched = nullptr;
    LevelLightingData* baked = nullptr;
};

// Each scenario replaces the lightmaps, the probes and the renderers' places, so the last one's stay; a renderer of a
// static batch takes its lightmap but keeps its place in it.
TEST_F(BakedScenarios, TheLastScenarioLoadedStaysAndABatchKeepsItsPlaceInTheLightmap) {
    engine::Global<engine::BakedLighting>() = {};
    baked->LoadAllScenarios();
    const engine::BakedLighting& lighting = engine::Global<engine::BakedLighting>();
    ASSERT_EQ(lighting.lightmaps.size(), 1u);
    EXPECT_EQ(lighting.lightmaps[0].color->Name(), "Colour1");
    EXPECT_EQ(lighting.lightmaps[0].direction->Name(), "Direction1");
    EXPECT_EQ(lighting.lightmapMode, 1);
    ASSERT_EQ(lighting.probes.size(), 1u);
    EXPECT_EQ(lighting.probes[0][0][0], 100.0f);
    EXPECT_EQ(lighting.probes[0][1][0], 109.0f) << "green follows the nine of red";
    EXPECT_EQ(lighting.probes[0][2][8], 126.0f);
    EXPECT_EQ(Placement(roof).index, 1);
    EXPECT_EQ(Placement(roof).scaleAndOffset, engine::Vec4(0.5f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(Placement(batched).index, 3);
    EXPECT_EQ(Placement(batched).scaleAndOffset, engine::Vec4(1.0f, 1.0f, 0.0f, 0.0f));

    // Without direction, a scenario's lightmaps stand alone; without lightmaps, it changes nothing.
    baked->lightingScenariosData[0].lightmapsMode = 0;
    baked->LoadLightingScenario(0);
    EXPECT_EQ(lighting.lightmaps[0].direction, nullptr);
    baked->lightingScenariosData[1].lightmaps.clear();
    baked->LoadLightingScenario(1);
    EXPECT_EQ(lighting.lightmaps[0].color->Name(), "Colour0");
    EXPECT_EQ(Placement(roof).index, 0);
}

TEST_F(BakedScenarios, ARendererThatHasGoneIsReportedAndTheOthersAreStillPlaced) {
    engine::DestroyNow(&roof->GetNode());
    ExpectError("infos[0].renderer is null");
    baked->LoadLightingScenario(1);
    EXPECT_EQ(Placement(batched).index, 3);
}

}  // namespace
}  // namespace game
