/*
 * Checks how joint rotations drive corrective blend shapes and how shoulder rotations are shared
 * out. A relation turns one joint angle into a percentage and writes it to a positive and a
 * negative shape, remembering the last weight between calls, so the order of the turns matters.
 * The other two parts are a sum of several renderers' weights copied to a set of primary
 * renderers, and a spread of the first joint's turn over a list of joints.
 */
#include "game/characters/appearance/corrective_blend.h"

#include <utility>
#include <vector>

#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/appearance/player_corrective_blends.h"
#include "support/engine_test.h"

namespace game {
namespace {

class JointShapes : public EngineTest {
protected:
    static constexpr int kPositive = 0;
    static constexpr int kNegative = 1;

    JointShapes() : joint(*engine::CreateNode("joint_Elbow")) {
        renderer = engine::CreateNode("Arms")->AddComponent<engine::SkinnedMeshRenderer>();
        relation.joint = &joint;
        // A turn of 90 degrees is a full weight, so 45 degrees gives 50 and 30 gives 33.
        relation.maxRotationValue = 90.0f;
        relation.blendShapes = {
            {.renderer = renderer, .positiveBlendShape = kPositive, .negativeBlendShape = kNegative}};
    }
    // The two shapes' weights with the joint turned `degrees` about x.
    std::pair<float, float> Turn(float degrees) {
        // The angle has to be set before Apply, which reads the joint. Both weights are then read
        // back from the renderer, so a weight that was not written shows its earlier value.
        joint.SetLocalEulerAngles({degrees, 0.0f, 0.0f});
        relation.Apply();
        return {renderer->BlendShapeWeight(kPositive), renderer->BlendShapeWeight(kNegative)};
    }

