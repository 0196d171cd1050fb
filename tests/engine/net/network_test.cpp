/*
 * Runs two whole game runtimes in one process, joined over loopback, and checks what one side sees
 * of calls, streams, spawned nodes and departures made on the other. The engine serves one current
 * runtime at a time, so a test picks a side before it asks for its network or its probe, and steps
 * both sides until a condition holds or real time runs out. A forked process that can be killed
 * stands in for a peer that crashes. The last test needs no connection: it encodes a packet and
 * decodes each shorter piece of it.
 */
#include "engine/net/network.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/net/network_view.h"
#include "engine/net/peer_link.h"
#include "engine/scene/runtime.h"
#include "support/real_time.h"

namespace engine {
namespace {

// Writes down what the network does to it, so that a test can compare both sides. It sends a fixed
// stream, and an empty `streamed` means that nothing has arrived yet.
class NetworkProbe : public Component, public NetworkStreamer {
public:
    std::vector<std::string> calls;
    std::vector<std::uint8_t> streamed;

    // Each call becomes one line, the mode by its name: (1, "one", Reliable) is kept as "1 one
    // Reliable".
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
    // The order matters: port 0 lets the system choose, so the host must be listening before its
    // port can be read, and the port must be known before the guest connects.
    TwoPeers() {
        WriteTextFile(Location() / "resources/probe.json", R"({"type": "Template", "name": "Probe", "components": [
            {"type": "NetworkProbe"}, {"type": "NetworkView", "observed": ".@NetworkProbe", "synchronization": "Reliable"}]})");
        EXPECT_EQ(On(host).StartServer(0), NetworkError::NoError);
        const int port = On(host).Port();
        EXPECT_EQ(On(guest).Connect("127.0.0.1", port), NetworkError::NoError);
        EXPECT_TRUE(RunUntil([this] { return On(host).HasPeer() && On(guest).IsClient(); }));
    }

    // Leaves `peer` current, so a later plain `Network::Get()` speaks of the side that was chosen
    // last.
    static Network& On(Runtime& peer) {
        peer.MakeCurrent();
        return Network::Get();
    }

    // Null until the guest's node has been made on that side too, so callers test the result
    // first.
    static NetworkProbe* ProbeOn(Runtime& peer) {
        peer.MakeCurrent();
        return FindComponent<NetworkProbe>();
    }

    // The condition is looked at before each pair of frames and once more at the end, so one met
    // by the very last frame still counts. It may change which runtime is current.
    bool RunUntil(const std::function<bool()>& condition) {
        // The sockets, however near, are the system's: the bound is real time.
        for (const support::RealTimeBound bound; bound.IsLeft() && !condition();) {
            host.RunFrame();
            guest.RunFrame();
        }
        return condition();
    }

    // The guest is still current on return, and it owns the node. The last argument, 1, is the
    // group that the calls test later silences.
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
    // `All` runs the call on the caller as well, which is why this line alone turns up in the
    // guest's own list.
    view.Call("RPC_Say", RemoteCallMode::All, 1, "one", StreamMode::Reliable);
    // The method is described to the registry just as RPC_Say is, and still must not run when a
    // peer names it.
    view.Call("Secret", RemoteCallMode::Others);
    view.Call("RPC_Say", RemoteCallMode::Others, "wrong", 2, StreamMode::Off);
    view.Call("RPC_Say", RemoteCallMode::Others, 2, "no such mode", 99);
    // A call made while the group is silenced is dropped and not kept for later: after sending is
    // enabled again the host hears of 4, never of 3.
    Network::Get().SetSendingEnabled(1, false);
    view.Call("RPC_Say", RemoteCallMode::Others, 3, "silenced", StreamMode::Off);
    Network::Get().SetSendingEnabled(1, true);
    view.Call("RPC_Say", RemoteCallMode::Others, 4, "four", StreamMode::Off);

