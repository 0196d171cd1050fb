/*
 * Steers a character's look through the animator's inverse kinematics pass. OnLateUpdate moves a
 * helper node towards the target with damping, and the pass aims the look at that node while
 * lookAtWeight fades in or out. OnStart must run first, as it fetches the animator and creates the
 * helper node that the later steps dereference.
 */
#include "game/animation/look_at/look_at_follower.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"

namespace game {

ENGINE_TYPE(LookAtFollower, engine::Component) {
    ENGINE_FIELD(lookAtTarget);
    ENGINE_FIELD(lookSpeed);
    ENGINE_FIELD(lookThreshhold);
    ENGINE_FIELD(bodyWeight);
    ENGINE_FIELD(headWeight);
    ENGINE_FIELD(eyesWeight);
    ENGINE_FIELD(smoothTime);
}

ENGINE_TYPE(LookAtManager, LookAtFollower) {}

void LookAtFollower::OnStart() {
    animator = GetComponent<engine::Animator>();
    if (animator) {
        animator->OnIkPass.Add(this, &LookAtFollower::RelayIkPass);
    }
    followTargetObject = engine::CreateNode("followTargetObject");
    if (lookAtTarget) {
        prevLATPosition = lookAtTarget->Position();
        followTargetObject->SetPosition(prevLATPosition);
    }
}

void LookAtFollower::OnLateUpdate() {
    // prevLATPosition changes only while the target is within the cone, so after
    // isMaxHeightExceeded is set the goal stays at the last position seen there.
    const engine::Vec3 goal = isMaxHeightExceeded || !lookAtTarget ? prevLATPosition : lookAtTarget->Position();
    followTargetObject->SetPosition(
        engine::SmoothDamp(followTargetObject->Position(), goal, velocity, smoothTime, engine::Time::Delta()));
}

engine::Node& LookAtFollower::Neck() const {
    return *engine::Ref<engine::Node>(GetNode().FindDescendant("joint_Neck"));
}

// Dereferences lookAtTarget, so a caller must rule out null first, as LookAtManager::OnAnimatorIK
// does.
float LookAtFollower::TurnChestAndMeasureAngle() {
    const engine::Ref<engine::Node> chest = GetNode().FindDescendant("joint_TorsoB");
    chest->Rotate({0.0f, 90.0f, 0.0f});
    return engine::Angle(chest->Forward(), lookAtTarget->Position() - Neck().Position());
}

void LookAtFollower::LookAtFollowPoint(bool targetInCone) {
    if (targetInCone) {
        prevLATPosition = lookAtTarget->Position();
    } else {
        isMaxHeightExceeded = true;
    }
    // Each pass adds the frame's time multiplied by lookSpeed: at 1.65, a frame of 0.02 s adds
    // 0.033, so about 31 passes lead from 0 to full weight.
    lookAtWeight = lookAtWeight < 1.0f ? lookAtWeight + engine::Time::Delta() * lookSpeed : 1.0f;
    animator->SetLookAtPosition(followTargetObject->Position());
    animator->SetLookAtWeight(lookAtWeight, bodyWeight, headWeight, eyesWeight, 0.0f);
}

void LookAtFollower::LookAway() {
    const bool isLooking = lookAtWeight > std::numeric_limits<float>::denorm_min();
    lookAtWeight = isLooking ? lookAtWeight - engine::Time::Delta() * lookSpeed : 0.0f;
    animator->SetLookAtWeight(lookAtWeight);
}

void LookAtManager::OnAnimatorIK(int /*layerIndex*/) {
    constexpr float kMaxAngleDegrees = 85.0f;
    if (!lookAtTarget) {
        LookAway();
        return;
    }
    Neck().SetLocalRotation(engine::Inverse(Neck().LocalRotation()));
    const float angle = TurnChestAndMeasureAngle();
    engine::LogInfo("The angle difference is {}", angle);
    // In the character's own space z points ahead, so with a threshold of 0 a target behind gives
    // a negative z and the look fades out.
    if (GetNode().InverseTransformPoint(lookAtTarget->Position()).z > lookThreshhold) {
        LookAtFollowPoint(angle < kMaxAngleDegrees);
    } else {
        LookAway();
    }
}

}  // namespace game
