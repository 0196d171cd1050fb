/*
 * Moves the postseason on and tells how the user stands in it. The user's own games enter through
 * `ApplyUserGameResult`, while the other games are simulated down the bracket by `SimulateUpTo`.
 * `SimToNextGame` joins the two: it brings the rest of the bracket level with the user, or plays
 * it out once the user is out. State is not stored but worked out from the user's latest series
 * and the final, so it changes as soon as a result is applied.
 */
#include "framework/core/log.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"

namespace game {

namespace {

// Looks at the mode of the current game setup, not at this postseason's `_seasonKind`.
bool IsFranchiseBeingPlayed() {
    return GameSetup::Current().GameMode() == eGameMode::Franchise;
}

}  // namespace

eSeasonState Postseason::State() const {
    if (!Initialized()) {
        return eSeasonState::NotInProgress;
    }
    // Tested before the results, so an unfinished match is reported even where the bracket alone
    // would give another state.
    if (HasAutoSave() && HasGameInProgress()) {
        return eSeasonState::InPostSeasonMidGame;
    }
    if (_vexaSeries->IsComplete()) {
        return eSeasonState::PostSeasonFinished;
    }
    const auto series = GetUserSeries();
    return !series || series->IsComplete() ? eSeasonState::PostSeasonEliminated : eSeasonState::InPostSeason;
}

bool Postseason::IsUserEliminated() const {
    if (!Initialized()) {
        return false;
    }
    const auto series = GetUserSeries();
    // Unlike in `State`, a finished series that the user won doesn't count as an elimination, so
    // this can be asked before the club has moved up.
    return !series || (series->IsComplete() && series->Winner() != _userTeam);
}

bool Postseason::EntireSeasonComplete() const {
    return Initialized() && (IsUserEliminated() || _vexaSeries->IsComplete());
}

bool Postseason::GameResultWillEliminateUser(const IGameResult& gameResult) const {
    const auto series = GetUserSeries();
    if (!series || series->IsComplete()) {
        return false;
    }
    // The result has not been applied yet, so `GamesPlayed` is still the index of this game. An
    // opponent with 2 wins in a division series reaches 2 + 1 = 3 and puts the user out; with 1
    // win he doesn't.
    const eTeam winner = series->GetTeam(gameResult.WinningSide(), series->GamesPlayed());
    return winner != _userTeam && series->GetWins(winner) + 1 == PostseasonLevelExt::WinsNeeded(series->Level());
}

engine::Routine Postseason::SimulateUpTo(ePostseasonLevel level, int simulationGameCount) {
    co_await _vexaSeries->SimulateUpTo(level, simulationGameCount, *this);
}

engine::Routine Postseason::SimulateWholeBracket() {
    // A finished bracket is left alone, so the end of the season isn't reported again from here.
    if (!_vexaSeries->IsComplete()) {
        co_await SimulateUpTo(ePostseasonLevel::VexaSeries,
                              PostseasonLevelExt::MaxLength(ePostseasonLevel::VexaSeries));
        // Only now is the champion known.
        OnEntireSeasonComplete();
    }
}

engine::Routine Postseason::SimToNextGame() {
    const auto series = GetUserSeries();
    if (IsUserEliminated()) {
        co_await SimulateWholeBracket();
    } else if (series) {
        // A finished series other than the final means that the club goes up a level: all lower
        // series are played out and the next level stops at 0 games. Otherwise the level stays the
        // same, and with two games played by the user the other series there are brought to two
        // games as well.
        const bool movesUp = series->IsComplete() && series != _vexaSeries;
        if (_rosterSize == kFullRosterSize) {
            // Must come before the simulation, while `series` is still the one just played: its
            // unused days count as rest when the club moves up.
            series->StaminaRollover(movesUp ? series->DaysOfRest() : 1, *this);
        }
        const auto level = static_cast<ePostseasonLevel>(engine::ToInt(series->Level()) + (movesUp ? 1 : 0));
        co_await SimulateUpTo(level, movesUp ? 0 : series->GamesPlayed());
    }
    RecalculateTimeOfNextGame();
    // The user's club is healed up to its next game, so that a player who is fit again on a day of rest, between two
    // games or two series, plays that game.
    if (const auto next = GetUserSeries(); next && !next->IsComplete() && !IsUserEliminated()) {
        UpdateInjuries(_userTeam, GameTime(), true);
    }
}

void Postseason::DoSimCurrentUserGame() {
    // Set before the result is applied, since `ApplyUserGameResult` reads it to withhold the
    // achievement for a simulated win.
    didSim = true;
    const auto series = GetUserSeries();
    if (!series || series->IsComplete()) {
        return;
    }
    framework::Log::Info("PostSeason.DoSimCurrentUserGame() {0} vs {1} {2}", HomeTeam(), AwayTeam(), GameTime());

    const LWGameScore score = SimulateGame(HomeTeam(), AwayTeam(), GameTime());
    constexpr int kNobody = PostseasonSeries::kNoPitcher;
    ApplyUserGameResult(GameResult(score), kNobody, kNobody, kNobody);
    if (IsFranchiseBeingPlayed()) {
        Franchise::OfMainUser()->ApplyUserGameResult(score);
    }
    if (!series->IsComplete()) {
        // `GameTime` has moved on to the next game by now, because the result was applied above.
        UpdateInjuries(_userTeam, GameTime(), true);
    }
}

engine::Routine Postseason::SimCurrentUserGame() {
    DoSimCurrentUserGame();
    // For an eliminated user `SimToNextGame` would play out the whole bracket, so it is not
    // started here.
    if (!IsUserEliminated()) {
        co_await SimToNextGame();
    }
}

engine::Routine Postseason::SimRemainderOfPlayoffs() {
    co_await SimToNextGame();
    if (EntireSeasonComplete()) {
        const std::shared_ptr<Franchise> franchise = Franchise::OfMainUser();
        AnalyticsEvents::OnSeasonOver(GetVexaSeries()->Winner() == _userTeam,
                                      franchise ? franchise->SeasonsPlayed() : 0);
        OnEntireSeasonComplete();
    }
}

// The result goes to the user's latest series as its next game. Call this once for each game: a
// second call would count as another game.
void Postseason::ApplyUserGameResult(const GameResult& result, int winPitcherId, int losePitcherId, int savePitcherId) {
    const auto series = GetUserSeries();
    if (!series || series->IsComplete()) {
        framework::Log::Error("The user has no postseason game to apply a result to");
        return;
    }
    series->ApplyGameResult(result, winPitcherId, losePitcherId, savePitcherId);
    if (series->IsComplete() && !didSim && series->Winner() == _userTeam) {
        AchievementStatsTracker::PostSeasonGameWon(series->Level());
    }
    if (EntireSeasonComplete()) {
        OnEntireSeasonComplete();
    }
}

// Can run more than once for a postseason: when the user is put out, and again when the bracket
// has been played out.
void Postseason::OnEntireSeasonComplete() {
    if (IsFranchiseBeingPlayed()) {
        Franchise::OfMainUser()->OnEntireSeasonComplete();
    }
}

}  // namespace game
