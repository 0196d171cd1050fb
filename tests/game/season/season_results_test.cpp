/*
 * Drives a franchise's short season through its public calls and reads back what was booked. The
 * fixture starts the season for one club with saving off, and its helpers work out a score that
 * makes that club win or lose its next game and feed it to the season. The tests then compare
 * win-loss records, franchise totals, player statistics, injury lines and the finished check with
 * values counted by hand. The season moves on when it accepts a result, so a score is worked out
 * before it is booked, and records are copied beforehand to be compared.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/save/format/record_file.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr eTeam kUserClub{14};

/// The user's results booked by hand into a short season, the league's other games left unplayed.
class SeasonResults : public FranchiseTest {
protected:
    // Sign-in comes before the start of the year, and the test bodies then find a franchise whose
    // season is already current.
    SeasonResults() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub},
                                    FranchiseYear::eSaving::Never),
            "the start");
    }

    // Dereferences the current season without a check, so it relies on the year that the
    // constructor starts. It gives the live season, not a copy.
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    // Copies the records of all clubs, indexed by club number. GetWinLossRecord() gives a
    // reference into the season, so a reference held from before would show later changes and the
    // comparison would prove nothing.
    static std::array<WinLossRecord, kClubCount> Records() {
        std::array<WinLossRecord, kClubCount> records;
        for (int club = 0; club < kClubCount; ++club) {
            records[club] = TheSeason().GetWinLossRecord(eTeam{club});
        }
        return records;
    }

    // Compares wins and losses alone, not the home wins and losses. A failure doesn't stop the
    // loop, so one run names each club that differs.
    static void ExpectSameRecords(const std::array<WinLossRecord, kClubCount>& before, const char* what) {
        for (int club = 0; club < kClubCount; ++club) {
            const WinLossRecord& now = TheSeason().GetWinLossRecord(eTeam{club});
            EXPECT_EQ(now.Wins(), before[club].Wins()) << what << ", club " << club;
            EXPECT_EQ(now.Losses(), before[club].Losses()) << what << ", club " << club;
        }
    }

    /// The score of the next game with the user's club winning or losing it.
    static LWGameScore ScoreOfTheNextGame(bool userWins) {
        // The first number is the home side's. At home and winning, or away and losing, the two
        // flags agree and the home side wins 4 to 1; away and winning gives 1 to 4. NextGame() is
        // dereferenced, so there has to be a next game.
        const bool atHome = TheSeason().NextGame()->HomeTeam() == kUserClub;
        return atHome == userWins ? LWGameScore(4, 1, false) : LWGameScore(1, 4, false);
    }

    // It serves for the all-star game too: the user's club is not its home side, so the flags
    // differ and the visitors win 1 to 4.
    static void WinTheNextGame() { TheSeason().ApplyUserGameResult(ScoreOfTheNextGame(true), -1, -1, -1); }
};

// Wins its way to the all-star game, books a level score there and looks at what moved: the
// position goes up by one and a league is named, while no club's record changes.
TEST_F(SeasonResults, TheAllStarGameNamesTheWinnersLeagueAndCountsAsAGameWithoutBookingAnyClub) {
    Season& season = TheSeason();
    while (season.NextGame() && !season.NextIsAllStarGame()) {
        WinTheNextGame();
    }
    ASSERT_TRUE(season.NextIsAllStarGame());
    ASSERT_EQ(season.AllStarGameWinner(), eLeague::None);
    const auto allStarGame = season.NextGame();
    // Both the count of games so far and the index under which the coming game's score is stored,
    // which is why it is read before the booking.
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

// The loop runs until NextGame() is null, so it books the all-star game and whatever follows it as
// well.
TEST_F(SeasonResults, AResultWithNoGameLeftIsDroppedAndChangesNothing) {
    Season& season = TheSeason();
    while (season.NextGame()) {
        WinTheNextGame();
    }
    const int played = season.GamesPlayed();
    const auto before = Records();

    // Stated before the call that reports the error.
    ExpectError("No valid game to apply scores to.");
    season.ApplyUserGameResult(LWGameScore(9, 0, false), -1, -1, -1);
    EXPECT_EQ(season.GamesPlayed(), played);
    ExpectSameRecords(before, "a result after the last game");
    // The club won all of its games, so a loss here could only come from the result that had to be
    // dropped.
    EXPECT_EQ(season.GetWinLossRecord(kUserClub).Losses(), 0);
}

TEST_F(SeasonResults, EachGameOfTheClubCountsAWinOrALossInTheFranchisesTotalsAndTheAllStarGameNeither) {
    Season& season = TheSeason();
    Franchise& franchise = TheFranchise();
    int wins = 0;
    int losses = 0;
    // Booked as the end of a match books it: the season first, then the franchise.
    const auto book = [&](const LWGameScore& score) {
        season.ApplyUserGameResult(score, -1, -1, -1);
        // The franchise is handed the score alone, without the game or the club that it belongs
        // to.
        franchise.ApplyUserGameResult(score);
    };
    for (int game = 0; season.NextGame() && !season.NextIsAllStarGame(); ++game) {
        // Win, loss, win, over and over: games 0, 2, 3 and 5 are won, games 1 and 4 are lost.
        const bool userWins = game % 3 != 1;
        book(ScoreOfTheNextGame(userWins));
        // The conditional yields the variable itself, so the increment lands on the chosen
        // counter.
        ++(userWins ? wins : losses);
        // Checked after each game and fatal, so the message names the first game at which the
        // totals part.
        ASSERT_EQ(franchise.GamesWon(), wins) << "game " << game;
        ASSERT_EQ(franchise.GamesLost(), losses) << "game " << game;
        ASSERT_EQ(franchise.GamesPlayed(), wins + losses) << "game " << game;
    }
    ASSERT_TRUE(season.NextIsAllStarGame());
    // Without a loss in the run, the franchise's losses would have been compared with nought
    // throughout.
    ASSERT_GT(losses, 0);

    // The all-star game is played by neither of the user's club's sides.
    book(LWGameScore(5, 3, false));
    EXPECT_EQ(franchise.GamesWon(), wins);
    EXPECT_EQ(franchise.GamesLost(), losses);
    EXPECT_EQ(franchise.GamesPlayed(), wins + losses);

    // An ordinary game counts again, so the all-star game was passed over without stopping the
    // count.
    book(ScoreOfTheNextGame(false));
    EXPECT_EQ(franchise.GamesLost(), losses + 1);
    EXPECT_EQ(franchise.GamesPlayed(), wins + losses + 1);
}

TEST_F(SeasonResults, AGamesStatisticsAddToThePlayersSeasonRecordsWhicheverClubIsNamedAndFreeSlotsAreLeftOut) {
    Season& season = TheSeason();
    const std::vector<int> ids = season.GetPlayerStatsList()->GetPlayerIdCollection();
    ASSERT_GE(ids.size(), 2u);
    // Looks the record up anew on each call and dereferences it, so it is meant for ids that have
    // a record.
    const auto hitsOf = [&](int id) { return season.GetPlayerStatsByPlayerId(id)->GetTotalStat(eStats::Hits); };
    // Totals are taken first and compared as differences, so the players need not start from
    // nought.
    const int first = hitsOf(ids[0]);
    const int second = hitsOf(ids[1]);

    // Four slots, two of them free.
    TeamPlayerStats game(4);
    for (const auto& [id, hits] : {std::pair{ids[0], 2}, std::pair{ids[1], 1}}) {
        auto line = std::make_shared<PlayerStats>();
        line->InitRecord(id, 100.0f);
        line->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, hits);
        game.AddPlayer(line);
    }
    // Club 0 is named without asking whether either man plays for it; the hits have to reach the
    // records by player id.
    season.UpdateStatsFromGame(eTeam{0}, game, eStatUpdateMode::eNormal);
    EXPECT_EQ(hitsOf(ids[0]), first + 2);
    EXPECT_EQ(hitsOf(ids[1]), second + 1);
    // A free slot must not turn into a season record under the empty id.
    EXPECT_EQ(season.GetPlayerStatsByPlayerId(PlayerStats::kEmptyId), nullptr);
}

TEST_F(SeasonResults, TheInjuryListsWriteALineForEachInjuryWithThePlayerAndHisDayOfReturn) {
    // A player of the shipped rosters and one that the franchise made, whose id is below zero.
    const std::vector<int> ids = TheSeason().GetPlayerStatsList()->GetPlayerIdCollection();
    // The sign of the id tells the two kinds of player apart, and the test needs one of each. The
    // assertions come before the iterators are dereferenced.
    const auto shipped = std::ranges::find_if(ids, [](int id) { return id > 0; });
    const auto made = std::ranges::find_if(ids, [](int id) { return id < 0; });
    ASSERT_NE(shipped, ids.end());
    ASSERT_NE(made, ids.end());
    const auto player = PlayerDataManager::Instance()->GetPlayerData(*shipped);
    ASSERT_TRUE(player);
    const engine::DateTime day(2019, 6, 3);
    // Ten days counted from June 3 give the return date of 06/13/2019 that the lines are checked
    // for.
    const auto injuryOf = [&](int id, eInjury kind) {
        return std::make_shared<PlayerInjury>(id, kind, eBodySide::Left, eInjurySeverity::Moderate, 10.0f, day);
    };
    // Stated before any of the injuries is built, ahead of whatever reports the one of no kind.
    ExpectError("has an injury of no kind");
    const auto strain = injuryOf(*shipped, eInjury::HamstringStrain);
    const auto ofMade = injuryOf(*made, eInjury::AnkleSprain);
    // Searching on from the first match gives a third player, so that none of the three injuries
    // takes another's place in the league's list.
    const auto another = std::find_if(std::next(shipped), ids.end(), [](int id) { return id > 0; });
    ASSERT_NE(another, ids.end());
    const auto ofNoKind = injuryOf(*another, eInjury::None);

    std::vector<std::string> lines;
    // The sink writes into `lines` by reference; `lines` is declared first and so outlives it.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    const auto lineOf = [&](int id) {
        // The id is looked for with a space on both sides, so that 31 is not found inside 310.
        // With no match the result is an empty string, which the checks on the line then fail.
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
            return line.find(" " + std::to_string(id) + " ") != std::string::npos;
        });
        return found == lines.end() ? std::string() : *found;
    };

    ZarvoPlayerInjuryList league;
    for (const auto& injury : {strain, ofMade, ofNoKind}) {
        league.SetInjury(injury);
    }
    league.Dump();
    EXPECT_EQ(lines.size(), 2u) << "an injury of no kind is left out";
    const std::string line = lineOf(*shipped);
    EXPECT_TRUE(line.starts_with("  ")) << line;
    EXPECT_NE(line.find(player->DisplayName()), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(" HamstringStrain returns: 06/13/2019")) << line;
    EXPECT_FALSE(lineOf(*made).empty());

    // A club's list numbers its entries, and leaves out the players that the franchise made.
    lines.clear();
    TeamPlayerInjuries club(eTeam::HRB);
    // The order matters. The strain comes last, at index 2 counted from nought, and its line
    // carries that 2 although the two entries before it write no line.
    club.AppendItems({ofMade, ofNoKind, strain});
    club.Dump();
    // Fatal, since front() and back() below need a line to be there.
    ASSERT_EQ(lines.size(), 2u);
    // The header counts the 3 injuries held, not the single line that follows it.
    EXPECT_EQ(lines.front(), "PlayerInjuries team: HRB Count: 3");
    EXPECT_TRUE(lines.back().starts_with("   2 ")) << lines.back();
    EXPECT_TRUE(lines.back().ends_with(" HamstringStrain returns: 06/13/2019")) << lines.back();

    lines.clear();
    league.Clear();
    // The count of 3 shows that the injury of no kind was kept in the list, although Dump() passed
    // over it.
    EXPECT_EQ(lines, std::vector<std::string>{"Clear - forgetting 3 items"});
}

TEST_F(SeasonResults, TheRegularSeasonIsOverOnlyWhenEveryClubHasPlayedExactlyItsLength) {
    Season& season = TheSeason();
    const int length = SeasonTypeExt::GetLength(eSeasonType::Short, false);
    // Writes through the reference straight into the season's records, without booking a game. The
    // losses make up for the rounding of the half: 7 games would give 3 wins and 4 losses.
    const auto playAll = [&](int games) {
        for (int club = 0; club < kClubCount; ++club) {
            WinLossRecord& record = season.GetWinLossRecord(eTeam{club});
            // A fresh record clears whatever an earlier call left besides the two numbers set
            // next.
            record = WinLossRecord();
            record.SetWins(games / 2);
            record.SetLosses(games - games / 2);
        }
    };
    EXPECT_FALSE(season.AllGamesPlayed()) << "the first day";

    playAll(length);
    EXPECT_TRUE(season.AllGamesPlayed());
    EXPECT_FALSE(season.Completed()) << "no postseason yet";

    // One game short and one game over both have to fail, so the season compares for equality and
    // not for at least the length.
    for (const int off : {-1, 1}) {
        // Puts all clubs back on the full length, so that a single club is off in each round.
        playAll(length);
        season.GetWinLossRecord(eTeam{29}).SetWins(season.GetWinLossRecord(eTeam{29}).Wins() + off);
        EXPECT_FALSE(season.AllGamesPlayed()) << "the last club " << off << " off its length";
    }

    const Season unset;
    EXPECT_FALSE(unset.Initialized());
    EXPECT_EQ(unset.GamesPlayed(), 0);
    EXPECT_FALSE(unset.AllGamesPlayed()) << "a season that is not set up has no length to reach";
}

TEST_F(SeasonResults, ASavedSeasonComesBackWithItsSettingsRecordsResultsStreaksAndNotices) {
    Season& season = TheSeason();
    // Two wins and a loss leave the club a streak of one loss and the history loss, win, win.
    for (const bool userWins : {true, true, false}) {
        season.ApplyUserGameResult(ScoreOfTheNextGame(userWins), -1, -1, -1);
    }
    // The settings are given directly, so that each has a known value to look for after loading.
    season.SetAllStarGameWinner(eLeague::National);
    season.SetNextGameTimeOfDay(eDayOrNight::Night);
    season.SetRosterSize(kClassicRosterSize);
    season.SetInjurySetting(eInjurySetting::Medium);
    season.SetTradesSetting(eTradesSetting::Strict);
    season.SetCurrentYear(2023);
    season.didSim = true;
    // Both lists of notices are filled through the references that their getters return.
    season.GetNewlyInjuredList() = {{31, true}, {17, false}};
    season.GetNewlyHealedList().push_back(std::make_shared<PlayerInjury>(
        23, eInjury::HamstringStrain, eBodySide::Left, eInjurySeverity::Moderate, 3.0f, engine::DateTime(2019, 6, 3)));

    // Decoding builds a second season, and the first stays as it was to be compared with.
    const auto loaded = DecodeRecord<Season>(EncodeRecord(season));
    EXPECT_EQ(loaded->ChosenUserTeam(), kUserClub);
    EXPECT_EQ(loaded->SeasonType(), eSeasonType::Short);
    EXPECT_EQ(loaded->CurrentYear(), 2023);
    EXPECT_EQ(loaded->RosterSize(), kClassicRosterSize);
    // The roster type and the largest number of players were not set above, so the season that was
    // saved gives the expected values.
    EXPECT_EQ(loaded->RosterType(), season.RosterType());
    EXPECT_EQ(loaded->MaxPlayersPerTeam(), season.MaxPlayersPerTeam());
    EXPECT_EQ(loaded->InjurySetting(), eInjurySetting::Medium);
    EXPECT_EQ(loaded->TradesSetting(), eTradesSetting::Strict);
    EXPECT_TRUE(loaded->didSim);
    EXPECT_EQ(loaded->AllStarGameWinner(), eLeague::National);
    EXPECT_EQ(loaded->NextGameTimeOfDay(), eDayOrNight::Night);
    EXPECT_EQ(loaded->GamesPlayed(), season.GamesPlayed()) << "the three games and the all-star game";

    // Newest first: the loss booked last leads, with the two wins behind it.
    EXPECT_EQ(loaded->GetLastGamesResults(kUserClub), (std::vector<bool>{false, true, true}));
    // A length alone; that the streak is a losing one shows in the history above.
    EXPECT_EQ(loaded->GetCurrentStreakLength(kUserClub), 1);
    // The opponents in the three games have results of their own, and a club that did not play has
    // to come back without any.
    for (int club = 0; club < kClubCount; ++club) {
        const WinLossRecord& before = season.GetWinLossRecord(eTeam{club});
        const WinLossRecord& after = loaded->GetWinLossRecord(eTeam{club});
        EXPECT_EQ(after.Wins(), before.Wins()) << club;
        EXPECT_EQ(after.Losses(), before.Losses()) << club;
        EXPECT_EQ(after.HomeWins(), before.HomeWins()) << club;
        EXPECT_EQ(after.HomeLosses(), before.HomeLosses()) << club;
        EXPECT_EQ(loaded->GetLastGamesResults(eTeam{club}), season.GetLastGamesResults(eTeam{club})) << club;
        EXPECT_EQ(loaded->GetCurrentStreakLength(eTeam{club}), season.GetCurrentStreakLength(eTeam{club})) << club;
    }
    for (int game = 0; game < 3; ++game) {
        for (const TeamSide side : kBothSides) {
            EXPECT_EQ(loaded->GetGameScore(game).GetTeamRuns(side), season.GetGameScore(game).GetTeamRuns(side));
        }
    }

    EXPECT_EQ(loaded->GetNewlyInjuredList(), season.GetNewlyInjuredList());
    ASSERT_EQ(loaded->GetNewlyHealedList().size(), 1u);
    // Compares the injuries and not the pointers, since the loaded list holds an object of its
    // own.
    EXPECT_EQ(*loaded->GetNewlyHealedList().front(), *season.GetNewlyHealedList().front());
}

}  // namespace
}  // namespace game
