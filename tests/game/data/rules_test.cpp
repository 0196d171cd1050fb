/*
 * Tests the rules kept by the game's data records: who may fill a position, how statistics are
 * summed and printed, how ratings are looked up, scaled and stored, and how a club's rosters are
 * built, checked and edited. A typical test fills a small record through its own methods and
 * compares its answers with a table of expected values, with a trace naming the row that fails.
 * Stored records go through EncodeRecord and DecodeRecord and are then compared with what was
 * written. Club tests that read or validate lineups add the players first, call PrepareLineups
 * next and only then ask for rosters. The tests build their own records, so their order does not
 * matter; the one piece of shared state is the installed ratings tuning, which a single test takes
 * away while it runs.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/ratings_tuning.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/player_stat_data.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/record_file.h"
#include "support/uninstalled.h"

namespace game {
namespace {

using enum eZarvoTeamPosition;

// A case gives one threshold for each form of IsQualityMatch instead of an answer for each
// quality. This works because the qualities run from the strictest, Exact, to the loosest, Any,
// and a player who meets one of them also meets the looser ones after it.
TEST(Positions, WhoMayFillWhichPosition) {
    using enum ePositionMatchQuality;
    struct Case {
        eZarvoTeamPosition natural;
        eZarvoTeamPosition wanted;
        // The strictest quality at which the player is accepted without a history. A first baseman
        // wanted at shortstop has Good here, so Exact refuses him while Good, Bad, Awful and Any
        // accept him.
        ePositionMatchQuality firstMatch;
        // The same threshold when the player's history is given, here one that holds third base
        // alone. The first baseman at shortstop then drops from Good to Awful, while at third base
        // he stays at Good.
        ePositionMatchQuality firstMatchByHistory;
    };
    PositionHistoryData::Histories histories{};
    // The array has no place for value 0, so a position is stored at its value less one: the
    // catcher, value 1, is at index 0.
    histories[engine::ToInt(ThirdBase) - 1] = eDefensePositionHistory::Secondary;
    const PositionHistoryData playedThird(histories);

    for (const Case& c :
         {Case{Catcher, Catcher, Exact, Exact}, Case{Catcher, FirstBase, Bad, Any},
          Case{FirstBase, ThirdBase, Good, Good}, Case{FirstBase, Shortstop, Good, Awful},
          Case{FirstBase, LeftField, Awful, Any}, Case{LeftField, DesignatedHitter, Awful, Any},
          Case{ReliefPitcher, StartingPitcher, Good, Good}, Case{StartingPitcher, DesignatedHitter, Any, Any},
          Case{DesignatedHitter, BenchPlayer, Good, Awful}}) {
        // A quality past the list asks for nothing that any player gives.
        for (const ePositionMatchQuality quality : {Exact, Good, Bad, Awful, Any, COUNT}) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", c.natural, c.wanted, quality));
            // COUNT compares greater than each threshold, so without the first condition the
            // comparison alone would expect a match for it.
            EXPECT_EQ(ZarvoTeamPositionExt::IsQualityMatch(c.natural, c.wanted, quality),
                      quality != COUNT && quality >= c.firstMatch);
            EXPECT_EQ(ZarvoTeamPositionExt::IsQualityMatch(c.natural, playedThird, c.wanted, quality),
                      quality != COUNT && quality >= c.firstMatchByHistory);
        }
    }
}

// Which values of each kind of position are real ones, and what a batting role or a history is called on the field.
TEST(Positions, EachKindOfPositionKnowsItsValuesAndNamesItsFielders) {
    using D = eDefensePosition;
    using H = eDefensePositionHistory;
    using O = eOffensePosition;
    // The range runs past both ends of each enumeration, so values just below the first and just
    // above the last real one are checked as well.
    for (int value = -2; value <= 14; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ZarvoTeamPositionExt::IsValid(static_cast<eZarvoTeamPosition>(value)), value >= 0 && value <= 12);
        EXPECT_EQ(ZarvoTeamPositionExt::IsCatcher(static_cast<eZarvoTeamPosition>(value)), value == 1);
        EXPECT_EQ(eOffensePositionExt::IsValid(static_cast<O>(value)), value >= 0 && value <= 8);
        EXPECT_EQ(DefensePositionHistoryExt::IsValid(static_cast<H>(value)), value >= 0 && value <= 2);
    }
    // PitcherOrDH is the one role here whose label depends on the designated hitter: the same slot
    // reads P without him and DH with him.
    const struct {
        O role;
        D fielder;
        std::string_view labelWithoutDh;
        std::string_view labelWithDh;
    } roles[] = {
        {O::None, D::ke_None, "", ""},
        {O::PitcherOrDH, D::ke_Pitcher, "P", "DH"},
        {O::Catcher, D::ke_Catcher, "C", "C"},
        {O::Shortstop, D::ke_Shortstop, "SS", "SS"},
        {O::RightField, D::ke_RightField, "RF", "RF"},
    };
    for (const auto& [role, fielder, labelWithoutDh, labelWithDh] : roles) {
        SCOPED_TRACE(engine::ToInt(role));
        EXPECT_EQ(eOffensePositionExt::GetDefensePosition(role), fielder);
        EXPECT_EQ(eOffensePositionExt::GetPositionShortName(role, false), labelWithoutDh);
        EXPECT_EQ(eOffensePositionExt::GetPositionShortName(role, true), labelWithDh);
    }
    // Text comes only from a primary or secondary history at a real fielding position. None and
    // Count as a history, or no fielder at all, give an empty string rather than an error.
    const struct {
        H history;
        D fielder;
        std::string_view text;
    } histories[] = {
        {H::Primary, D::ke_Pitcher, "P"}, {H::Secondary, D::ke_ThirdBase, "3B"}, {H::Primary, D::ke_CenterField, "CF"},
        {H::None, D::ke_Catcher, ""},     {H::Count, D::ke_Catcher, ""},         {H::Primary, D::ke_None, ""},
    };
    for (const auto& [history, fielder, text] : histories) {
        SCOPED_TRACE(fmt::format("{} at {}", engine::ToInt(history), engine::ToInt(fielder)));
        EXPECT_EQ(DefensePositionHistoryExt::DebugString(history, fielder), text);
    }
}

// One row holds what the position helpers must answer for a roster position, so a position added
// to the enumeration needs a row here with its value in all eight columns. The last rows cover
// None, Count and a number outside the enumeration, for which the helpers still answer instead of
// throwing.
TEST(Positions, EachRosterPositionHasItsLabelRolesClassesAndPlaceInTheList) {
    using O = eOffensePosition;
    // Positions with no place of their own in the list share the greatest int, so an ascending
    // sort puts them after the catcher to designated hitter, which have 1 to 9.
    constexpr int kLast = std::numeric_limits<int>::max();
    struct Case {
        eZarvoTeamPosition position;
        std::string_view label;
        eDefensePosition fielding;
        // Batting roles depend on the rule in play. A pitcher bats as PitcherOrDH only without a
        // designated hitter, and the designated hitter takes that same role only with one, so the
        // two never claim it together.
        eOffensePosition battingWithoutDH;
        eOffensePosition battingWithDH;
        // Being a starter means having a place among the starting batters other than the
        // pitcher's: pitchers are false under both rules, and the designated hitter is true only
        // when he is used.
        bool startsWithoutDH;
        bool startsWithDH;
        // IsFielder is true for None, Count and 40, but false for the designated hitter and the
        // bench, so it cannot serve as a test that a position is valid.
        std::string_view classes;  // p pitcher, f fielder, i infielder, o outfielder
        int sortKey;
    };
    // Lets a number that has no enumerator stand in the table.
    const auto pos = [](int value) { return static_cast<eZarvoTeamPosition>(value); };
    for (const Case& c : {
             Case{StartingPitcher, "P", eDefensePosition::ke_Pitcher, O::PitcherOrDH, O::None, false, false, "p",
                  kLast},
             Case{Catcher, "C", eDefensePosition::ke_Catcher, O::Catcher, O::Catcher, true, true, "fi", 1},
             Case{FirstBase, "1B", eDefensePosition::ke_FirstBase, O::FirstBase, O::FirstBase, true, true, "fi", 2},
             Case{SecondBase, "2B", eDefensePosition::ke_SecondBase, O::SecondBase, O::SecondBase, true, true, "fi", 3},
             Case{ThirdBase, "3B", eDefensePosition::ke_ThirdBase, O::ThirdBase, O::ThirdBase, true, true, "fi", 4},
             Case{Shortstop, "SS", eDefensePosition::ke_Shortstop, O::Shortstop, O::Shortstop, true, true, "fi", 5},
             Case{LeftField, "LF", eDefensePosition::ke_LeftField, O::LeftField, O::LeftField, true, true, "fo", 6},
             Case{CenterField, "CF", eDefensePosition::ke_CenterField, O::CenterField, O::CenterField, true, true, "fo",
                  7},
             Case{RightField, "RF", eDefensePosition::ke_RightField, O::RightField, O::RightField, true, true, "fo", 8},
             Case{DesignatedHitter, "DH", eDefensePosition::ke_None, O::None, O::PitcherOrDH, false, true, "", 9},
             Case{OutFielder, "OF", eDefensePosition::ke_None, O::None, O::None, false, false, "fo", kLast},
             Case{ReliefPitcher, "P", eDefensePosition::ke_Pitcher, O::PitcherOrDH, O::None, false, false, "p", kLast},
             Case{BenchPlayer, "", eDefensePosition::ke_None, O::None, O::None, false, false, "", kLast},
             Case{eZarvoTeamPosition::None, "", eDefensePosition::ke_None, O::None, O::None, false, false, "f", kLast},
             Case{eZarvoTeamPosition::Count, "", eDefensePosition::ke_None, O::None, O::None, false, false, "f", kLast},
             Case{pos(40), "", eDefensePosition::ke_None, O::None, O::None, false, false, "f", kLast},
         }) {
        SCOPED_TRACE(fmt::format("{}", engine::ToInt(c.position)));
        EXPECT_EQ(ZarvoTeamPositionExt::GetPositionShortName(c.position), c.label);
        EXPECT_EQ(ZarvoTeamPositionExt::GetDefensivePosition(c.position), c.fielding);
        EXPECT_EQ(ZarvoTeamPositionExt::GetStartingOffensivePosition(c.position, false), c.battingWithoutDH);
        EXPECT_EQ(ZarvoTeamPositionExt::GetStartingOffensivePosition(c.position, true), c.battingWithDH);
        EXPECT_EQ(ZarvoTeamPositionExt::IsStarter(c.position, false), c.startsWithoutDH);
        EXPECT_EQ(ZarvoTeamPositionExt::IsStarter(c.position, true), c.startsWithDH);
        EXPECT_EQ(ZarvoTeamPositionExt::IsPitcher(c.position), (c.classes.find('p') != std::string_view::npos));
        EXPECT_EQ(ZarvoTeamPositionExt::IsFielder(c.position), (c.classes.find('f') != std::string_view::npos));
        EXPECT_EQ(ZarvoTeamPositionExt::IsInFielder(c.position), (c.classes.find('i') != std::string_view::npos));
        EXPECT_EQ(ZarvoTeamPositionExt::IsOutFielder(c.position), (c.classes.find('o') != std::string_view::npos));
        EXPECT_EQ(ZarvoTeamPositionExt::GetSortValue(c.position), c.sortKey);
    }
    EXPECT_EQ(eOffensePositionExt::GetPositionShortName(O::PitcherOrDH, true), "DH");
    EXPECT_EQ(eOffensePositionExt::GetPositionShortName(O::PitcherOrDH, false), "P");
    EXPECT_EQ(eOffensePositionExt::GetPositionShortName(O::Count, false), "");
    // Slot -1 belongs to a reliever. Slot 6, which the roster checks further down take as the
    // closer's, still counts as a starting position here.
    EXPECT_EQ(ZarvoTeamPositionExt::GetPitcherPosition(-1), ReliefPitcher);
    EXPECT_EQ(ZarvoTeamPositionExt::GetPitcherPosition(6), StartingPitcher);
}

// A history prints the labels of the positions played, in the order of the field, and never makes a pitcher or a
// designated hitter out of position.
TEST(Positions, AHistoryPrintsItsPositionsAndHasNoneForPitchersOrHitters) {
    PositionHistoryData::Histories histories{};
    EXPECT_EQ(PositionHistoryData(histories).ToString(), "[]");

    // First base is secondary and catcher primary, so the lines below can tell the two kinds
    // apart: both are printed, but only first base answers to IsSecondaryPosition.
    histories[engine::ToInt(FirstBase) - 1] = eDefensePositionHistory::Secondary;
    histories[engine::ToInt(Catcher) - 1] = eDefensePositionHistory::Primary;
    const PositionHistoryData catcher(histories);
    EXPECT_EQ(catcher.ToString(), "[C 1B]");
    EXPECT_TRUE(catcher.IsSecondaryPosition(eDefensePosition::ke_FirstBase));
    EXPECT_FALSE(catcher.IsSecondaryPosition(eDefensePosition::ke_Catcher));
    // These are in position for two different reasons. Catcher and first base are in the history;
    // the designated hitter, the starting pitcher and the bench are not, but a history does not
    // judge them.
    for (const eZarvoTeamPosition position : {Catcher, FirstBase, DesignatedHitter, StartingPitcher, BenchPlayer}) {
        EXPECT_FALSE(catcher.IsOutOfPosition(position)) << engine::EnumName(position);
    }
    EXPECT_TRUE(catcher.IsOutOfPosition(Shortstop));
    // The question can also be asked with a fielding position, and the answer follows the same
    // history.
    EXPECT_TRUE(catcher.IsOutOfPosition(eDefensePosition::ke_RightField));
    EXPECT_EQ(catcher.GetPositionHistory(eDefensePosition::ke_Pitcher), eDefensePositionHistory::None);
    // Count is one past the real positions, and the answer is a plain false rather than a read
    // beyond the array.
    EXPECT_FALSE(catcher.HasAnyHistoryAtPosition(eDefensePosition::ke_Count));
}

TEST(Statistics, FiguresSumPlayedAndSimulatedGamesAndHandleEmptyOnes) {
    PlayerStatData row{.StatsObj = std::make_shared<PlayerStats>()};
    PlayerStats& stats = *row.StatsObj;
    // Two walks and no at-bats: on-base percentage counts walks in its divisor, so it is 2 / 2, or
    // 1.000. Slugging has only at-bats to divide by, and without any the sum of the two figures is
    // given as .000, not 1.000.
    stats.UpdatePlayerStat(eStats::Walks, eStatUpdateMode::eNormal, 2);
    stats.UpdatePlayerStat(eStats::EarnedRuns, eStatUpdateMode::eNormal, 3);
    EXPECT_EQ(stats.GetOBPasString(), "1.000");
    EXPECT_EQ(stats.GetOPSasString(), ".000");
    // Three earned runs with no out recorded have no finite average, so the text is INF.
    EXPECT_EQ(stats.GetERAasString(), "INF");
    // Walks is the batter's counter. The pitcher's figure reads WalksAgainst and HitsAgainst,
    // which are both zero here, and zero over zero outs prints as 0.00.
    EXPECT_EQ(stats.GetWHIPasString(), "0.00");
    // The static form given three zeros prints a bare 0, unlike the member above, so the two texts
    // cannot be exchanged.
    EXPECT_EQ(PlayerStats::GetWHIPasString(0, 0, 0), "0");

    // At-bats are split 12 and 8 between the two sets, while the hits and the home run are only
    // simulated. The average is 5 / 20 = .250 and slugging (4 singles + 4 bases) / 20 = .400,
    // figures that neither set gives by itself.
    stats.UpdatePlayerStat(eStats::AtBats, eStatUpdateMode::eNormal, 12);
    stats.UpdatePlayerStat(eStats::AtBats, eStatUpdateMode::eSimulated, 8);
    stats.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 5);
    stats.UpdatePlayerStat(eStats::HomeRuns, eStatUpdateMode::eSimulated, 1);
    stats.UpdatePlayerStat(eStats::OutsRecorded, eStatUpdateMode::eNormal, 28);
    EXPECT_EQ(row.GetBattingStats(eBattingStat::BattingAverage), ".250");
    EXPECT_EQ(stats.GetSLGasString(), ".400");
    // The average works from outs and not from whole innings: 3 runs * 27 / 28 outs = 2.89, where
    // nine whole innings would give 3.00.
    EXPECT_EQ(row.GetPitchingStats(ePitchingStat::EarnedRunAverage), "2.89");
    // The digit after the point counts outs, not tenths: 28 outs are nine innings and one out.
    EXPECT_EQ(row.GetPitchingStats(ePitchingStat::InningsPitched), "9.1");
}

TEST(Statistics, AGameIsSummedOnlyIntoItsOwnPlayersRecordAndByItsMode) {
    PlayerStats season;
    // InitRecord gives the record its player and his greatest stamina, and the saved stamina
    // starts at that same value.
    season.InitRecord(12, 80.0f);
    season.SetYears(3);
    PlayerStats game;
    game.InitRecord(12, 80.0f);
    game.SetSavedStamina(55.0f);
    game.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 2);
    game.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 5);

    // This mode adds neither the 2 played nor the 5 simulated hits, yet it still carries over the
    // stamina left after the game.
    season.UpdatePlayerStats(game, eStatUpdateMode::eOverwrite);
    EXPECT_EQ(season.GetTotalStat(eStats::Hits), 0) << "overwriting sums no counter";
    EXPECT_EQ(season.SavedStamina(), 55.0f) << "but takes the game's stamina";

    // Only the set named by the mode is summed: the 5 simulated hits arrive and the 2 played ones
    // stay out.
    season.UpdatePlayerStats(game, eStatUpdateMode::eSimulated);
    EXPECT_EQ(season.GetStat(eStats::Hits, eStatUpdateMode::eNormal), 0);
    EXPECT_EQ(season.GetStat(eStats::Hits, eStatUpdateMode::eSimulated), 5);
    // Both sets together are not one counter, so GetStat answers -1. Code that wants the sum has
    // to call GetTotalStat, or the -1 would slip into its figures.
    EXPECT_EQ(season.GetStat(eStats::Hits, eStatUpdateMode::eBoth), -1);

    PlayerStats other;
    other.InitRecord(13, 30.0f);
    other.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 4);
    // The record belongs to player 13 and the season to player 12, so without the third argument
    // nothing is taken.
    season.UpdatePlayerStats(other, eStatUpdateMode::eBoth);
    EXPECT_EQ(season.GetTotalStat(eStats::Hits), 5) << "another player's game is ignored";
    // The last argument lifts the check that both records belong to the same player, and the total
    // becomes 5 + 4 = 9. The season still keeps its own id, greatest stamina and years; of the
    // other fields it takes only the saved stamina, 30.
    season.UpdatePlayerStats(other, eStatUpdateMode::eBoth, true);
    EXPECT_EQ(season.GetTotalStat(eStats::Hits), 9);
    EXPECT_EQ(season.Id(), 12);
    EXPECT_EQ(season.SavedStamina(), 30.0f);
    EXPECT_EQ(season.MaxStamina(), 80.0f);
    EXPECT_EQ(season.Years(), 3);

    // The copy carries the player's id and his counters but neither stamina nor the years, so it
    // cannot replace the record where those are needed.
    const std::shared_ptr<PlayerStats> copy = season.CopyCounters();
    EXPECT_EQ(copy->Id(), 12);
    EXPECT_EQ(copy->GetStat(eStats::Hits, eStatUpdateMode::eSimulated), 5);
    EXPECT_EQ(copy->SavedStamina(), 0.0f);
    EXPECT_EQ(copy->MaxStamina(), 0.0f);
    EXPECT_EQ(copy->Years(), 0);
}

TEST(Statistics, ARowWithoutARecordRefusesItsColumnsAndAColumnPastTheTableIsBlank) {
    PlayerStatData row;
    EXPECT_EQ(row.PitcherRotation, -1);
    // Both kinds of column need the record behind the row, so a row without one refuses with
    // logic_error instead of showing zeros. Printing the row, checked below, works without it.
    EXPECT_THROW(row.GetBattingStats(eBattingStat::Hits), std::logic_error);
    EXPECT_THROW(row.GetPitchingStats(ePitchingStat::Hits), std::logic_error);
    EXPECT_EQ(row.ToString(), "Rank: 0 id: 0  ");

    row.StatsObj = std::make_shared<PlayerStats>();
    // Index 15 is past the last column in both tables, and it gives an empty cell rather than an
    // exception, provided that the row has a record.
    EXPECT_EQ(row.GetBattingStats(static_cast<eBattingStat>(15)), "");
    EXPECT_EQ(row.GetPitchingStats(static_cast<ePitchingStat>(15)), "");
    // A row can bring its own average against as text. With the flag set that text is shown,
    // although the counters, all zero here, would give .000.
    row.BAA = ".190";
    row.useBAAStat = true;
    EXPECT_EQ(row.GetPitchingStats(ePitchingStat::BattingAverageAgainst), ".190");
}

// Each column of a statistics row shows the total of its own counter; the counters here differ in their simulated part.
TEST(Statistics, EachCounterColumnShowsTheTotalOfItsOwnCounter) {
    PlayerStatData row{.StatsObj = std::make_shared<PlayerStats>()};
    // The played part is the same for all counters and the simulated part is the counter's own
    // index, so each total is unique. Counter 3 must show 103: a column that read one set would
    // show 100 or 3, and one that read the wrong counter another total.
    for (int stat = 0; stat < engine::ToInt(eStats::ArrayStatCount); ++stat) {
        row.StatsObj->SetPlayerStat(static_cast<eStats>(stat), eStatUpdateMode::eNormal, 100);
        row.StatsObj->SetPlayerStat(static_cast<eStats>(stat), eStatUpdateMode::eSimulated, stat);
    }
    const auto total = [](eStats stat) { return std::to_string(100 + engine::ToInt(stat)); };

    // One table for both kinds of row: what the column shows, and the counter it must total.
    struct Column {
        std::string name;
        std::string shown;
        eStats counter;
    };
    // The lambdas read the row at the moment the table is built, so the counters must have been
    // filled before this point.
    const auto batting = [&](eBattingStat column, eStats counter) {
        return Column{std::string(engine::EnumName(column)), row.GetBattingStats(column), counter};
    };
    const auto pitching = [&](ePitchingStat column, eStats counter) {
        return Column{std::string(engine::EnumName(column)), row.GetPitchingStats(column), counter};
    };
    // Columns of the same name total different counters on the two sides: Hits is Hits for a
    // batter and HitsAgainst for a pitcher, and StrikeOuts is StrikeOuts or StrikeOutsThrown.
    // Figures that are calculated, such as averages, have their own test below.
    const Column kColumns[] = {
        batting(eBattingStat::GamesPlayed, eStats::BatterGames),
        batting(eBattingStat::AtBats, eStats::AtBats),
        batting(eBattingStat::Runs, eStats::Runs),
        batting(eBattingStat::Hits, eStats::Hits),
        batting(eBattingStat::Doubles, eStats::Doubles),
        batting(eBattingStat::Triples, eStats::Triples),
        batting(eBattingStat::HomeRuns, eStats::HomeRuns),
        batting(eBattingStat::RunsBattedIn, eStats::RunsBattedIn),
        batting(eBattingStat::BasesOnBalls, eStats::Walks),
        batting(eBattingStat::StrikeOuts, eStats::StrikeOuts),
        batting(eBattingStat::StolenBases, eStats::StolenBases),
        batting(eBattingStat::CaughtStealing, eStats::CaughtStealing),
        pitching(ePitchingStat::GamesPlayed, eStats::PitcherGames),
        pitching(ePitchingStat::GamesStarted, eStats::GamesStarted),
        pitching(ePitchingStat::Wins, eStats::Wins),
        pitching(ePitchingStat::Losses, eStats::Losses),
        pitching(ePitchingStat::Saves, eStats::Saves),
        pitching(ePitchingStat::StrikeOuts, eStats::StrikeOutsThrown),
        pitching(ePitchingStat::BasesOnBalls, eStats::WalksAgainst),
        pitching(ePitchingStat::Hits, eStats::HitsAgainst),
        pitching(ePitchingStat::HomeRuns, eStats::HomeRunsAgainst),
        pitching(ePitchingStat::Runs, eStats::RunsAgainst),
        pitching(ePitchingStat::EarnedRuns, eStats::EarnedRuns),
    };
    for (const Column& column : kColumns) {
        EXPECT_EQ(column.shown, total(column.counter)) << column.name;
    }
}

// The derived figures of a line, each from the totals of its own counters, as the statistics tables show them.
TEST(Statistics, EachDerivedFigureFollowsItsFormulaAndItsTextForm) {
    // An amount for one counter, split between the two sets so that a figure made from only one of
    // them comes out wrong.
    struct Count {
        eStats stat;
        int played;
        int simulated;
    };
    // The first line, worked through: 20 at-bats, 5 hits, 3 walks, 1 hit by pitch and 1 sacrifice
    // fly. Average is 5 / 20 = .250. On-base is (5 + 3 + 1) / (20 + 3 + 1 + 1) = 9 / 25 = .360.
    // The hits are 2 singles, a double, a triple and a home run, 11 bases, so slugging is 11 / 20
    // = .550 and the sum .910.
    const struct {
        std::string_view line;
        std::vector<Count> counts;
        // Average, on-base, slugging, on-base plus slugging.
        std::array<std::string_view, 4> batting;
        // Earned run average, walks and hits per inning, innings, average against.
        std::array<std::string_view, 4> pitching;
        // Whole innings only: 7 outs give 2.0 here, though the text reads 2.1. The averages must
        // not be built on this number: one earned run over 2 innings would be 4.50, while 27 / 7
        // outs gives the expected 3.86.
        float innings;
    } kLines[] = {
        {"extra-base hits, free passes and a sacrifice fly",
         {{eStats::AtBats, 12, 8},
          {eStats::Hits, 3, 2},
          {eStats::Doubles, 1, 0},
          {eStats::Triples, 0, 1},
          {eStats::HomeRuns, 1, 0},
          {eStats::Walks, 2, 1},
          {eStats::HitByPitch, 0, 1},
          {eStats::SacFly, 1, 0}},
         {".250", ".360", ".550", ".910"},
         {"0.00", "0.00", "0.0", ".000"},
         0.0f},
        {"one hit in three at-bats",
         {{eStats::AtBats, 3, 0}, {eStats::Hits, 0, 1}},
         {".333", ".333", ".333", ".667"},
         {"0.00", "0.00", "0.0", ".000"},
         0.0f},
        {"a complete game",
         {{eStats::OutsRecorded, 20, 7},
          {eStats::EarnedRuns, 2, 1},
          {eStats::HitsAgainst, 6, 0},
          {eStats::WalksAgainst, 0, 3},
          {eStats::AtBatsAgainst, 30, 0}},
         {".000", ".000", ".000", ".000"},
         {"3.00", "1.00", "9.0", ".200"},
         9.0f},
        {"seven outs count two whole innings",
         {{eStats::OutsRecorded, 7, 0},
          {eStats::EarnedRuns, 1, 0},
          {eStats::HitsAgainst, 2, 0},
          {eStats::WalksAgainst, 1, 0},
          {eStats::AtBatsAgainst, 8, 0}},
         {".000", ".000", ".000", ".000"},
         {"3.86", "1.29", "2.1", ".250"},
         2.0f},
        {"runs allowed before an out",
         {{eStats::EarnedRuns, 2, 0}, {eStats::HitsAgainst, 1, 0}, {eStats::AtBatsAgainst, 1, 0}},
         {".000", ".000", ".000", ".000"},
         {"INF", "INF", "0.0", "1.000"},
         0.0f},
        {"a walk before an out",
         {{eStats::WalksAgainst, 0, 1}},
         {".000", ".000", ".000", ".000"},
         {"0.00", "INF", "0.0", ".000"},
         0.0f},
    };
    for (const auto& line : kLines) {
        SCOPED_TRACE(line.line);
        PlayerStatData row{.StatsObj = std::make_shared<PlayerStats>()};
        // A new record starts with all its counters at zero, so a line lists only those that it
        // needs.
        for (const auto& [stat, played, simulated] : line.counts) {
            row.StatsObj->UpdatePlayerStat(stat, eStatUpdateMode::eNormal, played);
            row.StatsObj->UpdatePlayerStat(stat, eStatUpdateMode::eSimulated, simulated);
        }
        EXPECT_EQ(row.GetBattingStats(eBattingStat::BattingAverage), line.batting[0]);
        EXPECT_EQ(row.GetBattingStats(eBattingStat::OnBasePercentage), line.batting[1]);
        EXPECT_EQ(row.StatsObj->GetSLGasString(), line.batting[2]);
        // The two parts are added before rounding. One hit in three at-bats gives .3333 + .3333 =
        // .667, whereas the sum of the printed figures would be .666.
        EXPECT_EQ(row.GetBattingStats(eBattingStat::OnBasePlusSlugging), line.batting[3]);
        // With no outs the numerator decides: any earned run makes the average INF, and none makes
        // it 0.00. The line with a single walk shows both, 0.00 here and INF for walks and hits
        // per inning.
        EXPECT_EQ(row.GetPitchingStats(ePitchingStat::EarnedRunAverage), line.pitching[0]);
        EXPECT_EQ(row.GetPitchingStats(ePitchingStat::WHIP), line.pitching[1]);
        EXPECT_EQ(row.GetPitchingStats(ePitchingStat::InningsPitched), line.pitching[2]);
        // Only at-bats and hits against enter this figure, 6 / 30 = .200 for the complete game, so
        // it stays finite for a pitcher who has recorded no out.
        EXPECT_EQ(row.GetPitchingStats(ePitchingStat::BattingAverageAgainst), line.pitching[3]);
        EXPECT_EQ(row.StatsObj->GetInningsPitched(), line.innings);
    }

    // The forms that take their numbers; a half rounds away from zero.
    EXPECT_EQ(PlayerStats::GetAVGasString(16, 1), ".063");
    EXPECT_EQ(PlayerStats::GetAVGasString(1.0f), "1.000");
    // Earned runs first, then outs and not innings: 1 * 27 / 7 = 3.857.
    EXPECT_EQ(PlayerStats::GetERAasString(1, 7), "3.86");
    EXPECT_EQ(PlayerStats::GetERAasString(0, 0), "0.00");
    EXPECT_EQ(PlayerStats::GetERAasString(1, 0), "INF");
    // The last argument is again a number of outs: (2 + 1) * 3 / 7 = 1.286, shown as 1.29.
    EXPECT_EQ(PlayerStats::GetWHIPasString(2, 1, 7), "1.29");
    EXPECT_EQ(PlayerStats::GetWHIPasString(0, 1, 0), "INF");
    EXPECT_EQ(PlayerStats::GetInningsPitchedAsString(9), "3.0");
}

// A career takes in both sets of a season's counters, whoever's they are, and keeps its own player and staminas; a set
// of another player's figures is ignored, and a set of his own replaces all his counters and his saved stamina.
TEST(Statistics, ACareerSumsBothSetsAndASetReplacesOnlyTheSamePlayersFigures) {
    PlayerStats career;
    career.InitRecord(12, 80.0f);
    career.SetYears(2);
    career.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 10);
    PlayerStats season;
    season.InitRecord(99, 40.0f);
    season.SetSavedStamina(20.0f);
    season.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 3);
    season.UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 4);

    // Unlike UpdatePlayerStats, this does not compare the players: the season belongs to player 99
    // and is still added, 10 + 3 played and 4 simulated hits. The career's saved stamina stays at
    // 80 rather than becoming the season's 20, so the caller must pick the right player himself.
    career.AppendCareer(season);
    EXPECT_EQ(career.GetStat(eStats::Hits, eStatUpdateMode::eNormal), 13);
    EXPECT_EQ(career.GetStat(eStats::Hits, eStatUpdateMode::eSimulated), 4);
    EXPECT_EQ(career.Id(), 12);
    EXPECT_EQ(career.SavedStamina(), 80.0f);
    EXPECT_EQ(career.Years(), 2);

    // The total stays at 13 + 4 = 17; had the figures of player 99 been accepted it would be 7.
    career.SetPlayerStats(season);
    EXPECT_EQ(career.GetTotalStat(eStats::Hits), 17) << "another player's figures are ignored";

    PlayerStats same;
    same.InitRecord(12, 50.0f);
    same.SetSavedStamina(30.0f);
    same.UpdatePlayerStat(eStats::Walks, eStatUpdateMode::eSimulated, 2);
    // The same id lets the set through, and it replaces rather than adds: hits, which the new
    // record lacks, fall to zero. The greatest stamina stays at 80 although the new record has 50.
    career.SetPlayerStats(same);
    EXPECT_EQ(career.GetTotalStat(eStats::Hits), 0);
    EXPECT_EQ(career.GetStat(eStats::Walks, eStatUpdateMode::eSimulated), 2);
    EXPECT_EQ(career.SavedStamina(), 30.0f);
    EXPECT_EQ(career.MaxStamina(), 80.0f);

    // Only the played and the simulated set are single counters.
    for (const eStatUpdateMode mode : {eStatUpdateMode::eOverwrite, eStatUpdateMode::eBoth}) {
        // Neither call can tell which set is meant, so both leave the counters alone and the walks
        // remain at 2.
        career.SetPlayerStat(eStats::Walks, mode, 5);
        career.UpdatePlayerStat(eStats::Walks, mode, 5);
    }
    EXPECT_EQ(career.GetTotalStat(eStats::Walks), 2);

    // The file keeps the counters and both staminas, but not the seasons summed.
    const std::shared_ptr<const PlayerStats> stored = DecodeRecord<PlayerStats>(EncodeRecord(career));
    EXPECT_EQ(stored->Id(), 12);
    for (int stat = 0; stat < engine::ToInt(eStats::ArrayStatCount); ++stat) {
        for (const eStatUpdateMode mode : {eStatUpdateMode::eNormal, eStatUpdateMode::eSimulated}) {
            EXPECT_EQ(stored->GetStat(static_cast<eStats>(stat), mode), career.GetStat(static_cast<eStats>(stat), mode))
                << stat;
        }
    }
    EXPECT_EQ(stored->SavedStamina(), 30.0f);
    EXPECT_EQ(stored->MaxStamina(), 80.0f);
    EXPECT_EQ(stored->Years(), 0);

    // Starting the record again clears the counters and refills the saved stamina from the new
    // maximum.
    career.InitRecord(13, 60.0f);
    EXPECT_EQ(career.GetTotalStat(eStats::Walks), 0);
    EXPECT_EQ(career.SavedStamina(), 60.0f);
    EXPECT_EQ(career.Years(), 2) << "a new record keeps the seasons it was given";
}

TEST(Ratings, APitchCountsInItsSpeedClassAndAmongTheCurves) {
    // The chances are distinct powers of two, so a sum tells exactly which pitches went into it.
    // Fast is 8 + 4, medium 2 + 1 and slow 16. The curves, 4 + 1, are one fast and one medium
    // pitch counted a second time. The last pitch, 32, belongs to no class but is part of the
    // whole, 63.
    const PitchingAttributes pitcher(1, false, false, 70, 50, 50, 50, 40, 60, 80, {},
                                     {8, 4, 0, 2, 1, 0, 0, 16, 0, 0, 32}, 6);
    EXPECT_EQ(pitcher.PitchTypeProbabilityUpper(), 63);
    EXPECT_EQ(pitcher.PitchFastProbabilityUpper(), 12);
    EXPECT_EQ(pitcher.PitchMediumProbabilityUpper(), 3);
    EXPECT_EQ(pitcher.PitchSlowProbabilityUpper(), 16);
    EXPECT_EQ(pitcher.PitchCurveProbabilityUpper(), 5);
    // A pitcher's record has no batting rating, and asking for one throws instead of answering
    // zero.
    EXPECT_THROW(pitcher.GetAttribute(eAttributes::Contact), std::invalid_argument);
}

// A pitch of no chance adds nothing and a negative chance takes from every sum that its pitch belongs to.
TEST(Ratings, TheSumsOfAPitchersTableFollowItsSignsAndAreNothingForAnEmptyRepertoire) {
    // The table may be shorter than the list of pitches, even empty; pitches beyond its end add
    // nothing. In the third row the whole is 10 - 2 = 8, and the -2 appears again under both
    // medium and curve.
    const struct {
        std::vector<float> table;
        float all;
        float fast;
        float medium;
        float slow;
        float curve;
    } repertoires[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        {{}, 0, 0, 0, 0, 0},
        // A slider is a medium pitch that curves.
        {{10, 0, 0, 0, -2}, 8, 10, -2, 0, -2},
        {{0, 0, 0, 0, 0, 0, 0, -3, 0, 0}, -3, 0, 0, -3, 0},
    };
    for (const auto& [table, all, fast, medium, slow, curve] : repertoires) {
        const PitchingAttributes pitcher(1, false, false, 70, 50, 50, 50, 40, 60, 80, {}, table, 6);
        // Names the failing table in the messages, since the rows have no labels.
        const std::string named = fmt::format("{}", fmt::join(table, " "));
        EXPECT_EQ(pitcher.PitchTypeProbabilityUpper(), all) << named;
        EXPECT_EQ(pitcher.PitchFastProbabilityUpper(), fast) << named;
        EXPECT_EQ(pitcher.PitchMediumProbabilityUpper(), medium) << named;
        EXPECT_EQ(pitcher.PitchSlowProbabilityUpper(), slow) << named;
        EXPECT_EQ(pitcher.PitchCurveProbabilityUpper(), curve) << named;
    }
}

// A batter's chances of each kind of hit come back each in its own place, and a copy handed out is no way into them.
TEST(Ratings, ABattersHitChancesComeBackInTheirPlaces) {
    const std::vector<float> chances = {0.31f, 0.22f, 0.18f, 0.17f, 0.09f, 0.03f};
    // Neighbouring ratings all differ, so two constructor arguments that changed places would be
    // noticed in the values read back.
    const BattingAttributes batter(8, 61, 62, 63, 64, 65, 12, 0.6f, 0.3f, 69, chances);
    std::vector<float> copy = batter.GetHitTypeProbibilities();
    // The getter hands out its own vector, so this write must not be seen in the batter's chances
    // below.
    copy[engine::ToInt(eHitType::LineDrive)] = 1;
    EXPECT_EQ(batter.GetHitTypeProbibilities(), chances);

    const std::shared_ptr<const BattingAttributes> loaded = DecodeRecord<BattingAttributes>(EncodeRecord(batter));
    EXPECT_EQ(loaded->Id(), 8);
    EXPECT_EQ(loaded->GetHitTypeProbibilities(), chances);
    EXPECT_EQ(loaded->GetAttribute(eAttributes::Pwr_Opp), 63);
    EXPECT_EQ(loaded->OutsideStrikeZoneSwingProbability(), 0.3f);
    EXPECT_EQ(loaded->GetAttribute(eAttributes::Speed), 69);
}

/// A fielder's ratings as a file holds them: his id, then the list of his attributes and their values.
struct StoredFieldingRatings : IBufferSerializable {
    // The type name is borrowed from the real record, so that what is written here can be decoded
    // as FieldingAttributes. That allows lists which the real constructor cannot make, with a
    // repeated attribute, one missing or one that is None.
    static constexpr std::string_view kTypeName = FieldingAttributes::kTypeName;
    StoredFieldingRatings(int id, std::vector<AttributePair> pairs) : id(id), pairs(std::move(pairs)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        FieldWriter fields(writer);
        // The keys and the shape of the list have to agree with what FieldingAttributes reads, or
        // the decoded fielder would lack his id and his ratings. A change to that record's stored
        // form must be repeated here.
        fields.Field("V"_id, id);
        fields.List("W"_id, "X"_id, pairs);
    }
    int id;
    std::vector<AttributePair> pairs;
};

// A record answers each attribute with the first of its pairs that names it, whether made or read from a file, and
// refuses one that it lacks; a pair of no attribute is answered too.
TEST(Ratings, ARecordAnswersEachAttributeByTheFirstPairThatNamesItAndRefusesTheOthers) {
    // Nine different values for nine attributes, so an answer taken from a neighbouring pair
    // cannot pass.
    const BattingAttributes batter(1, 61, 62, 63, 64, 65, 12, 0.6f, 0.3f, 69, {});
    const struct {
        eAttributes attribute;
        float value;
    } made[] = {{eAttributes::Pwr_Pull, 61}, {eAttributes::Pwr_Center, 62}, {eAttributes::Pwr_Opp, 63},
                {eAttributes::Contact, 64},  {eAttributes::Stealing, 65},   {eAttributes::AvgVertLaunchAngle, 12},
                {eAttributes::ZSwing, 0.6f}, {eAttributes::OSwing, 0.3f},   {eAttributes::Speed, 69}};
    for (const auto& [attribute, value] : made) {
        EXPECT_EQ(batter.GetAttribute(attribute), value) << fmt::format("{}", attribute);
    }
    EXPECT_THROW(batter.GetAttribute(eAttributes::Stamina), std::invalid_argument);
    // None is refused here because this record holds no pair for it. The fielder further down has
    // such a pair, and there the same question is answered with 3.
    EXPECT_THROW(batter.GetAttribute(eAttributes::None), std::invalid_argument);
    // The text of the exception is part of what is checked, which EXPECT_THROW cannot see. The
    // failure in the next step is reached only if nothing was thrown.
    try {
        FieldingAttributes(2, 50, 50, 50, 50, 50).GetAttribute(eAttributes::Stamina);
        ADD_FAILURE() << "a fielder has no stamina";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_STREQ(refusal.what(), "Requested invalid attribute: Stamina from container: Game.FieldingAttributes");
    }

    // Fielding occurs twice, 40 and then 90, and the throwing accuracy is absent. A lookup that
    // let later pairs win would answer 90.
    const StoredFieldingRatings stored(7, {{eAttributes::Fielding, 40},
                                           {eAttributes::ArmStrength, 55},
                                           {eAttributes::None, 3},
                                           {eAttributes::Fielding, 90},
                                           {eAttributes::Speed, 71}});
    const std::shared_ptr<const FieldingAttributes> loaded = DecodeRecord<FieldingAttributes>(EncodeRecord(stored));
    const auto copy = std::make_shared<const FieldingAttributes>(*loaded);
    // A copied record must answer just like the decoded one, so both go through the same checks.
    for (const FieldingAttributes* fielder : {loaded.get(), copy.get()}) {
        EXPECT_EQ(fielder->Id(), 7);
        EXPECT_EQ(fielder->FieldingAbility(), 40) << "the first pair of an attribute counts";
        EXPECT_EQ(fielder->FieldingThrowPower(), 55);
        EXPECT_EQ(fielder->FieldingRunSpeed(), 71);
        EXPECT_EQ(fielder->GetAttribute(eAttributes::None), 3);
        EXPECT_THROW(fielder->FieldingThrowAccuracy(), std::invalid_argument);
    }
}

// A pitch's average speed is the rating of its class, anything but slow or fast reading the medium one.
TEST(Ratings, APitchsAverageSpeedIsTheRatingOfItsClassAndMediumOutsideTheClasses) {
    // The three speeds stand in the order slow, medium, fast: 41, 62 and 93.
    const PitchingAttributes pitcher(1, false, true, 50, 50, 50, 50, 41, 62, 93, {}, {}, 5);
    const struct {
        PitchSpeedType speed;
        float averageSpeed;
    } classes[] = {{PitchSpeedType::Fast, 93},
                   {PitchSpeedType::Medium, 62},
                   {PitchSpeedType::Slow, 41},
                   {PitchSpeedType::None, 62},
                   {PitchSpeedType::Count, 62}};
    for (const auto& [speed, averageSpeed] : classes) {
        EXPECT_EQ(pitcher.GetPitchAverageSpeed(speed), averageSpeed) << fmt::format("{}", speed);
    }
}

// A career scales only the ratings it holds a modifier for, down to nothing, and every reader of the record sees it.
TEST(Ratings, ACareerScalesTheRatingsItHoldsAModifierForAndLeavesTheOthers) {
    BattingAttributes batter(9, 60, 60, 60, 80, 40, 12, 0.6f, 0.3f, 70, {});
    auto career = std::make_shared<PlayerProgress>(9);
    career->SetAttributeModifier(eAttributes::Contact, 1.05f);
    // Zero is a real modifier and not a sign for none: it brings the rating of 40 down to 0, while
    // Speed, with no modifier at all, keeps its 70.
    career->SetAttributeModifier(eAttributes::Stealing, 0.0f);
    batter.SetProgress(career);
    // The expected value is written as the same float product, because the comparison is exact and
    // a rounded 84 might differ in the last bit.
    EXPECT_EQ(batter.GetAttribute(eAttributes::Contact), 80 * 1.05f);
    // The named getter has to go through the same scaling as GetAttribute, or the two would
    // disagree once a career is attached.
    EXPECT_EQ(batter.StealingAttribute(), 0.0f);
    EXPECT_EQ(batter.GetAttribute(eAttributes::Speed), 70) << "no modifier, the stored rating";
    // A career does not make up ratings: an attribute missing from the record is refused as
    // before.
    EXPECT_THROW(batter.GetAttribute(eAttributes::Stamina), std::invalid_argument);
}

// The pitch tables are the record's own: a copy handed out changes nothing, the table itself changes the record, and
// the sums drawn from are the stored ones, even once they no longer agree with the table.
TEST(Ratings, APitchersTablesAreHisOwnAndHisStoredSumsComeBackAsWritten) {
    PitchingAttributes pitcher(3, true, false, 50, 50, 50, 50, 40, 60, 80, {0.5f, 0.3f, 0.2f}, {8, 4, 0, 2}, 5);
    std::vector<float> copy = pitcher.GetPitchTypeProbabilities();
    copy[0] = 99;
    std::vector<float> hits = pitcher.GetHitTypeProbabilities();
    hits[0] = 99;
    EXPECT_EQ(pitcher.GetPitchTypeProbability(eAiPitchType::FourSeamFastBall), 8);
    EXPECT_EQ(pitcher.GetHitTypeProbabilities()[0], 0.5f);

    // This accessor gives the table itself, so the changeup really drops from 2 to 1. The whole
    // stays at 8 + 4 + 0 + 2 = 14 although the table now adds up to 13, so code that edits the
    // table must not expect the sums to follow.
    pitcher.PitchTypeProbabilities()[3] = 1;
    EXPECT_EQ(pitcher.GetPitchTypeProbability(eAiPitchType::Changeup), 1);
    EXPECT_EQ(pitcher.PitchTypeProbabilityUpper(), 14) << "the sums are taken once, when the record is made";

    const std::shared_ptr<const PitchingAttributes> loaded = DecodeRecord<PitchingAttributes>(EncodeRecord(pitcher));
    EXPECT_EQ(loaded->Id(), 3);
    EXPECT_TRUE(loaded->IsSideArmPitcher());
    EXPECT_FALSE(loaded->IsKnuckleballPitcher());
    EXPECT_EQ(loaded->GetPitchTypeProbabilities(), (std::vector<float>{8, 4, 0, 1}));
    EXPECT_EQ(loaded->GetHitTypeProbabilities(), (std::vector<float>{0.5f, 0.3f, 0.2f}));
    // The sum is read from the stored record and not worked out again, or it would be 13. Likewise
    // medium is still 2, the changeup's chance before the edit.
    EXPECT_EQ(loaded->PitchTypeProbabilityUpper(), 14);
    EXPECT_EQ(loaded->PitchFastProbabilityUpper(), 12);
    EXPECT_EQ(loaded->PitchMediumProbabilityUpper(), 2);
    EXPECT_EQ(loaded->PitchCurveProbabilityUpper(), 4);
    EXPECT_EQ(loaded->StrikeProbability(), 5);
}

// The ratings that read the running match's tuning say so when nothing has installed it, rather than answer with
// the pitcher's own chances in place of the ones that the match's attribute editor may set.
TEST(Ratings, WithoutTheMatchsTuningEveryRatingThatReadsItThrows) {
    // Without this the test could pass for the wrong reason, namely that no tuning had been there
    // in the first place.
    ASSERT_NE(RatingsTuning::Installed(), nullptr) << "the ball installs the tuning as the program starts";
    // Declared before the records and held to the end of the test, so that the expectations below
    // run with no tuning installed.
    const support::Uninstalled<RatingsTuning> uninstalled;
    const std::vector<float> chances = {0.3f, 0.25f, 0.2f, 0.15f, 0.05f, 0.05f};
    // Building the records needs no tuning; only the three calls that read it throw. A record can
    // therefore be made before a match exists.
    const BattingAttributes batter(1, 50, 50, 50, 50, 50, 10, 0.6f, 0.3f, 50, chances);
    const PitchingAttributes pitcher(2, false, true, 50, 50, 50, 50, 50, 50, 50, chances, {}, 0.5f);
    EXPECT_THROW(batter.HitConstants(), std::logic_error);
    EXPECT_THROW(pitcher.GetPitchWobble(PitchSpeedType::Slow), std::logic_error);
    EXPECT_THROW(pitcher.GetHitTypeProbability(eHitType::LineDrive), std::logic_error);
}

/// A club that keeps every reason its check gives for failing.
class HeardClub : public ZarvoTeam {
public:
    using ZarvoTeam::ZarvoTeam;

    // Mutable because the check and its reporting hook are const, yet each message has to be added
    // here.
    mutable std::vector<std::string> reports;

protected:
    // Messages are collected in the order in which they come, which lets a test compare the whole
    // list and not just the verdict.
    void ValidateErrorMessage(const std::string& message) const override { reports.push_back(message); }
};

/// Thirteen fielders, and a staff with the given slots, built and prepared as the database's clubs are.
HeardClub BuiltRoster(eTeam team, const std::vector<int>& staff, eZarvoTeamPosition eighthBatter = RightField) {
    // Batters 1 to 9 play the position of their own number, so 1 is the catcher, and 10 to 13 sit
    // on the bench. Passing Catcher as the eighth batter therefore makes him clash with the first.
    HeardClub roster(team);
    for (int order = 1; order <= 13; ++order) {
        const auto position = order > 9 ? BenchPlayer : static_cast<eZarvoTeamPosition>(order);
        const ZarvoTeam::LineupData row{order, order == 8 ? eighthBatter : position};
        // The same row is given four times, so all the database's lineups agree and a fault put
        // into one appears in each of them.
        roster.AddActiveFielder(order, std::array{row, row, row, row});
    }
    for (const int slot : staff) {
        // Ids from the hundreds keep the pitchers apart from fielders 1 to 13; slot 6 becomes
        // player 106.
        roster.AddPitcher(100 + slot, slot);
    }
    // Comes last, when the fielders and the staff are complete.
    roster.PrepareLineups();
    return roster;
}

bool IsValidRoster(eTeam team, const std::vector<int>& staff, eZarvoTeamPosition eighthBatter = RightField) {
    return BuiltRoster(team, staff, eighthBatter).Validate(team);
}

// A club's copy shares none of its lists, and a pitcher's injury belongs to the one entry: a copy, a clone or the
// file brings the pitcher back healthy.
TEST(ClubRoster, ACloneSharesNothingAndAPitchersInjuryIsNeitherCopiedNorStored) {
    ZarvoTeam club(eTeam::HRB);
    club.AddMinorLeaguePlayer(31);
    club.AddPitcher(40, 1);
    // Only the entry in the classic list is marked. It is the one that the copies below are taken
    // from.
    club.ClassicPitcherList()[0].SetInjurySeverity(eInjurySeverity::Severe);
    EXPECT_TRUE(club.ClassicPitcherList()[0].IsInjured());

    // Both kinds of list are changed through the clone, and the club must still show slot 1 and
    // the single minor leaguer 31.
    const std::shared_ptr<ZarvoTeam> clone = club.Clone();
    clone->ClassicPitcherList()[0].RotationPosition = ZarvoTeam::kCloserPitcherRotationPosition;
    clone->MinorLeaguePlayers().push_back(32);
    // The const view picks the read-only accessor, so looking at the list cannot alter it.
    EXPECT_EQ(std::as_const(club).ClassicPitcherList()[0].RotationPosition, 1);
    EXPECT_EQ(std::as_const(club).MinorLeaguePlayers(), std::vector<int>{31});
    EXPECT_EQ(std::as_const(*clone).ClassicPitcherList()[0].InjurySeverity(), eInjurySeverity::None);

    const ZarvoTeam::PitcherInfo& injured = std::as_const(club).ClassicPitcherList()[0];
    const ZarvoTeam::PitcherInfo copied = injured.Clone();
    const std::shared_ptr<const ZarvoTeam::PitcherInfo> stored =
        DecodeRecord<ZarvoTeam::PitcherInfo>(EncodeRecord(injured));
    for (const ZarvoTeam::PitcherInfo* pitcher : {&copied, stored.get()}) {
        EXPECT_EQ(pitcher->PlayerId, 40);
        EXPECT_EQ(pitcher->RotationPosition, 1);
        EXPECT_FALSE(pitcher->IsInjured());
    }
    EXPECT_EQ(injured.ToString(), "40 Rot: 1");
    EXPECT_EQ(ZarvoTeam::LineupEntry(7, 10, BenchPlayer).ToString(), "7 LuPos: 10");
    EXPECT_EQ(club.ToString(), "HRB");
}

TEST(ClubRoster, ValidationFindsTheWrongSizeAMissingCloserAndASharedPosition) {
    // Twelve pitchers and thirteen fielders make the 25 players that this club needs. They are
    // added out of slot order, which must not matter to the check.
    const std::vector<int> staff{7, 8, 9, 10, 11, 12, 6, 5, 4, 3, 2, 1};
    EXPECT_TRUE(IsValidRoster(eTeam::HRB, staff));
    EXPECT_FALSE(IsValidRoster(eTeam::HRB, staff, Catcher));
    EXPECT_FALSE(IsValidRoster(eTeam::HRB, {1, 2, 3, 4, 5, 6, 7}));
    // The same seven pitchers that are too few for the other club are enough for this team.
    EXPECT_TRUE(IsValidRoster(eTeam::Derby, {1, 2, 3, 4, 5, 6, 7}));
    // Again seven pitchers, but slot 6, the closer's, is empty, so the number alone is not enough.
    EXPECT_FALSE(IsValidRoster(eTeam::Derby, {1, 2, 3, 4, 5, 7, 8}));
}

// A failed check says why, stopping at the first fault of the staff, then says once that the roster fails; two batters
// at one position are told in each lineup, while the bench may hold any number of one kind.
TEST(ClubRoster, AFailedCheckTellsItsFirstFaultAndThenThatTheRosterFails) {
    const std::string kFails = "The Full25 roster is not valid";
    const std::vector<int> fullStaff{7, 8, 9, 10, 11, 12, 6, 5, 4, 3, 2, 1};
    std::vector<std::string> sharedCatcher;
    // Four lineups are checked, and their numbers start again after the second, so the same two
    // messages come twice.
    for (const int lineup : {0, 1, 0, 1}) {
        sharedCatcher.push_back(
            fmt::format("Full25 lineup #{}: 1 (lineup #: 1) and 8 (lineup #: 8) are both set to Catcher", lineup));
    }
    sharedCatcher.push_back(kFails);
    // The three Derby staffs reach one check after another: six pitchers fail on the number, seven
    // without slot 4 on the rotation, and seven without slot 6 on the closer. An empty list of
    // reports means that the club is valid.
    const struct {
        eTeam team;
        std::vector<int> staff;
        eZarvoTeamPosition eighthBatter;
        std::vector<std::string> reports;
    } kCases[] = {
        {eTeam::HRB, fullStaff, RightField, {}},
        {eTeam::HRB,
         {1, 2, 3, 4, 5, 6, 7},
         RightField,
         {"Invalid Full25 roster size: 20 (fielders: 13 pitchers: 7)", kFails}},
        {eTeam::Derby, {1, 2, 3, 4, 5, 6}, RightField, {"Invalid number of Full25 pitchers: 6", kFails}},
        {eTeam::Derby, {1, 2, 3, 5, 6, 7, 8}, RightField, {"Failed to find Full25 pitcher at rotation 4", kFails}},
        {eTeam::Derby, {1, 2, 3, 4, 5, 7, 8}, RightField, {"Failed to find Full25 closer", kFails}},
        {eTeam::HRB, fullStaff, Catcher, sharedCatcher},
    };
    for (const auto& [team, staff, eighthBatter, reports] : kCases) {
        SCOPED_TRACE(fmt::format("{} {}", team, fmt::join(staff, ",")));
        const HeardClub club = BuiltRoster(team, staff, eighthBatter);
        // The verdict and the messages must agree: success reports nothing, and a failure gives at
        // least one reason.
        EXPECT_EQ(club.Validate(team), reports.empty());
        EXPECT_EQ(club.reports, reports);
    }

    // Another club's place is refused before the roster is looked at.
    const HeardClub misplaced = BuiltRoster(eTeam::HRB, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(misplaced.Validate(eTeam::ARC));
    ASSERT_EQ(misplaced.reports.size(), 1u);
    EXPECT_NE(misplaced.reports[0].find("HRB"), std::string::npos) << misplaced.reports[0];
    EXPECT_NE(misplaced.reports[0].find("ARC"), std::string::npos) << misplaced.reports[0];
}

// A replacement takes the first place of the player in each of the eight lineups and on each staff, and the places
// keep their slots and positions.
TEST(ClubRoster, AReplacementTakesThePlayersFirstPlaceInEachLineupAndEachStaff) {
    // Player 9 holds slots 1 and 2 in every row, which gives a replacement two places to choose
    // from in each lineup.
    ZarvoTeam club(eTeam::HRB);
    club.AddActiveFielder(
        9, std::array<ZarvoTeam::LineupData, 4>{{{1, Catcher}, {1, Catcher}, {1, Catcher}, {1, Catcher}}});
    club.AddActiveFielder(
        9, std::array<ZarvoTeam::LineupData, 4>{{{2, FirstBase}, {2, FirstBase}, {2, FirstBase}, {2, FirstBase}}});
    // A starter in slot 2 goes onto both the classic and the full staff, so the replacement has to
    // reach both lists.
    club.AddPitcher(40, 2);
    club.PrepareLineups();
    club.ReplacePlayer(9, 19);
    club.ReplacePlayer(40, 41);

    // Two sizes, with or without a designated hitter, and two hands make the eight lineups.
    for (const int size : {kClassicRosterSize, kFullRosterSize}) {
        for (const bool useDH : {false, true}) {
            for (const eHandedness hand : {eHandedness::Left, eHandedness::Right}) {
                SCOPED_TRACE(testing::Message()
                             << size << " designated hitter " << useDH << " hand " << engine::ToInt(hand));
                const auto roster = club.GetRosterData(useDH, hand, size);
                std::vector<std::string> fielders;
                for (const ZarvoTeam::LineupEntry& entry : roster->Fielders()) {
                    // An entry that stands for the pitcher's turn at bat is no fielder of the
                    // club, so it is skipped to let one expected list serve with and without a
                    // designated hitter.
                    if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId) {
                        fielders.push_back(fmt::format("{} {}", entry.ToString(), entry.ZarvoPosition));
                    }
                }
                EXPECT_EQ(fielders, (std::vector<std::string>{"19 LuPos: 1 Catcher", "9 LuPos: 2 FirstBase"}));
                ASSERT_EQ(roster->Pitchers().size(), 1u);
                EXPECT_EQ(roster->Pitchers()[0].ToString(), "41 Rot: 2");
            }
        }
    }
    // Player 9 is still in the second slot, so he remains in the club. Player 40 had a single
    // place on each staff and is gone.
    EXPECT_TRUE(club.ContainsPlayer(9));
    EXPECT_FALSE(club.ContainsPlayer(40));
}

// The classic staff holds the top three starters and the closer; every other pitcher is in the full staff only, and a
// slot outside the rotation makes him a reliever there.
TEST(ClubRoster, APitcherJoinsTheClassicStaffOnlyAsATopThreeStarterOrTheCloser) {
    // Slots 4 and 5 keep their number but miss the classic staff. Slots 7 and 0 are both turned
    // into -1, the slot of a reliever, so the number given is not always the one read back.
    const struct {
        int slot;
        bool isClassic;
        int fullSlot;
    } kCases[] = {{1, true, 1},  {2, true, 2},   {3, true, 3},   {6, true, 6},   {4, false, 4},
                  {5, false, 5}, {7, false, -1}, {0, false, -1}, {-1, false, -1}};
    for (const auto& [slot, isClassic, fullSlot] : kCases) {
        ZarvoTeam club(eTeam::HRB);
        club.AddPitcher(40, slot);
        // Stops the test if the staff is empty, since front() on an empty list is undefined.
        ASSERT_EQ(club.FullPitcherList().size(), 1u) << slot;
        EXPECT_EQ(club.FullPitcherList().front().RotationPosition, fullSlot) << slot;
        EXPECT_EQ(club.ClassicPitcherList().size(), isClassic ? 1u : 0u) << slot;
        if (isClassic) {
            EXPECT_EQ(club.ClassicPitcherList().front().RotationPosition, slot);
        }
    }
}

// Each of the four database rows places the fielder in the lineup of its kind and hand; a row beyond the classic
// roster's twelve fielders is left out of the classic lineups, and without a designated hitter the ninth batter and
// those after him move down one slot behind the pitcher.
TEST(ClubRoster, AFielderTakesEachRowsLineupAndTheClassicRosterLeavesOutTheThirteenth) {
    // Player 9 has a different position in each row, so the position found in a lineup tells which
    // row it was built from.
    ZarvoTeam club(eTeam::HRB);
    // The rows are without the designated hitter against a right-hander, then a left-hander, then with him.
    club.AddActiveFielder(
        9, std::array<ZarvoTeam::LineupData, 4>{{{9, Catcher}, {9, FirstBase}, {9, SecondBase}, {9, ThirdBase}}});
    club.AddActiveFielder(13, std::array<ZarvoTeam::LineupData, 4>{
                                  {{13, BenchPlayer}, {13, BenchPlayer}, {13, BenchPlayer}, {13, BenchPlayer}}});
    club.PrepareLineups();

    // Without a designated hitter the pitcher takes slot 9 and the ninth batter is moved to 10;
    // with one he keeps 9.
    const struct {
        bool useDH;
        eHandedness hand;
        eZarvoTeamPosition position;
        int slot;
    } kLineups[] = {{false, eHandedness::Right, Catcher, 10},
                    {false, eHandedness::Left, FirstBase, 10},
                    {true, eHandedness::Right, SecondBase, 9},
                    {true, eHandedness::Left, ThirdBase, 9}};
    for (const auto& [useDH, hand, position, slot] : kLineups) {
        SCOPED_TRACE(testing::Message() << "designated hitter " << useDH << ", hand " << engine::ToInt(hand));
        for (const int size : {kClassicRosterSize, kFullRosterSize}) {
            const auto roster = club.GetRosterData(useDH, hand, size);
            const auto& fielders = roster->Fielders();
            const auto ninth = std::ranges::find(fielders, 9, &ZarvoTeam::LineupEntry::PlayerId);
            // Must stop here on failure, because the lines below read through the iterator.
            ASSERT_NE(ninth, fielders.end()) << size;
            EXPECT_EQ(ninth->ZarvoPosition, position) << size;
            EXPECT_EQ(ninth->LineupPosition, slot) << size;
            const bool holdsThirteenth = std::ranges::count(fielders, 13, &ZarvoTeam::LineupEntry::PlayerId) > 0;
            EXPECT_EQ(holdsThirteenth, size == kFullRosterSize) << size;
            // The classic roster has no list of reserves at all, which is different from an empty
            // one, so callers must look before reading it.
            EXPECT_EQ(roster->Reserves().has_value(), size == kFullRosterSize) << size;
        }
    }
}

// A stored club comes back with each lineup against the hand and with the designated hitter it was built for, and with
// its staffs and its lists.
TEST(ClubRoster, AStoredClubComesBackWithEachLineupInItsPlaceAndItsStaffsAndLists) {
    ZarvoTeam club(eTeam::ARC);
    club.AddActiveFielder(
        9, std::array<ZarvoTeam::LineupData, 4>{{{9, Catcher}, {9, FirstBase}, {9, SecondBase}, {9, ThirdBase}}});
    // Here the slot changes from row to row as well as the position, so a stored lineup put in the
    // wrong place shows in either.
    club.AddActiveFielder(
        4, std::array<ZarvoTeam::LineupData, 4>{{{1, Shortstop}, {2, LeftField}, {3, CenterField}, {4, RightField}}});
    club.AddPitcher(40, 1);
    // Together with the starter above, the closer and the reliever cover the three kinds of slot;
    // the reliever is on the full staff only.
    club.AddPitcher(41, ZarvoTeam::kCloserPitcherRotationPosition);
    club.AddPitcher(42, ZarvoTeam::kReliefPitcherRotationPosition);
    club.AddMinorLeaguePlayer(31);
    club.AddReservePlayer(32);
    club.PrepareLineups();
    // The club has no direct way used here to fill its disabled lists, so they are set in its
    // roster data and take effect through UpdateRosterData.
    const auto injured = club.GetCompleteRosterData(kFullRosterSize);
    injured->DL_7Day() = {71};
    injured->DL_10Day() = {72};
    injured->DL_60Day() = {73};
    club.UpdateRosterData(kFullRosterSize, *injured);

    const std::shared_ptr<const ZarvoTeam> stored = DecodeRecord<ZarvoTeam>(EncodeRecord(club));
    EXPECT_EQ(stored->Team(), eTeam::ARC);
    // Turns a lineup and its staff into lines of text, so a mismatch shows the player, slot and
    // position that differ.
    const auto entries = [](const ZarvoTeam& from, bool useDH, eHandedness hand, int size) {
        std::vector<std::string> lines;
        const auto roster = from.GetRosterData(useDH, hand, size);
        for (const ZarvoTeam::LineupEntry& entry : roster->Fielders()) {
            lines.push_back(fmt::format("{} {}", entry.ToString(), engine::EnumName(entry.ZarvoPosition)));
        }
        for (const ZarvoTeam::PitcherInfo& pitcher : roster->Pitchers()) {
            lines.push_back(pitcher.ToString());
        }
        return lines;
    };
    for (const int size : {kClassicRosterSize, kFullRosterSize}) {
        for (const bool useDH : {false, true}) {
            for (const eHandedness hand : {eHandedness::Left, eHandedness::Right}) {
                SCOPED_TRACE(testing::Message()
                             << size << " designated hitter " << useDH << " hand " << engine::ToInt(hand));
                const std::vector<std::string> built = entries(club, useDH, hand, size);
                // Two empty lists would also be equal, so the comparison below means something
                // only if the club built a lineup.
                EXPECT_FALSE(built.empty());
                EXPECT_EQ(entries(*stored, useDH, hand, size), built);
            }
        }
    }
    const auto lists = stored->GetCompleteRosterData(kFullRosterSize);
    EXPECT_EQ(lists->Minors(), std::vector<int>{31});
    // An optional list equals a plain one only if it is present, so this also checks that the full
    // roster has its reserves.
    EXPECT_EQ(lists->Reserves(), CompleteRosterData::Ids{32});
    EXPECT_EQ(lists->DL_7Day(), std::vector<int>{71});
    EXPECT_EQ(lists->DL_10Day(), std::vector<int>{72});
    EXPECT_EQ(lists->DL_60Day(), std::vector<int>{73});
}

// Writing a classic roster back leaves the reserves, which only the full roster has, but replaces the lists that both
// share; a player only on a disabled list does not belong to the club, and a replacement takes a list's first match.
TEST(ClubRoster, AClassicWriteBackKeepsTheReservesAndAReplacementTakesOnlyTheFirstMatch) {
    ZarvoTeam club(eTeam::HRB);
    club.AddReservePlayer(30);
    const auto copy = club.GetCompleteRosterData(kClassicRosterSize);
    // The same player is listed twice on purpose, so that the replacement at the end has a second
    // match to leave alone.
    copy->Minors() = {50, 50};
    copy->DL_60Day() = {77};
    // A classic roster has no reserves of its own. This list is set all the same, to show that
    // writing back passes over it and the club keeps 30.
    copy->Reserves() = CompleteRosterData::Ids{31};
    club.UpdateRosterData(kClassicRosterSize, *copy);
    EXPECT_EQ(club.ReservePlayers(), std::vector<int>{30});
    EXPECT_EQ(club.MinorLeaguePlayers(), (std::vector<int>{50, 50}));
    EXPECT_FALSE(club.ContainsPlayer(77));
    EXPECT_TRUE(club.ContainsPlayer(50));

    club.ReplacePlayer(50, 51);
    EXPECT_EQ(club.MinorLeaguePlayers(), (std::vector<int>{51, 50}));
}

}  // namespace
}  // namespace game
