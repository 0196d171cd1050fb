/*
 * Keeps queues of scores and requests for a game service, and works through them once a player is
 * logged in. Public calls only arm timers, set flags or fill queues; OnUpdate acts on them, after
 * checking whether the service reports another player. A timer is an optional time: empty means
 * nothing is due, and 0 means as soon as possible. The service's callbacks take finished requests
 * off the queue or arm a timer for another try.
 */
#include "game/platform/game_platform_services_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_table.h"

namespace game {

namespace {

using ServicesData = GamePlatformServicesData;

constexpr float kAchievementsRetryTime = 10.0f;
constexpr float kScoresRetryTime = 5.0f;
constexpr float kPlayerCheckWhileNobody = 0.5f;
constexpr float kPlayerCheckWhileSignedIn = 5.0f;

// The key is a projection, so a pointer to member and a lambda both work. The first match wins,
// and the result points into the vector, so it must not outlive a change to it.
template <class Entry, class Key>
const Entry* FindServiceEntry(const std::vector<Entry>& entries, std::string_view wanted, Key key) {
    const auto found = std::ranges::find(entries, wanted, key);
    return found == entries.end() ? nullptr : &*found;
}

/// A timer fires once.
bool TakeIfDue(std::optional<float>& time) {
    // An empty time never fires. A time of 10 fires on the first call after the clock has passed
    // 10, and the reset then keeps it quiet until something arms it again.
    const bool isDue = time && engine::Time::Now() > *time;
    if (isDue) {
        time.reset();
    }
    return isDue;
}

}  // namespace

ENGINE_TYPE(GamePlatformServicesData::Leaderboard) {
    ENGINE_FIELD(Type);
    ENGINE_FIELD(TestID);
    ENGINE_FIELD(ReleaseID);
}

ENGINE_TYPE(GamePlatformServicesData::Achievement, GamePlatformServicesData::Leaderboard) {
    ENGINE_FIELD(Points);
    ENGINE_FIELD(ProgressCounters);
    ENGINE_FIELD(HardCurrencyReward);
    ENGINE_FIELD(Description);
}

ENGINE_TYPE(GamePlatformServicesData, engine::Asset) {
    ENGINE_FIELD(Achievements);
    ENGINE_FIELD(Leaderboards);
}

ENGINE_TYPE(GamePlatformServicesManager, engine::Component) {}

const ServicesData::Achievement* GamePlatformServicesData::GetAchievement(std::string_view type) const {
    return FindServiceEntry(Achievements, type, &Achievement::Type);
}

const ServicesData::Achievement* GamePlatformServicesData::GetAchievementByKey(std::string_view key,
                                                                               bool releaseId) const {
    // Both ids are strings inherited from Leaderboard, so one pointer to member can choose between
    // them.
    return FindServiceEntry(Achievements, key, releaseId ? &Achievement::ReleaseID : &Achievement::TestID);
}

std::string GamePlatformScore::ToString() const {
    return fmt::format(
        "<Score> category: {}, formattedValue: {}, date: {}, rank: {}, alias: {}, maxRange: {}, value: {}, context: {}",
        Category, FormattedValue, Date.ToString(), Rank, Alias, MaxRange, Value, Context);
}

std::string GamePlatformLeaderboard::ToString() const {
    return fmt::format("<Leaderboard> LeaderboardId: {}, Title: {}", LeaderboardId, Title);
}

GamePlatformServicesManager& GamePlatformServicesManager::Get() {
    return IsValid() ? *Instance()
                     : *engine::CreateNode("GamePlatformServicesManager")->AddComponent<GamePlatformServicesManager>();
}

void GamePlatformServicesManager::Init() {
    engine::KeepAcrossLoads(GetNode());
    _data = engine::FindResource<ServicesData>("GamePlatformServicesData");
    // An empty set of data stands in for a missing asset, so the lookups can use _data without a
    // null test and simply find nothing.
    if (!_data) {
        _data = std::make_shared<ServicesData>();
    }
}

std::string GamePlatformServicesManager::PlayerName() {
    return engine::Localize("PLAYER_NAME");
}

std::string GamePlatformServicesManager::GetLeaderboardInfoFromType(std::string_view type) const {
    const auto* entry = FindServiceEntry(_data->Leaderboards, type, &ServicesData::Leaderboard::Type);
    // An unknown type and an entry whose id is blank both give an empty string, which
    // GetLeaderboard and ReportScore take as no board.
    return entry != nullptr ? entry->GetId(_useReleaseIDs) : "";
}

std::string GamePlatformServicesManager::GetLeaderboardInfoFromId(std::string_view id) const {
    const auto* entry =
        FindServiceEntry(_data->Leaderboards, id, [this](const auto& each) { return each.GetId(_useReleaseIDs); });
    return entry != nullptr ? entry->Type : "";
}

const ServicesData::Achievement* GamePlatformServicesManager::GetAchievementInfoFromType(std::string_view type) const {
    return _data->GetAchievement(type);
}

const ServicesData::Achievement* GamePlatformServicesManager::GetAchievementInfoFromId(std::string_view id) const {
    return _data->GetAchievementByKey(id, _useReleaseIDs);
}

GamePlatformLeaderboard* GamePlatformServicesManager::GetLeaderboard(std::string_view type) {
    const std::string id = GetLeaderboardInfoFromType(type);
    return id.empty() ? nullptr : &GetLeaderboardById(id);
}

GamePlatformLeaderboard& GamePlatformServicesManager::GetLeaderboardById(const std::string& id) {
    const auto found = std::ranges::find(_leaderboards, id, &GamePlatformLeaderboard::LeaderboardId);
    // An id not seen before gets a board with only its id filled in. The deque matters: adding at
    // its end leaves references to earlier boards valid, which a vector would not.
    return found != _leaderboards.end() ? *found : _leaderboards.emplace_back(GamePlatformLeaderboard{id});
}

void GamePlatformServicesManager::RetrieveLeaderboardScores(const std::string& type, LeaderboardScopes scope) {
    // Only the first request into an empty queue arms the timer. With others already waiting, a
    // retry delay set by a failure is left to run out. A request for the same board and scope is
    // not queued twice.
    if (_wantedLeaderboardScores.empty()) {
        _askScoresTime = 0.0f;
    }
    if (const ScoreRequest request{type, scope}; std::ranges::count(_wantedLeaderboardScores, request) == 0) {
        _wantedLeaderboardScores.push_back(request);
    }
}

void GamePlatformServicesManager::RetrieveAllLeaderboardScores() {
    // This test has to come before the clear, after which the queue would always look empty. For
    // boards A and B the queue becomes A Friends, A Global, B Friends, B Global, and B Global is
    // served first.
    if (_wantedLeaderboardScores.empty()) {
        _askScoresTime = 0.0f;
    }
    _wantedLeaderboardScores.clear();
    for (const ServicesData::Leaderboard& board : _data->Leaderboards) {
        _wantedLeaderboardScores.push_back({board.Type, LeaderboardScopes::Friends});
        _wantedLeaderboardScores.push_back({board.Type, LeaderboardScopes::Global});
    }
}

bool GamePlatformServicesManager::RetrieveNextLeaderboardScores() const {
    if (_wantedLeaderboardScores.empty()) {
        return false;
    }
    // A service would be asked for the scores of this id, in the request's scope.
    [[maybe_unused]] const std::string id = GetLeaderboardInfoFromType(_wantedLeaderboardScores.back().LeaderboardType);
    return true;
}

void GamePlatformServicesManager::ReportScore(std::string_view type, std::int64_t score) {
    if (const std::string id = GetLeaderboardInfoFromType(type); !id.empty()) {
        // try_emplace stores the score only if the board has none yet, and otherwise yields the
        // one held. Reports of 300, 250 and 410 leave 300, 300 and then 410.
        std::int64_t& best = _scoresToPost.try_emplace(id, score).first->second;
        best = std::max(best, score);
    }
}

void GamePlatformServicesManager::SendScores() {
    // With nobody logged in, the scores stay queued and the flag makes OnUpdate call this again
    // after a login. That call then clears both the flag and the queue.
    _sendScoresOnNextLogin = !IsLogged();
    if (IsLogged()) {
        _scoresToPost.clear();
    }
}

void GamePlatformServicesManager::RetrieveAchievementProgression() {
    if (!_receivedAchievementsDescription) {
        RetrieveAchievementDescriptions();
    }
    _askAchievementsProgressTime = 0.0f;
}

void GamePlatformServicesManager::CheckPlayerChanged() {
    const float now = engine::Time::Now();
    if (now <= _nextPlayerChangedCheck) {
        return;
    }
    if (_servicePlayerID != _playerID) {
        // The id is swapped before the event is raised, so handlers that call IsLogged already get
        // the new player's state. A change to an empty id, a logout, is announced too.
        const std::string previous = std::exchange(_playerID, _servicePlayerID);
        OnPlayerChanged.Raise(previous, _playerID);
    }
    // Until somebody has signed in, look again soon.
    _nextPlayerChangedCheck = now + (_playerID.empty() ? kPlayerCheckWhileNobody : kPlayerCheckWhileSignedIn);
}

void GamePlatformServicesManager::OnRetrieveScoresSuccessCallback() {
    // The finished request must go first, or the next call would ask for the same scores again.
    // The test is needed because pop_back on an empty vector is undefined.
    if (!_wantedLeaderboardScores.empty()) {
        _wantedLeaderboardScores.pop_back();
    }
    RetrieveNextLeaderboardScores();
    OnScoresLoaded.Raise();
}

void GamePlatformServicesManager::OnRetrieveScoresFailedCallback() {
    // The request stays in the queue. A failure at 20 seconds lets OnUpdate ask again once the
    // clock has passed 25.
    _askScoresTime = engine::Time::Now() + kScoresRetryTime;
}

void GamePlatformServicesManager::OnRetrieveAchievementDescriptionsFailedCallback() {
    _askAchievementsDescriptionTime = engine::Time::Now() + kAchievementsRetryTime;
}

void GamePlatformServicesManager::OnRetrieveAchievementProgressFailedCallback() {
    _askAchievementsProgressTime = engine::Time::Now() + kAchievementsRetryTime;
}

void GamePlatformServicesManager::OnUpdate() {
    // Checked first, so a login noticed now is served in this same update. While logged out, the
    // timers are not consumed and stay armed.
    CheckPlayerChanged();
    if (!IsLogged()) {
        return;
    }
    // A service would be asked as each of these timers fires.
    TakeIfDue(_askAchievementsDescriptionTime);
    // Progress waits for the descriptions; until they are in, its timer is left armed rather than
    // used up.
    if (_receivedAchievementsDescription) {
        TakeIfDue(_askAchievementsProgressTime);
    }
    if (TakeIfDue(_askScoresTime)) {
        engine::LogInfo("RetrieveNextLeaderboardScores();");
        RetrieveNextLeaderboardScores();
    }
    if (_sendAchievementsOnNextLogin) {
        SendAchievements();
    }
    if (_sendScoresOnNextLogin) {
        SendScores();
    }
}

}  // namespace game
