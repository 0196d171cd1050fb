/*
 * Steers a character from the stick and buttons and passes the outcome to its animator as
 * parameters and triggers. Each update looks for a base to tag, stores a stick sample, steers by
 * the average of the stored samples and then handles the buttons. The speed at which the stick
 * turns, taken from two single samples, decides when a pivot begins and ends. Foot placement and
 * looking at the target happen apart from this, in OnAnimatorIK, which relies on the feet found in
 * OnStart.
 */
#include "game/animation/look_at/charachter_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

ENGINE_TYPE(CharachterController, LookAtFollower) {
    ENGINE_FIELD(maxAngle);
    ENGINE_FIELD(cam);
    ENGINE_FIELD(basesTransforms);
    ENGINE_FIELD(offset);
}

void CharachterController::OnStart() {
    constexpr float kFootOnBaseTime = 0.476f;
    LookAtFollower::OnStart();
    if (animator) {
        leftFoot = animator->BodyPartNode(engine::BodyPart::LeftFoot);
        rightFoot = animator->BodyPartNode(engine::BodyPart::RightFoot);
    }
    // ApproachBase reads this entry, so it has to be set before the first update.
    matchTargetTimesForRunSpeeds[0] = {0.0f, kFootOnBaseTime};
}

// Looks at the current state only, so a state still being blended in does not count yet.
bool CharachterController::IsAnimPlaying(int hash) const {
    return animator->CurrentState().fullPathHash == hash;
}

// Unlike IsAnimPlaying, this also accepts the state being blended in.
bool CharachterController::IsTaggedAnimPlaying(int hash) const {
    return animator->CurrentState().tagHash == hash || animator->NextState().tagHash == hash;
}

// ReadStick has to come before Steer, which would otherwise work with the samples of the previous
// frame.
void CharachterController::OnUpdate() {
    ApproachBase();
    ReadStick();
    Steer();
    ReadButtons();
}

void CharachterController::ApproachBase() {
    constexpr float kTagDistance = 1.0f;
    const Vec3 base = basesTransforms.at(0)->Position();
    const Vec3 toBase = base - GetNode().Position();
    // The dot product is positive only for a base in front: one 0.5 ahead passes, one 0.5 behind
    // does not.
    if (engine::Length(toBase) >= kTagDistance || engine::Dot(GetNode().Forward(), toBase) <= 0.0f) {
        return;
    }
    animator->SetInt("baseType", 0);
    animator->SetTrigger("tagBase");
    // The trigger above starts the move into the tagging state. Matching the foot to the base
    // waits until no transition is running, so it normally happens in a later update.
    if (!animator->IsInTransition() && IsTaggedAnimPlaying(TagUpHash)) {
        const MatchTargetTimes& times = matchTargetTimesForRunSpeeds.at(0);
        animator->MatchTarget({.position = base,
                               .part = engine::BodyPart::RightFoot,
                               .startTime = times.startTime,
                               .endTime = times.endTime});
    }
}

// Rescales the length so that movement starts from 0 at the edge of the dead zone instead of
// jumping to 0.3: a length of 0.65 becomes 0.35 / 0.7 = 0.5, and 1 stays 1. The early zero also
// keeps a centred stick from being divided by its zero length.
Vec2 CharachterController::ApplyDeadZone(Vec2 stick) {
    constexpr float kDeadZone = 0.3f;
    const float length = engine::Length(stick);
    return length < kDeadZone ? Vec2(0.0f) : stick / length * ((length - kDeadZone) / (1.0f - kDeadZone));
}

