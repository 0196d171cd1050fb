#pragma once

#include <optional>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

ENGINE_ENUM(RotationDirection, XRotation, YRotation, ZRotation);

struct RendererBlendShape {
    ENGINE_DESCRIBED(RendererBlendShape);

    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    /// -1 for none.
    int positiveBlendShape = -1;
    /// The shape for a turn the other way; -1 for none.
    int negativeBlendShape = -1;
};

/// Shapes that follow a joint's turn about one axis: one on each side of its rest.
struct JointRelation {
    ENGINE_DESCRIBED(JointRelation);

    void Apply();

    engine::Ref<engine::Node> joint;
    RotationDirection direction = RotationDirection::XRotation;
    /// The angle of full weight.
    float maxRotationValue = 90.0f;
    /// Degrees added to the joint's angle before it is weighed.
    float offset = 0.0f;
    /// Swaps the two sides' shapes.
    bool invert = false;
    std::vector<RendererBlendShape> blendShapes;
    std::optional<float> lastPercent;
};

struct BlendSumValues {
    ENGINE_DESCRIBED(BlendSumValues);

    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    /// The indices of the renderer's shapes that are summed.
    std::vector<int> blendShapes;
};

/// One shape whose weight is the sum of others'.
struct BlendShapeSum {
    ENGINE_DESCRIBED(BlendShapeSum);

    void Apply() const;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> primaryRenderers;
    /// The shape that takes the sum.
    int blendIndex = 0;
    std::vector<BlendSumValues> blendValues;
};

/// Passes a share of one joint's twist to another.
struct RollJointRelation {
    ENGINE_DESCRIBED(RollJointRelation);

    engine::Ref<engine::Node> sourceJoint;
    engine::Ref<engine::Node> effectedJoint;
    /// The share, 0 to 1, of the source's twist that the other joint takes.
    float percentage = 0.0f;
};

/// A joint's share, on each axis, of a turn of the head or of a shoulder.
struct JointFix {
    ENGINE_DESCRIBED(JointFix);

    engine::Ref<engine::Node> joint;
    /// The share of the turn about the x axis.
    float xWeight = 0.0f;
    /// About the y axis.
    float yWeight = 0.0f;
    /// About the z axis.
    float zWeight = 0.0f;
};

/// Drives a model's blend shapes from its joints, and spreads turns of the head, shoulders and limbs over several.
class CorrectiveBlend : public engine::Component {
public:
    static void UpdateShoulderJoints(const std::vector<JointFix>& fixes);

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(CorrectiveBlend);

    std::vector<JointRelation> jointRelations;
    std::vector<BlendShapeSum> blendShapeSums;
    std::vector<RollJointRelation> rollJointRelations;
    std::vector<JointFix> headFixes;
    std::vector<JointFix> leftShoulderFix;
    std::vector<JointFix> rightShoulderFix;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
