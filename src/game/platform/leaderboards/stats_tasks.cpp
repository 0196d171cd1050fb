/*
 * Answers leaderboard queries without a service. The player's record and the pages by rank come
 * from a board that is rebuilt for each query out of the kept ranked games: results are summed by
 * player, turned into rates, sorted and numbered. Without kept games those two queries fall back
 * to random figures, while the derby and friends queries make theirs up in either case.
 */
#include "game/platform/leaderboards/stats_tasks.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "game/online/ranked_results.h"

namespace game {

namespace {

constexpr const char* kPlaceholderTag = "PlaceHolder";
constexpr int kMostPlaceholderCount = 65;

// The random range leaves out its upper end, hence the one added: DrawUpTo(99) gives 0 to 99.
int DrawUpTo(int most) {
    return engine::CosmeticRandom().Range(0, most + 1);
}

// Leaves Rank and the counters not set here as they were. WinPer is drawn apart from Wins, so the
// two need not agree.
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

// This must stay a strict order for the sort: of two equal rows neither is ahead. A board without
// a case of its own goes by Wins, then by WinPer, so 10 wins at 0.6 stand before 10 wins at 0.5.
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

void AddLine(LeaderboardData& row, const RankedResult::Line& line, bool isWon, int runs, int rating) {
    // A game that is not won counts as lost, so Wins and Losses together give the number of games
    // in the row.
    row.Wins += isWon ? 1 : 0;
    row.Losses += isWon ? 0 : 1;
    row.Runs += runs;
    row.AtBats += line.atBats;
    row.Hits += line.hits;
    row.Doubles += line.doubles;
    row.Triples += line.triples;
    row.HomeRuns += line.homeRuns;
    row.Strikeouts += line.strikeouts;
    row.Outs += line.outs;
    row.EarnedRuns += line.earnedRuns;
    // Replaced rather than summed, so the row ends with the rating of its last game in the kept
    // order.
    row.SkillRating = rating;
}

// Needs the finished totals, so it runs once for each row after all the games have been added.
void FillRates(LeaderboardData& row) {
    constexpr double kOutsPerNineInnings = 27.0;
    const auto share = [](std::int64_t part, std::int64_t whole) {
        // An empty whole gives 0.0 instead of dividing zero by zero; the resulting NaN would upset
        // the order that the sort relies on.
        return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    };
    row.WinPer = share(row.Wins, row.Wins + row.Losses);
    row.AVG = share(row.Hits, row.AtBats);
    // Hits already gives one base for every hit, so a double adds one more, a triple two and a
    // home run three. Four hits with one double and one home run make 4 + 1 + 3 = 8 bases, which
    // over 10 at-bats is 0.8.
    const std::int64_t bases = row.Hits + row.Doubles + 2 * row.Triples + 3 * row.HomeRuns;
    row.SluggingPer = share(bases, row.AtBats);
    // With 4 earned runs in 54 outs this is 27 * 4 / 54 = 2.0.
    row.ERA = kOutsPerNineInnings * share(row.EarnedRuns, row.Outs);
    row.InningsPitched = static_cast<double>(row.Outs) / 3.0;
}

/// The ranked games kept on this machine, with a row for its player and one for each opponent that he met, in the
/// order of the board. The index is that of the player's row.
std::pair<std::vector<LeaderboardData>, std::size_t> KeptBoard(LeaderboardData::eBoardId board) {
    const std::vector<RankedResult> kept = RankedResult::Kept();
    // The index returned here is 0 and points at nothing, so callers must test the board for
    // emptiness before using it.
    if (kept.empty()) {
        return {};
    }
    // The player's row stays at index 0 until the ranking, under the name in the last kept result.
    std::vector<LeaderboardData> rows{LeaderboardData{.GamerTag = kept.back().player}};
    for (const RankedResult& result : kept) {
        AddLine(rows.front(), result.own, result.IsWon(), result.runsFor, result.rating);
        // Opponents are told apart by their names, which may well be the player's own.
        const auto found = std::ranges::find(rows.begin() + 1, rows.end(), result.opponent, &LeaderboardData::GamerTag);
        // Taken anew for each result, because emplace_back may move the rows and leave an older
        // reference dangling.
        LeaderboardData& opponent =
            found != rows.end() ? *found : rows.emplace_back(LeaderboardData{.GamerTag = result.opponent});
        AddLine(opponent, result.theirs, !result.IsWon(), result.runsAgainst, result.opponentRating);
    }
    // Indices are sorted instead of rows, so that row 0 can still be told as the player's
    // afterwards. If the order comes out as 2, 0, 1, the player's index on the ranked board is 1.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t index = 0; index < order.size(); ++index) {
        FillRates(rows[index]);
        order[index] = index;
    }
    // Stable, so rows that tie keep the order in which they were added, and the player stands
    // before an opponent with equal figures.
    std::ranges::stable_sort(
        order, [&](std::size_t one, std::size_t other) { return IsAhead(rows[one], rows[other], board); });
    std::vector<LeaderboardData> ranked;
    std::size_t player = 0;
    for (const std::size_t index : order) {
        if (index == 0) {
            player = ranked.size();
        }
        ranked.push_back(rows[index]);
        // The size is read after the push, so ranks start at 1, and tied rows still get different
        // ones.
        ranked.back().Rank = static_cast<std::uint32_t>(ranked.size());
    }
    return {std::move(ranked), player};
}

}  // namespace

framework::Task::Status RetrieveUserStatsTask::DoExecute(float) {
    if (const auto [board, player] = KeptBoard(BoardId); !board.empty()) {
        Stats = board[player];
        return Succeed();
    }
    // Drawn from 0 to 14, so the made-up record may also have no place.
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
    if (const std::vector<LeaderboardData> board = KeptBoard(BoardId).first; !board.empty()) {
        // Ranks count from 1. A rank of 0 is raised to 1 first, as the unsigned subtraction would
        // otherwise wrap around, and one past the end gives the last row. On a board of 20, rank
        // 10 makes first 9 and last 20, a page of 11 rows.
        const std::size_t first = std::min<std::size_t>(std::max<std::uint32_t>(Rank, 1) - 1, board.size() - 1);
        const std::size_t last = std::min<std::size_t>(first + kStatsArrayMaxSize, board.size());
        Stats.assign(board.begin() + static_cast<std::ptrdiff_t>(first),
                     board.begin() + static_cast<std::ptrdiff_t>(last));
        return Succeed();
    }
    // The made-up page runs from rank 1 to 15 whatever Rank was asked for.
    for (std::uint32_t rank = 1; rank <= kStatsArrayMaxSize; ++rank) {
        LeaderboardData& row = Stats.emplace_back(LeaderboardData{.Rank = rank});
        DrawDerbyStats(row);
        DrawMatchStats(row);
    }
    return Succeed();
}

framework::Task::Status RetrieveStatsByFriendsTask::DoExecute(float) {
    for (std::uint32_t rank = 0; rank < kStatsArrayMaxSize; ++rank) {
        // Designated initialisers have to follow the order in which LeaderboardData declares its
        // fields.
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
