#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime/routine.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"

namespace game {

class AchievementStatsTracker;
class AnalyticsEvents;
class BallGameModel;
class GameProgress;
class GameScore;
class GameStatistic;
class PostseasonSeries;
class SimEngine;

/// What a match asks of the modes that it is played in: the platform's followers of each match object, the franchise's
/// ratings as a season's match is set up, the games that a club has played in the season for its rotation, the engine
/// that simulates the games nobody plays, the books of the franchise and the stand-alone postseason, and the
/// leaderboards, and the records that the box of a finished game shows beside its clubs and its pitchers, in the
/// season or in a series of the postseason. The season installs them once as the program starts; until then, and in a
/// program without them, a match has no followers, a club has played no game and nothing is booked or posted, and
/// reading the records of a finished game of the season or asking for the engine of the simulated games throws.
class MatchModes {
public:
    virtual ~MatchModes() = default;

    static void Install(MatchModes* modes);
    /// Null while none are installed.
    static MatchModes* Installed();
    /// The installed modes, for what cannot go on without them: while none are installed it throws std::logic_error
    /// with `asking`, such as "The engine of the simulated games is asked for", and the words that none are installed.
    static MatchModes& Required(std::string_view asking);

    // Made as the match object wakes up: they follow the match object that is the instance, and live as long as the
    // match object keeps them.
    virtual std::shared_ptr<AnalyticsEvents> FollowWithAnalytics() = 0;
    virtual std::shared_ptr<AchievementStatsTracker> FollowWithAchievements() = 0;

    /// Attaches each player's career progress to his ratings in the user's franchise.
    virtual void InitFranchisePlayerLists(const GameProgress& progress) = 0;
    /// The games that a club has played in the user's franchise, with its postseason once the regular season is
    /// over, or in his stand-alone postseason (`mode` Postseason).
    virtual int GamesPlayedThisSeason(const GameProgress& progress, eGameMode mode, eTeam team) = 0;
    /// A new engine for the simulated games, which the match's configuration keeps.
    virtual std::shared_ptr<SimEngine> MakeSimEngine() = 0;
    /// Writes a finished franchise or stand-alone postseason game into the user's progress.
    virtual void BookSeasonGame(const BallGameModel& model) = 0;
    /// Whether a game with this score, about to be booked, ends the user's postseason.
    virtual bool WillEliminateUser(const GameProgress& progress, const GameScore& score) = 0;
    /// Posts the game of each side that a local user plays to the leaderboards, home first; each posting ends before
    /// the next begins.
    virtual engine::Routine PostEachSide(eGameMode mode) = 0;

    // The records of the user's last game of his franchise or stand-alone postseason: in his postseason series while it
    // was a game of one, otherwise in his franchise's current season.
    /// Each club's wins and losses, the home club's first.
    virtual void LastGameTeamRecords(const GameStatistic& game, std::string& homeRecord, std::string& awayRecord) = 0;
    /// The winner's and the loser's wins and losses and the saver's saves; empty for a game without one.
    virtual void LastGamePitcherRecords(const GameStatistic& game, std::string& winRecord, std::string& lossRecord,
                                        std::string& saveCount) = 0;
    /// A pitcher's wins and losses in the series, as "wins-losses"; empty for no pitcher (-1).
    virtual std::string PitcherBracketRecord(const PostseasonSeries& series, int pitcherId) = 0;
    /// A pitcher's saves in the series; empty for no pitcher (-1).
    virtual std::string PitcherBracketSaves(const PostseasonSeries& series, int pitcherId) = 0;
};

}  // namespace game
