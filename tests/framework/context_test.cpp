/*
 * Drives the context framework by hand, one frame at a time, and checks the exact order in which
 * contexts and their components load, enter, leave and change focus. Fake components write each
 * step into a shared trace, and a test can plant an unfinished task under a step's text to stall
 * that step until it completes the task. The fixtures run one frame, then hand over and clear the
 * trace, so an expected trace describes a single frame. Later tests use the same approach on
 * navigation history, context factories, a context without a manager, and the polled tasks with
 * their adapters.
 */
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "framework/async/task_adapters.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_debug_traces.h"
#include "framework/context/gf_context_factory.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/errors.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using Trace = std::vector<std::string>;

enum class Screen { None, A, B };

/// What the components of a test write down, and the tasks that the test wants them to return.
struct Script {
    // Emptied by the fixtures' step functions after each frame, so it holds what has happened
    // since the last one.
    Trace trace;
    // Keyed by the full trace line of a step, such as "enter popup A". An entry is taken out when
    // its step starts, so it affects one run of that step and a later run finishes at once.
    std::map<std::string, GFAsyncTaskPtr> nextTasks;
};

// Writes a line for five of the context actions and counts its runs. Unload is not overridden, so
// an unload leaves nothing in the trace and has to be checked through the load status.
class Recorder : public GFContextComponent {
public:
    // The six numbers are task counts, one for each action. With a count of one, a step appears
    // once in the trace; the third number belongs to enter and the fourth to leave, as the tests
    // with uneven counts show.
    Recorder(Script& script, std::string name)
        : GFContextComponent({1, 1, 1, 1, 1, 1}, GFContextRunScope::eRunWhenEntered),
          _script(script),
          _name(std::move(name)) {}

    int frames = 0;

private:
    GFAsyncTaskPtr Load(std::uint32_t) override { return Record("load"); }
    GFAsyncTaskPtr Enter(std::uint32_t) override { return Record("enter"); }
    GFAsyncTaskPtr Leave(std::uint32_t) override { return Record("leave"); }
    GFAsyncTaskPtr Unfocus(std::uint32_t) override { return Record("unfocus"); }
    GFAsyncTaskPtr Focus(std::uint32_t) override { return Record("focus"); }
    void Run(float) override { ++frames; }

    // The trace line is written when the step starts, not when it ends. A held step therefore
    // shows up in the trace of the frame that starts it, and the frame that completes it adds no
    // line of its own.
    GFAsyncTaskPtr Record(const std::string& action) {
        _script.trace.push_back(action + " " + _name);
        // Extracting a key that is absent gives an empty node, which tests as false, and the step
        // then counts as done immediately.
        auto task = _script.nextTasks.extract(_script.trace.back());
        return task ? task.mapped() : DoneTask();
    }

    // A reference, so the script has to outlive the component. The fixtures declare it ahead of
    // the object that owns the contexts.
    Script& _script;
    std::string _name;
};

// A manager with two screens whose contexts each carry one Recorder. The prefix goes into the
// Recorder's name, so that traces of several managers can be told apart: "enter A" comes from the
// plain flow, "enter menu A" from the menu.
class Flow : public GFContextMgr {
public:
    Flow(GFAsyncTaskMgr& tasks, Script& script, std::string prefix = "")
        : GFContextMgr(tasks), _script(script), _prefix(std::move(prefix)) {
        RegisterContextUid(Screen::A);
        RegisterContextUid(Screen::B);
    }

private:
    std::unique_ptr<GFContext> CreateContext(GFId uid) override {
        auto context = std::make_unique<GFContext>(AsyncTaskMgr());
        // Screens other than A get the name "B", which is enough while A and B are the two
        // registered uids. A third screen would need a name of its own here, or its steps would
        // read like those of B.
        context->AddContextComponent<Recorder>(_script, _prefix + (uid == Screen::A ? "A" : "B"));
        return context;
    }

    Script& _script;
    std::string _prefix;
};

// A class of its own rather than a Flow with another prefix, because the system accepts one
// manager per class and looks managers up by class.
class Popups : public Flow {
public:
    Popups(GFAsyncTaskMgr& tasks, Script& script) : Flow(tasks, script, "popup ") {}
};

class Menu : public Flow {
public:
    Menu(GFAsyncTaskMgr& tasks, Script& script) : Flow(tasks, script, "menu ") {}
};

class Contexts : public EngineTest {
protected:
    Contexts() {
        // Ranks the popups above the flow: while a popup is open the flow's context is unfocused
        // and its transitions wait. The body runs after the member initializers, so both managers
        // have been added by now.
        popups.AddFocusPriority(flow);
        system.SetEntryPoint<Flow>(Screen::A);
    }

    // Runs one session frame and returns the steps that started in it. Calling it without looking
    // at the result is also a way to throw away steps that a test does not care about.
    Trace Step() {
        system.UpdateSession(0.1f);
        return std::exchange(script.trace, {});
    }

    // Makes the next run of a step wait until the test calls SetDone or SetFailed on the returned
    // task. The text must match the trace line exactly; with a misspelt one the step would simply
    // finish at once. Call it before the frame in which the step starts.
    GFMasterAsyncTaskPtr Hold(const std::string& step) {
        auto task = system.AsyncTaskMgr().CreateMasterTask(step);
        script.nextTasks[step] = task;
        return task;
    }

    // The order of these members matters: they are initialized from top to bottom, and the two
    // managers are created inside the system with a reference to the script.
    Script script;
    GFContextSystem system;
    Flow& flow = system.AddContextMgr<Flow>(script);
    Popups& popups = system.AddContextMgr<Popups>(script);
};

TEST_F(Contexts, GoingThereAndBackLoadsEachContextOnce) {
    system.StartSession();
    const auto toB = flow.RequestContextTransition(Screen::B);
    // The history follows the requests and not the frames: A already counts as the place to go
    // back to, although no context has been loaded yet.
    EXPECT_EQ(flow.BackTransitionContextUid(), Screen::A);
    flow.RequestContextBackTransition();
    EXPECT_TRUE(script.trace.empty());

    // With no step held, the whole queue runs through in one frame. The second "enter A" has no
    // "load A" before it, because a context that was left stays loaded. The parentheses around the
    // trace are needed, since the preprocessor would split the macro's arguments at the commas
    // inside the braces.
    EXPECT_EQ(Step(), (Trace{"load A", "enter A", "leave A", "load B", "enter B", "leave B", "enter A"}));
    EXPECT_TRUE(toB.LeaveContextTask->IsDone());
    EXPECT_FALSE(toB.LeaveNavigationContextTask->IsDone());
    EXPECT_EQ(flow.PreviousContextUid(), Screen::B);
    // The step back returned to A, the first place of the history, so there is nothing left to go
    // back to and the request throws instead of being ignored.
    EXPECT_THROW(flow.RequestContextBackTransition(), InvalidOperationError);
}

TEST_F(Contexts, PopupUnfocusesTheFlowAndHoldsItsTransitions) {
    system.StartSession();
    Step();
    popups.RequestContextTransition(Screen::A);
    // The flow gives up its focus before the popup even loads. No "leave A" appears, so the
    // context below stays entered.
    EXPECT_EQ(Step(), (Trace{"unfocus A", "load popup A", "enter popup A"}));

    flow.RequestContextTransition(Screen::B);
    // The request is accepted but queued. An unfocused flow starts no transition, so this frame is
    // empty.
    EXPECT_EQ(Step(), Trace{});

    popups.RequestContextEnd();
    // Once the popup has left, focus returns to A first, and the waiting transition then goes
    // through in the same frame.
    EXPECT_EQ(Step(), (Trace{"leave popup A", "focus A", "leave A", "load B", "enter B"}));
}

