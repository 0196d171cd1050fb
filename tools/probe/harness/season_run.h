#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/data/mode_settings.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"

namespace game {
class BallGameModel;
class Franchise;
class FranchiseRolloverPlayerListVariables;
class Season;
}  // namespace game

namespace probe {

class Harness;

/// How a franchise is begun, as its team selection would.
struct FranchiseChoice {
    game::eSeasonType seasonType = game::eSeasonType::Full;
    game::eTeam team = game::eTeam::HRB;
    game::eInjurySetting injuries = game::eInjurySetting::Severe;
};

/// Starts the routine on the game database and runs frames until it ends.
void RunRoutine(Harness& harness, engine::Routine routine, const std::string& goal, int frameLimit);

/// Signs in, begins a new franchise of the main user and simulates up to the user's first game.
game::Franchise& StartFranchise(Harness& harness, const FranchiseChoice& choice);

/// How the user goes through a season: game by game from the hub, or a stretch of days at a time from its calendar.
struct SeasonPace {
    /// 0 simulates one of the user's games at a time.
    int daysPerStep = 0;
    /// Saves as the season screens do after each step.
    bool saves = true;
    std::function<void(const game::Season&)> onStep;
    /// Where given, gets the processor seconds of each step, in their order.
    std::vector<double>* stepSeconds = nullptr;
};

/// Simulates the user's games too, to the end of the regular season. Returns the processor seconds that the
/// simulation took, saving left out.
double SimulateRegularSeason(Harness& harness, game::Franchise& franchise, const SeasonPace& pace);

/// Plays the user's next game, of the regular season or the postseason, as a match that the season hub starts, with the
/// computer at the controls of both clubs, until its result is booked. `beforeFirstPitch` sees the match once it
/// exists.
void PlayUserMatch(Harness& harness, const std::function<void(game::BallGameModel&)>& beforeFirstPitch = {});

/// Sets up the postseason of a finished season and plays it out, simulating the user's games, to its champion.
void SimulatePostseason(Harness& harness);
/// Careers, retirements and free agents, and the next season up to the user's first game.
void SimulateWinter(Harness& harness);

/// Whether the season hub is up with its data and no simulation runs on it: what a step of a season waits for.
bool IsSeasonHubSettled(Harness& harness);

/// The page that the season hub puts up for a step of the winter, once it has come up and settled; a tip that opens
/// over it is closed unless told otherwise.
game::FranchiseRolloverPlayerListVariables& WaitForWinterPage(Harness& harness, bool closeTips = true);

}  // namespace probe
