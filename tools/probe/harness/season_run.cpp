#include "probe/harness/season_run.h"

#include <fmt/format.h>
#include "game/boot/global_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/simulation_utilities.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"

namespace probe {

using namespace game;

namespace {

/// A season waits a frame a day; no stretch between two of the user's games is this long.
constexpr int kFramesPerStretch = 400;

}  // namespace

void RunRoutine(Harness& harness, engine::Routine routine, const std::string& goal, int frameLimit) {
    const engine::RoutineHandle running = engine::StartRoutine(*SimulationDataManager::Instance(), std::move(routine));
    harness.RunUntil([&running] { return !running.IsRunning(); }, goal, frameLimit);
}

Franchise& StartFranchise(Harness& harness, const FranchiseChoice& choice) {
    BootToMainMenu(harness);
    User& user = *Session::Current().MainUser();
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    GlobalData& global = *GlobalData::Instance();

    Franchise& franchise = *user.GameProgress()->Franchise();
    franchise.Clear();
    franchise.LoadSavedRoster(true);
    franchise.Setup(choice.seasonType, choice.team, user.Options()->RosterType(), GlobalData::kFullRosterSize,
                    choice.injuries, eTradesSetting::Unrestricted);
    franchise.EnableAutosave();
    franchise.LoadSavedRoster(false);
    RunRoutine(harness, franchise.CurrentSeason()->SimToFirstUserGame(), "the first game of the season",
               kFramesPerStretch);
    user.SaveGameProgressData();
    user.SaveFranchiseCoreData();
    user.SaveFranchiseSeasonalData();
    global.SetShouldCreateSeasonData(false);
    return franchise;
}

double SimulateRegularSeason(Harness& harness, Franchise& franchise, const SeasonPace& pace) {
    const SimulationUtilities finishing{nullptr};
    double simulating = 0.0;
    while (!franchise.CurrentSeason()->AllGamesPlayed()) {
        Season& season = *franchise.CurrentSeason();
        season.ClearNewlyHealedList();
        if (!season.NextGame()) {
            throw RunFailure(fmt::format("the user's club has played all its {} games, but the season is not over",
                                         season.GamesPlayed()));
        }
        const double started = CpuSeconds();
        if (pace.daysPerStep == 0) {
            RunRoutine(harness, season.SimCurrentUserGame(), "the user's next game", kFramesPerStretch);
        } else {
            const int lastDay = season.NextGame()->Date().DayOfYear() + pace.daysPerStep;
            RunRoutine(harness, season.SimToSeasonDay(lastDay), "the day picked on the calendar", kFramesPerStretch);
        }
        simulating += CpuSeconds() - started;
        if (pace.saves) {
            finishing.OnSimulationFinished();
        }
        if (pace.onStep) {
            pace.onStep(season);
        }
    }
    return simulating;
}

void SimulatePostseason(Harness& harness, Franchise& franchise) {
    constexpr int kFramesPerPostseasonStep = 120;
    constexpr int kMostPostseasonSteps = 100;
    const SimulationUtilities finishing{nullptr};
    Season& season = *franchise.CurrentSeason();
    RunRoutine(harness, season.SetupPostseason(), "the postseason's set-up", kFramesPerPostseasonStep);
    for (int step = 0; franchise.State() != eSeasonState::PostSeasonFinished &&
                       franchise.State() != eSeasonState::AllSeasonsCompleted;
         ++step) {
        if (step == kMostPostseasonSteps) {
            throw RunFailure(fmt::format("the postseason has not ended, in state {}", franchise.State()));
        }
        season.ClearNewlyHealedList();
        if (franchise.State() == eSeasonState::PostSeasonEliminated) {
            RunRoutine(harness, season.SimRemainderOfPlayoffs(), "the rest of the postseason", kFramesPerStretch);
        } else {
            RunRoutine(harness, season.SimCurrentUserGame(), "the user's next postseason game",
                       kFramesPerPostseasonStep);
        }
        finishing.OnSimulationFinished();
    }
}

}  // namespace probe
