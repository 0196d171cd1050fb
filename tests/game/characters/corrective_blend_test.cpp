#include "game/characters/appearance/corrective_blend.h"

#include <utility>
#include <vector>

#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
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
        relation.maxRotationValue = 90.0f;
        relation.blendShapes = {
            {.renderer = renderer, .positiveBlendShape = kPositive, .negativeBlendShape = kNegative}};
    }
    // The two shapes' weights with the joint turned `degrees` about x.
    std::pair<float, float> Turn(float degrees) {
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
    relation.maxRotationValue = 100.0f;
    for (const auto [offset, expected] : {std::pair{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}}) {
        SCOPED_TRACE(offset);
        relation.offset = offset;
        EXPECT_EQ(Turn(0.0f).first, expected);
    }
}

TEST_F(JointShapes, AnEntryWithoutShapesWritesNothingAndLeavesTheLastWeight) {
    relation.blendShapes.front().positiveBlendShape = -1;
    relation.blendShapes.front().negativeBlendShape = -1;
    relation.lastPercent = 70.0f;
    EXPECT_EQ(Turn(45.0f), std::pair(0.0f, 0.0f));
    EXPECT_EQ(relation.lastPercent, 70.0f);
}

TEST_F(JointShapes, TheAxisReadIsTheOneTheRelationNamesAndNoAxisReadsAsRest) {
    relation.offset = 0.0f;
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

}  // namespace
}  // namespace game
