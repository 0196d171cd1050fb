#pragma once

#include "framework/scene/kelm_game_object.h"

namespace game {

/// Lets a developer fly the camera on its node: the left stick moves, the right stick turns, the triggers zoom, and the
/// right bumper swaps between this camera and the main one.
class FreeCamera : public framework::Kelm_GameObject {
    ENGINE_DESCRIBED(FreeCamera);

public:
    void SwitchBetweenCameras();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Fly();
    void Zoom();

    float flySpeed = 0.4f;  ///< Metres a frame.
    int rotateSpeed = 2;    ///< Degrees a frame.
    /// The device whose sticks fly the camera.
    int _deviceNumber = 0;
    engine::Vec3 pos{-9.0f, 5.0f, -5.0f};
    /// The sticks as they were read in the last frame.
    engine::Vec2 RStickDirection{0.0f};
    engine::Vec2 LStickDirection{0.0f};
    bool _onFreeCam = false;
};

}  // namespace game
