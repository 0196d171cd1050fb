/*
 * Fetches leaderboard records for a screen in two steps, the user's own record first and then a
 * page of the chosen board. RetrieveStats maps the column to a board and starts Retrieve, which
 * runs both steps in order and skips the page if the first gave no record. Complete drives each
 * service task frame by frame and keeps the error code of a failed one until ProcessError clears
 * it. CurrentPlayerData links the steps: the first fills it, and the page step reads its rank and
 * may change it.
 */
#include "game/platform/leaderboards/generic_leaderboard_behavior.h"

#include <algorithm>
#include <memory>

#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "framework/io/profile_collection.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/platform/leaderboards/stats_tasks.h"
#include "game/save/session.h"

namespace game {

namespace {

constexpr float kFailurePauseSeconds = 0.5f;
constexpr int kRanksAboveUser = 7;

using Board = LeaderboardData::eBoardId;

// A column without a row here has no board, so RetrieveStats ignores it without calling back. A
// new stat column needs its own row.
constexpr std::pair<eLeaderboardColumn, Board> kBoardsByColumn[] = {
    {eLeaderboardColumn::StatWins, Board::Wins},
    {eLeaderboardColumn::StatWinPer, Board::WinPer},
    {eLeaderboardColumn::StatWinStreak, Board::WinStreak},
    {eLeaderboardColumn::StatRuns, Board::Runs},
    {eLeaderboardColumn::StatHits, Board::Hits},
    {eLeaderboardColumn::StatDoubles, Board::Doubles},
    {eLeaderboardColumn::StatTriples, Board::Triples},
    {eLeaderboardColumn::StatHomeRuns, Board::HomeRuns},
    {eLeaderboardColumn::StatWalksTaken, Board::Walks},
    {eLeaderboardColumn::StatStolenBases, Board::StolenBases},
    {eLeaderboardColumn::StatCaughtStealing, Board::CaughtStealing},
    {eLeaderboardColumn::StatBattingAvg, Board::BattingAvg},
    {eLeaderboardColumn::StatSlugging, Board::SluggingPer},
    {eLeaderboardColumn::StatEra, Board::Era},
    {eLeaderboardColumn::StatStrikeouts, Board::Strikeouts},
    {eLeaderboardColumn::StatWhip, Board::Whip},
    {eLeaderboardColumn::DerbyHomeRuns, Board::DerbyHomeRuns},
    {eLeaderboardColumn::DerbyTotalHRDistance, Board::DerbyTotalHRDistance},
    {eLeaderboardColumn::DerbyWins, Board::DerbyWins},
};

}  // namespace

std::optional<Board> GenericLeaderboardBehavior::BoardOf(eLeaderboardColumn column) {
    for (const auto& [candidate, board] : kBoardsByColumn) {
        if (candidate == column) {
            return board;
        }
    }
    return std::nullopt;
}

void GenericLeaderboardBehavior::RetrieveStats(eLeaderboardFilter filter, eLeaderboardColumn column,
                                               Callbacks callbacks) {
    if (const std::optional<Board> board = BoardOf(column); board && filter < eLeaderboardFilter::Count) {
        engine::StartRoutine(*this, Retrieve(filter, *board, std::move(callbacks)));
    }
}

engine::Routine GenericLeaderboardBehavior::Retrieve(eLeaderboardFilter filter, Board board, Callbacks callbacks) {
    // A count rather than a flag, since retrievals can overlap. They share CurrentPlayerData and
    // CurrentSelection, so a later one replaces what an earlier one stored.
    ++_runningRetrievals;
    co_await RetrieveCurrentPlayerStats(board, callbacks);
    if (CurrentPlayerData) {
        co_await RetrievePage(filter, board, callbacks);
    }
    --_runningRetrievals;
}

// The pointer is not owned: the caller must keep the task alive until this routine ends, as both
// callers do by holding it in their own suspended frames.
engine::Routine GenericLeaderboardBehavior::Complete(StatsTask* task) {
    while (task->Execute(engine::Time::Delta()) == framework::Task::Status::Running) {
        co_await engine::NextFrame();
    }
    if (task->Outcome() == framework::Task::Status::Failed) {
        // The pause comes before the code is stored, so ErrorOnRetrieveStats turns true only half
        // a second after the failure.
        co_await engine::Seconds(kFailurePauseSeconds);
        _errorCode = task->ErrorCode();
    }
}

engine::Routine GenericLeaderboardBehavior::RetrieveCurrentPlayerStats(Board board, Callbacks callbacks) {
    AnalyticsEvents::ViewedLeaderboards();
    // Cleared before the request, so that after a failure Retrieve finds no record and does not go
    // on to the page.
    CurrentPlayerData.reset();
    RetrieveUserStatsTask task(Session::Current().MainUser()->Device(), board, false);
    co_await Complete(&task);
    if (task.Outcome() == framework::Task::Status::Failed) {
        framework::Log::Warning("RetrieveCurrentPlayerStats failed");
        callbacks.onTimeOut();
        co_return;
    }
    // Two separate copies: a later change to the rank in CurrentPlayerData does not reach
    // CurrentSelection.
    CurrentSelection = CurrentPlayerData = task.Stats;
    callbacks.onOwnRecord(task.Stats);
}

engine::Routine GenericLeaderboardBehavior::RetrievePage(eLeaderboardFilter filter, Board board, Callbacks callbacks) {
    const framework::Device device = Session::Current().MainUser()->Device();
    const bool isAroundUser = filter == eLeaderboardFilter::AroundYou;
    std::unique_ptr<RetrievePageTask> task;
    if (filter == eLeaderboardFilter::Friends) {
        task = std::make_unique<RetrieveStatsByFriendsTask>(device, board, false);
    } else {
        // The page around the user starts seven ranks above him: rank 20 starts at 13. Rank 5
        // gives -2 and an unranked 0 gives -7, which std::max below raises to 1. The subtraction
        // is done in int so that it can go negative.
        const int first = isAroundUser ? static_cast<int>(CurrentPlayerData->Rank) - kRanksAboveUser : 1;
        task = std::make_unique<RetrieveStatsByRankTask>(device, std::max(first, 1), board, false);
    }
    co_await Complete(task.get());
    // A failed page calls no callback; the screen learns of it through ErrorOnRetrieveStats.
    if (task->Outcome() == framework::Task::Status::Failed) {
        co_return;
    }
    // Rank 0 counts as unranked. The user is then added as the last row, so ten fetched rows give
    // him rank 11. CurrentPlayerData is tested again because ClearData or another retrieval may
    // have emptied it during the wait.
    if (isAroundUser && CurrentPlayerData && CurrentPlayerData->Rank == 0) {
        CurrentPlayerData->Rank = static_cast<std::uint32_t>(task->Stats.size()) + 1;
        task->Stats.push_back(*CurrentPlayerData);
    }
    callbacks.onPage(task->Stats);
}

engine::Routine GenericLeaderboardBehavior::RetrieveDerbyStats(eLeaderboardColumn,
                                                               std::function<void(const LeaderboardData*)> onOwnRecord,
                                                               std::function<void(const Page*)> onPage,
                                                               float preDelay) {
    co_await engine::Seconds(preDelay);
    // Both branches hand out null, but in a different order: a guest gets the page first, other
    // users their own record first.
    if (Session::Current().MainUser()->Profile()->IsGuest()) {
        onPage(nullptr);
        onOwnRecord(nullptr);
        co_return;
    }
    onOwnRecord(nullptr);
    onPage(nullptr);
    co_await engine::NextFrame();
}

void GenericLeaderboardBehavior::ClearData() {
    CurrentSelection.reset();
    CurrentPlayerData.reset();
}

}  // namespace game
