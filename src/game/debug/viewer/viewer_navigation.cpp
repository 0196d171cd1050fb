/*
 * Moves the viewer's camera rig once per late update from pad input, and jumps it to fixed
 * framings or searches along its view for a level of detail. The stick turns the rig through two
 * stored angles, xRot and yRot, while panning and dollying go through Move in the rig's own axes.
 * Code that sets the rig's rotation by other means must call TakeAnglesFromRig afterwards, or the
 * next stick input would turn the view from stale angles. The level search is a routine that
 * spreads its steps over frames and stops when a newer request raises the shared counter.
 */
#include "game/debug/viewer/viewer_navigation.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"

namespace game {
namespace {

/// The steps are per frame, whatever its length, as the speeds were tuned for it.
constexpr float kStepPerFrame = 0.02f;
constexpr float kBodyFieldOfView = 45.0f;
constexpr float kGameplayFieldOfView = 41.0f;
constexpr engine::Vec3 kResetPlace{0.0f, 1.0f, 0.0f};
// The equal x and z offsets belong with the 45 degree turn below: together they point the view
// diagonally towards the vertical axis through the origin. Change them together.
constexpr engine::Vec3 kGameplayPlace{-2.99f, 3.3f, -2.99f};
constexpr engine::Vec3 kGameplayAngles{19.1f, 45.0f, 0.0f};
constexpr int kNavigationPad = 0;

bool IsNavigationInputHeld(InputUtils::eInput input) {
    return InputManagerAbstractionLayer::Instance()->GetButton(InputUtils::GetInputName(input, kNavigationPad));
}

bool WasNavigationInputPressed(InputUtils::eInput input) {
    return InputManagerAbstractionLayer::Instance()->GetButtonDown(InputUtils::GetInputName(input, kNavigationPad));
}

float NavigationAxis(InputUtils::eInput input) {
    return InputManagerAbstractionLayer::Instance()->GetAxis(InputUtils::GetInputName(input, kNavigationPad));
}

}  // namespace

ENGINE_TYPE(ViewerNavigation, engine::Component) {
    ENGINE_FIELD(modelTransform);
    ENGINE_FIELD(xRotSpeed);
    ENGINE_FIELD(yRotSpeed);
    ENGINE_FIELD(xMoveSpeed);
    ENGINE_FIELD(yMoveSpeed);
    ENGINE_FIELD(zMoveSpeed);
    ENGINE_FIELD(charRotationSpeed);
    ENGINE_FIELD(faceTransform);
    ENGINE_FIELD(backTransform);
    ENGINE_FIELD(chestTransform);
    ENGINE_FIELD(feetTransform);
    ENGINE_FIELD(faceJointTransform);
    ENGINE_FIELD(backJointTransform);
    ENGINE_FIELD(chestJointTransform);
    ENGINE_FIELD(feetJointTransform);
    ENGINE_FIELD(viewCamera);
    ENGINE_FIELD(virtualCamera);
    type.Method("SetCameraToFace", &ViewerNavigation::SetCameraToFace);
    type.Method("SetCameraToBack", &ViewerNavigation::SetCameraToBack);
    type.Method("SetCameraToChest", &ViewerNavigation::SetCameraToChest);
    type.Method("SetCameraToFeet", &ViewerNavigation::SetCameraToFeet);
    type.Method("SetCameraToGameplay", &ViewerNavigation::SetCameraToGameplay);
    type.Method("ResetCamera", &ViewerNavigation::ResetCamera);
}

// Takes off or adds at most one full turn, and only beyond 360 degrees either way, before
// clamping. With limits of -180 and 180, 370 becomes 10, but 270 is not wrapped and becomes 180.
// The minimum must not exceed the maximum.
float ViewerNavigation::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return std::clamp(angle, min, max);
}

void ViewerNavigation::OnCreate() {
    if (engine::Node* background = engine::FindNode("UIBackgroundLayer")) {
        background->SetActive(false);
    }
}

void ViewerNavigation::Move(engine::Vec3 local) {
    engine::Node& rig = GetNode();
    // Rotating the step by the rig's rotation makes it follow the view: with the rig turned 90
    // degrees about the vertical, a step along local z moves it along the world's x axis.
    rig.SetPosition(rig.Position() + rig.Rotation() * local);
}