TEST_F(Contexts, ContextThatFinishesLeavingUnderAPopupCanBeEnteredAgain) {
    system.StartSession();
    // Keeps A in the middle of its leave while the popup opens, so that the leave ends while the
    // flow is without focus. That is the order of events under test.
    const auto leave = Hold("leave A");
    flow.RequestContextTransition(Screen::B);
    Step();
    popups.RequestContextTransition(Screen::A);
    Step();
    leave->SetDone();
    Step();
    popups.RequestContextEnd();
    Step();

    flow.RequestContextBackTransition();
    // Entering A again needs neither a load nor a focus step. The "leave B" proves that the
    // transition held up by the popup did complete in the frame before.
    EXPECT_EQ(Step(), (Trace{"leave B", "enter A"}));
}

TEST_F(Contexts, PopupOverAMenuThatIsStillOpeningOrClosingWaitsForIt) {
    // A menu between the popups and the flow: its focus priority takes a while to change hands, since the flow's
    // contexts take their time to unfocus and to focus again.
    auto& menu = system.AddContextMgr<Menu>(script);
    // Together with the fixture's own rule, the ranking is now popups over menu over flow.
    popups.AddFocusPriority(menu);
    menu.AddFocusPriority(flow);
    system.StartSession();
    Step();

    // Stalls the hand-over of focus halfway: the menu may not open until A has finished
    // unfocusing.
    auto unfocus = Hold("unfocus A");
    menu.RequestContextTransition(Screen::A);
    EXPECT_EQ(Step(), Trace{"unfocus A"});
    popups.RequestContextTransition(Screen::A);
    // The popup waits as well, although the flow is already on its way to losing focus: the menu
    // between them has not settled yet.
    EXPECT_EQ(Step(), Trace{});
    unfocus->SetDone();
    // As soon as the focus is free, the popup overtakes the menu, which was asked for earlier but
    // ranks lower. The menu loads only after the popup has left.
    EXPECT_EQ(Step(), (Trace{"load popup A", "enter popup A"}));
    popups.RequestContextEnd();
    EXPECT_EQ(Step(), (Trace{"leave popup A", "load menu A", "enter menu A"}));

    auto focus = Hold("focus A");
    menu.RequestContextEnd();
    EXPECT_EQ(Step(), (Trace{"leave menu A", "focus A"}));
    popups.RequestContextTransition(Screen::B);
    // The same wait in the other direction: while A is still regaining its focus, the new popup
    // does not start.
    EXPECT_EQ(Step(), Trace{});
    focus->SetDone();
    // A must first finish focusing and is then unfocused again for popup B, so focus steps do not
    // overlap.
    EXPECT_EQ(Step(), (Trace{"unfocus A", "load popup B", "enter popup B"}));
    popups.RequestContextEnd();
    EXPECT_EQ(Step(), (Trace{"leave popup B", "focus A"}));
}

TEST_F(Contexts, FailedTaskIsLoggedAndTheNextVisitCompletes) {
    ExpectError("has failed, and will never be considered done!");
    // Both are added to the context that already carries the Recorder "A". The follower goes in
    // first on purpose: it is the dependency below, not the order of adding, that puts the leader
    // ahead.
    auto& follower = flow.GetOrCreate(Screen::A).AddContextComponent<Recorder>(script, "follower");
    auto& leader = flow.GetOrCreate(Screen::A).AddContextComponent<Recorder>(script, "leader");
    flow.GetOrCreate(Screen::A).AddContextComponentDependency(GFContextAction::eEnter, leader, follower);
    // The task has failed before the step that returns it even starts, so the leader's enter can
    // never complete.
    Hold("enter leader")->SetFailed();
    system.StartSession();
    Step();
    // The context counts as entered although one of its components failed, so a failure does not
    // block the flow. The leader stays in its entering state, and the follower that depends on it
    // is never started.
    EXPECT_EQ(flow.GetOrCreate(Screen::A).EnterStatus(), GFContextEnterStatus::eEntered);
    EXPECT_EQ(leader.EnterStatus(), GFContextEnterStatus::eEntering);
    EXPECT_EQ(follower.EnterStatus(), GFContextEnterStatus::eNotEntered);

    const auto again = flow.RequestContextTransition(Screen::A);
    // A transition to the current context leaves it and enters it anew. The follower has no leave
    // step, as it never entered. The failed task was used up by the first visit, so this time the
    // leader finishes and the follower gets its turn.
    EXPECT_EQ(Step(), (Trace{"leave A", "leave leader", "enter A", "enter leader", "enter follower"}));
    EXPECT_TRUE(again.EnterContextTask->IsDone());
    EXPECT_EQ(follower.EnterStatus(), GFContextEnterStatus::eEntered);
}

TEST_F(Contexts, ComponentRunsOnlyWhileEnteredAndTerminationLeavesEverything) {
    auto& runner = flow.GetOrCreate(Screen::A).AddContextComponent<Recorder>(script, "runner");
    const auto enter = Hold("enter runner");
    const GFAsyncTaskPtr session = system.StartSession();
    Step();
    EXPECT_EQ(runner.frames, 0);
    enter->SetDone();
    Step();
    Step();
    // The frame in which the enter completes already counts as a run, so two frames after SetDone
    // give two runs.
    EXPECT_EQ(runner.frames, 2);

    system.TerminateSession();
    // During termination a transition is refused by handing back null tasks and not by throwing,
    // so callers have to check the task before they use it.
    EXPECT_EQ(flow.RequestContextTransition(Screen::B).EnterContextTask, nullptr);
    Step();
    Step();
    // Of the two frames after the termination, the runner still runs in the first and no longer in
    // the second, which takes the count from 2 to 3.
    EXPECT_EQ(runner.frames, 3);
    EXPECT_TRUE(session->IsDone());
    // Ending a session leaves the context but does not unload it, so a later session can enter it
    // without loading.
    EXPECT_EQ(flow.GetOrCreate(Screen::A).LoadStatus(), GFContextLoadStatus::eLoaded);
}