void CharachterController::ReadStick() {
    // The keyboard and the first controller steer it; the stick's inputs are named after their device.
    constexpr int kStickPad = 0;
    const InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    xValue = inputs.GetAxis(InputUtils::GetInputName(InputUtils::eInput::AnalogHorizontal, kStickPad));
    yValue = inputs.GetAxis(InputUtils::GetInputName(InputUtils::eInput::AnalogVertical, kStickPad));
    const Vec2 input = ApplyDeadZone({xValue, yValue});
    // Adding x and y together on each call keeps their indices aligned, which
    // CompareAnglePSVeclocity needs to rebuild a stick position.
    afvXaxis.Add(input.x);
    afvYaxis.Add(input.y);
    afvSqrMagnitude.Add(engine::SqrLength(input));
}

void CharachterController::Steer() {
    constexpr float kDebugLineHeight = 2.0f;
    constexpr int kIdleFrames = 5;
    const Vec2 stick(afvXaxis.Average(), afvYaxis.Average());
    // Flattening the view keeps a camera that looks down from tilting the movement into the
    // ground.
    const Vec3 view = engine::ProjectOnPlane(cam->GetNode().Forward(), engine::kUp);
    const Vec3 forward = GetNode().Forward();
    // The stick is read relative to the camera. Its y is negated, so a negative y moves along the
    // view.
    const Vec3 move = engine::LookRotation(view) * Vec3(stick.x, 0.0f, -stick.y);

    auto& lines = engine::Global<engine::DebugLines>();
    const Vec3 above = GetNode().Position() + engine::kUp * kDebugLineHeight;
    lines.Line(above, above + move, engine::kGreen);
    lines.Line(above, above + engine::Cross(forward, move), engine::kRed);
    lines.Line(above, above + forward, engine::kMagenta);

    UpdatePivot(engine::SignedAngle(forward, move, engine::kUp));
    // A trigger stays set until a transition uses it, so it is cleared once the stick moves; a
    // stale one could send a running character to idle.
    if (afvSqrMagnitude.ShouldIdle(kIdleFrames)) {
        animator->SetTrigger("shouldIdle");
    } else {
        animator->ResetTrigger("shouldIdle");
    }

    const Vec3 blend = engine::AngleAxis(engine::SignedAngle(forward, view, engine::kUp), engine::kUp) * move;
    for (const char* parameter : {"BackPedalX", "flyBallX", "lean"}) {
        animator->SetFloat(parameter, blend.x);
    }
    for (const char* parameter : {"BackPedalY", "flyBallY"}) {
        animator->SetFloat(parameter, blend.z);
    }
    animator->SetFloat("runningSpeed", engine::Length(stick));
}

// Two thresholds keep the pivot from flickering: a turn at 400 degrees per second sets willPivot,
// 100 leaves it set, and 2 clears it.
void CharachterController::UpdatePivot(float turnAngle) {
    constexpr float kSettledDegreesPerSecond = 3.0f;
    constexpr float kFlickDegreesPerSecond = 300.0f;
    constexpr float kMaxSteeringDegrees = 90.0f;
    if (willPivot && CompareAnglePSVeclocity(kSettledDegreesPerSecond, Comparison::lessThan)) {
        willPivot = false;
        // Here the angle is written even at 90 degrees or more, which the check at the end would
        // hold back.
        if (isNotPivoting) {
            animator->SetFloat("Angle", turnAngle);
        }
    } else if (!willPivot && CompareAnglePSVeclocity(kFlickDegreesPerSecond, Comparison::greaterThan)) {
        willPivot = true;
    }
    if (std::abs(turnAngle) < kMaxSteeringDegrees) {
        animator->SetFloat("Angle", turnAngle);
    }
}

