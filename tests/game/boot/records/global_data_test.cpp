#include "game/boot/records/global_data.h"

#include <filesystem>

#include "engine/assets/template.h"
#include "engine/core/file.h"
#include "engine/core/time/clocks.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The start-up's global data with a configuration that plays franchises on its own, read as it starts in a working
/// folder without a configuration file of its own.
class GlobalDataSwitches : public ContentTest {
protected:
    GlobalDataSwitches() {
        WriteResource("Managers.json", R"({"type": "Template", "name": "Managers", "components": [
            {"type": "ConfigurationFileContainer", "EmbeddedConfigFile": {"type": "EmbeddedConfigFile", "Config": {
                "autoFranchise": true}}},
            {"type": "GlobalData", "_configuration": "."}]})");
        const engine::TemporaryFolder workingFolder;
        const std::filesystem::path home = std::filesystem::current_path();
        std::filesystem::current_path(workingFolder.Location());
        engine::InstantiateTemplate("Managers.json");
        RunFrame();
        std::filesystem::current_path(home);
    }

    static GlobalData& Data() { return *GlobalData::Instance(); }
};

// The screens of a franchise move on by themselves only in a franchise; those that wait for a moment ask two seconds
// of game time after they last cleared the timer, so a slowed game waits longer on the wall clock.
TEST_F(GlobalDataSwitches, AnAutomaticFranchiseMovesOnOnlyInAFranchiseAndTwoGameSecondsAfterTheTimerWasCleared) {
    ASSERT_TRUE(GlobalData::IsValid());
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    EXPECT_FALSE(Data().CheckConfigAutoFranchise(false));
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    EXPECT_TRUE(Data().CheckConfigAutoFranchise(false));

    engine::Time::SetScale(0.5f);
    RunFrame();
    Data().ClearAutoFranchiseTimer();
    const float cleared = engine::Time::Now();
    const float clearedReal = engine::Time::Real();
    EXPECT_FALSE(Data().CheckConfigAutoFranchise(true));
    RunUntil([] { return GlobalData::Instance()->CheckConfigAutoFranchise(true); }, "the franchise moving on");
    EXPECT_NEAR(engine::Time::Now() - cleared, 2.0f, 0.02f);
    EXPECT_NEAR(engine::Time::Real() - clearedReal, 4.0f, 0.05f) << "at half pace";

    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    EXPECT_FALSE(Data().CheckConfigAutoFranchise(true)) << "a stand-alone postseason is not played on its own";
}

}  // namespace
}  // namespace game