/// The text of the error of that kind which the action raises; empty when it raises none.
template <class Error>
std::string MessageOf(const std::function<void()>& action) {
    // Only the named error type is caught. Any other exception passes through and fails the test,
    // so a comparison with the text also checks the type.
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST_F(Contexts, TheTraceHooksWriteEachStepOfAContextAndOfItsComponentsInOrder) {
    auto& traced = flow.GetOrCreate(Screen::A).AddContextComponent<Recorder>(script, "traced");
    const GFContext& context = flow.GetOrCreate(Screen::A);
    // Pads the name to the width of the trace column: "Recorder#7" has 10 characters and gets 16
    // spaces. The padding also keeps number 1 from matching number 12 when the label is searched
    // for.
    const std::string label = fmt::format("{0:<26}", "Recorder#" + std::to_string(traced.InstanceSerialNumber()));
    // This is itself a format string: the braces stay in it as the place for the action's name,
    // which the step helper below fills in.
    const std::string described = label + " {} " + traced.GetContextDescription();
    const std::string contextLine = "Event " + flow.Name() + "." + context.Name() + " -> ";
    Trace lines;
    const engine::LogSink sink(
        [&](const engine::LogEntry& entry) {
            // Keeps the lines of context A and of the one traced component. The context's other
            // Recorder has a different serial number and is filtered out, as is whatever else is
            // logged.
            if (entry.text.starts_with(contextLine) || entry.text.find(label) != std::string::npos) {
                lines.emplace_back(entry.text);
            }
        },
        engine::LogLevel::Info);
    // These handlers belong to the classes and not to this system, so they apply to all contexts
    // and components. They are set to null again after the frame, so that later tests are not
    // traced.
    GFContext::SetClassEventHandler(std::make_shared<GFContextDebugTraces>());
    GFContextComponent::SetClassEventHandler(std::make_shared<GFContextComponentDebugTraces>());
    system.StartSession();
    Step();
    GFContext::SetClassEventHandler(nullptr);
    GFContextComponent::SetClassEventHandler(nullptr);

    const auto step = [&](const char* event, const char* action) {
        // The text is put together at run time, so fmt cannot check it while compiling and needs
        // the runtime wrapper.
        return fmt::format("Event.{0}{1}", event, fmt::format(fmt::runtime(described), action));
    };
    // The component's lines are nested between the "started" and "done" lines of its context. The
    // start of running comes after the enter task and before the component reports its enter as
    // done.
    EXPECT_EQ(lines, (Trace{
                         contextLine + "eLoad started",
                         step("OnActionStart    ", "eLoad"),
                         step("OnActionTask    ", "eLoad task: 0"),
                         step("OnActionDone    ", "eLoad"),
                         contextLine + "eLoad done",
                         contextLine + "eEnter started",
                         step("OnActionStart    ", "eEnter"),
                         step("OnActionTask    ", "eEnter task: 0"),
                         "Event.OnStartRunning  " + label + " " + traced.GetContextDescription(),
                         step("OnActionDone    ", "eEnter"),
                         contextLine + "eEnter done",
                     }));
    EXPECT_EQ(label.size(), 26u) << "a short label is padded";
}

TEST_F(Contexts, TheSystemRefusesMisuseAtOnceAndStartsAgainAfterTermination) {
    // The number 7 is not the reason for the refusal. Flow was already added by the fixture, and
    // the class alone decides.
    EXPECT_EQ(MessageOf<InvalidArgumentError>(
                  [&] { system.AddContextMgr(GFId(7), std::make_unique<Flow>(system.AsyncTaskMgr(), script)); }),
              "Context manager uid is already used. (aContextMgrUid)")
        << "one manager per class, whatever its number";
    EXPECT_EQ(MessageOf<MissingArgumentError>([&] { system.AddContextMgr(GFId(8), nullptr); }),
              "Value cannot be null. (aContextMgr)");
    EXPECT_EQ(MessageOf<InvalidArgumentError>([&] { system.GetContextMgr<GFContextMgr>(); }),
              "Invalid context manager uid (aContextMgrUid)")
        << "a manager is found by the class it was added as, not by a base";
    EXPECT_EQ(&system.GetContextMgr<Popups>(), &popups);
    EXPECT_EQ(MessageOf<InvalidArgumentError>([&] { system.SetEntryPoint<Menu>(Screen::A); }),
              "Context manager was not added to this object. (aInitialContextMgrUid)");
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { system.TerminateSession(); }), "No active session.");
    // A system without an entry point refuses to start and stays idle, so the caller can still set
    // one and try again.
    GFContextSystem bare;
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { bare.StartSession(); }),
              "No context entry point was specified. Did you call SetEntryPoint() ?");
    EXPECT_EQ(bare.Status(), GFContextSystemStatus::eIdle);

    const GFAsyncTaskPtr first = system.StartSession();
    // The session counts as started from the call on, before its first frame. Starting again,
    // adding a manager and moving the entry point are therefore refused at once.
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { system.StartSession(); }),
              "Context system must be idle to be started.");
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { system.AddContextMgr<Menu>(script); }),
              "Context system must be idle to add a context manager.");
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { system.SetEntryPoint<Popups>(Screen::A); }),
              "Context system must be idle to set the entry point.");
    EXPECT_EQ(system.Status(), GFContextSystemStatus::eActive);
    // The refused calls have left no mark: the session begins with the fixture's entry point as if
    // they had not been made.
    EXPECT_EQ(Step(), (Trace{"load A", "enter A"}));

    system.TerminateSession();
    EXPECT_EQ(system.Status(), GFContextSystemStatus::eShuttingDown);
    // The status changes with the call, but the contexts leave in the next frame, and the
    // session's task is checked after one more.
    EXPECT_EQ(Step(), Trace{"leave A"});
    Step();
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(system.Status(), GFContextSystemStatus::eIdle);

    // The same entry point again, with its context still loaded from the first session.
    const GFAsyncTaskPtr second = system.StartSession();
    // Each session has its own task. The one from the first session stays done and says nothing
    // about the second.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(Step(), Trace{"enter A"});
}

/// Notes which executors start their work, by name and number.
class StartedExecutors : public GFAsyncTaskExecutor::IClassEventHandler {
public:
    // The serial number in each entry tells objects of the same class apart, which lets a test
    // prove that the very same executors run again.
    Trace started;

    void OnExecuteTask(const GFAsyncTaskExecutor& executor) override {
        started.push_back(executor.Name() + "#" + std::to_string(executor.InstanceSerialNumber()));
    }
    void OnTaskDone(const GFAsyncTaskExecutor&) override {}
    void OnPauseTask(const GFAsyncTaskExecutor&) override {}
    void OnResumeTask(const GFAsyncTaskExecutor&) override {}

    /// The steps of the session's termination that have started since the last call.
    Trace TakeTerminationSteps() {
        Trace steps;
        // Keeps the order in which the steps started. The list is then cleared in full, so entries
        // of other executors are dropped too and the next call begins afresh.
        std::copy_if(started.begin(), started.end(), std::back_inserter(steps), [](const std::string& name) {
            return name.starts_with("LeaveAllContexts") || name.starts_with("UnloadAllContexts") ||
                   name.starts_with("PostTerminateSession");
        });
        started.clear();
        return steps;
    }
};

TEST_F(Contexts, EachTerminationRunsTheSameThreeStepsAndEndsTheSessionOnlyOnceEveryFlowHasLeft) {
    Menu& menu = system.AddContextMgr<Menu>(script);
    // Asked for before the session starts, it goes with the entry context in the first frame.
    menu.RequestContextTransition(Screen::A);
    const auto executors = std::make_shared<StartedExecutors>();
    // Set for the whole class, so it sees the executors of all objects. It is set to null after
    // the second session, while the shared pointer here keeps the notes readable.
    GFAsyncTaskExecutor::SetClassEventHandler(executors);

    const GFAsyncTaskPtr first = system.StartSession();
    Trace entered = Step();
    // The two managers enter independently in this frame. Sorting keeps the test from depending on
    // how their steps interleave; "enter A" comes before "enter menu A" because capitals sort
    // first.
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (Trace{"enter A", "enter menu A", "load A", "load menu A"}));

    // Holds one of the flows back, so that the termination has to stay at its first step until the
    // menu has left.
    const GFMasterAsyncTaskPtr leaving = Hold("leave menu A");
    system.TerminateSession();
    Step();
    Step();
    EXPECT_FALSE(first->IsDone()) << "the menu has not left yet";
    EXPECT_EQ(system.Status(), GFContextSystemStatus::eShuttingDown);
    leaving->SetDone();
    Step();
    EXPECT_TRUE(first->IsDone());
    const Trace firstSteps = executors->TakeTerminationSteps();
    ASSERT_EQ(firstSteps.size(), 3u);
    EXPECT_TRUE(firstSteps[0].starts_with("LeaveAllContextsTaskExecutor#"));
    EXPECT_TRUE(firstSteps[1].starts_with("UnloadAllContextsTaskExecutor#"));
    EXPECT_TRUE(firstSteps[2].starts_with("PostTerminateSessionTaskExecutor#"));

    // The menu has no context this time and is passed over at once.
    const GFAsyncTaskPtr second = system.StartSession();
    Step();
    system.TerminateSession();
    Step();
    GFAsyncTaskExecutor::SetClassEventHandler(nullptr);
    EXPECT_TRUE(second->IsDone());
    // The entries include serial numbers, so equality means the same three objects and not merely
    // the same three classes.
    EXPECT_EQ(executors->TakeTerminationSteps(), firstSteps) << "the same three executors run again";
    EXPECT_EQ(menu.GetOrCreate(Screen::A).LoadStatus(), GFContextLoadStatus::eLoaded);
}

/// Notes, as its context enters, whether it enters the group of contexts that carry a tag, and as it leaves,
/// whether it leaves the group.
class GroupWatcher : public GFContextComponent {
public:
    // The value only has to be the same for the tag and for the question about it.
    static constexpr GFId kGroup{7};

