/*
 * Records and retrieves a user's leaderboard stats through routines that wait for service tasks
 * and report by callback. RecordStats and RetrieveStats share one pattern: make a task, let
 * WaitForStatsTask drive it, then tell a timeout, a success and a refusal apart.
 * RecordStandardGameplayStats builds on RetrieveStats for ranked games, and also keeps the running
 * total of runs batted in that leads to an achievement. A separate event, shared by the whole
 * game, announces when input is to be locked for loading.
 */
#include "game/platform/leaderboards/leaderboard.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "framework/io/profile_collection.h"
#include "game/boot/records/global_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/localization/ui_localization.h"
#include "game/match/presentation.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/core.h"
#include "game/platform/leaderboards/stats_tasks.h"
#include "game/platform/main_user.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/user.h"

namespace game {

namespace {

constexpr int kRunsBattedInOfAProdigy = 1000;

struct LeaderboardEvents {
    engine::Event<bool> onLoadingInputLock;
};

bool HasProfile(const Leaderboard::UserPtr& user) {
    return user && user->Profile();
}

/// Executes the task until it has finished, or until it has kept the caller waiting too long.
engine::Routine WaitForStatsTask(std::shared_ptr<StatsTask> task, bool& timedOut) {
    // The deadline runs on the real clock, while the task itself is fed the frame's delta.
    const float deadline = engine::Time::Real() + Leaderboard::LeaderboardTimeoutLength;
    while (task->Execute(engine::Time::Delta()) == Leaderboard::Status::Running) {
        // Tested after Execute, so a task that finishes on a frame past the deadline still counts
        // as finished. After a timeout the task is not executed again, and the callers test
        // timedOut before they look at its outcome.
        if (engine::Time::Real() > deadline) {
            timedOut = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

/// Tells the user that the service has refused, in the words that fit whether he is signed in.
void ShowServiceRefusal(framework::Device device) {
    if (Core::IsUserSignedIn(device, true)) {
        Core::MessageBox(UILocalization::kErrorTitle(), UILocalization::kWarningServiceUnavailable());
    } else {
        Core::MessageBox(UILocalization::kSignedOut_Title(), UILocalization::kSignedOut_NoLeaderboards_ConsoleB());
    }
}

}  // namespace

engine::Routine Leaderboard::RecordStandardGameplayStats(eGameMode mode,
                                                         std::shared_ptr<TeamPlayerStats> teamPlayerStats, UserPtr user,
                                                         StatusCallback callback) {
    if (!HasProfile(user)) {
        callback(Status::Failed);
        co_return;
    }
    // Other users, guests and restricted accounts leave here without the callback being called, so
    // a caller must not wait for it.
    if (!user->IsMainUser() || user->Profile()->IsGuest() ||
        Core::IsRestrictedByParentalControl(kMinimalAgeRequirement)) {
        co_return;
    }
    // Only ranked games go to the service. The runs below are added in every mode, and whether or
    // not the retrieval worked.
    if (mode == eGameMode::Ranked) {
        co_await RecordRegularStats(user, callback);
    }
    // A reference, so the sum goes straight into the user's progress. A null entry among the
    // players adds 0.
    int& total = user->GameProgress()->totalRunsBattedIn;
    for (const std::shared_ptr<PlayerStats>& player : teamPlayerStats->PlayerStatRecords()) {
        total += player ? player->GetStat(eStats::RunsBattedIn, eStatUpdateMode::eNormal) : 0;
    }
    // A total of 990 and a game with 12 give 1002 and reach the mark. The total is not reset, so
    // later games report the achievement again.
    if (total >= kRunsBattedInOfAProdigy) {
        GameplayAchievements::OneThousandRunsBattedIn(*user);
    }
}

engine::Routine Leaderboard::RecordRegularStats(UserPtr user, StatusCallback callback) {
    bool hasRecord = false;
    // The lambda may write to a local by reference, because this routine stays suspended, with its
    // frame alive, until RetrieveStats has ended.
    co_await RetrieveStats(user, [&](const std::optional<LeaderboardData>& record) { hasRecord = record.has_value(); });
    // The callback hears only of failure here. A return to the start during the wait counts as
    // one, even if a record came.
    if (!hasRecord || Presentation::IsReturningToStart()) {
        callback(Status::Failed);
    }
}

engine::Routine Leaderboard::RecordDerbyStats(UserPtr user, DerbyLeaderboardStats derbyStats, StatusCallback callback) {
    if (!HasProfile(user)) {
        callback(Status::Failed);
        co_return;
    }
    // The figures go to the log only, with the distance rounded to the nearest foot. Success is
    // reported one frame later.
    framework::Log::Leaderboards("A derby of device {0}: {1} home runs, {2} ft in all, {3} won",
                                 static_cast<int>(user->Device()), derbyStats.numHRs,
                                 static_cast<int>(std::lround(derbyStats.totalDistance)), derbyStats.win);
    co_await engine::NextFrame();
    callback(Status::Succeeded);
}

engine::Routine Leaderboard::RecordStats(LeaderboardData stats, UserPtr user, StatusCallback callback) {
    // The favourite team comes from the main user, even when the stats belong to another user, and
    // replaces what the caller put in. Without a main user or options, the caller's value stays.
    if (const User* mainUser = CurrentMainUser(); mainUser != nullptr && mainUser->Options()) {
        stats.FavTeam = engine::ToInt(mainUser->Options()->FavoriteUITeam());
    }
    const auto task = std::make_shared<RecordStatsTask>(user->Device(), std::move(stats), false, false);
    bool timedOut = false;
    co_await WaitForStatsTask(task, timedOut);
    // Each of the three outcomes calls the callback once. Only a refusal by the service shows a
    // message box; a timeout is just logged.
    if (timedOut) {
        callback(Status::Failed);
        framework::Log::Error("RecordStats: RECORD STATS FAILED.");
    } else if (task->Outcome() == Status::Succeeded) {
        callback(Status::Succeeded);
    } else {
        framework::Log::Error("RecordStats: VANILLA STATS PUSH TASK FAILED.");
        callback(Status::Failed);
        ShowServiceRefusal(user->Device());
    }
}

void Leaderboard::RecordInitialStats(LeaderboardData stats, UserPtr user, StatusCallback callback) {
    // GlobalData's instance runs the routine, so the caller has nothing to await and learns the
    // outcome from the callback alone.
    GlobalData::Instance()->StartRoutine(RecordStats(std::move(stats), std::move(user), std::move(callback)));
}

// Every path calls the callback exactly once, and an empty record stands for any failure: no
// profile, a timeout or a refusal. RecordRegularStats relies on this.
engine::Routine Leaderboard::RetrieveStats(UserPtr user, RecordCallback callback) {
    if (!HasProfile(user)) {
        callback(std::nullopt);
        co_return;
    }
    const auto task = std::make_shared<RetrieveUserStatsTask>(user->Device(), LeaderboardData::eBoardId::Wins, false);
    bool timedOut = false;
    co_await WaitForStatsTask(task, timedOut);
    if (timedOut) {
        framework::Log::Error("RetrieveStats: the service took too long.");
        callback(std::nullopt);
    } else if (task->Outcome() == Status::Succeeded) {
        callback(task->Stats);
    } else {
        framework::Log::Error("RetrieveStats: RETRIEVE STATS FAILED.");
        ShowServiceRefusal(user->Device());
        callback(std::nullopt);
    }
}

engine::Event<bool>& Leaderboard::OnLoadingInputLock() {
    // The event lives in a global object, so all subscribers and DisableInputForLoading reach the
    // same one without a Leaderboard instance.
    return engine::Global<LeaderboardEvents>().onLoadingInputLock;
}

void Leaderboard::DisableInputForLoading(bool disable) {
    OnLoadingInputLock().Raise(disable);
}

bool Leaderboard::CheckIfSignedIn(const User& user) {
    return !Core::IsUserSignedIn(user.Device(), true);
}

}  // namespace game
