/*
 * Runs the first scene's script and keeps the boot timings. DeviceCheck starts a routine that may
 * first wait for a debugger, then loads the bootstrap scene, and quits with a failure code if it
 * is still running after that load. BootTimer writes its two figures into one shared BootTimes
 * record, so its static getters need no instance to read them.
 */
#include "game/boot/device_check.h"

#include <algorithm>

#include "engine/assets/scenes.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/host.h"
#include "engine/core/settings.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/runtime.h"
#include "framework/core/log.h"

namespace game {

namespace {

constexpr const char* kBootstrapScene = "Bootstrap";
constexpr const char* kSupportLinkSetting = "SupportLink";
constexpr float kFirstDebuggerPoll = 0.1f;

struct BootTimes {
    float bootTime = 0.0f;
    float timeToFirstMenu = 0.0f;
};

bool IsAskedToWaitForDebugger() {
    return std::ranges::any_of(engine::GetEnvironment().arguments, [](const std::string& argument) {
        return engine::EqualsIgnoreCase(argument, "--WaitForDebuggerAttach");
    });
}

}  // namespace

ENGINE_TYPE(DeviceCheck, engine::Component) {
    ENGINE_FIELD(WaitSeconds);
    ENGINE_FIELD(WaitFreqSeconds);
    type.Method("Quit", &DeviceCheck::Quit);
    type.Method("Refund", &DeviceCheck::Refund);
}

ENGINE_TYPE(BootTimer, engine::Component) {}

void DeviceCheck::OnStart() {
    StartRoutine(Boot());
}

engine::Routine DeviceCheck::Boot() {
    if (IsAskedToWaitForDebugger()) {
        co_await WaitForDebugger();
    }
    framework::Log::Info("LoadBootstrapScene()...");
    const auto load = engine::LoadScene(kBootstrapScene);
    co_await engine::Loaded(load);

    // Only a load that has failed, and has said why, leaves this scene standing.
    engine::RequestQuit(EXIT_FAILURE);
}

engine::Routine DeviceCheck::WaitForDebugger() {
    framework::Log::Info("WaitForDebuggerAttach...");
    co_await engine::Seconds(kFirstDebuggerPoll);
    // The first look comes after 0.1 s and the rest follow at WaitFreqSeconds, which must be above
    // zero or the time left never falls. With 10 and 0.5 the count starts at 9.5, still waits at
    // 0, and gives up at -0.5: 21 looks over about 10.1 seconds.
    for (float remaining = WaitSeconds - WaitFreqSeconds;; remaining -= WaitFreqSeconds) {
        // Looking comes before the time check, so a debugger attached during the last wait is
        // still noticed.
        if (engine::IsDebuggerAttached()) {
            framework::Log::Info("WaitForDebuggerAttach. IsAttached: {0}", true);
            engine::BreakIntoDebugger();
            co_return;
        }
        if (remaining < 0.0f) {
            co_return;
        }
        co_await engine::Seconds(WaitFreqSeconds);
    }
}

void DeviceCheck::Quit() {
    engine::RequestQuit();
}

void DeviceCheck::Refund() {
    engine::OpenWebPage(engine::Global<engine::Settings>().GetString(kSupportLinkSetting));
    Quit();
}

float BootTimer::BootTime() {
    return engine::Global<BootTimes>().bootTime;
}

float BootTimer::TimeToIIS() {
    return engine::Global<BootTimes>().timeToFirstMenu;
}

void BootTimer::OnCreate() {
    engine::Global<BootTimes>().bootTime = engine::Time::Real();
}

void BootTimer::OnUpdate() {
    // The frame that finds a menu scene is still added. Disabling the component then ends the sum,
    // so the figure stays at the first scene whose name contains "Menu".
    engine::Global<BootTimes>().timeToFirstMenu += engine::Time::Delta();
    if (engine::Contains(engine::ActiveSceneName(), "Menu")) {
        SetEnabled(false);
    }
}

}  // namespace game