    GroupWatcher(Script& script, std::string name)
        : GFContextComponent({0, 0, 1, 1, 0, 0}, GFContextRunScope::eRunWhenEntered),
          _script(script),
          _name(std::move(name)) {}

private:
    // Asks at the moment of entering, since the answer depends on which context came before and
    // not on the tag alone.
    GFAsyncTaskPtr Enter(std::uint32_t) override {
        return Note(Context().IsEnteringTagGroup(kGroup) ? "enters the group" : "enters");
    }
    GFAsyncTaskPtr Leave(std::uint32_t) override {
        return Note(Context().IsLeavingTagGroup(kGroup) ? "leaves the group" : "leaves");
    }

    GFAsyncTaskPtr Note(const std::string& what) {
        _script.trace.push_back(_name + " " + what);
        return DoneTask();
    }

    Script& _script;
    std::string _name;
};

TEST_F(Contexts, ATaggedContextEntersOrLeavesItsGroupOnlyWhereTheGroupBeginsOrEnds) {
    // Both screens carry the tag, so a move from A to B stays inside the group. The popup gets the
    // same watcher but no tag.
    for (const Screen screen : {Screen::A, Screen::B}) {
        GFContext& context = flow.GetOrCreate(screen);
        context.AddTag(GroupWatcher::kGroup);
        context.AddContextComponent<GroupWatcher>(script, screen == Screen::A ? "A" : "B");
    }
    popups.GetOrCreate(Screen::A).AddContextComponent<GroupWatcher>(script, "popup");
    EXPECT_FALSE(popups.GetOrCreate(Screen::A).HasTag(GroupWatcher::kGroup));

    const auto watched = [this] {
        Trace notes;
        std::ranges::copy_if(Step(), std::back_inserter(notes), [](const std::string& step) {
            // The leading space tells the two components apart: a watcher writes "A enters", while
            // a Recorder writes "enter A", which does not contain " enters".
            return step.find(" enters") != std::string::npos || step.find(" leaves") != std::string::npos;
        });
        return notes;
    };
    system.StartSession();
    flow.RequestContextTransition(Screen::B);
    // A comes from nowhere and begins the group. The move to B neither ends nor begins it, so
    // those two lines do not mention the group.
    EXPECT_EQ(watched(), (Trace{"A enters the group", "A leaves", "B enters"}));
    popups.RequestContextTransition(Screen::A);
    EXPECT_EQ(watched(), Trace{"popup enters"}) << "a context without the tag is never in the group";
    popups.RequestContextEnd();
    flow.RequestContextEnd();
    // The popup has to go first, because the flow gets to act again only when its focus is back. B
    // is then followed by no context, which ends the group.
    EXPECT_EQ(watched(), (Trace{"popup leaves", "B leaves the group"}));
}

// The values appear in the expected traces as numbers, from 1 for A to 4 for D. None has to stay
// zero, as a uid of zero stands for "no context" and is refused as a target.
enum class Place { None, A, B, C, D };

/// Notes, as its context enters, which context was left last, and as it leaves, which is to be entered next.
class WayWatcher : public GFContextComponent {
public:
    WayWatcher(Trace& trace, std::string name)
        : GFContextComponent({0, 0, 1, 1, 0, 0}, GFContextRunScope::eRunWhenEntered),
          _trace(trace),
          _name(std::move(name)) {}

private:
    GFAsyncTaskPtr Enter(std::uint32_t) override { return Note(" after ", ContextMgr().PreviousContextUid()); }
    GFAsyncTaskPtr Leave(std::uint32_t) override { return Note(" before ", ContextMgr().NextContextUid()); }

    GFAsyncTaskPtr Note(const char* relation, GFId uid) {
        _trace.push_back(_name + relation + std::to_string(uid.Value()));
        return DoneTask();
    }

    Trace& _trace;
    std::string _name;
};

/// A flow of four places that no other flow ranks above or below.
class Tour : public GFContextMgr {
public:
    Tour(GFAsyncTaskMgr& tasks, Trace& trace) : GFContextMgr(tasks), _trace(trace) {
        for (const Place place : {Place::A, Place::B, Place::C, Place::D}) {
            RegisterContextUid(place);
        }
    }

private:
    std::unique_ptr<GFContext> CreateContext(GFId uid) override {
        auto context = std::make_unique<GFContext>(AsyncTaskMgr());
        // Turns the uid back into its letter: C has the value 3, and 'A' + 3 - 1 is 'C'. This
        // relies on the places being numbered without gaps from 1.
        context->AddContextComponent<WayWatcher>(_trace, std::string(1, static_cast<char>('A' + uid.Value() - 1)));
        return context;
    }

    Trace& _trace;
};

class Navigation : public Contexts {
protected:
    Trace StepTour() {
        // The frame also moves the fixture's own flows. Their trace is dropped here, so that the
        // tests of this fixture see the tour alone.
        Step();
        return std::exchange(ways, {});
    }

    Trace ways;
    Tour& tour = system.AddContextMgr<Tour>(ways);
};

TEST_F(Navigation, EachContextSeesWhereItCameFromAndWhereItGoesAndTheEndForgetsTheWay) {
    system.StartSession();
    StepTour();
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { tour.RequestContextTransition(Place::None); }),
              "Context uid cannot be zero.");

    tour.RequestContextTransition(Place::A);
    tour.RequestContextTransition(Place::B);
    // The next context is the first one in the queue, A, and not the last one asked for. The final
    // context is the one that tells where the queue will end.
    EXPECT_EQ(tour.NextContextUid(), Place::A);
    EXPECT_EQ(tour.PendingContextTransitionCount(), 2u);
    // A passes through within the frame, yet its component sees both neighbours: 0 for no context
    // before it and 2 for B after it.
    EXPECT_EQ(StepTour(), (Trace{"A after 0", "A before 2", "B after 1"}));
    EXPECT_EQ(tour.CurrentContextUid(), Place::B);

    const GFAsyncTaskPtr end = tour.RequestContextEnd();
    EXPECT_EQ(StepTour(), Trace{"B before 0"});
    EXPECT_TRUE(end->IsDone());
    EXPECT_EQ(tour.CurrentContextUid(), Place::None);
    EXPECT_EQ(tour.PreviousContextUid(), Place::None) << "the navigation has ended";
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::None) << "and its history with it";
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { tour.RequestContextBackTransition(); }),
              "There is no last context.");
}

TEST_F(Navigation, GoingBackReEntersAPlaceOfTheHistoryAndForgetsWhatLayBeyondIt) {
    system.StartSession();
    StepTour();
    for (const Place place : {Place::A, Place::B, Place::C}) {
        tour.RequestContextTransition(place);
    }
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::B);
    tour.RequestContextTransition(Place::D);
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::C);
    // A place left out of the history: one step back is the last place that went in.
    tour.RequestContextTransition(Place::C, 0, {}, false);
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::D);

    // Cuts the history A, B, C, D down to A, B, so that the next step back is A.
    tour.RequestContextBackTransition(Place::B);
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::A) << "C and D are forgotten";
    tour.RequestContextBackTransition();
    EXPECT_EQ(tour.FinalContextUid(), Place::A);
    // No frame has run until now, so all seven requests are carried out in this one: A, B, C, D,
    // C, B and A. The history was changed with the requests, but no visit in the queue is skipped.
    EXPECT_EQ(StepTour(),
              (Trace{"A after 0", "A before 2", "B after 1", "B before 3", "C after 2", "C before 4", "D after 3",
                     "D before 3", "C after 4", "C before 2", "B after 3", "B before 1", "A after 2"}));
    EXPECT_EQ(tour.CurrentContextUid(), Place::A);

    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { tour.RequestContextBackTransition(); }),
              "There is no last context.")
        << "A was the first place";
    // D was visited but has been cut from the history, so it cannot be the target of a step back.
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { tour.RequestContextBackTransition(Place::D); }),
              "Could not find context uid.");
    EXPECT_EQ(tour.BackTransitionContextUid(), Place::None);
}

