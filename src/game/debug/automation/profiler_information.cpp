/*
 * Gathers the timings of a profiling run into an ordered list of named texts, which SendData posts
 * as it stands. OnStart fills the list with what is known at boot and blanks for the rest.
 * OnUpdate then adds up frame times for whichever timers are switched on, and closing a timer
 * writes its figure over the blank. The swing timer is driven by the runner's swing events, while
 * the load and frame-rate timers wait for outside calls.
 */
#include "game/debug/automation/profiler_information.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/boot/device_check.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/input/automation_manager.h"
#include "game/platform/rest.h"
#include "game/running/states/runner_state_swing.h"

namespace game {

ENGINE_TYPE(ProfilerInformation, engine::Component) {
    ENGINE_FIELD(num_Samples);
    ENGINE_FIELD(FPSSampleInterval);
}

// Shortens large values to an exponent: 0.5 gives "0.5" and 12345678 gives "1.234568e+07".
std::string ProfilerInformation::Figure(float value) {
    return fmt::format("{:.7g}", value);
}

void ProfilerInformation::OnStart() {
    // In an ordinary run this returns before the list is filled or the swing events are heard, so
    // neither swing handler is ever called through them.
    if (!GlobalData::IsValid() || !GlobalData::Instance()->CheckConfigPostToSmokeTestServer()) {
        GetNode().SetActive(false);
        return;
    }
    AutomationManager::Get().BeginTest("AutoProfilerScript");
    const std::shared_ptr<GameRevision>& revision = GlobalData::Instance()->GameRevisionInfo();
    // The blank entries fix each figure's place in the report before it is measured. Without
    // revision data the change list reads "0".
    profilerInfo = {{"ChangeList", std::to_string(revision ? revision->Changelist() : 0)},
                    {"StadiumLoadTime", ""},
                    {"AverageFrameRate", ""},
                    {"BatTime", ""},
                    {"BootTime", Figure(BootTimer::BootTime())},
                    {"TimeToIIS", Figure(BootTimer::TimeToIIS())},
                    {"System", engine::EnumName(GlobalData::Platform())}};
    RunnerStateSwing::OnFirstSwingBegan().Add(this, &ProfilerInformation::OnSwingBegan);
    RunnerStateSwing::OnFirstSwingEnded().Add(this, &ProfilerInformation::OnSwingEnded);
    engine::LogInfo("{}", engine::EnumName(GlobalData::Platform()));
}

// The result refers into the list itself, or to a shared empty text. Copy it if it must outlive a
// later Set, which may replace the text or move the entries.
const std::string& ProfilerInformation::Value(const std::string& key) const {
    static const std::string kNone;
    const auto entry = std::ranges::find(profilerInfo, key, &Report::value_type::first);
    return entry != profilerInfo.end() ? entry->second : kNone;
}

// Keeps keys unique: a known key keeps its position and only its text changes, while an unknown
// one goes to the end.
void ProfilerInformation::Set(const std::string& key, std::string value) {
    const auto entry = std::ranges::find(profilerInfo, key, &Report::value_type::first);
    if (entry != profilerInfo.end()) {
        entry->second = std::move(value);
    } else {
        profilerInfo.emplace_back(key, std::move(value));
    }
}

// Only the switch is cleared. loadTime keeps its total, so starting the timer again continues from
// there.
void ProfilerInformation::EndLoadTimer() {
    startLoadTimer = false;
    Set("StadiumLoadTime", Figure(loadTime));
}

void ProfilerInformation::EndBatTimer() {
    startBatTimer = false;
    Set("BatTime", Figure(batTime));
}

void ProfilerInformation::OnUpdate() {
    const float deltaTime = engine::Time::Delta();
    if (startLoadTimer) {
        loadTime += deltaTime;
    }
    if (startFPSCounter) {
        // Runs on the update after the last sample closed. Until here avgFPS is a sum: ten samples
        // adding up to 590 give 59. num_Samples must be at least 1, since it becomes the divisor.
        if (currentSamples == num_Samples) {
            startFPSCounter = false;
            avgFPS /= static_cast<float>(currentSamples);
            Set("AverageFrameRate", Figure(avgFPS));
            return;
        }
        // A paused frame takes no time, and has no rate.
        if (deltaTime > 0.0f) {
            timeLeft -= deltaTime;
            // Multiplying by the time scale undoes slow motion: at scale 0.5 a delta of 1/120 s
            // still counts as 60 frames per second.
            accum += engine::Time::Scale() / deltaTime;
            ++frames;
            // The overshoot is dropped, not carried over: with timeLeft at 0.5, frames of 0.2 s
            // close the sample after three. Its value is the mean of the frames' rates.
            if (timeLeft <= 0.0f) {
                timeLeft = FPSSampleInterval;
                avgFPS += accum / static_cast<float>(frames);
                accum = 0.0f;
                frames = 0;
                ++currentSamples;
            }
        }
    }
    if (startBatTimer) {
        batTime += deltaTime;
    }
}

// Figures that have not been closed yet go out as empty text, so the timers must end before this
// is called.
void ProfilerInformation::SendData() {
    REST::POST(
        *this, kPostCall, profilerInfo, [this](const std::string& text) { PostInformationSuccess(text); },
        [this](const std::string& error) { PostInformationFailure(error); });
}

}  // namespace game
