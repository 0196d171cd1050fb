/*
 * Flies a camera by reading one device's sticks and triggers in every update, then checks the
 * bumper that swaps it with the main camera. Steps are per frame and not scaled by time, so a
 * higher frame rate flies, turns and zooms faster.
 */
#include "game/camera/free_camera.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"

namespace game {

ENGINE_TYPE(FreeCamera, framework::Kelm_GameObject) {
    ENGINE_FIELD(flySpeed);
    ENGINE_FIELD(rotateSpeed);
    ENGINE_FIELD(_deviceNumber);
    ENGINE_FIELD(pos);
}

void FreeCamera::OnStart() {
    SetPosition(pos);
    _onFreeCam = true;
}

void FreeCamera::OnUpdate() {
    Fly();
    Zoom();
    const std::string& swap = InputUtils::GetInputName(InputUtils::eInput::UI_RightBumper, _deviceNumber);
    if (InputManagerAbstractionLayer::Instance()->GetButtonDown(swap)) {
        SwitchBetweenCameras();
    }
}

void FreeCamera::Fly() {
    engine::Node& node = GetNode();
    LStickDirection = InputUtils::GetInputDirection(_deviceNumber);
    const engine::Vec2 move = LStickDirection * flySpeed;
    node.SetPosition(node.Position() + node.Forward() * move.y + node.Right() * move.x);

    RStickDirection = InputUtils::GetRightStickDirection(_deviceNumber);
    const engine::Vec2 turn = RStickDirection * static_cast<float>(rotateSpeed);
    node.Rotate({turn.y, 0.0f, 0.0f});
    // Multiplying on the left turns about the world's up axis, not the node's tilted one, so
    // turning sideways adds no roll.
    node.SetRotation(engine::AngleAxis(turn.x, engine::kUp) * node.Rotation());
}

void FreeCamera::Zoom() {
    constexpr float kDegreesAFrame = 1.0f;
    constexpr float kWidestFieldOfView = 179.0f;
    const auto stepFor = [this](InputUtils::eInput trigger) {
        const float pull =
            InputManagerAbstractionLayer::Instance()->GetAxis(InputUtils::GetInputName(trigger, _deviceNumber));
        // How far a trigger is pulled makes no difference, and pulling both cancels out. At 178.5
        // degrees, one step wider gives 179.5, which the clamp cuts to 179.
        return pull != 0.0f ? kDegreesAFrame : 0.0f;
    };
    float& fieldOfView = GetComponent<engine::Camera>()->fieldOfView;
    fieldOfView += stepFor(InputUtils::eInput::LeftTrigger) - stepFor(InputUtils::eInput::RightTrigger);
    fieldOfView = engine::Clamp(fieldOfView, kDegreesAFrame, kWidestFieldOfView);
}

void FreeCamera::SwitchBetweenCameras() {
    // Both calls need the old flag, so it flips last: when true, the main camera goes on, this one
    // off, and the flag turns false. Only the camera component is switched off, so OnUpdate can
    // still swap back.
    CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->SetEnabled(_onFreeCam);
    GetComponent<engine::Camera>()->SetEnabled(!_onFreeCam);
    _onFreeCam = !_onFreeCam;
}

}  // namespace game
