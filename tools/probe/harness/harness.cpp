/*
 * Feeds input to the engine's devices, runs the game frame by frame and reads its state back
 * through named observations. Reported input has its effect in the frames that follow, so the Hold
 * family needs RunFrame after it, while Press and Click run their own. Methods that touch the
 * engine first make this sandbox the current one, since the engine's globals belong to the current
 * run. Errors logged in a frame become a RunFailure that carries the observed state.
 */
#include "probe/harness/harness.h"

#include <ctime>

#include "app/start_game.h"
#include "engine/assets/scenes.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "probe/harness/allocations.h"
#include "probe/harness/observation.h"

namespace probe {
namespace {

// Nothing refers to these two objects by name in the code; they are reached through
// Observation::Find and Observation::All.
const Observation kSceneObservation("scene", [] { return engine::ActiveSceneName(); });
const Observation kQuitObservation("quit", [] { return std::string(engine::IsQuitRequested() ? "yes" : "no"); });

engine::Devices& DevicesOf(Sandbox& run) {
    run.MakeCurrent();
    return engine::Global<engine::Devices>();
}

}  // namespace

void Harness::Boot() {
    MakeCurrent();
    game::StartGame();
}

void Harness::RunFrame() {
    MakeCurrent();
    // Only a quit with a status other than 0 stops the run here. After an ordinary quit frames may
    // still be run, and a script can read "quit" as "yes".
    if (engine::IsQuitRequested() && engine::RequestedExitCode() != 0) {
        throw RunFailure(fmt::format("The game has quit with status {}.", engine::RequestedExitCode()));
    }
    const double before = CpuSeconds();
    const std::uint64_t allocationsBefore = AllocationsSoFar();
    Sandbox::RunFrame();
    // Both measures are taken before the listeners run, so that what they allocate or compute is
    // not charged to the frame.
    _lastFrameAllocations = AllocationsSoFar() - allocationsBefore;
    OnFrameRun.Raise(CpuSeconds() - before);

    // Checked after the event, so listeners have been told of the failing frame too.
    if (const std::vector<std::string> errors = UnexpectedErrors(); !errors.empty()) {
        throw RunFailure(
            fmt::format("Error in frame {}: {}{}", engine::Time::Frame(), errors.front(), DescribeState()));
    }
}

void Harness::Finish() {
    // Stopping comes first, so that what goes wrong during the stop is among the problems.
    Stop();
    if (const std::vector<std::string> problems = Problems(); !problems.empty()) {
        throw RunFailure(engine::Join(problems, "\n"));
    }
}

std::string Harness::Observe(std::string_view name) {
    const Observation* observation = Observation::Find(name);
    if (observation == nullptr) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is none of {}.", name, engine::Join(Observation::Names(), ", ")));
    }
    MakeCurrent();
    return observation->read();
}

void Harness::WaitFor(std::string_view observation, const std::string& value, int frameLimit) {
    // The value has to match exactly, and an unknown name throws at the first look instead of
    // running out the limit.
    RunUntil([&] { return Observe(observation) == value; }, fmt::format("{} {}", observation, value), frameLimit);
}

void Harness::Press(engine::Key key) {
    // Three frames down and three up, six in all. The frames after the release let a second press
    // of the same key count as a new one.
    for (const bool down : {true, false}) {
        Hold(key, down);
        RunFrames(kPressFrames);
    }
}

void Harness::Press(engine::PadButton button, int pad) {
    for (const bool down : {true, false}) {
        Hold(button, down, pad);
        RunFrames(kPressFrames);
    }
}

void Harness::Click(engine::Vec2 place) {
    MoveMouse(place);
    // The pointer gets a frame at its new place before the button goes down there.
    RunFrame();
    for (const bool down : {true, false}) {
        Hold(engine::MouseButton::Left, down);
        RunFrames(kPressFrames);
    }
}

void Harness::Hold(engine::Key key, bool down) {
    DevicesOf(*this).ReportKey(key, down);
}

void Harness::Hold(engine::PadButton button, bool down, int pad) {
    PlugPad(pad);
    // Triggers are reported as axes, fully drawn or let go, and not as buttons.
    if (button == engine::PadButton::LeftTrigger || button == engine::PadButton::RightTrigger) {
        const bool isLeft = button == engine::PadButton::LeftTrigger;
        Tilt(isLeft ? engine::PadAxis::LeftTrigger : engine::PadAxis::RightTrigger, down ? 1.0f : 0.0f, pad);
        return;
    }
    DevicesOf(*this).ReportPadButton(pad, button, down);
}

void Harness::Hold(engine::MouseButton button, bool down) {
    DevicesOf(*this).ReportMouseButton(button, down);
}

void Harness::Tilt(engine::PadAxis axis, float value, int pad) {
    PlugPad(pad);
    DevicesOf(*this).ReportPadAxis(pad, axis, value);
}

void Harness::MoveMouse(engine::Vec2 place) {
    engine::Devices& devices = DevicesOf(*this);
    // Places count downwards from the top, the devices upwards from the bottom. On a screen of
    // 1000 by 500, {0.25, 0.1} becomes {250, 450}.
    devices.ReportMouseMove(engine::Vec2(place.x, 1.0f - place.y) * engine::Global<engine::Screen>().Size());
}

void Harness::Type(std::string_view text) {
    DevicesOf(*this).ReportText(text);
}

void Harness::PlugPad(int pad) {
    engine::Devices& devices = DevicesOf(*this);
    if (devices.PadAt(pad).IsConnected()) {
        return;
    }
    // A controller plugged in since the last frame does not show yet, so the first one plugged may be one too many.
    int slot = 0;
    // Slots are filled until the wanted one is reached or a negative slot says that none is left.
    // With nothing plugged in, pad 1 takes two rounds. If slot 0 is taken but does not show yet,
    // asking for pad 0 yields slot 1, which is unplugged again below.
    do {
        slot = devices.ReportPadConnected("Probe controller");
    } while (slot >= 0 && slot < pad);
    if (slot > pad) {
        devices.ReportPadDisconnected(slot);
    }
}

void Harness::UnplugPad(int pad) {
    DevicesOf(*this).ReportPadDisconnected(pad);
}

engine::Image Harness::Screenshot() {
    MakeCurrent();
    return engine::Global<engine::Graphics>().Screenshot();
}

void Harness::SaveScreenshot(const engine::Path& file) {
    MakeCurrent();
    engine::WriteFile(file, engine::Global<engine::Graphics>().ScreenshotPng());
}

void Harness::OpenRenderer() {
    MakeCurrent();
    if (auto& graphics = engine::Global<engine::Graphics>(); !graphics.IsOpen()) {
        graphics.Open(engine::GraphicsMode::OffScreen);
    }
}

std::string Harness::DescribeState() const {
    std::string state;
    for (const Observation* observation : Observation::All()) {
        // Observations with nothing to say are left out. Each line begins with its own line break,
        // so the text can be put straight behind a message.
        if (const std::string value = observation->read(); !value.empty()) {
            state += fmt::format("\n  {}: {}", observation->Name(), value);
        }
    }
    return state;
}

double CpuSeconds() {
    timespec time{};
    // This clock counts only the work of the calling thread, not its waiting and not other
    // threads. 2 s and 500,000,000 ns give 2.5.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace probe
