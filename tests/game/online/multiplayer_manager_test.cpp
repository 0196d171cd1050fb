/*
 * Plays both sides of an online session within one process, then checks the arithmetic that the
 * session relies on. The peer is imitated by calling its entry points directly, a barrier notice
 * as a remote call and an input packet as raw bytes, so these tests connect no second game.
 * Barriers, starts and stops are settled by the passing of frames, so the number of frames run
 * before an expectation is part of what is tested. Hosting decides whether a result is ranked,
 * ranked results move the rating in the settings, and the leaderboards are built from games kept
 * in the same settings.
 */
#include "game/online/multiplayer_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network_view.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/input/input_utils.h"
#include "game/online/float_compression.h"
#include "game/online/network_input.h"
#include "game/online/ranked_results.h"
#include "game/online/rpc_manager.h"
#include "game/online/skill_rating.h"
#include "game/online/state_sync_network_view.h"
#include "game/platform/leaderboards/stats_tasks.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace game {
namespace {

using Multiplayer = EngineTest;

TEST_F(Multiplayer, OfflineBarriersCompleteInOrderOneLinkOfAChainAFrame) {
    std::string passed;
    // Each handler appends one letter, so the string records both which handlers ran and in what
    // order. The inner barrier is opened from within a running handler, which means that the set
    // of barriers grows while a pass is going through it.
    MultiplayerManager::NewBarrier(BarrierId::ResetReady, [&] {
        passed += 'a';
        MultiplayerManager::NewBarrier(BarrierId::OnPlayReset, [&] { passed += 'c'; });
    });
    MultiplayerManager::NewBarrier(BarrierId::Setup, [&] { passed += 'b'; });
    // Even with no peer to wait for, opening a barrier does not run its handler inside the call:
    // that is left to the next frame, so code after NewBarrier can still finish its own work
    // first.
    EXPECT_EQ(passed, "");
    RunFrames(1);
    // Both barriers opened before the frame have passed, but not the one that the first handler
    // opened during it. It follows a frame later, which turns "ab" into "abc".
    EXPECT_EQ(passed, "ab");
    RunFrames(1);
    EXPECT_EQ(passed, "abc");
}

TEST_F(Multiplayer, EachNoticeOfThePeerLetsExactlyOneOpeningPass) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    // From here the manager counts as having a peer, so a barrier is held until a notice arrives.
    // Without this call the first opening below would pass by itself, as it does offline.
    manager.ClientStarts();
    int passed = 0;
    const auto openAndWait = [&] {
        MultiplayerManager::NewBarrier(BarrierId::ResetPlay, [&] { ++passed; });
        // Several frames are run, not one, so that a barrier passing late without a notice would
        // be caught as well.
        RunFrames(3);
    };
    openAndWait();
    EXPECT_EQ(passed, 0);

    // The peer is a whole play ahead.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::ResetPlay);
    // Notices are counted and not merged into a flag. The opening above is still waiting and two
    // more follow, so three openings share two notices: passed reaches 2 and one opening stays
    // held.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::ResetPlay);
    openAndWait();
    openAndWait();
    EXPECT_EQ(passed, 2);

    // Ending the connection releases the opening still held instead of dropping it: with no peer
    // left to wait for, its handler runs within a frame and passed goes from 2 to 3.
    manager.StartDestroyConnection();
    RunFrames(1);
    EXPECT_EQ(passed, 3);
}

