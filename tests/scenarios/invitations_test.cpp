#include <optional>
#include <string>

#include "engine/core/lifetime/trackable.h"
#include "engine/input/key.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"

namespace game {
namespace {

/// An invitation accepted through the platform, on the main menu of the real game, to a game where nobody hosts.
class Invitations : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
        MultiplayerManager::Shared().onInviteAccepted.Add(&_listener, [this] { ++_accepted; });
    }

    static MultiplayerManager& Manager() { return MultiplayerManager::Get(); }

    engine::Trackable _listener;
    int _accepted = 0;
};

// Joining is open only to an invitation: a join asked for before any leaves the menu as it was.
TEST_F(Invitations, AJoinBeforeAnyInvitationDoesNothing) {
    EXPECT_FALSE(MultiplayerManager::Shared().CanJoin);
    Manager().JoinSession();
    RunFrames(3);
    EXPECT_FALSE(Manager().IsProcessingJoin);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    EXPECT_FALSE(MultiplayerManager::Shared().CanJoin);
}

// On the main menu an accepted invitation has the roster brought up to date first, and then joins the host
// at once; where nobody hosts, the player is told so, and the invitation is over.
TEST_F(Invitations, AnInvitationOnTheMainMenuChecksTheRosterThenJoinsAndAFailedJoinIsToldAndEndsIt) {
    const std::optional<PeerAddress> host =
        PeerAddress::Parse("127.0.0.1:" + std::to_string(support::FreeUdpPort()), PeerAddress::kDefaultPort);
    ASSERT_TRUE(host.has_value());
    Manager().AcceptInvitation(*host);
    RunSeconds(0.5f);
    EXPECT_EQ(_accepted, 0) << "the roster is checked first";
    EXPECT_FALSE(App::M().Popup().open());

    WaitFor("popup", "FriendlyJoinFailed", 10 * probe::kFramesPerSecond);
    EXPECT_EQ(_accepted, 1);
    EXPECT_TRUE(Manager().hasUpdatedRoster);
    EXPECT_FALSE(Manager().IsInviteInProcess());
    EXPECT_FALSE(Manager().IsProcessingJoin);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    Press(engine::Key::Enter);
    RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
}

}  // namespace
}  // namespace game
