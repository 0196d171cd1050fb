#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/net/network.h"
#include "engine/net/network_error.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/online/connection.h"
#include "game/online/connection_error.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// At the main menu, with a person signed in; a server of this game takes any free port.
class OnlineSession : public ScenarioTest {
protected:
    void SetUp() override {
        probe::BootToMainMenu(*this);
        engine::Reflected::Of(Manager()).FindField("_enginePort").Set(0);
    }

    static MultiplayerManager& Manager() { return MultiplayerManager::Get(); }
    static MultiplayerManager::SharedState& Shared() { return MultiplayerManager::Shared(); }
    static bool AreInputsEnabled() { return InputManagerAbstractionLayer::Instance()->InputsEnabled(); }

    /// What a screen would find as it hears of a failure.
    std::string DescribeForTheScreens(ConnectionError error) {
        std::string seen(engine::EnumName(error));
        seen += MultiplayerManager::HasConnection() ? ", a session" : ", no session";
        seen += Manager().InviteAcceptedOnIIS || Manager().IsInviteInProcess() ? ", an invitation" : "";
        seen += AreInputsEnabled() ? "" : ", the input locked";
        return seen;
    }
};

// A guest who cannot reach the host is torn down, let go of the loading lock and of his invitation before any screen
// hears of it; a report of a lost peer that comes once the link is gone is no second loss.
TEST_F(OnlineSession, AFailedJoinTearsTheSessionDownBeforeTheScreensHearAndALinkThatIsGoneIsNotLostAgain) {
    std::vector<std::string> heard;
    Shared().onFailedToConnect.Add(&Manager(),
                                   [&](ConnectionError error) { heard.push_back(DescribeForTheScreens(error)); });
    Manager().onFailedToJoin.Add(&Manager(),
                                 [&](ConnectionError error) { heard.push_back(DescribeForTheScreens(error)); });
    int lost = 0;
    Manager().onDisconnected.Add(&Manager(), [&] { ++lost; });

    Manager().InviteAcceptedOnIIS = true;
    MultiplayerManager::DisableInputForLoading(true);
    ASSERT_FALSE(AreInputsEnabled());
    // Nobody listens on this port.
    Shared().GuestConnection = std::make_shared<Networking::Client>();
    Shared().GuestConnection->Init(PeerAddress{"127.0.0.1", 1}, 0, 0, false, 0, 0);
    engine::Network::Get().OnFailedToConnect.Raise(engine::NetworkError::ConnectionFailed);
    engine::Network::Get().OnDisconnected.Raise(engine::NetworkDisconnection::LostConnection);
    engine::Network::Get().OnPeerDisconnected.Raise();

    Manager().InviteAcceptedOnIIS = true;
    Manager().DispatchOnFailedToJoin(ConnectionError::TimeoutOnJoin);
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ConnectionFailed, no session", "TimeoutOnJoin, no session"}));
    EXPECT_FALSE(MultiplayerManager::IsConnected());
    EXPECT_EQ(lost, 0);
}

// The watch on the main user's sign-in runs only while no server or guest link exists: a search for a ranked opponent
// that the service gives up on is torn down, and the watch takes up again.
TEST_F(OnlineSession, TheSignInWatchWaitsWhileAServerListensAndAFailedSearchLeavesNothingBehind) {
    ASSERT_NE(Manager().MainUserDevice(), -1);
    RunFrames(2);
    ASSERT_TRUE(Shared().IsMainUserSignedInOnline);
    std::vector<bool> told;
    Shared().OnMainUserSignedInOnline.Add(&Manager(), [&](bool signedIn) { told.push_back(signedIn); });

    Manager().StartRankedMatch(0, 1, 2000);
    RunFrames(2);
    ASSERT_TRUE(Shared().matching);
    ASSERT_TRUE(Shared().HostConnection) << "with no opponent named in the settings, the search hosts";
    EXPECT_TRUE(MultiplayerManager::IsRankedGame());
    // As if the last look had found the user signed out: the watch must not look again while the server listens.
    Shared().IsMainUserSignedInOnline = false;
    RunFrames(5);
    EXPECT_TRUE(told.empty());

    Manager().OnFailedToMatch(3);
    EXPECT_FALSE(Shared().matching);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    EXPECT_FALSE(MultiplayerManager::IsRankedGame());
    RunFrames(2);
    EXPECT_EQ(told, std::vector<bool>{true});
}

}  // namespace
}  // namespace game
