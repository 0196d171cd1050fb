#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/data/registry.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "support/desktop.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

/// Tells the copy of this program that plays the guest where the host listens.
constexpr const char* kGuestPortVariable = "ZARVO_TEST_GUEST_OF_PORT";

/// One side of a match between two processes on this machine. The network runs on the wall clock, so each frame
/// leaves it a moment, as the game's own loop does.
class Device : public EngineTest {
protected:
    MultiplayerManager& Manager() {
        MultiplayerManager& manager = MultiplayerManager::Get();
        manager.onRankedOpponentTimerUpdate.Add(&manager, [this](int seconds) { heard.push_back(seconds); });
        return manager;
    }
    static void UsePort(MultiplayerManager& manager, int port) {
        engine::Reflected::Of(manager).FindField("_enginePort").Set(port);
    }

    void RunUntilNetwork(const std::function<bool()>& isDone, const std::string& goal) {
        support::RunUntilInRealTime(
            *this,
            [&] {
                // A side that waits at a meeting lives at the game's own pace: the meeting's patience is counted in
                // the game's time, and lasts as long on the wall clock as it does in the game.
                const bool isMeeting = MultiplayerManager::Get().BarriersCount() > 0;
                std::this_thread::sleep_for(isMeeting ? std::chrono::microseconds(16'667)
                                                      : std::chrono::microseconds(1'000));
                return isDone();
            },
            goal);
    }

    void MeetAtTheSetupBarrier() {
        bool hasPassed = false;
        MultiplayerManager::NewBarrier(BarrierId::Setup, [&] { hasPassed = true; });
        RunUntilNetwork([&] { return hasPassed; }, "the peer at the barrier");
    }

    std::vector<int> heard;
};

using TwoDevices = Device;
using GuestDevice = Device;

TEST_F(TwoDevices, MeetAtABarrierAndAnswerEachOthersCalls) {
    MultiplayerManager& manager = Manager();
    EXPECT_FALSE(MultiplayerManager::SendRPC("RPC_IndependantMenu_UpdateRankedOpponentTimer", 10))
        << "a call went out with nobody to hear it";
    const int port = support::FreeUdpPort();
    UsePort(manager, port);
    manager.Host(0, false);
    ASSERT_TRUE(MultiplayerManager::HasConnection());

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    support::ChildProcess guest(
        {"env", std::string(kGuestPortVariable) + "=" + std::to_string(port), self, "--gtest_filter=GuestDevice.*"});
    RunUntilNetwork([] { return MultiplayerManager::IsConnected(); }, "the guest");
    EXPECT_TRUE(MultiplayerManager::IsHost());

    MeetAtTheSetupBarrier();
    // With the remote calls switched off a call is dropped, though the link is up; the guest hears the next one only.
    manager.ToggleEnableRPCs();
    EXPECT_TRUE(MultiplayerManager::SendRPC("RPC_IndependantMenu_UpdateRankedOpponentTimer", 20));
    manager.ToggleEnableRPCs();
    EXPECT_TRUE(MultiplayerManager::SendRPC("RPC_IndependantMenu_UpdateRankedOpponentTimer", 30));
    RunUntilNetwork([&] { return !heard.empty(); }, "the guest's answer");
    EXPECT_EQ(heard, std::vector{31});

    manager.StartDestroyConnection();
    RunUntilNetwork([] { return !MultiplayerManager::HasConnection(); }, "the end of the session");
    // The guest notices the hang-up only while this side still runs.
    RunFrames(probe::kFramesPerSecond);
    std::string said;
    for (std::string line = guest.ReadLine(); !line.empty(); line = guest.ReadLine()) {
        said += line;
    }
    EXPECT_EQ(guest.Wait(), 0) << said;
    EXPECT_NE(said.find("[       OK ] GuestDevice.JoinsMeetsAndAnswers"), std::string::npos) << said;
}

/// The other process of the test above; on its own it has nobody to join.
TEST_F(GuestDevice, JoinsMeetsAndAnswers) {
    const char* port = std::getenv(kGuestPortVariable);
    if (port == nullptr) {
        GTEST_SKIP() << "run by the host's test";
    }
    MultiplayerManager& manager = Manager();
    UsePort(manager, std::atoi(port));
    auto& connection = MultiplayerManager::Shared().GuestConnection;
    connection = std::make_shared<Networking::Client>();
    connection->Init(std::atoi(port), 0, 0, false, MultiplayerManager::GameVersion(),
                     MultiplayerManager::RosterVersion());
    // The host's relay gives both managers the id of their view.
    RunUntilNetwork([&] { return MultiplayerManager::IsConnected() && manager.View().ViewId().IsAssigned(); },
                    "the host");
    EXPECT_TRUE(MultiplayerManager::IsGuest());

    MeetAtTheSetupBarrier();
    RunUntilNetwork([&] { return !heard.empty(); }, "the host's call");
    EXPECT_EQ(heard, std::vector{30});
    EXPECT_TRUE(MultiplayerManager::SendRPC("RPC_IndependantMenu_UpdateRankedOpponentTimer", heard.back() + 1));
    RunUntilNetwork([] { return !MultiplayerManager::IsConnected(); }, "the host to end the session");
}

}  // namespace
}  // namespace game
