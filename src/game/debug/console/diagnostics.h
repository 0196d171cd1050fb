#pragma once

// Small developers' components: the frame-rate display, the state of a state machine, a high-resolution screenshot,
// a position marker and the memory reporters.

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/async/task.h"

namespace utils {
class StateMachine;
}  // namespace utils

namespace game::debug {

/// A line of text that a display shows, in its colour, while it is enabled.
struct DisplayLabel {
    std::string text;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool enabled = false;
};

/// The frame rate, read every half second and coloured by how smooth it is, in the screen's top-right corner; below
/// it, when frame timings are on, the CPU and GPU frame times. The configuration's `showFPS` shows it.
class HUDFPS : public engine::Component {
    ENGINE_DESCRIBED(HUDFPS);

public:
    static constexpr int totalFramesToAvg = 10;
    static constexpr float kSlowFrameSeconds = 0.1f;
    static inline const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static inline const engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static inline const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

    /// The configuration's `showFPS`, read when the display starts.
    static bool defaultShown;

    /// Seconds per reading.
    float updateInterval = 0.5f;
    int greenThreshold = 24;
    int redThreshold = 20;
    /// Frame times in ms.
    int frameTimingGreenThreshold = 20;
    int frameTimingRedThreshold = 40;

    /// The mean of the last ten readings; slots not yet written count as 0.
    float avgFps() const;
    void ToggleFrameTimings(bool enabled);
    void UpdateFrameTimings(double cpuTime, double gpuTime);
    bool FrameTimingsEnabled() const { return frameTimingsEnabled; }

    /// One frame of the given length at the given time scale; the update calls it with the engine's figures.
    void Step(float frameTime, float timeScale);

    const DisplayLabel& FpsLabel() const { return fpsLabel; }
    const DisplayLabel& CpuLabel() const { return cpuLabel; }
    const DisplayLabel& GpuLabel() const { return gpuLabel; }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void OnGui();
    engine::Color TimingColor(double milliseconds) const;

    bool initialised = false;
    DisplayLabel fpsLabel;
    DisplayLabel cpuLabel;
    DisplayLabel gpuLabel;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    bool frameTimingsEnabled = false;
    std::array<float, totalFramesToAvg> fpsArray{};
    int fpsArrayIndex = 0;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// Shows the current state of the state machine on its object. It acts only in an editor, and this game has none:
/// outside one it removes itself when it starts.
class StateMachineDebug : public engine::Component {
    ENGINE_DESCRIBED(StateMachineDebug);

public:
    /// The current state's name, or "NULL State!".
    static std::string Text(const utils::StateMachine* machine);

    void OnStart() override;
    void OnUpdate() override;

private:
    utils::StateMachine* _stateMachine = nullptr;
};

/// Saves a screenshot of its object's camera, at 1920 x 1080 or twice that, when Space goes down, into
/// Resources/Screenshots under the game's data folder.
class ScreenCaptureCamera : public engine::Component {
    ENGINE_DESCRIBED(ScreenCaptureCamera);

public:
    ENGINE_NESTED_ENUM(captureResolutions, Full, Double);

    static constexpr int baseResolutionX = 1920;
    static constexpr int baseResolutionY = 1080;

    captureResolutions captureResolution = captureResolutions::Full;
    int resWidth = 0;
    int resHeight = 0;

    /// Renders the camera once at the capture size and writes the picture; returns where.
    std::filesystem::path Capture();
    void OnLateUpdate() override;
};

/// Marks its object's place among the debug lines; green while the object is selected.
class Marker : public engine::Component {
    ENGINE_DESCRIBED(Marker);

public:
    engine::Color mo_Color{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color mo_ColorSelected{0.0f, 1.0f, 0.0f, 1.0f};
    bool selected = false;

    void OnUpdate() override;
};

/// A memory report every `delta` seconds. The report is empty: the memory monitor is the game's memory display.
class PrintMemory : public engine::Component {
    ENGINE_DESCRIBED(PrintMemory);

public:
    float time = 0.0f;
    /// How often the memory is printed.
    float delta = 0.5f;

    void Print() {}
    void OnUpdate() override;
};

/// A polled task that reports the memory use, which is empty, and succeeds at once.
class ShowMemoryUsageTask : public framework::Task {
public:
    ShowMemoryUsageTask() = default;
    explicit ShowMemoryUsageTask(std::string message) : message(std::move(message)) {}

    static void ShowMemoryUsage(const std::string& /*message*/) {}

    std::string message;
};

}  // namespace game::debug
