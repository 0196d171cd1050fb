#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/time/date_time.h"
#include "framework/core/singleton.h"

namespace game {

/// The ids under which a store's game service knows the game's achievements and leaderboards.
class GamePlatformServicesData : public engine::Asset {
    ENGINE_DESCRIBED(GamePlatformServicesData);

public:
    struct Leaderboard {
        ENGINE_DESCRIBED(Leaderboard);

        const std::string& GetId(bool releaseId) const { return releaseId ? ReleaseID : TestID; }

        std::string Type;
        std::string TestID;
        std::string ReleaseID;
    };

    struct Achievement : Leaderboard {
        ENGINE_DESCRIBED(Achievement);

        /// What the achievement is worth on the platform. Not read.
        int Points = 0;
        /// The steps that complete it.
        int ProgressCounters = 0;
        /// The bought currency that it gives. Not read.
        int HardCurrencyReward = 0;
        std::string Description;
    };

    const Achievement* GetAchievement(std::string_view type) const;
    const Achievement* GetAchievementByKey(std::string_view key, bool releaseId) const;

    std::vector<Achievement> Achievements;
    std::vector<Leaderboard> Leaderboards;
};

struct GamePlatformScore {
    std::string ToString() const;

    std::string Category;
    std::string FormattedValue;
    std::int64_t Value = 0;
    std::int64_t Context = 0;
    engine::DateTime Date;
    std::string PlayerId;
    int Rank = 0;
    bool IsFriend = false;
    std::string Alias;
    int MaxRange = 0;
};

struct GamePlatformLeaderboard {
    std::string ToString() const;

    std::string LeaderboardId;
    std::string Title;
    std::string Text;
    std::vector<GamePlatformScore> Scores;
    std::vector<GamePlatformScore> FriendsScore;
};

/// The bridge to a store's game service. None is attached here, so no player ever logs in and requests stay queued.
class GamePlatformServicesManager : public framework::ManagerSingleton<GamePlatformServicesManager> {
    ENGINE_DESCRIBED(GamePlatformServicesManager);

public:
    enum class LeaderboardScopes { Global, Friends };

    struct ScoreRequest {
        bool operator==(const ScoreRequest&) const = default;

        std::string LeaderboardType;
        LeaderboardScopes Scope;
    };

    /// The previous player's id, and the new one's.
    engine::Event<const std::string&, const std::string&> OnPlayerChanged;
    engine::Event<> OnScoresLoaded;

    /// Made on first use.
    static GamePlatformServicesManager& Get();

    bool IsLogged() const { return !_playerID.empty(); }
    bool IsPlayerAuthenticated() const { return true; }
    static std::string PlayerName();

    const std::deque<GamePlatformLeaderboard>& Leaderboards() const { return _leaderboards; }
    // Each is empty when there is no such entry.
    std::string GetLeaderboardInfoFromType(std::string_view type) const;
    std::string GetLeaderboardInfoFromId(std::string_view id) const;
    const GamePlatformServicesData::Achievement* GetAchievementInfoFromType(std::string_view type) const;
    const GamePlatformServicesData::Achievement* GetAchievementInfoFromId(std::string_view id) const;
    GamePlatformLeaderboard* GetLeaderboard(std::string_view type);
    GamePlatformLeaderboard& GetLeaderboardById(const std::string& id);

    /// The boards whose scores are still to be fetched; the last is asked for first.
    const std::vector<ScoreRequest>& WantedLeaderboardScores() const { return _wantedLeaderboardScores; }
    /// The best score of each board that is still to be sent, by the board's id.
    const std::map<std::string, std::int64_t>& ScoresToPost() const { return _scoresToPost; }
    void RetrieveLeaderboardScores(const std::string& type, LeaderboardScopes scope);
    void RetrieveAllLeaderboardScores();
    /// Asks the service for the last request's scores; the request stays until they have come. False without one.
    bool RetrieveNextLeaderboardScores() const;
    /// The highest score for a leaderboard is kept until it can be sent.
    void ReportScore(std::string_view type, std::int64_t score);
    void SendScores();
    void SendAchievements() { _sendAchievementsOnNextLogin = !IsLogged(); }
    void SendAchievementsAndScores() { SendAchievements(); }
    void RetrieveAchievementDescriptions() { _askAchievementsDescriptionTime = 0.0f; }
    void RetrieveAchievementProgression();

    // These are the service's own.
    void ReportAchievementCounter(std::string_view /*type*/, int /*progressCounter*/) {}
    void ShowAllLeaderboardScreen() {}
    void ShowLeaderboardScreen(std::string_view /*type*/) {}
    void ShowAchievementsScreen() {}

    // What a service reports. Its current player is picked up by the next player check.
    void SetPlayer(const std::string& playerId) { _servicePlayerID = playerId; }
    void OnRetrieveScoresSuccessCallback();
    void OnRetrieveScoresFailedCallback();
    void OnRetrieveAchievementDescriptionsFailedCallback();
    void OnRetrieveAchievementProgressFailedCallback();

    void OnUpdate() override;

protected:
    void Init() override;

private:
    void CheckPlayerChanged();

    std::shared_ptr<GamePlatformServicesData> _data;
    bool _useReleaseIDs = false;
    std::string _playerID;
    /// The player that the service reports; none is attached here, so it stays the one already known.
    std::string _servicePlayerID;
    float _nextPlayerChangedCheck = 0.0f;
    std::optional<float> _askAchievementsDescriptionTime = 0.0f;
    std::optional<float> _askAchievementsProgressTime = 0.0f;
    std::optional<float> _askScoresTime;
    bool _receivedAchievementsDescription = false;
    bool _sendAchievementsOnNextLogin = false;
    bool _sendScoresOnNextLogin = false;
    std::deque<GamePlatformLeaderboard> _leaderboards;
    /// Served from the end.
    std::vector<ScoreRequest> _wantedLeaderboardScores;
    std::map<std::string, std::int64_t> _scoresToPost;
};

}  // namespace game
