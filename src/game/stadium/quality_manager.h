#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/boot/records/graphics_quality.h"
#include "game/match/camera_mode.h"
#include "game/stadium/crowd/crowd_mode.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

namespace game {

/// What one tier asks of the renderer.
struct QualityLevel {
    ENGINE_DESCRIBED(QualityLevel);

    /// Samples a pixel of the picture's smoothing.
    int samples = 1;
    /// Pixels along a side of the shadow map.
    int shadowResolution = 1024;
    /// How many slices the sun's shadows are split into by distance.
    int shadowCascades = 1;
    /// Scales how large level-of-detail groups seem: a higher bias keeps more detail.
    float lodBias = 1.0f;
};

class QualityLevels : public engine::Asset {
public:
    /// By tier.
    std::array<QualityLevel, 6> levels;

private:
    ENGINE_DESCRIBED(QualityLevels);
};

/// Decides at start-up how much graphics work the device can carry (the `GraphicsQuality` that the rest reads), and
/// lowers the resolution when play runs slow.
class QualityManager : public framework::ManagerSingleton<QualityManager>, public GraphicsQuality {
public:
    ENGINE_NESTED_ENUM(eScreenResolutionQuality, Low, Medium, High);

    /// What outlasts the object, besides the chosen tier.
    struct SharedState {
        engine::Vec2 screenResolutionDefault{0.0f};
        eScreenResolutionQuality screenResolutionQuality = eScreenResolutionQuality::High;
        std::map<eScreenResolutionQuality, engine::Vec2> screenResolutions;
        eCrowdMode crowdMode = eCrowdMode::HighVariety;
        bool frameTimingsEnabled = false;
        /// For the frame-rate display: the frame-timing switch, and the CPU and GPU frame times in ms.
        engine::Event<bool> OnFrameTimingsToggled;
        engine::Event<double, double> OnFrameTimings;
        bool monitorFrameRate = false;
        bool dynamicallyScaleScreenResolution = false;
    };

    static constexpr int kDefaultOrder = -200;

    static SharedState& Shared() { return engine::Global<SharedState>(); }
    static bool ShouldReduceScreenResolutionQuality();
    static bool ShouldIncreaseScreenResolutionQuality();
    static std::string ToDisplayName(eQualitySettingsType type);

    static void InitializeQuality();
    static eQuality GetCurrentQuality();
    /// The lower of what the processors and the memory allow.
    static eQuality VoteQuality(int processors, int memoryMegabytes);
    /// With `showFPS` the frame rate is watched on any platform.
    static void Setup(bool showFPS = false);
    static eQualitySettingsType SetQualitySettingsType(eQualitySettingsType type);
    static eQualitySettingsType IncrementQualitySettingsType();
    static eQualitySettingsType DecrementQualitySettingsType();
    static void OnEnteringGameplay();
    static void OnExitingGameplay();
    static void OnFieldingModeEnabled(bool enabled) { UpdateShadowSettings(enabled); }
    static void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera);
    static void ToggleFrameTimings(bool enabled);
    static void SetScreenResolutionQuality(eScreenResolutionQuality step);
    static void ReduceScreenResolutionQuality();
    static void IncreaseScreenResolutionQuality();
    static void ToggleScreenResolutionQuality();

    void OnCameraModeChanged(CameraMode mode) { UpdateShadowSettings(mode != CameraMode::Bat); }
    /// Slots that are not yet written count as 0.
    float AvgFps() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(QualityManager);

    void Init() override;
    void DoDestroy() override;

    static constexpr float frameRateUpdateInterval = 0.5f;
    static constexpr int totalIntervalsToAvg = 20;
    static constexpr float screenResolutionAdjustmentInterval = 10.0f;

    static void SetPhoneASpecificQuality();
    static void PhoneAJitInit();
    static void ApplyQualityLevel();
    static void UpdateShadowSettings(bool fieldingModeEnabled);
    static void SetShadowDistance(float distance);
    void CaptureFrameTimings();
    void SampleFrameRate(float frameTime);
    void DecideResolution(float frameTime);

    float frameRateAccum = 0.0f;
    int frameRateFrames = 0;
    float frameRateIntervalTimeRemaining = frameRateUpdateInterval;
    std::array<float, totalIntervalsToAvg> fpsArray{};
    int fpsArrayIndex = 0;
    float screenResolutionAdjustmentTimeRemaining = screenResolutionAdjustmentInterval;
    int64_t _lastPicture = 0;
    float _timeSinceLastPicture = 0.0f;
    int _timingFrame = -1;
    double _timingProcessorMs = 0.0;
    double _timingWallMs = 0.0;
};

}  // namespace game