TEST_F(Navigation, AFlowThatNoneRanksAboveGoesOnUnderAPopupAndUnloadsOnlyWhatItHasLeft) {
    system.StartSession();
    StepTour();
    tour.RequestContextTransition(Place::A);
    StepTour();
    popups.RequestContextTransition(Screen::A);
    tour.RequestContextTransition(Place::B);
    // The tour has no focus ranking with the popups, so an opening popup does not hold up its
    // transition.
    EXPECT_EQ(StepTour(), (Trace{"A before 2", "B after 1"}));

    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { tour.UnloadContext(Place::B); }),
              "Cannot unload an active context. Please review your flow.");
    // Unloading a context that was never created is finished at once, and the null from Get
    // further down shows that it does not create the context either.
    EXPECT_TRUE(tour.UnloadContext(Place::D)->IsDone()) << "never made";
    tour.RequestContextEnd();
    StepTour();
    EXPECT_TRUE(tour.UnloadContext(Place::None)->IsDone()) << "no context is current, and none is named";
    EXPECT_EQ(tour.Get(Place::D), nullptr);
    // A exists and was left, so this is a real unload. It is checked after the frame that carries
    // it out.
    const GFAsyncTaskPtr unload = tour.UnloadContext(Place::A);
    StepTour();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(tour.GetOrCreate(Place::A).LoadStatus(), GFContextLoadStatus::eNotLoaded);
}

TEST_F(Navigation, WhileTheSessionEndsATransitionIsRefusedQuietlyButAnEndIsNot) {
    system.StartSession();
    StepTour();
    tour.RequestContextTransition(Place::A);
    StepTour();
    system.TerminateSession();

    const GFContextMgr::ContextTransition refused = tour.RequestContextTransition(Place::B);
    EXPECT_EQ(refused.EnterContextTask, nullptr);
    EXPECT_EQ(refused.LeaveContextTask, nullptr);
    EXPECT_EQ(refused.LeaveNavigationContextTask, nullptr);
    EXPECT_EQ(tour.RequestContextBackTransition().EnterContextTask, nullptr);
    // The refused requests have not entered the queue: it still ends at A.
    EXPECT_EQ(tour.FinalContextUid(), Place::A);
    // An end is still accepted here, as it goes in the same direction as the termination.
    const GFAsyncTaskPtr end = tour.RequestContextEnd();
    EXPECT_EQ(StepTour(), Trace{"A before 0"});
    EXPECT_TRUE(end->IsDone());
}

/// A flow whose maker can be told to hand back nothing.
class Maker : public GFContextMgr {
public:
    explicit Maker(GFAsyncTaskMgr& tasks) : GFContextMgr(tasks) { RegisterContextUid(Place::A); }

    // Read at each creation, so a test can switch it over between two factories that share this
    // maker.
    bool makesNothing = false;

private:
    std::unique_ptr<GFContext> CreateContext(GFId) override {
        return makesNothing ? nullptr : std::make_unique<GFContext>(AsyncTaskMgr());
    }
};

TEST_F(Navigation, AFactoryMakesEachRegisteredContextOnceAndRefusesWhatItCannotOwn) {
    Maker& maker = system.AddContextMgr<Maker>();
    GFContextFactory factory(maker);
    // Registration belongs to the factory. The uid that the maker registered for itself in its
    // constructor does not count here.
    factory.RegisterContextUid(Place::A);
    EXPECT_EQ(MessageOf<InvalidArgumentError>([&] { factory.RegisterContextUid(Place::A); }),
              "Context was already registered. (aContextUid)");
    EXPECT_EQ(MessageOf<InvalidArgumentError>([&] { factory.Create(Place::B); }),
              "Context uid was not registered. Did you call RegisterContextUid() ? (aContextUid)");
    EXPECT_EQ(MessageOf<InvalidArgumentError>([&] { factory.GetOrCreate(Place::B); }),
              "Context uid was not registered. Did you call RegisterContextUid() ? + value: 2 (aContextUid)");

    GFContext& first = factory.Create(Place::A);
    EXPECT_EQ(&first.ContextMgr(), &maker);
    EXPECT_EQ(&factory.GetOrCreate(Place::A), &first) << "made on first use only";
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { factory.Create(Place::A); }), "Context has already been created.");
    factory.CreateAllContexts();
    // The old context has been replaced, so references taken before this call no longer lead to
    // the factory's context. Just the address is compared here.
    EXPECT_NE(factory.Get(Place::A), &first) << "making them all makes each afresh";

    GFContextFactory other(maker);
    other.RegisterContextUid(Place::A);
    maker.makesNothing = true;
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { other.GetOrCreate(Place::A); }),
              "Derived class returned a null context.");
    // The null result was not stored, so the factory still has no context for this uid.
    EXPECT_EQ(other.Get(Place::A), nullptr);
}

/// A context on its own, without a manager, and the trace of its one component.
class OneContext : public EngineTest {
protected:
    Trace Step() {
        tasks.RunFrame(0.1f);
        return std::exchange(script.trace, {});
    }

    // Has to stand ahead of the context, which is built with a reference to it.
    GFAsyncTaskMgr tasks;
    Script script;
    GFContext context{tasks};
};

TEST_F(OneContext, AFirstEnterLoadsOnceAndAnUnfocusHoldsTheNextActionButNotTheRunningOne) {
    context.AddContextComponent<Recorder>(script, "X");
    EXPECT_EQ(context.PushUnloadActionRequestIfNecessary(), tasks.DoneInstance()) << "nothing to unload";
    // The second call finds a load already waiting and returns its task instead of queueing
    // another, so one load serves both callers.
    const GFAsyncTaskPtr load = context.PushLoadActionRequestIfNecessary();
    EXPECT_EQ(context.PushLoadActionRequestIfNecessary(), load);
    const GFAsyncTaskPtr enter = context.PushEnterActionRequest(5);
    EXPECT_EQ(Step(), (Trace{"load X", "enter X"}));
    EXPECT_TRUE(load->IsDone() && enter->IsDone());
    EXPECT_EQ(context.TransitionId(), 5u);

    const GFMasterAsyncTaskPtr leaving = tasks.CreateMasterTask("leaving");
    script.nextTasks["leave X"] = leaving;
    context.PushLeaveActionRequest();
    // The leave has started and stays open. The unfocus requested next does not wait for it, while
    // the unload queued after the leave does.
    EXPECT_EQ(Step(), Trace{"leave X"});
    EXPECT_TRUE(context.IsActive()) << "still leaving";
    context.PushUnfocusActionRequest();
    const GFAsyncTaskPtr unload = context.PushUnloadActionRequestIfNecessary();
    EXPECT_EQ(Step(), Trace{"unfocus X"});
    EXPECT_EQ(context.FocusStatus(), GFContextFocusStatus::eUnfocused);

    leaving->SetDone();
    EXPECT_EQ(Step(), Trace{});
    EXPECT_EQ(context.EnterStatus(), GFContextEnterStatus::eNotEntered);
    // The transition id given with the enter is valid until the leave is complete and then falls
    // back to 0.
    EXPECT_EQ(context.TransitionId(), 0u);
    EXPECT_FALSE(unload->IsDone()) << "held while unfocused";
    EXPECT_EQ(context.LoadStatus(), GFContextLoadStatus::eLoaded);

    context.PushFocusActionRequest();
    // Focus is the only line, although the unload runs in the same frame: the Recorder does not
    // write unloads down. The load status below shows it.
    EXPECT_EQ(Step(), Trace{"focus X"});
    EXPECT_TRUE(unload->IsDone()) << "let go in the frame of the focus";
    EXPECT_EQ(context.LoadStatus(), GFContextLoadStatus::eNotLoaded);
}

