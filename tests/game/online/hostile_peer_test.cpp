#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/net/network.h"
#include "engine/net/packet.h"
#include "engine/net/peer_link.h"
#include "game/online/multiplayer_manager.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

/// A guest that speaks the link's protocol but says whatever it likes, against a game that hosts.
class HostilePeer : public EngineTest {
protected:
    static constexpr int kFloodCount = 10'000;
    static constexpr int kGarbageCount = 2'000;
    /// Well above what a match spawns, and what the host must keep to.
    static constexpr int kMostPeerObjects = 256;
    static constexpr std::size_t kLongestLogLine = 1'000;

    void SetUp() override {
        MultiplayerManager& manager = MultiplayerManager::Get();
        engine::Reflected::Of(manager).FindField("_enginePort").Set(_port);
        manager.Host(0, false);
        ASSERT_TRUE(MultiplayerManager::HasConnection());
        ASSERT_EQ(_peer.Connect("127.0.0.1", _port), engine::NetworkError::NoError);
        // The host makes its relay as the guest arrives; its view is the session's.
        RunNetworkUntil([this] { return _sessionView.IsAssigned(); }, "the host's relay");
    }

    /// The network runs on the wall clock: each frame leaves it a moment.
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

    void RunNetworkFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ReadWhatTheHostSays();
            RunFrame();
        }
    }

    void ReadWhatTheHostSays() {
        while (const std::optional<engine::LinkEvent> event = _peer.Poll()) {
            if (event->kind == engine::LinkEvent::Kind::Received) {
                const std::optional<engine::Packet> packet = engine::DecodePacket(event->bytes);
                const auto* spawn = packet ? std::get_if<engine::InstantiatePacket>(&*packet) : nullptr;
                if (spawn != nullptr && !spawn->views.empty()) {
                    _sessionView = spawn->views.front();
                }
            } else if (event->kind != engine::LinkEvent::Kind::Connected) {
                _wasSentAway = true;
            }
        }
    }

    void Say(const engine::Packet& packet, bool reliable = true) { _peer.Send(engine::EncodePacket(packet), reliable); }
    void SayAndLetTheHostHear(const engine::Packet& packet, int every, int count) {
        for (int i = 0; i < count; ++i) {
            Say(packet);
            if (i % every == every - 1) {
                _peer.Flush();
                RunNetworkFrames(1);
            }
        }
        _peer.Flush();
    }

    /// An id as the guest would allocate it.
    static engine::NetworkViewId GuestId(int number) { return {static_cast<std::uint32_t>(2 * number + 2)}; }

    const int _port = support::FreeUdpPort();
    engine::PeerLink _peer;
    engine::NetworkViewId _sessionView;
    bool _wasSentAway = false;
};

TEST_F(HostilePeer, GarbageCutAndRepeatedPacketsLeaveTheHostHosting) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    for (int i = 0; i < kGarbageCount; ++i) {
        std::vector<std::uint8_t> garbage(static_cast<std::size_t>(length(random)));
        for (std::uint8_t& each : garbage) {
            each = static_cast<std::uint8_t>(byte(random));
        }
        // Unreliable ones may come in any order, or not at all.
        _peer.Send(garbage, i % 2 == 0);
        if (i % 100 == 99) {
            _peer.Flush();
            RunNetworkFrames(1);
        }
    }
    const std::vector<std::uint8_t> call = engine::EncodePacket(engine::CallPacket{
        _sessionView, "RPC_Barrier_OnPeerIsReady", engine::MakeRemoteArguments(static_cast<int>(BarrierId::Setup))});
    for (std::size_t cut = 0; cut < call.size(); ++cut) {
        _peer.Send(std::span(call).first(cut), true);
    }
    // The same notice a thousand times, and notices of barriers that do not exist.
    for (int i = 0; i < 1'000; ++i) {
        _peer.Send(call, i % 3 != 0);
        Say(engine::CallPacket{_sessionView, "RPC_Barrier_OnPeerIsReady", engine::MakeRemoteArguments(-i)});
    }
    _peer.Flush();
    RunNetworkFrames(30);

    EXPECT_TRUE(MultiplayerManager::HasConnection());
    EXPECT_TRUE(engine::Network::Get().IsServer());
    EXPECT_FALSE(_wasSentAway);
}

