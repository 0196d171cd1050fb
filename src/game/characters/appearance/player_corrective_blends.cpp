/*
 * Turns joint angles into blend shape weights every update, then folds the bend of two neck joints
 * into the head in the late update. Setup looks the joints up through the shared PlayerReferences
 * and records a rest pose for each corrective that lacks one. OnUpdate compares the present angle
 * with that rest and writes the weight to the listed renderers, while OnLateUpdate rewrites neck
 * and head rotations. Both passes do nothing until the references and joints have been found, so
 * setup has to come first, and both act only at their listed levels of detail.
 */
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
    // Described together with defaultRotationSet: a corrective that arrives with the flag set
    // keeps this angle, as setup then does not measure again.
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

// Puts the rest rotation under the parent's present rotation, so the result follows the body,
// while GetCorrectiveJointDefaultDirection stays fixed in world space. The joint must be set and
// have a parent.
engine::Vec3 PlayerCorrective::GetCorrectiveJointDefaultLocalDirection() const {
    return correctiveJoint->Parent()->Rotation() * defaultCorrectiveJointLocalRotation * correctiveAxis;
}

void PlayerCorrective::SetDefaultRotation() {
    defaultCorrectiveJointRotation = correctiveJoint->Rotation();
    defaultCorrectiveJointLocalRotation = correctiveJoint->LocalRotation();
    defaultRotationSet = true;
    // Measured exactly as in UpdateCorrectiveValues, so for a rest angle of 1 degree or more the
    // share there is 0 while this pose holds.
    defaultAngleFromAxis = engine::Angle(GetCorrectiveJointDirection(), GetAxisJointDirection());
}

// An empty list matches no level, so OnUpdate leaves such a corrective alone.
bool PlayerCorrective::IsLodTypeActive(eLODType lod) const {
    return std::ranges::count(lodTypes, lod) > 0;
}

void PlayerCorrective::UpdateCorrectiveValues() {
    currentAngleFromAxis = engine::Angle(GetCorrectiveJointDirection(), GetAxisJointDirection());
    // With a rest angle of 90 degrees, 45 gives 0.5, 0 gives 1 and 120 gives about -0.33, as
    // nothing is clamped here. The floor of 1 degree keeps the division finite when the axes
    // already align at rest.
    currentAngleToAxisPercentage = 1.0f - currentAngleFromAxis / std::max(defaultAngleFromAxis, 1.0f);
    // The start is clamped first because it is the lower bound for the end: 0.6 and 0.4 become 0.6
    // and 0.6, which GetBlendShapeValue treats as a step.
    thresholdStartPercentage = engine::Clamp01(thresholdStartPercentage);
    thresholdEndPercentage = engine::Clamp(thresholdEndPercentage, thresholdStartPercentage, 1.0f);
}

int PlayerCorrective::GetBlendShapeValue() {
    constexpr int kFullWeight = 100;
    // The curve is skipped at exactly 0, so one that does not begin at zero still feeds 0 in at
    // rest.
    const float shaped = currentAngleToAxisPercentage == 0.0f ? 0.0f : curve.Evaluate(currentAngleToAxisPercentage);
    // Equal thresholds leave no range to remap over, so the weight jumps from 0 to 100 just above
    // the start.
    if (thresholdStartPercentage >= thresholdEndPercentage) {
        currentBlendShapeValue = shaped > thresholdStartPercentage ? kFullWeight : 0;
    } else {
        // With thresholds of 0.25 and 0.75, a shaped share of 0.5 lies halfway and gives 50.
        // Fractions are cut off, not rounded.
        currentBlendShapeValue = engine::TruncateToInt(
            utils::MathUtils::Remap(shaped, thresholdStartPercentage, thresholdEndPercentage, 0.0f, kFullWeight, true));
    }
    return currentBlendShapeValue;
}

