/*
 * Simulates a franchise for a number of years and gathers a JSON report of each. One harness and
 * one franchise last through the whole run; a year is its winter, except in the first, then the
 * regular season and the postseason. Figures are read at fixed points between these stages, and
 * moving a reading changes what it covers. The yearly reports go into an array, and the finished
 * report adds what looks at the run as a whole: the correlation of wins and the franchise's grade.
 */
#include <fmt/format.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team.h"
#include "game/save/storage/operation.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine_injuries_report.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "probe/command.h"
#include "probe/harness/harness.h"
#include "probe/harness/season_record.h"
#include "probe/harness/season_run.h"
#include "probe/progress.h"

namespace probe {
namespace {

/// The probe goes through a season as a person would with the calendar, a fortnight at a time.
constexpr int kCalendarStepDays = 14;

/// The spring's pool of free agents: its size and its players by natural position.
engine::Json FreeAgentsReport(game::Franchise& franchise) {
    engine::Json byPosition = engine::Json::Object();
    // Ids without player data are left out here but still count in the total, so the positions can
    // add up to less than the total. The map keeps the positions in order of name.
    std::map<std::string, int> counts;
    for (const int id : franchise.FreeAgentPlayers()) {
        const auto player = game::PlayerDataManager::Instance()->GetPlayerData(id);
        if (player) {
            ++counts[std::string(engine::EnumName(player->NaturalPosition()))];
        }
    }
    for (const auto& [position, count] : counts) {
        byPosition[position] = count;
    }
    return engine::Json::Object(
        {{"total", static_cast<int>(franchise.FreeAgentPlayers().size())}, {"positions", std::move(byPosition)}});
}

/// What the writers did over a year: the files they wrote and their bytes, and the saves that found their file holding
/// their bytes already. The first year's count has the game's start in it; some of a year's last saves may be counted
/// with the next.
engine::Json SaveFigures() {
    const game::SaveWriterFigures figures = game::TakeSaveWriterFigures();
    // The writers count per file: two unchanged saves of one file and three of another make 5
    // here.
    int unchanged = 0;
    for (const auto& [file, count] : figures.unchanged) {
        unchanged += count;
    }
    return engine::Json::Object(
        {{"written", figures.copies}, {"written_bytes", figures.copiedBytes}, {"unchanged", unchanged}});
}

// Turns the games of each club into the season's type. 162 has no case of its own and takes the
// default, as would any number that --games does not offer.
game::eSeasonType SeasonTypeOf(int games) {
    switch (games) {
        case 81:
            return game::eSeasonType::Half;
        case 52:
            return game::eSeasonType::Short;
        default:
            return game::eSeasonType::Full;
    }
}

game::eInjurySetting InjurySettingOf(const std::string& name) {
    if (name == "off") {
        return game::eInjurySetting::Off;
    }
    if (name == "minor") {
        return game::eInjurySetting::Minor;
    }
    // Whatever is not one of the three milder names counts as severe, so a new setting needs a
    // branch here as well as an entry in --injuries.
    return name == "medium" ? game::eInjurySetting::Medium : game::eInjurySetting::Severe;
}

class SeasonCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("--games", _games, "The games of each club in a season").OneOf({"162", "81", "52"});
        arguments.Add("--years", _years, "The seasons to play").Between(1, game::Franchise::kMaxNumSeasons);
        arguments.Add("--injuries", _injuries, "How often and how badly players are hurt")
            .OneOf({"off", "minor", "medium", "severe"});
        arguments.Add("--report", _reportFile, "Where to write the figures").InExistingFolder();
    }

