/*
 * Drives an animator bridge over a small graph and checks which writes it takes, what survives a
 * reset or a rebuild, how clip events reach their listeners and what goes out to the peer of an
 * online match. Writes go through the bridge into the animator's parameters, and the tests mostly
 * read them back through the bridge. The first fixture builds the figure and its graph; the second
 * adds the view, the gate that counts remote calls and the flags of a connected match. Parameters
 * and states are addressed by hash throughout, so the names in the graph must match those the
 * helper classes hash.
 */
#include "game/animation/animator/animator_bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/animator_graph.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/average_float_value.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::ParameterKind;

// Trackable lets a test pass itself as the owner of the listeners it adds.
class Bridge : public EngineTest, public engine::Trackable {
protected:
    // The options are passed on so that the online fixture can start the run with an argument.
    explicit Bridge(probe::RunOptions options = {}) : EngineTest(std::move(options)) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "throw";
        clip->length = 1.0f;
        // The clip lasts one second, so these times are also normalized times. The last four lie
        // within six thousandths of a second, so that they can fall into a single frame.
        clip->events = {{0.0f, "CatchBall"},
                        {0.102f, "throwball", 1},
                        {0.104f, "switchhands_throw"},
                        {0.106f, "throwball", 2},
                        {0.108f, "ThrowBall"}};
        auto graph = std::make_shared<engine::AnimatorGraph>();
        graph->clips = {clip};
        // The third value is the default a reset goes back to: 2 for "random", nought for those
        // without one.
        graph->parameters = {{"lean", ParameterKind::Float},
                             {"random", ParameterKind::Int, 2.0f},
                             {"Mirror", ParameterKind::Bool},
                             {"isThrow", ParameterKind::Trigger}};
        graph->layers.emplace_back().states.resize(2);
        graph->layers[0].states[0].path = "Idle";
        graph->layers[0].states[1].path = "Throw";
        // The state finds its clip by name, so this has to equal the clip's name above.
        graph->layers[0].states[1].motion.clip = "throw";
        // Compiled once clips, parameters and states are all in place, and before the bridge gets
        // the graph.
        graph->Compile();

        node = engine::CreateNode("Figure");
        bridge = node->AddComponent<AnimatorBridge>();
        bridge->SetAnimator(node->AddComponent<engine::Animator>());
        bridge->SetController(graph);
    }

    // The hash covers the layer's name and the state's path together; the path alone would give
    // another number.
    const int throwState = engine::AnimatorHash("Base Layer.Throw");
    engine::Node* node;
    AnimatorBridge* bridge;
};

TEST_F(Bridge, FloatsAreTruncatedToHundredths) {
    // Cut towards zero, not rounded: -0.129 gives -0.12. The float nearest 0.29 lies just below
    // it, so it is cut to 0.28.
    for (const auto& [written, stored] : {std::pair(0.129f, 0.12f), {-0.129f, -0.12f}, {0.29f, 0.28f}, {1.0f, 1.0f}}) {
        bridge->SetFloat(CommonAnimHelper::LeanHash, written);
        EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), stored);
    }
}

TEST_F(Bridge, ResetSparesOnlyTheMirror) {
    // The last argument marks the write as local to this device.
    bridge->SetBool(CommonAnimHelper::MirrorHash, true, true);
    bridge->SetFloat(CommonAnimHelper::LeanHash, 0.5f);
    bridge->SetInt(CommonAnimHelper::RandomHash, 5);
    bridge->SetTrigger(DefAnimHelper::IsThrowHash);
    bridge->ResetParameters();
    EXPECT_TRUE(bridge->GetBool(CommonAnimHelper::MirrorHash));
    EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), 0.0f);
    // Back to the graph's default of 2, not to nought.
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 2);
    // A trigger that is set but not yet used reads as true, so this shows that the reset took it
    // back.
    EXPECT_FALSE(bridge->GetBool(DefAnimHelper::IsThrowHash));
}