void ViewerNavigation::OnLateUpdate() {
    using enum InputUtils::eInput;
    const engine::Vec2 pad = InputUtils::GetInputDirection(kNavigationPad, false, true);
    const engine::Vec2 stick = InputUtils::GetRightStickDirection(kNavigationPad);
    // A stick at rest skips the write, so a rotation set by a framing or by LookAt stays
    // untouched. At full stick and the default speed of 20, a frame turns the view by 20 * 0.02 =
    // 0.4 degrees.
    if (stick != engine::Vec2(0.0f)) {
        xRot -= stick.x * xRotSpeed * kStepPerFrame;
        yRot -= stick.y * yRotSpeed * kStepPerFrame;
        yRot = ClampAngle(yRot, -180.0f, 180.0f);
        // The names are crossed: xRot, driven by the stick's x, is the turn about the vertical y
        // axis, and yRot is the tilt about the x axis. Roll is written as zero.
        GetNode().SetEulerAngles({yRot, xRot, 0.0f});
    }
    if (pad != engine::Vec2(0.0f)) {
        // xMove, yMove, zMove and charRot hold a single frame's step, not a running total, since
        // Move and Rotate add to the present pose. Panning comes after the stick, so it uses the
        // rotation just set.
        xMove = pad.x * xMoveSpeed * kStepPerFrame;
        yMove = pad.y * yMoveSpeed * kStepPerFrame;
        Move({xMove, yMove, 0.0f});
    }
    // With both bumpers held the left one wins, and the left trigger likewise below. The default
    // speed of 5 gives 0.1 units a frame.
    if (IsNavigationInputHeld(UI_LeftBumper)) {
        zMove = zMoveSpeed * kStepPerFrame;
        Move({0.0f, 0.0f, zMove});
    } else if (IsNavigationInputHeld(UI_RightBumper)) {
        zMove = -zMoveSpeed * kStepPerFrame;
        Move({0.0f, 0.0f, zMove});
    }
    if (modelTransform) {
        // The trigger is read as an axis but just tested against zero, so a light pull turns the
        // figure as fast as a full one.
        if (NavigationAxis(LeftTrigger) != 0.0f) {
            charRot = -charRotationSpeed * kStepPerFrame;
            modelTransform->Rotate({0.0f, charRot, 0.0f});
        } else if (NavigationAxis(RightTrigger) != 0.0f) {
            charRot = charRotationSpeed * kStepPerFrame;
            modelTransform->Rotate({0.0f, charRot, 0.0f});
        }
    }
    // Reset acts on the press, not while held, and comes last so that it overrides this frame's
    // other movement of the rig.
    if (WasNavigationInputPressed(UI_Action2)) {
        ResetCamera();
    }
}

void ViewerNavigation::TakeAnglesFromRig() {
    const engine::Vec3 angles = GetNode().EulerAngles();
    xRot = angles.y;
    yRot = angles.x;
}

void ViewerNavigation::SetFieldOfView(float degrees) {
    if (virtualCamera) {
        virtualCamera->fieldOfView = degrees;
    }
    if (viewCamera) {
        viewCamera->fieldOfView = degrees;
    }
}

void ViewerNavigation::SetCameraToBodyTransform(eBodyTransform bodyTransform) {
    // Each framing pairs two nodes: the first gives the rig's position, the second its rotation.
    // Reset has no pair, and it shares the fallback below with any framing that lacks one of its
    // nodes.
    const auto preset = [&]() -> std::pair<engine::Node*, engine::Node*> {
        switch (bodyTransform) {
            case eBodyTransform::Face:
                return {faceJointTransform, faceTransform};
            case eBodyTransform::Back:
                return {backJointTransform, backTransform};
            case eBodyTransform::Chest:
                return {chestJointTransform, chestTransform};
            case eBodyTransform::Feet:
                return {feetJointTransform, feetTransform};
            default:
                return {nullptr, nullptr};
        }
    }();
    if (preset.first != nullptr && preset.second != nullptr) {
        GetNode().SetPosition(preset.first->Position());
        GetNode().SetRotation(preset.second->Rotation());
    } else {
        GetNode().SetPosition(kResetPlace);
        GetNode().SetRotation(engine::kNoRotation);
    }
    TakeAnglesFromRig();
    SetFieldOfView(kBodyFieldOfView);
}

void ViewerNavigation::SetCameraToGameplay() {
    GetNode().SetPosition(kGameplayPlace);
    GetNode().SetEulerAngles(kGameplayAngles);
    TakeAnglesFromRig();
    SetFieldOfView(kGameplayFieldOfView);
}

void ViewerNavigation::LookAt(engine::Vec3 point) {
    // The direction is measured from the camera when there is one, since it need not stand where
    // the rig does. The point must differ from that position, because the difference becomes the
    // rig's forward direction.
    const engine::Vec3 from = viewCamera ? viewCamera->GetNode().Position() : GetNode().Position();
    GetNode().SetForward(point - from);
    TakeAnglesFromRig();
}

void ViewerNavigation::SetCameraBasedOnLOD(int currentLOD, int desiredLOD, engine::LodGroup& lodGroup) {
    if (currentLOD == desiredLOD) {
        return;
    }
    TakeAnglesFromRig();
    // A lower level number means moving closer: going from level 2 to 0 steps forward, from 0 to 2
    // backward. The raised counter is passed by value, so a search still running sees that its own
    // number is out of date.
    StartRoutine(SearchForLod(desiredLOD, &lodGroup, desiredLOD < currentLOD, ++_lodRequest));
}

engine::Routine ViewerNavigation::SearchForLod(int desiredLOD, engine::Ref<engine::LodGroup> lodGroup, bool closer,
                                               int request) {
    // Bounded: a level that is never drawn, as when the figure leaves the view, stops the search.
    for (int step = 0; step < kMostLodSearchSteps && request == _lodRequest && lodGroup && viewCamera; ++step) {
        if (lodGroup->LevelFor(*viewCamera) == desiredLOD) {
            co_return;
        }
        Move({0.0f, 0.0f, closer ? kLodSearchStep : -kLodSearchStep});
        // Waiting a frame after each step shows the movement gradually and lets a newer request
        // take over between steps.
        co_await engine::NextFrame();
    }
}

}  // namespace game