TEST_F(OneContext, AContextWithoutComponentsRunsEveryActionAndRefusesOneFromTheWrongStatus) {
    // Elements of a braced list are evaluated from left to right, so the actions are queued in the
    // order in which they stand here.
    const std::vector<GFAsyncTaskPtr> actions = {
        context.PushEnterActionRequest(1),
        context.PushUnfocusActionRequest(),
        context.PushFocusActionRequest(),
        context.PushLeaveActionRequest(),
        context.PushUnloadActionRequestIfNecessary(),
    };
    Step();
    for (const GFAsyncTaskPtr& action : actions) {
        EXPECT_TRUE(action->IsDone());
    }
    EXPECT_EQ(context.LoadStatus(), GFContextLoadStatus::eNotLoaded);

    ExpectError("has failed, and will never be considered done!");
    const GFAsyncTaskPtr leave = context.PushLeaveActionRequest();
    try {
        // Pushing the leave raised nothing. The status is checked when the queue reaches the
        // action, so the error comes out of the frame.
        Step();
        ADD_FAILURE() << "a leave needs an entered context";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Load status is incorrect.");
    }
    // The refused action is cleared away in the frame after the error, and its task ends as done,
    // so waiting for that task does not tell whether the leave took place.
    Step();
    EXPECT_TRUE(leave->IsDone()) << "a queued action ends, whatever became of it";
    EXPECT_EQ(context.EnterStatus(), GFContextEnterStatus::eNotEntered);
    EXPECT_EQ(context.PushLoadActionRequestIfNecessary()->TaskStatus(), GFAsyncTaskStatus::eActive)
        << "the queue goes on after the refusal";
    Step();
    EXPECT_EQ(context.LoadStatus(), GFContextLoadStatus::eLoaded);
}

/// A component whose task counts and run scope the test chooses, and which writes down its tasks and runs.
class Shaped : public GFContextComponent {
public:
    Shaped(Script& script, ActionTaskCount counts, GFContextRunScope scope, std::string prefix = "")
        : GFContextComponent(counts, scope), _script(script), _prefix(std::move(prefix)) {}

    int runs = 0;

private:
    GFAsyncTaskPtr Enter(std::uint32_t uid) override {
        // Calls the base method as well, so the framework's own handling of the step stays part of
        // the test. The uid is the number of the task within the action, counted from 0.
        GFContextComponent::Enter(uid);
        return Record("enter " + std::to_string(uid));
    }
    GFAsyncTaskPtr Leave(std::uint32_t uid) override {
        GFContextComponent::Leave(uid);
        return Record("leave " + std::to_string(uid));
    }
    void Run(float aDeltaTime) override {
        ++runs;
        GFContextComponent::Run(aDeltaTime);
    }

    GFAsyncTaskPtr Record(const std::string& step) {
        _script.trace.push_back(_prefix + step);
        auto task = _script.nextTasks.extract(_script.trace.back());
        return task ? task.mapped() : DoneTask();
    }

    Script& _script;
    std::string _prefix;
};

TEST_F(OneContext, AComponentsTasksStartTogetherInUidOrderUnlessItOrdersThem) {
    // The third count is enter, so each component has the enter tasks 0, 1 and 2 and none for the
    // other actions.
    constexpr ActionTaskCount kThreeEnters(0, 0, 3, 0, 0, 0);
    context.AddContextComponent<Shaped>(script, kThreeEnters, GFContextRunScope::eNever);
    const auto chained = std::make_shared<Shaped>(script, kThreeEnters, GFContextRunScope::eNever);
    chained->AddTaskDependency(GFContextAction::eEnter, 0, 1);
    chained->AddTaskDependency(GFContextAction::eEnter, 1, 2);
    GFContext other{tasks};
    other.AddContextComponent(chained);
    // The order of the tasks has to be settled before the component joins a context; afterwards
    // the call throws.
    EXPECT_THROW(chained->AddTaskDependency(GFContextAction::eEnter, 0, 2), InvalidOperationError);

    context.PushEnterActionRequest(1);
    EXPECT_EQ(Step(), (Trace{"enter 0", "enter 1", "enter 2"}));

    const GFMasterAsyncTaskPtr first = tasks.CreateMasterTask("first");
    // With tasks that finish at once, the chained component would give the same trace as the free
    // one. Only a first task that stays open shows that 1 and 2 wait for it.
    script.nextTasks["enter 0"] = first;
    other.PushEnterActionRequest(1);
    EXPECT_EQ(Step(), Trace{"enter 0"});
    EXPECT_EQ(Step(), Trace{});
    first->SetDone();
    EXPECT_EQ(Step(), (Trace{"enter 1", "enter 2"}));
    EXPECT_EQ(chained->EnterStatus(), GFContextEnterStatus::eEntered);
}

TEST_F(OneContext, ComponentsOrderedWithinAnActionWaitForEachOtherAndOneWithoutTasksCanBeOrderedToo) {
    constexpr ActionTaskCount kTwoEnters(0, 0, 2, 0, 0, 0);
    auto& scene = context.AddContextComponent<Shaped>(script, kTwoEnters, GFContextRunScope::eNever, "scene ");
    auto& menu = context.AddContextComponent<Shaped>(script, kTwoEnters, GFContextRunScope::eNever, "menu ");
    auto& silent = context.AddContextComponent<Shaped>(script, ActionTaskCount(0, 0, 0, 0, 0, 0),
                                                       GFContextRunScope::eNever, "silent ");
    auto& screen = context.AddContextComponent<Shaped>(script, kTwoEnters, GFContextRunScope::eNever, "screen ");
    // One of each form: whole component or one task, on either side.
    context.AddContextComponentDependency(GFContextAction::eEnter, scene, 0, menu);
    context.AddContextComponentDependency(GFContextAction::eEnter, scene, silent);
    context.AddContextComponentDependency(GFContextAction::eEnter, silent, screen, 1);
    context.AddContextComponentDependency(GFContextAction::eEnter, menu, 1, screen, 0);
    const GFMasterAsyncTaskPtr sceneFirst = tasks.CreateMasterTask("scene first");
    const GFMasterAsyncTaskPtr sceneSecond = tasks.CreateMasterTask("scene second");
    const GFMasterAsyncTaskPtr menuSecond = tasks.CreateMasterTask("menu second");
    // Each held task guards one of these links, and the test completes them one by one to see
    // which step each sets free.
    script.nextTasks = {{"scene enter 0", sceneFirst}, {"scene enter 1", sceneSecond}, {"menu enter 1", menuSecond}};

    context.PushEnterActionRequest(1);
    EXPECT_EQ(Step(), (Trace{"scene enter 0", "scene enter 1"}));
    sceneFirst->SetDone();
    EXPECT_EQ(Step(), (Trace{"menu enter 0", "menu enter 1"})) << "the menu waits for one task of the scene";
    menuSecond->SetDone();
    // Menu task 1 lets screen task 0 go. Screen task 1 still waits, since silent depends on scene
    // task 1, which is open.
    EXPECT_EQ(Step(), Trace{"screen enter 0"}) << "one task waits for one task";
    EXPECT_EQ(silent.EnterStatus(), GFContextEnterStatus::eNotEntered)
        << "once ordered it has steps of its own and no longer follows its context";
    sceneSecond->SetDone();
    EXPECT_EQ(Step(), Trace{"screen enter 1"}) << "the component without tasks waited for the whole scene";
    EXPECT_EQ(silent.EnterStatus(), GFContextEnterStatus::eEntered);
    EXPECT_EQ(context.EnterStatus(), GFContextEnterStatus::eEntered);

    EXPECT_EQ(MessageOf<InvalidArgumentError>(
                  [&] { context.AddContextComponentDependency(GFContextAction::eLeave, menu, menu); }),
              "Components must be different");
    EXPECT_EQ(MessageOf<InvalidOperationError>(
                  [&] { context.AddContextComponentDependency(GFContextAction::eLeave, scene, menu); }),
              "Load status is incorrect.")
        << "only before the first load";
    // With two enter tasks the valid uids are 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(menu.GetActionTaskExecutor(GFContextAction::eEnter, 2), std::out_of_range);
}

