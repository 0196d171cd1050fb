/*
 * Plays one-match derbies directly on DerbyData and checks which records the stats saver hands on.
 * PlayedDerby fills two bracket slots and drives the turns to the end of the game; Saved then runs
 * the saver and gathers its records from the log. The log is the only view of the result, so the
 * expected texts have to match its wording exactly.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_results.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Control = HRDBracketSetupPlayerModelData::ControlType;

/// Two strong hitters of different clubs.
constexpr int kFirstBatter = 1275;
constexpr int kSecondBatter = 9003;

class DerbyStatsSaving : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
    }

    /// A one-match derby of these two sides, with these home runs, played to its end.
    std::shared_ptr<DerbyData> PlayedDerby(Control first, std::vector<float> firstHomeRuns, Control second,
                                           std::vector<float> secondHomeRuns) {
        std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>> slots;
        int humans = 0;
        for (const auto& [id, control] : {std::pair{kFirstBatter, first}, std::pair{kSecondBatter, second}}) {
            auto slot = std::make_shared<HRDBracketSetupPlayerModelData>();
            slot->playerID = id;
            slot->control = control;
            // Numbers the humans in slot order and gives a computer's side -1: COM against P1
            // yields -1 and 0, P1 against P1 yields 0 and 1.
            slot->humanNumber = control == Control::COM ? -1 : humans++;
            slots.push_back(slot);
        }
        auto derby = std::make_shared<DerbyData>(_constants, 1, DerbyConstants::regulationModeTimeLimit, &slots);
        // One turn for each side, in slot order. The winner is calculated after both turns, so the
        // first time the second side has no home runs yet.
        for (const auto& homeRuns : {firstHomeRuns, secondHomeRuns}) {
            derby->StartNextTurn();
            derby->MatchStarted();
            for (const float feet : homeRuns) {
                DerbyHitInfoData hit;
                hit.hitResult = HitResult::HomeRun;
                hit.distance = feet;
                derby->AddHit(hit);
            }
            derby->CalculateMatchWinner(*_constants);
        }
        derby->StartNextTurn();
        // Not a fatal assertion, because gtest allows those only in functions that return void.
        EXPECT_TRUE(derby->CheckIfGameOver());
        return derby;
    }

    /// What the leaderboards were handed, a line a record.
    std::vector<std::string> Saved(const DerbyData& derby) {
        std::vector<std::string> records;
        // The sink has to live until the frames below have run, so that a record logged after
        // SaveStats returns is still caught.
        const engine::LogSink sink([&records](const engine::LogEntry& entry) {
            if (entry.text.starts_with("A derby of device")) {
                records.emplace_back(entry.text);
            }
        });
        DerbyStatsSaver::SaveStats(derby);
        RunFrames(2);
        return records;
    }

    std::shared_ptr<DerbyConstants> _constants = std::make_shared<DerbyConstants>();
};

TEST_F(DerbyStatsSaving, HandsOnTheFirstPlayersSideOnceForEachOfItsBattersAndAWinOnlyWhenItWasAlone) {
    // Two home runs against one win the match, and 400 + 430 gives the 830 ft.
    const std::string winAlone = "A derby of device 0: 2 home runs, 830 ft in all, 1 won";
    EXPECT_EQ(Saved(*PlayedDerby(Control::P1, {400, 430}, Control::COM, {410})), std::vector{winAlone});

    // The first player now bats second, so only the 410 ft of that slot count.
    const std::string lostAlone = "A derby of device 0: 1 home runs, 410 ft in all, 0 won";
    EXPECT_EQ(Saved(*PlayedDerby(Control::COM, {400, 430}, Control::P1, {410})), std::vector{lostAlone});

    // Both batters were the first player's: the side's totals twice, and no win.
    const std::string shared = "A derby of device 0: 3 home runs, 1240 ft in all, 0 won";
    // The totals add up both slots: 2 + 1 home runs and 830 + 410 = 1240 ft.
    EXPECT_EQ(Saved(*PlayedDerby(Control::P1, {400, 430}, Control::P1, {410})), (std::vector{shared, shared}));

    EXPECT_TRUE(Saved(*PlayedDerby(Control::COM, {400}, Control::COM, {410})).empty()) << "nobody's side to save";
    EXPECT_TRUE(Saved(*PlayedDerby(Control::P2, {400}, Control::COM, {410})).empty()) << "the second player's";
}

}  // namespace
}  // namespace game
