#include <gtest/gtest.h>

#include "game/data/player_stats_list.h"
#include "game/season/franchise.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine_injuries_report.h"
#include "game/season/zarvo_player_injury_list.h"
#include "probe/harness/season_record.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

constexpr int kFullSeasonGames = 162;
constexpr int kFullSeasonLeagueGames = kClubCount * kFullSeasonGames / 2;
constexpr int kDaysPerStep = 14;

/// A franchise's first regular season, simulated to its end as a person would from the calendar.
class SimulatedSeason : public ScenarioTest {
protected:
    explicit SimulatedSeason(std::uint64_t seed = 1) : ScenarioTest({.seed = seed}) {}

    Season& Simulate(eInjurySetting injuries,
                     const probe::SeasonPace& pace = {.daysPerStep = kDaysPerStep, .saves = false}) {
        SimEngineInjuriesReport::Clear();
        Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::SOL, .injuries = injuries});
        probe::SimulateRegularSeason(*this, franchise, pace);
        return *franchise.CurrentSeason();
    }
};

TEST_F(SimulatedSeason, EveryClubPlaysItsScheduleAndTheBooksBalance) {
    const Season& season = Simulate(eInjurySetting::Severe);
    for (int club = 0; club < kClubCount; ++club) {
        EXPECT_EQ(season.GetGamesPlayed(static_cast<eTeam>(club)), kFullSeasonGames)
            << engine::EnumName(static_cast<eTeam>(club));
    }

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
    EXPECT_LE(totals[eStats::EarnedRuns], totals[eStats::RunsAgainst]);
    EXPECT_GT(totals[eStats::Saves], 0);
    EXPECT_LT(totals[eStats::Saves], totals[eStats::Wins]);
    EXPECT_TRUE(probe::RatesInBand(totals)) << probe::RatesReport(totals).Dump(true);
}

TEST_F(SimulatedSeason, TheUsersOwnGamesCanBeSimulatedOneByOne) {
    const Season& season = Simulate(eInjurySetting::Severe, {.saves = false});
    EXPECT_TRUE(season.AllGamesPlayed());
    EXPECT_EQ(season.GamesPlayed(), kFullSeasonGames + 1) << "the all-star game counts as one of the user's";
}

TEST_F(SimulatedSeason, InjuriesOfEverySeverityArriveAndHeal) {
    int notices = 0;
    int healed = 0;
    const Season& season =
        Simulate(eInjurySetting::Severe, {.daysPerStep = kDaysPerStep, .saves = false, .onStep = [&](const Season& s) {
                                              auto& running = const_cast<Season&>(s);
                                              notices += static_cast<int>(running.GetNewlyInjuredList().size());
                                              healed += static_cast<int>(running.GetNewlyHealedList().size());
                                              running.ClearNewlyInjuredList();
                                          }});
    const SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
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
    EXPECT_LT(stillInjured.Count(), injuries / 2);
}

TEST_F(SimulatedSeason, WithInjuriesOffNobodyIsHurt) {
    Season& season = Simulate(eInjurySetting::Off);
    const SimEngineInjuriesReport& report = SimEngineInjuriesReport::Current();
    EXPECT_EQ(report.GamesPlayed(), kFullSeasonLeagueGames + 1);
    for (const eInjurySeverity severity :
         {eInjurySeverity::Minor, eInjurySeverity::Moderate, eInjurySeverity::Severe}) {
        EXPECT_EQ(report.CountOf(severity), 0) << engine::EnumName(severity);
    }
    EXPECT_EQ(season.GetInjuries()->Count(), 0);
}

/// The figures of a whole season, as `probe season` reports them.
std::string SeasonReport(std::uint64_t seed) {
    probe::Harness harness({.seed = seed});
    Franchise& franchise = probe::StartFranchise(harness, {.team = eTeam::HRB});
    probe::SimulateRegularSeason(harness, franchise, {.daysPerStep = kDaysPerStep, .saves = false});
    const Season& season = *franchise.CurrentSeason();
    std::string report = probe::YearReport(season, probe::SumSeason(season)).Dump(true);
    harness.Finish();
    return report;
}

TEST(RepeatableSeason, TheSameSeedGivesTheSameSeasonAndAnotherSeedAnother) {
    const std::string first = SeasonReport(5);
    EXPECT_EQ(SeasonReport(5), first);
    EXPECT_NE(SeasonReport(6), first);
}

}  // namespace
}  // namespace game
