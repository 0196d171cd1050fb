#include "game/platform/leaderboards/stats_tasks.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "game/online/ranked_results.h"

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

bool IsAhead(const LeaderboardData& one, const LeaderboardData& other, LeaderboardData::eBoardId board) {
    using enum LeaderboardData::eBoardId;
    switch (board) {
        case WinPer:
            return one.WinPer > other.WinPer;
        case Runs:
            return one.Runs > other.Runs;
        default:
            return one.Wins > other.Wins || (one.Wins == other.Wins && one.WinPer > other.WinPer);
    }
}

/// The ranked games kept on this machine, one row for its player and one for each opponent that he met, in the
/// order of the board.
std::vector<LeaderboardData> KeptBoard(LeaderboardData::eBoardId board) {
    std::vector<LeaderboardData> rows;
    const auto rowOf = [&rows](const std::string& name) -> LeaderboardData& {
        const auto found = std::ranges::find(rows, name, &LeaderboardData::GamerTag);
        return found != rows.end() ? *found : rows.emplace_back(LeaderboardData{.GamerTag = name});
    };
    for (const RankedResult& result : RankedResult::Kept()) {
        LeaderboardData& player = rowOf(result.player);
        player.Wins += result.IsWon() ? 1 : 0;
        player.Losses += result.IsWon() ? 0 : 1;
        player.Runs += result.runsFor;
        player.SkillRating = result.rating;
        if (!result.opponent.empty() && result.opponent != result.player) {
            LeaderboardData& opponent = rowOf(result.opponent);
            opponent.Wins += result.IsWon() ? 0 : 1;
            opponent.Losses += result.IsWon() ? 1 : 0;
            opponent.Runs += result.runsAgainst;
            opponent.SkillRating = result.opponentRating;
        }
    }
    for (LeaderboardData& row : rows) {
        row.WinPer =
            static_cast<double>(row.Wins) / static_cast<double>(std::max<std::int64_t>(row.Wins + row.Losses, 1));
    }
    std::ranges::stable_sort(rows, [board](const auto& one, const auto& other) { return IsAhead(one, other, board); });
    for (std::size_t place = 0; place < rows.size(); ++place) {
        rows[place].Rank = static_cast<std::uint32_t>(place + 1);
    }
    return rows;
}

}  // namespace

framework::Task::Status RetrieveUserStatsTask::DoExecute(float) {
    // The player of the last ranked game kept here is this machine's.
    const std::vector<RankedResult> kept = RankedResult::Kept();
    if (!kept.empty()) {
        const std::vector<LeaderboardData> board = KeptBoard(BoardId);
        Stats = *std::ranges::find(board, kept.back().player, &LeaderboardData::GamerTag);
        return Succeed();
    }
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
    if (const std::vector<LeaderboardData> board = KeptBoard(BoardId); !board.empty()) {
        const std::size_t first = std::min<std::size_t>(std::max<std::uint32_t>(Rank, 1) - 1, board.size() - 1);
        const std::size_t last = std::min<std::size_t>(first + kStatsArrayMaxSize, board.size());
        Stats.assign(board.begin() + static_cast<std::ptrdiff_t>(first),
                     board.begin() + static_cast<std::ptrdiff_t>(last));
        return Succeed();
    }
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