TEST_F(Multiplayer, ABarrierThePeerNeverReachesIsDroppedUnrunAndACancelledNoticeLetsNothingPass) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    manager.ClientStarts();
    int passed = 0;
    // The peer reached this one, and then both sides gave it up.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::InitializeMenu);
    // The notice came before any opening and would have been kept for the next one. Cancelling has
    // to remove it too, or the opening below would pass at once and leave passed at 1.
    manager.CancelBarrier(BarrierId::InitializeMenu);
    MultiplayerManager::NewBarrier(BarrierId::InitializeMenu, [&] { ++passed; });
    RunFrames(3);
    EXPECT_EQ(passed, 0);

    // Two minutes of waiting, and then a little more.
    ExpectError("Removing expired barrier: InitializeMenu");
    // The cast drops any fraction of a frame, so the two extra frames, with the three already run,
    // carry the wait past the limit and through the pass that removes the barrier.
    RunFrames(static_cast<int>(120.0f / engine::kFrameSeconds) + 2);
    // The expired barrier is really gone, and its handler was not run on the way out. The notice
    // sent next therefore finds nothing open and is stored.
    EXPECT_EQ(manager.BarriersCount(), 0);
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::InitializeMenu);
    RunFrames(2);
    EXPECT_EQ(passed, 0);
    // The late notice waits for the next meeting of that name, which passes at once.
    MultiplayerManager::NewBarrier(BarrierId::InitializeMenu, [&] { ++passed; });
    RunFrames(1);
    EXPECT_EQ(passed, 1);
}

TEST_F(Multiplayer, ABarrierThatThePeerReachedFirstPassesInThePassOfTheHandlerThatOpensIt) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    manager.ClientStarts();
    std::string passed;
    // The peer is through the reset and waits at the play's first meeting.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::ResetReady);
    // Two notices are in hand before anything is opened. In the single frame below, ResetReady
    // passes, its handler opens OnPlayReset, and that passes in the same frame because its notice
    // is already there. Offline the same chain takes one frame for each link. ObjectsSetup, opened
    // beside it without a notice, has to wait.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::OnPlayReset);
    MultiplayerManager::NewBarrier(BarrierId::ResetReady, [&] {
        passed += 'a';
        MultiplayerManager::NewBarrier(BarrierId::OnPlayReset, [&] { passed += 'b'; });
        MultiplayerManager::NewBarrier(BarrierId::ObjectsSetup, [&] { passed += 'c'; });
    });
    RunFrames(1);
    EXPECT_EQ(passed, "ab");
    // The count lags behind the handlers. As the frame began, ResetReady was open and OnPlayReset
    // had a notice without an opening, which makes two, although by now ObjectsSetup alone is
    // waiting.
    EXPECT_EQ(manager.BarriersCount(), 2)
        << "the debug page counts the open barrier and the peer's notice as the frame began";
    RunFrames(2);
    EXPECT_EQ(passed, "ab") << "a meeting the peer had not reached passed without him";
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::ObjectsSetup);
    RunFrames(1);
    EXPECT_EQ(passed, "abc");
}

TEST_F(Multiplayer, APeersNoticeThatComesAsTheBarrierExpiresGoesWithItAndLetsNoLaterMeetingPass) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    manager.ClientStarts();
    int passed = 0;
    // Taken before the barrier is opened, so the time measured is at least as long as the
    // barrier's own wait. The run below stops at the first frame beyond 120 seconds and gives up
    // after about 130.
    const float opened = engine::Time::Real();
    MultiplayerManager::NewBarrier(BarrierId::ChoosePitcherSyncRoster, [&] { ++passed; });
    RunUntil([&] { return engine::Time::Real() - opened > 120.0f; }, "two minutes of waiting",
             static_cast<int>(130.0f / engine::kFrameSeconds));
    // The pass of this frame found it expired; the peer's notice comes before the next.
    EXPECT_EQ(manager.BarriersCount(), 1);
    // This notice meets a barrier that has expired but is still listed, and the two must be
    // removed together. A notice that arrives after the removal is a different case: it is kept
    // and lets the next meeting of that name pass.
    manager.RPC_Barrier_OnPeerIsReady(BarrierId::ChoosePitcherSyncRoster);
    ExpectError("Removing expired barrier: ChoosePitcherSyncRoster");
    RunFrames(2);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(manager.BarriersCount(), 0);

    // A fresh opening under the same name shows whether the notice outlived the expired barrier.
    // If it had, passed would become 1 here without any word from the peer.
    MultiplayerManager::NewBarrier(BarrierId::ChoosePitcherSyncRoster, [&] { ++passed; });
    RunFrames(3);
    EXPECT_EQ(passed, 0) << "the expired meeting's notice let the next one pass without the peer";
}

