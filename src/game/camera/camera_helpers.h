#pragma once

// Small components that sit around the camera rig.

#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/scene/kelm_game_object.h"
#include "game/match/camera_mode.h"

namespace engine {
class Camera;
}

namespace game {

/// Hides its node while a side picture would cover it. It acts only when a side camera is switched.
class BattingViewVisibility : public engine::Component {
    ENGINE_DESCRIBED(BattingViewVisibility);

public:
    ENGINE_NESTED_ENUM(eHideCondition, FirstBaseCameraVisible, ThirdBaseCameraVisible, BothBaseCameraVisible,
                       AlwaysHidden, Never);

    void OnStart() override;

private:
    engine::Routine SubscribeWhenPossible();
    void SideCameraChange(bool firstBaseCameraActive, bool thirdBaseCameraActive);
    bool IsHidden(bool firstBaseCameraActive, bool thirdBaseCameraActive) const;

    /// Which base camera's picture hides the node.
    eHideCondition _hideCondition = eHideCondition::FirstBaseCameraVisible;
};

/// Switches components and nodes as the camera's mode changes, so that each mode runs only what it needs.
class MobileCameraModeOptimizer : public engine::Component {
    ENGINE_DESCRIBED(MobileCameraModeOptimizer);

public:
    struct CameraModeConfiguration {
        ENGINE_DESCRIBED(CameraModeConfiguration);

        std::vector<engine::Ref<engine::Component>> ComponentsToDeactivate;
        std::vector<engine::Ref<engine::Component>> ComponentsToActivate;
        std::vector<engine::Ref<engine::Node>> ObjectsToDeactivate;
        std::vector<engine::Ref<engine::Node>> ObjectsToActivate;
    };

    /// By mode. A mode without one changes nothing.
    std::vector<CameraModeConfiguration> Configurations;

    void OnCameraModeChanged(CameraMode cameraMode);
    void OnUnsetupCompleted();

    void OnCreate() override;

private:
    /// The camera's modes and the match's teardown, heard until the match is torn down.
    engine::Subscriptions _subscriptions;
};

/// Holds one viewport rectangle for the whole run.
class ViewportAdjuster : public engine::Component {
    ENGINE_DESCRIBED(ViewportAdjuster);

public:
    static engine::Rect ViewportRect();
    static void SetViewportRect(engine::Rect rect);
};

/// Marks a camera that shares the `ViewportAdjuster`'s rectangle.
class ViewportAdjusterListener : public engine::Component {
    ENGINE_DESCRIBED(ViewportAdjusterListener);
};

/// Gives access to the home-run camera and to its background camera, which starts switched off.
class HomeRunCameraResize : public engine::Component {
    ENGINE_DESCRIBED(HomeRunCameraResize);

public:
    const engine::Ref<engine::Camera>& HomeRunCamera() const { return _homeRunCamera; }
    const engine::Ref<engine::Camera>& HomeRunBGCamera() const { return _homeRunBGCamera; }

    void OnCreate() override;

private:
    engine::Ref<engine::Camera> _homeRunCamera;
    engine::Ref<engine::Camera> _homeRunBGCamera;
};

/// Moves its node straight to a point, starting anew each time it is enabled.
class SnapCamera : public framework::Kelm_GameObject {
    ENGINE_DESCRIBED(SnapCamera);

public:
    engine::Vec3 TargetPosition{0.0f};
    /// How long the camera takes to reach its target.
    float SnapTime = 1.0f;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float mf_StartTime = 0.0f;
    engine::Vec3 mv3_StartPosition{0.0f};
};

/// Keeps its node from straying more than a little behind either foul line.
class CameraInfieldClamper : public engine::Component {
    ENGINE_DESCRIBED(CameraInfieldClamper);

public:
    /// How far beyond each foul line the camera may go.
    float OffsetFromBaseline = -6.0f;

    void OnLateUpdate() override;
};

}  // namespace game
