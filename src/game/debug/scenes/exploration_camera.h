#pragma once

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game::debug {

/// A camera that a developer flies through a scene: the mouse looks (smoothed), W A S D move along the camera's
/// axes, Q and E (or the pad's shoulder buttons) go down and up, Left Shift speeds up, and the right mouse button
/// with C or Z zooms the field of view, which springs back when it is let go.
class ExplorationCamera : public engine::Component {
    ENGINE_DESCRIBED(ExplorationCamera);

public:
    /// How far the view turns for a move of the pointer.
    float sensitivity = 30.0f;
    /// How many frames the speed takes to follow the keys; 1 follows at once.
    float smoothing = 5.0f;
    /// The speed of flight, in metres a frame; the shift key multiplies or divides it.
    float Speed = 0.1f;
    /// The factor by which the shift key changes the speed.
    float MaxAcceleration = 4.0f;
    /// How many frames the tilt takes to settle back.
    float tiltSmoothing = 50.0f;
    /// The share by which the field of view returns to its start each frame.
    float FOVTransitionSpeed = 0.1f;
    /// The share of gravity that pulls the camera down while gravity is on.
    float gravityAccelerationScale = 0.1f;
    /// Hides the pointer while the camera flies.
    bool HideCursor = false;
    /// Flies forward without the key.
    bool ConstantMove = false;
    /// Gravity pulls the camera down.
    bool ApplyGravity = false;

    engine::Vec2 Look{0.0f};
    engine::Vec3 MovementDirection{0.0f};
    float speedX = 0.0f;
    float speedY = 0.0f;
    float speedZ = 0.0f;
    float tilt = 0.0f;
    float FOV = 60.0f;
    float initialFOV = 60.0f;

    /// A pointer that moved by this many pixels, y upwards.
    void OnPointerMoved(engine::Vec2 delta);
    /// The boost of Left Shift going down or up.
    void OnBoost(bool down);
    /// One fixed step.
    void Step();

    /// The pointer that it hides stays hidden while it is enabled, and shows again once it is gone.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    engine::Vec2 _smoothMouse{0.0f};
    bool _isHidingCursor = false;
};

}  // namespace game::debug
