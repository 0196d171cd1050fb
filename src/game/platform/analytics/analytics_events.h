#pragma once

#include <optional>
#include <span>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/mode_settings.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/platform/analytics/analytics.h"

namespace game {

struct PitchData;

/// The actions that the game reports. An object follows one match; the static operations are for the menus.
class AnalyticsEvents : public engine::Trackable {
public:
    /// Needs the match object.
    AnalyticsEvents();

    /// Stops reporting the match; every report of it ends, none is kept.
    void Unsubscribe() { _matchEvents.Clear(); }

    static void ViewedLeaderboards() { Analytics::TrackAction("Leaderboard View"); }
    static void SetFieldingControlScheme() { Analytics::TrackAction("FieldingControlScheme Change"); }
    static void SetFieldingControlType() { Analytics::TrackAction("FieldingControlType Changed"); }
    static void SetDifficultyType() { Analytics::TrackAction("Difficulty Changed"); }
    static void MusicVolumeChange() { Analytics::TrackAction("Music Volume"); }
    static void SFXVolumeChange() { Analytics::TrackAction("SFX Volume"); }
    static void VoiceVolumeChange() { Analytics::TrackAction("VO Volume"); }
    static void PlayBallWatched() { Analytics::TrackAction("PlayBall Watched"); }
    static void RosterUpdateFailErrorCode(const std::string& errorCode);
    static void RosterSize(int size);
    static void Franchise(int seasonRosterSize) { RosterSize(seasonRosterSize); }
    /// The settings of the season of a franchise that has just been begun.
    static void NewFranchise(eTradesSetting trades, eInjurySetting injuries, eSeasonType seasonType);
    static void FranchiseSimGame() { Analytics::TrackAction("Franchise Game Sim"); }
    static void SeasonCompleted(bool isEliminated);
    static void OnSeasonOver(bool hasWonFinal, int seasonsPlayed);
    static void FranchisePlayerStatsAccessed() { Analytics::TrackAction("Player Stats Viewed"); }
    static void StandingsScreenAccessed() { Analytics::TrackAction("Standings Viewed"); }
    static void DoubleSwitch() { Analytics::TrackAction("Double Switch"); }
    static void EnterFullSubMenu() { Analytics::TrackAction("Full Sub Viewed"); }
    static void SetFavoriteTeam(eTeam /*team*/) { Analytics::TrackAction("Favorite Team"); }
    static void FielderError() { Analytics::TrackAction("Fielder Error"); }
    static void NewStandalonePostSeason() { Analytics::TrackAction("New Standalone Postseason"); }

    // The derby's reports call these two.
    static void OnDerbyStart(int humanContestants, float turnSeconds, int rounds);
    static void OnDerbyEnd(std::optional<int> winnerHomeRuns, bool isWinnerHuman, std::span<const int> humanHomeRuns);

private:
    void OnSetupComplete();
    void OnPlayReset(bool, bool);
    void OnGameOver(TeamSide winningSide, eForfeitType forfeitType) const;
    static void OnOffenseEvent(eOffenseEvent offenseEvent);
    static void OnRunScored(int runs);
    static void OnBallHit(eHitType hitType, eDefensePosition position);
    static void OnPitch(const PitchData* pitch);

    bool stealing = false;
    /// The real time at which the match was set up.
    float gameLength = 0.0f;
    /// For as long as it follows the match.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
