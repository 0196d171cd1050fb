/*
 * Drives a franchise through its year by starting the game's own routines and running the
 * harness's frames until they end. StartFranchise comes first and leaves the user's first game
 * ahead; the regular season, the postseason and the winter then follow in that order, and the
 * winter ends at the next season's first game. PlayUserMatch plays a single game as a real match
 * instead of simulating it. The waits each carry a frame limit and a goal that names what is being
 * waited for.
 */
#include "probe/harness/season_run.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"

namespace probe {

using namespace game;

namespace {

/// A season waits a frame a day; no stretch between two of the user's games is this long.
constexpr int kFramesPerStretch = 400;
/// A postseason plays a game a frame at most.
constexpr int kFramesPerPostseason = 2000;
/// From the set-up of a match to its first pitch, and from there to its end.
constexpr int kFramesToEnterAMatch = 120 * kFramesPerSecond;
// An hour of game time, counted in frames, so the speed of the machine does not matter.
constexpr int kFramesPerMatch = 3600 * kFramesPerSecond;
/// From the step of the hub that begins the winter, or from the page before, to the next page.
constexpr int kFramesPerWinterPage = 240 * kFramesPerSecond;
// Bounds the key presses in WaitForWinterPage, so a popup that will not close cannot hold the loop
// forever.
constexpr int kTipsOverAPage = 4;

}  // namespace

// The routine only advances while frames run, so this call blocks its caller by pumping them. The
// handle is captured by reference, which holds because RunUntil is done with the condition before
// this function returns.
void RunRoutine(Harness& harness, engine::Routine routine, const std::string& goal, int frameLimit) {
    const engine::RoutineHandle running = engine::StartRoutine(*SimulationDataManager::Instance(), std::move(routine));
    harness.RunUntil([&running] { return !running.IsRunning(); }, goal, frameLimit);
}

// The main user must exist before the options are read, so the boot to the main menu comes first.
// The franchise is fetched only after the routine has ended, and is returned as a reference into
// the user's progress, which keeps owning it.
Franchise& StartFranchise(Harness& harness, const FranchiseChoice& choice) {
    BootToMainMenu(harness);
    User& user = *Session::Current().MainUser();
    RunRoutine(harness,
               FranchiseYear::StartNew({.seasonType = choice.seasonType,
                                        .team = choice.team,
                                        .rosterType = user.Options()->RosterType(),
                                        .rosterSize = GlobalData::kFullRosterSize,
                                        .injuries = choice.injuries}),
               "the first game of the season", kFramesPerStretch);
    // As the team selection leaves it.
    Franchise& franchise = *user.GameProgress()->Franchise();
    franchise.EnableAutosave();
    return franchise;
}

// Each turn simulates one step, books its time, saves if asked and then calls onStep, so the
// callback sees the season after the step and after the save. The loop ends when all games are
// played, not only the user's.
double SimulateRegularSeason(Harness& harness, Franchise& franchise, const SeasonPace& pace) {
    const SimulationUtilities finishing{nullptr};
    double simulating = 0.0;
    while (!franchise.CurrentSeason()->AllGamesPlayed()) {
        Season& season = *franchise.CurrentSeason();
        season.ClearNewlyHealedList();
        // Both kinds of step start from the user's next game, and the calendar step dereferences
        // it, so a season that has none left while other games remain stops here with an error.
        if (!season.NextGame()) {
            throw RunFailure(fmt::format("the user's club has played all its {} games, but the season is not over",
                                         season.GamesPlayed()));
        }
        const double started = CpuSeconds();
        if (pace.daysPerStep == 0) {
            RunRoutine(harness, season.SimCurrentUserGame(), "the user's next game", kFramesPerStretch);
        } else {
            // Counted from the date of the next game and not from the current day: with that game
            // on day 100 and seven days per step, the target is day 107.
            const int lastDay = season.NextGame()->Date().DayOfYear() + pace.daysPerStep;
            RunRoutine(harness, season.SimToSeasonDay(lastDay), "the day picked on the calendar", kFramesPerStretch);
        }
        // Taken before the save and the callback, so neither is part of the step's time or of the
        // returned sum.
        const double step = CpuSeconds() - started;
        simulating += step;
        if (pace.stepSeconds != nullptr) {
            pace.stepSeconds->push_back(step);
        }
        if (pace.saves) {
            finishing.OnSimulationFinished();
        }
        if (pace.onStep) {
            pace.onStep(season);
        }
    }
    return simulating;
}

// The game is prepared before the hub's context is asked to change. The wait for a valid model has
// to come next, since the handlers are added to that model; the callback then runs after set-up
// has completed, and the function returns as soon as the outro starts.
void PlayUserMatch(Harness& harness, const std::function<void(BallGameModel&)>& beforeFirstPitch) {
    FranchiseYear::PrepareUserGame(Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                      framework::Device::LocalPadDevice1);
    harness.RunUntil([] { return BallGameModel::IsValid(); }, "the match", kFramesToEnterAMatch);

    BallGameModel& model = *BallGameModel::Instance();
    // Declared before the tracker, so they are destroyed after it; the handlers write to them by
    // reference.
    bool isSetUp = false;
    bool isBooked = false;
    // The match outlives this wait, and the next match may be played on the same model.
    const engine::Trackable waiting;
    model.OnSetupCompleted.Add(&waiting, [&isSetUp] { isSetUp = true; });
    model.OnOutroStarted.Add(&waiting, [&isBooked] { isBooked = true; });
    harness.RunUntil([&isSetUp] { return isSetUp; }, "the set-up of the match", kFramesToEnterAMatch);
    if (beforeFirstPitch) {
        beforeFirstPitch(model);
    }
    harness.RunUntil([&isBooked] { return isBooked; }, "the end of the user's match", kFramesPerMatch);
}

void SimulatePostseason(Harness& harness) {
    RunRoutine(harness, FranchiseYear::PlayOutSeason(), "the end of the postseason", kFramesPerPostseason);
}

void SimulateWinter(Harness& harness) {
    RunRoutine(harness, FranchiseYear::Rollover(), "the first game of the next season", kFramesPerStretch);
}

// The order of the tests matters: each pointer is checked before it is followed. The context is
// compared as text because the harness observes it as the number of the enum value in a string.
bool IsSeasonHubSettled(Harness& harness) {
    const SeasonHubComponent* hub = SeasonHubComponent::Current();
    return harness.Observe("context") == std::to_string(engine::ToInt(eGameFlowContext::eSeasonHubContext)) &&
           hub != nullptr && hub->IsStartupDataLoaded() && hub->View() != nullptr &&
           hub->View()->MenuVariables() != nullptr && !SeasonHubComponent::IsSeasonRoutineRunning();
}

FranchiseRolloverPlayerListVariables& WaitForWinterPage(Harness& harness, bool closeTips) {
    // Worked out anew on each frame by the condition below, so it is set only if the page was
    // active on the frame that ended the wait.
    FranchiseRolloverPlayerListVariables* page = nullptr;
    harness.RunUntil(
        [&page] {
            const SeasonHubComponent* hub = SeasonHubComponent::Current();
            engine::Node* node = hub != nullptr && hub->View() != nullptr && hub->View()->MenuVariables() != nullptr
                                     ? hub->View()->MenuVariables()->RolloverScreen()
                                     : nullptr;
            page = node != nullptr && node->IsActiveInHierarchy()
                       ? node->GetComponent<FranchiseRolloverPlayerListVariables>()
                       : nullptr;
            return page != nullptr;
        },
        "a page of the winter", kFramesPerWinterPage);
    harness.RunSeconds(1.0f);
    // The first retirees' page of a profile opens with a tip, read and closed as a person would.
    for (int tip = 0; closeTips && tip < kTipsOverAPage && game::App::M().Popup().open(); ++tip) {
        harness.Press(engine::Key::Enter);
        harness.RunSeconds(0.5f);
    }
    return *page;
}

}  // namespace probe
