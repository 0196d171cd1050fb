/*
 * Tests the animator from its graph in JSON down to the fields, events and joints that it drives.
 * The fixture writes a graph as a resource, loads it and hands back an animator, which a test
 * either steps by hand or lets the engine's frames carry on. Behaviours and clip events write
 * words into one global journal, so their order can be compared as text; tests that read it clear
 * it first. Later tests use a jointed figure for clip files, mirroring, target matching and
 * inverse kinematics, often comparing two figures that should end in the same pose.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/scene/runtime.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

namespace engine {

// Kept as a global because the graph creates the behaviours by type name, which leaves a test no
// handle through which to give them a place to write.
struct AnimatorJournal {
    std::string text;
};

// Overrides entering and leaving but not the update, so a state with this behaviour alone must add
// no "step" to the journal.
class JournalBehaviour : public StateBehaviour {
    ENGINE_DESCRIBED(JournalBehaviour);

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { Global<AnimatorJournal>().text += "enter "; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Global<AnimatorJournal>().text += "exit "; }
};

ENGINE_TYPE(JournalBehaviour, StateBehaviour) {}

/// Notes each step of its state; the class below it inherits that.
class StepJournal : public StateBehaviour {
    ENGINE_DESCRIBED(StepJournal);

    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Global<AnimatorJournal>().text += "step "; }
};

ENGINE_TYPE(StepJournal, StateBehaviour) {}

// Has no override of its own. It shows that a behaviour counts as listening for steps when the
// override sits in a class between it and StateBehaviour.
class InheritedStepJournal : public StepJournal {
    ENGINE_DESCRIBED(InheritedStepJournal);
};

ENGINE_TYPE(InheritedStepJournal, StepJournal) {}

class AnimatedPanel : public Component {
    ENGINE_DESCRIBED(AnimatedPanel);

public:
    // Called by name from a clip's event, with the event's "int" as the code. The field starts at
    // 0, so the 7 in the graphs shows both that the call came and that its argument arrived.
    void OnClosed(int code) { closedWith = code; }

    Color color = kWhite;
    int closedWith = 0;
};

// The names given here are those that the graphs use: a track's "color.a" goes through the field,
// an event's "OnClosed" through the method. Renaming either means changing the JSON in the tests
// as well.
ENGINE_TYPE(AnimatedPanel, Component) {
    type.Field("color", &AnimatedPanel::color);
    type.Method("OnClosed", &AnimatedPanel::OnClosed);
}

/// Switches a node on in its late update, after the frame's animation step.
class LateSwitch : public Component {
    ENGINE_DESCRIBED(LateSwitch);

public:
    void OnLateUpdate() override {
        if (target != nullptr) {
            // The target is cleared before the node is switched on, so each node handed over is
            // switched once and a later frame leaves it alone.
            std::exchange(target, nullptr)->SetActive(true);
        }
    }

    Node* target = nullptr;
};

ENGINE_TYPE(LateSwitch, Component) {}

namespace {

using support::TestFigure;

// The times here are what the expected results below are reckoned from. Idle loops in one second,
// Throw lasts one second and leaves at 0.8 with a fade of 0.1, and a transition without a duration
// switches at once. Catch is a machine of two states: Left is its default, and Right is entered
// when side is 1. Its states and Down have no clip, yet their time runs on, so Catch's exit at 1
// comes after one second. Down has no way out.
constexpr const char* kFielderGraph = R"({ "type": "AnimatorGraph",
    "parameters": [{"name": "throw", "kind": "Trigger"}, {"name": "catch", "kind": "Trigger"},
                   {"name": "fall", "kind": "Trigger"}, {"name": "side", "kind": "Int", "default": -1},
                   {"name": "speed"}, {"name": "tired", "kind": "Bool"}],
    "clips": {"idle": {"length": 1, "loop": true, "events": [{"time": 0.5, "string": "breath"}]},
              "run": {"length": 0.5, "loop": true},
              "throw": {"length": 1, "events": [{"time": 0.2, "string": "release"}, {"time": 0.85, "string": "end"}]}},
    "layers": [{
        "anyState": [{"to": "Down", "when": ["fall"], "duration": 0.1}],
        "machines": [{"path": "Catch", "entries": [{"to": "Catch.Right", "when": ["side == 1"]}],
                      "transitions": [{"to": "Idle", "exitTime": 1}]}],
        "states": [
            {"path": "Idle", "clip": "idle", "tag": "Running", "transitions": [
                {"to": "Throw", "when": ["throw", "!tired"], "duration": 0.1}, {"to": "Catch", "when": ["catch"]},
                {"to": "Run", "when": ["speed > 0.1"], "exitTime": 0.5}]},
            {"path": "Run", "motion": {"x": "speed", "children": [{"clip": "idle"}, {"clip": "run", "position": [1, 0]}]}},
            {"path": "Throw", "clip": "throw", "behaviours": [{"type": "JournalBehaviour"}],
             "transitions": [{"to": "Idle", "exitTime": 0.8, "duration": 0.1}]},
            {"path": "Catch.Left"}, {"path": "Catch.Right"}, {"path": "Down"}]}]})";

class AnimatorTest : public ContentTest {
protected:
    // Gives a fresh animator on a node of its own, so no trigger or state carries over between the
    // cases of a loop. The listener puts each clip event's string into the same journal as the
    // behaviours, which is what lets a test check the order between the two.
    Animator& Spawn(const char* graph = kFielderGraph) {
        WriteResource("graph.json", graph);
        Animator* animator = CreateNode("Animated")->AddComponent<Animator>();
        animator->SetGraph(LoadAsset<AnimatorGraph>("graph.json"));
        animator->OnClipEvent.Add(animator, [](const AnimationEvent& event) {
            Global<AnimatorJournal>().text += event.stringParameter + " ";
        });
        return *animator;
    }

    static void Play(Animator& animator, float seconds, float step = 0.01f) {
        // The count is rounded because the quotient of two floats may fall just short of a whole
        // number, and cutting it off would lose a step. Three seconds in steps of 0.25 are 12
        // calls. Only this animator advances; the rest of the scene stands still.
        for (int count = RoundToInt(seconds / step); count > 0; --count) {
            animator.Advance(step);
        }
    }
};

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        float seconds;
        const char* current;
        const char* next;
    };
    const auto fire = [](const char* trigger) { return [=](Animator& a) { a.SetTrigger(trigger); }; };
    // Sets the speed at 0.6 s, when Idle has already passed its exit at half a lap. The next
    // chance is at 1.5 s: 0.85 s more makes 1.45 and still shows Idle, 0.95 s more makes 1.55 and
    // shows Run.
    const auto late = [](Animator& a) {
        Play(a, 0.6f);
        a.SetFloat("speed", 1.0f);
    };
    // Some cases turn on a detail. A full second's fade into Throw is cut short by Throw's own
    // exit at 0.8. When "fall" comes during the fade to Throw, Throw becomes the current state and
    // Down the next. A reset takes back a trigger however often it was set, without touching one
    // set later. A cross-fade of 0.001 is shorter than the step, but must still be seen as a
    // transition for one step.
    const Case cases[] = {
        {"a fade shows both states", fire("throw"), 0.05f, "Idle", "Throw"},
        {"and ends", fire("throw"), 0.11f, "Base Layer.Throw", nullptr},
        {"an exit time leads back", fire("throw"), 0.85f, "Throw", "Idle"},
        {"even while its state fades in", [](Animator& a) { a.CrossFadeSeconds("Throw", 1.0f); }, 0.85f, "Throw",
         "Idle"},
        {"the trigger was consumed", fire("throw"), 1.5f, "Idle", nullptr},
        {"a machine's default", fire("catch"), 0.01f, "Base Layer.Catch.Left", nullptr},
        {"a machine's entry", [](Animator& a) { a.SetInt("side", 1), a.SetTrigger("catch"); }, 0.01f, "Right", nullptr},
        {"a machine's exit", fire("catch"), 1.05f, "Idle", nullptr},
        {"any state cuts into a fade", [](Animator& a) { a.SetTrigger("throw"), Play(a, 0.03f), a.SetTrigger("fall"); },
         0.02f, "Throw", "Down"},
        {"a trigger waits",
         [](Animator& a) { a.SetBool("tired", true), a.SetTrigger("throw"), Play(a, 2.0f), a.SetBool("tired", false); },
         0.2f, "Throw", nullptr},
        {"a reset one does not", [](Animator& a) { a.SetTrigger("throw"), a.ResetTrigger("throw"); }, 0.2f, "Idle",
         nullptr},
        {"another set after one was set twice and reset",
         [](Animator& a) {
             a.SetTrigger("throw"), a.SetTrigger("throw"), a.ResetTrigger("throw"), a.SetTrigger("catch");
         },
         0.01f, "Base Layer.Catch.Left", nullptr},
        {"one set after another was spent",
         [](Animator& a) { a.SetTrigger("throw"), Play(a, 1.5f), a.SetTrigger("fall"); }, 0.11f, "Down", nullptr},
        {"one set to any value", [](Animator& a) { a.SetFloat("fall", 0.5f); }, 0.11f, "Down", nullptr},
        {"a loop waits for its next lap", late, 0.85f, "Idle", nullptr},
        {"and leaves then", late, 0.95f, "Run", nullptr},
        {"the shortest fade is seen", [](Animator& a) { a.CrossFade("Down", 0.001f); }, 0.01f, "Idle", "Down"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Animator& animator = Spawn();
        test.act(animator);
        Play(animator, test.seconds);
        // A state answers to its last name, its path, or its path behind the layer's name: "Right"
        // and "Base Layer.Catch.Left" are both accepted. Cases use the long form where the machine
        // or layer is part of what is checked.
        EXPECT_TRUE(animator.CurrentState().IsName(test.current));
        // A null next name asks for more than another state: there must be no transition running
        // at all.
        EXPECT_TRUE(test.next ? animator.NextState().IsName(test.next) : !animator.IsInTransition());
        // The names alone are those of the snapshots, the tags included: only Idle has one.
        const AnimatorStateNames names = animator.StateNames();
        EXPECT_EQ(names.currentFullPathHash, animator.CurrentState().fullPathHash);
        EXPECT_EQ(names.currentTagHash, animator.CurrentState().tagHash);
        EXPECT_EQ(names.nextFullPathHash, animator.NextState().fullPathHash);
        EXPECT_EQ(names.nextTagHash, animator.NextState().tagHash);
        EXPECT_EQ(names.HasTag(AnimatorHash("Running")),
                  animator.CurrentState().IsTag("Running") || animator.NextState().IsTag("Running"));
        // The graph has one layer, so layer 1 does not exist and must give zeros instead of
        // failing. The four hashes joined by "or" are zero only if each of them is.
        const AnimatorStateNames none = animator.StateNames(1);
        EXPECT_EQ(none.currentFullPathHash | none.currentTagHash | none.nextFullPathHash | none.nextTagHash, 0);
    }
}

// Idle's exit at half a lap holds once the speed is set: it is taken in the step that reaches the first half lap
// after that, however long the state had waited with no exit that held, and whatever the step.
TEST_F(AnimatorTest, AnExitTimeThatComesToHoldIsTakenInTheStepThatReachesIt) {
    for (const double step : {0.013, 0.035, 0.07}) {
        for (const double setAt : {0.0, 0.2, 0.7, 1.6, 2.2}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", set at " << setAt);
            Animator& animator = Spawn();
            // Rounded up, so the speed is set at the first step's end at or after setAt. With
            // steps of 0.035 and setAt 1.6 that is 46 steps, or 1.61 s played.
            const int stepsBefore = static_cast<int>(std::ceil(setAt / step));
            for (int count = 0; count < stepsBefore; ++count) {
                animator.Advance(static_cast<float>(step));
            }
            ASSERT_TRUE(animator.CurrentState().IsName("Idle"));
            animator.SetFloat("speed", 1.0f);
            const double played = stepsBefore * step;
            // The first half lap not yet behind: 0.5 while at most half a second has played, and
            // otherwise the next of 1.5, 2.5 and so on. After 1.61 s it is 0.5 + ceil(1.11) = 2.5,
            // which steps of 0.035 reach in the 72nd.
            const double exit = played <= 0.5 ? 0.5 : 0.5 + std::ceil(played - 0.5);
            int steps = stepsBefore;
            // The bound ends the loop if the exit is never taken, so the test fails on the count
            // instead of hanging. The longest case needs under 200 steps.
            while (animator.CurrentState().IsName("Idle") && steps < 1000) {
                animator.Advance(static_cast<float>(step));
                ++steps;
            }
            EXPECT_EQ(steps, static_cast<int>(std::ceil(exit / step)));
            EXPECT_TRUE(animator.CurrentState().IsName("Run"));
        }
    }
}

// Three seconds are played in steps from a hundredth of a second to one that covers them all. The
// throw leaves at 0.8 s, so Idle has then run for 2.2 s, or 2.2 laps, whatever the step: time left
// over in a step must pass on into the state that follows.
TEST_F(AnimatorTest, EventsFireOnceAndInOrderWhateverTheStep) {
    for (const float step : {0.01f, 1.0f / 60.0f, 0.25f, 1.5f, 3.0f}) {
        SCOPED_TRACE(step);
        Animator& animator = Spawn();
        Global<AnimatorJournal>().text.clear();
        animator.SetTrigger("throw");
        Play(animator, 3.0f, step);
        const std::string& journal = Global<AnimatorJournal>().text;
        // The whole order is compared for the fine steps alone. "end" at 0.85 falls in the fade
        // out of Throw, which runs from 0.8 to 0.9, so it comes before "exit". Idle then breathes
        // at half of each lap, at 1.3 s and 2.3 s, hence twice. For the coarse steps it is enough
        // that "release" comes once and before "end".
        if (step < 0.1f) {
            EXPECT_EQ(journal, "enter release end exit breath breath ");
        }
        // The first and last places of the word agree only if it stands there once, or not at all;
        // the second case is ruled out by the checks on "end", which must be found and lie after
        // it.
        EXPECT_EQ(journal.find("release"), journal.rfind("release"));
        EXPECT_LT(journal.find("release"), journal.find("end"));
        EXPECT_NE(journal.find("end"), std::string::npos);
        EXPECT_NEAR((animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).normalizedTime, 2.2f,
                    1e-3f);
    }
}

TEST_F(AnimatorTest, ABlendSharesOneTimeAndACrossFadeIsMeasuredByTheCurrentState) {
    Animator& animator = Spawn();
    animator.SetFloat("speed", 0.5f);
    animator.Play("Run");
    // A speed of 0.5 lies midway between the two clips, so the blend lasts midway between their
    // lengths: half of 1 s and half of 0.5 s make 0.75 s.
    EXPECT_FLOAT_EQ(animator.CurrentState().length, 0.75f);
    // The duration is a share of the state being left: 0.4 of 0.75 s is 0.3 s. The fade is
    // therefore still running at 0.28 s and over at 0.31 s. Measured by Down's one second it would
    // last 0.4 s and the last check would fail.
    animator.CrossFade("Down", 0.4f);
    Play(animator, 0.28f);
    EXPECT_TRUE(animator.IsInTransition());
    Play(animator, 0.03f);
    EXPECT_TRUE(animator.CurrentState().IsName("Down"));
}

TEST_F(AnimatorTest, TracksWriteFieldsAndEventsCallMethods) {
    Animator& animator = Spawn(R"({"type": "AnimatorGraph", "layers": [{"states": [{"path": "close", "clip": {
        "tracks": [{"field": "position.y", "keys": [[0, 0], [1, -40]]},
                   {"component": "AnimatedPanel", "field": "color.a", "keys": [[0, 1], [1, 0, "EaseInQuad"]]},
                   {"node": "Glow", "field": "active", "keys": [[0, true], [0.75, false]]}],
        "events": [{"time": 1, "method": "OnClosed", "int": 7}]}}]}]})");
    // The panel and the child are added after the graph was set, so the tracks and the event must
    // find them when the clip is first played, not when the graph is given.
    const AnimatedPanel* panel = animator.GetNode().AddComponent<AnimatedPanel>();
    const Node* glow = CreateNode("Glow", &animator.GetNode());
    RunFrames(30);
    // Thirty frames are half a second. The straight track is halfway to -40, the eased one has
    // gone a quarter of its way (0.5 squared) and stands at 0.75, and the switch at 0.75 s is
    // still ahead, as a true-or-false track jumps at its key and does not blend.
    EXPECT_NEAR(animator.GetNode().LocalPosition().y, -20.0f, 0.01f);
    EXPECT_NEAR(panel->color.a, 0.75f, 0.001f);
    EXPECT_TRUE(glow->IsActive());
    RunFrames(60);
    EXPECT_FALSE(glow->IsActive());
    EXPECT_EQ(panel->closedWith, 7);
    // A clip that does not loop holds its last values, but its state's time runs on past 1: 90
    // frames give 1.5.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5f, 0.001f);
}

// A clip that has played to its end is applied in every step all the same: what another writer puts in its fields
// is put back, and a layer of half weight goes on halving what is left of the way.
TEST_F(AnimatorTest, AClipAtItsEndStillWritesItsFieldsInEveryStep) {
    // The lower layer has an empty state, so nothing else writes these fields and the upper layer
    // blends with whatever stands in them. Each step goes half of the way that is left, which is
    // why thirty frames are needed to settle at 8.
    Animator& animator = Spawn(R"({"type": "AnimatorGraph", "layers": [{"states": [{"path": "rest"}]},
        {"name": "Over", "weight": 0.5, "states": [{"path": "shut", "clip": {
            "tracks": [{"field": "position.y", "keys": [[0, 8], [0.1, 8]]},
                       {"component": "AnimatedPanel", "field": "color.a", "keys": [[0, 0], [0.1, 0]]}]}}]}]})");
    AnimatedPanel* panel = animator.GetNode().AddComponent<AnimatedPanel>();
    RunFrames(30);
    const float settled = animator.GetNode().LocalPosition().y;
    EXPECT_NEAR(settled, 8.0f, 1e-3f);

    animator.GetNode().SetLocalPosition({0.0f, 0.0f, 0.0f});
    panel->color.a = 1.0f;
    // From 0 towards 8 by halves: 4, 6, 7, 7.5. The alpha makes the same four steps from 1 towards
    // 0, through 0.5, 0.25 and 0.125 to 0.0625, and is compared once at the end.
    for (const float expected : {4.0f, 6.0f, 7.0f, 7.5f}) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().y, expected);
    }
    EXPECT_FLOAT_EQ(panel->color.a, 0.0625f);
    // The same value set again by another writer is taken from where it stands, as the first time.
    animator.GetNode().SetLocalPosition({0.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().y, 4.0f);
}

// Six clips in turn, more than the writer keeps close at hand, each with its own value; then the part that one of
// them writes is made anew, and after a rebind the new part is written and the old one left alone.
TEST_F(AnimatorTest, EachClipInTurnWritesItsOwnValueAndARebindFindsPartsMadeAnew) {
    std::string states;
    for (int index = 0; index < 6; ++index) {
        // Both keys of a clip hold the same number, one more than its index, so the position tells
        // which clip wrote it, at whatever time it is sampled. The doubled braces are fmt's way to
        // write single ones into the JSON.
        states += fmt::format(R"({}{{"path": "s{}", "clip": {{"tracks": [
            {{"node": "Part", "field": "position.x", "keys": [[0, {}], [1, {}]]}}]}}}})",
                              index == 0 ? "" : ", ", index, index + 1, index + 1);
    }
    const std::string graph = fmt::format(R"({{"type": "AnimatorGraph", "layers": [{{"states": [{}]}}]}})", states);
    Animator& animator = Spawn(graph.c_str());
    Node* part = CreateNode("Part", &animator.GetNode());
    // After all six have played, the order goes back to the first, which five others have
    // followed, then to the last and to one from the middle, so a clip is met again after long and
    // short gaps.
    for (const int index : {0, 1, 2, 3, 4, 5, 0, 5, 2}) {
        animator.Play(fmt::format("s{}", index), 0, 0.5f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(part->LocalPosition().x, static_cast<float>(index + 1)) << index;
    }

    // The old part goes at once, before the new one takes its name, so the name leads to one node
    // when Rebind looks it up. Without the rebind the tracks would still be bound to the part that
    // is gone.
    DestroyNow(part);
    Node* newPart = CreateNode("Part", &animator.GetNode());
    animator.Rebind();
    animator.Play("s3", 0, 0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(newPart->LocalPosition().x, 4.0f);
}

// Both nodes are switched off before any frame has run, so their height is still 0 and a 5 can
// come only from the frame in which they are switched on. The switch happens in the late update,
// when that frame's animation step is over.
TEST_F(AnimatorTest, AnAnimatorSwitchedOnAfterTheAnimationStepShowsItsClipInThatFrame) {
    constexpr const char* kRaised = R"({"type": "AnimatorGraph", "layers": [{"states": [{"path": "up", "clip": {
        "tracks": [{"field": "position.y", "keys": [[0, 5], [1, 5]]}]}}]}]})";
    // The second comes some frames after the first, with none in between.
    Node& first = Spawn(kRaised).GetNode();
    Node& second = Spawn(kRaised).GetNode();
    for (Node* node : {&first, &second}) {
        node->SetActive(false);
    }
    LateSwitch* late = CreateNode("Switch")->AddComponent<LateSwitch>();
    RunFrames(2);
    for (Node* node : {&first, &second}) {
        late->target = node;
        RunFrames(1);
        EXPECT_EQ(node->LocalPosition().y, 5.0f) << (node == &first ? "the first" : "the second");
        // Lets frames pass in which no animator is switched on, so the second node meets an engine
        // that has been through such frames and not the state the first one left.
        RunFrames(3);
    }
}

TEST_F(AnimatorTest, FieldsWrittenOnlyWhenDrawnWaitForAPictureWhileStatesAndEventsGoOn) {
    Animator& animator = Spawn(R"({"type": "AnimatorGraph", "layers": [{"states": [{"path": "close", "clip": {
        "tracks": [{"field": "position.y", "keys": [[0, 0], [1, -40]]},
                   {"component": "AnimatedPanel", "field": "color.a", "keys": [[0, 1], [1, 0]]}],
        "events": [{"time": 1, "method": "OnClosed", "int": 7}]}}]}]})");
    const AnimatedPanel* panel = animator.GetNode().AddComponent<AnimatedPanel>();
    // Running frames draws nothing here; BeforeDrawing::RunAll stands for the moment before a
    // picture. Until it is called the fields keep their first values, although half the clip has
    // played.
    animator.SetWritesFieldsOnlyWhenDrawn(true);
    RunFrames(30);
    EXPECT_EQ(animator.GetNode().LocalPosition().y, 0.0f);
    EXPECT_EQ(panel->color.a, 1.0f);
    BeforeDrawing::RunAll();
    // The fields take the values of the present time in one go: half a second in, -20 and 0.5. The
    // frames skipped before are not written one after another.
    EXPECT_NEAR(animator.GetNode().LocalPosition().y, -20.0f, 0.01f);
    EXPECT_NEAR(panel->color.a, 0.5f, 0.001f);

    // What was written stays until the next picture; the clip's event comes at its time all the same.
    animator.GetNode().SetLocalPosition(Vec3(0.0f));
    // Takes the clip to 1.5 s, past its end. The event at 1 s has called the panel, while the
    // height set by hand is still 0; the next picture then writes the clip's last value, -40.
    RunFrames(60);
    EXPECT_EQ(animator.GetNode().LocalPosition().y, 0.0f);
    EXPECT_EQ(panel->closedWith, 7);
    BeforeDrawing::RunAll();
    EXPECT_NEAR(animator.GetNode().LocalPosition().y, -40.0f, 0.01f);
}

TEST_F(AnimatorTest, EachStepInAStateIsToldToTheBehavioursThatListenForItWhateverSharesTheState) {
    Animator& animator = Spawn(R"({"type": "AnimatorGraph", "parameters": [{"name": "still", "kind": "Trigger"}],
        "layers": [{"states": [
            {"path": "Moving", "behaviours": [{"type": "JournalBehaviour"}, {"type": "StepJournal"},
                                              {"type": "InheritedStepJournal"}],
             "transitions": [{"to": "Still", "when": ["still"]}]},
            {"path": "Still", "behaviours": [{"type": "JournalBehaviour"}]}]}]})");
    std::string& journal = Global<AnimatorJournal>().text;
    journal.clear();
    Play(animator, 0.03f);
    // Three steps are played. The first enters the state and counts as no update; the other two
    // each reach the two behaviours that listen, which makes four words. JournalBehaviour shares
    // the state and adds none.
    EXPECT_EQ(journal, "enter step step step step ");

    journal.clear();
    animator.SetTrigger("still");
    Play(animator, 0.05f);
    // Still holds no behaviour that listens for steps, so five steps add nothing beyond the change
    // itself. The transition has no duration, hence the exit and the entry stand side by side.
    EXPECT_EQ(journal, "exit enter ");
}

// Each case puts one broken reference into an otherwise whole graph: a clip, a target state, a
// parameter in a condition and a behaviour's type. Loading must throw for each, so the mistake
// shows with the content and not later in play.
TEST_F(AnimatorTest, AGraphThatNamesWhatIsNotThereDoesNotLoad) {
    for (const char* state :
         {R"("clip": "none")", R"("transitions": [{"to": "B"}])", R"("transitions": [{"to": "A", "when": ["x > 1"]}])",
          R"("behaviours": [{"type": "No"}])"}) {
        const std::string graph =
            fmt::format(R"({{"type": "AnimatorGraph", "layers": [{{"states": [{{"path": "A", {}}}]}}]}})", state);
        EXPECT_THROW(Spawn(graph.c_str()), ContentError) << state;
    }
}

// More parameters than the first rooms of the table hold: each is found by its name, and a name not there is not.
TEST_F(AnimatorTest, EveryParameterOfALongListIsFoundByItsName) {
    constexpr int kCount = 150;
    std::string list;
    for (int index = 0; index < kCount; ++index) {
        list += fmt::format(R"({}{{"name": "p{}", "default": {}}})", index == 0 ? "" : ", ", index, index);
    }
    const std::string graph = fmt::format(
        R"({{"type": "AnimatorGraph", "parameters": [{}], "layers": [{{"states": [{{"path": "A"}}]}}]}})", list);
    Animator& animator = Spawn(graph.c_str());
    for (int index = 0; index < kCount; ++index) {
        const std::string name = fmt::format("p{}", index);
        ASSERT_TRUE(animator.HasParameter(name)) << name;
        EXPECT_EQ(animator.GetFloat(name), static_cast<float>(index)) << name;
        // The new values are negative and all different, so none equals a default or another's
        // value. The second loop, run after all were set, would show a write that had landed on
        // another parameter.
        animator.SetFloat(name, -1.0f - static_cast<float>(index));
    }
    for (int index = 0; index < kCount; ++index) {
        EXPECT_EQ(animator.GetFloat(fmt::format("p{}", index)), -1.0f - static_cast<float>(index));
    }
    // The name right after the last one looks like those in the table and must still not be found.
    // Reading a missing parameter gives 0 and does not throw.
    EXPECT_FALSE(animator.HasParameter("p150"));
    EXPECT_EQ(animator.GetFloat("missing"), 0.0f);
}

TEST_F(AnimatorTest, BakedFilesPlayAsWhatWasWritten) {
    const auto graph = TestFigure::MakeGraph();
    ClipSet set;
    set.clips = {TestFigure::MakeLunge()};
    // The paths are given before the graph is turned into JSON, and the files they name are
    // written before figure.json is loaded, because loading the graph follows them to the skeleton
    // and the clips.
    graph->skeletonAsset = "skeleton.json";
    graph->clipSetAssets = {"moves.clips"};
    WriteResource("skeleton.json", graph->skeleton->ToJson().Dump());
    WriteResource("moves.clips", set.ToBytes());
    WriteResource("cut.clips", set.ToBytes().substr(0, set.ToBytes().size() - 5));
    WriteResource("figure.json", graph->ToJson().Dump());

    Animator* built = TestFigure::Spawn(graph);
    Animator* loaded = TestFigure::Spawn(LoadAsset<AnimatorGraph>("figure.json"));
    built->Play("Lunge");
    loaded->Play("Lunge");
    RunFrames(20);
    // Compared exactly, not within a tolerance: writing and reading must keep the numbers to the
    // bit, or the loaded figure would drift from the built one.
    EXPECT_EQ(built->BodyPartNode(BodyPart::RightHand)->Position(),
              loaded->BodyPartNode(BodyPart::RightHand)->Position());
    // Five bytes short, the file must be refused as a whole instead of giving clips with a damaged
    // end.
    EXPECT_THROW(LoadAsset<ClipSet>("cut.clips"), ContentError);
}

TEST_F(AnimatorTest, AClipSetReadsOnceWhatSeveralClipsHoldAlikeAndEachSamplesAsWritten) {
    using Figure = TestFigure;
    const auto lunge = Figure::MakeLunge();
    const auto wider = Figure::MakeLunge();
    wider->name = "wider";
    // This joint is the one difference between the clips, so all other lists may be held once for
    // both. It must stay apart, or one clip would move the arm of the other.
    wider->joints[Figure::RightShoulder].rotations = {kNoRotation, AngleAxis(-120.0f, kUp)};
    ClipSet set;
    set.clips = {lunge, wider};
    WriteResource("alike.clips", set.ToBytes());

    const auto loaded = LoadAsset<ClipSet>("alike.clips");
    const AnimationClip& first = *loaded->Find("lunge");
    const AnimationClip& second = *loaded->Find("wider");
    // Sharing works between two clips and also within one: the elbow and the hand of the lunge
    // hold the same rotations. Shares asks whether the storage is the same, which equal values
    // alone would not show.
    EXPECT_TRUE(first.joints[Figure::RightElbow].rotations.Shares(second.joints[Figure::RightElbow].rotations));
    EXPECT_TRUE(first.joints[Figure::RightElbow].rotations.Shares(first.joints[Figure::RightHand].rotations));
    EXPECT_FALSE(first.joints[Figure::RightShoulder].rotations.Shares(second.joints[Figure::RightShoulder].rotations));
    const std::shared_ptr<Skeleton> skeleton = Figure::MakeSkeleton();
    for (const auto& [read, written] : {std::pair{&first, lunge.get()}, std::pair{&second, wider.get()}}) {
        SCOPED_TRACE(written->name);
        for (int joint = 0; joint < Figure::Count; ++joint) {
            for (const float phase : {0.0f, 0.3f, 1.0f}) {
                // The phases take in both ends and a point between samples, so the interpolation
                // on shared lists is compared too, and exactly.
                EXPECT_EQ(read->SampleJoint(*skeleton, joint, phase).rotation,
                          written->SampleJoint(*skeleton, joint, phase).rotation);
            }
        }
    }
}

TEST_F(AnimatorTest, AClipSetSharesALongListOfSamplesOnlyWithListsAlikeInEverySample) {
    // A swing of many samples, and one clip for each sample in which that sample alone is turned a little further.
    using Figure = TestFigure;
    constexpr int kSamples = 24;
    std::vector<Quat> swing;
    for (int sample = 0; sample < kSamples; ++sample) {
        swing.push_back(AngleAxis(-4.0f * static_cast<float>(sample), kUp));
    }
    ClipSet set;
    // Begins at -1 for the clip with no changed sample, so the clip for sample n stands at n + 1
    // in the set. That is why the written list is looked up with changed + 1 further down.
    for (int changed = -1; changed < kSamples; ++changed) {
        auto clip = Figure::MakeLunge();
        clip->name = changed < 0 ? "plain" : "swing" + std::to_string(changed);
        std::vector<Quat> rotations = swing;
        if (changed >= 0) {
            // One degree further than the swing has it: sample 3 goes from -12 to -13 degrees.
            // Since each sample gets its turn, from the first to the last, a comparison that
            // looked at a part of the list, or only at its ends, would wrongly share one of them.
            rotations[changed] = AngleAxis(-4.0f * static_cast<float>(changed) - 1.0f, kUp);
        }
        clip->joints[Figure::RightShoulder].rotations = rotations;
        // The elbow keeps the plain swing in every clip. It is the counterpart to the shoulder:
        // these lists must all be shared, whatever differs beside them.
        clip->joints[Figure::RightElbow].rotations = swing;
        set.clips.push_back(clip);
    }
    WriteResource("swings.clips", set.ToBytes());

    const auto loaded = LoadAsset<ClipSet>("swings.clips");
    const AnimationClip& plain = *loaded->Find("plain");
    EXPECT_TRUE(plain.joints[Figure::RightShoulder].rotations.Shares(plain.joints[Figure::RightElbow].rotations));
    for (int changed = 0; changed < kSamples; ++changed) {
        SCOPED_TRACE(changed);
        const AnimationClip& clip = *loaded->Find("swing" + std::to_string(changed));
        const TrackSamples<Quat>& rotations = clip.joints[Figure::RightShoulder].rotations;
        EXPECT_FALSE(rotations.Shares(plain.joints[Figure::RightShoulder].rotations));
        EXPECT_TRUE(clip.joints[Figure::RightElbow].rotations.Shares(plain.joints[Figure::RightElbow].rotations));
        EXPECT_TRUE(std::ranges::equal(rotations, set.clips[changed + 1]->joints[Figure::RightShoulder].rotations));
    }
}

TEST_F(AnimatorTest, MirroringReflectsPoseAndRootMotion) {
    Animator* right = TestFigure::Spawn();
    Animator* left = TestFigure::Spawn();
    left->SetBool("Mirror", true);
    for (Animator* animator : {right, left}) {
        // Root motion lets the clip move and turn the node itself, which is what the positions
        // after the lunge measure. Both figures start alike and differ in the "Mirror" parameter
        // alone.
        animator->SetApplyRootMotion(true);
        animator->Play("Lunge");
    }
    RunFrames(70);
    EXPECT_LT(Distance(right->GetNode().Position(), Vec3(1, 0, 3)), 1e-3f);
    EXPECT_LT(Angle(right->GetNode().Forward(), kRight), 0.1f);
    EXPECT_LT(Distance(left->GetNode().Position(), Vec3(-1, 0, 3)), 1e-3f);
    // Mirroring flips x and swaps the sides of the body, so the right hand of one figure, with its
    // x negated, must lie where the left hand of the other is.
    EXPECT_LT(Distance(right->BodyPartNode(BodyPart::RightHand)->Position() * Vec3(-1, 1, 1),
                       left->BodyPartNode(BodyPart::LeftHand)->Position()),
              1e-3f);
}

TEST_F(AnimatorTest, TargetMatchingPutsTheHandOnItsPoint) {
    for (const bool mirrored : {false, true}) {
        Animator* animator = TestFigure::Spawn();
        // A scale other than 1 and a turned figure make the matching carry the point between the
        // world and the figure's own space; a slip there would stay hidden with a figure in its
        // plain place.
        animator->GetNode().SetLocalScale(Vec3(1.1f));
        animator->GetNode().SetEulerAngles({0, 30, 0});
        animator->SetBool("Mirror", mirrored);
        animator->SetApplyRootMotion(true);
        animator->Play("Lunge");
        const Vec3 base(2.5f, 0, 1.5f);
        // The hand is drawn to the point between 0.2 and 0.75 of the clip, and 45 frames bring it
        // to the end of that span. The request names the right hand even when mirrored; the hand
        // that arrives is then the left.
        animator->MatchTarget({.position = base, .part = BodyPart::RightHand, .startTime = 0.2f, .endTime = 0.75f});
        RunFrames(45);
        const Vec3 hand = animator->BodyPartNode(mirrored ? BodyPart::LeftHand : BodyPart::RightHand)->Position();
        // The height is left out of the distance, and the figure's own height must stay exactly 0:
        // the match is made along the ground and may not lift the figure to its point.
        EXPECT_LT(Distance(Vec3(hand.x, 0, hand.z), base), 0.01f);
        EXPECT_EQ(animator->GetNode().Position().y, 0.0f);
        // One frame past the end of the span, the request is finished and must no longer be
        // reported.
        RunFrames(1);
        EXPECT_FALSE(animator->IsMatchingTarget());
    }
}

// Each call adds its layer's index to a string, so the string shows both which layers were called
// and in what order. Base and Arms ask in the first graph, giving 0 and 2; in the second, Legs
// comes between them and Face moves to 2.
TEST_F(AnimatorTest, ThePassOfInverseKinematicsComesForTheLayersThatAskForItAndGoesOnInAGraphPutInMeanwhile) {
    constexpr const char* kFigureGraph = R"({ "type": "AnimatorGraph", "layers": [
        {"name": "Base", "ikPass": true, "states": [{"path": "Still"}]}, {"name": "Face", "states": [{"path": "Still"}]},
        {"name": "Arms", "ikPass": true, "states": [{"path": "Still"}]}]})";
    constexpr const char* kRiderGraph = R"({ "type": "AnimatorGraph", "layers": [
        {"name": "Base", "ikPass": true, "states": [{"path": "Still"}]}, {"name": "Legs", "ikPass": true,
        "states": [{"path": "Still"}]}, {"name": "Face", "states": [{"path": "Still"}]}, {"name": "Arms",
        "ikPass": true, "states": [{"path": "Still"}]}]})";
    WriteResource("rider.json", kRiderGraph);
    Animator& animator = Spawn(kFigureGraph);
    const std::shared_ptr<AnimatorGraph> rider = LoadAsset<AnimatorGraph>("rider.json");
    std::string passes;
    animator.OnIkPass.Add(&animator, [&passes](int layer) { passes += std::to_string(layer) + " "; });
    animator.Advance(0.01f);
    EXPECT_EQ(passes, "0 2 ");

    // The pass of the first layer puts in a graph of more layers: it goes on with the next of those that ask for it.
    animator.OnIkPass.Add(&animator, [&animator, rider](int layer) {
        // The graph is put in once: on later calls it is already there. Setting it while the
        // layers are being gone through is the point of the test, as the rest of the pass must
        // follow the new list, giving 1 and 3 where the old one had 2.
        if (layer == 0 && animator.Graph() != rider) {
            animator.SetGraph(rider);
        }
    });
    passes.clear();
    animator.Advance(0.01f);
    EXPECT_EQ(passes, "0 1 3 ");
}

TEST_F(AnimatorTest, TheLookAtTurnsTheHeadAndAGoalBendsTheArm) {
    Animator* animator = TestFigure::Spawn();
    const Vec3 sight(50, 1.7f, 50);
    const Vec3 grip(0.4f, 1.3f, 0.3f);
    animator->OnIkPass.Add(animator, [=](int) {
        animator->SetLookAtPosition(sight);
        animator->SetLookAtWeight(1.0f, 0.2f, 1.0f);
        animator->SetLimbGoal(BodyPart::RightHand, grip, 1.0f);
    });
    RunFrames(1);
    // The point lies as far to the right as ahead, 45 degrees, and is distant enough for the
    // head's own place to matter little. The chest takes the body's share, 0.2 of it, or 9
    // degrees, and the head makes up the rest.
    EXPECT_NEAR(Angle(animator->GetNode().FindDescendant("Head")->Forward(), kForward), 45.0f, 0.1f);
    EXPECT_NEAR(Angle(animator->GetNode().FindDescendant("Chest")->Forward(), kForward), 9.0f, 0.1f);
    EXPECT_LT(Distance(animator->BodyPartNode(BodyPart::RightHand)->Position(), grip), 0.005f);
}

TEST_F(AnimatorTest, ALookAtPointStaysWhereItIsInTheWorldWhileTheFigureTurnsAndMoves) {
    Animator* animator = TestFigure::Spawn();
    const Vec3 sight(50, 1.7f, 50);
    bool isFirst = true;
    animator->OnIkPass.Add(animator, [&isFirst, animator, sight](int) {
        // Given once; the weight, given every frame, takes it to wherever the figure now stands.
        if (std::exchange(isFirst, false)) {
            animator->SetLookAtPosition(sight);
        }
        animator->SetLookAtWeight(1.0f, 0.2f, 1.0f);
    });
    const Node& head = *animator->GetNode().FindDescendant("Head");
    // Both directions are laid flat first, so a difference in height between head and point does
    // not count as a wrong heading.
    const auto headingToSight = [&head, sight] {
        return Angle(ProjectOnPlane(head.Forward(), kUp), ProjectOnPlane(sight - head.Position(), kUp));
    };
    RunFrames(1);
    EXPECT_NEAR(headingToSight(), 0.0f, 0.1f);

    // From its new place the figure sees the point about 43 degrees to the right of straight ahead
    // and has itself turned by 30, so the head must turn some 13 degrees. A point kept relative to
    // the figure would swing round with it and miss.
    animator->GetNode().SetRotation(AngleAxis(30.0f, kUp));
    animator->GetNode().SetPosition({2.0f, 0.0f, -1.0f});
    RunFrames(1);
    EXPECT_NEAR(headingToSight(), 0.0f, 0.1f);
}

TEST_F(AnimatorTest, ALookAtIsAimedFromWhereTheFigureStoodWhenItWasGiven) {
    Animator* moved = TestFigure::Spawn();
    Animator* still = TestFigure::Spawn();
    for (Animator* animator : {moved, still}) {
        animator->OnIkPass.Add(animator, [=](int) {
            animator->SetLookAtPosition({20, 1.7f, 30});
            animator->SetLookAtWeight(1.0f, 0.2f, 1.0f);
        });
    }
    RunFrames(1);
    // Moved after the goals were given, and before anything asked for a pose.
    moved->GetNode().SetPosition({3, 0, -2});
    moved->GetNode().SetRotation(AngleAxis(60.0f, kUp));
    const auto turnOf = [](Animator* animator, const char* joint) {
        return animator->GetNode().FindDescendant(joint)->LocalRotation();
    };
    // Makes sure that the look-at turned the head at all; otherwise the comparison below would
    // hold between two heads at rest.
    EXPECT_GT(Angle(turnOf(still, "Head") * kForward, kForward), 10.0f);
    for (const char* joint : {"Head", "Chest"}) {
        // Rotations relative to the parent joint leave out the turn of the figure itself. They are
        // equal only if the aim was taken from the place and heading at the time of the goal, not
        // when the pose was at last asked for.
        EXPECT_EQ(turnOf(moved, joint), turnOf(still, joint)) << joint;
    }
}

// Asking for the hand's matrix is what counts as looking. One figure is asked after every frame,
// the other at the end alone, and the matrices must agree exactly: a pose must not depend on how
// often it was read.
TEST_F(AnimatorTest, APoseIsTheSameWhetherOrNotEveryFrameWasLookedAt) {
    Animator* watched = TestFigure::Spawn();
    Animator* unseen = TestFigure::Spawn();
    const auto handOf = [](Animator* animator) { return animator->BodyPartNode(BodyPart::RightHand)->WorldMatrix(); };
    for (int frame = 0; frame < 40; ++frame) {
        for (Animator* animator : {watched, unseen}) {
            if (frame == 5) {
                animator->OnIkPass.Add(animator, [=](int) {
                    animator->SetLookAtPosition({5, 3, 5});
                    animator->SetLookAtWeight(0.8f, 0.5f);
                });
                animator->CrossFade("Lunge", 0.3f);
            } else if (frame == 39) {
                // The last change is made without a frame after it, so the pose is asked for
                // straight after Play, before any step has taken up the new state.
                animator->Play("Lunge", 0, 0.9f);
            }
        }
        RunFrames(frame == 39 ? 0 : 1);
        handOf(watched);
    }
    EXPECT_EQ(handOf(watched), handOf(unseen));
}

TEST_F(AnimatorTest, AHeadThatLooksFollowsTheBowOfItsClipWhetherOrNotEveryFrameWasLookedAt) {
    const std::shared_ptr<AnimatorGraph> graph = TestFigure::MakeGraph();
    const std::shared_ptr<AnimationClip> bow = TestFigure::MakeLunge();
    // The chest bends forward by up to 40 degrees in the course of the clip, so the head's base
    // moves under the look-at. The head's pose then depends on the clip's time as well as on the
    // goal.
    bow->joints[TestFigure::Chest].rotations = {kNoRotation, AngleAxis(40.0f, kRight)};
    graph->clips = {bow};
    Animator* watched = TestFigure::Spawn(graph);
    Animator* unseen = TestFigure::Spawn(graph);
    for (Animator* animator : {watched, unseen}) {
        animator->OnIkPass.Add(animator, [=](int) { animator->SetLookAt({5, 3, 5}, 0.8f, 0.5f, 1.0f, 0.0f, 0.5f); });
        animator->Play("Lunge");
    }
    const auto headOf = [](Animator* animator) { return animator->GetNode().FindDescendant("Head")->WorldMatrix(); };
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        headOf(watched);
    }
    // The unseen figure is asked for the first time here, after thirty frames with a goal given in
    // each, and must land on the very pose that the other reached by being read all along.
    EXPECT_EQ(headOf(watched), headOf(unseen));
}

TEST_F(AnimatorTest, ALookAtGivenAtOnceGivesThePoseOfItsPointAndThenItsWeights) {
    Animator* atOnce = TestFigure::Spawn();
    Animator* inTurn = TestFigure::Spawn();
    int frame = 0;
    // The point moves, the weights change, and now and then only the weights are given.
    const auto sight = [&frame] { return Vec3(5.0f + frame, 1.7f, 20.0f - 0.5f * frame); };
    const auto weight = [&frame] { return 0.25f + 0.05f * static_cast<float>(frame % 7); };
    // The lambdas hold the frame by reference, so each pass sees the number of the running frame.
    // That is also why the loop below counts with this same variable and declares none of its own.
    atOnce->OnIkPass.Add(atOnce, [=, &frame](int) {
        // In frames 3, 7 and 11 the point is left out for both figures, so a point given through
        // SetLookAt must stay in force just as one given through SetLookAtPosition does.
        if (frame % 4 == 3) {
            atOnce->SetLookAtWeight(weight(), 0.3f, 1.0f, 0.0f, 0.4f);
        } else {
            atOnce->SetLookAt(sight(), weight(), 0.3f, 1.0f, 0.0f, 0.4f);
        }
    });
    inTurn->OnIkPass.Add(inTurn, [=, &frame](int) {
        if (frame % 4 != 3) {
            inTurn->SetLookAtPosition(sight());
        }
        inTurn->SetLookAtWeight(weight(), 0.3f, 1.0f, 0.0f, 0.4f);
    });
    atOnce->Play("Lunge");
    inTurn->Play("Lunge");
    for (; frame < 12; ++frame) {
        for (Animator* animator : {atOnce, inTurn}) {
            // Turning the figures by 10 degrees more each frame makes the order matter: in the
            // frames without a new point, the old one must be aimed at afresh from the new
            // heading.
            animator->GetNode().SetRotation(AngleAxis(10.0f * frame, kUp));
        }
        RunFrames(1);
        for (const char* joint : {"Head", "Chest"}) {
            ASSERT_EQ(atOnce->GetNode().FindDescendant(joint)->LocalRotation(),
                      inTurn->GetNode().FindDescendant(joint)->LocalRotation())
                << joint << " in frame " << frame;
        }
    }
}

// The ends hold for every kind, whatever happens between them. The points in the middle tell the
// shapes apart: the cubic gives 4 × 0.25³ = 0.0625, and the out-in curve runs an ease-out over its
// first half, 0.5 × (1 − 0.5²) = 0.375. Back, elastic and the default spring lie above 1 at the
// middle, so an eased value may go beyond its target.
TEST(Easing, EveryKindRunsFromNothingToAllThroughItsKnownPoints) {
    for (const eEase kind : EnumValues<eEase>()) {
        EXPECT_NEAR(Ease(kind, 0.0f), 0.0f, 1e-6f) << EnumName(kind);
        EXPECT_NEAR(Ease(kind, 1.0f), 1.0f, 1e-6f) << EnumName(kind);
    }
    EXPECT_FLOAT_EQ(Ease(eEase::EaseInOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Ease(eEase::EaseOutInQuad, 0.25f), 0.375f);
    EXPECT_NEAR(Ease(eEase::EaseOutBack, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(Ease(eEase::EaseOutBounce, 0.5f), 0.7656f, 1e-4f);
    EXPECT_NEAR(Ease(eEase::EaseOutElastic, 0.5f), 1.0156f, 1e-4f);
    // The spring overshoots on the way and is as lively as its shape says.
    EXPECT_NEAR(Ease(eEase::Spring, 0.5f), 1.0413f, 1e-4f);
    EXPECT_NEAR(Ease(eEase::Spring, 0.25f), 0.6609f, 1e-4f);
    // With no bounce the same moment is still well short of 1, which shows that the shape passed
    // in is used in place of the default.
    EXPECT_NEAR(Ease(eEase::Spring, 0.5f, SpringShape{.tension = 1.0f, .bounce = 0.0f}), 0.6063f, 1e-4f);
}

}  // namespace
}  // namespace engine
