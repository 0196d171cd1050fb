/*
 * Exercises what every figure does whatever its role: fading between animations, leaning while
 * running, drawing a random variant, choosing a behaviour tree and shutting down. A minimal figure
 * is put on a node, with or without an animator bridge, and the tests compare the animator's
 * parameters and the trees' status after each call. Parts a figure needs are added to its node
 * before the figure itself, and most tests run a frame before making requests.
 */
#include "game/characters/figures/character.h"

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/trees/catcher_bt.h"
#include "game/fielding/trees/fielder_bt.h"
#include "support/engine_test.h"

namespace game {

/// The least a figure needs to be one: it never moves and is never sent to the peer.
class Bystander : public Character {
public:
    float GetMoveSpeed() const override { return 0.0f; }
    // The override has to return some type; the figure passes as a fielder although it has no
    // fielding of its own.
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Fielder; }
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

private:
    ENGINE_DESCRIBED(Bystander);
};

ENGINE_TYPE(Bystander, Character) {}

namespace {

// Hashed once, as the bridge is asked for its parameters by hash and not by name.
const int kLean = engine::AnimatorHash("lean");
const int kRandom = engine::AnimatorHash("random");

class Figures : public EngineTest {
protected:
    /// A figure whose animator has the parameters that every figure's has, and one state.
    Bystander& Animated() {
        auto graph = std::make_shared<engine::AnimatorGraph>();
        graph->parameters = {{"lean", engine::ParameterKind::Float},
                             {"random", engine::ParameterKind::Int},
                             {"runningSpeed", engine::ParameterKind::Float},
                             {"iRunningSpeed", engine::ParameterKind::Int}};
        graph->layers.emplace_back().states.resize(1);
        graph->layers[0].states[0].path = "Idle";
        // Compiled after the parameters and the state are filled in and before the bridge receives
        // the graph.
        graph->Compile();
        engine::Node* node = engine::CreateNode("Figure");
        auto* bridge = node->AddComponent<AnimatorBridge>();
        bridge->SetAnimator(node->AddComponent<engine::Animator>());
        bridge->SetController(graph);
        return *node->AddComponent<Bystander>();
    }
};

TEST_F(Figures, AFadeLastsTheBlendTimeUnlessTheStateItLeavesIsShorterThanATenth) {
    struct Case {
        float leftLength;
        float blendTime;
        // In seconds: the blend time, or that share of a tenth of the state left.
        float fadeSeconds;
    };
    // The first two states are longer than a tenth of a second and get the blend time as it is.
    // The last two are 0.05 long, half of a tenth, so the fade is halved: 0.2 becomes 0.1 and 0.05
    // becomes 0.025.
    const Case cases[] = {{2.0f, 0.2f, 0.2f}, {0.5f, 0.1f, 0.1f}, {0.05f, 0.2f, 0.1f}, {0.05f, 0.05f, 0.025f}};
    // Asked whether the fade goes to the peer.
    engine::CreateNode("Managers")->AddComponent<GlobalData>();
    for (const Case& each : cases) {
        auto graph = std::make_shared<engine::AnimatorGraph>();
        auto left = std::make_shared<engine::AnimationClip>();
        left->name = "left";
        left->length = each.leftLength;
        // Looping lets the state of 0.05 seconds go on through a fade twice its own length.
        left->loop = true;
        auto reached = std::make_shared<engine::AnimationClip>();
        reached->name = "reached";
        reached->length = 1.0f;
        reached->loop = true;
        graph->clips = {left, reached};
        graph->layers.emplace_back().states = {{.path = "Left", .motion = {.clip = "left"}},
                                               {.path = "Reached", .motion = {.clip = "reached"}}};
        graph->Compile();
        engine::Node* node = engine::CreateNode("Figure");
        auto* bridge = node->AddComponent<AnimatorBridge>();
        engine::Animator* animator = node->AddComponent<engine::Animator>();
        bridge->SetAnimator(animator);
        bridge->SetController(graph);
        auto& figure = *node->AddComponent<Bystander>();
        // Puts the animator in the state to be left, from its beginning. No frame is run in this
        // loop, so the explicit advances below are what moves the fade along.
        animator->Play("Left", 0, 0.0f);

        // The hash is of the full path with the layer's name in front, although the graph above
        // names the state just "Reached".
        figure.PlayAnim(AnimData::State(engine::AnimatorHash("Base Layer.Reached"), each.blendTime));
        // Nine tenths of the expected fade must still be fading, and a further two tenths must end
        // it. That holds the real length to within ten percent either way.
        animator->Advance(each.fadeSeconds * 0.9f);
        EXPECT_TRUE(animator->IsInTransition(0)) << each.leftLength << " " << each.blendTime;
        animator->Advance(each.fadeSeconds * 0.2f);
        EXPECT_FALSE(animator->IsInTransition(0)) << each.leftLength << " " << each.blendTime;
        EXPECT_TRUE(figure.IsAnimStatePlaying(engine::AnimatorHash("Base Layer.Reached")));
        figure.Dispose();
    }
}

TEST_F(Figures, AFigureWithoutAnAnimatorBridgeLetsEveryAnimationRequestGo) {
    auto& figure = *engine::CreateNode("Bystander")->AddComponent<Bystander>();
    RunFrames(1);

    // None of these requests has an animator to reach. The test asks that they return quietly and
    // that the getters answer with 0, null or false.
    figure.SetRandomAnimParam("StrikeOut.Batter_StrikeOut_Dugout0", true);
    figure.SetRunningAnimationSpeed(4.0f);
    figure.SetVeer(4.0f, engine::kRight, true);
    EXPECT_EQ(figure.GetiRunningSpeed(), 0);
    figure.SubscribeAnimationEvents();
    EXPECT_EQ(figure.AnimationEventDispatcher(), nullptr);
    figure.PlayAnim(DefAnimHelper::AnimType::IdleState);
    figure.PlayAnimAtLoadedLocomotion(DefAnimHelper::AnimType::IdleState);
    // Frames are run after the requests as well, so that anything put off until an update would
    // also have to cope with the missing bridge.
    RunFrames(2);
    EXPECT_FALSE(figure.IsRunAnimPlaying());
    figure.Dispose();
}

TEST_F(Figures, ARunningFigureLeansTowardsItsWayAndForgetsTheLeanWhenItStops) {
    Bystander& figure = Animated();
    RunFrames(1);
    AnimatorBridge& bridge = *figure.AnimatorBridge();
    // A turn of 30 degrees is past the lean's limit of one.
    const engine::Vec3 way = engine::AngleAxis(30.0f, engine::kUp) * engine::kForward;
    // How far one call moves the lean towards its limit. No frame is run between the calls, so the
    // step is the same for all of them.
    const float blend = 4.0f * engine::Time::Delta();

    figure.SetVeer(5.0f, way, false);
    const float first = bridge.GetFloat(kLean);
    EXPECT_NEAR(std::abs(first), blend, 0.01f);
    figure.SetVeer(5.0f, way, true);
    // The lean builds up as if unmirrored and the hand flips the value that is written. With a
    // blend of 0.1 the first call gives 0.1, and the second gives 0.1 + 0.9 * 0.1 = 0.19 with the
    // opposite sign. Had the lean turned round from the written value, it would be just 0.01.
    EXPECT_NEAR(bridge.GetFloat(kLean), -first / std::abs(first) * (blend + (1.0f - blend) * blend), 0.01f)
        << "a left-hander leans the other way, from where the lean had got to";

    // So small a speed counts as standing still, and the parameter drops to 0 at once without
    // blending back.
    figure.SetVeer(0.001f, way, false);
    EXPECT_EQ(bridge.GetFloat(kLean), 0.0f);
    figure.SetVeer(5.0f, way, false);
    EXPECT_NEAR(bridge.GetFloat(kLean), first, 0.01f) << "the lean starts again from upright";
}

TEST_F(Figures, AStrikeOutWalkOfSeveralVariantsDrawsOneAndAWalkOfOneAlwaysTheFirst) {
    Bystander& figure = Animated();
    RunFrames(1);
    AnimatorBridge& bridge = *figure.AnimatorBridge();

    // Twenty draws test the range of 0 to 2, not that each variant turns up. The walk with one
    // variant in between must bring the parameter back to 0 each time, whatever was drawn before.
    for (int draw = 0; draw < 20; ++draw) {
        figure.SetRandomAnimParam("StrikeOut.Batter_StrikeOut_Dugout0");
        EXPECT_GE(bridge.GetInt(kRandom), 0);
        EXPECT_LT(bridge.GetInt(kRandom), 3);
        figure.SetRandomAnimParam("StrikeOut.Batter_StrikeOut_3rd_Dugout1");
        EXPECT_EQ(bridge.GetInt(kRandom), 0) << "a walk of one variant";
    }
    figure.Dispose();
}

TEST_F(Figures, AFigureAskedForATreeThatHeLacksGoesOnWithTheOneHeHas) {
    engine::Node* node = engine::CreateNode("Catcher");
    auto* catching = node->AddComponent<CatcherBT>();
    auto* fielding = node->AddComponent<FielderBT>();
    // Added after both trees, so that they are already on the node when the figure starts.
    auto& figure = *node->AddComponent<Bystander>();
    RunFrames(1);
    ASSERT_EQ(figure.CurrentBT(), fielding) << "a figure starts out fielding";

    // Switching stops the old tree and starts the new one, and the second argument ends up as the
    // new tree's AI variable.
    figure.EnableBT(eBTType::Catcher, true);
    EXPECT_EQ(figure.CurrentBT(), catching);
    EXPECT_EQ(fielding->ExecutionStatus(), engine::TaskStatus::Inactive);
    EXPECT_EQ(catching->ExecutionStatus(), engine::TaskStatus::Running);
    EXPECT_TRUE(catching->GetAIVariable());

    // There is no pitcher tree on the node, so the catcher's keeps running. The flag is still
    // applied, to the tree that stayed.
    figure.EnableBT(eBTType::Pitcher, false);
    EXPECT_EQ(figure.CurrentBT(), catching);
    EXPECT_EQ(catching->ExecutionStatus(), engine::TaskStatus::Running);
    EXPECT_FALSE(catching->GetAIVariable());
    figure.Dispose();
    EXPECT_EQ(catching->ExecutionStatus(), engine::TaskStatus::Inactive);
}

TEST_F(Figures, AFigureDisposedAtQuittingIsDestroyedWithoutComplaint) {
    auto& figure = *engine::CreateNode("Bystander")->AddComponent<Bystander>();
    figure.OnApplicationQuit();
    // Dispose is not called first, unlike in the tests above. There are no expectations here; the
    // test is that quitting, destruction and the frame after them run through.
    engine::Destroy(&figure.GetNode());
    RunFrames(1);
}

}  // namespace
}  // namespace game