TEST_F(Multiplayer, ABarrierWhoseHandlerFailsRunsItAgainOnTheNextPassUntilItSucceeds) {
    int tries = 0;
    int passedAfter = 0;
    // The exception does not escape from RunFrames. It becomes a logged error with the same text,
    // and the barrier stays in place to be tried again, so a handler must be able to bear being
    // run from its start more than once.
    ExpectError("the figures are not made yet");
    MultiplayerManager::NewBarrier(BarrierId::ObjectsCreated, [&] {
        if (++tries == 1) {
            throw std::runtime_error("the figures are not made yet");
        }
    });
    MultiplayerManager::NewBarrier(BarrierId::CharacterSetup, [&] { ++passedAfter; });
    RunFrames(1);
    EXPECT_EQ(tries, 1);
    RunFrames(1);
    EXPECT_EQ(tries, 2);
    // This is checked only after the second frame, so the test does not settle whether a failing
    // handler delays the barriers opened after it. It does require that they pass exactly once,
    // even though a neighbour was run twice.
    EXPECT_EQ(passedAfter, 1);
    RunFrames(3);
    EXPECT_EQ(tries, 2) << "a handler that succeeded ran again";
    EXPECT_EQ(passedAfter, 1);
    EXPECT_EQ(MultiplayerManager::Get().BarriersCount(), 0);
}

TEST(ConnectionErrors, TakeTheNameOfTheNetworksErrorOrAreUnknown) {
    using engine::NetworkError;
    // The known codes are sparse, so the unknown ones are chosen right beside them: 17 and 19
    // around 18, 20 below 21, 72 below 73, and -6 below -5. A conversion by range or by offset
    // would give one of these a wrong name.
    const std::pair<int, ConnectionError> cases[] = {
        {-5, ConnectionError::InternalDirectConnectFailed},
        {-1, ConnectionError::AlreadyConnectedToAnotherServer},
        {0, ConnectionError::NoError},
        {15, ConnectionError::ConnectionFailed},
        {18, ConnectionError::TooManyConnectedPlayers},
        {21, ConnectionError::RSAPublicKeyMismatch},
        {73, ConnectionError::NATPunchthroughFailed},
        {17, ConnectionError::Unknown},
        {19, ConnectionError::Unknown},
        {20, ConnectionError::Unknown},
        {70, ConnectionError::Unknown},
        {72, ConnectionError::Unknown},
        {-6, ConnectionError::Unknown},
    };
    for (const auto& [network, game] : cases) {
        EXPECT_EQ(NetworkConnectionErrorExt::AsGameConnectionError(static_cast<NetworkError>(network)), game)
            << network;
    }
}

TEST_F(Multiplayer, AServerThatCannotStartIsReportedAndForgotten) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    bool hasFailed = false;
    manager.onHostFailed.Add(&manager, [&] { hasFailed = true; });
    // If this cannot have the game's port, somebody else has it.
    engine::Network rival;
    rival.StartServer(25000);

    ExpectError("Network.InitializeServer failed");
    // No frame runs between this call and the checks, so the failure is both reported and cleaned
    // up inside Host. The rival has to stay alive until then, since it may be what holds the port.
    manager.Host(0, false);
    EXPECT_TRUE(hasFailed);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
}

