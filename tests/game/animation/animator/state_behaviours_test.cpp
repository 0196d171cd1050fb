#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/animation/look_at/charachter_controller.h"
#include "game/animation/look_at/look_at_follower.h"
#include "game/animation/look_at/viewer_aids.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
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

// The character steers by the first device's stick, as the game names it: pushed forward and to the right of the
// camera's view, it turns that way and runs at full speed; let go, it settles and idles.
TEST_F(StickCharacter, TheFirstDevicesStickTurnsAndRunsTheCharacterAndLettingGoIdlesIt) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    for (const char* name : {"Angle", "BackPedalX", "BackPedalY", "flyBallX", "flyBallY", "lean", "runningSpeed"}) {
        graph->parameters.push_back({.name = name});
    }
    graph->parameters.push_back({.name = "shouldIdle", .kind = engine::ParameterKind::Trigger});
    graph->layers.push_back({.states = {{.path = "Locomotion"}}});
    graph->Compile();
    engine::Node* figure = engine::CreateNode("Runner");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->SetGraph(graph);
    engine::Node* view = engine::CreateNode("View");
    auto* camera = view->AddComponent<engine::Camera>();
    engine::Node* base = engine::CreateNode("Second base");
    base->SetPosition({0.0f, 0.0f, 30.0f});
    engine::Node* target = engine::CreateNode("Ball");
    target->SetPosition({0.0f, 10.0f, 20.0f});
    auto* character = figure->AddComponent<CharachterController>();
    character->lookAtTarget = target;
    engine::Reflected::Of(*character).FindField("cam").Set(engine::Ref<engine::Camera>(camera));
    engine::Reflected::Of(*character)
        .FindField("basesTransforms")
        .Set(std::vector<engine::Ref<engine::Node>>{engine::Ref<engine::Node>(base)});

    // Ten frames fill the stick's history, so that its mean is the stick itself.
    const auto push = [&](Vec2 stick, int frames) {
        InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
        for (int frame = 0; frame < frames; ++frame) {
            inputs.BeginFrame();
            if (stick != Vec2(0.0f)) {
                inputs.AddInput(InputUtils::GetInputName(InputUtils::eInput::AnalogHorizontal, 0), stick.x);
                inputs.AddInput(InputUtils::GetInputName(InputUtils::eInput::AnalogVertical, 0), stick.y);
            }
            RunFrames(1);
        }
    };
    push({0.6f, -0.8f}, 10);
    EXPECT_NEAR(animator->GetFloat("runningSpeed"), 1.0f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("Angle"), 36.87f, 0.01f);
    EXPECT_NEAR(animator->GetFloat("BackPedalX"), 0.6f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("lean"), 0.6f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("flyBallY"), 0.8f, 1e-4f);
    EXPECT_FALSE(animator->GetBool("shouldIdle"));

    push({0.0f, 0.0f}, 10);
    EXPECT_EQ(animator->GetFloat("runningSpeed"), 0.0f);
    EXPECT_TRUE(animator->GetBool("shouldIdle"));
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

using LookAtCharacter = EngineTest;

// The head turns in over a little more than half a second while the target is ahead, and back out once it is behind.
TEST_F(LookAtCharacter, TheLookFadesInWhileTheTargetIsAheadAndOutOnceItIsBehind) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->layers.push_back({.ikPass = true, .states = {{.path = "Still"}}});
    graph->Compile();
    engine::Node* figure = engine::CreateNode("Figure");
    engine::Node* chest = engine::CreateNode("joint_TorsoB", figure);
    chest->SetLocalPosition({0.0f, 1.3f, 0.0f});
    engine::CreateNode("joint_Neck", chest)->SetLocalPosition({0.0f, 0.3f, 0.0f});
    figure->AddComponent<engine::Animator>()->SetGraph(graph);
    engine::Node* target = engine::CreateNode("Target");
    target->SetPosition({0.0f, 1.5f, 5.0f});
    auto* look = figure->AddComponent<LookAtManager>();
    look->lookAtTarget = target;
    RunFrames(1);

    const float perFrame = look->lookSpeed / 60.0f;
    const float started = look->lookAtWeight;
    RunFrames(1);
    EXPECT_NEAR(look->lookAtWeight - started, perFrame, 1e-5f);
    RunFrames(60);
    EXPECT_EQ(look->lookAtWeight, 1.0f);

    target->SetPosition({0.0f, 1.5f, -5.0f});
    RunFrames(1);
    EXPECT_NEAR(look->lookAtWeight, 1.0f - perFrame, 1e-5f);
    RunFrames(60);
    EXPECT_EQ(look->lookAtWeight, 0.0f);
}

// A camera that trails a runner: it keeps the height it started at and its offset from the hips, and looks at them.
TEST_F(LookAtCharacter, AHipFollowerKeepsItsOffsetAndHeightAndCatchesUpBySmoothing) {
    engine::Node* hips = engine::CreateNode("Hips");
    hips->SetPosition({2.0f, 1.0f, 3.0f});
    engine::Node* follow = engine::CreateNode("Follow");
    follow->SetPosition({0.0f, 0.5f, 0.0f});
    engine::Node* camera = engine::CreateNode("Camera");
    camera->SetPosition({1.0f, 2.0f, 1.0f});
    auto* follower = camera->AddComponent<LookAtPlayer>();
    follower->follow = follow;
    follower->hipTransform = hips;
    follower->smooth = 120.0f;  // the whole way in a frame
    RunFrames(1);

    EXPECT_LT(engine::Distance(follow->Position(), {2.0f, 0.5f, 3.0f}), 1e-5f);
    EXPECT_LT(engine::Distance(camera->Position(), {3.0f, 2.0f, 4.0f}), 1e-5f);
    EXPECT_LT(engine::Distance(camera->Forward(), engine::Normalized(follow->Position() - camera->Position())), 1e-4f);

    follower->smooth = 30.0f;  // half the way in a frame
    hips->SetPosition({4.0f, 1.0f, 3.0f});
    RunFrames(1);
    EXPECT_LT(engine::Distance(camera->Position(), {4.0f, 2.0f, 4.0f}), 1e-4f);
}

}  // namespace
}  // namespace game
