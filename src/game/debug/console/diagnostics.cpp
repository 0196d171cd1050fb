/*
 * Small diagnostic components that work independently of each other: a display of frame rate and
 * frame timings, a state machine's state as text, screenshots from a camera, a marker at a node
 * and a periodic memory print. Each is driven by its own engine callbacks. HUDFPS has the longest
 * path: OnUpdate waits for GlobalData, Init subscribes to the quality service and, if the display
 * is shown, to the GUI pass, and Step and the timing events then fill the labels that OnGui draws.
 */
#include "game/debug/console/diagnostics.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/debug/debug_tools.h"
#include "game/stadium/quality_manager.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"

namespace game::debug {
namespace {

constexpr float kDisplayWidth = 140.0f;
constexpr float kDisplayLineHeight = 24.0f;
constexpr float kDisplayMargin = 8.0f;

}  // namespace

ENGINE_TYPE(HUDFPS, engine::Component) {
    ENGINE_FIELD(updateInterval);
}

ENGINE_TYPE(StateMachineDebug, engine::Component) {}

ENGINE_TYPE(ScreenCaptureCamera, engine::Component) {
    ENGINE_FIELD(captureResolution);
}

ENGINE_TYPE(Marker, engine::Component) {
    ENGINE_FIELD(mo_Color);
    ENGINE_FIELD(mo_ColorSelected);
}

ENGINE_TYPE(PrintMemory, engine::Component) {
    ENGINE_FIELD(delta);
}

// Shared by all displays; Init overwrites it with the configured value.
bool HUDFPS::defaultShown = false;

// Averages the readings that Step stores, one for each update interval, so totalFramesToAvg counts
// readings and not frames.
float HUDFPS::avgFps() const {
    return std::accumulate(fpsArray.begin(), fpsArray.end(), 0.0f) / static_cast<float>(totalFramesToAvg);
}

void HUDFPS::ToggleFrameTimings(bool enabled) {
    frameTimingsEnabled = enabled;
    cpuLabel.enabled = enabled;
    gpuLabel.enabled = enabled;
}

engine::Color HUDFPS::TimingColor(double milliseconds) const {
    // Both limits are inclusive. With limits of 17 and 33, a timing of 17 is green, 20 is yellow
    // and 33 is red.
    if (milliseconds <= frameTimingGreenThreshold) {
        return kGreen;
    }
    return milliseconds >= frameTimingRedThreshold ? kRed : kYellow;
}

void HUDFPS::UpdateFrameTimings(double cpuTime, double gpuTime) {
    cpuLabel.text = fmt::format("CPU {:.2f}", cpuTime);
    cpuLabel.color = TimingColor(cpuTime);
    gpuLabel.text = fmt::format("GPU {:.2f}", gpuTime);
    gpuLabel.color = TimingColor(gpuTime);
}

void HUDFPS::Init() {
    // Needs a valid GlobalData, which OnUpdate has tested, and must run only once, or the handlers
    // would be added again.
    initialised = true;
    defaultShown = GlobalData::Instance()->CheckConfigShowFPS();
    timeleft = updateInterval;
    fpsLabel.enabled = defaultShown;
    // The stadium's quality service captures the frame timings; the display follows its switch.
    QualityManager::SharedState& quality = QualityManager::Shared();
    _subscriptions.Add(quality.OnFrameTimingsToggled, this, &HUDFPS::ToggleFrameTimings);
    _subscriptions.Add(quality.OnFrameTimings, this, &HUDFPS::UpdateFrameTimings);
    // The event tells only of later changes, so the present state is taken over by hand.
    ToggleFrameTimings(quality.frameTimingsEnabled);
    // Only a display on show starts the developers' GUI.
    if (defaultShown) {
        _subscriptions.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &HUDFPS::OnGui);
    }
}

void HUDFPS::OnDestroy() {
    _subscriptions.Clear();
}

void HUDFPS::OnUpdate() {
    if (!initialised) {
        if (GlobalData::IsValid()) {
            Init();
        }
        // The frame that initialises is not measured; counting starts with the next one.
        return;
    }
    if (fpsLabel.enabled) {
        Step(engine::Time::Delta(), engine::Time::Scale());
    }
}

