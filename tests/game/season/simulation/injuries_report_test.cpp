/*
 * Feeds injuries and suppressions to the report on simulated games and checks the text that it
 * prints, column widths included. The report is reached through Current() and shared between
 * tests, so each test calls Clear() before it counts anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/injuries/player_injury.h"
#include "game/season/simulation/sim_engine_injuries_report.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using SimulatedInjuriesReport = EngineTest;

// Moves on by one character after a match, so overlapping matches are counted as well.
int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(SimulatedInjuriesReport, AfterAClearEveryLineAndTotalIsNought) {
    SimEngineInjuriesReport::Current().OnGameStart();
    // A game and a suppression are recorded first, so that Clear() has something to wipe.
    SimEngineInjuriesReport::Current().OnInjurySuppressed(true);
    SimEngineInjuriesReport::Clear();
    const std::string text = SimEngineInjuriesReport::Current().Text(eTeam::HRB, eInjurySetting::Severe);

    EXPECT_THAT(text, HasSubstr("\nUser Team: HRB\nInjury Setting: Severe\nGames played: 0\n"));
    EXPECT_THAT(text, HasSubstr("Suppressions, max per team per game/per game: 0/0\n"));
    EXPECT_THAT(text, HasSubstr("                    AnkleSprain:    0  [  0   0   0]\n"));
    EXPECT_THAT(text, HasSubstr("                         Severe:    0\n"));
    EXPECT_THAT(text, HasSubstr("                     RightField:    0\n"));
    // Four tables end in a total: type, severity, position and club.
    EXPECT_EQ(CountOf(text, " Total:0\n"), 4);
    // The bracketed columns stand on one row for each type and one for each club, and on no row of
    // the severity and position tables.
    EXPECT_EQ(CountOf(text, "  [  0   0   0]\n"), static_cast<int>(eInjury::Count) + kClubCount);
}

TEST_F(SimulatedInjuriesReport, AnAllStarsInjuryCountsByTypeAndSeverityButInNoClubsRow) {
    SimEngineInjuriesReport::Clear();
    SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
    const engine::DateTime day(2019, 5, 1);
    report.OnInjury(PlayerInjury(1, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Severe, 40, day),
                    eInjuryPosition::Catcher, eTeam::AL_AllStar);
    report.OnInjury(PlayerInjury(2, eInjury::AnkleSprain, eBodySide::Right, eInjurySeverity::Minor, 3, day),
                    eInjuryPosition::Runner, eTeam::SOL);
    // The flag picks the counter: the single true goes to the limit per team, the two false ones
    // to the limit per game, printed as 1/2.
    report.OnInjurySuppressed(false);
    report.OnInjurySuppressed(false);
    report.OnInjurySuppressed(true);
    const std::string text = report.Text(eTeam::SOL, eInjurySetting::Medium);

    EXPECT_THAT(text, HasSubstr("Suppressions, max per team per game/per game: 1/2\n"));
    // The columns run from minor to severe, so the two sprains fill the outer ones and leave the
    // middle at 0.
    EXPECT_THAT(text, HasSubstr("                    AnkleSprain:    2  [  1   0   1]\n"));
    EXPECT_THAT(text, HasSubstr("                            SOL:    1  [  1   0   0]\n"));
    EXPECT_THAT(text, HasSubstr("                        Catcher:    1\n"));
    // By type, by severity, by position: two; by club: one.
    EXPECT_EQ(CountOf(text, " Total:2\n"), 3);
    // The club table has the injury of SOL alone, which is why its total falls one short of the
    // others.
    EXPECT_EQ(CountOf(text, " Total:1\n"), 1);
}

}  // namespace
}  // namespace game
