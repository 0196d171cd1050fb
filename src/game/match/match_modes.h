#pragma once

#include <memory>

#include "engine/core/lifetime/routine.h"
#include "game/match/records/game_mode.h"

namespace game {

class AchievementStatsTracker;
class AnalyticsEvents;
class BallGameModel;
class GameProgress;
class GameScore;

/// What a match asks of the modes that it is played in: the platform's followers of each match object, the franchise's
/// ratings as a season's match is set up, the books of the franchise and the stand-alone postseason, and the
/// leaderboards. The season installs them once as the program starts; until then, and in a program without them, a
/// match has no followers and books nothing.
class MatchModes {
public:
    virtual ~MatchModes() = default;

    static void Install(MatchModes* modes);
    /// Null while none are installed.
    static MatchModes* Installed();

    // Made as the match object wakes up: they follow the match object that is the instance, and live as long as the
    // match object keeps them.
    virtual std::shared_ptr<AnalyticsEvents> FollowWithAnalytics() = 0;
    virtual std::shared_ptr<AchievementStatsTracker> FollowWithAchievements() = 0;

    /// Attaches each player's career progress to his ratings in the user's franchise.
    virtual void InitFranchisePlayerLists(const GameProgress& progress) = 0;
    /// Writes a finished franchise or stand-alone postseason game into the user's progress.
    virtual void BookSeasonGame(const BallGameModel& model) = 0;
    /// Whether a game with this score, about to be booked, ends the user's postseason.
    virtual bool WillEliminateUser(const GameProgress& progress, const GameScore& score) = 0;
    /// Posts the game of each side that a local user plays to the leaderboards, home first; each posting ends before
    /// the next begins.
    virtual engine::Routine PostEachSide(eGameMode mode) = 0;
};

}  // namespace game