void CharachterController::ReadButtons() {
    const auto& devices = engine::Global<engine::Devices>();
    const engine::Pad& pad = devices.PadAt(0);
    const bool inFlyBallMotion = IsAnimPlaying(FlyballMotionStateHash);
    if ((devices.WasPressed(engine::Key::F) || pad.Button(engine::PadButton::South).WasReleased()) &&
        !inFlyBallMotion) {
        const Vec3 toTarget = lookAtTarget->Position() - GetNode().Position();
        // Negative when the target is more than 90 degrees off the facing direction. It is set
        // before the trigger so that the transition finds it up to date.
        animator->SetBool("targetBehind", engine::Dot(toTarget, GetNode().Forward()) < 0.0f);
        animator->SetTrigger("toFlyBall");
    }
    if (devices.WasPressed(engine::Key::G) || pad.Button(engine::PadButton::East).WasReleased()) {
        // Works as a toggle between locomotion and the two backward motions; in other states the
        // press does nothing.
        if (IsAnimPlaying(LocomotionStateHash)) {
            animator->SetTrigger("locomotionToBackPedal");
        } else if (inFlyBallMotion || IsAnimPlaying(BackPedalMotionStateHash)) {
            animator->SetTrigger("backToLocomotion");
        }
    }
}

// Divides the angle between the stick samples at indices 0 and 1 by the frame time: 5 degrees in
// 0.02 s is 250 degrees per second.
bool CharachterController::CompareAnglePSVeclocity(float velocityThreshold, Comparison than) const {
    constexpr float kMaxLoggedDegreesPerSecond = 4000.0f;
    const float angle = engine::Angle(Vec2(afvXaxis.GetValueAtIndex(0), afvYaxis.GetValueAtIndex(0)),
                                      Vec2(afvXaxis.GetValueAtIndex(1), afvYaxis.GetValueAtIndex(1)));
    // Without the zero case, an unmoved stick in a frame of zero length would give 0 / 0, a NaN
    // that fails both comparisons.
    const float angularVelocity = angle == 0.0f ? 0.0f : angle / engine::Time::Delta();
    // The limit affects the log only; the comparison below still uses the full value.
    if (angularVelocity < kMaxLoggedDegreesPerSecond) {
        engine::LogInfo("Current Angular Velocity: {}", angularVelocity);
    }
    switch (than) {
        case Comparison::greaterThan:
            return velocityThreshold < angularVelocity;
        case Comparison::lessThan:
            return angularVelocity < velocityThreshold;
    }
    engine::LogError("Unkown comparison in CompareAnglePSVelocity");
    return false;
}

Vec3 CharachterController::DetermineFootPosition(const engine::Node& foot) const {
    constexpr float kProbeLength = 1.0f;
    // The ray starts half a unit above the foot and ends half a unit below it, so a base is found
    // even when the foot has sunk slightly into it.
    const auto hit =
        engine::physics::Raycast(foot.Position() + engine::kUp * (kProbeLength / 2), engine::kDown, kProbeLength);
    if (hit && hit->collider->GetNode().Name().starts_with("BaseCollider")) {
        return hit->point + GetNode().Up() * offset.y;
    }
    return foot.Position();
}

void CharachterController::OnAnimatorIK(int /*layerIndex*/) {
    leftFootPos = DetermineFootPosition(*leftFoot);
    rightFootPos = DetermineFootPosition(*rightFoot);
    // A weight of 0 switches the goal off; otherwise the animator's own parameter sets how
    // strongly the foot is held.
    leftFootWeight = positionLeftFoot ? animator->GetFloat("leftFoot") : 0.0f;
    rightFootWeight = positionRightFoot ? animator->GetFloat("rightFoot") : 0.0f;
    animator->SetLimbGoal(engine::BodyPart::LeftFoot, leftFootPos, leftFootWeight);
    animator->SetLimbGoal(engine::BodyPart::RightFoot, rightFootPos, rightFootWeight);
    if (lookAtTarget) {
        const float angle = TurnChestAndMeasureAngle();
        // In the neck's own space, z tells how far ahead the target is. A target too far back, or
        // none, ends in LookAway, while one ahead but beyond maxAngle still goes to
        // LookAtFollowPoint, with false.
        if (Neck().InverseTransformPoint(lookAtTarget->Position()).z > lookThreshhold) {
            LookAtFollowPoint(angle < maxAngle);
            return;
        }
    }
    LookAway();
}

}  // namespace game
