#include <array>

#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr eTeam kUserClub{14};

/// The user's results booked by hand into a short season, the league's other games left unplayed.
class SeasonResults : public FranchiseTest {
protected:
    SeasonResults() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub},
                                    FranchiseYear::eSaving::Never),
            "the start");
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    static std::array<WinLossRecord, kClubCount> Records() {
        std::array<WinLossRecord, kClubCount> records;
        for (int club = 0; club < kClubCount; ++club) {
            records[club] = TheSeason().GetWinLossRecord(eTeam{club});
        }
        return records;
    }

    static void ExpectSameRecords(const std::array<WinLossRecord, kClubCount>& before, const char* what) {
        for (int club = 0; club < kClubCount; ++club) {
            const WinLossRecord& now = TheSeason().GetWinLossRecord(eTeam{club});
            EXPECT_EQ(now.Wins(), before[club].Wins()) << what << ", club " << club;
            EXPECT_EQ(now.Losses(), before[club].Losses()) << what << ", club " << club;
        }
    }

    static void WinTheNextGame() {
        const auto game = TheSeason().NextGame();
        const bool atHome = game->HomeTeam() == kUserClub;
        TheSeason().ApplyUserGameResult(atHome ? LWGameScore(4, 1, false) : LWGameScore(1, 4, false), -1, -1, -1);
    }
};

TEST_F(SeasonResults, TheAllStarGameNamesTheWinnersLeagueAndCountsAsAGameWithoutBookingAnyClub) {
    Season& season = TheSeason();
    while (season.NextGame() && !season.NextIsAllStarGame()) {
        WinTheNextGame();
    }
    ASSERT_TRUE(season.NextIsAllStarGame());
    ASSERT_EQ(season.AllStarGameWinner(), eLeague::None);
    const auto allStarGame = season.NextGame();
    const int position = season.GamesPlayed();
    const auto before = Records();

    // A level score goes to the visitors.
    season.ApplyUserGameResult(LWGameScore(2, 2, false), -1, -1, -1);
    EXPECT_EQ(season.AllStarGameWinner(), eTeamExtension::GetLeague(allStarGame->AwayTeam()));
    EXPECT_EQ(season.GamesPlayed(), position + 1);
    EXPECT_EQ(season.GetGameScore(position).GetTeamRuns(TeamSide::Away), 2);
    ExpectSameRecords(before, "the all-star game");
    EXPECT_NE(season.NextGame(), allStarGame);
}

TEST_F(SeasonResults, AResultWithNoGameLeftIsDroppedAndChangesNothing) {
    Season& season = TheSeason();
    while (season.NextGame()) {
        WinTheNextGame();
    }
    const int played = season.GamesPlayed();
    const auto before = Records();

    ExpectError("No valid game to apply scores to.");
    season.ApplyUserGameResult(LWGameScore(9, 0, false), -1, -1, -1);
    EXPECT_EQ(season.GamesPlayed(), played);
    ExpectSameRecords(before, "a result after the last game");
    EXPECT_EQ(season.GetWinLossRecord(kUserClub).Losses(), 0);
}

}  // namespace
}  // namespace game