TEST_F(Multiplayer, HostingAgainTearsTheFirstServerDownFirstAndAStopLeavesNothingBehind) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    auto& shared = MultiplayerManager::Shared();
    // Any free port, so that no other run's server stands in the way.
    engine::Reflected::Of(manager).FindField("_enginePort").Set(0);
    manager.Host(0, false);
    const auto first = shared.HostConnection;
    ASSERT_TRUE(first);
    // A second Host while a server stands is ignored as a whole: the connection stays the same,
    // and the request for a ranked game does not leak into the friendly one already running.
    manager.Host(0, true);
    EXPECT_EQ(shared.HostConnection, first) << "a server is never replaced behind its back";
    EXPECT_FALSE(MultiplayerManager::IsRankedGame());

    // Unlike Host, this replaces the standing server, by stopping the old one and then starting
    // anew. That is spread over frames, so the new connection is looked for only after a few have
    // run.
    manager.HostRankedMatch();
    RunFrames(3);
    ASSERT_TRUE(shared.HostConnection);
    EXPECT_NE(shared.HostConnection, first);
    EXPECT_TRUE(MultiplayerManager::IsRankedGame());

    manager.StartDestroyConnection();
    RunFrames(3);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    EXPECT_FALSE(MultiplayerManager::IsRankedGame()) << "nothing is ranked once its server is gone";
    EXPECT_FALSE(MultiplayerManager::IsConnected());
    EXPECT_FALSE(shared.HasSentUnansweredInvite);

    // With nothing left, a stop runs through at once.
    manager.StartDestroyConnection();
    // Since the stop before it had nothing to wait for, the new server is there without a frame in
    // between, where the ranked one above was given three.
    manager.HostFriendlyMatch();
    EXPECT_TRUE(shared.HostConnection);
    EXPECT_FALSE(MultiplayerManager::IsRankedGame());
    manager.StartDestroyConnection();
    RunFrames(3);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
}

// The order of the packets matters. The first one sets the axis to -1.0 and the network input
// keeps that between packets, so each bad packet after it must leave the value standing. Run on
// their own, the bad packets would have no earlier value to preserve.
TEST_F(Multiplayer, TheInputStreamSkipsStrangersAndDropsImpossibleRecords) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    RunFrames(1);
    const auto stick = [&](std::vector<std::uint8_t> packet) {
        manager.InputSyncNetworkView().ReadStream(packet);
        return manager.NetworkInput().GetAxis(InputUtils::GetInputName(InputUtils::eInput::AnalogHorizontal, 4));
    };
    // A camera's record, then the stick of device 1 fully to the left.
    EXPECT_EQ(stick({2, 0x10, 0, 0x60, 1, 0, 0, 0, 0x81, 0, 0, 0, 0, 0x20, 1}), -1.0f);
    EXPECT_TRUE(manager.NetworkInput().GetButton(InputUtils::GetInputName(InputUtils::eInput::Fielding_Throw, 4)));

    // An unknown type, an unknown device, an unknown scheme, a packet cut short.
    EXPECT_EQ(stick({2, 0x70, 0x60, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), -1.0f);
    EXPECT_EQ(stick({1, 0x60, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), -1.0f);
    EXPECT_EQ(stick({1, 0x60, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}), -1.0f);
    EXPECT_EQ(stick({1, 0x60, 1, 0}), -1.0f);
}

TEST_F(Multiplayer, ARankedResultMovesThisPlayersRatingAndKeepsItForTheNextRun) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    engine::Reflected::Of(manager).FindField("_enginePort").Set(support::FreeUdpPort());
    manager.MainPlayerSR = SkillRatingCalculator::kInitialSR;

    // A friendly match moves nothing.
    manager.Host(0, false);
    manager.BookRankedResult(true, 3, 2);
    EXPECT_EQ(manager.MainPlayerSR, SkillRatingCalculator::kInitialSR);
    manager.StartDestroyConnection();
    // The stop must be complete before hosting again, because Host does nothing while a connection
    // still stands. The session would then stay friendly and the ranked result below would not
    // count.
    RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the end of the session");

    // A win by one run at home, against an opponent who has no rating yet.
    manager.Host(0, true);
    ASSERT_TRUE(MultiplayerManager::IsRankedGame());
    manager.BookRankedResult(true, 3, 2);
    EXPECT_EQ(manager.MainPlayerSR, 1011u);
    EXPECT_EQ(engine::Global<engine::Settings>().GetInt(MultiplayerManager::kSkillRatingSetting), 1011);
    // The same result, seen by the visitor.
    manager.MainPlayerSR = SkillRatingCalculator::kInitialSR;
    // The score keeps its order, home runs first, and only the flag changes sides. At 3 to 2 the
    // visitor has lost, so he drops the 11 points that the home player gained.
    manager.BookRankedResult(false, 3, 2);
    EXPECT_EQ(manager.MainPlayerSR, 989u);
}

