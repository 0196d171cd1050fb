#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/net/network.h"
#include "engine/net/packet.h"
#include "engine/net/peer_link.h"
#include "game/characters/figures/character.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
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
                if (const auto* call = packet ? std::get_if<engine::CallPacket>(&*packet) : nullptr) {
                    _heard.push_back(*call);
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
    /// The calls that the host made on the guest's side, in order.
    std::vector<engine::CallPacket> _heard;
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

// The switch of the debug page holds back every remote call, a figure's as much as the menus'.
TEST_F(HostilePeer, AFiguresCallsGoOutOnlyWhileTheRemoteCallsAreSwitchedOn) {
    engine::Node* node = engine::InstantiateTemplate("characters/umpire.json");
    ASSERT_NE(node, nullptr);
    engine::NetworkView& view = *node->GetComponent<engine::NetworkView>();
    view.SetViewId(engine::Network::Get().AllocateViewId());
    Character& figure = *node->GetComponent<Character>();
    RunNetworkFrames(1);
    const auto isTheFigures = [&](const engine::CallPacket& call) { return call.view == view.ViewId(); };
    const auto heardOfTheFigure = [&] { return std::ranges::count_if(_heard, isTheFigures); };

    MultiplayerManager::Get().ToggleEnableRPCs();
    figure.SendRPC("RPC_HideInjuryIcon", engine::RemoteCallMode::Others, {});
    MultiplayerManager::Get().ToggleEnableRPCs();
    figure.SendRPC("RPC_ShowInjuryIcon", engine::RemoteCallMode::Others, {});
    RunNetworkUntil([&] { return heardOfTheFigure() > 0; }, "the figure's call");
    RunNetworkFrames(10);

    ASSERT_EQ(heardOfTheFigure(), 1);
    EXPECT_EQ(std::ranges::find_if(_heard, isTheFigures)->name, "RPC_ShowInjuryIcon");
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

// A guest who goes before the versions are compared, as an older game does when it finds that they differ, was never
// announced: the host waits on for another, as its screen says, and a guest after him is welcome.
TEST_F(HostilePeer, AGuestWhoGoesBeforeTheVersionsAreComparedLeavesTheHostHosting) {
    _peer.Close();
    RunNetworkUntil([] { return !MultiplayerManager::IsConnected(); }, "the host to see the guest go");
    RunNetworkFrames(60);
    EXPECT_TRUE(MultiplayerManager::HasConnection()) << "the host went on hosting";

    engine::PeerLink next;
    ASSERT_EQ(next.Connect("127.0.0.1", _port), engine::NetworkError::NoError);
    RunNetworkUntil(
        [&] {
            while (next.Poll()) {
            }
            return MultiplayerManager::IsConnected();
        },
        "the next guest");
}

// A game of version 1 knows the versions' words without the kind of match, and no others: it must hear, in those
// words, that the games differ, and say the same in its answer, rather than both wait for good on words unheard.
TEST_F(HostilePeer, AGuestOfAnOlderGameHearsThatTheGamesDifferAndIsSentAwayAndTheHostWaitsForAnother) {
    constexpr int kOlderGame = 1;
    ExpectError("The peer plays game");
    bool isAnnounced = false;
    MultiplayerManager::Get().onPlayerConnected.Add(&MultiplayerManager::Get(), [&] { isAnnounced = true; });
    const auto isTheOlderWords = [](const engine::CallPacket& call) {
        return call.name == "RPC_CompareVersions" && call.arguments.size() == 2;
    };
    RunNetworkUntil([&] { return std::ranges::any_of(_heard, isTheOlderWords); }, "the host's words for an older game");
    const engine::CallPacket& words = *std::ranges::find_if(_heard, isTheOlderWords);
    EXPECT_EQ(words.arguments,
              engine::MakeRemoteArguments(MultiplayerManager::GameVersion(), MultiplayerManager::RosterVersion()));
    EXPECT_NE(MultiplayerManager::GameVersion(), kOlderGame) << "the older game would take the host for its own";

    Say(engine::CallPacket{_sessionView, "RPC_CompareVersions",
                           engine::MakeRemoteArguments(kOlderGame, MultiplayerManager::RosterVersion())});
    _peer.Flush();
    RunNetworkUntil([this] { return _wasSentAway; }, "the host to send the peer away");
    EXPECT_FALSE(isAnnounced);
    EXPECT_TRUE(MultiplayerManager::Shared().IsVersionMismatch);
    EXPECT_FALSE(MultiplayerManager::IsConnected());
    EXPECT_TRUE(MultiplayerManager::HasConnection()) << "the host went on hosting";
}

/// A game of version 1 that hosts, played by the test, and this game, which joins it.
class AnOlderHost : public EngineTest {
protected:
    static constexpr int kOlderGame = 1;

    void SetUp() override {
        ASSERT_EQ(_host.Listen(0), engine::NetworkError::NoError);
        MultiplayerManager::Get();
        auto& guest = MultiplayerManager::Shared().GuestConnection;
        guest = std::make_shared<Networking::Client>();
        guest->Init(PeerAddress{"127.0.0.1", _host.Port()}, 0, 0, false, MultiplayerManager::GameVersion(),
                    MultiplayerManager::RosterVersion());
    }

    void RunNetworkUntil(const std::function<bool()>& isDone, const std::string& goal) {
        support::RunUntilInRealTime(
            *this,
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                HearTheGuest();
                return isDone();
            },
            goal);
    }

    /// Greets the guest as such a host does, with its relay and its versions, and notes what the guest says.
    void HearTheGuest() {
        while (const std::optional<engine::LinkEvent> event = _host.Poll()) {
            if (event->kind == engine::LinkEvent::Kind::Connected) {
                Say(engine::InstantiatePacket{"online/relay.json", {}, {}, 0, {kRelayView}});
                Say(engine::CallPacket{kRelayView, "RPC_CompareVersions",
                                       engine::MakeRemoteArguments(kOlderGame, MultiplayerManager::RosterVersion())});
                _host.Flush();
            } else if (event->kind == engine::LinkEvent::Kind::Received) {
                const std::optional<engine::Packet> packet = engine::DecodePacket(event->bytes);
                if (const auto* call = packet ? std::get_if<engine::CallPacket>(&*packet) : nullptr) {
                    _heard.push_back(*call);
                }
            }
        }
    }

    void Say(const engine::Packet& packet) { _host.Send(engine::EncodePacket(packet), true); }

    /// An id as a host allocates it.
    static constexpr engine::NetworkViewId kRelayView{3};
    engine::PeerLink _host;
    std::vector<engine::CallPacket> _heard;
};

// Joined, such a host says the versions' words without the kind of match, and understands no others: the guest answers
// in those words, so that the host hears that the games differ, and leaves, rather than wait for words never said.
TEST_F(AnOlderHost, HearsInItsOwnWordsThatTheGamesDifferAndTheGuestLeaves) {
    ExpectError("The peer plays game");
    bool isAnnounced = false;
    MultiplayerManager::Get().onConnectedToServer.Add(&MultiplayerManager::Get(), [&] { isAnnounced = true; });
    RunNetworkUntil([this] { return !_heard.empty(); }, "the guest's answer");
    EXPECT_EQ(_heard.front().name, "RPC_CompareVersions");
    EXPECT_EQ(_heard.front().arguments,
              engine::MakeRemoteArguments(MultiplayerManager::GameVersion(), MultiplayerManager::RosterVersion()));
    EXPECT_NE(MultiplayerManager::GameVersion(), kOlderGame) << "the older host would take the guest for its own";
    RunNetworkUntil([] { return !MultiplayerManager::HasConnection(); }, "the guest to leave");
    EXPECT_TRUE(MultiplayerManager::Shared().IsVersionMismatch);
    EXPECT_FALSE(isAnnounced);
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