    engine::Node& joint;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    JointRelation relation;
};

TEST_F(JointShapes, PastRestThePrimaryShapeHoldsTheEndNearestItsLastWeightAndTheOtherFollows) {
    struct Step {
        float degrees;
        float positive;
        float negative;
    };
    struct Case {
        bool invert;
        std::vector<Step> steps;
    };
    // Inverted weights count down from 100: ten degrees gives 100 - 11.1, rounded to 89, and minus
    // 20 gives 78 on the negative shape. Once the joint is past rest the positive shape goes to 0
    // or 100, whichever its last weight was nearer to, so 89 becomes 100.
    const Case cases[] = {
        // A last weight of exactly half holds the shape off.
        {false, {{45, 50, 0}, {-45, 0, 50}}},
        {true, {{10, 89, 0}, {-45, 100, 50}}},
        // Before any weight was written, a joint at rest or past it holds the shape off.
        {false, {{0, 0, 0}, {30, 33, 0}}},
        {true, {{-20, 0, 78}}},
        // An angle read as 350 is ten degrees back.
        {false, {{80, 89, 0}, {350, 100, 11}, {-10, 100, 11}}},
    };
    for (const Case& test : cases) {
        relation.invert = test.invert;
        // The relation is shared by all cases. Without the reset, the last weight of one case
        // would decide which end the next one holds.
        relation.lastPercent.reset();
        for (const Step& step : test.steps) {
            SCOPED_TRACE(testing::Message() << test.invert << " " << step.degrees);
            const auto [positive, negative] = Turn(step.degrees);
            EXPECT_EQ(positive, step.positive);
            EXPECT_EQ(negative, step.negative);
        }
    }
}

TEST_F(JointShapes, AWeightHalfwayBetweenTwoWholesGoesToTheEvenOne) {
    // With a range of 100 one degree is one percent, and with the joint at rest the offset alone
    // is the weight. Rounding halves upwards would give 1, 2, 3 and 4 instead of 0, 2, 2 and 4.
    relation.maxRotationValue = 100.0f;
    for (const auto [offset, expected] : {std::pair{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}}) {
        SCOPED_TRACE(offset);
        relation.offset = offset;
        EXPECT_EQ(Turn(0.0f).first, expected);
    }
}

TEST_F(JointShapes, AnEntryWithoutShapesWritesNothingAndLeavesTheLastWeight) {
    // An index of -1 stands for no shape. With neither shape to write, the remembered 70 must
    // survive although the joint is turned by 45 degrees.
    relation.blendShapes.front().positiveBlendShape = -1;
    relation.blendShapes.front().negativeBlendShape = -1;
    relation.lastPercent = 70.0f;
    EXPECT_EQ(Turn(45.0f), std::pair(0.0f, 0.0f));
    EXPECT_EQ(relation.lastPercent, 70.0f);
}

TEST_F(JointShapes, TheAxisReadIsTheOneTheRelationNamesAndNoAxisReadsAsRest) {
    relation.offset = 0.0f;
    // The three angles set below differ, so reading the wrong axis gives a wrong weight: 45, 20
    // and 10 of 90 degrees round to 50, 22 and 11. The value 3 names none of the axes and is read
    // as a turn of zero.
    const struct {
        RotationDirection direction;
        float positive;
    } cases[] = {
        {RotationDirection::XRotation, 50},
        {RotationDirection::YRotation, 22},
        {RotationDirection::ZRotation, 11},
        {static_cast<RotationDirection>(3), 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(engine::ToInt(test.direction));
        relation.direction = test.direction;
        relation.lastPercent.reset();
        joint.SetLocalEulerAngles({45.0f, 20.0f, 10.0f});
        relation.Apply();
        EXPECT_EQ(renderer->BlendShapeWeight(kPositive), test.positive);
    }
}

class BlendShapeSums : public EngineTest {};

TEST_F(BlendShapeSums, TheSumOfTheActiveSourcesShapesGoesUnclampedToEveryPrimaryRenderer) {
    const auto renderer = [](const char* name) {
        return engine::CreateNode(name)->AddComponent<engine::SkinnedMeshRenderer>();
    };
    engine::SkinnedMeshRenderer* shirt = renderer("Shirt");
    engine::SkinnedMeshRenderer* jacket = renderer("Jacket");
    engine::SkinnedMeshRenderer* torso = renderer("Torso");
    engine::SkinnedMeshRenderer* arms = renderer("Arms");
    shirt->SetBlendShapeWeight(0, 60.0f);
    shirt->SetBlendShapeWeight(2, 70.0f);
    jacket->SetBlendShapeWeight(0, 40.0f);
    // The third source has no renderer and must be skipped without harm. The others add up to 60 +
    // 70 + 40 = 170, above the 100 of a full weight.
    BlendShapeSum sum{.primaryRenderers = {torso, arms},
                      .blendIndex = 3,
                      .blendValues = {{.renderer = shirt, .blendShapes = {0, 2}},
                                      {.renderer = jacket, .blendShapes = {0}},
                                      {.renderer = nullptr, .blendShapes = {0}}}};

    sum.Apply();
    EXPECT_EQ(torso->BlendShapeWeight(3), 170.0f);
    EXPECT_EQ(arms->BlendShapeWeight(3), 170.0f);

    jacket->GetNode().SetActive(false);
    sum.Apply();
    // Each Apply starts its sum afresh, so leaving out the jacket's 40 gives 130 and nothing is
    // piled on the earlier 170.
    EXPECT_EQ(torso->BlendShapeWeight(3), 130.0f);

    shirt->GetNode().SetActive(false);
    sum.Apply();
    // With no active source left a zero is still written, which clears the old weight.
    EXPECT_EQ(arms->BlendShapeWeight(3), 0.0f);
}

class ShoulderFixes : public EngineTest {};

TEST_F(ShoulderFixes, TheFirstJointsTurnIsReadOnceAndSharedByEveryJointIncludingItself) {
    engine::Node& shoulder = *engine::CreateNode("joint_ShoulderLT");
    engine::Node& upperArm = *engine::CreateNode("joint_UpperArmLT");
    // The 350 counts as minus 10, so the turn to be shared is (20, -10, 10). Halving the raw 350
    // would give 175 instead of minus 5.
    shoulder.SetLocalEulerAngles({20.0f, 350.0f, 10.0f});
    upperArm.SetLocalEulerAngles({5.0f, 5.0f, 5.0f});

    // One joint alone is left as it stands.
    CorrectiveBlend::UpdateShoulderJoints({{.joint = &shoulder, .xWeight = 0.5f, .yWeight = 0.5f, .zWeight = 0.5f}});
    EXPECT_NEAR(shoulder.LocalEulerAngles().x, 20.0f, 1e-3f);

    // Each joint is set to the shared turn times its own weights, and the 5 degrees the upper arm
    // had are replaced, not added to. Its result is (20 * 1, -10 * 2, 10 * 0). Reading the
    // shoulder again after its own share was written would give half of that.
    CorrectiveBlend::UpdateShoulderJoints({{.joint = &shoulder, .xWeight = 0.5f, .yWeight = 0.5f, .zWeight = 0.5f},
                                           {.joint = &upperArm, .xWeight = 1.0f, .yWeight = 2.0f, .zWeight = 0.0f}});
    // Angles are normalised before comparing, since minus 5 degrees may be read back as 355.
    const engine::Vec3 first = PlayerCorrectiveBlends::GetNormalizedRotation(shoulder.LocalEulerAngles());
    const engine::Vec3 second = PlayerCorrectiveBlends::GetNormalizedRotation(upperArm.LocalEulerAngles());
    EXPECT_NEAR(first.x, 10.0f, 1e-3f);
    EXPECT_NEAR(first.y, -5.0f, 1e-3f);
    EXPECT_NEAR(first.z, 5.0f, 1e-3f);
    // From the turn the shoulder had before it took its own share.
    EXPECT_NEAR(second.x, 20.0f, 1e-3f);
    EXPECT_NEAR(second.y, -20.0f, 1e-3f);
    EXPECT_NEAR(second.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