// No service keeps the ranked games on this platform: the leaderboards are made of those kept on this machine once
// there are any, this player's row and one for each opponent, and made up before.
TEST_F(Multiplayer, TheRankedBoardsAreTheGamesKeptOnThisMachine) {
    using Board = LeaderboardData::eBoardId;
    engine::Global<engine::Settings>().SetString(RankedResult::kSetting, "");
    RetrieveStatsByRankTask madeUp(framework::Device::LocalPadDevice1, 1, Board::Wins, false);
    // One Execute call finishes the task, so its rows can be read straight away without running
    // frames.
    madeUp.Execute(0.0f);
    ASSERT_EQ(madeUp.Stats.size(), 15u);
    EXPECT_TRUE(madeUp.Stats.front().GamerTag.starts_with("PlaceHolder"));

    RankedResult::Keep({.player = "Ada Pell",
                        .opponent = "Rio Vance",
                        .runsFor = 3,
                        .runsAgainst = 2,
                        .rating = 1011,
                        .opponentRating = 989});
    RankedResult::Keep({.player = "Ada Pell",
                        .opponent = "Kit Marlow",
                        .runsFor = 0,
                        .runsAgainst = 5,
                        .rating = 998,
                        .opponentRating = 1013});
    // A line that no game wrote is left out.
    engine::Global<engine::Settings>().SetString(
        RankedResult::kSetting, engine::Global<engine::Settings>().GetString(RankedResult::kSetting) + "x y\n");
    // This game is kept after the bad line, so reading must skip that line and carry on. If it
    // stopped there, the player would have one win and not two.
    RankedResult::Keep({.player = "Ada Pell",
                        .opponent = "Rio Vance",
                        .runsFor = 1,
                        .runsAgainst = 0,
                        .rating = 1009,
                        .opponentRating = 978});

    // The three games were 3-2, 0-5 and 1-0, which give two wins, one loss and 3 + 0 + 1 = 4 runs.
    // The rating is not summed: it is the one from the latest game, 1009.
    RetrieveUserStatsTask own(framework::Device::LocalPadDevice1, Board::Wins, false);
    own.Execute(0.0f);
    EXPECT_EQ(own.Stats.GamerTag, "Ada Pell");
    EXPECT_EQ(own.Stats.Rank, 1u);
    EXPECT_EQ(own.Stats.Wins, 2);
    EXPECT_EQ(own.Stats.Losses, 1);
    EXPECT_EQ(own.Stats.Runs, 4);
    EXPECT_EQ(own.Stats.SkillRating, 1009);

    RetrieveStatsByRankTask byWins(framework::Device::LocalPadDevice1, 1, Board::Wins, false);
    byWins.Execute(0.0f);
    ASSERT_EQ(byWins.Stats.size(), 3u);
    // The order follows the number of wins and not the share of them: one win from one game is a
    // WinPer of 1.0, yet it ranks below the player's two wins from three.
    EXPECT_EQ(byWins.Stats[1].GamerTag, "Kit Marlow");
    EXPECT_EQ(byWins.Stats[1].Rank, 2u);
    EXPECT_DOUBLE_EQ(byWins.Stats[1].WinPer, 1.0);
    EXPECT_EQ(byWins.Stats[2].GamerTag, "Rio Vance");
    EXPECT_EQ(byWins.Stats[2].Losses, 2);
    EXPECT_EQ(byWins.Stats[2].SkillRating, 978);
    // By runs the opponent who scored five leads.
    RetrieveStatsByRankTask byRuns(framework::Device::LocalPadDevice1, 1, Board::Runs, false);
    byRuns.Execute(0.0f);
    EXPECT_EQ(byRuns.Stats.front().GamerTag, "Kit Marlow");

    // An opponent who goes by the player's own name has a row of his own, with his side's line of the game.
    RankedResult::Keep({.player = "Ada Pell",
                        .opponent = "Ada Pell",
                        .runsFor = 2,
                        .runsAgainst = 1,
                        .rating = 1020,
                        .opponentRating = 990,
                        .own = {.atBats = 4, .hits = 2, .doubles = 1, .homeRuns = 1},
                        .theirs = {.strikeouts = 5, .outs = 9, .earnedRuns = 2}});
    RetrieveStatsByRankTask withNamesake(framework::Device::LocalPadDevice1, 1, Board::Wins, false);
    withNamesake.Execute(0.0f);
    ASSERT_EQ(withNamesake.Stats.size(), 4u);
    EXPECT_EQ(withNamesake.Stats[0].Wins, 3);
    // Only the last game has a batting line, and the earlier ones add nothing to the averages. Two
    // hits in four at-bats give 0.5. One double and one home run make 2 + 4 = 6 bases, and 6 / 4
    // gives 1.5.
    EXPECT_DOUBLE_EQ(withNamesake.Stats[0].AVG, 0.5);
    EXPECT_DOUBLE_EQ(withNamesake.Stats[0].SluggingPer, 1.5);
    // The search starts at the second row because the player's own row leads the board with the
    // same tag and would be found first.
    const auto namesake = std::ranges::find_if(withNamesake.Stats.begin() + 1, withNamesake.Stats.end(),
                                               [](const LeaderboardData& row) { return row.GamerTag == "Ada Pell"; });
    ASSERT_NE(namesake, withNamesake.Stats.end());
    EXPECT_EQ(namesake->Strikeouts, 5);
    // Nine outs are three innings, so two earned runs come to 2 * 9 / 3 = 6.0 over nine innings.
    EXPECT_DOUBLE_EQ(namesake->ERA, 6.0);
    engine::Global<engine::Settings>().SetString(RankedResult::kSetting, "");
}

