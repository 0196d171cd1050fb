/*
 * Books the user's own games as forced wins or losses, so that a franchise or postseason can be
 * moved quickly to a chosen point. The booking helpers fetch the live season or series, apply one
 * result, start the simulation routine for the other clubs and report whether the result was
 * taken. The loops on top of them repeat that until their target is reached, and stop at the first
 * result not taken. Each button that books games ends in OnSimulationFinished, which saves and
 * redraws once for the whole batch. The two toggles book nothing and only flip flags in SimCheats.
 */
#include "game/season/simulation/simulation_utilities.h"

#include <memory>

#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"
#include "game/season/standings/game_result.h"

namespace game {

namespace {

/// The score of a forced game, for the user's side and the other.
constexpr int kForcedWinnerRuns = 2;
constexpr int kForcedLoserRuns = 1;

// The pointer is borrowed from the main user's progress and is null when the session has no main
// user, so callers test it and use it at once rather than keep it.
GameProgress* MainUserProgress() {
    const auto user = Session::Current().MainUser();
    return user ? user->GameProgress().get() : nullptr;
}

/// The current season of the main user's franchise, null outside a franchise.
std::shared_ptr<Season> FranchiseSeason() {
    const GameProgress* progress = MainUserProgress();
    const auto franchise = progress ? progress->Franchise() : nullptr;
    // A franchise that exists but is not initialized counts as none, so callers need to test only
    // the returned season. The game mode is not looked at here.
    return franchise && franchise->Initialized() ? franchise->CurrentSeason() : nullptr;
}

std::shared_ptr<Postseason> ActivePostseason() {
    const GameProgress* progress = MainUserProgress();
    return progress ? progress->ActivePostseason() : nullptr;
}

bool IsFranchiseMode() {
    return GameSetup::Current().GameMode() == eGameMode::Franchise;
}

}  // namespace

ENGINE_TYPE(SimulationUtilities) {
    using Page = SimulationUtilities;
    type.Method("WinAllExceptVexaSeries", &Page::WinAllExceptVexaSeries).Invoke("Win All Except Vexa Series");
    type.Method("WinNextGame", &Page::WinNextGame).Invoke("Win Next");
    type.Method("LoseNextGame", &Page::LoseNextGame).Invoke("Lose Next");
    type.Method("WinUntilAllStarGame", &Page::WinUntilAllStarGame).Invoke("Win Until AllStar");
    type.Method("WinAllExceptLastRegSeason", &Page::WinAllExceptLastRegSeason).Invoke("Win All Except Last Reg Season");
    type.Method("LooseAllExceptLastRegSeason", &Page::LooseAllExceptLastRegSeason)
        .Invoke("Lose All Except Last Reg Season");
    // The toggles are registered through their FromPage wrappers, which are non-static: the
    // address of a static method is a plain function pointer, not a member pointer like those of
    // the other buttons.
    type.Method("ToggleNextSimWillLose", &Page::ToggleNextSimWillLoseFromPage)
        .Invoke(std::string(kToggleNextSimWillLose), true);
    type.Method("ToggleNextSimWillWin", &Page::ToggleNextSimWillWinFromPage)
        .Invoke(std::string(kToggleNextSimWillWin), true);
}

bool SimulationUtilities::ForceSimLoss() {
    return SimCheats::Current().forceSimLoss;
}

bool SimulationUtilities::ForceSimWin() {
    return SimCheats::Current().forceSimWin;
}

void SimulationUtilities::ToggleNextSimWillLose() {
    SimCheats& cheats = SimCheats::Current();
    cheats.forceSimLoss = !cheats.forceSimLoss;
    // The two flags are never left on together by a toggle. With the win flag on, switching on the
    // loss flag clears it; switching the loss flag off again does not bring the win flag back.
    cheats.forceSimWin = cheats.forceSimWin && !cheats.forceSimLoss;
}

void SimulationUtilities::ToggleNextSimWillWin() {
    SimCheats& cheats = SimCheats::Current();
    cheats.forceSimWin = !cheats.forceSimWin;
    cheats.forceSimLoss = cheats.forceSimLoss && !cheats.forceSimWin;
}

bool SimulationUtilities::SimulateRegularSeasonMatch(eSimResult simResult, int gamesToLeaveUnfinished) {
    const std::shared_ptr<Season> season = FranchiseSeason();
    // The signed size keeps the subtraction valid when more games are to be left than the schedule
    // holds: the limit goes negative and nothing is booked. With 162 games and 1 to leave, booking
    // is refused from 161 played on.
    if (!season || season->GamesPlayed() >= std::ssize(season->UserSchedule()) - gamesToLeaveUnfinished) {
        return false;
    }
    const std::shared_ptr<GameSchedule> game = season->NextGame();
    if (!game) {
        return false;
    }
    const TeamSide userSide = game->GetPlayerSide(season->CurrentUserTeam());
    const bool userWins = simResult == eSimResult::ForceWin;
    // The home side wins when the user is at home and wins, or is away and loses. An away user
    // with a forced loss gives false == false, so the home side wins 2 to 1.
    const bool homeWins = (userSide == TeamSide::Home) == userWins;
    const LWGameScore score(homeWins ? kForcedWinnerRuns : kForcedLoserRuns,
                            homeWins ? kForcedLoserRuns : kForcedWinnerRuns, true);
    // The count is taken before the result is applied, because the comparison at the end is the
    // only sign here of whether the season accepted it.
    const int before = season->GamesPlayed();
    season->ApplyUserGameResult(score, PostseasonSeries::kNoPitcher, PostseasonSeries::kNoPitcher,
                                PostseasonSeries::kNoPitcher);
    // Season and franchise each get the score by a separate call, and both calls come before the
    // routine that simulates on to the next game.
    Franchise::OfMainUser()->ApplyUserGameResult(score);
    SimulationDataManager::Instance()->StartRoutine(season->SimToNextGame());
    return season->GamesPlayed() > before;
}

void SimulationUtilities::SimAllRegularSeasonMatchesExcept(eSimResult simResult, int gamesToLeaveUnfinished,
                                                           bool stopBeforeAllStar) {
    const std::shared_ptr<Season> season = FranchiseSeason();
    if (!season) {
        return;
    }
    // Both conditions are read afresh on each pass, since every booked game moves the count and
    // may bring the All-Star game next. The games to leave are counted here, which is why the call
    // below passes 0.
    while (season->GamesPlayed() < std::ssize(season->UserSchedule()) - gamesToLeaveUnfinished &&
           !(stopBeforeAllStar && season->NextIsAllStarGame())) {
        // A game that the season would not take must not be offered again in the same frame.
        if (!SimulateRegularSeasonMatch(simResult, 0)) {
            framework::Log::Warning("SimUtils stops: the season took no result for game {0}", season->GamesPlayed());
            return;
        }
    }
}

bool SimulationUtilities::SimPostSeasonMatch(eSimResult simResult) {
    const std::shared_ptr<Postseason> postseason = ActivePostseason();
    if (!postseason || !postseason->Initialized()) {
        return false;
    }
    const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries();
    // A won series has no game left until the simulation draws the next round.
    if (!series || series->IsComplete() || postseason->IsUserEliminated()) {
        return false;
    }
    // The home side is asked for per game, with the number of games played as the zero-based index
    // of the next one: after two games, index 2 is the third game.
    const bool userIsHome = series->GetTeam(TeamSide::Home, series->GamesPlayed()) == postseason->CurrentUserTeam();
    const bool homeWon = userIsHome == (simResult == eSimResult::ForceWin);
    const int before = series->GamesPlayed();
    // The winner flag and the score are separate arguments and have to agree: 1 to 0 for the home
    // side when homeWon is set, otherwise 0 to 1.
    postseason->ApplyUserGameResult(GameResult(homeWon, homeWon ? 1 : 0, homeWon ? 0 : 1, true),
                                    PostseasonSeries::kNoPitcher, PostseasonSeries::kNoPitcher,
                                    PostseasonSeries::kNoPitcher);
    SimulationDataManager::Instance()->StartRoutine(postseason->SimToNextGame());
    const std::shared_ptr<PostseasonSeries> after = postseason->GetUserSeries();
    // Booking may leave the user with another series or with none, and either counts as progress.
    // The pointer comparison comes first, so a null series is never dereferenced.
    return after != series || after->GamesPlayed() != before;
}

// Answers true when there is no usable postseason, which ends the loop in
// WinAllPostSeasonGamesExceptLast before it books anything.
bool SimulationUtilities::IsLastPostSeasonGame() {
    const std::shared_ptr<Postseason> postseason = ActivePostseason();
    if (!postseason || !postseason->Initialized()) {
        framework::Log::Warning("SimUtils IsLastPostSeasonGame() but ActivePostseason is null or uninitialized!");
        return true;
    }
    const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries();
    // Without a series of his own the user has no game left to win.
    if (!series) {
        return true;
    }
    // If four wins are needed, this turns true at three games played, so a run of forced wins
    // stops at 3-0 with the deciding game still open.
    return series->Level() == ePostseasonLevel::VexaSeries &&
           series->GamesPlayed() >= PostseasonLevelExt::WinsNeeded(ePostseasonLevel::VexaSeries) - 1;
}

void SimulationUtilities::WinAllPostSeasonGamesExceptLast() {
    // The next series of the bracket may only be drawn by the simulation in a later frame: a result that changed
    // nothing ends the loop rather than repeating it for ever.
    while (!IsLastPostSeasonGame()) {
        if (!SimPostSeasonMatch(eSimResult::ForceWin)) {
            framework::Log::Warning("SimUtils stops: the postseason took no result");
            return;
        }
    }
}

void SimulationUtilities::BookNextGame(eSimResult simResult) {
    const std::shared_ptr<Season> season = FranchiseSeason();
    // The mode is tested apart from the season because FranchiseSeason looks only at the stored
    // franchise. A completed regular season sends the result to the postseason.
    if (!IsFranchiseMode() || !season || season->Completed()) {
        SimPostSeasonMatch(simResult);
    } else {
        SimulateRegularSeasonMatch(simResult, 0);
    }
    // Runs even if no game was booked, so the save and the redraw happen on each press.
    OnSimulationFinished();
}

// The regular season has to be finished before the postseason loop can find games. If the
// postseason is not initialized by then, that loop books nothing.
void SimulationUtilities::WinAllExceptVexaSeries() {
    if (IsFranchiseMode()) {
        SimAllRegularSeasonMatchesExcept(eSimResult::ForceWin, 0, false);
    }
    WinAllPostSeasonGamesExceptLast();
    OnSimulationFinished();
}

void SimulationUtilities::WinNextGame() {
    BookNextGame(eSimResult::ForceWin);
}

void SimulationUtilities::LoseNextGame() {
    BookNextGame(eSimResult::ForceLose);
}

// With no All-Star game ahead, the wins run on to the end of the schedule.
void SimulationUtilities::WinUntilAllStarGame() {
    SimAllRegularSeasonMatchesExcept(eSimResult::ForceWin, 0, true);
    OnSimulationFinished();
}

void SimulationUtilities::WinAllExceptLastRegSeason() {
    SimAllRegularSeasonMatchesExcept(eSimResult::ForceWin, 1, false);
    OnSimulationFinished();
}

void SimulationUtilities::LooseAllExceptLastRegSeason() {
    SimAllRegularSeasonMatchesExcept(eSimResult::ForceLose, 1, false);
    OnSimulationFinished();
}

// Needs a main user with game progress, as both are dereferenced at once. The unfinished match is
// marked invalid before the progress is saved.
eGameMode SimulationUtilities::OnSimulationFinished() const {
    User& user = *Session::Current().MainUser();
    if (const auto unfinished = user.GameProgress()->ActiveGameInProgress()) {
        unfinished->SetIsDataValid(false);
    }
    user.SaveGameProgressData();

    // Stays None outside the season modes and also when the competition's save reports failure.
    eGameMode written = eGameMode::None;
    if (GameSetup::Current().IsSeasonMode()) {
        // Saving the empty match writes the competition's own file too: the reset leaves its record noting no match.
        const auto competition = user.GameProgress()->ActiveAutosaveGame();
        competition->EnableAutosave();
        competition->ResetGameInProgress();
        if (competition->SaveGameProgress(GameInProgress(), nullptr, false)) {
            written = competition->GameMode();
        }
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (RedrawView) {
        RedrawView();
    }
    return written;
}

}  // namespace game