TEST_F(Bridge, AResetAfterTheGraphIsReplacedTakesTheNewGraphsDefaultsAndPlaces) {
    auto other = std::make_shared<engine::AnimatorGraph>();
    // The same four names in another order and with other defaults, so that places or values kept
    // from the first graph would give wrong results.
    other->parameters = {{"Mirror", ParameterKind::Bool},
                         {"random", ParameterKind::Int, 7.0f},
                         {"isThrow", ParameterKind::Trigger},
                         {"lean", ParameterKind::Float, 0.25f}};
    other->layers.emplace_back().states.resize(1);
    other->layers[0].states[0].path = "Idle";
    other->Compile();
    const std::shared_ptr<engine::AnimatorGraph> first = bridge->Controller();
    // A reset under the first graph comes before the swap, so that anything the bridge remembers
    // from it would be out of date afterwards.
    bridge->ResetParameters();

    // Going to the new graph, back and there again shows that each reset follows the graph now
    // set, not the one seen first or last.
    for (const auto& [graph, random, lean] : {std::tuple(other, 7, 0.25f), {first, 2, 0.0f}, {other, 7, 0.25f}}) {
        bridge->SetController(graph);
        // Each round moves the parameters off their defaults first; otherwise the reset would have
        // nothing to undo.
        bridge->SetBool(CommonAnimHelper::MirrorHash, true, true);
        bridge->SetInt(CommonAnimHelper::RandomHash, 5);
        bridge->SetFloat(CommonAnimHelper::LeanHash, 0.5f);
        bridge->SetTrigger(DefAnimHelper::IsThrowHash);
        bridge->ResetParameters();
        EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), random);
        EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), lean);
        EXPECT_TRUE(bridge->GetBool(CommonAnimHelper::MirrorHash));
        EXPECT_FALSE(bridge->GetBool(DefAnimHelper::IsThrowHash));
    }
}

TEST_F(Bridge, ParametersAndStateSurviveARebuild) {
    bridge->SetInt(CommonAnimHelper::RandomHash, 5);
    bridge->SaveParameters();
    bridge->SetInt(CommonAnimHelper::RandomHash, 6);
    bridge->Play(throwState);
    // The second save replaces the first, so 6 comes back and not 5, along with the state now
    // playing.
    bridge->SaveParameters();
    // Switching the node off and on stands for the rebuild; the values are asked for only after
    // the load.
    node->SetActive(false);
    node->SetActive(true);
    bridge->LoadParameters();
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 6);
    EXPECT_EQ(bridge->GetCurrentAnimatorStateInfo(0).fullPathHash, throwState);
}

// The catcher whose head is put back as the play resets is already on his way from the home run's reaction
// into his crouch: he goes on into the crouch, rather than taking up the reaction again for the whole next pitch.
TEST_F(Bridge, AFigureRebuiltOnItsWayIntoAStateIsInThatStateOnceItsParametersComeBack) {
    const int idleState = engine::AnimatorHash("Base Layer.Idle");
    bridge->Play(throwState);
    // No frame runs after this, so the half-second blend is still under way when the parameters
    // are saved.
    bridge->Crossfade(idleState, 0.5f, 0.0f);
    // Makes sure that the figure really is between two states; without that the test would say
    // nothing about the blend.
    ASSERT_EQ(bridge->GetNextAnimatorStateInfo(0).fullPathHash, idleState);
    bridge->SaveParameters();
    bridge->LoadParameters();
    // The state on the way in is the one brought back, not Throw, which the figure was leaving.
    EXPECT_EQ(bridge->GetCurrentAnimatorStateInfo(0).fullPathHash, idleState);
}

TEST_F(Bridge, ClipEventsArriveOnceAFrameInOrderAndNeverFromTimeZero) {
    auto* dispatcher = node->AddComponent<AnimationEventDispatcher>();
    std::vector<std::string> heard;
    for (auto* listeners : {&dispatcher->OnCatchBallAnimEvent, &dispatcher->OnThrowballAnimEvent,
                            &dispatcher->OnThrowSwitchHandsAnimEvent}) {
        // One function serves all three lists, so the order of arrival across them is seen as
        // well.
        listeners->Add(this, [&](const engine::AnimationEvent& event) {
            heard.push_back(event.stringParameter + std::to_string(event.intParameter));
        });
    }
    bridge->Play(throwState);
    RunFrames(7);
    // "CatchBall" lies at time zero and never arrives. The second "throwball" comes in the same
    // frame as the first and is dropped, and "ThrowBall" matches no list because case counts.
    EXPECT_EQ(heard, (std::vector<std::string>{"throwball1", "switchhands_throw0"}));
}

