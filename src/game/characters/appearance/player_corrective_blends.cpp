#include "game/characters/appearance/player_corrective_blends.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/characters/parts/player_references.h"
#include "utils/math/math_utils.h"

namespace game {

ENGINE_TYPE(PlayerCorrective) {
    ENGINE_FIELD(axisJointType);
    ENGINE_FIELD(correctiveJointType);
    ENGINE_FIELD(playerRendererTypes);
    ENGINE_FIELD(correctiveBlendType);
    ENGINE_FIELD(lodTypes);
    ENGINE_FIELD(axis);
    ENGINE_FIELD(correctiveAxis);
    ENGINE_FIELD(defaultAngleFromAxis);
    ENGINE_FIELD(thresholdStartPercentage);
    ENGINE_FIELD(thresholdEndPercentage);
    ENGINE_FIELD(curve);
    ENGINE_FIELD(defaultRotationSet);
}

ENGINE_TYPE(PlayerCorrectiveBlends, engine::Component) {
    ENGINE_FIELD(playerReferences);
    ENGINE_FIELD(playerCorrectives);
    ENGINE_FIELD(correctivesEnabled);
    ENGINE_FIELD(headCorrectionEnabled);
    ENGINE_FIELD(headCorrectionLodTypes);
    ENGINE_FIELD(headCorrectionAxisWeights);
}

engine::Vec3 PlayerCorrective::GetCorrectiveJointDefaultLocalDirection() const {
    return correctiveJoint->Parent()->Rotation() * defaultCorrectiveJointLocalRotation * correctiveAxis;
}

void PlayerCorrective::SetDefaultRotation() {
    defaultCorrectiveJointRotation = correctiveJoint->Rotation();
    defaultCorrectiveJointLocalRotation = correctiveJoint->LocalRotation();
    defaultRotationSet = true;
    defaultAngleFromAxis = engine::Angle(GetCorrectiveJointDirection(), GetAxisJointDirection());
}

void PlayerCorrective::UpdateCorrectiveValues() {
    const float angle = engine::Angle(GetCorrectiveJointDirection(), GetAxisJointDirection());
    currentAngleToAxisPercentage = 1.0f - angle / std::max(defaultAngleFromAxis, 1.0f);
    thresholdStartPercentage = engine::Clamp01(thresholdStartPercentage);
    thresholdEndPercentage = engine::Clamp(thresholdEndPercentage, thresholdStartPercentage, 1.0f);
}

int PlayerCorrective::GetBlendShapeValue() const {
    constexpr int kFullWeight = 100;
    const float shaped = currentAngleToAxisPercentage == 0.0f ? 0.0f : curve.Evaluate(currentAngleToAxisPercentage);
    if (thresholdStartPercentage >= thresholdEndPercentage) {
        return shaped > thresholdStartPercentage ? kFullWeight : 0;
    }
    return engine::TruncateToInt(
        utils::MathUtils::Remap(shaped, thresholdStartPercentage, thresholdEndPercentage, 0.0f, kFullWeight, true));
}

void PlayerCorrectiveBlends::ToggleCorrectiveBlends(bool enabled) {
    correctivesEnabled = enabled;
    SetupPlayerReferences();
}

void PlayerCorrectiveBlends::ToggleHeadCorrection(bool enabled) {
    headCorrectionEnabled = enabled;
    SetupPlayerReferences();
}

void PlayerCorrectiveBlends::SetupPlayerReferences() {
    if (!playerReferences) {
        playerReferences = GetComponent<PlayerReferences>();
    }
    if (!playerReferences || !correctivesEnabled) {
        return;
    }
    for (PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.IsSetup()) {
            corrective.axisJoint = playerReferences->GetJointTransform(corrective.axisJointType);
            corrective.correctiveJoint = playerReferences->GetJointTransform(corrective.correctiveJointType);
            if (!corrective.defaultRotationSet) {
                corrective.SetDefaultRotation();
            }
        }
    }
}

