#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class LodGroup;
class Node;
class VirtualCamera;
}  // namespace engine

namespace game {

/// The camera rig of the character viewer, flown round the figure with the first pad or the keyboard: the right stick
/// orbits, the direction pad pans, the bumpers dolly and the triggers turn the figure. It also jumps to fixed
/// framings of the body, and moves along its view until a chosen level of detail of the figure is drawn.
class ViewerNavigation : public engine::Component {
    ENGINE_DESCRIBED(ViewerNavigation);

public:
    ENGINE_NESTED_ENUM(eBodyTransform, Face, Back, Chest, Feet, Reset);

    /// The level-of-detail search gives up after this many steps of 10 units.
    static constexpr int kMostLodSearchSteps = 60;
    static constexpr float kLodSearchStep = 10.0f;

    void SetCameraToFace() { SetCameraToBodyTransform(eBodyTransform::Face); }
    void SetCameraToBack() { SetCameraToBodyTransform(eBodyTransform::Back); }
    void SetCameraToChest() { SetCameraToBodyTransform(eBodyTransform::Chest); }
    void SetCameraToFeet() { SetCameraToBodyTransform(eBodyTransform::Feet); }
    void ResetCamera() { SetCameraToBodyTransform(eBodyTransform::Reset); }
    void SetCameraToBodyTransform(eBodyTransform bodyTransform);
    /// The view of the batter that a match gives.
    void SetCameraToGameplay();
    /// Moves towards the figure, or away, until the renderers of `desiredLOD` are drawn; a new request ends an
    /// earlier one.
    void SetCameraBasedOnLOD(int currentLOD, int desiredLOD, engine::LodGroup& lodGroup);
    /// Turns the rig to look at a point, and goes on orbiting from there.
    void LookAt(engine::Vec3 point);

    /// The camera that the viewer looks through.
    engine::Ref<engine::Camera> viewCamera;
    float Yaw() const { return xRot; }
    float Pitch() const { return yRot; }

    static float ClampAngle(float angle, float min, float max);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    engine::Routine SearchForLod(int desiredLOD, engine::Ref<engine::LodGroup> lodGroup, bool closer, int request);
    void TakeAnglesFromRig();
    void SetFieldOfView(float degrees);
    void Move(engine::Vec3 local);

    engine::Ref<engine::Node> modelTransform;
    /// How fast the right stick turns the view about the vertical: degrees per 50 frames at full stick.
    float xRotSpeed = 20.0f;
    /// How fast it tilts the view, likewise.
    float yRotSpeed = 20.0f;
    /// How fast the pad moves the view sideways: metres per 50 frames.
    float xMoveSpeed = 20.0f;
    /// How fast it moves the view up and down, likewise.
    float yMoveSpeed = 20.0f;
    /// How fast the view moves in and out: metres per 50 frames.
    float zMoveSpeed = 5.0f;
    /// How fast the figure turns: degrees per 50 frames.
    float charRotationSpeed = 10.0f;
    engine::Ref<engine::Node> faceTransform;
    engine::Ref<engine::Node> backTransform;
    engine::Ref<engine::Node> chestTransform;
    engine::Ref<engine::Node> feetTransform;
    engine::Ref<engine::Node> faceJointTransform;
    engine::Ref<engine::Node> backJointTransform;
    engine::Ref<engine::Node> chestJointTransform;
    engine::Ref<engine::Node> feetJointTransform;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    float xRot = 0.0f;
    float yRot = 0.0f;
    float xMove = 0.0f;
    float yMove = 0.0f;
    float zMove = 0.0f;
    float charRot = 0.0f;
    /// Counts the level-of-detail requests, so that only the newest search moves the rig.
    int _lodRequest = 0;
};

}  // namespace game
