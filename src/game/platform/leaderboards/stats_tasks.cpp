#include "game/platform/leaderboards/stats_tasks.h"

#include "engine/core/random.h"

namespace game {

namespace {

constexpr const char* kPlaceholderTag = "PlaceHolder";
constexpr int kMostPlaceholderCount = 65;

int DrawUpTo(int most) {
    return engine::CosmeticRandom().Range(0, most + 1);
}

void DrawMatchStats(LeaderboardData& row) {
    row.GamerTag = kPlaceholderTag + std::to_string(DrawUpTo(99));
    row.Wins = DrawUpTo(kMostPlaceholderCount);
    row.WinPer = engine::CosmeticRandom().Value();
    row.HomeRuns = DrawUpTo(kMostPlaceholderCount);
    row.Runs = DrawUpTo(kMostPlaceholderCount);
    row.StolenBases = DrawUpTo(kMostPlaceholderCount);
    row.AVG = engine::CosmeticRandom().Value();
    row.ERA = engine::CosmeticRandom().Value();
    row.Strikeouts = DrawUpTo(kMostPlaceholderCount);
}

void DrawDerbyStats(LeaderboardData& row) {
    row.DerbyHomeRuns = DrawUpTo(24);
    row.DerbyTotalHRDistance = engine::CosmeticRandom().Range(0.0f, 2550.0f);
    row.DerbyWins = DrawUpTo(kMostPlaceholderCount);
}

}  // namespace

framework::Task::Status RetrieveUserStatsTask::DoExecute(float) {
    Stats.Rank = DrawUpTo(kStatsArrayMaxSize - 1);
    DrawMatchStats(Stats);
    return Succeed();
}

framework::Task::Status RetrieveDerbyStatsTask::DoExecute(float) {
    Stats.Rank = 1;
    DrawDerbyStats(Stats);
    return Succeed();
}

framework::Task::Status RetrieveStatsByRankTask::DoExecute(float) {
    for (std::uint32_t rank = 1; rank <= kStatsArrayMaxSize; ++rank) {
        LeaderboardData& row = Stats.emplace_back(LeaderboardData{.Rank = rank});
        DrawDerbyStats(row);
        DrawMatchStats(row);
    }
    return Succeed();
}

framework::Task::Status RetrieveStatsByFriendsTask::DoExecute(float) {
    for (std::uint32_t rank = 0; rank < kStatsArrayMaxSize; ++rank) {
        Stats.push_back({.Rank = rank,
                         .GamerTag = kPlaceholderTag,
                         .Wins = DrawUpTo(999'999),
                         .WinPer = 0.573456f,
                         .Runs = 10,
                         .HomeRuns = 34,
                         .StolenBases = 78,
                         .Strikeouts = 43,
                         .AVG = 0.2f,
                         .ERA = 3.01f});
    }
    return Succeed();
}

}  // namespace game