void HUDFPS::Step(float frameTime, float timeScale) {
    // A paused game has frames of no length: they tell nothing of the rate and would divide by nought.
    if (frameTime <= 0.0f) {
        return;
    }
    timeleft -= frameTime;
    // Adds up the rate of each frame. Frame time shrinks with the time scale, so dividing the
    // scale by it gives the real rate: at half speed a frame of 0.02 s is reported as 0.01 s, and
    // 0.5 / 0.01 = 50.
    accum += timeScale / frameTime;
    ++frames;
    if (timeleft <= 0.0f) {
        // The mean of the frames' rates: frames of 0.02 s and 0.04 s give (50 + 25) / 2 = 37.5.
        const float reading = accum / static_cast<float>(frames);
        fpsLabel.text = fmt::format("{:.1f} FPS", reading);
        if (reading >= static_cast<float>(greenThreshold)) {
            fpsLabel.color = kGreen;
        } else {
            fpsLabel.color = reading >= static_cast<float>(redThreshold) ? kYellow : kRed;
        }
        timeleft = updateInterval;
        accum = 0.0f;
        frames = 0;
        fpsArray[static_cast<size_t>(fpsArrayIndex)] = reading;
        // Wraps round, so the newest reading replaces the oldest. fpsArray must have at least
        // totalFramesToAvg places.
        fpsArrayIndex = (fpsArrayIndex + 1) % totalFramesToAvg;
    }
    // Comes after the reading has set its colour, so that a slow frame always shows. The colour
    // stays until the next reading replaces it.
    if (frameTime >= kSlowFrameSeconds) {
        fpsLabel.color = kMagenta;
    }
}

void HUDFPS::OnGui() {
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const float right = gui.ScreenSize().x - kDisplayMargin - kDisplayWidth;
    float y = kDisplayMargin;
    for (const DisplayLabel* label : {&fpsLabel, &cpuLabel, &gpuLabel}) {
        if (label->enabled && !label->text.empty()) {
            gui.Label({right, y, kDisplayWidth, kDisplayLineHeight}, label->text,
                      {.color = label->color, .bold = true});
            // Moves down only for a label that was drawn, so a hidden or empty one leaves no gap.
            y += kDisplayLineHeight;
        }
    }
}

std::string StateMachineDebug::Text(const utils::StateMachine* machine) {
    // A missing machine and a machine without a current state give the same text.
    const utils::State* state = machine != nullptr ? machine->GetCurrentState() : nullptr;
    return state != nullptr ? state->GetStateName() : "NULL State!";
}

void StateMachineDebug::OnStart() {
    _stateMachine = GetComponent<utils::StateMachine>();
    // There is no editor to show it in.
    engine::Destroy(this);
}

void StateMachineDebug::OnUpdate() {
    if (_stateMachine != nullptr && _stateMachine->GetCurrentState() != nullptr) {
        framework::Log::Info("{0} - {1}\n", GetNode().Name(), Text(_stateMachine));
    }
}

std::filesystem::path ScreenCaptureCamera::Capture() {
    const int scale = captureResolution == captureResolutions::Double ? 2 : 1;
    resWidth = baseResolutionX * scale;
    resHeight = baseResolutionY * scale;
    engine::Camera* camera = GetComponent<engine::Camera>();
    engine::Graphics& graphics = engine::Global<engine::Graphics>();
    if (camera == nullptr || !graphics.IsOpen()) {
        // The empty path tells the caller that no picture was taken; the camera has not been
        // touched by then.
        return {};
    }
    const auto target = std::make_shared<engine::RenderTexture>(resWidth, resHeight);
    // Lends the camera a target of the wanted size and keeps its own, which is put back once the
    // pixels have been read.
    std::shared_ptr<engine::RenderTexture> own = std::exchange(camera->targetTexture, target);
    graphics.RenderCamera(*camera);
    const engine::Image picture = graphics.ReadPixels(*target);
    camera->targetTexture = std::move(own);

    const std::filesystem::path folder =
        std::filesystem::path(fmt::format("{0}/Resources/Screenshots/", engine::GetEnvironment().dataFolder));
    std::filesystem::create_directories(folder);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // The stamp has 19 characters and uses hyphens in the time, as colons are not allowed in file
    // names on every platform.
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d_%H-%M-%S", &local);
    const std::filesystem::path file = folder / fmt::format("screen_{0}x{1}_{2}.png", resWidth, resHeight, stamp);
    picture.SavePng(file);
    engine::LogInfo("Screenshot saved at {}; a file browser may take a moment to show it.", file.string());
    return file;
}

void ScreenCaptureCamera::OnLateUpdate() {
    if (engine::Global<engine::Devices>().WasPressed(engine::Key::Space)) {
        Capture();
    }
}

void Marker::OnUpdate() {
    const engine::Vec3 position = GetNode().Position();
    DebugTools::DrawMarkerAtPosition(position, mo_Color, engine::ToInt(Direction3D::eAll));
    if (selected) {
        // Drawn second and at the same position, in addition to the usual marker.
        DebugTools::DrawMarkerAtPosition(position, mo_ColorSelected, engine::ToInt(Direction3D::eAll));
    }
}

void PrintMemory::OnUpdate() {
    const float now = engine::Time::Now();
    if (now > time + delta) {
        // The next print is counted from this frame and not from the moment it was due: with a
        // delta of 5, a print at 15.2 is followed by one after 20.2, and a long pause brings one
        // print, not several.
        time = now;
        Print();
    }
}

}  // namespace game::debug