TEST_F(HostilePeer, ThousandsOfSpawnsAndCallsLeaveABoundedCountThatGoesWithThePeer) {
    const std::string longName = "RPC_" + std::string(500'000, 'x');
    std::vector<engine::Packet> flood;
    for (int i = 0; i < kFloodCount; ++i) {
        // The relay is the host's to make; a guest's copies must not take the session's view. Umpires stay.
        const char* made = i % 2 == 0 ? "online/relay.json" : "characters/umpire.json";
        flood.emplace_back(engine::InstantiatePacket{made, {}, {1, 0, 0, 0}, 0, {GuestId(i)}});
    }
    for (int i = 0; i < kFloodCount; ++i) {
        flood.emplace_back(engine::CallPacket{engine::NetworkViewId{static_cast<std::uint32_t>(i)},
                                              "RPC_SetNetworkViewIDs", engine::MakeRemoteArguments(i, i, i, i)});
    }
    for (int i = 0; i < 20; ++i) {
        flood.emplace_back(engine::CallPacket{_sessionView, longName, {}});
    }
    for (std::size_t i = 0; i < flood.size(); ++i) {
        Say(flood[i]);
        if (i % 200 == 199) {
            _peer.Flush();
            RunNetworkFrames(1);
        }
    }
    std::size_t longestLine = 0;
    const engine::LogSink sink(
        [&](const engine::LogEntry& entry) { longestLine = std::max(longestLine, entry.text.size()); });
    _peer.Flush();
    RunNetworkFrames(60);

    EXPECT_LE(longestLine, kLongestLogLine);
    EXPECT_GT(engine::Network::Get().PeerObjectCount(), 0);
    EXPECT_LE(engine::Network::Get().PeerObjectCount(), kMostPeerObjects);
    EXPECT_EQ(MultiplayerManager::Get().View().ViewId(), _sessionView) << "the guest took the session's view";
    EXPECT_TRUE(MultiplayerManager::IsConnected());

    _peer.Close();
    RunNetworkUntil([] { return !MultiplayerManager::IsConnected(); }, "the host to see the guest leave");
    RunNetworkFrames(2);
    EXPECT_EQ(engine::Network::Get().PeerObjectCount(), 0);
}

TEST_F(HostilePeer, APeerOfAnotherVersionIsSentAwayAndTheHostWaitsForAnother) {
    ExpectError("The peer plays game");
    Say(engine::CallPacket{_sessionView, "RPC_CompareVersions",
                           engine::MakeRemoteArguments(MultiplayerManager::GameVersion() + 1,
                                                       MultiplayerManager::RosterVersion(), false)});
    _peer.Flush();
    RunNetworkUntil([this] { return _wasSentAway; }, "the host to send the peer away");

    EXPECT_TRUE(MultiplayerManager::Shared().IsVersionMismatch);
    EXPECT_FALSE(MultiplayerManager::IsConnected());
    EXPECT_TRUE(MultiplayerManager::HasConnection()) << "the host went on hosting";

    // A guest of the same game is welcome after him.
    engine::PeerLink next;
    ASSERT_EQ(next.Connect("127.0.0.1", _port), engine::NetworkError::NoError);
    RunNetworkUntil(
        [&] {
            while (const std::optional<engine::LinkEvent> event = next.Poll()) {
                _wasSentAway = event->kind != engine::LinkEvent::Kind::Connected &&
                               event->kind != engine::LinkEvent::Kind::Received;
            }
            return MultiplayerManager::IsConnected();
        },
        "the next guest");
}

// A friend who typed the address of a player who looks for a ranked match: neither would ever hear of the other on his
// own screen. He is sent away unannounced, and the one who hosts waits on; a guest who wants the same kind is let in.
TEST_F(HostilePeer, APeerWhoLooksForTheOtherKindOfMatchIsSentAwayAndTheHostWaitsForAnother) {
    bool isAnnounced = false;
    MultiplayerManager::Get().onPlayerConnected.Add(&MultiplayerManager::Get(), [&] { isAnnounced = true; });
    Say(engine::CallPacket{
        _sessionView, "RPC_CompareVersions",
        engine::MakeRemoteArguments(MultiplayerManager::GameVersion(), MultiplayerManager::RosterVersion(), true)});
    _peer.Flush();
    RunNetworkUntil([this] { return _wasSentAway; }, "the host to send the peer away");
    EXPECT_FALSE(isAnnounced);
    EXPECT_FALSE(MultiplayerManager::Shared().IsVersionMismatch);
    EXPECT_FALSE(MultiplayerManager::IsConnected());
    EXPECT_TRUE(MultiplayerManager::HasConnection()) << "the host went on hosting";

    engine::PeerLink next;
    engine::NetworkViewId view;
    ASSERT_EQ(next.Connect("127.0.0.1", _port), engine::NetworkError::NoError);
    RunNetworkUntil(
        [&] {
            while (const std::optional<engine::LinkEvent> event = next.Poll()) {
                const std::optional<engine::Packet> packet = event->kind == engine::LinkEvent::Kind::Received
                                                                 ? engine::DecodePacket(event->bytes)
                                                                 : std::nullopt;
                const auto* spawn = packet ? std::get_if<engine::InstantiatePacket>(&*packet) : nullptr;
                if (spawn != nullptr && !spawn->views.empty()) {
                    view = spawn->views.front();
                }
            }
            return view.IsAssigned();
        },
        "the next guest");
    next.Send(engine::EncodePacket(
                  engine::CallPacket{view, "RPC_CompareVersions",
                                     engine::MakeRemoteArguments(MultiplayerManager::GameVersion(),
                                                                 MultiplayerManager::RosterVersion(), false)}),
              true);
    next.Flush();
    RunNetworkUntil([&] { return isAnnounced; }, "the host to announce the next guest");
    EXPECT_TRUE(MultiplayerManager::IsConnected());
}

}  // namespace
}  // namespace game