bool PlayerCorrectiveBlends::IsSetup() const {
    return (correctivesEnabled || headCorrectionEnabled) && playerReferences &&
           std::ranges::all_of(playerCorrectives,
                               [](const PlayerCorrective& each) { return each.axisJoint && each.correctiveJoint; });
}

void PlayerCorrectiveBlends::OnUpdate() {
    if (!correctivesEnabled || !playerReferences) {
        return;
    }
    const eLODType lod = playerReferences->GetCurrentLODType();
    for (PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.axisJoint && corrective.correctiveJoint && std::ranges::count(corrective.lodTypes, lod) > 0) {
            corrective.UpdateCorrectiveValues();
            WriteWeight(corrective);
        }
    }
}

void PlayerCorrectiveBlends::WriteWeight(const PlayerCorrective& corrective) const {
    for (const ePlayerRendererType type : corrective.playerRendererTypes) {
        if (const PlayerRenderer* part = playerReferences->FindPlayerRenderer(type)) {
            part->SetBlendShapeWeight(engine::ToInt(corrective.correctiveBlendType),
                                      static_cast<float>(corrective.GetBlendShapeValue()));
        }
    }
}

void PlayerCorrectiveBlends::OnLateUpdate() {
    if (headCorrectionEnabled && playerReferences &&
        std::ranges::count(headCorrectionLodTypes, playerReferences->GetCurrentLODType()) > 0) {
        ApplyHeadCorrection();
    }
}

void PlayerCorrectiveBlends::ApplyHeadCorrection() const {
    engine::Node& neckOne = *playerReferences->GetJointTransform(eJointType::joint_Neck);
    engine::Node& neckTwo = *playerReferences->GetJointTransform(eJointType::joint_Neck2);
    engine::Node& head = *playerReferences->GetJointTransform(eJointType::joint_Head);
    const engine::Vec3 lower = GetNormalizedRotation(neckOne.LocalEulerAngles());
    const engine::Vec3 upper = GetNormalizedRotation(neckTwo.LocalEulerAngles());
    const engine::Vec3 sum =
        engine::Vec3(lower.x, 0.0f, lower.z) + upper + GetNormalizedRotation(head.LocalEulerAngles());
    const engine::Quat turn = engine::FromEuler(sum * headCorrectionAxisWeights);
    const engine::Vec3 angles = engine::ToEuler(turn);
    head.SetLocalRotation(turn);
    neckOne.SetLocalEulerAngles({lower.x + upper.x, angles.y, angles.z});
    neckTwo.SetLocalEulerAngles({0.0f, angles.y, angles.z});
}

engine::Vec3 PlayerCorrectiveBlends::GetNormalizedRotation(engine::Vec3 degrees) {
    const auto normalized = [](float angle) { return angle > 180.0f ? angle - 360.0f : angle; };
    return {normalized(degrees.x), normalized(degrees.y), normalized(degrees.z)};
}

void PlayerCorrectiveBlends::SetDefaultRotationValues() {
    for (PlayerCorrective& corrective : playerCorrectives) {
        corrective.defaultRotationSet = false;
        corrective.defaultAngleFromAxis = 0.0f;
        corrective.defaultCorrectiveJointRotation = engine::kNoRotation;
        corrective.defaultCorrectiveJointLocalRotation = engine::kNoRotation;
    }
    const bool wasEnabled = std::exchange(correctivesEnabled, true);
    SetupPlayerReferences();
    correctivesEnabled = wasEnabled;
}

void PlayerCorrectiveBlends::UpdateBlendShapes() const {
    for (const PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.correctiveJointType != eJointType::joint_Unknown) {
            WriteWeight(corrective);
        }
    }
}

void PlayerCorrectiveBlends::Dispose() {
    correctivesEnabled = false;
    headCorrectionEnabled = false;
    headCorrectionLodTypes.clear();
    playerCorrectives.clear();
    playerReferences = nullptr;
}

}  // namespace game