void PlayerCorrective::Dispose() {
    axisJoint = nullptr;
    correctiveJoint = nullptr;
    // With the types unknown too, SetupPlayerCorrectives does not look the joints up again.
    axisJointType = eJointType::joint_Unknown;
    correctiveJointType = eJointType::joint_Unknown;
    playerRendererTypes = {};
}

void PlayerCorrectiveBlends::OnStart() {
    if (correctivesEnabled || headCorrectionEnabled) {
        SetupPlayerReferences(false);
    }
}

// Both toggles look the joints up again, so that switching the shapes on after the head correction took the model's
// index still finds their joints.
void PlayerCorrectiveBlends::ToggleCorrectiveBlends(bool enabled) {
    correctivesEnabled = enabled;
    SetupPlayerReferences(false);
}

void PlayerCorrectiveBlends::ToggleHeadCorrection(bool enabled) {
    headCorrectionEnabled = enabled;
    SetupPlayerReferences(false);
}

void PlayerCorrectiveBlends::SetupPlayerReferences(bool editorMode) {
    if (!playerReferences) {
        playerReferences = GetComponent<PlayerReferences>();
    }
    if (!playerReferences) {
        return;
    }
    // The index has to be filled before the two setups below ask it for joints.
    if (editorMode && !IsPlayerReferencesValid()) {
        playerReferences->PopulateDicts();
    }
    if (correctivesEnabled) {
        SetupPlayerCorrectives();
    }
    if (headCorrectionEnabled) {
        SetupHeadCorrection();
    }
}

// The toggles can run this many times. Joints are looked up anew each time, but a rest pose once
// taken is kept, so switching on in mid-movement does not shift it.
void PlayerCorrectiveBlends::SetupPlayerCorrectives() {
    for (PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.axisJointType != eJointType::joint_Unknown) {
            corrective.axisJoint = playerReferences->GetJointTransform(corrective.axisJointType);
        }
        if (corrective.correctiveJointType == eJointType::joint_Unknown) {
            continue;
        }
        corrective.correctiveJoint = playerReferences->GetJointTransform(corrective.correctiveJointType);
        // The pose at set-up is the rest pose; without an axis there is no rest angle to take.
        if (!corrective.defaultRotationSet && corrective.axisJoint) {
            corrective.SetDefaultRotation();
        }
    }
}

void PlayerCorrectiveBlends::SetupHeadCorrection() {
    neckOneTransform = playerReferences->GetJointTransform(eJointType::joint_Neck);
    neckTwoTransform = playerReferences->GetJointTransform(eJointType::joint_Neck2);
    headTransform = playerReferences->GetJointTransform(eJointType::joint_Head);
}

bool PlayerCorrectiveBlends::IsPlayerReferencesValid() const {
    return playerReferences && !playerReferences->GetPlayerJointsDict().empty();
}

// An empty list passes the joint test, so a component with head correction alone depends on its
// switch and the index. The neck and head joints are not looked at.
bool PlayerCorrectiveBlends::IsSetup() const {
    return (correctivesEnabled || headCorrectionEnabled) && IsPlayerReferencesValid() &&
           std::ranges::all_of(playerCorrectives,
                               [](const PlayerCorrective& each) { return each.axisJoint && each.correctiveJoint; });
}

void PlayerCorrectiveBlends::OnUpdate() {
    if (!correctivesEnabled || !playerReferences) {
        return;
    }
    const eLODType lod = playerReferences->GetCurrentLODType();
    for (PlayerCorrective& corrective : playerCorrectives) {
        // A corrective passed over here writes nothing, so its shape is left at the last weight.
        if (corrective.axisJoint && corrective.correctiveJoint && corrective.IsLodTypeActive(lod)) {
            corrective.UpdateCorrectiveValues();
            WriteWeight(corrective);
        }
    }
}