    // The calls were made before any frame ran, so the arrival of the first stream serves as the
    // mark that what was sent ahead of it has been dealt with.
    ASSERT_TRUE(RunUntil([this] { return ProbeOn(host) && !ProbeOn(host)->streamed.empty(); }));
    EXPECT_EQ(ProbeOn(host)->calls, (std::vector<std::string>{"1 one Reliable", "4 four Off"}));
    EXPECT_EQ(ProbeOn(guest)->calls, std::vector<std::string>{"1 one Reliable"});
}

TEST_F(TwoPeers, TheOwnerStreamsAndDestroys) {
    NetworkView& view = SpawnFromGuest();
    ASSERT_TRUE(RunUntil([this] { return ProbeOn(host) && !ProbeOn(host)->streamed.empty(); }));
    EXPECT_EQ(ProbeOn(host)->GetNode().Position(), kUp);
    EXPECT_FALSE(ProbeOn(host)->GetComponent<NetworkView>()->IsMine());
    // The owner writes the stream and never reads its own back.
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
    // RunUntil steps just the host and the guest, so the third runtime takes its frame inside the
    // condition.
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

/// The other side's game in a process of its own, which the test kills: it dies without a word, as a game that
/// crashes does. It hosts, or joins the game at `port`; a host says `words` to the guest who joins.
class DyingPeer {
public:
    // The child never returns from this constructor: it loops until it is killed, so no test code
    // runs twice. What it has to tell goes through the pipe, first the port as an int, then one
    // byte once the words are sent.
    explicit DyingPeer(std::optional<int> port, const std::vector<std::uint8_t>& words = {}) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        _pid = fork();
        if (_pid == 0) {
            close(ends[0]);
            PeerLink link;
            if (port) {
                link.Connect("127.0.0.1", *port);
            } else {
                link.Listen(0);
                const int hosted = link.Port();
                EXPECT_EQ(write(ends[1], &hosted, sizeof(hosted)), static_cast<ssize_t>(sizeof(hosted)));
            }
            for (;;) {
                while (const std::optional<LinkEvent> event = link.Poll()) {
                    if (event->kind == LinkEvent::Kind::Connected && !words.empty()) {
                        link.Send(words, true);
                        // The words are pushed out before the byte is written, so a parent that
                        // reads the byte may kill this process without losing them.
                        link.Flush();
                        const char said = 1;
                        EXPECT_EQ(write(ends[1], &said, 1), 1);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // With the parent's copy of the write end closed, a read ends instead of waiting forever
        // if the child dies early.
        close(ends[1]);
        _pipe = ends[0];
    }
    ~DyingPeer() {
        Kill();
        close(_pipe);
    }
    DyingPeer(const DyingPeer&) = delete;
    DyingPeer& operator=(const DyingPeer&) = delete;

    // The port is written once, so this can be called once, and before WaitForTheWords, which
    // reads the byte behind it.
    int HostedPort() const {
        int port = 0;
        EXPECT_EQ(read(_pipe, &port, sizeof(port)), static_cast<ssize_t>(sizeof(port)));
        return port;
    }
    /// Returns once the host has sent its words to the guest.
    void WaitForTheWords() const {
        char said = 0;
        EXPECT_EQ(read(_pipe, &said, 1), 1);
    }
    void Kill() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            // Waiting reaps the child, so the process has ended when Kill returns. Clearing the
            // pid then makes a second Kill, such as the destructor's, do nothing.
            waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }

private:
    pid_t _pid = -1;
    int _pipe = -1;
};

/// Well under the link's half minute of silence, after which a peer that only fell silent is given up.
constexpr std::chrono::seconds kWellBeforeTheSilenceEnds{10};

// A game that dies says no goodbye, but the system says that nothing listens where it was any more: the side that
// lives misses its peer at once, whether it hosts or joined, and does not wait out the silence first.
TEST(APeerThatDies, IsMissedAtOnceByTheHostAndByTheGuest) {
    const TemporaryFolder folder;
    const Trackable listener;
    for (const bool doesTheGuestDie : {true, false}) {
        SCOPED_TRACE(doesTheGuestDie ? "the guest dies" : "the host dies");
        Runtime side{{.dataFolder = folder.Location(), .userFolder = folder.Location()}};
        side.MakeCurrent();
        Network& network = Network::Get();
        // Filled in place, because the peer cannot be copied and a dying guest needs a port that
        // exists only after the server has started.
        std::optional<DyingPeer> peer;
        if (doesTheGuestDie) {
            ASSERT_EQ(network.StartServer(0), NetworkError::NoError);
            peer.emplace(network.Port());
        } else {
            peer.emplace(std::nullopt);
            ASSERT_EQ(network.Connect("127.0.0.1", peer->HostedPort()), NetworkError::NoError);
        }
        for (const support::RealTimeBound bound; bound.IsLeft() && !network.HasPeer();) {
            side.RunFrame();
        }
        ASSERT_TRUE(network.HasPeer());

        bool isMissed = false;
        network.OnPeerDisconnected.Add(&listener, [&isMissed] { isMissed = true; });
        // A side that joined must be told that the connection was lost; any other reason leaves
        // the flag false.
        network.OnDisconnected.Add(&listener, [&isMissed](NetworkDisconnection how) {
            isMissed = how == NetworkDisconnection::LostConnection;
        });
        peer->Kill();
        for (const support::RealTimeBound bound(kWellBeforeTheSilenceEnds); bound.IsLeft() && !isMissed;) {
            side.RunFrame();
        }
        EXPECT_TRUE(isMissed);
        EXPECT_FALSE(network.HasPeer());
    }
}

// What a game sent just before it died reaches the side that lives before it misses its peer, even when that side has
// words of its own on their way to the port that has closed.
TEST(APeerThatDies, IsHeardToTheEndBeforeItIsMissed) {
    const std::vector<std::uint8_t> lastWords{7, 8, 9};
    DyingPeer host(std::nullopt, lastWords);
    PeerLink guest;
    ASSERT_EQ(guest.Connect("127.0.0.1", host.HostedPort()), NetworkError::NoError);
    for (const support::RealTimeBound bound; bound.IsLeft() && !guest.HasPeer();) {
        // Takes one event a turn and stops once there is a peer. That uses up the Connected event,
        // so the list below can start with Received.
        guest.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(guest.HasPeer());
    host.WaitForTheWords();
    guest.Send(std::vector<std::uint8_t>{1}, true);
    host.Kill();

    std::vector<LinkEvent::Kind> heard;
    std::vector<std::uint8_t> received;
    // Goes on while nothing or only words have been heard; the first event of another kind ends
    // it.
    for (const support::RealTimeBound bound(kWellBeforeTheSilenceEnds);
         bound.IsLeft() && (heard.empty() || heard.back() == LinkEvent::Kind::Received);) {
        while (std::optional<LinkEvent> event = guest.Poll()) {
            heard.push_back(event->kind);
            if (event->kind == LinkEvent::Kind::Received) {
                received = event->bytes;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(heard, (std::vector{LinkEvent::Kind::Received, LinkEvent::Kind::Lost}));
    EXPECT_EQ(received, lastWords);
    EXPECT_FALSE(guest.HasPeer());
}

TEST(Packet, EveryTruncationIsRefused) {
    // One argument of each kind, among them a negative number and a letter of two bytes. Encoding
    // the decoded packet again must give the same bytes.
    const std::vector<std::uint8_t> whole =
        EncodePacket(CallPacket{{3}, "RPC_All", MakeRemoteArguments(-1, 2u, 0.5f, true, "é", NetworkViewId{4}, kUp)});
    EXPECT_EQ(EncodePacket(DecodePacket(whole).value()), whole);
    // Runs from the empty span to one byte short of the whole, so even the last byte has to be
    // needed.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(DecodePacket(std::span(whole).first(length))) << length;
    }
}

}  // namespace
}  // namespace engine
