#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "framework/async/task.h"
#include "game/match/records/game_mode.h"
#include "game/platform/leaderboards/derby_leaderboard_stats.h"
#include "game/platform/leaderboards/leaderboard_data.h"

namespace game {

class TeamPlayerStats;
class User;

/// Records results with the leaderboard service, and fetches a user's own record. Each operation is a routine that
/// calls back at most once.
class Leaderboard {
public:
    using Status = framework::Task::Status;
    using UserPtr = std::shared_ptr<User>;
    using StatusCallback = std::function<void(Status)>;
    using RecordCallback = std::function<void(const std::optional<LeaderboardData>&)>;
    using PageCallback = std::function<void(const std::vector<LeaderboardData>&)>;

    static constexpr int kMinimalAgeRequirement = 6;
    static constexpr float LeaderboardTimeoutLength = 20.0f;

    /// Only the main user's match counts. It calls back only for a failure.
    static engine::Routine RecordStandardGameplayStats(eGameMode mode, std::shared_ptr<TeamPlayerStats> teamPlayerStats,
                                                       UserPtr user, StatusCallback callback);
    static engine::Routine RecordRegularStats(UserPtr user, StatusCallback callback);
    /// This platform keeps no derby boards: the figures are noted in the log and the record reports success.
    static engine::Routine RecordDerbyStats(UserPtr user, DerbyLeaderboardStats derbyStats, StatusCallback callback);
    static engine::Routine RecordStats(LeaderboardData stats, UserPtr user, StatusCallback callback);
    static void RecordInitialStats(LeaderboardData stats, UserPtr user, StatusCallback callback);
    static engine::Routine RetrieveStats(UserPtr user, RecordCallback callback);

    // This platform has no derby boards.
    static void RetrieveDerbyStats(LeaderboardData::eBoardId, const UserPtr&, const RecordCallback& callback) {
        callback(std::nullopt);
    }
    static void RetrieveDerbyStatsByRank(unsigned, LeaderboardData::eBoardId, const UserPtr&,
                                         const PageCallback& callback) {
        callback({});
    }

    /// Raised by `DisableInputForLoading`: true while the leaderboard loads, which the overlay shows with its loading
    /// icon.
    static engine::Event<bool>& OnLoadingInputLock();
    static void DisableInputForLoading(bool disable);
    /// True when he is not, and so has to.
    static bool CheckIfSignedIn(const User& user);
    static void IncrementStat(std::int64_t& value, int increment) { value += increment; }
};

}  // namespace game
