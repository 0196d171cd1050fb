/*
 * Simulates franchise seasons and checks that the results balance, repeat by seed, survive a
 * restart and keep rosters whole through injuries. The long simulations play a season in steps and
 * then compare sums over all clubs or the injury report. The roster tests simulate no games: they
 * record injuries in the season, run the roster's injury pass at the date of the injury and again
 * at a later date, and look at who stands where. The order matters there, since the pass reads the
 * injuries from the season, and a roster's changes reach its team only when they are written back.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine_injuries_report.h"
#include "game/season/simulation/simulation_utilities.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_record.h"
#include "probe/harness/season_run.h"
#include "support/game/roster_places.h"
#include "support/game/scenario_test.h"
#include "utils/enums/enum_tools.h"

namespace game {
namespace {

constexpr int kFullSeasonGames = 162;
// Each game is on the schedule of two clubs, hence the half. With 30 clubs it would be 30 * 162 /
// 2 = 2430 games, and as many wins and losses.
constexpr int kFullSeasonLeagueGames = kClubCount * kFullSeasonGames / 2;
constexpr int kDaysPerStep = 14;
constexpr int kFramesPerStep = 60;
/// Holds no player: in a lineup without the designated hitter, whoever pitches bats there.
constexpr int kPitchersBattingSlot = -1;

/// A franchise's first regular season, simulated to its end as a person would from the calendar.
class SimulatedSeasonLongTest : public ScenarioTest {
protected:
    explicit SimulatedSeasonLongTest(std::uint64_t seed = 1) : ScenarioTest({.seed = seed}) {}

    // Starts a new franchise and plays its regular season to the end. The season returned belongs
    // to that franchise, so it is good only as long as the franchise is.
    Season& Simulate(eInjurySetting injuries,
                     const probe::SeasonPace& pace = {.daysPerStep = kDaysPerStep, .saves = false}) {
        // The report is reached through static calls and not through the season, so it is emptied
        // first to keep games and injuries of an earlier simulation out of the counts.
        SimEngineInjuriesReport::Clear();
        Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL, .injuries = injuries});
        probe::SimulateRegularSeason(*this, franchise, pace);
        return *franchise.CurrentSeason();
    }
};

TEST_F(SimulatedSeasonLongTest, EveryClubPlaysItsScheduleAndTheBooksBalance) {
    const Season& season = Simulate(eInjurySetting::Severe);
    for (int club = 0; club < kClubCount; ++club) {
        EXPECT_EQ(season.GetGamesPlayed(static_cast<eTeam>(club)), kFullSeasonGames)
            << engine::EnumName(static_cast<eTeam>(club));
    }

    // Every event is booked twice, once for the side that did it and once for the side that
    // allowed it, so over the whole league the paired totals must be equal. A difference means
    // that one side of a game was not recorded.
    const probe::SeasonTotals totals = probe::SumSeason(season);
    EXPECT_EQ(totals.clubWins, kFullSeasonLeagueGames);
    EXPECT_EQ(totals.clubLosses, kFullSeasonLeagueGames);
    EXPECT_EQ(totals[eStats::Wins], kFullSeasonLeagueGames);
    EXPECT_EQ(totals[eStats::Losses], kFullSeasonLeagueGames);
    EXPECT_EQ(totals[eStats::Runs], totals[eStats::RunsAgainst]);
    EXPECT_EQ(totals[eStats::AtBats], totals[eStats::AtBatsAgainst]);
    EXPECT_EQ(totals[eStats::Hits], totals[eStats::HitsAgainst]);
    EXPECT_EQ(totals[eStats::HomeRuns], totals[eStats::HomeRunsAgainst]);
    EXPECT_EQ(totals[eStats::Walks], totals[eStats::WalksAgainst]);
    EXPECT_EQ(totals[eStats::StrikeOuts], totals[eStats::StrikeOutsThrown]);
    // Unearned runs count against a pitcher's side but not as earned, so the two totals may differ
    // in this direction only.
    EXPECT_LE(totals[eStats::EarnedRuns], totals[eStats::RunsAgainst]);
    EXPECT_GT(totals[eStats::Saves], 0);
    // A win can carry one save at most, and over a season some wins have none, so the comparison
    // is strict.
    EXPECT_LT(totals[eStats::Saves], totals[eStats::Wins]);
    EXPECT_TRUE(probe::RatesInBand(totals)) << probe::RatesReport(totals).Dump(true);
}

/// Ten years of one franchise: ageing careers and the players who replace the retirees keep the game's figures.
class TenSeasonsLongTest : public ScenarioTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    TenSeasonsLongTest() : ScenarioTest({.seed = GetParam()}) {}
};

TEST_P(TenSeasonsLongTest, EveryYearsRatesStayInTheirBands) {
    // The remainder keeps any seed within the range of clubs and gives different seeds different
    // clubs: seed 1 plays club 1 and seed 2 plays club 2.
    const auto club = static_cast<eTeam>(GetParam() % kClubCount);
    Franchise& franchise = probe::StartFranchise(*this, {.team = club});
    for (int year = 1; year <= Franchise::kMaxNumSeasons; ++year) {
        // The winter leads from one year into the next, so the first year has none. In the same
        // way the last year skips its postseason, as nothing follows that would need it.
        if (year > 1) {
            probe::SimulateWinter(*this);
        }
        probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = kDaysPerStep, .saves = false});
        // Summed before the postseason is simulated, so the figures are those of the regular
        // season alone. The current season is asked for anew each year, because the winter moves
        // the franchise on to another one.
        const probe::SeasonTotals totals = probe::SumSeason(*franchise.CurrentSeason());
        EXPECT_TRUE(probe::RatesInBand(totals))
            << franchise.CurrentSeason()->CurrentYear() << ": " << probe::RatesReport(totals).Dump(true);
        if (year < Franchise::kMaxNumSeasons) {
            probe::SimulatePostseason(*this);
        }
    }
}

// The name generator turns the parameter into a readable suffix such as "Seed2", which may hold
// only letters, digits and underscores to be a valid test name.
INSTANTIATE_TEST_SUITE_P(Seeds, TenSeasonsLongTest, ::testing::Values(1u, 2u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST_F(SimulatedSeasonLongTest, TheUsersOwnGamesCanBeSimulatedOneByOne) {
    // Leaves out daysPerStep, so the pace's default applies instead of the two-week steps used by
    // the other tests.
    const Season& season = Simulate(eInjurySetting::Severe, {.saves = false});
    EXPECT_TRUE(season.AllGamesPlayed());
    // The user's club plays 162 scheduled games, and the all-star game brings the count to 163.
    EXPECT_EQ(season.GamesPlayed(), kFullSeasonGames + 1) << "the all-star game counts as one of the user's";
}

// Counts injuries in two ways: through the lists the season offers after each step, and through
// the report kept by the simulation engine.
TEST_F(SimulatedSeasonLongTest, InjuriesOfEverySeverityArriveAndHeal) {
    int notices = 0;
    int healed = 0;
    const Season& season =
        Simulate(eInjurySetting::Severe, {.daysPerStep = kDaysPerStep, .saves = false, .onStep = [&](const Season& s) {
                                              // The callback receives a const season, but reading
                                              // these lists and clearing them needs a mutable one.
                                              auto& running = const_cast<Season&>(s);
                                              notices += static_cast<int>(running.GetNewlyInjuredList().size());
                                              healed += static_cast<int>(running.GetNewlyHealedList().size());
                                              // Emptied after reading, so that an injury is not
                                              // counted again at the next step.
                                              running.ClearNewlyInjuredList();
                                          }});
    const SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
    // One more than the league's own games, because the all-star game passes through the
    // simulation engine too.
    EXPECT_EQ(report.GamesPlayed(), kFullSeasonLeagueGames + 1);
    for (const eInjurySeverity severity :
         {eInjurySeverity::Minor, eInjurySeverity::Moderate, eInjurySeverity::Severe}) {
        EXPECT_GT(report.CountOf(severity), 0) << engine::EnumName(severity);
    }
    EXPECT_GT(notices, 0);
    EXPECT_GT(healed, 0);
    // Most of a season's injuries are over before its end.
    const int injuries = report.CountOf(eInjurySeverity::Minor) + report.CountOf(eInjurySeverity::Moderate) +
                         report.CountOf(eInjurySeverity::Severe);
    const ZarvoPlayerInjuryList& stillInjured = *const_cast<Season&>(season).GetInjuries();
    // The division rounds down: with 401 injuries the limit is 200, and at most 199 may still be
    // open.
    EXPECT_LT(stillInjured.Count(), injuries / 2);
}

TEST_F(SimulatedSeasonLongTest, WithInjuriesOffNobodyIsHurt) {
    Season& season = Simulate(eInjurySetting::Off);
    const SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
    // Shows that the games did go through the engine; otherwise the zero counts below could come
    // from a season that was never simulated.
    EXPECT_EQ(report.GamesPlayed(), kFullSeasonLeagueGames + 1);
    for (const eInjurySeverity severity :
         {eInjurySeverity::Minor, eInjurySeverity::Moderate, eInjurySeverity::Severe}) {
        EXPECT_EQ(report.CountOf(severity), 0) << engine::EnumName(severity);
    }
    EXPECT_EQ(season.GetInjuries()->Count(), 0);
}

// The place in the vector is the club's number, so comparing two vectors compares the clubs one by
// one and not just the league's total.
std::vector<int> Wins(const Season& season) {
    std::vector<int> wins;
    for (int club = 0; club < kClubCount; ++club) {
        wins.push_back(season.GetWinLossRecord(static_cast<eTeam>(club)).Wins());
    }
    return wins;
}

// Plays two steps, notes the figures, restarts the game and compares them with what the main
// user's progress holds after loading.
TEST_F(SimulatedSeasonLongTest, WhatIsSavedAfterEachSimulationIsThereAfterARestart) {
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    const SimulationUtilities finishing{nullptr};
    for (int step = 0; step < 2; ++step) {
        Season& season = *franchise.CurrentSeason();
        // Counted from the next game rather than from a fixed date, so the second step carries on
        // where the first ended: with the next game on day 100, the step runs to day 114.
        const int lastDay = season.NextGame()->Date().DayOfYear() + kDaysPerStep;
        probe::RunRoutine(*this, season.SimToSeasonDay(lastDay), "the calendar's day", kFramesPerStep);
        // The season's routine is run directly here, so the step that follows a simulation has to
        // be called by hand; the test relies on it to store the progress.
        finishing.OnSimulationFinished();
    }
    // Taken as plain values before the restart, since the franchise and its season belong to the
    // session that is about to end.
    const int gamesPlayed = franchise.CurrentSeason()->GamesPlayed();
    const std::vector<int> wins = Wins(*franchise.CurrentSeason());
    // Makes sure that the steps got somewhere: a franchise with no games played would compare
    // equal after the restart without proving anything.
    ASSERT_GT(gamesPlayed, kDaysPerStep);

    Restart();
    probe::BootToMainMenu(*this);
    const Franchise& loaded = *Session::Current().MainUser()->GameProgress()->Franchise();
    ASSERT_TRUE(loaded.Initialized());
    EXPECT_EQ(loaded.CurrentSeason()->GamesPlayed(), gamesPlayed);
    EXPECT_EQ(Wins(*loaded.CurrentSeason()), wins);
}

/// The figures of a whole season, as `probe season` reports them.
std::string SeasonReport(std::uint64_t seed) {
    // Each call has a harness of its own, so one report cannot inherit anything from the game that
    // produced the report before it.
    probe::Harness harness({.seed = seed});
    Franchise& franchise = probe::StartFranchise(harness, {.team = eTeam::HRB});
    probe::SimulateRegularSeason(harness, franchise, {.daysPerStep = kDaysPerStep, .saves = false});
    const Season& season = *franchise.CurrentSeason();
    // Written out as text before the harness finishes, because the season lives in the game that
    // the harness runs.
    std::string report = probe::YearReport(season, probe::SumSeason(season)).Dump(true);
    harness.Finish();
    return report;
}

// Seed 5 is simulated twice and must give the same text to the letter. Seed 6 must differ, which
// rules out a report that ignores the seed.
TEST(RepeatableSeasonLongTest, TheSameSeedGivesTheSameSeasonAndAnotherSeedAnother) {
    const std::string first = SeasonReport(5);
    EXPECT_EQ(SeasonReport(5), first);
    EXPECT_NE(SeasonReport(6), first);
}

/// Every place that a player can hold on a club, so that nobody holds two.
std::vector<int> PlacesHeld(const CompleteRosterData& roster) {
    std::vector<int> held;
    for (const auto& entry : roster.Pitchers()) {
        held.push_back(entry.PlayerId);
    }
    // A batter usually stands in several lineups, and that counts as a single place. Lineups of 7,
    // 9 and 9, 7 therefore add 7 and 9 once each.
    std::vector<int> batters;
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            if (entry.PlayerId != kPitchersBattingSlot) {
                batters.push_back(entry.PlayerId);
            }
        }
    }
    // unique only drops equal neighbours, so the ids have to be sorted first.
    std::ranges::sort(batters);
    const auto [first, last] = std::ranges::unique(batters);
    batters.erase(first, last);
    held.insert(held.end(), batters.begin(), batters.end());
    // The reserves and the three lists are added without removing repeats, so a player on two of
    // them, or on one while still in a lineup or on the staff, appears twice. The minors are not
    // looked at.
    for (const auto* list : {&roster.ReserveIds(), &roster.DL_7Day(), &roster.DL_10Day(), &roster.DL_60Day()}) {
        held.insert(held.end(), list->begin(), list->end());
    }
    return held;
}

// Sorts all places so that a player with two of them shows up as a pair of equal neighbours. The
// lineups need a second look, because PlacesHeld merges repeats: a lineup of 7, 9, 9 leaves 7 and
// 9 there, and only the check by lineup finds the double 9.
bool HoldsOnePlaceEach(const CompleteRosterData& roster) {
    std::vector<int> held = PlacesHeld(roster);
    std::ranges::sort(held);
    bool isEachOnce = std::ranges::adjacent_find(held) == held.end();
    for (const auto& lineup : roster.Lineups()) {
        std::vector<int> inLineup;
        for (const auto& entry : lineup) {
            inLineup.push_back(entry.PlayerId);
        }
        // The mark for the pitcher's spot in the order is no player, so it must not count as a
        // repeat.
        std::erase(inLineup, kPitchersBattingSlot);
        std::ranges::sort(inLineup);
        isEachOnce = isEachOnce && std::ranges::adjacent_find(inLineup) == inLineup.end();
    }
    return isEachOnce;
}

using InjuredRosters = SimulatedSeasonLongTest;

// Runs a full circle for each club: injure three players, let the pass replace them, let a later
// pass bring them back, then compare lineups and staff with the roster as it was.
TEST_F(InjuredRosters, ACatcherAStarterAndAnOutfielderOfEachClubGoOnTheListsAndComeBackToTheirPlaces) {
    constexpr int kTenDayInjury = 15;
    constexpr int kSixtyDayInjury = 70;
    // 70 + 10 = 80 days, later than both the 15 and the 70 day injuries end, so a single pass
    // finds all three players healthy.
    constexpr int kPastTheReturns = kSixtyDayInjury + 10;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();

    for (const eTeam club : utils::EnumTools::Values(eTeam::NormalTeamCount)) {
        const auto team = SimulationDataManager::Instance()->GetZarvoTeam(club, eRosterType::Original);
        // Fetched apart from the roster that the pass changes and never altered here, so it can
        // serve as the measure at the end.
        const auto before = team->GetCompleteRosterData(kFullRosterSize);
        const auto& order = (*before)[eDatabaseLineupOrder::FIRST];
        const auto catcher =
            std::ranges::find(order, eZarvoTeamPosition::Catcher, &ZarvoTeam::LineupEntry::ZarvoPosition);
        const auto outfielder = std::ranges::find_if(order, [](const ZarvoTeam::LineupEntry& entry) {
            return ZarvoTeamPositionExt::IsOutFielder(entry.ZarvoPosition);
        });
        const auto starter = std::ranges::find(before->Pitchers(), 1, &ZarvoTeam::PitcherInfo::RotationPosition);
        ASSERT_NE(catcher, order.end());
        ASSERT_NE(outfielder, order.end());
        ASSERT_NE(starter, before->Pitchers().end());
        // The length decides the list: the two players out for 15 days are expected on the ten-day
        // list and the one out for 70 on the sixty-day list.
        for (const auto& [id, days] : {std::pair{catcher->PlayerId, kTenDayInjury},
                                       {starter->PlayerId, kTenDayInjury},
                                       {outfielder->PlayerId, kSixtyDayInjury}}) {
            season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::AnkleSprain, eBodySide::Left,
                                                                           eInjurySeverity::Moderate, days, injured));
        }

        RosterChanges changes;
        auto roster = team->GetCompleteRosterData(kFullRosterSize);
        // The first flag is true in the tests where a pass only heals, and the second decides
        // whether day-to-day players are replaced as well. With both false the pass replaces and
        // heals, but leaves the day-to-day in their places.
        ASSERT_TRUE(roster->HandleInjuries(season, injured, false, false, changes)) << engine::EnumName(club);
        // Written back to the team, because the next pass fetches the roster from there again and
        // has to find the players on their lists.
        team->UpdateRosterData(kFullRosterSize, *roster);
        EXPECT_EQ(roster->Query.GetActiveCount(), kFullRosterSize) << engine::EnumName(club);
        EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
        EXPECT_TRUE(roster::Contains(roster->DL_10Day(), catcher->PlayerId)) << engine::EnumName(club);
        EXPECT_TRUE(roster::Contains(roster->DL_10Day(), starter->PlayerId)) << engine::EnumName(club);
        EXPECT_TRUE(roster::Contains(roster->DL_60Day(), outfielder->PlayerId)) << engine::EnumName(club);

        roster = team->GetCompleteRosterData(kFullRosterSize);
        ASSERT_TRUE(roster->HandleInjuries(season, injured.AddDays(kPastTheReturns), false, false, changes));
        team->UpdateRosterData(kFullRosterSize, *roster);
        EXPECT_EQ(roster->Query.GetActiveCount(), kFullRosterSize) << engine::EnumName(club);
        EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
        EXPECT_FALSE(roster->Query.IsReserveRosterOvercapacity()) << roster->ToString();
        EXPECT_FALSE(roster->HasInjuries());
        for (const eDatabaseLineupOrder lineup : utils::EnumTools::Values<eDatabaseLineupOrder>()) {
            // Compares the player together with his position, for the starters only; the bench
            // behind them may come back in another order.
            const auto ids = [&](const CompleteRosterData& data) {
                std::vector<std::pair<int, eZarvoTeamPosition>> batters;
                for (const auto& entry : data[lineup] | std::views::take(ZarvoTeam::kRequiredFielders)) {
                    batters.emplace_back(entry.PlayerId, entry.ZarvoPosition);
                }
                return batters;
            };
            EXPECT_EQ(ids(*roster), ids(*before)) << engine::EnumName(club) << " " << engine::EnumName(lineup);
        }
        const auto rotation = [](const CompleteRosterData& data) {
            std::vector<std::pair<int, int>> staff;
            for (const auto& entry : data.Pitchers()) {
                staff.emplace_back(entry.RotationPosition, entry.PlayerId);
            }
            // Sorted by slot and then by id, so the order in which the staff is stored makes no
            // difference.
            std::ranges::sort(staff);
            return staff;
        };
        EXPECT_EQ(rotation(*roster), rotation(*before)) << engine::EnumName(club);
    }
}

// The return pass here may only heal, so nobody is sent to a list to make room. The checks are
// therefore upper limits on the active and reserve rosters instead of an exact count or the old
// lineup.
TEST_F(InjuredRosters, APassThatOnlyHealsLeavesEveryClubWithinItsLimitsAsItsInjuredComeBack) {
    constexpr int kTenDayInjury = 15;
    constexpr int kSixtyDayInjury = 70;
    constexpr int kPastTheReturns = kSixtyDayInjury + 10;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();

    for (const eTeam club : utils::EnumTools::Values(eTeam::NormalTeamCount)) {
        const auto team = SimulationDataManager::Instance()->GetZarvoTeam(club, eRosterType::Original);
        auto roster = team->GetCompleteRosterData(kFullRosterSize);
        const auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
        // A starting batter and a bench player out for ten days, a starting pitcher for sixty.
        const int starter = order.front().PlayerId;
        // The entries behind the required fielders are the bench, so this index names its first
        // player.
        const int benchPlayer = order.at(ZarvoTeam::kRequiredFielders).PlayerId;
        const auto pitcher = std::ranges::find(roster->Pitchers(), 1, &ZarvoTeam::PitcherInfo::RotationPosition);
        ASSERT_NE(pitcher, roster->Pitchers().end());
        for (const auto& [id, days] :
             {std::pair{starter, kTenDayInjury}, {benchPlayer, kTenDayInjury}, {pitcher->PlayerId, kSixtyDayInjury}}) {
            season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::AnkleSprain, eBodySide::Left,
                                                                           eInjurySeverity::Moderate, days, injured));
        }
        RosterChanges changes;
        ASSERT_TRUE(roster->HandleInjuries(season, injured, false, false, changes)) << engine::EnumName(club);
        team->UpdateRosterData(kFullRosterSize, *roster);

        // The lineup and pitcher found above belong to the roster that is replaced here and must
        // not be used from this point on.
        roster = team->GetCompleteRosterData(kFullRosterSize);
        ASSERT_TRUE(roster->HandleInjuries(season, injured.AddDays(kPastTheReturns), true, false, changes));
        EXPECT_FALSE(roster->HasInjuries()) << roster->ToString();
        EXPECT_FALSE(roster->Query.IsActiveRosterOvercapacity()) << roster->ToString();
        EXPECT_FALSE(roster->Query.IsReserveRosterOvercapacity()) << roster->ToString();
        EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
    }
}

TEST_F(InjuredRosters, WithNoReservesEachInjuredOutfielderGetsAMinorLeaguerOfHisOwn) {
    constexpr int kDays = 20;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(eTeam::OPS, eRosterType::Original)
                            ->GetCompleteRosterData(kFullRosterSize);
    // With the reserves empty, a replacement has to come from the minors. The roster is not
    // written back, so the club itself keeps its reserves.
    roster->Reserves()->clear();
    std::vector<int> outfielders;
    for (const auto& entry : (*roster)[eDatabaseLineupOrder::FIRST] | std::views::take(ZarvoTeam::kRequiredFielders)) {
        if (ZarvoTeamPositionExt::IsOutFielder(entry.ZarvoPosition)) {
            outfielders.push_back(entry.PlayerId);
            season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
                entry.PlayerId, eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Moderate, kDays, injured));
        }
    }
    // It takes two injured outfielders at once to see whether the same minor leaguer is given to
    // both.
    ASSERT_GE(outfielders.size(), 2u);

    RosterChanges changes;
    ASSERT_TRUE(roster->HandleInjuries(season, injured, false, false, changes));
    // A minor leaguer standing in for two outfielders would be in one lineup twice, which the
    // check by lineup inside HoldsOnePlaceEach catches.
    EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
    for (const int outfielder : outfielders) {
        EXPECT_TRUE(roster::Contains(roster->DL_10Day(), outfielder));
        EXPECT_FALSE(roster->Query.InBatterLineup(outfielder));
    }
}

TEST_F(InjuredRosters, ADayToDayStarterKeepsHisPlaceUnlessTheDayReplacesEveryInjuredMan) {
    constexpr int kDayToDay = 3;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    // Each case has its own club, because both share one season and the injury recorded for the
    // first case is still there in the second.
    for (const auto& [club, subDayToDay] : {std::pair{eTeam::CPA, false}, {eTeam::OPS, true}}) {
        SCOPED_TRACE(subDayToDay ? "replacing the day-to-day" : "keeping the day-to-day");
        const auto roster = SimulationDataManager::Instance()
                                ->GetZarvoTeam(club, eRosterType::Original)
                                ->GetCompleteRosterData(kFullRosterSize);
        const auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
        // Copied out of the lineup, since the pass may rewrite the entry and the checks below need
        // the position he held before. The designated hitter is passed over, so the player found
        // has a place in the field.
        const auto starter = *std::ranges::find_if(
            order | std::views::take(ZarvoTeam::kRequiredFielders), [](const ZarvoTeam::LineupEntry& entry) {
                return ZarvoTeamPositionExt::IsValid(entry.ZarvoPosition) &&
                       entry.ZarvoPosition != eZarvoTeamPosition::DesignatedHitter;
            });
        const auto injury = std::make_shared<PlayerInjury>(starter.PlayerId, eInjury::AnkleSprain, eBodySide::Left,
                                                           eInjurySeverity::Minor, kDayToDay, injured);
        season.GetInjuries()->SetInjury(injury);

        RosterChanges changes;
        EXPECT_TRUE(roster->HandleInjuries(season, injured, false, subDayToDay, changes));
        EXPECT_TRUE(injury->IsDayToDay());
        // The position is noted on the injury in both cases, whether or not somebody takes over
        // for him.
        EXPECT_EQ(injury->SubPosition(), starter.ZarvoPosition);
        EXPECT_FALSE(roster->IsOnDL(starter.PlayerId));
        EXPECT_EQ(roster->Query.InBatterLineup(starter.PlayerId), !subDayToDay) << roster->ToString();
        // Replaced, he waits in the reserves: no list holds a day-to-day player.
        EXPECT_EQ(roster->Query.FindReserveIndex(starter.PlayerId) >= 0, subDayToDay) << roster->ToString();
        // Wherever he ends up, he must still belong to the club and to the active count: being
        // day-to-day frees no spot.
        EXPECT_TRUE(roster->Query.IsPresent(starter.PlayerId)) << roster->ToString();
        EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
        EXPECT_EQ(roster->Query.GetActiveCount(), kFullRosterSize) << roster->ToString();
    }
}

TEST_F(InjuredRosters, AnInjuredReserveWhoBelongsInTheMinorsIsSentDownAndNotReplaced) {
    constexpr int kDays = 20;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(eTeam::CPA, eRosterType::Original)
                            ->GetCompleteRosterData(kFullRosterSize);
    const PlayerPtr reserve = roster->ReserveBatters().front();
    // Marks the reserve as a player whose own place is in the minors; the pass has nothing else to
    // tell it that he was only called up.
    roster->OriginalRosterArea().Set(*reserve, eRosterArea::Minors);
    season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        reserve->Id(), eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Moderate, kDays, injured));
    // A copy, so that it still shows the reserves as they were before the pass.
    const std::vector<int> reservesBefore = roster->ReserveIds();

    RosterChanges changes;
    roster->HandleInjuries(season, injured, false, false, changes);
    // The mark is used up by the pass, and although he is out for 20 days he goes on no list.
    EXPECT_EQ(roster->OriginalRosterArea().Get(*reserve), eRosterArea::None);
    EXPECT_FALSE(roster->IsOnDL(reserve->Id()));
    // Compares ids and order, so a replacement added anywhere in the reserves would be noticed.
    EXPECT_EQ(roster->ReserveIds(), reservesBefore);
}

TEST_F(InjuredRosters, AHealedPlayerWhoStoodOnTwoListsComesOffBoth) {
    constexpr int kDays = 5;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(eTeam::CPA, eRosterType::Original)
                            ->GetCompleteRosterData(kFullRosterSize);
    const int rookie = roster->Minors().front();
    // The player is put on both lists by hand to set up the double entry. An id removed from the
    // first list found, and not from the other, would leave him listed as injured.
    roster->DL_10Day().push_back(rookie);
    roster->DL_60Day().push_back(rookie);
    season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(rookie, eInjury::AnkleSprain, eBodySide::Left,
                                                                   eInjurySeverity::Moderate, kDays, injured));

    RosterChanges changes;
    // The date is exactly five days after a five-day injury, so this also checks that an injury is
    // over on that day and not only on the day after.
    ASSERT_TRUE(roster->HandleInjuries(season, injured.AddDays(kDays), true, false, changes));
    EXPECT_FALSE(roster->IsOnDL(rookie));
    EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
}

TEST_F(InjuredRosters, APitcherHealedAwayFromTheStaffIsNotBackInHisPlaceButIsHealed) {
    constexpr int kDays = 5;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(eTeam::CPA, eRosterType::Original)
                            ->GetCompleteRosterData(kFullRosterSize);
    const PlayerPtr reserve = roster->ReservePitchers().front();
    const auto injury = std::make_shared<PlayerInjury>(reserve->Id(), eInjury::BackStrain, eBodySide::None,
                                                       eInjurySeverity::Minor, kDays, injured);
    // Together with the area set below, this makes the injury claim a place in the rotation for a
    // pitcher who in fact stands in the reserves.
    injury->SetPitcherSubRotation(1);
    season.GetInjuries()->SetInjury(injury);
    roster->OriginalRosterArea().Set(*reserve, eRosterArea::Starter);

    // Called directly, without the full pass, because he is on no list. Healing must end the
    // injury even though he is not on the staff to be put back into his slot, and his recorded
    // area has to stay as it was.
    roster->HealNonDLInjuries(injured.AddDays(kDays));
    EXPECT_FALSE(roster::IsInjured(reserve->Id()));
    EXPECT_EQ(roster->OriginalRosterArea().Get(*reserve), eRosterArea::Starter);
}

/// A pitcher stands in only for a pitcher: with none in the reserves or the minors, the injured one stays on the staff
/// with his slot noted. A long absence still calls minor leaguers up to the forty-man roster; a short one does not.
TEST_F(InjuredRosters, AnInjuredPitcherWithNoPitcherToStandInStaysOnTheStaffAndALongAbsenceStillFillsOutTheForty) {
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    for (const auto& [club, days, fillsTheForty] : {std::tuple{eTeam::CPA, 15, false}, {eTeam::OPS, 70, true}}) {
        SCOPED_TRACE(engine::EnumName(club));
        const auto roster = SimulationDataManager::Instance()
                                ->GetZarvoTeam(club, eRosterType::Original)
                                ->GetCompleteRosterData(kFullRosterSize);
        // Both sources of a substitute pitcher are emptied, here the reserves and below the
        // minors; one pitcher left in either could take the injured man's place.
        for (const PlayerPtr& pitcher : roster->ReservePitchers()) {
            roster->Utils.RemoveFromReserves(*pitcher);
        }
        std::erase_if(roster->Minors(), [](int id) { return roster::IsPitcher(roster::Player(id)); });
        // Counted after the reserves have lost their pitchers, so a later rise can come only from
        // the pass itself.
        const int fortyBefore = roster->Query.ReserveCount();
        // There must be room below the limit, or a long absence could not call anybody up and the
        // second case would fail for the wrong reason.
        ASSERT_LT(fortyBefore, CompleteRosterQueries::kProtectedLimit);
        // A copy of the entry, so the slot can still be compared after the pass has worked on the
        // staff.
        const ZarvoTeam::PitcherInfo reliever = roster->Relief(true).front();
        const auto injury = std::make_shared<PlayerInjury>(reliever.PlayerId, eInjury::BackStrain, eBodySide::None,
                                                           eInjurySeverity::Moderate, days, injured);
        season.GetInjuries()->SetInjury(injury);

        RosterChanges changes;
        EXPECT_TRUE(roster->HandleInjuries(season, injured, false, false, changes));
        EXPECT_GE(roster->Query.FindActivePitcherIndex(reliever.PlayerId), 0) << roster->ToString();
        EXPECT_FALSE(roster->IsOnDL(reliever.PlayerId));
        EXPECT_EQ(injury->SubRotation(), reliever.RotationPosition);
        // He has not moved, but his area is recorded all the same, so the roster knows that his
        // place is on the staff.
        EXPECT_EQ(roster->OriginalRosterArea().Get(*roster::Player(reliever.PlayerId)), eRosterArea::Starter);
        // The farm club, stripped of its pitchers, runs out of batters to call up before the forty are full.
        EXPECT_EQ(roster->Query.ReserveCount() > fortyBefore, fillsTheForty) << roster->ToString();
        // A call-up must not put anyone in two places, so this is checked for the club that fills
        // up as well as for the one that does not.
        EXPECT_TRUE(HoldsOnePlaceEach(*roster)) << roster->ToString();
    }
}

/// Back from the list, a player takes every place of whoever stood in for him, and the stand-in goes back to the
/// area he came from: a reliever's to the reserves, a minor leaguer's, on a roster without reserves, to the farm.
TEST_F(InjuredRosters, AHealedPlayerTakesBackHisPlacesAndHisStandInGoesBackWhereHeCameFrom) {
    constexpr int kDays = 15;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    for (const bool pitcher : {true, false}) {
        SCOPED_TRACE(pitcher ? "a reliever" : "an outfielder without reserves");
        const eTeam club = pitcher ? eTeam::CPA : eTeam::OPS;
        const auto roster = SimulationDataManager::Instance()
                                ->GetZarvoTeam(club, eRosterType::Original)
                                ->GetCompleteRosterData(kFullRosterSize);
        if (!pitcher) {
            roster->Reserves()->clear();
        }
        const auto& order = (*roster)[eDatabaseLineupOrder::FIRST];
        const auto outfielder = std::ranges::find_if(order, [](const ZarvoTeam::LineupEntry& entry) {
            return ZarvoTeamPositionExt::IsOutFielder(entry.ZarvoPosition);
        });
        ASSERT_NE(outfielder, order.end());
        // The id is copied, because the entry it comes from may belong to somebody else once the
        // pass has run.
        const int player = pitcher ? roster->Relief(true).front().PlayerId : outfielder->PlayerId;
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(player, eInjury::AnkleSprain, eBodySide::Left,
                                                                       eInjurySeverity::Moderate, kDays, injured));
        // The stand-in rejoins the reserves at their end: their order is no part of anybody's place.
        const auto layout = [&roster] {
            // Sorts the roster's own reserves and not a copy, so each call also changes their
            // order in the roster.
            std::ranges::sort(*roster->Reserves());
            return support::RosterLayout(*roster);
        };
        const std::string before = layout();

        RosterChanges changes;
        ASSERT_TRUE(roster->HandleInjuries(season, injured, false, false, changes));
        ASSERT_TRUE(roster->IsOnDL(player));
        // Proves that the pass moved somebody; if it had done nothing, the layout would match at
        // the end without any return having taken place.
        ASSERT_NE(support::RosterLayout(*roster), before);
        const std::vector<int> reservesWhileOut = roster->ReserveIds();
        // Sixteen days after a fifteen-day injury, so he is due back in this pass.
        ASSERT_TRUE(roster->HandleInjuries(season, injured.AddDays(kDays + 1), false, false, changes));
        EXPECT_FALSE(roster->IsOnDL(player));
        EXPECT_FALSE(roster::IsInjured(player));
        EXPECT_EQ(layout(), before);
        // An area is kept only while a player is away from his own place. Once both men are back,
        // no entry may be left over, or a later pass would act on it.
        EXPECT_TRUE(roster->OriginalRosterArea().Areas().empty()) << roster->ToString();
        if (pitcher) {
            EXPECT_EQ(roster->ReserveIds().size(), reservesWhileOut.size() + 1);
        }
    }
}

/// A rotation starter back from the list takes his slot from whoever holds it, even one of the staff's own, who then
/// finds a place by rank: here a reliever, whose stand-in goes back to the reserves.
TEST_F(InjuredRosters, AStarterBackFromTheListTakesHisSlotFromAStaffMemberAndTheStandInGoesBackToTheReserves) {
    constexpr int kDays = 15;
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL});
    Season& season = *franchise.CurrentSeason();
    const engine::DateTime injured = season.TimeOfNextGame();
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(eTeam::CPA, eRosterType::Original)
                            ->GetCompleteRosterData(kFullRosterSize);
    // Copied, since the slot and the id are needed after the pass has taken the starter off the
    // staff.
    const ZarvoTeam::PitcherInfo starter = roster->Starters(true).front();
    season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        starter.PlayerId, eInjury::BackStrain, eBodySide::None, eInjurySeverity::Moderate, kDays, injured));
    // Who holds which slot, and who is in the reserves; the order of the staff and of the reserves is no place.
    const auto layout = [&roster] {
        std::ranges::sort(*roster->Reserves());
        // Sorting by slot and then by id orders relievers who share a slot number in a fixed way,
        // so equal staffs give equal text.
        std::ranges::sort(roster->Pitchers(), {}, [](const ZarvoTeam::PitcherInfo& pitcher) {
            return std::pair{pitcher.RotationPosition, pitcher.PlayerId};
        });
        return support::RosterLayout(*roster);
    };
    const std::string before = layout();

    RosterChanges changes;
    ASSERT_TRUE(roster->HandleInjuries(season, injured, false, false, changes));
    ASSERT_TRUE(roster->IsOnDL(starter.PlayerId));
    // The stand-in and a reliever of the club's own change places.
    auto& staff = roster->Pitchers();
    const auto standIn = std::ranges::find(staff, starter.RotationPosition, &ZarvoTeam::PitcherInfo::RotationPosition);
    const auto reliever =
        std::ranges::find(staff, ZarvoTeam::kReliefPitcherRotationPosition, &ZarvoTeam::PitcherInfo::RotationPosition);
    ASSERT_NE(standIn, staff.end());
    ASSERT_NE(reliever, staff.end());
    // Read before the swap, because the iterators stay with the entries and not with the players:
    // afterwards standIn->PlayerId names the reliever.
    const int standInId = standIn->PlayerId;
    ASSERT_EQ(roster->OriginalRosterArea().Get(*roster::Player(standInId)), eRosterArea::Reserve);
    // Only the ids change places. If player 50 held slot 1 and player 60 was in relief, 60 now has
    // slot 1 and 50 is in relief. The return must then give slot 1 to the starter, send 60 back to
    // relief and 50 to the reserves.
    std::swap(standIn->PlayerId, reliever->PlayerId);

    ASSERT_TRUE(roster->HandleInjuries(season, injured.AddDays(kDays + 1), false, false, changes));
    EXPECT_FALSE(roster->IsOnDL(starter.PlayerId));
    EXPECT_TRUE(roster::Contains(roster->ReserveIds(), standInId));
    EXPECT_EQ(layout(), before);
    EXPECT_TRUE(roster->OriginalRosterArea().Areas().empty()) << roster->ToString();
}

}  // namespace
}  // namespace game
