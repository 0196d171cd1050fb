#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/json.h"
#include "engine/physics/collider.h"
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

using StickCharacter = EngineTest;

// Only a base is stood on: over anything else, or too high above a base, the foot stays where its clip puts it.
TEST_F(StickCharacter, AFootIsPlantedJustAboveABaseUnderItAndNowhereElse) {
    const auto place = [](const char* name, engine::Vec3 position) {
        engine::Node* node = engine::CreateNode(name);
        node->SetPosition(position);
        node->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    };
    place("BaseCollider_Second", {0.0f, 0.0f, 0.0f});
    place("Mound", {5.0f, 0.0f, 0.0f});
    // Without bases, a camera and a stick it has nothing to steer by; only its feet are asked here.
    auto* character = engine::CreateNode("Runner")->AddComponent<CharachterController>();
    character->SetEnabled(false);
    engine::Node* foot = engine::CreateNode("Foot");
    RunFrames(1);

    struct Case {
        engine::Vec3 foot;
        engine::Vec3 goal;
    };
    const Case cases[] = {
        {{0.2f, 0.9f, 0.1f}, {0.2f, 0.5f + 0.0843f, 0.1f}},
        {{0.0f, 1.1f, 0.0f}, {0.0f, 1.1f, 0.0f}},
        {{5.0f, 0.9f, 0.0f}, {5.0f, 0.9f, 0.0f}},
    };
    for (const Case& c : cases) {
        foot->SetPosition(c.foot);
        const engine::Vec3 goal = character->DetermineFootPosition(*foot);
        EXPECT_LT(engine::Distance(goal, c.goal), 1e-4f) << c.foot.x << " " << c.foot.y;
    }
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