TEST_F(Bridge, AClipEventWithoutANameIsDroppedSilentlyAndOneOfAnUnknownNameIsReported) {
    auto* dispatcher = node->AddComponent<AnimationEventDispatcher>();
    int heard = 0;
    dispatcher->OnThrowballAnimEvent.Add(this, [&](const engine::AnimationEvent&) { ++heard; });
    std::vector<std::string> warnings;
    // Gathers entries from warnings upwards for as long as it is in scope.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);

    // Builds the event by hand, because the clip has none without a name; the normalized time
    // decides whether it counts as lying at time zero.
    const auto fire = [&](const char* name, float normalizedTime) {
        engine::AnimationEvent event{.stringParameter = name};
        event.state.normalizedTime = normalizedTime;
        dispatcher->Dispatch(event);
    };
    fire("", 0.5f);
    // Nameless and at time zero at once: the missing name wins, so not even the time-zero warning
    // is given.
    fire("", 0.0f);
    RunFrames(1);
    EXPECT_TRUE(warnings.empty());

    // The capitals make this an unknown name, although "throwball" has a listener.
    fire("ThrowBall", 0.5f);
    fire("throwball", 0.0f);
    RunFrames(1);
    EXPECT_EQ(heard, 0);
    // The event at time zero was fired second but is reported first, so the warnings do not follow
    // the order of firing.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Received animation event at time of 0. The following event will be discarded: throwball",
                            "No receiver for the animation event: ThrowBall"}));

    // A list with nobody on it takes its event without complaint.
    warnings.clear();
    fire("switchhands_catch", 0.5f);
    RunFrames(1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Bridge, APeerMayNotWriteNumbersThatAreNoNumbersOrRunTheClockBackwards) {
    // An observing device refuses its own ordinary writes, so the values read below can only have
    // come in through the view.
    engine::CreateNode("Match")->AddComponent<BallGameModel>()->SetIsNetworkObserver(true);
    auto* view = node->AddComponent<engine::NetworkView>();
    // The good value comes first: it has to be taken, and then to outlast the two that are
    // refused.
    for (const float value : {0.5f, std::nanf(""), INFINITY}) {
        view->Receive("RPC_SetFloat", engine::MakeRemoteArguments(CommonAnimHelper::LeanHash, value));
    }
    EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), 0.5f);
    // 1e9 is finite and positive and still refused, so the speed has an upper limit as well as a
    // lower one.
    for (const float value : {0.5f, -1.0f, 1e9f, std::nanf("")}) {
        view->Receive("RPC_speed", engine::MakeRemoteArguments(value));
    }
    EXPECT_EQ(bridge->Animator()->Speed(), 0.5f);
}

TEST_F(Bridge, TheObservingDeviceTakesOnlyLocalWritesButStillPlaysAndResets) {
    engine::CreateNode("Match")->AddComponent<BallGameModel>()->SetIsNetworkObserver(true);
    bridge->SetInt(CommonAnimHelper::RandomHash, 5);
    bridge->SetFloat(CommonAnimHelper::LeanHash, 0.5f);
    bridge->SetTrigger(DefAnimHelper::IsThrowHash);
    bridge->SetApplyRootMotion(true);
    // Still the graph's default: the write of 5 was ignored.
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 2);
    EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), 0.0f);
    EXPECT_FALSE(bridge->GetBool(DefAnimHelper::IsThrowHash));
    EXPECT_FALSE(bridge->ApplyRootMotion());

    // The same write is taken once it is marked as local.
    bridge->SetInt(CommonAnimHelper::RandomHash, 5, true);
    bridge->SetBool(CommonAnimHelper::MirrorHash, true, true);
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 5);
    bridge->Play(throwState);
    EXPECT_EQ(bridge->GetCurrentAnimatorStateInfo(0).fullPathHash, throwState);
    // The reset works on the observer too, and it undoes the local 5 while sparing the local
    // mirror.
    bridge->ResetParameters();
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 2);
    EXPECT_TRUE(bridge->GetBool(CommonAnimHelper::MirrorHash));
}

// A figure that stands still reads as nought: a write of nought to it changes nothing, whatever it last held.
TEST_F(Bridge, AFigureThatIsNotRunningReadsNoughtAndTakesNoWriteOfNought) {
    bridge->SetInt(CommonAnimHelper::RandomHash, 5);
    bridge->Animator()->SetEnabled(false);
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 0);
    bridge->SetInt(CommonAnimHelper::RandomHash, 0);
    // Running again, the figure shows the 5 it held all along; the nought equalled what was read
    // while it stood still, so it was never stored.
    bridge->Animator()->SetEnabled(true);
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 5);
}

TEST_F(Bridge, WhatIsBroughtBackAfterARebuildIsBroughtBackOnce) {
    bridge->SetInt(CommonAnimHelper::RandomHash, 5);
    bridge->SaveParameters();
    bridge->LoadParameters();
    bridge->SetInt(CommonAnimHelper::RandomHash, 9);
    // The first load used up what was saved, so this one changes nothing and the 9 stays.
    bridge->LoadParameters();
    EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 9);
}

