#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/characters/parts/part_enums.h"

namespace game {

class PlayerReferences;

/// The value is the index of the blend shape.
ENGINE_ENUM(eCorrectiveBlendType, Unknown, LeftBlendShape = 2, RightBlendShape);

/// Turns how far one joint has swung towards another's axis into the weight of a blend shape.
struct PlayerCorrective {
    ENGINE_DESCRIBED(PlayerCorrective);

    bool IsSetup() const {
        return axisJointType != eJointType::joint_Unknown && correctiveJointType != eJointType::joint_Unknown;
    }
    engine::Vec3 GetAxisJointDirection() const { return axisJoint->Rotation() * axis; }
    engine::Vec3 GetCorrectiveJointDirection() const { return correctiveJoint->Rotation() * correctiveAxis; }
    engine::Vec3 GetCorrectiveJointDefaultDirection() const { return defaultCorrectiveJointRotation * correctiveAxis; }
    engine::Vec3 GetCorrectiveJointDefaultLocalDirection() const;
    // The frames drawn beside each axis when authoring.
    engine::Vec3 secondaryAxis() const { return {axis.y, axis.z, axis.x}; }
    engine::Vec3 crossAxis() const { return engine::Cross(axis, secondaryAxis()); }
    engine::Vec3 correctiveSecondaryAxis() const { return {correctiveAxis.y, correctiveAxis.z, correctiveAxis.x}; }
    engine::Vec3 correctiveCrossAxis() const { return engine::Cross(correctiveAxis, correctiveSecondaryAxis()); }
    /// Takes the present pose as the rest pose.
    void SetDefaultRotation();
    bool IsLodTypeActive(eLODType lod) const;
    void UpdateCorrectiveValues();
    /// 0 to 100; also kept as the last weight.
    int GetBlendShapeValue();
    void Dispose();

    engine::Ref<engine::Node> axisJoint;
    /// The joint that the axis is found on.
    eJointType axisJointType = eJointType::joint_Unknown;
    engine::Ref<engine::Node> correctiveJoint;
    /// The joint whose turn drives the shape.
    eJointType correctiveJointType = eJointType::joint_Unknown;
    std::vector<ePlayerRendererType> playerRendererTypes;
    /// The shape driven, which is also its index.
    eCorrectiveBlendType correctiveBlendType = eCorrectiveBlendType::Unknown;
    std::vector<eLODType> lodTypes;
    /// The axis in the driving joint's frame.
    engine::Vec3 axis = engine::kUp;
    /// The axis in the corrected joint's frame.
    engine::Vec3 correctiveAxis = engine::kUp;
    /// Degrees between the two axes at rest.
    float defaultAngleFromAxis = 0.0f;
    /// Degrees between them now.
    float currentAngleFromAxis = 0.0f;
    /// 0 at rest, 1 when the axes align.
    float currentAngleToAxisPercentage = 0.0f;
    /// The last weight given.
    int currentBlendShapeValue = 0;
    /// The share of the turn at which the shape's weight starts to rise.
    float thresholdStartPercentage = 0.0f;
    /// The share at which it is full.
    float thresholdEndPercentage = 1.0f;
    engine::Curve curve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Quat defaultCorrectiveJointRotation = engine::kNoRotation;
    engine::Quat defaultCorrectiveJointLocalRotation = engine::kNoRotation;
    /// Whether the rest rotations have been taken.
    bool defaultRotationSet = false;
};

/// Mends what skinning gets wrong on a close-up figure: shapes that follow joints, and the turn of the head.
class PlayerCorrectiveBlends : public engine::Component {
public:
    void ToggleCorrectiveBlends(bool enabled);
    void ToggleHeadCorrection(bool enabled);
    bool IsSetup() const;
    void ApplyHeadCorrection() const;
    void Dispose();
    /// Each angle in (-180, 180].
    static engine::Vec3 GetNormalizedRotation(engine::Vec3 degrees);

    // For authoring.
    void SetDefaultRotationValues();
    void UpdateBlendShapes();

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(PlayerCorrectiveBlends);

    /// While authoring, the model's index may not have been filled yet.
    void SetupPlayerReferences(bool editorMode);
    void SetupPlayerCorrectives();
    void SetupHeadCorrection();
    bool IsPlayerReferencesValid() const;
    void WriteWeight(PlayerCorrective& corrective) const;

    engine::Ref<PlayerReferences> playerReferences;
    std::vector<PlayerCorrective> playerCorrectives;
    /// Whether the corrective shapes are driven.
    bool correctivesEnabled = false;
    /// Whether the neck joints' turns are gathered into the head's.
    bool headCorrectionEnabled = false;
    std::vector<eLODType> headCorrectionLodTypes;
    /// The factor on the gathered turn about each axis.
    engine::Vec3 headCorrectionAxisWeights{1.0f};
    engine::Ref<engine::Node> neckOneTransform;
    engine::Ref<engine::Node> neckTwoTransform;
    engine::Ref<engine::Node> headTransform;
};

}  // namespace game