    void Run(const RunOptions& options) override {
        // The mask keeps the low 31 bits, so the int is never negative and the remainder below is
        // a club index from 0 to kClubCount - 1. A seed of 0x80000005 becomes 5, and the report
        // shows that masked value.
        const int seed = static_cast<int>(options.seed & 0x7fffffff);
        Harness harness(options);
        const FranchiseChoice choice{.seasonType = SeasonTypeOf(std::stoi(_games)),
                                     .team = static_cast<game::eTeam>(seed % game::kClubCount),
                                     .injuries = InjurySettingOf(_injuries)};
        game::Franchise& franchise = StartFranchise(harness, choice);

        engine::Json years = engine::Json::Array();
        std::vector<std::vector<int>> winsByYear;
        for (int year = 1; year <= _years; ++year) {
            const double yearStarted = CpuSeconds();
            // Winter belongs to the year it leads into: three years have two winters, and the last
            // postseason is followed by none. Its time is in year_cpu_seconds but not in
            // simulation_cpu_seconds.
            if (year > 1) {
                SimulateWinter(harness);
            }
            engine::Json freeAgents = FreeAgentsReport(franchise);
            // Cleared after the winter and read after the postseason, so that a year's injuries
            // are those of its regular season and postseason.
            game::SimEngineInjuriesReport::Clear();
            Progress progress;
            std::vector<double> stepSeconds;
            const double simulating = SimulateRegularSeason(
                harness, franchise,
                {.daysPerStep = kCalendarStepDays,
                 .onStep =
                     [&](const game::Season& season) {
                         progress.Report(fmt::format("{}: {} games", season.CurrentYear(), season.GamesPlayed()));
                     },
                 .stepSeconds = &stepSeconds});
            const game::Season& season = *franchise.CurrentSeason();
            // Totals and wins are summed before the postseason is played, so that its games cannot
            // enter them.
            const SeasonTotals totals = SumSeason(season);
            winsByYear.push_back(ClubWins(season));
            SimulatePostseason(harness);
            engine::Json yearReport = YearReport(season, totals);
            yearReport["simulation_cpu_seconds"] = simulating;
            engine::Json steps = engine::Json::Array();
            for (const double step : stepSeconds) {
                steps.Add(step);
            }
            yearReport["step_cpu_seconds"] = std::move(steps);
            yearReport["year_cpu_seconds"] = CpuSeconds() - yearStarted;
            yearReport["free_agents"] = std::move(freeAgents);
            yearReport["saves"] = SaveFigures();
            const game::SimEngineInjuriesReport& injuries = game::SimEngineInjuriesReport::Current();
            yearReport["injuries"] =
                engine::Json::Object({{"minor", injuries.CountOf(game::eInjurySeverity::Minor)},
                                      {"moderate", injuries.CountOf(game::eInjurySeverity::Moderate)},
                                      {"severe", injuries.CountOf(game::eInjurySeverity::Severe)}});
            // Goes to stderr, apart from the report, and has to come before yearReport is moved
            // into the array below.
            fmt::print(stderr, "{}: {} games, {}, wins {}, leaders {}\n", season.CurrentYear(), totals.Games(),
                       RatesReport(totals).Dump(false), yearReport["wins"].Dump(false),
                       yearReport["leaders"].Dump(false));
            years.Add(std::move(yearReport));
        }
        engine::Json report =
            engine::Json::Object({{"seed", seed}, {"cpu_seconds", CpuSeconds()}, {"years", std::move(years)}});
        // A club's wins from one year to the next; real leagues give about 0.54.
        if (const std::optional<double> correlation = WinsCorrelation(winsByYear)) {
            // Without a correlation to give, the key is left out rather than set to zero.
            report["wins_correlation"] = *correlation;
        }
        // The franchise's summary grades it once its last season is over.
        if (franchise.State() == game::eSeasonState::AllSeasonsCompleted) {
            report["grade"] = game::FranchiseOverPopupUIView::FranchiseGrade(franchise);
        }
        PrintOrWrite(report, _reportFile);
        harness.Finish();
    }

private:
    std::string _games = "162";
    std::string _injuries = "severe";
    int _years = 1;
    std::string _reportFile;
};

const CommandEntry kSeasonCommand("season", "Simulates a franchise with its postseasons and rollovers",
                                  MakeCommand<SeasonCommand>);

}  // namespace
}  // namespace probe
