/*
 * Checks how a season turns wins and losses into rankings, games behind, clinching statuses and
 * streaks, and how its dates read. The simpler tests hand WinLossRecord values straight to the
 * ranking code or book games into a bare Season. The league tests set up a full season for the
 * user's club, write the records of its league first and then read the rows generated from them.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/localization_manager.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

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

// The status turns on the most wins a club can still reach. At 85-65 a club has 12 games left and
// can get to 97, short of a leader with 100 but past a wild card with 90, so it is None. At 84-68
// it can reach 94: Eliminated against a wild card at 95, but not against one at 92.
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
    // In the last two cases the wild card runner-up at 89-63 can reach only 99 wins, so a club
    // with 100 is sure of a wild card. That club can still reach 110, which passes a division
    // leader at 104 but not one at 112.
    for (const Case& c : cases) {
        const Season::Ranking division = {{kLeader, c.leader}, {kClub, c.club}};
        const auto rows = _season.GenerateDivisionStandings(division, c.worstWildCard, c.wildCardRunnerUp);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].ClinchingStatus(), c.leaderStatus) << c.what;
        EXPECT_EQ(rows[1].ClinchingStatus(), c.clubStatus) << c.what;
        EXPECT_EQ(rows[1].GamesBehindDivision(), WinLossRecord::GetGamesBehind(c.leader, c.club)) << c.what;
    }
}

// The result is 1 when the first club ranks ahead, -1 when it ranks behind and 0 when nothing
// parts them. A rule counts only when those before it tie: 6-4 is .600 and beats 50-40 at .556,
// while 20-10 and 10-5 have equal percentages, so the 20 wins decide.
TEST(ClubRanking, TheBetterPercentageRanksFirstThenMoreWinsThenFewerLossesThenTheUsersClubThenTheLowerClub) {
    // The user's club has a higher value than kLower, so ranking ahead of it shows that the user's
    // rule comes before the order by value.
    constexpr eTeam kUser{3};
    constexpr eTeam kLower{1};
    constexpr eTeam kHigher{8};
    struct Case {
        const char* what;
        TeamRecordPair first;
        TeamRecordPair second;
        int order;  // Of the first against the second.
    };
    const Case cases[] = {
        {"a better percentage", {kHigher, WonLost(6, 4)}, {kLower, WonLost(50, 40)}, 1},
        {"a worse percentage with more wins", {kLower, WonLost(50, 40)}, {kHigher, WonLost(6, 4)}, -1},
        {"the same percentage, more wins", {kHigher, WonLost(20, 10)}, {kLower, WonLost(10, 5)}, 1},
        {"no wins, fewer losses", {kHigher, WonLost(0, 0)}, {kLower, WonLost(0, 3)}, 1},
        {"no wins, more losses", {kLower, WonLost(0, 3)}, {kHigher, WonLost(0, 0)}, -1},
        {"level, the user's club", {kUser, WonLost(0, 0)}, {kLower, WonLost(0, 0)}, 1},
        {"level, against the user's club", {kLower, WonLost(4, 4)}, {kUser, WonLost(4, 4)}, -1},
        {"level, the lower club", {kLower, WonLost(4, 4)}, {kHigher, WonLost(4, 4)}, 1},
        {"level, the higher club", {kHigher, WonLost(4, 4)}, {kLower, WonLost(4, 4)}, -1},
        {"the same club and record", {kLower, WonLost(4, 4)}, {kLower, WonLost(4, 4)}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinLossRecord::Compare(c.first, c.second, kUser), c.order) << c.what;
    }
    EXPECT_EQ(WonLost(10, 5).CompareTo(WonLost(20, 10)), -1);
    EXPECT_EQ(WonLost(7, 7).CompareTo(WonLost(7, 7)), 0);
    // Games behind is half the sum of the gaps in wins and losses: ((95 - 84) + (68 - 57)) / 2 =
    // 11. One extra loss alone is half a game.
    EXPECT_EQ(WinLossRecord::GetGamesBehind(WonLost(95, 57), WonLost(84, 68)), 11.0f);
    EXPECT_EQ(WinLossRecord::GetGamesBehind(WonLost(40, 30), WonLost(40, 31)), 0.5f);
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

    // These wins push the earlier losses out of the list, which is capped at
    // kLastGamesResultsLength. The streak counts all 21 and leaves out the two wins from before
    // the last loss.
    for (int game = 0; game < 21; ++game) {
        play(true);
    }
    EXPECT_EQ(_season.GetLastGamesResults(kClub), std::vector<bool>(Season::kLastGamesResultsLength, true));
    EXPECT_EQ(_season.GetCurrentStreakLength(kClub), 21);
}

// The visitors' win must not count among their home wins, while the home club's loss goes into
// both its losses and its home losses.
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

/// A season of the user's club with the records of its league written in by hand.
class LeagueTable : public FranchiseTest {
protected:
    LeagueTable() {
        SignIn();
        // The last of his division by value, so that only his being the user's puts him ahead of the others.
        _user = LeagueExt::GetDivisionTeams(eLeague::American, eDivision::Central).back();
        _season.Setup(eSeasonType::Full, _user, eRosterType::Original, kFullRosterSize, Franchise::kCurrentYear,
                      eInjurySetting::Off, eTradesSetting::Unrestricted);
    }

    // Writes through the reference that GetWinLossRecord() returns, so a second call for a club
    // replaces its totals instead of adding to them.
    void Book(eTeam team, int wins, int losses) {
        WinLossRecord& record = _season.GetWinLossRecord(team);
        record.SetWins(wins);
        record.SetLosses(losses);
    }

    static std::vector<eTeam> Clubs(const std::vector<StandingsEntry>& rows) {
        std::vector<eTeam> clubs;
        for (const StandingsEntry& row : rows) {
            clubs.push_back(row.Team());
        }
        return clubs;
    }

    eTeam _user = eTeam::None;
    Season _season;
};

TEST_F(LeagueTable, BeforeOpeningDayTheUsersClubHeadsItsDivisionAndTheOthersFollowInTheirOrder) {
    const eLeague league = eTeamExtension::GetLeague(_user);
    const eDivision division = eTeamExtension::GetDivision(_user);
    // With every club at 0-0 only the tie rules are left, so the others keep the order that
    // GetDivisionTeams() gives.
    std::vector<eTeam> expected = {_user};
    for (const eTeam club : LeagueExt::GetDivisionTeams(league, division)) {
        if (club != _user) {
            expected.push_back(club);
        }
    }

    const auto standings = _season.GenerateStandings(league);
    ASSERT_EQ(standings.size(), 3u);
    EXPECT_EQ(Clubs(standings.at(engine::ToInt(division))), expected);
    for (const auto& rows : standings) {
        ASSERT_EQ(rows.size(), 5u);
        for (const StandingsEntry& row : rows) {
            EXPECT_EQ(row.GamesBehindDivision(), 0.0f) << row.ToString();
            EXPECT_EQ(row.GamesBehindWildCard(), 0.0f) << row.ToString();
            EXPECT_EQ(row.ClinchingStatus(), eClinchingStatus::None) << row.ToString();
        }
    }
}

TEST_F(LeagueTable, TheWildCardRaceIsOfTheClubsBehindTheLeadersAndIsMeasuredFromTheSecondOfThem) {
    const eLeague league = eTeamExtension::GetLeague(_user);
    // Each division's clubs in their order, from 60-40 down by two games a club.
    for (const eDivision division : {eDivision::East, eDivision::Central, eDivision::West}) {
        const std::vector<eTeam> clubs = LeagueExt::GetDivisionTeams(league, division);
        for (int place = 0; place < std::ssize(clubs); ++place) {
            Book(clubs[place], 60 - 2 * place, 40 + 2 * place);
        }
    }
    // One runner-up is far ahead of the others, and the second wild card is at 58-42.
    const std::vector<eTeam> west = LeagueExt::GetDivisionTeams(league, eDivision::West);
    // Replaces this club's 58-42, which leaves the runners-up of the East and the Central tied at
    // that record.
    Book(west[1], 59, 41);

    std::vector<Season::Ranking> divisions;
    Season::Ranking wildCardRace;
    _season.GetLeagueRankings(league, divisions, wildCardRace);
    // Fifteen clubs less three leaders make 12. Second place is checked by its wins alone, because
    // two clubs tie for it.
    ASSERT_EQ(wildCardRace.size(), 12u);
    EXPECT_EQ(wildCardRace[0].first, west[1]);
    EXPECT_EQ(wildCardRace[1].second.Wins(), 58);

    const auto standings = _season.GenerateStandings(league);
    const std::vector<StandingsEntry>& westRows = standings.at(engine::ToInt(eDivision::West));
    EXPECT_EQ(Clubs(westRows), west);
    // At 59-41 the runner-up is one game behind the leader's 60-40 and one ahead of the 58-42
    // mark, hence the negative value. The club at 56-44 is 2 behind that mark. The leader is not
    // in the race but is measured from the same mark, at -2.
    EXPECT_EQ(westRows[1].GamesBehindDivision(), 1.0f);
    EXPECT_EQ(westRows[1].GamesBehindWildCard(), -1.0f) << "ahead of the second wild card";
    EXPECT_EQ(westRows[2].GamesBehindWildCard(), 2.0f);
    EXPECT_EQ(westRows[0].GamesBehindWildCard(), -2.0f);
}

TEST_F(Standings, AGamesDateReadsAsItsMonthAndDayWithTheDaysOrdinalAndTheYear) {
    // The expected month names are English, so the language is forced before a date is turned into
    // text.
    engine::CreateNode("Localization")
        ->AddComponent<LocalizationManager>()
        ->SetOverrideLanguage(SystemLanguage::English);
    const engine::DateTime opening(2019, 3, 21, 19, 10);
    EXPECT_EQ(Season::GetMonthDayString(opening) + Season::GetSuffixForDate(opening) + opening.ToString(", yyyy"),
              "March 21st, 2019");
    // 11, 12 and 13 take "th" despite their last digits, while 21, 22, 23 and 31 follow the last
    // digit again.
    const std::pair<int, const char*> ordinals[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                    {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                                                    {22, "nd"}, {23, "rd"}, {30, "th"}, {31, "st"}};
    for (const auto& [day, suffix] : ordinals) {
        EXPECT_EQ(Season::GetSuffixForDate(engine::DateTime(2019, 8, day)), suffix) << day;
    }
    EXPECT_EQ(Season::GetMonthDayString(engine::DateTime(2019, 9, 2)), "September 2");
}

}  // namespace
}  // namespace game
