/*
 * Connects the franchise to the games it plays: it installs the roster before a game, books the
 * result afterwards and closes the season. Before a game the roster and data source are put in
 * place first, and only then is the next game prepared. Results are read from the postseason once
 * the regular season is completed, and from the season's last game until then. The season's end
 * stores a summary and then saves it.
 */
#include "game/data/player_data_manager.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/competition_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season_summary.h"

namespace game {

namespace {

// Adds up raw counts instead of averages, so that rates can be taken from the sums: 30 hits in 100
// at-bats and 10 in 50 make 40 in 150, or .267, where averaging .300 and .200 would give .250.
// Players without a season record add nothing.
SeasonSummaryItem::Totals SumRegularSeason(const Season& season, eTeam club) {
    SeasonSummaryItem::Totals totals;
    for (const int id : PlayerDataManager::Instance()->GetPlayerIdsByTeam(club)) {
        if (const auto stats = season.GetPlayerStatsByPlayerId(id)) {
            totals.atBats += stats->GetTotalStat(eStats::AtBats);
            totals.hits += stats->GetTotalStat(eStats::Hits);
            totals.earnedRuns += stats->GetTotalStat(eStats::EarnedRuns);
            totals.outsRecorded += stats->GetTotalStat(eStats::OutsRecorded);
        }
    }
    return totals;
}

/// `None` after the all-star game, which is no game of the user's club.
eTeam WinnerOfLastUserGame(const Season& season, TeamSide winningSide) {
    if (season.Completed()) {
        const auto series = season.Postseason()->GetUserSeries();
        // Games in a series are indexed from zero, so after three games the last one is game 2.
        // The side is turned into a club for that particular game.
        return series ? series->GetTeam(winningSide, series->GamesPlayed() - 1) : eTeam::None;
    }
    const auto game = season.LastGame();
    return game && !game->IsAllStarGame() ? game->GetTeam(winningSide) : eTeam::None;
}

}  // namespace

void Franchise::PrepareGame(bool continueGame) {
    LoadSavedRoster(false);
    CompetitionSetup::PrepareNextGame(continueGame);
}

void Franchise::LoadSavedRoster(bool createNew) {
    // A roster already held is installed again as it is; without one, or when a new one is
    // demanded, the current roster is adopted instead.
    if (ActiveRoster && !createNew) {
        CompetitionSetup::InstallRoster(*ActiveRoster, _currentSeason->RosterType());
    } else {
        ActiveRoster = CompetitionSetup::AdoptCurrentRoster();
    }
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Franchise);
    InitPlayerLists();
}

void Franchise::ApplyUserGameResult(const LWGameScore& lwGameScore) {
    const eTeam winner = WinnerOfLastUserGame(*_currentSeason, lwGameScore.WinningSide());
    // With no winner all three counters stay as they are, which keeps games played in step with
    // wins plus losses.
    if (winner != eTeam::None) {
        ++(winner == _userTeam ? _gamesWon : _gamesLost);
        ++_gamesPlayed;
    }
}

void Franchise::OnEntireSeasonComplete() {
    const Postseason& postseason = *_currentSeason->Postseason();
    AchievementStatsTracker::SeasonOver(postseason);

    PostseasonSeries::List userSeries;
    postseason.GetVexaSeries()->GetAllTeamSeries(_userTeam, userSeries);
    // Summary slots count from zero: with SeasonsPlayed() at 1, slot 0 is written. This has to
    // come before the save below, or the summary would not be in it.
    SeasonSummaries()->SetData(SeasonsPlayed() - 1, _userTeam, _currentSeason->GetWinLossRecord(_userTeam), userSeries,
                               postseason.GetUserSeries().get(), postseason.GetVexaSeries()->Winner(),
                               SumRegularSeason(*_currentSeason, _userTeam));

    // Nothing else writes this file before the rollover, and the tenth season has none.
    Session::Current().MainUser()->SaveFranchiseSeasonalData();
}

void Franchise::ResetAllSeasonSpecificAchievements() {
    AchievementStatsTracker::ResetAllSeasonSpecificAchievements();
}

void Franchise::ClearAllInjuries() {
    _currentSeason->ClearAllInjuries();
    if (_currentSeason->Completed()) {
        _currentSeason->Postseason()->ClearAllInjuries();
    }
}

}  // namespace game
