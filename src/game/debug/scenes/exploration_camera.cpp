/*
 * Flies a developer's camera in two stages. OnUpdate collects intent: mouse travel goes into Look,
 * and the shift key rescales Speed. Step, called from OnFixedUpdate, eases the view toward Look
 * and the three axis speeds toward Speed or zero, moves the node and then settles the zoom.
 * OnEnable seeds the angles and the field of view from which Step goes on.
 */
#include "game/debug/scenes/exploration_camera.h"

#include <algorithm>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game::debug {
namespace {

constexpr float kSlowest = 0.001f;
constexpr float kFastest = 100.0f;
constexpr float kNarrowestFov = 5.0f;
constexpr float kWidestFov = 120.0f;
constexpr float kPointerScale = 50.0f;

/// Eases a toward b by t, with t kept within 0 to 1.
float Ease(float a, float b, float t) {
    // The clamp keeps a setting below 1 from overshooting: a smoothing of 0.5 gives t = 2, which
    // becomes 1 and lands on b.
    return a + (b - a) * engine::Clamp01(t);
}

bool PadHeld(engine::PadButton button) {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    for (int slot = 0; slot < engine::Devices::kPadCount; ++slot) {
        if (devices.PadAt(slot).Button(button).IsHeld()) {
            return true;
        }
    }
    return false;
}

}  // namespace

ENGINE_TYPE(ExplorationCamera, engine::Component) {
    ENGINE_FIELD(sensitivity);
    ENGINE_FIELD(smoothing);
    ENGINE_FIELD(Speed);
    ENGINE_FIELD(MaxAcceleration);
    ENGINE_FIELD(tiltSmoothing);
    ENGINE_FIELD(FOVTransitionSpeed);
    ENGINE_FIELD(gravityAccelerationScale);
    ENGINE_FIELD(HideCursor);
    ENGINE_FIELD(ConstantMove);
    ENGINE_FIELD(ApplyGravity);
}

void ExplorationCamera::OnEnable() {
    if (HideCursor) {
        engine::Global<engine::Devices>().HoldCursorHidden(true);
        _isHidingCursor = true;
    }
    if (const engine::Camera* camera = GetComponent<engine::Camera>()) {
        FOV = initialFOV = camera->fieldOfView;
    }
    const engine::Vec3 angles = GetNode().EulerAngles();
    // Look keeps the yaw in x and the negated pitch in y, and Step negates y back: a pitch of 10
    // and a yaw of 30 are stored as {30, -10}. Filling both vectors alike leaves nothing to ease
    // on the first step.
    Look = _smoothMouse = {angles.y, -angles.x};
}

void ExplorationCamera::OnDisable() {
    // The exchange gives back only a hold that OnEnable took, even if HideCursor has changed
    // since.
    if (std::exchange(_isHidingCursor, false)) {
        engine::Global<engine::Devices>().HoldCursorHidden(false);
    }
}

void ExplorationCamera::OnDestroy() {
    engine::Global<engine::Devices>().HoldCursorHidden(false);
}

void ExplorationCamera::OnPointerMoved(engine::Vec2 delta) {
    Look.x += delta.x * sensitivity / kPointerScale;
    Look.y += delta.y * sensitivity / kPointerScale;
}

void ExplorationCamera::OnBoost(bool down) {
    // The speed before the boost is not remembered, so each press needs its release: with a factor
    // of 4, 0.1 goes to 0.4 and back to 0.1.
    Speed = down ? Speed * MaxAcceleration : Speed / MaxAcceleration;
}

void ExplorationCamera::OnUpdate() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    // The devices count y upwards, so a drag up looks up.
    if (devices.MouseDelta() != engine::Vec2(0.0f)) {
        OnPointerMoved(devices.MouseDelta());
    }
    if (devices.WasPressed(engine::Key::LeftShift)) {
        OnBoost(true);
    } else if (devices.WasReleased(engine::Key::LeftShift)) {
        OnBoost(false);
    }
}

void ExplorationCamera::OnFixedUpdate() {
    Step();
}

void ExplorationCamera::Step() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    const float ease = 1.0f / smoothing;
    tilt = Ease(tilt, 0.0f, 1.0f / tiltSmoothing);
    _smoothMouse.x = Ease(_smoothMouse.x, Look.x, ease);
    _smoothMouse.y = Ease(_smoothMouse.y, Look.y, ease);
    GetNode().SetLocalEulerAngles({-_smoothMouse.y, _smoothMouse.x, tilt});

    using engine::Key;
    if (devices.IsHeld(Key::W) || ConstantMove) {
        speedZ = Ease(speedZ, Speed, ease);
    }
    if (devices.IsHeld(Key::S)) {
        speedZ = Ease(speedZ, -Speed, ease);
    }
    if (devices.IsHeld(Key::A)) {
        speedX = Ease(speedX, -Speed, ease);
    }
    if (devices.IsHeld(Key::D)) {
        speedX = Ease(speedX, Speed, ease);
    }
    if (devices.IsHeld(Key::Q) || PadHeld(engine::PadButton::LeftBumper)) {
        speedY = Ease(speedY, -Speed, ease);
    }
    if (devices.IsHeld(Key::E) || PadHeld(engine::PadButton::RightBumper)) {
        speedY = Ease(speedY, Speed, ease);
    }
    // The decay also runs while a key is held, so a held key settles below Speed: with smoothing 5
    // each step takes v to (0.8v + 0.2 Speed) * 0.8, which levels out at 4/9 of Speed.
    speedZ = Ease(speedZ, 0.0f, ease);
    speedY = Ease(speedY, 0.0f, ease);
    speedX = Ease(speedX, 0.0f, ease);

    MovementDirection = {speedX, speedY, speedZ};
    if (ApplyGravity) {
        // Gravity joins the movement alone, not speedY, so the pull stays even rather than
        // building up from step to step.
        MovementDirection += engine::physics::Gravity() * gravityAccelerationScale;
    }
    engine::Node& node = GetNode();
    node.SetPosition(node.Position() + node.Right() * MovementDirection.x + node.Up() * MovementDirection.y +
                     node.Forward() * MovementDirection.z);
    Speed = std::clamp(Speed, kSlowest, kFastest);

    const bool zooming = devices.Button(engine::MouseButton::Right).IsHeld();
    if (zooming && devices.IsHeld(Key::C) && FOV > kNarrowestFov) {
        FOV -= 1.0f;
    }
    if (zooming && devices.IsHeld(Key::Z) && FOV < kWidestFov) {
        FOV += 1.0f;
    }
    // The spring back waits for the right button, not for C or Z: from 40 toward 60 at a share of
    // 0.1 it goes to 42, then 43.8.
    if (!zooming) {
        FOV = Ease(FOV, initialFOV, FOVTransitionSpeed);
    }
    if (engine::Camera* camera = GetComponent<engine::Camera>()) {
        camera->fieldOfView = FOV;
    }
}

}  // namespace game::debug
