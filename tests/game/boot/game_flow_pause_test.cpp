#include "game/boot/loading/game_flow_manager.h"

#include "engine/core/data/registry.h"
#include "engine/scene/component.h"
#include "framework/core/game_hooks.h"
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

}  // namespace
}  // namespace game
