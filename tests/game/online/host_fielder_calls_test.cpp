#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/packet.h"
#include "engine/net/peer_link.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

/// A match that this device simulates for a guest who fields: the guest is a bare link that writes down every call
/// the host makes on its side.
class HostOfAFieldingGuest : public ScenarioTest {
protected:
    HostOfAFieldingGuest() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return Shortstop() != nullptr; }, "the shortstop", 600);
        MultiplayerManager& manager = MultiplayerManager::Get();
        engine::Reflected::Of(manager).FindField("_enginePort").Set(_port);
        manager.Host(0, false);
        if (_peer.Connect("127.0.0.1", _port) != engine::NetworkError::NoError) {
            throw std::runtime_error("The guest cannot reach the host.");
        }
        RunNetworkUntil([] { return MultiplayerManager::IsConnected(); }, "the guest");
        // From here on the defence is the guest's.
        _match.Model().SetIsNetworkObserver(false);
        _offlineMode = GameSetup::Current().GameMode();
        GameSetup::Current().SetGameMode(eGameMode::Friendly);
        engine::NetworkView& view = *Shortstop()->GetComponent<engine::NetworkView>();
        if (!view.ViewId().IsAssigned()) {
            view.SetViewId(engine::Network::Get().AllocateViewId());
        }
    }
    ~HostOfAFieldingGuest() override { GameSetup::Current().SetGameMode(_offlineMode); }

    Fielder* Shortstop() const { return _match.Model().GetFielder(eDefensePosition::ke_Shortstop).Get(); }

    void RunNetworkUntil(const std::function<bool()>& isDone, const std::string& goal) {
        support::RunUntilInRealTime(
            *this,
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ReadWhatTheHostSays();
                return isDone();
            },
            goal);
    }

    void ReadWhatTheHostSays() {
        while (const std::optional<engine::LinkEvent> event = _peer.Poll()) {
            const std::optional<engine::Packet> packet =
                event->kind == engine::LinkEvent::Kind::Received ? engine::DecodePacket(event->bytes) : std::nullopt;
            if (const auto* call = packet ? std::get_if<engine::CallPacket>(&*packet) : nullptr) {
                _heard.push_back(*call);
            }
        }
    }

    /// The names of the shortstop's calls of his halo and name heard so far, in order, once `last` has come. His
    /// animations go on meanwhile and are left out.
    std::vector<std::string> ShortstopsCallsUpTo(const std::string& last) {
        const engine::NetworkViewId view = Shortstop()->GetComponent<engine::NetworkView>()->ViewId();
        std::vector<std::string> names;
        RunNetworkUntil(
            [&] {
                names.clear();
                for (const engine::CallPacket& call : _heard) {
                    if (call.view == view &&
                        (call.name.starts_with("RPC_EnableHalo") || call.name == "RPC_EnableFielderName")) {
                        names.push_back(call.name);
                    }
                }
                return std::ranges::find(names, last) != names.end();
            },
            "the shortstop's " + last);
        _heard.clear();
        return names;
    }

private:
    probe::BareMatch _match;
    const int _port = support::FreeUdpPort();
    engine::PeerLink _peer;
    std::vector<engine::CallPacket> _heard;
    eGameMode _offlineMode{};
};

// The guest aims his throws with the wedge under his fielder's halo; the host showing or recolouring that halo must
// leave the wedge up, and only putting the halo out takes the wedge with it.
TEST_F(HostOfAFieldingGuest, ShowingTheHaloLeavesTheGuestsWedgeAndPuttingItOutTakesIt) {
    Fielder& shortstop = *Shortstop();
    const std::vector<std::string> halo{"RPC_EnableHalo", "RPC_EnableFielderName"};
    shortstop.EnableHaloWedge(true);
    EXPECT_EQ(ShortstopsCallsUpTo("RPC_EnableHaloWedge"), std::vector<std::string>{"RPC_EnableHaloWedge"});

    shortstop.EnableHalo(true, false);
    EXPECT_EQ(ShortstopsCallsUpTo("RPC_EnableFielderName"), halo) << "showing the halo";
    shortstop.EnableHalo(true, true);
    EXPECT_EQ(ShortstopsCallsUpTo("RPC_EnableFielderName"), halo) << "recolouring the halo";

    shortstop.EnableHalo(false, false);
    const std::vector<std::string> putOut{"RPC_EnableHalo", "RPC_EnableFielderName", "RPC_EnableHaloWedge"};
    EXPECT_EQ(ShortstopsCallsUpTo("RPC_EnableHaloWedge"), putOut);
}

}  // namespace
}  // namespace game
