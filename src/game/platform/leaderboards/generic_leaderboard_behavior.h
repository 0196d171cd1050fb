#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/platform/leaderboards/leaderboard_data.h"

namespace game {

class StatsTask;

ENGINE_ENUM(eLeaderboardFilter, TopPerformers, Friends, AroundYou, Count);
ENGINE_ENUM(eLeaderboardColumn, PlayerRank, PlayerTeam, PlayerName, StatWins, StatWinPer, StatWinStreak, StatRuns,
            StatHits, StatDoubles, StatTriples, StatHomeRuns, StatWalksTaken, StatStolenBases, StatCaughtStealing,
            StatBattingAvg, StatSlugging, StatEra, StatStrikeouts, StatWhip, DerbyHomeRuns, DerbyTotalHRDistance,
            DerbyWins, Count);

/// Fetches, for a leaderboard screen, the user's own record and then a page of a board.
class GenericLeaderboardBehavior : public engine::Trackable {
public:
    using Page = std::vector<LeaderboardData>;

    struct Callbacks {
        std::function<void(const LeaderboardData&)> onOwnRecord;
        std::function<void(const Page&)> onPage;
        /// The user's own record could not be fetched.
        std::function<void()> onTimeOut;
    };

    std::optional<LeaderboardData> CurrentSelection;
    std::optional<LeaderboardData> CurrentPlayerData;

    /// Nothing for the columns of rank, team and name.
    static std::optional<LeaderboardData::eBoardId> BoardOf(eLeaderboardColumn column);

    int RunningRetrievals() const { return _runningRetrievals; }
    bool ErrorOnRetrieveStats() const { return _errorCode.has_value(); }

    /// Starts nothing for a column without a board.
    void RetrieveStats(eLeaderboardFilter filter, eLeaderboardColumn column, Callbacks callbacks);
    /// For the caller to run. Both callbacks get null, as there is no service.
    engine::Routine RetrieveDerbyStats(eLeaderboardColumn column,
                                       std::function<void(const LeaderboardData*)> onOwnRecord,
                                       std::function<void(const Page*)> onPage, float preDelay);
    void ClearData();
    void ProcessError() { _errorCode.reset(); }

private:
    engine::Routine Retrieve(eLeaderboardFilter filter, LeaderboardData::eBoardId board, Callbacks callbacks);
    engine::Routine RetrieveCurrentPlayerStats(LeaderboardData::eBoardId board, Callbacks callbacks);
    engine::Routine RetrievePage(eLeaderboardFilter filter, LeaderboardData::eBoardId board, Callbacks callbacks);
    /// Ends when the task has, and notes its error if it failed.
    engine::Routine Complete(StatsTask* task);

    int _runningRetrievals = 0;
    std::optional<int> _errorCode;
};

}  // namespace game
