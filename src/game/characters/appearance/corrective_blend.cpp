#include "game/characters/appearance/corrective_blend.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "game/characters/appearance/player_corrective_blends.h"

namespace game {

ENGINE_TYPE(RendererBlendShape) {
    type.Field("renderer", &RendererBlendShape::renderer);
    type.Field("positiveBlendShape", &RendererBlendShape::positiveBlendShape);
    type.Field("negativeBlendShape", &RendererBlendShape::negativeBlendShape);
}

ENGINE_TYPE(JointRelation) {
    type.Field("joint", &JointRelation::joint);
    type.Field("direction", &JointRelation::direction);
    type.Field("maxRotationValue", &JointRelation::maxRotationValue);
    type.Field("offset", &JointRelation::offset);
    type.Field("invert", &JointRelation::invert);
    type.Field("blendShapes", &JointRelation::blendShapes);
}

ENGINE_TYPE(BlendSumValues) {
    type.Field("renderer", &BlendSumValues::renderer);
    type.Field("blendShapes", &BlendSumValues::blendShapes);
}

ENGINE_TYPE(BlendShapeSum) {
    type.Field("primaryRenderers", &BlendShapeSum::primaryRenderers);
    type.Field("blendIndex", &BlendShapeSum::blendIndex);
    type.Field("blendValues", &BlendShapeSum::blendValues);
}

ENGINE_TYPE(RollJointRelation) {
    type.Field("sourceJoint", &RollJointRelation::sourceJoint);
    type.Field("effectedJoint", &RollJointRelation::effectedJoint);
    type.Field("percentage", &RollJointRelation::percentage);
}

ENGINE_TYPE(JointFix) {
    type.Field("joint", &JointFix::joint);
    type.Field("xWeight", &JointFix::xWeight);
    type.Field("yWeight", &JointFix::yWeight);
    type.Field("zWeight", &JointFix::zWeight);
}

ENGINE_TYPE(CorrectiveBlend, engine::Component) {
    type.Field("jointRelations", &CorrectiveBlend::jointRelations);
    type.Field("blendShapeSums", &CorrectiveBlend::blendShapeSums);
    type.Field("rollJointRelations", &CorrectiveBlend::rollJointRelations);
    type.Field("headFixes", &CorrectiveBlend::headFixes);
    type.Field("leftShoulderFix", &CorrectiveBlend::leftShoulderFix);
    type.Field("rightShoulderFix", &CorrectiveBlend::rightShoulderFix);
    type.Field("animator", &CorrectiveBlend::animator);
}

namespace {

constexpr float kWholePercent = 100.0f;

engine::Vec3 SignedAnglesOf(const engine::Node& joint) {
    return PlayerCorrectiveBlends::GetNormalizedRotation(joint.LocalEulerAngles());
}

void SpreadTurn(engine::Vec3 degrees, const std::vector<JointFix>& fixes) {
    for (const JointFix& fix : fixes) {
        fix.joint->SetLocalEulerAngles(degrees * engine::Vec3(fix.xWeight, fix.yWeight, fix.zWeight));
    }
}

}  // namespace

void JointRelation::Apply() {
    const float turned = joint->LocalEulerAngles()[engine::ToInt(direction)] + offset;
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
        SpreadTurn(SignedAnglesOf(*fixes.front().joint), fixes);
    }
}

}  // namespace game
