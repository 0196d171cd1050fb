#pragma once

#include <vector>

#include "framework/async/task.h"
#include "framework/core/device.h"
#include "game/platform/leaderboards/leaderboard_data.h"

namespace game {

/// One exchange with the leaderboard service. This platform has none: every task ends in its first step, and what
/// it retrieves is made up, save for the ranked games kept on this machine, which the player's record and the pages
/// by rank are made of once there are any.
class StatsTask : public framework::Task {
public:
    static constexpr int kStatsArrayMaxSize = 15;

    /// How the exchange went. `Execute` only tells whether the task has finished.
    Status Outcome() const { return _outcome; }
    int ErrorCode() const { return _errorCode; }

protected:
    Status Succeed() { return _outcome = Status::Succeeded; }

private:
    Status _outcome = Status::Running;
    int _errorCode = 0;
};

class RecordStatsTask : public StatsTask {
public:
    RecordStatsTask(framework::Device /*user*/, LeaderboardData stats, bool /*ranked*/, bool /*derby*/)
        : Stats(std::move(stats)) {
        Succeed();
    }

    LeaderboardData Stats;
};

class RetrieveStatsTask : public StatsTask {
public:
    RetrieveStatsTask(framework::Device /*user*/, LeaderboardData::eBoardId boardId, bool /*ranked*/)
        : BoardId(boardId) {}

    const LeaderboardData::eBoardId BoardId;
};

class RetrieveUserStatsTask : public RetrieveStatsTask {
public:
    using RetrieveStatsTask::RetrieveStatsTask;

    LeaderboardData Stats;

private:
    Status DoExecute(float deltaTime) override;
};

class RetrieveDerbyStatsTask : public RetrieveStatsTask {
public:
    using RetrieveStatsTask::RetrieveStatsTask;

    LeaderboardData Stats;

private:
    Status DoExecute(float deltaTime) override;
};

class RetrievePageTask : public RetrieveStatsTask {
public:
    using RetrieveStatsTask::RetrieveStatsTask;

    std::vector<LeaderboardData> Stats;
};

class RetrieveStatsByRankTask : public RetrievePageTask {
public:
    RetrieveStatsByRankTask(framework::Device user, std::uint32_t rank, LeaderboardData::eBoardId boardId, bool ranked)
        : RetrievePageTask(user, boardId, ranked), Rank(rank) {}

    /// The first that is wanted.
    const std::uint32_t Rank;

private:
    Status DoExecute(float deltaTime) override;
};

class RetrieveStatsByFriendsTask : public RetrievePageTask {
public:
    using RetrievePageTask::RetrievePageTask;

private:
    Status DoExecute(float deltaTime) override;
};

}  // namespace game
