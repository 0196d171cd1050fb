/*
 * Exercises the manager of scores and leaderboards, first as queues of work and then as a timed
 * watch on the signed-in player. Scores are reported by board type but wait under the board's
 * store id, and the wanted requests form a list that is served from its back. A new player is
 * noticed when a timed check runs, so the second test advances the clock and collects the changes
 * through an event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/platform/game_platform_services_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Scope = GamePlatformServicesManager::LeaderboardScopes;
using Request = GamePlatformServicesManager::ScoreRequest;

/// Two boards, A and B, known to the store by ids of their own.
class GamePlatformServices : public ContentTest {
protected:
    GamePlatformServices() {
        WriteResource("GamePlatformServicesData.json", R"({"type": "GamePlatformServicesData", "Leaderboards": [
            {"Type": "A", "TestID": "board-a", "ReleaseID": "release-a"},
            {"Type": "B", "TestID": "board-b", "ReleaseID": "release-b"}]})");
    }
};

TEST_F(GamePlatformServices, MakeOneManagerThatKeepsTheBestScoreOfABoardAndQueuesEachRequestOnce) {
    GamePlatformServicesManager& services = GamePlatformServicesManager::Get();
    EXPECT_EQ(&GamePlatformServicesManager::Get(), &services);
    // Get() has run twice by now, so a count of one shows that the second call made no further
    // node.
    EXPECT_EQ(std::ranges::count(engine::RootNodes(), "GamePlatformServicesManager", &engine::Node::Name), 1);
    EXPECT_FALSE(services.IsLogged());
    EXPECT_TRUE(services.IsPlayerAuthenticated());

    services.ReportScore("A", 50);
    services.ReportScore("A", 40);
    services.ReportScore("B", 40);
    services.ReportScore("B", 50);
    services.ReportScore("C", 99);
    // The order of reports does not matter: 50 then 40 and 40 then 50 both leave 50. The keys are
    // the TestID values, and "C", which the data does not list, leaves no entry.
    EXPECT_EQ(services.ScoresToPost(), (std::map<std::string, std::int64_t>{{"board-a", 50}, {"board-b", 50}}));
    // Nobody is logged in, so they wait.
    services.SendScores();
    EXPECT_EQ(services.ScoresToPost().size(), 2U);

    services.RetrieveLeaderboardScores("A", Scope::Global);
    services.RetrieveLeaderboardScores("A", Scope::Global);
    services.RetrieveLeaderboardScores("A", Scope::Friends);
    EXPECT_EQ(services.WantedLeaderboardScores(), (std::vector<Request>{{"A", Scope::Global}, {"A", Scope::Friends}}));

    services.RetrieveAllLeaderboardScores();
    EXPECT_EQ(services.WantedLeaderboardScores(),
              (std::vector<Request>{
                  {"A", Scope::Friends}, {"A", Scope::Global}, {"B", Scope::Friends}, {"B", Scope::Global}}));
    // Each score that comes answers the last request, then the one before it is asked for.
    int loaded = 0;
    services.OnScoresLoaded.Add(&services, [&loaded] { ++loaded; });
    services.OnRetrieveScoresSuccessCallback();
    EXPECT_EQ(services.WantedLeaderboardScores().back(), (Request{"B", Scope::Friends}));
    EXPECT_EQ(loaded, 1);

    GamePlatformLeaderboard& board = services.GetLeaderboardById("board-a");
    EXPECT_EQ(&services.GetLeaderboardById("board-a"), &board);
    EXPECT_EQ(services.GetLeaderboard("A"), &board);
    EXPECT_EQ(services.GetLeaderboard("C"), nullptr);
    // Asking for the unknown type "C" gave null and created nothing, so the board made by its id
    // is the one counted.
    EXPECT_EQ(services.Leaderboards().size(), 1U);
}

TEST_F(GamePlatformServices, PicksUpThePlayerWithinHalfASecondWhileNobodyIsSignedInAndThenEveryFiveSeconds) {
    GamePlatformServicesManager& services = GamePlatformServicesManager::Get();
    std::vector<std::pair<std::string, std::string>> changes;
    services.OnPlayerChanged.Add(&services, [&changes](const std::string& previous, const std::string& next) {
        changes.emplace_back(previous, next);
    });
    RunSeconds(2.0f);
    EXPECT_TRUE(changes.empty()) << "no service has a player here";
    EXPECT_FALSE(services.IsLogged());

    services.SetPlayer("player-1");
    RunSeconds(0.55f);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "player-1"}}));
    EXPECT_TRUE(services.IsLogged());

    services.SetPlayer("player-2");
    // The check that found player-1 lies 0.05 to 0.55 seconds back, so 4.4 more seconds make at
    // most 4.95, still short of five. The 0.7 seconds after that make at least 5.15, so the next
    // check must have come.
    RunSeconds(4.4f);
    EXPECT_EQ(changes.size(), 1U) << "a signed-in player is looked at less often";
    RunSeconds(0.7f);
    EXPECT_EQ(changes.back(), (std::pair<std::string, std::string>{"player-1", "player-2"}));
}

}  // namespace
}  // namespace game