/// The gate of the remote calls, with the debug flag or without it.
class RemoteCallGate : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    // The flag is a launch argument, so it has to reach the base class before the engine starts.
    // GoogleTest sets the parameter before it builds the fixture, which is why GetParam can be
    // used here. The test dereferences RPCManager::Instance() without a check, so the manager must
    // exist by the end of this constructor.
    RemoteCallGate()
        : EngineTest({.arguments = GetParam() ? std::vector<std::string>{GlobalData::kDebugArgument}
                                              : std::vector<std::string>{}}) {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        MultiplayerManager::Get();
        RunFrame();
    }
};

TEST_P(RemoteCallGate, CountsWhatItLetsThroughByNameOnlyWithTheDebugFlag) {
    RPCManager& gate = *RPCManager::Instance();
    engine::NetworkView& view = *engine::CreateNode("Sender")->AddComponent<engine::NetworkView>();
    const auto send = [&](std::string_view name) {
        RPCManager::SendRPC(view, eRPCType::Audio, name, engine::RemoteCallMode::Others, {});
    };
    gate.Enabled = true;
    send("RPC_First");
    send("RPC_Second");
    send("RPC_First");
    gate.Enabled = false;
    // Sent with the gate closed, this call must not be counted. Otherwise the total would be 4 and
    // RPC_Second would stand at 2.
    send("RPC_Second");

    const bool isCounting = GetParam();
    // Without the debug flag the total stays 0 even for calls sent while the gate is open, so a
    // zero here does not mean that nothing was sent.
    EXPECT_EQ(gate.TotalRPCSent(), isCounting ? 3 : 0);
    using Counts = std::map<std::string, int>;
    const Counts counted = isCounting ? Counts{{"RPC_First", 2}, {"RPC_Second", 1}} : Counts{};
    EXPECT_EQ(gate.TotalRPCSentPerName(), counted);
    // A fresh count by name; the total goes on.
    gate.Reset();
    EXPECT_TRUE(gate.TotalRPCSentPerName().empty());
    EXPECT_EQ(gate.TotalRPCSent(), isCounting ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(DebugFlag, RemoteCallGate, ::testing::Bool());

TEST(SkillRatings, MoveByTheSurpriseOfTheResult) {
    EXPECT_EQ(SkillRatingCalculator::ComputeSR(1, 0, 1000, 0, 0), 1012);
    // The 12 points gained in the case above would, taken off 110, leave 98. The expected 100
    // shows that the fall is stopped there.
    EXPECT_EQ(SkillRatingCalculator::ComputeSR(0, 110, 110, 0, 0), 100);
    int home = 1000;
    int away = 1000;
    // Both ratings are changed in place. The winner gains what the loser gives up, 11 points, so
    // their sum stays 2000.
    Ranking::UpdateSkillRatings(home, away, 3, 2, 24);
    EXPECT_EQ(home, 1011);
    EXPECT_EQ(away, 989);
}

TEST(FixedPoint, ClampsAndRoundsHalvesToEvenSoBothDevicesAgree) {
    struct Case {
        float value;
        int range;
        int expected;
    };
    // With a range of 32767 the scale is one, so 2.5, 3.5 and -2.5 reach the rounding as exact
    // halves and go to 2, 4 and -2. With 256, 1.5 becomes 1.5 * 32767 / 256, about 191.99, hence
    // 192. Values out of range stop at 32767 on either side, so -32768 is not produced.
    const Case shorts[] = {{300.0f, 256, 32767}, {256.0f, 256, 32767}, {-300.0f, 256, -32767}, {1.5f, 256, 192},
                           {2.5f, 32767, 2},     {3.5f, 32767, 4},     {-2.5f, 32767, -2}};
    for (const Case& each : shorts) {
        EXPECT_EQ(FloatCompression::FloatToShort(each.value, each.range), each.expected) << each.value;
    }
    // The scale is 127 here: 0.004 gives 0.508 and rounds up to 1, while 0.003 gives 0.381 and is
    // lost to 0.
    const Case bytes[] = {{0.5f, 1, 64}, {-0.5f, 1, -64}, {0.004f, 1, 1}, {0.003f, 1, 0}, {1.4f, 1, 127}};
    for (const Case& each : bytes) {
        EXPECT_EQ(FloatCompression::FloatToByte(each.value, each.range), each.expected) << each.value;
    }
    // Packing loses a little: the 1.5 that was stored as 192 comes back as about 1.50005.
    EXPECT_FLOAT_EQ(FloatCompression::ShortToFloat(192, 256), 192.0f * 256.0f / 32767.0f);
    EXPECT_FLOAT_EQ(FloatCompression::ByteToFloat(64, 1), 64.0f / 127.0f);
    // A wide range decodes to its own end, not to what an overflowing product would give.
    EXPECT_FLOAT_EQ(FloatCompression::ShortToFloat(32767, 100000), 100000.0f);
    // The product 32767 * 100000 is 3,276,700,000, beyond the 2,147,483,647 that a signed 32-bit
    // integer can hold, so the negative end is checked as well as the positive one.
    EXPECT_FLOAT_EQ(FloatCompression::ShortToFloat(-32767, 100000), -100000.0f);
}

}  // namespace
}  // namespace game
