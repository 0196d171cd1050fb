#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/json.h"
#include "engine/scene/scene.h"
#include "game/animation/look_at/charachter_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;

engine::Json Behaviour(const char* type) {
    return engine::Json::Object({{"type", type}});
}

/// A figure with no fielder above its animator, as in a preview or a test scene.
class StateBehaviours : public EngineTest {
protected:
    StateBehaviours() {
        auto graph = std::make_shared<engine::AnimatorGraph>();
        graph->parameters = {{"isLocomotion", engine::ParameterKind::Bool}};
        auto& states = graph->layers.emplace_back().states;
        states.resize(3);
        states[0].path = "Pivot";
        states[0].behaviours = {Behaviour("ReturnFromPivot"), Behaviour("LoopResetTransform")};
        states[1].path = "LocomotionSS.Locomotion";
        states[1].behaviours = {Behaviour("ReturnFromPivot"), Behaviour("EndLocomotion")};
        states[2].path = "Stopping";
        states[2].behaviours = {Behaviour("StoppingRootMotionAnimation"), Behaviour("ResetKneelAnimation"),
                                Behaviour("AnimationStateEvent")};
        graph->Compile();

        node = engine::CreateNode("Figure");
        animator = node->AddComponent<engine::Animator>();
        animator->SetGraph(graph);
        RunFrames(1);
    }

    void Enter(const char* state) {
        animator->Play(fmt::format("Base Layer.{}", state));
        RunFrames(1);
    }

    engine::Node* node;
    engine::Animator* animator;
};

TEST_F(StateBehaviours, APivotSaysWhetherItReturnedToLocomotionAndStepsAlongXOnEachEntry) {
    Enter("LocomotionSS.Locomotion");
    EXPECT_TRUE(animator->GetBool("isLocomotion"));
    const float x = node->Position().x;
    Enter("Pivot");
    EXPECT_FALSE(animator->GetBool("isLocomotion"));
    EXPECT_FLOAT_EQ(node->Position().x, x + 0.25f);
    Enter("Stopping");
    Enter("Pivot");
    EXPECT_FLOAT_EQ(node->Position().x, x + 0.5f);
    EXPECT_EQ(node->Position().z, 0.0f);
}

TEST(StickInput, TheDeadZoneIsCutAwayAndTheRestStretchedToFullTravel) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.29f, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, -0.65f}, {0.0f, -0.5f}},
        {{1.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.6f, 0.8f}, {0.6f, 0.8f}},
    };
    for (const auto& [stick, input] : cases) {
        const Vec2 applied = CharachterController::ApplyDeadZone(stick);
        EXPECT_NEAR(applied.x, input.x, 1e-5f) << stick.x << " " << stick.y;
        EXPECT_NEAR(applied.y, input.y, 1e-5f) << stick.x << " " << stick.y;
    }
}

}  // namespace
}  // namespace game