void PlayerCorrectiveBlends::WriteWeight(PlayerCorrective& corrective) const {
    for (const ePlayerRendererType type : corrective.playerRendererTypes) {
        if (type == ePlayerRendererType::Unknown) {
            continue;
        }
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
    if (!neckOneTransform || !neckTwoTransform || !headTransform) {
        return;
    }
    engine::Node& neckOne = *neckOneTransform;
    engine::Node& neckTwo = *neckTwoTransform;
    engine::Node& head = *headTransform;
    // All three rotations are read before the first write, because the writes below replace the
    // very angles they are made from.
    const engine::Vec3 lower = GetNormalizedRotation(neckOne.LocalEulerAngles());
    const engine::Vec3 upper = GetNormalizedRotation(neckTwo.LocalEulerAngles());
    // The lower neck's y turn is left out; its x and z count, as do all three angles of the upper
    // neck and head.
    const engine::Vec3 sum =
        engine::Vec3(lower.x, 0.0f, lower.z) + upper + GetNormalizedRotation(head.LocalEulerAngles());
    const engine::Quat turn = engine::FromEuler(sum * headCorrectionAxisWeights);
    const engine::Vec3 angles = engine::ToEuler(turn);
    head.SetLocalRotation(turn);
    // The lower neck takes the x bend of both neck joints and the upper keeps none: 10 and 5
    // become 15 and 0. With weights of 1 and a head at 20, the head gets 35.
    neckOne.SetLocalEulerAngles({lower.x + upper.x, angles.y, angles.z});
    neckTwo.SetLocalEulerAngles({0.0f, angles.y, angles.z});
}

engine::Vec3 PlayerCorrectiveBlends::GetNormalizedRotation(engine::Vec3 degrees) {
    // 350 becomes -10 and 180 stays. Without this, an axis weight of 0.5 would turn 350 into 175
    // instead of -5. At most one turn is taken off, so angles above 540 would stay out of range.
    const auto normalized = [](float angle) { return angle > 180.0f ? angle - 360.0f : angle; };
    return {normalized(degrees.x), normalized(degrees.y), normalized(degrees.z)};
}

void PlayerCorrectiveBlends::SetDefaultRotationValues() {
    if (!IsPlayerReferencesValid()) {
        SetupPlayerReferences(true);
    }
    if (!playerReferences) {
        return;
    }
    for (PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.correctiveJointType != eJointType::joint_Unknown) {
            if (corrective.axisJointType != eJointType::joint_Unknown) {
                corrective.axisJoint = playerReferences->GetJointTransform(corrective.axisJointType);
            }
            corrective.correctiveJoint = playerReferences->GetJointTransform(corrective.correctiveJointType);
            if (corrective.axisJoint) {
                // Unlike setup, this replaces a rest pose that was already taken.
                corrective.SetDefaultRotation();
                continue;
            }
        }
        // Reached when a joint type is unknown or the axis joint was not found. Clearing the flag
        // lets a later setup measure the rest again.
        corrective.defaultCorrectiveJointRotation = engine::kNoRotation;
        corrective.defaultCorrectiveJointLocalRotation = engine::kNoRotation;
        corrective.defaultRotationSet = false;
        corrective.defaultAngleFromAxis = 0.0f;
    }
}

// Uses the share from the last UpdateCorrectiveValues without measuring the angles again, and
// ignores both the switch and the levels of detail.
void PlayerCorrectiveBlends::UpdateBlendShapes() {
    if (!playerReferences) {
        return;
    }
    for (PlayerCorrective& corrective : playerCorrectives) {
        if (corrective.correctiveJointType != eJointType::joint_Unknown) {
            WriteWeight(corrective);
        }
    }
}

void PlayerCorrectiveBlends::Dispose() {
    correctivesEnabled = false;
    headCorrectionEnabled = false;
    headCorrectionLodTypes.clear();
    playerReferences = nullptr;
    neckOneTransform = nullptr;
    neckTwoTransform = nullptr;
    headTransform = nullptr;
    for (PlayerCorrective& corrective : playerCorrectives) {
        corrective.Dispose();
    }
    playerCorrectives.clear();
}

}  // namespace game
