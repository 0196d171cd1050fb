/*
 * Plays the season forward without the user. SimulateUpTo walks the league's schedule over a range
 * of days and hands games to DoSimGame, which books each one either in the league's records or as
 * the user's result. The other routines choose the range around the user's next game, and several
 * end in SimToNextGame, which brings the league level with that game. Once the season is
 * completed, the work passes to the postseason.
 */
#include <algorithm>
#include <limits>

#include "framework/core/log.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"

namespace game {

engine::Routine Season::SimToNextGame(int startDay) {
    if (Completed()) {
        co_await _postseason->SimToNextGame();
    } else if (!AllGamesPlayed()) {
        // The default start is the day after the user's last game: a game on day 130 gives 131,
        // and no game yet gives 0.
        if (startDay == kDayAfterLastGame) {
            startDay = LastGame() ? LastGame()->Date().DayOfYear() + 1 : 0;
        }
        // With no game left for the user, the range runs to the end of the schedule.
        const int endDay = NextGame() ? NextGame()->Date().DayOfYear() : std::numeric_limits<int>::max();
        co_await SimulateUpTo(startDay, endDay, false);
    }
    // Drops the override, so that IsDayGame() reads the coming game's own time again.
    _nextGameTimeOfDay = eDayOrNight::None;
}

// Both days are included. The search needs the schedule sorted by day of the year. With
// simUserGames false, the user's games in the range are passed over.
engine::Routine Season::SimulateUpTo(int startDay, int endDay, bool simUserGames) {
    const std::shared_ptr<SeasonSchedule> league = CurrentSchedule();
    if (!league) {
        co_return;
    }

    int lastRolloverDay = startDay - 1;
    const auto dayOf = [](const std::shared_ptr<GameSchedule>& game) { return game->Date().DayOfYear(); };
    const ScheduledGames& games = league->Schedule();
    for (auto game = std::ranges::lower_bound(games, startDay, {}, dayOf); game != games.end(); ++game) {
        const int day = dayOf(*game);
        if (day > endDay) {
            break;
        }
        if (_rosterSize == kFullRosterSize && day != lastRolloverDay) {
            // Players rest for the days since the last rollover: from startDay 131, a first game
            // on day 131 rests them one day, and a next one on day 133 two more.
            RestAllPlayers(day - lastRolloverDay);
            lastRolloverDay = day;
            co_await engine::NextFrame();
        }
        if (simUserGames || !IsUserGame(**game)) {
            DoSimGame(**game);
        }
    }
}

engine::Routine Season::SimToSeasonDay(int simulationEndDay) {
    if (AllGamesPlayed()) {
        co_return;
    }
    if (const auto game = NextGame()) {
        // Everything before the user's next game has been booked already.
        const int today = game->Date().DayOfYear();
        // The user's next game is always played, so an earlier end day is raised to the day of
        // that game.
        simulationEndDay = std::max(simulationEndDay, today);
        DoSimGame(*game);
        co_await SimulateUpTo(today + 1, simulationEndDay, true);
    }
    co_await SimToNextGame(simulationEndDay + 1);
}

engine::Routine Season::SimCurrentUserGame() {
    if (Completed()) {
        _postseason->DoSimCurrentUserGame();
        // An eliminated user has no next game to move on to.
        if (_postseason->IsUserEliminated()) {
            co_return;
        }
    } else if (const auto game = NextGame()) {
        DoSimGame(*game);
    }
    co_await SimToNextGame();
}

engine::Routine Season::SimToFirstUserGame() {
    if (GamesPlayed() == 0) {
        co_await SimulateUpTo(0, TimeOfNextGame().DayOfYear(), false);
    }
}

engine::Routine Season::SimRemainderOfPlayoffs() {
    co_await SimToNextGame();
}

void Season::DoSimGame(const GameSchedule& game) {
    if (game.IsAllStarGame()) {
        SanitizeAllStarTeams();
    }
    const LWGameScore score = SimulateGame(game.HomeTeam(), game.AwayTeam(), game.Date());
    if (!IsUserGame(game)) {
        UpdateSeasonRecord(game, score);
        return;
    }

    didSim = true;
    constexpr int kNobody = PostseasonSeries::kNoPitcher;
    ApplyUserGameResult(score, kNobody, kNobody, kNobody);
    Franchise::OfMainUser()->ApplyUserGameResult(score);
    // The result is already applied here, so TimeOfNextGame() means the game after this one; with
    // none ahead there is no date to heal towards.
    if (!Completed() && !game.IsAllStarGame() && NextGame()) {
        UpdateInjuries(_userTeam, TimeOfNextGame(), true);
    }
}

// The All-Star game counts as the user's, although their club is not one of its sides.
bool Season::IsUserGame(const GameSchedule& game) const {
    return game.IsAllStarGame() || game.GetPlayerSide(_userTeam) != TeamSide::None;
}

void Season::LogSimGameStart(const GameSchedule& game) {
    framework::Log::Trace("Simulating {0} at {1}, {2}", game.AwayTeam(), game.HomeTeam(), game.Date());
}

}  // namespace game