TEST_F(OneContext, AComponentRunsWithinItsRunScopeAndOneWithNothingToDoFollowsItsContext) {
    constexpr ActionTaskCount kOneEnterOneLeave(0, 0, 1, 1, 0, 0);
    const GFMasterAsyncTaskPtr entering = tasks.CreateMasterTask("entering");
    const GFMasterAsyncTaskPtr leaving = tasks.CreateMasterTask("leaving");
    // Both components get the same task for each action, so completing it once ends the step for
    // both in the same frame and their run counts can be compared.
    script.nextTasks = {{"active enter 0", entering},
                        {"entered enter 0", entering},
                        {"active leave 0", leaving},
                        {"entered leave 0", leaving}};
    auto& active =
        context.AddContextComponent<Shaped>(script, kOneEnterOneLeave, GFContextRunScope::eRunWhenActive, "active ");
    auto& entered =
        context.AddContextComponent<Shaped>(script, kOneEnterOneLeave, GFContextRunScope::eRunWhenEntered, "entered ");
    auto& idle = context.AddContextComponent<Shaped>(script, ActionTaskCount(0, 0, 0, 0, 0, 0),
                                                     GFContextRunScope::eRunWhenEntering);

    context.PushEnterActionRequest(1);
    Step();
    EXPECT_EQ(active.runs, 1) << "from the start of its enter";
    EXPECT_EQ(entered.runs, 0);
    EXPECT_EQ(idle.EnterStatus(), GFContextEnterStatus::eEntered) << "as if it had finished at once";
    entering->SetDone();
    Step();
    Step();
    // Three frames since the enter began, and two since it ended, counting the frame of its end.
    EXPECT_EQ(active.runs, 3);
    EXPECT_EQ(entered.runs, 2) << "from the end of its enter";

    context.PushLeaveActionRequest();
    Step();
    // Taken after the frame that starts the leave, so the check does not depend on whether the
    // component still ran in that frame.
    const int enteredRuns = entered.runs;
    Step();
    EXPECT_EQ(entered.runs, enteredRuns) << "not after the start of its leave";
    // The leave of the other two is still open. The component without steps has no work of its own
    // and is already reported as not entered.
    EXPECT_EQ(idle.EnterStatus(), GFContextEnterStatus::eNotEntered);
    leaving->SetDone();
    Step();
    const int activeRuns = active.runs;
    Step();
    EXPECT_EQ(active.runs, activeRuns) << "not after the end of its leave";
    EXPECT_EQ(idle.runs, 0) << "no steps, so no run";
}

TEST_F(OneContext, ALeaveThatDoesNotEndIsWarnedOfAfterTenSecondsAndReportedAfterThirty) {
    auto& component = context.AddContextComponent<Shaped>(script, ActionTaskCount(0, 0, 1, 1, 0, 0),
                                                          GFContextRunScope::eRunWhenLeaving);
    script.nextTasks["leave 0"] = tasks.CreateMasterTask("never");
    context.PushEnterActionRequest(1);
    Step();
    RunFrames(1);
    context.PushLeaveActionRequest();
    Step();

    std::vector<std::string> warnings;
    const engine::LogSink sink(
        [&](const engine::LogEntry& entry) {
            // The sink's level sets a lower limit, so errors could arrive here too. The test has
            // to tell a warning from an error.
            if (entry.level == engine::LogLevel::Warning) {
                warnings.emplace_back(entry.text);
            }
        },
        engine::LogLevel::Warning);
    // Moves the engine's clock first, then clears the list and runs one frame of the context, so
    // the result is the number of warnings from that single frame.
    const auto warningsAfter = [&](float seconds) {
        RunSeconds(seconds);
        warnings.clear();
        Step();
        return warnings.size();
    };
    EXPECT_EQ(warningsAfter(9.9f), 0u);
    // 9.9 and 0.6 make 10.5 seconds since the leave began, past the limit of ten. The later 20
    // seconds bring it to 30.5, past thirty, where an error takes the place of the warning.
    EXPECT_EQ(warningsAfter(0.6f), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "GFContextComponent Shaped entered the leave state but is still running! Did a task fail? If so, it will "
              "never be considered done.");
    EXPECT_EQ(warningsAfter(0.0f), 1u) << "on every run";
    ExpectError("Shaped entered the leave state but is still running!");
    EXPECT_EQ(warningsAfter(20.0f), 0u) << "an error instead";
    EXPECT_GT(component.runs, 4);
}

