#include <gtest/gtest.h>

#include <fmt/core.h>
#include <string>
#include <utility>
#include <vector>

#include "game/data/stats/player_stats.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_player_cards.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using TodaysLine = DatabaseTest;

// The batter's card from his second time up: hits and at-bats, then at most two of the rest in order of note. A run
// and a run batted in that each home run brings go without saying, so they show only beyond the home runs.
TEST_F(TodaysLine, NamesHitsAndAtBatsAndTheTwoMostNotableOfTheRest) {
    const std::string homeRun = UILocalization::kBatterStatsHr();
    const std::string runsIn = UILocalization::kPlayerStatsRunsBattedIn();
    const std::string runs = UILocalization::kPlayerStatsRuns();
    const std::string doubles = UILocalization::kPlayerStatsDoubles();
    const std::string walks = UILocalization::kPlayerStatsBaseOnBalls();
    const std::string stolen = UILocalization::kPlayerStatsStolenBases();
    const struct {
        std::vector<std::pair<eStats, int>> game;
        std::string expected;
    } cases[] = {
        {{{eStats::AtBats, 1}}, "0 - 1"},
        {{{eStats::Hits, 2}, {eStats::AtBats, 3}, {eStats::HomeRuns, 2}, {eStats::RunsBattedIn, 3}, {eStats::Runs, 2}},
         fmt::format("2 - 3 | 2 {} | 3 {}", homeRun, runsIn)},
        {{{eStats::Hits, 1}, {eStats::AtBats, 4}, {eStats::HomeRuns, 1}, {eStats::RunsBattedIn, 1}, {eStats::Runs, 1}},
         fmt::format("1 - 4 | {}", homeRun)},
        {{{eStats::Hits, 1}, {eStats::AtBats, 2}, {eStats::HomeRuns, 1}, {eStats::RunsBattedIn, 1}, {eStats::Runs, 2}},
         fmt::format("1 - 2 | {} | 2 {}", homeRun, runs)},
        {{{eStats::Hits, 1}, {eStats::AtBats, 3}, {eStats::Doubles, 1}, {eStats::Walks, 1}, {eStats::StrikeOuts, 1}},
         fmt::format("1 - 3 | {} | {}", doubles, walks)},
        {{{eStats::AtBats, 2}, {eStats::Walks, 2}, {eStats::StolenBases, 3}},
         fmt::format("0 - 2 | 3 {} | 2 {}", stolen, walks)},
    };
    for (const auto& [counts, expected] : cases) {
        PlayerStats game;
        for (const auto& [stat, count] : counts) {
            game.SetPlayerStat(stat, eStatUpdateMode::eNormal, count);
        }
        EXPECT_EQ(HUDPlayerCards::TodaysLine(game), expected);
    }
}

}  // namespace
}  // namespace game
