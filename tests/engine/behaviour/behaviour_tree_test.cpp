/*
 * Runs behaviour trees written as JSON and compares the order in which their tasks start, end and
 * ask conditions with an expected string. The tasks defined here append to the variable "Journal"
 * of their own tree, and Tick runs one tick and then takes that text out. In a journal, "(a(b))"
 * means that b started and ended while a was running. The last tests leave trees aside and move
 * navigation agents by running frames, checking distances against speed and acceleration.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {

/// Writes "(name" when it starts and ")" when it ends into the variable "Journal".
class JournalTask : public ActionTask {
    ENGINE_DESCRIBED(JournalTask);

    void OnStart() override {
        // The journal is written before any restart, so a restart shows as "(b)": the start, then
        // the end that DisableTree causes.
        Owner().Variables().Get<std::string>("Journal") += "(" + Name();
        if (_restartsTree.Value()) {
            // Cleared before the restart, or the task would restart the tree again each time it
            // starts. When the file binds this value to "$Flag", the write goes through to that
            // variable.
            _restartsTree.Set(false);
            Owner().DisableTree();
            Owner().EnableTree();
        }
    }
    // The answer comes from the file and stays the same. With "Running" or "Inactive" the task
    // stays open, so its ")" appears when something else ends it.
    TaskStatus OnUpdate() override { return _answer; }
    void OnEnd() override { Owner().Variables().Get<std::string>("Journal") += ")"; }

    TaskStatus _answer = TaskStatus::Success;
    TaskValue<bool> _restartsTree;
};

// The names given here are the keys that the JSON in the tests uses for this task.
ENGINE_TYPE(JournalTask, ActionTask) {
    type.Field("answer", &JournalTask::_answer);
    type.Field("restartsTree", &JournalTask::_restartsTree);
}

/// Whether "Flag" is set. It writes "?" into "Journal" each time that it is asked, and names "Flag" as all it reads.
class AskFlag : public ConditionalTask {
    ENGINE_DESCRIBED(AskFlag);

    // Looked up once, on waking; until then the entry is null. GuardReads hands out a view of this
    // member array, so the view is valid only as long as the task lives.
    void OnAwake() override { _reads[0] = Owner().Variables().Find("Flag"); }
    TaskStatus OnUpdate() override {
        // "Journal" is written here but not named in GuardReads, so that asking the question does
        // not itself count as a change that calls for asking again.
        Owner().Variables().Get<std::string>("Journal") += "?";
        return Owner().Variables().GetOr("Flag", false) ? TaskStatus::Success : TaskStatus::Failure;
    }
    std::span<const SharedVariable* const> GuardReads() const override { return _reads; }

    std::array<const SharedVariable*, 1> _reads{};
};

ENGINE_TYPE(AskFlag, ConditionalTask) {}

/// Gives its tree the file "next.json" and starts it, then answers from a setting of its own.
class SwapTree : public ActionTask {
    ENGINE_DESCRIBED(SwapTree);

    TaskStatus OnUpdate() override {
        // This replaces the tree that the task itself belongs to, in the middle of its own update.
        // The read of _answer afterwards needs the task to stay alive until the update returns.
        Owner().SetAsset(LoadAsset<BehaviourTreeAsset>("next.json"));
        Owner().EnableTree();
        return _answer;
    }

    TaskStatus _answer = TaskStatus::Running;
};

// No field is registered, so a file cannot set the answer and it stays Running.
ENGINE_TYPE(SwapTree, ActionTask) {}

namespace {

// Holds the tree under test in _tree, which Tick reads. A test that loads a file by another way
// than Start has to set _tree itself before it calls Tick.
class BehaviourTreeTest : public ContentTest {
protected:
    BehaviourTree& Start(const std::string& root) {
        // The root is pasted in as text, so it must be one complete JSON object. Journal has to be
        // declared because JournalTask and AskFlag fetch it by name and type.
        WriteResource("tree.json", R"({"type": "BehaviourTreeAsset", "variables": {
            "Journal": {"type": "SharedString"}, "Flag": {"type": "SharedBool"}}, "root": )" +
                                       root + "}");
        _tree = CreateNode("Agent")->AddComponent<BehaviourTree>();
        _tree->SetAsset(LoadAsset<BehaviourTreeAsset>("tree.json"));
        // Enabling does not run tasks yet; the first "(" appears in the next tick.
        _tree->EnableTree();
        return *_tree;
    }

    /// What one tick does.
    std::string Tick() {
        // Ticks the other enabled trees as well, but returns the journal of _tree alone.
        BehaviourTree::TickAll();
        // Taking the text out empties the journal, so each result holds what was written since the
        // last call. That includes writes between ticks, such as the ")" from DisableTree.
        return std::exchange(_tree->Variables().Get<std::string>("Journal"), "");
    }

    Ref<BehaviourTree> _tree;
};

TEST_F(BehaviourTreeTest, InstantTasksChainAndTheRootStartsAgainInTheNextTick) {
    Start(R"({"type": "Selector", "children": [{"type": "JournalTask", "name": "a", "answer": "Failure"},
        {"type": "Sequence", "children": [{"type": "JournalTask", "name": "b"},
            {"type": "SetVariable", "variable": "Flag", "value": true}, {"type": "JournalTask", "name": "c"}]},
        {"type": "JournalTask", "name": "d"}]})");
    // a fails, so the selector moves on to the sequence, whose success ends the selector before d.
    // The finished root waits for the next tick instead of looping within this one.
    EXPECT_EQ(Tick(), "(a)(b)(c)");
    EXPECT_EQ(Tick(), "(a)(b)(c)");
    EXPECT_TRUE(_tree->Variables().Get<bool>("Flag"));
    // Counts a, b, c and d, though d has never started.
    EXPECT_EQ(_tree->FindTasks<JournalTask>().size(), 4u);
    // Reading a variable as another type throws rather than converting.
    EXPECT_THROW(_tree->Variables().Get<float>("Flag"), VariableError);
}

TEST_F(BehaviourTreeTest, ReactiveBranchesFollowTheirConditions) {
    Start(R"({"type": "Selector", "reactive": true, "children": [
        {"type": "Sequence", "reactive": true, "children": [{"type": "CompareVariable", "variable": "Flag", "value": true},
            {"type": "JournalTask", "name": "catch", "answer": "Inactive"}]},
        {"type": "JournalTask", "name": "idle", "answer": "Running"}]})");
    EXPECT_EQ(Tick(), "(idle");
    EXPECT_EQ(Tick(), "");
    auto raised = std::make_unique<SharedBool>();
    raised->Set(true);
    // Install puts a whole new variable object under the name, while Set further down writes a
    // value; the reactive branches must notice both.
    _tree->Variables().Install("Flag", std::move(raised));
    // The ")" belongs to idle, which is ended before catch starts. Catch answers Inactive and
    // still counts as unfinished, since the next tick neither ends nor restarts it.
    EXPECT_EQ(Tick(), ")(catch");
    EXPECT_EQ(Tick(), "");
    _tree->Variables().Set("Flag", false);
    EXPECT_EQ(Tick(), ")(idle");
}

// A reactive selector over a branch that opens with "Flag" and an idle that runs below it.
constexpr const char* kGuardedCatch = R"({"type": "Selector", "reactive": true, "children": [
    {"type": "Sequence", "reactive": true, "children": [{"type": "AskFlag"},
        {"type": "JournalTask", "name": "catch", "answer": "Running"}]},
    {"type": "JournalTask", "name": "idle", "answer": "Running"}]})";

TEST_F(BehaviourTreeTest, AGuardIsAskedAgainOnlyOnceWhatItReadsHasChanged) {
    Start(kGuardedCatch);
    // The first tick asks while it runs the branch and the second asks once more. From the third
    // on the answer stands, because nothing has written Flag.
    EXPECT_EQ(Tick(), "?(idle");
    EXPECT_EQ(Tick(), "?");
    EXPECT_EQ(Tick(), "");
    _tree->Variables().Set("Flag", true);
    // The first "?" is the selector's test. It passes, so idle ends, and the sequence then asks
    // its condition again as its first child before catch starts.
    EXPECT_EQ(Tick(), "?)?(catch");
    // The sequence asks the condition that it has passed again, and the answer of the selector's test stands.
    EXPECT_EQ(Tick(), "");
    _tree->Variables().Install("Flag", std::make_unique<SharedBool>());
    // The new SharedBool is false. One question is enough here, since a failed condition ends the
    // branch without running it again.
    EXPECT_EQ(Tick(), "?)(idle");

    // A writable reference to the value can change it unseen, so from then on the guard is asked in every tick.
    bool& flag = _tree->Variables().Get<bool>("Flag");
    EXPECT_EQ(Tick(), "?");
    EXPECT_EQ(Tick(), "?");
    flag = true;
    EXPECT_EQ(Tick(), "?)?(catch");
    EXPECT_EQ(Tick(), "?");
}

TEST_F(BehaviourTreeTest, AGuardSeesWhatTheBranchBelowItWrites) {
    Start(R"({"type": "Selector", "reactive": true, "children": [
        {"type": "Sequence", "children": [{"type": "AskFlag"}, {"type": "JournalTask", "name": "catch", "answer": "Running"}]},
        {"type": "Sequence", "children": [{"type": "JournalTask", "name": "a"},
            {"type": "SetVariable", "variable": "Flag", "value": true},
            {"type": "JournalTask", "name": "idle", "answer": "Running"}]}]})");
    // SetVariable raises Flag after the guard was asked in this tick, so the higher branch takes
    // over in the next one and not at once.
    EXPECT_EQ(Tick(), "?(a)(idle");
    EXPECT_EQ(Tick(), "?)?(catch");
}

TEST_F(BehaviourTreeTest, AComparisonIsAskedAgainWhenTheVariableThatItComparesWithOrTheNodeThatItHoldsChanges) {
    // This comparison names no value to compare with. The journals below show that it then holds
    // when Target refers to no node, so "lost" runs once the runner is gone.
    WriteResource("node.json", R"({"type": "BehaviourTreeAsset", "variables": {"Journal": {"type": "SharedString"},
        "Target": {"type": "SharedNode"}}, "root": {"type": "Selector", "reactive": true, "children": [
            {"type": "Sequence", "reactive": true, "children": [{"type": "CompareVariable", "variable": "Target"},
                {"type": "JournalTask", "name": "lost", "answer": "Running"}]},
            {"type": "JournalTask", "name": "chase", "answer": "Running"}]}})");
    WriteResource("other.json", R"({"type": "BehaviourTreeAsset", "variables": {"Journal": {"type": "SharedString"},
        "Flag": {"type": "SharedBool"}, "Other": {"type": "SharedBool", "value": true}},
        "root": {"type": "Selector", "reactive": true, "children": [
            {"type": "Sequence", "reactive": true, "children": [
                {"type": "CompareVariable", "variable": "Flag", "value": "$Other"},
                {"type": "JournalTask", "name": "same", "answer": "Running"}]},
            {"type": "JournalTask", "name": "apart", "answer": "Running"}]}})");
    _tree = CreateNode("Agent")->AddComponent<BehaviourTree>();
    _tree->SetAsset(LoadAsset<BehaviourTreeAsset>("other.json"));
    _tree->EnableTree();
    // Flag is false and Other true, so they differ. Lowering Other makes them equal, and raising
    // Flag parts them again: a change on either side has to cause a new comparison.
    EXPECT_EQ(Tick(), "(apart");
    EXPECT_EQ(Tick(), "");
    _tree->Variables().Set("Other", false);
    EXPECT_EQ(Tick(), ")(same");
    _tree->Variables().Set("Flag", true);
    EXPECT_EQ(Tick(), ")(apart");

    // A node that goes leaves its variable empty without a write.
    Node* runner = CreateNode("Runner");
    _tree->SetAsset(LoadAsset<BehaviourTreeAsset>("node.json"));
    // The order matters: Target exists only once the asset has brought its variables, and it has
    // to be filled before the first tick or "lost" would run first.
    _tree->Variables().Find<Ref<Node>>("Target")->Set(runner);
    _tree->EnableTree();
    EXPECT_EQ(Tick(), "(chase");
    EXPECT_EQ(Tick(), "");
    DestroyNow(runner);
    EXPECT_EQ(Tick(), ")(lost");
}

TEST_F(BehaviourTreeTest, ATaskEndedAndStartedAgainInOneTickAndATreeStoppedAndStartedKeepTheirGuardsRight) {
    Start(R"({"type": "Selector", "reactive": true, "children": [
        {"type": "Sequence", "children": [{"type": "AskFlag"}, {"type": "JournalTask", "name": "catch", "answer": "Failure"}]},
        {"type": "JournalTask", "name": "idle", "answer": "Running"}]})");
    EXPECT_EQ(Tick(), "?(idle");
    _tree->Variables().Set("Flag", true);
    // The guard holds, so the idle ends; the branch fails, so the idle starts again, in the same tick.
    EXPECT_EQ(Tick(), "?)?(catch)(idle");
    // The selector does not ask this time, because Flag is unchanged and the earlier yes still
    // stands. The single "?" comes from the sequence running its condition, after idle was ended
    // once more.
    EXPECT_EQ(Tick(), ")?(catch)(idle");

    _tree->DisableTree();
    EXPECT_EQ(Tick(), ")");
    _tree->Variables().Set("Flag", false);
    _tree->EnableTree();
    // After a restart the questions follow the same pattern as for a fresh tree: one while the
    // branch runs, one in the next tick, then silence.
    EXPECT_EQ(Tick(), "?(idle");
    EXPECT_EQ(Tick(), "?");
    EXPECT_EQ(Tick(), "");
    _tree->DisableTree();
    _tree->Variables().Set("Flag", true);
    _tree->EnableTree();
    // The leading ")" was written by DisableTree before the tick. The guard has no answer from
    // this run yet, so the next tick begins with a "?" instead of relying on one given before the
    // restart.
    EXPECT_EQ(Tick(), ")?(catch)(idle");
    EXPECT_EQ(Tick(), "?)?(catch)(idle");
}

TEST_F(BehaviourTreeTest, ATreeCanBeRestartedFromInsideItsOwnTick) {
    Start(R"({"type": "Selector", "children": [{"type": "Sequence", "children": [{"type": "JournalTask", "name": "a"},
        {"type": "JournalTask", "name": "b", "restartsTree": "$Flag"}, {"type": "JournalTask", "name": "c"}]},
        {"type": "JournalTask", "name": "d"}]})")
        .Variables()
        .Set("Flag", true);
    // b restarts the tree as it starts, so c is not reached, and the restarted root waits for the
    // next tick. By then Flag has been cleared, and the sequence runs through.
    EXPECT_EQ(Tick(), "(a)(b)");
    EXPECT_EQ(_tree->ExecutionStatus(), TaskStatus::Running);
    EXPECT_EQ(Tick(), "(a)(b)(c)");
    _tree->DisableTree();
    // The root had finished in the last tick, so there is no running task whose end could be
    // written.
    EXPECT_EQ(Tick(), "");
}

TEST_F(BehaviourTreeTest, ATaskCanGiveItsTreeAnotherFileInTheMiddleOfItsTick) {
    WriteResource("next.json", R"({"type": "BehaviourTreeAsset", "variables": {"Journal": {"type": "SharedString"}},
        "root": {"type": "JournalTask", "name": "next", "answer": "Running"}})");
    // In the first tick "(a)" goes into the journal of the first file. The swap brings the
    // variables of "next.json", and Tick reads those afterwards, so it returns nothing.
    Start(R"({"type": "Sequence", "children": [{"type": "JournalTask", "name": "a"}, {"type": "SwapTree"}]})");
    // The tasks of the first file finish the tick that they were in, and the next tick runs the other file.
    EXPECT_EQ(Tick(), "");
    // The search already covers the tasks of the new file, even though none of them has started.
    EXPECT_EQ(_tree->FindTasks<SwapTree>().size(), 0u);
    EXPECT_EQ(Tick(), "(next");
    EXPECT_EQ(Tick(), "");
}

TEST_F(BehaviourTreeTest, ATaskThatFinishesOrIsStoppedEndsTheChildrenThatStillRun) {
    Start(R"({"type": "Selector", "children": [{"type": "Parallel", "children": [
        {"type": "JournalTask", "name": "a", "answer": "Running"}, {"type": "JournalTask", "name": "b", "answer": "Failure"}]},
        {"type": "Sequence", "children": [{"type": "JournalTask", "name": "c", "answer": "Running"}]}]})");
    // b fails and with it the parallel, which ends a although a still answers Running: "(a", "(b",
    // ")" for b, ")" for a. The selector then goes on to c.
    EXPECT_EQ(Tick(), "(a(b))(c");
    EXPECT_EQ(Tick(), "");
    _tree->DisableTree();
    // Stopping the tree reaches c through the sequence around it, so a running task gets its end
    // even when it is not the root.
    EXPECT_EQ(Tick(), ")");
    _tree->EnableTree();
    EXPECT_EQ(Tick(), "(a(b))(c");
}

TEST_F(BehaviourTreeTest, AComparisonWithAnotherVariableReadsItsValueInEveryTick) {
    // "$Other" is not among the variables that this file declares. The file loads all the same,
    // and the variable is found once the game has made it.
    WriteResource("compare.json", R"({"type": "BehaviourTreeAsset", "variables": {
        "Journal": {"type": "SharedString"}, "Flag": {"type": "SharedBool"}}, "root": {"type": "Selector", "children": [
            {"type": "Sequence", "reactive": true, "children": [
                {"type": "CompareVariable", "variable": "Flag", "value": "$Other"},
                {"type": "JournalTask", "name": "same"}]},
            {"type": "JournalTask", "name": "apart"}]}})");
    _tree = CreateNode("Agent")->AddComponent<BehaviourTree>();
    _tree->SetAsset(LoadAsset<BehaviourTreeAsset>("compare.json"));
    // Made by the game rather than by the file, so of the plain kind and not the file's SharedBool.
    _tree->Variables().Set("Other", true);
    _tree->EnableTree();
    // Flag is false and Other true, so the branch is skipped. Both tasks succeed at once, so the
    // root finishes and compares afresh in the next tick.
    EXPECT_EQ(Tick(), "(apart)");
    _tree->Variables().Set("Flag", true);
    EXPECT_EQ(Tick(), "(same)");
    _tree->Variables().Set("Other", false);
    EXPECT_EQ(Tick(), "(apart)");
}

TEST_F(BehaviourTreeTest, TreesBuiltAgainFromOneFileAreMadeAsTheFileSaysAndKeepTheirOwnState) {
    Start(R"({"type": "Sequence", "children": [{"type": "JournalTask", "name": "a", "restartsTree": "$Flag"},
        {"type": "JournalTask", "name": "b", "answer": "Running"}]})");
    std::vector<Ref<BehaviourTree>> trees{_tree};
    for (int copy = 0; copy < 2; ++copy) {
        trees.push_back(CreateNode("Agent")->AddComponent<BehaviourTree>());
        trees.back()->SetAsset(LoadAsset<BehaviourTreeAsset>("tree.json"));
        trees.back()->EnableTree();
    }
    // Set before the only tick, since the first task looks at its bound flag when it starts.
    trees[1]->Variables().Set("Flag", true);
    // Ticks the three trees together, so a setting or a variable shared between trees built from
    // the same file would show in the others. The journals are read directly below because Tick
    // would look at the first tree alone.
    BehaviourTree::TickAll();
    for (std::size_t index = 0; index < trees.size(); ++index) {
        SCOPED_TRACE(index);
        const std::vector<JournalTask*> tasks = trees[index]->FindTasks<JournalTask>();
        ASSERT_EQ(tasks.size(), 2u);
        // Tasks are found in the order in which the file lists them, and the indices used below
        // rely on that.
        EXPECT_EQ(tasks[0]->Name(), "a");
        EXPECT_EQ(tasks[1]->Name(), "b");
        EXPECT_THROW(trees[index]->Variables().Get<float>("Flag"), VariableError) << "the file's kind of variable";
        // Only the second tree's first task was bound to a raised flag, and it restarted that tree alone.
        EXPECT_EQ(tasks[1]->IsRunning(), index != 1);
        EXPECT_EQ(trees[index]->Variables().Get<std::string>("Journal"), index == 1 ? "(a)" : "(a)(b");
        // In the second tree the task has cleared the flag through its binding; in the others it
        // was never raised.
        EXPECT_EQ(trees[index]->Variables().Get<bool>("Flag"), false);
    }
}

TEST_F(BehaviourTreeTest, MistakesShowWhenTheFileIsLoaded) {
    // The mistakes are a sequence without children, an unknown task type, a number bound to a
    // boolean variable and a write to a variable that is not declared.
    for (const char* root :
         {R"({"type": "Sequence"})", R"({"type": "NoSuchTask"})", R"({"type": "WaitTask", "seconds": "$Flag"})",
          R"({"type": "SetVariable", "variable": "Missing"})"}) {
        EXPECT_THROW(Start(root), ContentError) << root;
    }
}

TEST_F(BehaviourTreeTest, AnAgentRunsToTheEdgeOfItsAreaAndStopsThere) {
    CreateNode("Field")->AddComponent<NavigationArea>()->SetOutline({{-5, -5}, {20, -5}, {20, 20}, {-5, 20}});
    NavigationAgent* agent = CreateNode("Fielder")->AddComponent<NavigationAgent>();
    agent->SetSpeed(8.0f);
    agent->SetAcceleration(16.0f);
    agent->SetDestination({30, 2, 0});
    // The destination lies outside the area, so it is moved to the edge at (20, 0, 0), and the
    // distance from the origin is known before any frame has run.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 20.0f);
    RunFrames(60);
    // Sixty frames are one second. Reaching speed 8 at 16 takes 0.5 s and covers 2, and the other
    // 0.5 s at full speed covers 4, which makes 6.
    EXPECT_NEAR(agent->GetNode().Position().x, 6.0f, 0.1f);
    // 14 are left. With 12 at full speed (1.5 s) and the last 2 braking at the same rate (0.5 s),
    // that takes 120 frames, so 125 leave little to spare.
    RunFrames(125);
    EXPECT_LT(Distance(agent->GetNode().Position(), Vec3(20, 0, 0)), 1e-3f);
    EXPECT_LT(Length(agent->Velocity()), 0.01f);
    EXPECT_LT(Angle(agent->GetNode().Forward(), kRight), 1.0f);

    agent->SetDestination(kZero);
    // Disabling drops the path, and enabling does not bring it back; the agent needs a new
    // destination.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(BehaviourTreeTest, AnAgentUnderATurnedParentTurnsToItsRunInTheWorld) {
    Node* team = CreateNode("Team");
    team->SetPosition({3, 0, 4});
    // The parent's quarter turn means that a heading written as a local rotation would come out 90
    // degrees off in the world.
    team->SetRotation(AngleAxis(90.0f, kUp));
    NavigationAgent* agent = CreateNode("Fielder", team)->AddComponent<NavigationAgent>();
    agent->SetAngularSpeed(720.0f);
    agent->SetDestination({13, 0, 4});
    // Half a second at 720 degrees per second allows a full circle, so the turn is finished by now
    // while the run is still going on.
    RunFrames(30);
    EXPECT_LT(Angle(agent->GetNode().Forward(), kRight), 1.0f);
    RunFrames(300);
    EXPECT_LT(Distance(agent->GetNode().Position(), Vec3(13, 0, 4)), 1e-3f);
    EXPECT_LT(Angle(agent->GetNode().Forward(), kRight), 1.0f);
}

TEST_F(BehaviourTreeTest, AnAvoidingAgentStepsRoundAnotherAndStillArrives) {
    NavigationAgent* runner = CreateNode("Runner")->AddComponent<NavigationAgent>();
    NavigationAgent* stander = CreateNode("Stander")->AddComponent<NavigationAgent>();
    stander->GetNode().SetPosition({5, 0, 0});
    runner->SetSpeed(6.0f);
    runner->SetAcceleration(30.0f);
    // Runs the same course from the start and returns the smallest distance to the stander. It can
    // be repeated because Warp puts the runner back first.
    const auto closestPass = [&] {
        runner->Warp(kZero);
        // The straight line to this point passes the stander at about 0.05. The runner moves at
        // most 0.1 per frame, so measuring once a frame still finds a distance well below 0.2.
        runner->SetDestination({10, 0, 0.1f});
        float closest = kInfinity;
        // The straight run needs 0.2 s to speed up and the same to brake, about 1.9 s or 112
        // frames in all; the rest of the 180 is there for the detour.
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            closest = std::min(closest, Distance(runner->GetNode().Position(), stander->GetNode().Position()));
        }
        EXPECT_LT(Distance(runner->GetNode().Position(), Vec3(10, 0, 0.1f)), 1e-3f);
        return closest;
    };

    EXPECT_LT(closestPass(), 0.2f);
    runner->SetObstacleAvoidance(2);
    EXPECT_GT(closestPass(), 0.5f);

    // One who stands on the destination itself is reached.
    stander->GetNode().SetPosition({10, 0, 0.1f});
    // Avoidance is still switched on here, so it must give way at the destination, or the runner
    // would circle the stander without arriving.
    runner->Warp(kZero);
    runner->SetDestination({10, 0, 0.1f});
    RunFrames(180);
    EXPECT_LT(Distance(runner->GetNode().Position(), Vec3(10, 0, 0.1f)), 1e-3f);
}

}  // namespace
}  // namespace engine