TEST_F(OneContext, DataThatIsReadyAtOnceIsLoadedAndShownInTheFirstFrame) {
    auto& component =
        context.AddContextComponent<Shaped>(script, ActionTaskCount(0, 0, 0, 0, 0, 0), GFContextRunScope::eNever);
    int loads = 0;
    int shows = 0;
    bool ready = true;
    // The routine runs up to its first wait as soon as it is started. With the data ready there is
    // no wait, so both counts are 1 before a frame has passed.
    engine::StartRoutine(component, component.LoadData([&] { ++loads; }, [&] { return ready; }, [&] { ++shows; }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shows, 1);

    ready = false;
    engine::StartRoutine(component, component.LoadData([&] { ++loads; }, [&] { return ready; }, [&] { ++shows; }));
    RunFrames(3);
    // The second loader ran when its routine started. The frames after that only ask again whether
    // the data is ready.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(shows, 1);
    ready = true;
    RunFrames(2);
    EXPECT_EQ(loads, 2) << "the loader runs once";
    EXPECT_EQ(shows, 2) << "the callback at most once";
}

using Tasks = EngineTest;

TEST_F(Tasks, HandlersRunLaterOnceEachAndSurviveEachOthersFate) {
    GFAsyncTaskMgr tasks;
    const auto task = tasks.CreateMasterTask("test");
    int calls = 0;
    GFAsyncTask::EventHandler thrower([](GFAsyncTask&) { throw std::runtime_error("handler"); });
    GFAsyncTask::EventHandler counter([&](GFAsyncTask&) { ++calls; });
    {
        // Destroyed at the end of this block, before the task is done. Were it still called, the
        // count would jump by 100.
        GFAsyncTask::EventHandler gone([&](GFAsyncTask&) { calls += 100; });
        task->AddEventHandler(gone);
    }
    task->AddEventHandler(thrower);
    task->AddEventHandler(counter);
    EXPECT_THROW(task->AddEventHandler(counter), InvalidArgumentError);
    task->SetDone();
    // Completing the task calls no handler directly. They are called from the task manager's next
    // frame.
    EXPECT_EQ(calls, 0);

    // The first handler's error leaves the frame, but the handler behind it is not lost: it is
    // called exactly once over these three frames.
    EXPECT_THROW(tasks.RunFrame(0.1f), std::runtime_error);
    tasks.RunFrame(0.1f);
    tasks.RunFrame(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tasks, SequenceGoesOnInTheFrameInWhichItsTimerEnds) {
    int calls = 0;
    const auto count = [&] { return std::make_shared<DelegateTask>([&] { ++calls; }); };
    TaskSequence sequence({count(), std::make_shared<TimerTask>(0.5f, true), count(), count()});
    EXPECT_EQ(sequence.Execute(0.0f), Task::Status::Running);
    // 29 frames of 1/60 s are about 0.483 s, just short of the half second. The two frames below
    // make it about 0.517 s. The sequence is given a time step of zero, so the timer must be
    // reading the clock itself.
    RunFrames(29);
    EXPECT_EQ(sequence.Execute(0.0f), Task::Status::Running);
    EXPECT_EQ(calls, 1);
    RunFrames(2);
    EXPECT_EQ(sequence.Execute(0.0f), Task::Status::Succeeded);
    // Both delegates behind the timer ran in the same call that saw it end.
    EXPECT_EQ(calls, 3);
}

/// A polled task that gives the results that it is told to, the last one for ever, and counts its starts and runs.
class Scripted : public Task {
public:
    explicit Scripted(std::vector<Status> results) : _results(std::move(results)) {}

    int starts = 0;
    int executes = 0;

protected:
    void DoStart() override { ++starts; }
    Status DoExecute(float) override {
        // Clamps to the last entry: with Running and Succeeded, the calls give index 0, 1, 1 and
        // so on. The list must not be empty, because size() - 1 would wrap round and the element
        // read would not exist.
        const std::size_t index = std::min<std::size_t>(executes++, _results.size() - 1);
        return _results[index];
    }

private:
    std::vector<Status> _results;
};

TEST_F(Tasks, ASequenceStopsAtAFailureUnlessToldToGoOnAndThenEndsAsItsLastTask) {
    using enum Task::Status;
    const auto task = [](std::vector<Task::Status> results) { return std::make_shared<Scripted>(std::move(results)); };

    const auto first = task({Succeeded});
    const auto failing = task({Failed});
    const auto after = task({Succeeded});
    TaskSequence stopping({first, failing, after});
    EXPECT_EQ(stopping.Execute(0.1f), Failed);
    EXPECT_EQ(stopping.Execute(0.1f), Failed);
    EXPECT_EQ(first->executes, 1);
    // The failed task is executed again with the next call, but it is not started a second time,
    // and the succeeded one ahead of it is not repeated.
    EXPECT_EQ(failing->executes, 2) << "the failed task stays first";
    EXPECT_EQ(failing->starts, 1);
    EXPECT_EQ(after->starts, 0);

    const auto goingOn = task({Succeeded});
    // With the flag set, a failure is passed over and the result is that of the last task, so the
    // same flag gives Failed when the last one fails.
    TaskSequence onwards({task({Failed}), goingOn}, true);
    EXPECT_EQ(onwards.Execute(0.1f), Succeeded);
    EXPECT_EQ(goingOn->executes, 1);
    EXPECT_EQ(TaskSequence({task({Succeeded}), task({Failed})}, true).Execute(0.1f), Failed);
    EXPECT_EQ(TaskSequence().Execute(0.1f), Succeeded);
}

TEST_F(Tasks, AParallelSetRunsUntilAllHaveSucceededAndFailsAtOnceAtTheFirstFailure) {
    using enum Task::Status;
    const auto quick = std::make_shared<Scripted>(std::vector{Succeeded});
    const auto slow = std::make_shared<Scripted>(std::vector{Running, Succeeded});
    TaskParallel both({quick, slow});
    EXPECT_EQ(both.Execute(0.1f), Running);
    EXPECT_EQ(both.Execute(0.1f), Succeeded);
    // A task that has succeeded is taken out of the set and not executed again while the others go
    // on.
    EXPECT_EQ(quick->executes, 1);
    EXPECT_EQ(slow->executes, 2);

    const auto failing = std::make_shared<Scripted>(std::vector{Failed});
    const auto behind = std::make_shared<Scripted>(std::vector{Succeeded});
    TaskParallel broken({failing, behind});
    EXPECT_EQ(broken.Execute(0.1f), Failed);
    EXPECT_EQ(behind->starts, 0) << "the walk stops at the failure";
    // The failed task has been removed, but the one behind it is kept without having been started.
    EXPECT_EQ(broken.Tasks(), TaskList{behind});
    EXPECT_EQ(TaskParallel().Execute(0.1f), Succeeded);
}

TEST_F(Tasks, TimersCountFromTheirFirstExecutionOnTheClockThatTheyWereGiven) {
    struct Case {
        const char* name;
        float delay;
        bool realTime;
        float timeScale;
        // Empty for a timer that does not end within the 60 frames that the loop allows.
        std::optional<int> framesToSucceed;
    };
    // A frame is 1/60 s, so 0.26 s run out in the sixteenth frame after the start.
    const Case cases[] = {
        {"no delay", 0.0f, false, 1.0f, 1},
        {"game time", 0.26f, false, 1.0f, 16},
        {"game time standing still", 0.26f, false, 0.0f, std::nullopt},
        {"real time while game time stands still", 0.26f, true, 0.0f, 16},
    };
    for (const Case& c : cases) {
        engine::Time::SetScale(c.timeScale);
        RunFrames(5);
        TimerTask timer(c.delay, c.realTime);
        std::optional<int> frames;
        for (int frame = 0; frame <= 60 && !frames; ++frame) {
            // The first execution, at frame 0, only starts the count. That is why a timer without
            // a delay succeeds at frame 1, and why 0.26 s, or 15.6 frames, succeeds at frame 16.
            if (timer.Execute(engine::kFrameSeconds) == Task::Status::Succeeded) {
                frames = frame;
            }
            RunFrames(1);
        }
        EXPECT_EQ(frames, c.framesToSucceed) << c.name;
    }
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetScale(1.0f);
}

TEST_F(Tasks, ATimedDelegateCallsItsActionInEveryFrameOfItsDelayButNotAtItsEnd) {
    int calls = 0;
    TimedDelegateTask task(0.26f, [&] { ++calls; });
    RunFrames(5);
    int frames = 0;
    // The frame limit keeps the test from hanging should the task never end. The execution that
    // ends the loop reports success and does not call the action, so the calls equal the frames.
    while (task.Execute(engine::kFrameSeconds) == Task::Status::Running && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(TimedDelegateTask(0.26f, {}).Execute(0.1f), Task::Status::Running) << "an empty action is skipped";
}

TEST_F(Tasks, ATaskStartsOnceByItselfButAgainWheneverItIsToldAndRunsAgainAfterItsEnd) {
    const auto task = std::make_shared<Scripted>(std::vector{Task::Status::Succeeded});
    task->Start();
    task->Start();
    EXPECT_EQ(task->Execute(0.1f), Task::Status::Succeeded);
    EXPECT_EQ(task->Execute(0.1f), Task::Status::Succeeded);
    // Both starts come from the explicit calls. Execute starts a task by itself only if it has not
    // been started yet.
    EXPECT_EQ(task->starts, 2);
    EXPECT_EQ(task->executes, 2);

    int calls = 0;
    DelegateTask counting([&] { ++calls; });
    counting.Execute(0.1f);
    counting.Execute(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(DelegateTask({}).Execute(0.1f), Task::Status::Succeeded);
}

TEST_F(Tasks, AnAdapterFollowsItsPolledTaskAndThenLeavesItAlone) {
    using enum Task::Status;
    GFAsyncTaskMgr tasks;
    const auto quick = std::make_shared<Scripted>(std::vector{Succeeded});
    const auto adapter = std::make_shared<TaskToAsyncTaskAdapter>(tasks, quick);
    adapter->Execute(0.1f);
    EXPECT_TRUE(adapter->IsDone());
    // The adapter is already done, so this call does not reach the polled task, whose count stays
    // at 1.
    adapter->Execute(0.1f);
    EXPECT_EQ(quick->executes, 1);

    ExpectError("has failed, and will never be considered done!");
    const auto failing = std::make_shared<Scripted>(std::vector{Running, Failed});
    const auto failed = std::make_shared<TaskToAsyncTaskAdapter>(tasks, failing);
    failed->Execute(0.1f);
    EXPECT_EQ(failed->TaskStatus(), GFAsyncTaskStatus::eActive);
    failed->Execute(0.1f);
    EXPECT_EQ(failed->TaskStatus(), GFAsyncTaskStatus::eFailed);
}

TEST_F(Tasks, ADelayedTaskIsDoneOnceMoreThanItsDelayOfGameTimeHasPassed) {
    GFAsyncTaskMgr tasks;
    // The engine's clock advances before the tasks look at it. The delayed task is never executed
    // by the test itself; the manager it was given does that.
    const auto frame = [&] {
        RunFrames(1);
        tasks.RunFrame(engine::kFrameSeconds);
    };
    const auto delayed = std::make_shared<AsyncDelayedTask>(0.5f, tasks);
    for (int i = 0; i < 29; ++i) {
        frame();
    }
    EXPECT_FALSE(delayed->IsDone());
    // 30 frames are exactly the delay, where rounding could decide either way, so the test checks
    // at 29 and at 31 frames.
    frame();
    frame();
    EXPECT_TRUE(delayed->IsDone());

    engine::Time::SetScale(0.0f);
    RunFrames(1);
    // Even a delay of zero needs some game time to pass, and with the scale at 0 none does.
    const auto frozen = std::make_shared<AsyncDelayedTask>(0.0f, tasks);
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_FALSE(frozen->IsDone()) << "no game time passes";
    engine::Time::SetScale(1.0f);
}

}  // namespace
}  // namespace framework
