#include "engine/net/network.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/net/network_view.h"
#include "engine/scene/runtime.h"
#include "support/real_time.h"

namespace engine {
namespace {

class NetworkProbe : public Component, public NetworkStreamer {
public:
    std::vector<std::string> calls;
    std::vector<std::uint8_t> streamed;

    void RPC_Say(int number, const std::string& text, StreamMode mode) {
        calls.push_back(fmt::format("{} {} {}", number, text, mode));
    }
    void Secret() { calls.push_back("secret"); }
    void WriteStream(std::vector<std::uint8_t>& bytes) override { bytes = {7, 8}; }
    void ReadStream(std::span<const std::uint8_t> bytes) override { streamed.assign(bytes.begin(), bytes.end()); }

private:
    ENGINE_DESCRIBED(NetworkProbe);
};

ENGINE_TYPE(NetworkProbe, Component) {
    type.Method("RPC_Say", &NetworkProbe::RPC_Say);
    type.Method("Secret", &NetworkProbe::Secret);
}

/// A host and a guest, connected over loopback and stepped in turn.
class TwoPeers : public ::testing::Test, private TemporaryFolder {
protected:
    TwoPeers() {
        WriteTextFile(Location() / "resources/probe.json", R"({"type": "Template", "name": "Probe", "components": [
            {"type": "NetworkProbe"}, {"type": "NetworkView", "observed": ".@NetworkProbe", "synchronization": "Reliable"}]})");
        EXPECT_EQ(On(host).StartServer(0), NetworkError::NoError);
        const int port = On(host).Port();
        EXPECT_EQ(On(guest).Connect("127.0.0.1", port), NetworkError::NoError);
        EXPECT_TRUE(RunUntil([this] { return On(host).HasPeer() && On(guest).IsClient(); }));
    }

    static Network& On(Runtime& peer) {
        peer.MakeCurrent();
        return Network::Get();
    }

    static NetworkProbe* ProbeOn(Runtime& peer) {
        peer.MakeCurrent();
        return FindComponent<NetworkProbe>();
    }

    bool RunUntil(const std::function<bool()>& condition) {
        // The sockets, however near, are the system's: the bound is real time.
        for (const support::RealTimeBound bound; bound.IsLeft() && !condition();) {
            host.RunFrame();
            guest.RunFrame();
        }
        return condition();
    }

    NetworkView& SpawnFromGuest() {
        Network& network = On(guest);
        return *network.Instantiate(*LoadAsset<Template>("probe.json"), kUp, kNoRotation, 1)
                    ->GetComponent<NetworkView>();
    }

    Runtime host{{.dataFolder = Location(), .userFolder = Location()}};
    Runtime guest{{.dataFolder = Location(), .userFolder = Location()}};
};

TEST_F(TwoPeers, CallsArriveInOrderAndBadOnesAreDropped) {
    NetworkView& view = SpawnFromGuest();
    view.Call("RPC_Say", RemoteCallMode::All, 1, "one", StreamMode::Reliable);
    view.Call("Secret", RemoteCallMode::Others);
    view.Call("RPC_Say", RemoteCallMode::Others, "wrong", 2, StreamMode::Off);
    view.Call("RPC_Say", RemoteCallMode::Others, 2, "no such mode", 99);
    Network::Get().SetSendingEnabled(1, false);
    view.Call("RPC_Say", RemoteCallMode::Others, 3, "silenced", StreamMode::Off);
    Network::Get().SetSendingEnabled(1, true);
    view.Call("RPC_Say", RemoteCallMode::Others, 4, "four", StreamMode::Off);

    ASSERT_TRUE(RunUntil([this] { return ProbeOn(host) && !ProbeOn(host)->streamed.empty(); }));
    EXPECT_EQ(ProbeOn(host)->calls, (std::vector<std::string>{"1 one Reliable", "4 four Off"}));
    EXPECT_EQ(ProbeOn(guest)->calls, std::vector<std::string>{"1 one Reliable"});
}

TEST_F(TwoPeers, TheOwnerStreamsAndDestroys) {
    NetworkView& view = SpawnFromGuest();
    ASSERT_TRUE(RunUntil([this] { return ProbeOn(host) && !ProbeOn(host)->streamed.empty(); }));
    EXPECT_EQ(ProbeOn(host)->GetNode().Position(), kUp);
    EXPECT_FALSE(ProbeOn(host)->GetComponent<NetworkView>()->IsMine());
    EXPECT_TRUE(ProbeOn(guest)->streamed.empty());

    On(guest).Destroy(view.GetNode());
    EXPECT_TRUE(RunUntil([this] { return ProbeOn(host) == nullptr && ProbeOn(guest) == nullptr; }));
}

TEST_F(TwoPeers, ASecondGuestIsRefusedAndALeavingOneIsNoticed) {
    const Trackable listener;
    std::optional<NetworkError> error;
    const int port = On(host).Port();
    Runtime third;
    On(third).OnFailedToConnect.Add(&listener, [&error](NetworkError reason) { error = reason; });
    On(third).Connect("127.0.0.1", port);
    RunUntil([&] {
        third.RunFrame();
        return error.has_value();
    });
    EXPECT_EQ(error, NetworkError::TooManyConnectedPlayers);

    bool hasLeft = false;
    On(host).OnPeerDisconnected.Add(&listener, [&hasLeft] { hasLeft = true; });
    On(guest).Disconnect();
    EXPECT_TRUE(RunUntil([&hasLeft] { return hasLeft; }));
}

TEST(Packet, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> whole =
        EncodePacket(CallPacket{{3}, "RPC_All", MakeRemoteArguments(-1, 2u, 0.5f, true, "é", NetworkViewId{4}, kUp)});
    EXPECT_EQ(EncodePacket(DecodePacket(whole).value()), whole);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(DecodePacket(std::span(whole).first(length))) << length;
    }
}

}  // namespace
}  // namespace engine