TEST_F(Bridge, AFigureWithoutAnAnimatorTakesNoWritesAndSaysSoWhenAskedForItsRootMotionOrSpeed) {
    auto* bare = engine::CreateNode("Bare")->AddComponent<AnimatorBridge>();
    bare->SetInt(CommonAnimHelper::RandomHash, 5);
    bare->SetFloat(CommonAnimHelper::LeanHash, 0.5f);
    bare->SetTrigger(DefAnimHelper::IsThrowHash);
    bare->Play(throwState);
    bare->ResetParameters();
    bare->Crossfade(throwState, 0.5f, 0.0f);
    EXPECT_EQ(bare->GetInt(CommonAnimHelper::RandomHash), 0);
    EXPECT_EQ(bare->transform(), nullptr);

    std::vector<std::string> logged;
    // Made after the writes above, so it gathers only what the three calls below log.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { logged.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    ExpectError("AnimatorBridge.applyRootMotion: Animator is null");
    EXPECT_FALSE(bare->ApplyRootMotion());
    bare->SetApplyRootMotion(true);
    EXPECT_EQ(bare->Speed(), 0.0f);
    // Three calls give two messages, so one of them passes without a word.
    EXPECT_EQ(logged, (std::vector<std::string>{"AnimatorBridge.applyRootMotion: Animator is null", "No animator"}));
}

TEST_F(Bridge, ANameIsToldFromItsHashOnlyWithTheDebugFlag) {
    engine::CreateNode("Managers")->AddComponent<GlobalData>();
    RunFrame();
    const int hash = AnimatorBridge::StringToHash("Base Layer.Warmup.Stretch");
    // The hash itself does not depend on the flag; only the way back to the name does.
    EXPECT_EQ(hash, engine::AnimatorHash("Base Layer.Warmup.Stretch"));
    EXPECT_EQ(AnimatorBridge::HashToString(hash), "");
}

/// A figure of an online match on the device that simulates it, with the remote calls that go out counted by name.
class OnlineBridge : public Bridge {
protected:
    // Without this argument HashToString would not tell a name from its hash.
    OnlineBridge() : Bridge({.arguments = {GlobalData::kDebugArgument}}) {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        gate = engine::CreateNode("Gate")->AddComponent<RPCManager>();
        gate->Enabled = true;
        view = node->AddComponent<engine::NetworkView>();
        // These two flags, the switch on the bridge and a view owned by this device are the
        // conditions that the table of cases takes away one at a time.
        MultiplayerManager::Shared().IsOnlineGame = true;
        MultiplayerManager::Shared().IsConnected = true;
        bridge->networkEnabled = true;
        // Gives the components just added a frame before a test uses them.
        RunFrame();
    }

    RPCManager* gate;
    engine::NetworkView* view;
};

TEST_F(OnlineBridge, ANameIsToldFromItsHashWithTheDebugFlag) {
    EXPECT_EQ(AnimatorBridge::HashToString(AnimatorBridge::StringToHash("Base Layer.Warmup.Stretch")),
              "Base Layer.Warmup.Stretch");
    // Only StringToHash remembers the name it was given; a hash made by the engine directly cannot
    // be turned back.
    EXPECT_EQ(AnimatorBridge::HashToString(engine::AnimatorHash("Base Layer.Warmup.Never Asked For")), "");
}

