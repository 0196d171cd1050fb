#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>

#include "engine/camera/post_effects.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/match/camera_mode.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

class BallGameModel;
class VirtualCameraSelector;

/// Holds the match camera's mode, hands each change to the selector, and chooses the picture effects of each shot.
class MainCamera : public engine::Component {
    ENGINE_DESCRIBED(MainCamera);

public:
    CameraMode CurrentMode() const { return _currentMode; }
    void SetCurrentMode(CameraMode mode) { _currentMode = mode; }
    /// Carries out the modes.
    engine::Ref<VirtualCameraSelector> _selector;

    /// The camera manager that makes the rig hands it the match of the park as it takes the camera, before it starts.
    void SetMatch(BallGameModel& match);
    /// For the camera manager alone.
    void ChangeMode(CameraMode mode);
    bool IsCurrentModeCinematic() const;

    static bool ShouldActivateAmbientOcclusion(const engine::VirtualCamera& camera);
    static bool ShouldActivateContactShadows(const engine::VirtualCamera& camera);
    void ToggleAmbientOcclusion(bool enabled);
    void ToggleContactShadows(bool enabled);

    /// What stays on where the device or the configuration allows no more than the colours.
    static constexpr std::array postEffectsColorGradingOnly{engine::PostEffectKind::ColorGrading};

    /// Leaves on exactly these kinds.
    static void TogglePostEffects(engine::PostProfile& profile, std::span<const engine::PostEffectKind> kinds);
    static void TogglePostProcessEffectSettingsEnabled(engine::PostProfile& profile, engine::PostEffectKind kind,
                                                       bool enabled);

    /// Fades the profile's motion blur in from nothing.
    engine::Routine AdjustMotionBlurShutterAngleRoutine(std::shared_ptr<engine::PostProfile> profile);

    /// Freezes the last picture, which the next play reset fades from.
    engine::Routine PlayResetTransitionInit();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// The handlers from OnStart to OnDisable.
    engine::Subscriptions _subscriptions;
    engine::Ref<BallGameModel> _match;
    void FindSun();
    void OnVirtualCameraCut(engine::CameraBrain&) {}
    void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera);
    void OnCameraTransitionReset(bool isBatCutoff);
    void OnPlayReset(bool newHalfInning, bool newBatter);

    /// The near clipping distance that the match camera starts with.
    float _defaultNearClipPlane = 0.1f;
    engine::Ref<engine::ContactShadowsEffect> contactShadows;
    engine::Ref<engine::AmbientOcclusionEffect> ambientOcclusionEffect;
    CameraMode _currentMode = CameraMode::Bat;
    engine::Ref<engine::Camera> mainCamera;

    /// As first seen, since a ramp may begin while another is under way.
    std::map<std::shared_ptr<engine::PostProfile>, float> _authoredShutterAngles;
};

}  // namespace game
