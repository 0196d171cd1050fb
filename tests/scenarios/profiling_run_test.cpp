/*
 * Boots the game twice, with the smoke-test flag saved as true and as false, and checks what the
 * profiler does in each case. The fixture base saves the flag to a configuration file in a
 * temporary working folder before the scenario starts. With the flag on, the outcome is read from
 * the log, then the measured values from the profiler.
 */
#include <filesystem>
#include <string>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/boot/records/configuration_file.h"
#include "game/debug/automation/profiler_information.h"
#include "game/input/automation_manager.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A build whose configuration file, in the working folder, asks for the profiling run at every start.
class ProfilingConfiguration {
protected:
    explicit ProfilingConfiguration(bool postToSmokeTestServer) : _home(std::filesystem::current_path()) {
        std::filesystem::current_path(_folder.Location());
        ConfigurationFile config;
        config.postToSmokeTestServer = postToSmokeTestServer;
        config.Save();
    }
    // Leaves the folder before the members are destroyed, so the temporary folder is no longer the
    // working one when it goes.
    ~ProfilingConfiguration() { std::filesystem::current_path(_home); }

private:
    engine::TemporaryFolder _folder;
    std::filesystem::path _home;
};

// The configuration base comes first so that its file exists before ScenarioTest is constructed.
class ProfilingRun : public ProfilingConfiguration, public ScenarioTest, public engine::Trackable {
protected:
    ProfilingRun() : ProfilingConfiguration(true) {}
};

class NoProfilingRun : public ProfilingConfiguration, public ScenarioTest {
protected:
    NoProfilingRun() : ProfilingConfiguration(false) {}
};

TEST_F(ProfilingRun, PlaysToTheFirstHitAndReportsTheLoadTheFrameRateAndTheSwing) {
    std::string result;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        // Matches a result of either kind, so a failed run ends the wait too and its text reaches
        // the check for SUCCESS.
        if (entry.text.find(":: RESULT :") != std::string::npos) {
            result = entry.text;
        }
    });
    Boot();
    RunUntil([&] { return !result.empty(); }, "the end of the profiling run", 400 * probe::kFramesPerSecond);
    EXPECT_NE(result.find("AutoProfilerScript :: RESULT : SUCCESS"), std::string::npos) << result;
    const ProfilerInformation& profiler = *ProfilerInformation::Instance();
    EXPECT_EQ(profiler.ProfilerInfo().size(), 7u);
    EXPECT_FALSE(profiler.Value("StadiumLoadTime").empty());
    EXPECT_FALSE(profiler.Value("BatTime").empty());
    // Every frame is a sixtieth of a second, the first sample's too.
    EXPECT_NEAR(std::stof(profiler.Value("AverageFrameRate")), 60.0f, 0.01f);
    EXPECT_EQ(profiler.Value("System"), "Linux");
}

TEST_F(NoProfilingRun, WithoutTheFlagTheProfilerSwitchesItselfOffAndNoScriptRuns) {
    Boot();
    RunSeconds(3.0f);
    // Passes with no profiler at all, since Instance() is then not called, or with one whose node
    // is inactive.
    EXPECT_FALSE(ProfilerInformation::IsValid() && ProfilerInformation::Instance()->GetNode().IsActive());
    EXPECT_FALSE(AutomationManager::Get().IsAutomating());
}

}  // namespace
}  // namespace game
