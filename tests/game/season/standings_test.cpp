#include <gtest/gtest.h>

#include "game/season/season.h"
#include "support/engine_test.h"

namespace game {
namespace {

WinLossRecord WonLost(int wins, int losses) {
    WinLossRecord record;
    record.SetWins(wins);
    record.SetLosses(losses);
    return record;
}

class Standings : public EngineTest {
protected:
    Season _season;
};

TEST_F(Standings, ClinchingNeedsARivalWhoCanNoLongerCatchUp) {
    constexpr eTeam kLeader{0};
    constexpr eTeam kClub{1};
    struct Case {
        const char* what;
        WinLossRecord leader;
        WinLossRecord club;
        WinLossRecord worstWildCard;
        WinLossRecord wildCardRunnerUp;
        eClinchingStatus leaderStatus;
        eClinchingStatus clubStatus;
    };
    using enum eClinchingStatus;
    // A full season of 162 games.
    const Case cases[] = {
        {"a leader 15 games clear", WonLost(100, 50), WonLost(85, 65), WonLost(90, 60), WonLost(88, 62), Division,
         None},
        {"out of the division and behind a wild card that is out of reach", WonLost(95, 57), WonLost(84, 68),
         WonLost(95, 57), WonLost(84, 68), Division, Eliminated},
        {"out of the division but the last wild card can still be caught", WonLost(95, 57), WonLost(84, 68),
         WonLost(92, 60), WonLost(84, 68), Division, None},
        {"a wild card won, the division still open", WonLost(104, 48), WonLost(100, 52), WonLost(100, 52),
         WonLost(89, 63), DivisionOrWildCard, DivisionOrWildCard},
        {"a wild card won, the division lost", WonLost(112, 40), WonLost(100, 52), WonLost(100, 52), WonLost(89, 63),
         Division, WildCard},
    };
    for (const Case& c : cases) {
        const Season::Ranking division = {{kLeader, c.leader}, {kClub, c.club}};
        const auto rows = _season.GenerateDivisionStandings(division, c.worstWildCard, c.wildCardRunnerUp);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].ClinchingStatus(), c.leaderStatus) << c.what;
        EXPECT_EQ(rows[1].ClinchingStatus(), c.clubStatus) << c.what;
        EXPECT_EQ(rows[1].GamesBehindDivision(), WinLossRecord::GetGamesBehind(c.leader, c.club)) << c.what;
    }
}

TEST_F(Standings, TheLatestResultLeadsAndAChangeOfFortuneStartsANewStreak) {
    constexpr eTeam kClub{4};
    EXPECT_TRUE(_season.GetLastGamesResults(kClub).empty());

    const auto play = [&](bool won) {
        _season.UpdateTeamWinLossRecord(kClub, won, TeamSide::Away);
        _season.UpdateTeamLastGameResults(kClub, won);
    };
    play(false);
    EXPECT_EQ(_season.GetCurrentStreakLength(kClub), 1);
    play(true);
    play(true);
    EXPECT_EQ(_season.GetCurrentStreakLength(kClub), 2);
    play(false);
    EXPECT_EQ(_season.GetLastGamesResults(kClub), (std::vector{false, true, true, false}));
    EXPECT_EQ(_season.GetCurrentStreakLength(kClub), 1);

    for (int game = 0; game < 21; ++game) {
        play(true);
    }
    EXPECT_EQ(_season.GetLastGamesResults(kClub), std::vector<bool>(Season::kLastGamesResultsLength, true));
    EXPECT_EQ(_season.GetCurrentStreakLength(kClub), 21);
}

TEST_F(Standings, ALevelScoreIsBookedAsAWinForTheVisitors) {
    constexpr eTeam kHome{7};
    constexpr eTeam kAway{12};
    const GameSchedule game(kHome, kAway, "6/02", "19:10");
    _season.UpdateSeasonRecord(game, LWGameScore(3, 3, true));

    const WinLossRecord& home = _season.GetWinLossRecord(kHome);
    const WinLossRecord& away = _season.GetWinLossRecord(kAway);
    EXPECT_EQ(away.Wins(), 1);
    EXPECT_EQ(away.HomeWins(), 0);
    EXPECT_EQ(home.Losses(), 1);
    EXPECT_EQ(home.HomeLosses(), 1);
    EXPECT_EQ(_season.GetLastGamesResults(kAway), std::vector{true});
}

}  // namespace
}  // namespace game