// Every change is made here all the same; it goes to the peer only from the owner of the view of a figure that is
// replicated in a connected online match, and only when it changes something the peer does not already have.
TEST_F(OnlineBridge, AChangeGoesToThePeerOnceAndOnlyFromTheOwnerOfAReplicatedFiguresView) {
    using Counts = std::map<std::string, int>;
    // Each name is counted once although several calls are made twice and some a third time as
    // local writes. Crossfade and SetSpeed add no entry of their own.
    const Counts everyCall{{"RPC_SetInt", 1},     {"RPC_SetFloat", 1},       {"RPC_SetBool", 1},
                           {"RPC_SetTrigger", 1}, {"RPC_ResetTrigger", 1},   {"RPC_applyRootMotion", 1},
                           {"RPC_Play", 1},       {"RPC_ResetParameters", 1}};
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool sends;
    };
    const Case cases[] = {
        {"replicated and connected", [] {}, true},
        {"replication switched off", [&] { bridge->networkEnabled = false; }, false},
        {"not connected", [] { MultiplayerManager::Shared().IsConnected = false; }, false},
        {"not an online match", [] { MultiplayerManager::Shared().IsOnlineGame = false; }, false},
        {"a view owned by the peer",
         [&] {
             // A failed ASSERT leaves only this lambda, not the test. The server keeps running for
             // the case after this one.
             ASSERT_EQ(engine::Network::Get().StartServer(0), engine::NetworkError::NoError);
             view->SetViewId({2});
         },
         false},
        {"no view", [&] { engine::DestroyNow(view); }, false},
    };
    // The loop puts back only the three flags. What is done to the view stays done, so the two
    // cases that change it come last, and the one that destroys it comes at the very end.
    for (const Case& test : cases) {
        MultiplayerManager::Shared().IsOnlineGame = true;
        MultiplayerManager::Shared().IsConnected = true;
        bridge->networkEnabled = true;
        test.setUp();
        bridge->ResetParameters();
        // Cleared after the bridge's reset, so that only the reset at the end of the round is
        // counted.
        gate->Reset();
        // The mirror outlives a reset and may hold either value here, so its opposite is written
        // to make sure that the first write is a change. Root motion is treated the same way.
        const bool mirrored = !bridge->GetBool(CommonAnimHelper::MirrorHash);
        const bool rootMotion = !bridge->ApplyRootMotion();

        bridge->SetInt(CommonAnimHelper::RandomHash, 5);
        bridge->SetInt(CommonAnimHelper::RandomHash, 5);
        bridge->SetFloat(CommonAnimHelper::LeanHash, 0.129f);
        // 0.129 and 0.125 are both cut to 0.12, so the second write changes nothing and is not
        // sent.
        bridge->SetFloat(CommonAnimHelper::LeanHash, 0.125f);
        bridge->SetBool(CommonAnimHelper::MirrorHash, mirrored);
        bridge->SetBool(CommonAnimHelper::MirrorHash, mirrored);
        bridge->SetApplyRootMotion(rootMotion);
        bridge->SetApplyRootMotion(rootMotion);
        bridge->SetTrigger(DefAnimHelper::IsThrowHash);
        bridge->ResetTrigger(DefAnimHelper::IsThrowHash);
        // These three change the values here, but as local writes they must not raise the counts.
        bridge->SetInt(CommonAnimHelper::RandomHash, 6, true);
        bridge->SetFloat(CommonAnimHelper::LeanHash, 0.5f, true);
        bridge->SetBool(CommonAnimHelper::MirrorHash, !mirrored, true);
        bridge->Play(throwState);
        bridge->Crossfade(throwState, 0.5f, 0.0f);
        bridge->SetSpeed(0.5f);
        // Holds in every case: whether a call goes out has no bearing on what this device does.
        EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 6) << test.what;
        EXPECT_EQ(bridge->GetFloat(CommonAnimHelper::LeanHash), 0.5f) << test.what;
        EXPECT_EQ(bridge->ApplyRootMotion(), rootMotion) << test.what;
        EXPECT_EQ(bridge->Speed(), 0.5f) << test.what;
        bridge->ResetParameters();
        EXPECT_EQ(bridge->GetInt(CommonAnimHelper::RandomHash), 2) << test.what;

        // Where nothing may be sent the map has to be empty, without even an entry of nought.
        EXPECT_EQ(gate->TotalRPCSentPerName(), test.sends ? everyCall : Counts{}) << test.what;
    }
    // Closes the server started by the case of the view owned by the peer.
    engine::Network::Get().Disconnect();
}

TEST(StickHistory, IdlingLooksAtTheLastSlotsAndNotTheNewestValues) {
    AverageFloatValue ring(10);
    ring.Add(1.0f);
    // Only the value added counts; nine empty slots taken as noughts would give 0.1.
    EXPECT_EQ(ring.Average(), 1.0f);
    // The 1 sits in slot 0, while the last five slots, 5 to 9, are still empty. Judged by the
    // newest values this would not be idle.
    EXPECT_TRUE(ring.ShouldIdle(5));
    for (int slot = 1; slot < 10; ++slot) {
        // Slot 7 is among the last five, so its 1 ends the idling although two noughts come after
        // it.
        ring.Add(slot == 7 ? 1.0f : 0.0f);
    }
    EXPECT_FALSE(ring.ShouldIdle(5));
    // Ten values fill the ring exactly, so the first has not been overwritten yet.
    EXPECT_EQ(ring.GetValueAtIndex(0), 1.0f);
}

}  // namespace
}  // namespace game
