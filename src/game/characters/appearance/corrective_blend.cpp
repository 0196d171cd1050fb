/*
 * Turns joint angles into blend shape weights, and shares turns of the head, shoulders and rolling
 * limbs among neighbouring joints. Each update first lets the joint relations write their weights
 * and then lets the sums read them, so that order must stay. The late update leaves the shapes
 * alone and rewrites joint angles, reading a turn in full before it writes over the joints that
 * made it. Without an animator the late part does nothing, while the shapes still follow the
 * joints.
 */
#include "game/characters/appearance/corrective_blend.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "game/characters/appearance/player_corrective_blends.h"

namespace game {

ENGINE_TYPE(RendererBlendShape) {
    ENGINE_FIELD(renderer);
    ENGINE_FIELD(positiveBlendShape);
    ENGINE_FIELD(negativeBlendShape);
}

// `lastPercent` is not listed: it is working state that `Apply` fills, empty until the first shape
// is weighed.
ENGINE_TYPE(JointRelation) {
    ENGINE_FIELD(joint);
    ENGINE_FIELD(direction);
    ENGINE_FIELD(maxRotationValue);
    ENGINE_FIELD(offset);
    ENGINE_FIELD(invert);
    ENGINE_FIELD(blendShapes);
}

ENGINE_TYPE(BlendSumValues) {
    ENGINE_FIELD(renderer);
    ENGINE_FIELD(blendShapes);
}

ENGINE_TYPE(BlendShapeSum) {
    ENGINE_FIELD(primaryRenderers);
    ENGINE_FIELD(blendIndex);
    ENGINE_FIELD(blendValues);
}

ENGINE_TYPE(RollJointRelation) {
    ENGINE_FIELD(sourceJoint);
    ENGINE_FIELD(effectedJoint);
    ENGINE_FIELD(percentage);
}

ENGINE_TYPE(JointFix) {
    ENGINE_FIELD(joint);
    ENGINE_FIELD(xWeight);
    ENGINE_FIELD(yWeight);
    ENGINE_FIELD(zWeight);
}

ENGINE_TYPE(CorrectiveBlend, engine::Component) {
    ENGINE_FIELD(jointRelations);
    ENGINE_FIELD(blendShapeSums);
    ENGINE_FIELD(rollJointRelations);
    ENGINE_FIELD(headFixes);
    ENGINE_FIELD(leftShoulderFix);
    ENGINE_FIELD(rightShoulderFix);
    ENGINE_FIELD(animator);
}

namespace {

constexpr float kWholePercent = 100.0f;

engine::Vec3 SignedAnglesOf(const engine::Node& joint) {
    return PlayerCorrectiveBlends::GetNormalizedRotation(joint.LocalEulerAngles());
}

// The turn comes in by value, so writing the first joint cannot change what the others receive. A
// turn of 40 degrees about x with an `xWeight` of 0.5 sets that joint to 20.
void SpreadTurn(engine::Vec3 degrees, const std::vector<JointFix>& fixes) {
    for (const JointFix& fix : fixes) {
        fix.joint->SetLocalEulerAngles(degrees * engine::Vec3(fix.xWeight, fix.yWeight, fix.zWeight));
    }
}

}  // namespace

void JointRelation::Apply() {
    // A direction that names no axis reads as no turn rather than past the angles.
    const int axis = engine::ToInt(direction);
    const float turned = (axis >= 0 && axis < 3 ? joint->LocalEulerAngles()[axis] : 0.0f) + offset;
    // Angles past 180 become negative before the clamp: 330 reads as -30, which with a maximum of
    // 90 gives a share of 33. The maximum must be above zero, as it is both bound and divisor.
    const float angle = engine::Clamp(turned > 180.0f ? turned - 360.0f : turned, -maxRotationValue, maxRotationValue);
    const float share = std::abs(engine::Round(angle / maxRotationValue * kWholePercent));
    const float weight = invert ? kWholePercent - share : share;
    for (const RendererBlendShape& shapes : blendShapes) {
        const bool hasPositive = shapes.positiveBlendShape >= 0;
        const int primary = hasPositive ? shapes.positiveBlendShape : shapes.negativeBlendShape;
        if (!shapes.renderer || primary < 0) {
            continue;
        }
        // On the far side the primary shape holds the end that it was nearest to.
        const float held = lastPercent.value_or(0.0f) > kWholePercent / 2.0f ? kWholePercent : 0.0f;
        // Crossing from a weight of 70 leaves the primary shape at 100, and from 30 at 0. Both
        // values reproduce themselves on later frames, so the shape stays put until the angle is
        // positive again.
        lastPercent = angle > 0.0f ? weight : held;
        shapes.renderer->SetBlendShapeWeight(primary, *lastPercent);
        if (hasPositive && shapes.negativeBlendShape >= 0) {
            shapes.renderer->SetBlendShapeWeight(shapes.negativeBlendShape, angle > 0.0f ? 0.0f : weight);
        }
    }
}

void BlendShapeSum::Apply() const {
    float total = 0.0f;
    for (const BlendSumValues& source : blendValues) {
        // Hidden renderers add nothing, so a part that is switched off stops shaping the others.
        if (source.renderer && source.renderer->GetNode().IsActiveInHierarchy()) {
            for (const int shape : source.blendShapes) {
                total += source.renderer->BlendShapeWeight(shape);
            }
        }
    }
    for (const auto& renderer : primaryRenderers) {
        renderer->SetBlendShapeWeight(blendIndex, total);
    }
}

void CorrectiveBlend::OnUpdate() {
    for (JointRelation& relation : jointRelations) {
        relation.Apply();
    }
    for (const BlendShapeSum& sum : blendShapeSums) {
        sum.Apply();
    }
}

void CorrectiveBlend::OnLateUpdate() {
    if (!animator) {
        return;
    }
    if (const engine::Node* head = headFixes.size() >= 3 ? animator->GetNode().FindDescendant("joint_Head") : nullptr) {
        SpreadTurn(SignedAnglesOf(*headFixes[1].joint) + SignedAnglesOf(*headFixes[2].joint) + SignedAnglesOf(*head),
                   headFixes);
    }
    for (const RollJointRelation& roll : rollJointRelations) {
        const engine::Vec3 angles = roll.effectedJoint->LocalEulerAngles();
        roll.effectedJoint->SetLocalEulerAngles(
            {angles.x, SignedAnglesOf(*roll.sourceJoint).y * roll.percentage, angles.z});
    }
    UpdateShoulderJoints(leftShoulderFix);
    UpdateShoulderJoints(rightShoulderFix);
}

void CorrectiveBlend::UpdateShoulderJoints(const std::vector<JointFix>& fixes) {
    if (fixes.size() >= 2) {
        // The first joint is itself in the list, so its turn is replaced by its own weighted
        // share. A second call on the same pose would start from that share.
        SpreadTurn(SignedAnglesOf(*fixes.front().joint), fixes);
    }
}

}  // namespace game
