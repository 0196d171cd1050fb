#include "game/boot/loading/game_flow_manager.h"

#include <filesystem>

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "framework/core/game_hooks.h"
#include "game/boot/records/global_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Notes whether scene objects stand still while the scene that holds it is being made.
class PauseWitness : public engine::Component {
    ENGINE_DESCRIBED(PauseWitness);

public:
    static inline bool sawPause = false;

    void OnCreate() override { sawPause = framework::IsGameFlowPaused(); }
};

ENGINE_TYPE(PauseWitness, engine::Component) {}

class GameFlowPause : public ContentTest {
protected:
    GameFlowPause() {
        WriteResource("Yard.json", R"({"type": "Scene", "nodes": [{"name": "Witness", "components": [
            {"type": "PauseWitness"}]}]})");
        WriteResource("Lobby.json", R"({"type": "Scene", "nodes": [{"name": "Lobby"}]})");
        WriteResource("Cover.json", R"({"type": "Template", "name": "Cover", "components": [
            {"type": "LoadingScreen", "mf_fadeInTime": 1, "mf_fadeOutTime": 1}]})");
        WriteResource("shaders/veil.shader", "@blend Alpha\n@color _Color 1 1 1 1");
        WriteResource("veil.json", R"({"type": "Material", "shader": "veil", "_Color": "#204060"})");
        WriteResource("Fade.json", R"({"type": "Template", "name": "Fade", "components": [
            {"type": "FadingLoadingScreen", "mf_fadeInTime": 1, "mf_fadeOutTime": 1}],
            "children": [{"name": "Veil", "components": [{"type": "MeshRenderer", "materials": ["veil.json"]}]}]})");
        // The start-up's managers with the switches of automatic play at three times the normal pace.
        WriteResource("Managers.json", R"({"type": "Template", "name": "Managers", "components": [
            {"type": "ConfigurationFileContainer", "EmbeddedConfigFile": {"type": "EmbeddedConfigFile", "Config": {
                "autoPlay": true, "autoPlayTimeScaleEnabled": true, "autoPlayTimeScaleValue": 3}}},
            {"type": "GlobalData", "_configuration": "."}]})");
        PauseWitness::sawPause = false;
    }
};

TEST_F(GameFlowPause, SceneObjectsSeeEachPauseAndItsEndAndStandStillWhileASceneIsChanged) {
    EXPECT_FALSE(framework::IsGameFlowPaused());
    GameFlowManager::SetPause(true);
    EXPECT_TRUE(framework::IsGameFlowPaused());
    GameFlowManager::SetPause(false);
    EXPECT_FALSE(framework::IsGameFlowPaused());

    // A change of scene pauses the flow while it loads, and ends any pause once it is done.
    GameFlowManager::SetPause(true);
    GameFlowManager::LoadScene("Yard");
    EXPECT_TRUE(PauseWitness::sawPause);
    EXPECT_FALSE(GameFlowManager::IsPaused());
    EXPECT_FALSE(framework::IsGameFlowPaused());
}

// A change of scene stops the game clock, and gives it back at the pace that automatic play asks for.
TEST_F(GameFlowPause, TheEndOfAChangeOfSceneRestartsTheClockAtThePaceOfAutomaticPlay) {
    // Without a file in the working folder the switches are those that ship with the start-up.
    const engine::TemporaryFolder workingFolder;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(workingFolder.Location());
    engine::InstantiateTemplate("Managers.json");
    RunFrame();
    std::filesystem::current_path(home);
    ASSERT_TRUE(GlobalData::IsValid());

    GameFlowManager::SetPause(true);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    GameFlowManager::LoadScene("Lobby");
    ASSERT_NE(engine::FindNode("Lobby"), nullptr);
    EXPECT_EQ(engine::Time::Scale(), 3.0f);
}

/// A change behind a loading screen: the cover comes in over the old scene, which stands still, swaps the scene, then
/// goes out while the new scene already runs, and takes itself away. A second change asked for meanwhile is refused.
TEST_F(GameFlowPause, ALoadingScreenCoversTheChangeAndTheNewSceneRunsWhileItGoesOut) {
    GameFlowManager::LoadScene("Yard", "Cover");
    ASSERT_NE(engine::FindNode("Cover"), nullptr);
    EXPECT_TRUE(GameFlowManager::IsLoading());
    EXPECT_TRUE(GameFlowManager::IsPaused());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    GameFlowManager::LoadScene("Lobby");
    RunSeconds(0.5f);
    EXPECT_EQ(engine::FindNode("Witness"), nullptr) << "the scene changes once the cover is in";
    EXPECT_TRUE(framework::IsGameFlowPaused());

    RunUntil([] { return engine::FindNode("Witness") != nullptr; }, "the new scene", 2 * probe::kFramesPerSecond);
    EXPECT_TRUE(PauseWitness::sawPause) << "the new scene is made while the flow stands still";
    EXPECT_EQ(engine::FindNode("Lobby"), nullptr) << "the change asked for during the first one is refused";
    ASSERT_NE(engine::FindNode("Cover"), nullptr) << "the cover outlives the change and goes out over the new scene";
    EXPECT_FALSE(GameFlowManager::IsLoading());
    EXPECT_FALSE(GameFlowManager::IsPaused());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    RunUntil([] { return engine::FindNode("Cover") == nullptr; }, "the cover gone", 2 * probe::kFramesPerSecond);
    EXPECT_FALSE(framework::IsGameFlowPaused());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

/// The fading cover grows opaque over its second in, and clear again over its second out; its colour stays its own.
TEST_F(GameFlowPause, TheFadingCoverComesInAndGoesOutOverItsFadeTimes) {
    GameFlowManager::LoadScene("Yard", "Fade");
    engine::Node* veil = engine::FindNode("Fade/Veil");
    ASSERT_NE(veil, nullptr);
    const std::shared_ptr<engine::Material> material = veil->GetComponent<engine::MeshRenderer>()->OwnMaterial();
    ASSERT_NE(material, nullptr);
    const auto alpha = [&material] { return material->MainColor().a; };

    RunFrame();
    EXPECT_NEAR(alpha(), 0.0f, 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    EXPECT_EQ(engine::FindNode("Witness"), nullptr);
    RunUntil([] { return engine::FindNode("Witness") != nullptr; }, "the new scene", 2 * probe::kFramesPerSecond);
    EXPECT_NEAR(alpha(), 1.0f, 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    const engine::Color color = material->MainColor();
    EXPECT_EQ(color.WithAlpha(1.0f), engine::Color::FromRgb(0x204060).WithAlpha(1.0f));
    RunUntil([] { return engine::FindNode("Fade") == nullptr; }, "the cover gone", 2 * probe::kFramesPerSecond);
    EXPECT_LT(alpha(), 0.1f);
}

}  // namespace
}  // namespace game
