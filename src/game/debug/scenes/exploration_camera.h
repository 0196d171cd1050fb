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
    float sensitivity = 30.0f;
    float smoothing = 5.0f;
    float Speed = 0.1f;
    float MaxAcceleration = 4.0f;
    float tiltSmoothing = 50.0f;
    float FOVTransitionSpeed = 0.1f;
    float gravityAccelerationScale = 0.1f;
    bool HideCursor = false;
    bool ConstantMove = false;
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

    /// The pointer it hides shows again with the mouse's next move.
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    engine::Vec2 _smoothMouse{0.0f};
};

}  // namespace game::debug
