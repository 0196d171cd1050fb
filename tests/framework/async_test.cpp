/*
 * Drives the async framework by hand and checks the exact order in which work starts, ends and is
 * heard of. Two fixtures each own a GFAsyncTaskMgr, and its RunFrame steps the runnables first and
 * then makes event passes, so a test requests work, ends it through a master task, runs a frame
 * and compares what was noted. Requests and completions travel as events, which is why most checks
 * follow a frame. The helper executors, nodes and runnables only count or write down calls, so
 * that an expected order can be compared whole.
 */
#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/async/gf_async_debug_traces.h"
#include "framework/async/gf_async_priority_node.h"
#include "framework/async/gf_async_task_group.h"
#include "framework/async/gf_async_task_queue.h"
#include "framework/async/gf_async_task_scheduler.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"
#include "support/engine_test.h"

namespace framework {
namespace {

// Given to ExpectError before a test makes a task fail.
// MisuseOfRunnablesAndTasksIsRefusedWithItsOwnMessage spells the same text out again, so a change
// of wording has to be made in both places.
constexpr const char* kFailureLog = "has failed, and will never be considered done!";

/// Executors whose work the test ends by hand, and the order in which their work began.
class Jobs : public EngineTest {
protected:
    // The delegate runs when the executor starts its work, not when Job is called. A second run
    // under the same name replaces the entry in running, so End then reaches the newer task. The
    // delegate captures this, so the executor must not start work once the fixture is gone.
    GFAsyncTaskExecutorPtr Job(const std::string& name) {
        return std::make_shared<GFDelegateTaskExecutor>(tasks, name, [this, name] {
            started.push_back(name);
            auto work = tasks.CreateMasterTask(name);
            running[name] = work;
            return work;
        });
    }

    // Ends the latest run begun under this name. A name whose work has not started has no entry,
    // and at() throws std::out_of_range instead of passing over the mistake.
    void End(const std::string& name, bool success = true) { running.at(name)->TerminateTask(success); }

    void Frame() { tasks.RunFrame(0.1f); }

    // Empties the list as it returns it, so each check sees just the names started since the last
    // call.
    std::vector<std::string> TakeStarted() { return std::exchange(started, {}); }

    // Declared first and therefore destroyed last, after the master tasks held in running.
    GFAsyncTaskMgr tasks;
    std::vector<std::string> started;
    std::map<std::string, GFMasterAsyncTaskPtr> running;
};

TEST_F(Jobs, AGroupIsDoneWhenAllItsTasksAreAndFailsOnceAtTheFirstFailure) {
    // With nothing to wait for, the group is done as soon as CreationDone is called, without a
    // frame.
    const auto empty = std::make_shared<GFAsyncTaskGroup>(tasks);
    empty->CreationDone();
    EXPECT_TRUE(empty->IsDone());

    // A task that has ended well counts for nothing; the group waits for the others.
    const auto group = std::make_shared<GFAsyncTaskGroup>(tasks);
    const auto first = tasks.CreateMasterTask("first");
    const auto second = tasks.CreateMasterTask("second");
    group->AddTask(tasks.DoneInstance());
    group->AddTask(first);
    group->AddTask(second);
    group->CreationDone();
    // Closing the group a second time is accepted and changes nothing, whereas adding a task after
    // closing is refused.
    group->CreationDone();
    EXPECT_THROW(group->AddTask(tasks.CreateMasterTask("late")), InvalidOperationError);
    // The group is closed here too, yet the error is the one for a missing argument: null is
    // checked before the closed state.
    EXPECT_THROW(group->AddTask(nullptr), MissingArgumentError);
    first->SetDone();
    // The group hears of the end of its task through an event, so its status is meaningful only
    // after a frame.
    Frame();
    EXPECT_EQ(group->TaskStatus(), GFAsyncTaskStatus::eActive);
    second->SetDone();
    Frame();
    EXPECT_TRUE(group->IsDone());

    ExpectError(kFailureLog);
    const auto failing = std::make_shared<GFAsyncTaskGroup>(tasks);
    const auto one = tasks.CreateMasterTask("one");
    const auto other = tasks.CreateMasterTask("other");
    failing->AddTask(one);
    failing->AddTask(other);
    failing->CreationDone();
    int heard = 0;
    GFAsyncTask::EventHandler counter([&](GFAsyncTask&) { ++heard; });
    failing->AddEventHandler(counter);
    one->SetFailed();
    Frame();
    // The group has already failed through one. This second failure must not reach its handlers
    // again, so heard stays at 1.
    other->SetFailed();
    Frame();
    EXPECT_EQ(failing->TaskStatus(), GFAsyncTaskStatus::eFailed);
    EXPECT_EQ(heard, 1);
}

TEST_F(Jobs, AQueueRunsOneRequestAtATimeInOrderAndHoldsTheNextWhilePaused) {
    GFAsyncTaskQueue queue(tasks);
    EXPECT_THROW(queue.PushTaskRequest(nullptr), MissingArgumentError);
    // The test keeps the returned request but no pointer to the executor itself.
    const auto first = queue.PushTaskRequest(Job("first"));
    const auto second = queue.PushTaskRequest(Job("second"));
    EXPECT_TRUE(TakeStarted().empty()) << "work starts in an event pass, never inline";
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"first"});
    EXPECT_TRUE(queue.IsExecutionInProgress());

    // A run that fails still completes its request, and the next one goes on.
    ExpectError(kFailureLog);
    End("first", false);
    // One frame is enough for the failure to reach the queue, for the request to complete and for
    // second to start, since these steps follow one another in the event passes of the same frame.
    Frame();
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"second"});

    // Paused while second is running: its end still completes its request, but third is held back.
    // The queue then has work pending and none in progress, a state it does not reach by itself
    // while it is not paused.
    queue.IncrementPauseCounter();
    const auto third = queue.PushTaskRequest(Job("third"));
    End("second");
    Frame();
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(TakeStarted().empty());
    EXPECT_TRUE(queue.AreTasksPending());
    EXPECT_FALSE(queue.IsExecutionInProgress());
    queue.DecrementPauseCounter();
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"third"});
    // The counter went from 0 to 1 and back to 0, so one more decrement has nothing to undo and is
    // refused.
    EXPECT_THROW(queue.DecrementPauseCounter(), InvalidOperationError);

    // Flushing fails what waits and leaves what runs.
    const auto waiting = queue.PushTaskRequest(Job("waiting"));
    // The request fails at once, before a frame has run. Its executor never starts, so running
    // gets no entry for waiting.
    queue.FlushPendingTaskRequests();
    EXPECT_EQ(waiting->TaskStatus(), GFAsyncTaskStatus::eFailed);
    End("third");
    Frame();
    EXPECT_TRUE(third->IsDone());
    EXPECT_TRUE(TakeStarted().empty());
    EXPECT_FALSE(queue.AreTasksPending());
}

TEST_F(Jobs, ASchedulerStartsEachExecutorOnceAllThatItDependsOnAreDone) {
    GFAsyncTaskScheduler scheduler(tasks);
    const auto a = Job("a");
    const auto b = Job("b");
    const auto c = Job("c");
    const auto d = Job("d");
    for (const auto& job : {a, b, c, d}) {
        scheduler.AddTaskExecutor(job);
    }
    // The second argument waits for the first. The graph is a and b before c, and c before d, so a
    // run starts a and b together, then c, then d.
    scheduler.AddDependency(*a, *c);
    scheduler.AddDependency(*b, *c);
    scheduler.AddDependency(*c, *d);
    // Already so through c.
    scheduler.AddDependency(*a, *d);

    const auto outsider = Job("outsider");
    EXPECT_THROW(scheduler.AddTaskExecutor(a), InvalidArgumentError);
    EXPECT_THROW(scheduler.AddTaskExecutor(nullptr), MissingArgumentError);
    EXPECT_THROW(scheduler.AddDependency(*a, *a), InvalidArgumentError);
    // The path from a through c to d exists already, so making a wait for d would close a ring in
    // which no executor could start first. The check has to follow paths, not just direct edges.
    EXPECT_THROW(scheduler.AddDependency(*d, *a), InvalidArgumentError) << "a cycle through c";
    // An executor must have been added to the scheduler before it can take part in a dependency.
    EXPECT_THROW(scheduler.AddDependency(*outsider, *a), InvalidOperationError);

    // The second pass shows that what the scheduler counts off during a run is set up again for
    // the next: if c still counted a and b as done, it would start too early.
    for (int run = 0; run < 2; ++run) {
        const auto execution = scheduler.ExecuteTask();
        Frame();
        EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(scheduler.IsExecutionInProgress());
        // The graph is fixed while a run is in progress; neither executors nor dependencies can be
        // added until it ends.
        EXPECT_THROW(scheduler.AddTaskExecutor(outsider), InvalidOperationError);
        EXPECT_THROW(scheduler.AddDependency(*a, *b), InvalidOperationError);
        // Ended in the reverse of the order in which they were added, so that c is seen to wait
        // for both and not merely for the last one added.
        End("b");
        Frame();
        EXPECT_TRUE(TakeStarted().empty()) << "c waits for a too";
        End("a");
        Frame();
        EXPECT_EQ(TakeStarted(), std::vector<std::string>{"c"});
        End("c");
        Frame();
        EXPECT_EQ(TakeStarted(), std::vector<std::string>{"d"});
        // The run stays active until the last executor is done, although a, b and c have ended by
        // now.
        EXPECT_EQ(execution->TaskStatus(), GFAsyncTaskStatus::eActive);
        End("d");
        Frame();
        EXPECT_TRUE(execution->IsDone()) << "run " << run;
        EXPECT_FALSE(scheduler.IsExecutionInProgress());
    }

    // A scheduler without executors has no completion to wait for, so its run must end by itself.
    GFAsyncTaskScheduler nothing(tasks);
    const auto none = nothing.ExecuteTask();
    Frame();
    EXPECT_TRUE(none->IsDone());
}

TEST_F(Jobs, ASchedulerFailsAtItsFirstFailureAndLetsTheOthersRunOutUnheard) {
    ExpectError(kFailureLog);
    GFAsyncTaskScheduler scheduler(tasks);
    scheduler.AddTaskExecutor(Job("a"));
    scheduler.AddTaskExecutor(Job("b"));
    const auto execution = scheduler.ExecuteTask();
    Frame();
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"a", "b"}));
    End("a", false);
    Frame();
    EXPECT_EQ(execution->TaskStatus(), GFAsyncTaskStatus::eFailed);
    // The run is over at the first failure even though the work of b is still going on. That is
    // why the later end of b cannot change the status.
    EXPECT_FALSE(scheduler.IsExecutionInProgress());
    End("b");
    Frame();
    EXPECT_EQ(execution->TaskStatus(), GFAsyncTaskStatus::eFailed);

    // Run again, it starts everything afresh; work still left over from the failed run starts once it has ended.
    const auto retry = scheduler.ExecuteTask();
    Frame();
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"a", "b"}));
    End("a");
    End("b");
    Frame();
    EXPECT_TRUE(retry->IsDone());

    const auto broken = scheduler.ExecuteTask();
    Frame();
    TakeStarted();
    // Kept because a restarted b replaces the entry under its name; this pointer goes on naming
    // the task of the failed run.
    const GFMasterAsyncTaskPtr leftOver = running.at("b");
    End("a", false);
    Frame();
    EXPECT_EQ(broken->TaskStatus(), GFAsyncTaskStatus::eFailed);
    const auto after = scheduler.ExecuteTask();
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"a"}) << "b is still busy with the failed run";
    End("a");
    Frame();
    // The new run has had a but not b. The old work of b belongs to the failed run and does not
    // count towards this one.
    EXPECT_EQ(after->TaskStatus(), GFAsyncTaskStatus::eActive);
    // Ending the old task frees the executor of b, which then starts for the new run in the same
    // frame. From there on End("b") reaches the new task.
    leftOver->TerminateTask(true);
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"b"});
    End("b");
    Frame();
    EXPECT_TRUE(after->IsDone());
}

TEST_F(Jobs, APausedSchedulerHoldsTheWorkThatBecomesFreeToStartUntilItIsResumed) {
    GFAsyncTaskScheduler scheduler(tasks);
    const auto a = Job("a");
    const auto b = Job("b");
    scheduler.AddTaskExecutor(a);
    scheduler.AddTaskExecutor(b);
    scheduler.AddDependency(*a, *b);
    const auto execution = scheduler.ExecuteTask();
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"a"});

    scheduler.IncrementPauseCounter();
    EXPECT_TRUE(b->IsPaused()) << "every executor added is paused, started or not";
    // The pause does not stop the test from ending the work of a. That frees b to start, and b is
    // then held by its own pause counter.
    End("a");
    Frame();
    // After a second frame b has still not started, so it is held and not merely one frame late.
    Frame();
    EXPECT_TRUE(TakeStarted().empty());
    scheduler.DecrementPauseCounter();
    Frame();
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"b"});
    End("b");
    Frame();
    EXPECT_TRUE(execution->IsDone());
}

/// An executor whose work the test ends by hand, counting what the executor asked of it.
class CountingExecutor : public GFAsyncTaskExecutor {
public:
    using GFAsyncTaskExecutor::GFAsyncTaskExecutor;

    int executes = 0;
    int pauses = 0;
    int resumes = 0;
    // The task of the latest run, replaced by each Execute(). It stays null until the first run
    // has started, so a test has to run a frame before using it.
    GFMasterAsyncTaskPtr work;

protected:
    GFAsyncTaskPtr Execute() override {
        ++executes;
        work = AsyncTaskMgr().CreateMasterTask("counted work");
        return work;
    }
    // Called when running work is paused, not for each increment of the pause counter; the same
    // holds for Resume() and the decrements.
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
};

TEST_F(Jobs, AnExecutorPausedBeforeItsWorkBeganOnlyStartsItLaterAndNeverPausesIt) {
    CountingExecutor executor(tasks);
    const GFAsyncTaskPtr run = executor.ExecuteTask();
    // The run has been asked for but its work has not begun, so the pause merely puts off
    // Execute(). There is nothing yet for Pause() to act on, which is why both counts stay at zero
    // to the end.
    executor.IncrementPauseCounter();
    EXPECT_EQ(executor.executes, 0) << "the work never starts inline";
    Frame();
    EXPECT_EQ(executor.executes, 0);
    // A run counts as in progress from the moment it is asked for, even though Execute() has not
    // been called.
    EXPECT_THROW(executor.ExecuteTask(), InvalidOperationError) << "the first run has not ended";

    executor.DecrementPauseCounter();
    Frame();
    EXPECT_EQ(executor.executes, 1);
    EXPECT_EQ(executor.pauses, 0);
    EXPECT_EQ(executor.resumes, 0);
    executor.work->SetDone();
    Frame();
    EXPECT_TRUE(run->IsDone());
    EXPECT_FALSE(executor.IsExecutingTask());
}

TEST_F(Jobs, PausesOfRunningWorkNestAndWorkThatEndsWhilePausedDropsThePause) {
    CountingExecutor executor(tasks);
    const GFAsyncTaskPtr first = executor.ExecuteTask();
    Frame();
    executor.IncrementPauseCounter();
    executor.IncrementPauseCounter();
    // The counter goes 1, 2, 1. Pause() was called on the step from 0 to 1, and Resume() waits for
    // the step back to 0.
    executor.DecrementPauseCounter();
    EXPECT_TRUE(executor.IsPaused());
    EXPECT_EQ(executor.pauses, 1);
    EXPECT_EQ(executor.resumes, 0);
    executor.DecrementPauseCounter();
    EXPECT_EQ(executor.resumes, 1);

    executor.IncrementPauseCounter();
    // The end of the work resets the pause counter to zero. Whoever paused it must therefore not
    // decrement it afterwards, or the call throws.
    executor.work->SetDone();
    Frame();
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(executor.IsPaused());
    try {
        executor.DecrementPauseCounter();
        ADD_FAILURE() << "the pause ended with the work";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "'mPauseCounter' is already zero.");
    }

    // The next run may be asked for by whoever waited for the last one.
    GFAsyncTaskPtr second;
    // Works because the executor has already let go of its run when the handlers of that run are
    // called; otherwise ExecuteTask would refuse. The names do not follow the order in time: third
    // is the second run and second is the third, which brings executes to 3.
    GFAsyncTask::EventHandler again([&](GFAsyncTask&) { second = executor.ExecuteTask(); });
    const GFAsyncTaskPtr third = executor.ExecuteTask();
    third->AddEventHandler(again);
    Frame();
    // By now work belongs to the run held in third, since Execute() replaced the task of the first
    // run.
    executor.work->SetDone();
    Frame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(executor.executes, 3) << "the run asked for from the handler starts in the same frame";
    EXPECT_FALSE(second->IsDone());
}

TEST_F(Jobs, ATimerRunsFromTheFrameItStartsInAndNotWhilePaused) {
    // At 0.1 a frame the time counted is 0.1, then 0.2, then 0.3, so the third counted frame is
    // the first to reach 0.25. The two paused frames add nothing.
    TimerTaskExecutor timer(0.25f, tasks);
    const GFAsyncTaskPtr wait = timer.ExecuteTask();
    Frame();
    timer.IncrementPauseCounter();
    Frame();
    Frame();
    timer.DecrementPauseCounter();
    Frame();
    EXPECT_FALSE(wait->IsDone()) << "two frames counted of three";
    Frame();
    EXPECT_TRUE(wait->IsDone());

    // Restarted, it counts its whole time again.
    const GFAsyncTaskPtr again = timer.ExecuteTask();
    Frame();
    Frame();
    EXPECT_FALSE(again->IsDone());
    Frame();
    EXPECT_TRUE(again->IsDone());
}

TEST_F(Jobs, AnExecutorWhoseWorkCouldNotStartFailsItsRun) {
    ExpectError(kFailureLog);
    // The delegate returns a null task, so there is no work whose end could complete the run; the
    // executor has to fail the run itself.
    GFDelegateTaskExecutor broken(tasks, "broken", [] { return GFAsyncTaskPtr(); });
    const GFAsyncTaskPtr run = broken.ExecuteTask();
    try {
        Frame();
        ADD_FAILURE() << "a missing task is an error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Execute() method returned a null reference.");
    }
    // The exception left the previous frame before the run was seen to fail. This frame brings the
    // failure through and frees the executor.
    Frame();
    EXPECT_EQ(run->TaskStatus(), GFAsyncTaskStatus::eFailed);
    EXPECT_FALSE(broken.IsExecutingTask());
}

/// Counts the event passes of a frame by registering itself again in each, and notes the first pass in which a task
/// was seen done.
class PassCounter : public GFEventMgr::IEventHandler, public std::enable_shared_from_this<PassCounter> {
public:
    // The object must be owned by a shared_ptr before its first pass, because shared_from_this()
    // throws otherwise.
    explicit PassCounter(GFEventMgr& events) : _events(events) {}

    GFAsyncTaskPtr watched;
    int passes = 0;
    // Zero means not seen yet. Passes are counted from 1, so no real pass can be mistaken for it.
    int passSeenDone = 0;

    void OnProcessEvent() override {
        ++passes;
        // The task in watched is used without a null check, so it must be set before the first
        // frame.
        if (passSeenDone == 0 && watched->IsDone()) {
            passSeenDone = passes;
        }
        // Registering from inside a pass leads to another pass in the same frame. Stopping after
        // the tenth lets the frame come to an end.
        if (passes < kMostPasses) {
            _events.RegisterEvent(shared_from_this());
        }
    }
    std::string GetContextDescription() const override { return "pass counter"; }

private:
    static constexpr int kMostPasses = 10;
    GFEventMgr& _events;
};

/// An executor with nothing to do, noting the pass in which it was asked to start.
class IdleExecutor : public GFAsyncTaskExecutor {
public:
    using GFAsyncTaskExecutor::GFAsyncTaskExecutor;

    // Must be set before the executor starts, since calling an empty std::function throws.
    std::function<void()> onExecute;

protected:
    GFAsyncTaskPtr Execute() override {
        onExecute();
        return GFAsyncTaskExecutor::Execute();
    }
};

TEST_F(Jobs, WorkWithNothingToDoStartsEndsAndIsHeardInThreePassesOfOneFrame) {
    // Registered first, the counter goes first in every pass.
    const auto counter = std::make_shared<PassCounter>(tasks.EventMgr());
    // In pass 1 the counter goes first and the executor starts after it, so executedIn is 1. In
    // pass 2 the counter looks before the run ends and misses it. In pass 3 it sees the run done,
    // and the handler called after it notes 3 as well.
    tasks.EventMgr().RegisterEvent(counter);
    IdleExecutor executor(tasks);
    const GFAsyncTaskPtr run = executor.ExecuteTask();
    counter->watched = run;
    int executedIn = 0;
    int heardIn = 0;
    executor.onExecute = [&] { executedIn = counter->passes; };
    GFAsyncTask::EventHandler caller([&](GFAsyncTask&) { heardIn = counter->passes; });
    run->AddEventHandler(caller);

    Frame();
    EXPECT_EQ(executedIn, 1) << "the work starts in the first pass after it was asked for";
    EXPECT_EQ(counter->passSeenDone, 3) << "its run ends in the pass after that";
    EXPECT_EQ(heardIn, 3) << "and whoever waits for it hears of it one pass later again";
}

TEST_F(Jobs, ConstrainedModeInTheDerbyHoldsBackOnlyExecutorsThatLiveToHearIt) {
    GameHooks::Get().isHomeRunDerbyContext = [] { return true; };
    CountingExecutor heard(tasks);
    // The signal reaches the executors that exist when it is sent. One made afterwards does not
    // ask for the current mode and starts freely.
    GFAsyncTaskExecutor::HandleConstrainedModeChanged(true);
    CountingExecutor unheard(tasks);
    heard.ExecuteTask();
    unheard.ExecuteTask();
    Frame();
    EXPECT_EQ(heard.executes, 0);
    EXPECT_EQ(unheard.executes, 1) << "made after the signal, it starts unconstrained";

    // The end of constrained mode starts nothing by itself; the next resume does.
    GFAsyncTaskExecutor::HandleConstrainedModeChanged(false);
    Frame();
    EXPECT_EQ(heard.executes, 0);
    // The pair leaves the counter where it was. Its use is the resume at the end, which looks
    // again at whether the waiting work may start.
    heard.IncrementPauseCounter();
    heard.DecrementPauseCounter();
    Frame();
    EXPECT_EQ(heard.executes, 1);

    // Outside the derby the signal holds nothing back.
    GameHooks::Get().isHomeRunDerbyContext = [] { return false; };
    // The earlier run has to end first, or ExecuteTask would be refused for a reason that has
    // nothing to do with constrained mode.
    heard.work->SetDone();
    Frame();
    GFAsyncTaskExecutor::HandleConstrainedModeChanged(true);
    heard.ExecuteTask();
    Frame();
    EXPECT_EQ(heard.executes, 2);
}

TEST_F(Jobs, TheTraceHookWritesEachStartPauseResumeAndSuccessOfAnExecutor) {
    ExpectError(kFailureLog);
    CountingExecutor executor(tasks);
    std::string label = "CountingExecutor#" + std::to_string(executor.InstanceSerialNumber());
    // The trace pads the label to 28 characters. With a one-digit serial number the label has 18,
    // so ten spaces follow before the separating space and the description.
    label.resize(28, ' ');
    const std::string description = executor.GetContextDescription();
    std::vector<std::string> lines;
    // The text is copied into lines as each entry arrives. The sink is declared after lines and so
    // goes first, before the vector it writes to.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); },
                               engine::LogLevel::Info);
    // The handler is set for the whole class and not for this executor, so it must be taken off
    // again below or it would go on tracing executors of other tests.
    GFAsyncTaskExecutor::SetClassEventHandler(std::make_shared<GFAsyncTaskExecutorDebugTraces>());
    executor.ExecuteTask();
    Frame();
    executor.IncrementPauseCounter();
    executor.DecrementPauseCounter();
    executor.work->SetDone();
    Frame();
    // A run that fails is started and never said to be done.
    executor.ExecuteTask();
    Frame();
    executor.work->TerminateTask(false);
    Frame();
    GFAsyncTaskExecutor::SetClassEventHandler(nullptr);

    // The sink receives whatever is logged meanwhile, so entries that do not name this executor
    // type are dropped before the whole list is compared.
    std::erase_if(lines, [](const std::string& line) { return line.find("Counting") == std::string::npos; });
    const std::string started = R"([TaskExecutor::Event]->["CountingExecutor"::"OnExecuteTask"])";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         started,
                         "Task.Execute " + label + " " + description,
                         "Task.Pause   " + label + " " + description,
                         "Task.Resume  " + label + " " + description,
                         "Task.Done    " + label + " " + description,
                         started,
                         "Task.Execute " + label + " " + description,
                     }));
    EXPECT_EQ(description, "#" + std::to_string(executor.InstanceSerialNumber()) +
                               " missing override for CountingExecutor::GetContextDescription()");
}

/// A node that counts how often it is paused and resumed.
class CountingNode : public GFAsyncPriorityNode {
public:
    using GFAsyncPriorityNode::GFAsyncPriorityNode;

    int pauses = 0;
    int resumes = 0;

protected:
    // Returns a task that is already done, so the request that caused the pause has nothing to
    // wait for here. Resume() does the same.
    GFAsyncTaskPtr Pause() override {
        ++pauses;
        return AsyncTaskMgr().DoneInstance();
    }
    GFAsyncTaskPtr Resume() override {
        ++resumes;
        return AsyncTaskMgr().DoneInstance();
    }
};

TEST_F(Jobs, ANodeBelowTwoActiveNodesIsPausedOnceAndResumedWhenBothHaveLetGo) {
    CountingNode popups(tasks);
    CountingNode settings(tasks);
    CountingNode menu(tasks);
    CountingNode game(tasks);
    // The graph is popups above menu above game, with settings as a second parent of game.
    // Activating a node pauses what lies below it, directly or through other nodes.
    popups.AddChild(menu);
    menu.AddChild(game);
    settings.AddChild(game);

    const auto popupsUp = popups.PushActivateRequest();
    Frame();
    EXPECT_TRUE(popupsUp->IsDone());
    EXPECT_TRUE(menu.IsPaused());
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(game.pauses, 1);
    // Refused because the parent is active; settings itself is neither active nor paused at this
    // point.
    EXPECT_THROW(popups.AddChild(settings), InvalidOperationError);
    EXPECT_THROW(settings.AddChild(menu), InvalidOperationError) << "the child is paused";

    settings.PushActivateRequest();
    Frame();
    EXPECT_EQ(game.pauses, 1) << "paused already";
    EXPECT_EQ(settings.pauses, 0);

    // This lets go of menu, which has no other active node above it. The game stays paused because
    // settings still holds it.
    popups.PushDeactivateRequest();
    Frame();
    EXPECT_FALSE(menu.IsPaused());
    EXPECT_EQ(menu.resumes, 1);
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(game.resumes, 0);

    const auto settingsDown = settings.PushDeactivateRequest();
    Frame();
    EXPECT_TRUE(settingsDown->IsDone());
    EXPECT_FALSE(game.IsPaused());
    EXPECT_EQ(game.resumes, 1);
}

/// A runnable whose runs the test writes down, and which may do something more when it runs.
class Noted : public GFRunnable {
public:
    Noted(std::vector<std::string>& trace, std::string name, GFRunnableMgr& manager)
        : _trace(trace), _name(std::move(name)) {
        // Sets the manager but does not start the runnable; a test calls StartRunning itself.
        SetRunnableMgr(&manager);
    }

    std::function<void()> onRun;

    std::string GetContextDescription() const override { return _name; }
    void Run() override {
        // The name is written before onRun is called, so whatever onRun notes stands after it in
        // the trace.
        _trace.push_back(_name);
        if (onRun) {
            onRun();
        }
    }

private:
    std::vector<std::string>& _trace;
    std::string _name;
};

/// The task manager on its own, and what its runnables and handlers did, in order.
class Frames : public EngineTest {
protected:
    // Returns what was noted since the last call, including entries made outside a frame, and
    // leaves the trace empty.
    std::vector<std::string> Frame() {
        tasks.RunFrame(0.1f);
        return std::exchange(trace, {});
    }

    // The handler writes its name first and then calls also, if one was given. It writes through
    // this, so it must not be called after the fixture is gone.
    GFAsyncTask::EventHandler Note(const std::string& name, std::function<void(GFAsyncTask&)> also = {}) {
        return GFAsyncTask::EventHandler([this, name, also](GFAsyncTask& task) {
            trace.push_back(name);
            if (also) {
                also(task);
            }
        });
    }

    GFAsyncTaskMgr tasks;
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(Frames, CompletionIsHeardInALaterPassOfTheSameFrameAndWorkThatAddsWorkRunsOnInIt) {
    const auto first = tasks.CreateMasterTask("first");
    const auto second = tasks.CreateMasterTask("second");
    Noted finisher(trace, "runnable", tasks.RunnableMgr());
    finisher.StartRunning();
    EXPECT_EQ(Frame(), Trace{"runnable"}) << "the first run comes in an event pass";

    finisher.onRun = [&] {
        // The runnable runs again in later frames, and ending a task that is no longer active is
        // refused, so first may be ended just once.
        if (first->TaskStatus() == GFAsyncTaskStatus::eActive) {
            first->SetDone();
            trace.push_back("first done");
        }
    };
    auto onFirst = Note("heard first", [&](GFAsyncTask&) {
        second->SetDone();
        trace.push_back("second done");
    });
    auto onSecond = Note("heard second");
    first->AddEventHandler(onFirst);
    second->AddEventHandler(onSecond);
    // The step runs the runnable, which ends first. One event pass calls the handler of first,
    // which ends second, and a later pass of the same frame calls the handler of second.
    EXPECT_EQ(Frame(), (Trace{"runnable", "first done", "heard first", "second done", "heard second"}));
    EXPECT_EQ(tasks.EventMgr().EventCount(), 0);

    // Outside a frame, as a button's callback would: heard only in the next frame, after the runnables.
    const auto clicked = tasks.CreateMasterTask("clicked");
    auto onClick = Note("heard click");
    clicked->AddEventHandler(onClick);
    clicked->TerminateTask(true);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Frame(), (Trace{"runnable", "heard click"}));

    // A handler of a task that has ended already, the shared ones too, is called once, in the next pass.
    GFAsyncTask* heardWith = nullptr;
    auto onDone = Note("heard done", [&](GFAsyncTask& task) { heardWith = &task; });
    // Adding a handler to a task that has ended does not call it inline but leaves an event for
    // the next pass. The shared task itself is handed to the handler, and the handler is not kept
    // for later frames.
    tasks.DoneInstance()->AddEventHandler(onDone);
    EXPECT_EQ(Frame(), (Trace{"runnable", "heard done"}));
    EXPECT_EQ(heardWith, tasks.DoneInstance().get());
    EXPECT_EQ(Frame(), Trace{"runnable"});
}

TEST_F(Frames, HandlersAreCalledInTheOrderAddedAndOneAddedWhileTheyAreCalledWaitsForTheNextPass) {
    const auto task = tasks.CreateMasterTask("task");
    auto late = Note("late");
    // The handler cannot name itself inside its own initialiser, so the two pointers are filled in
    // once both handlers exist, before the task ends.
    GFAsyncTask::EventHandler* self = nullptr;
    GFAsyncTask::EventHandler* waiting = nullptr;
    int refused = 0;
    bool isFirstCall = true;
    auto early = Note("early", [&](GFAsyncTask& ended) {
        // Without this guard a second call would add the handlers again; with it, the extra call
        // would merely show up as another early in the trace.
        if (!std::exchange(isFirstCall, false)) {
            return;
        }
        ended.AddEventHandler(late);
        // Until every handler has been called, each one still counts as added: called once, and only once.
        for (GFAsyncTask::EventHandler* again : {self, waiting}) {
            try {
                ended.AddEventHandler(*again);
            } catch (const InvalidArgumentError&) {
                ++refused;
            }
        }
    });
    auto second = Note("second");
    self = &early;
    waiting = &second;
    task->AddEventHandler(early);
    task->AddEventHandler(second);
    EXPECT_THROW(task->AddEventHandler(early), InvalidArgumentError);
    task->SetDone();
    // The handler added during the calls is not slipped in behind the running one: second is
    // called first, and late comes in a later pass of the same frame.
    EXPECT_EQ(Frame(), (Trace{"early", "second", "late"}));
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(Frame(), Trace{});
}

TEST_F(Frames, ARunnableStartedDuringTheStepRunsFirstInAPassThenAfterThoseAlreadyRunning) {
    Noted first(trace, "first", tasks.RunnableMgr());
    Noted started(trace, "started", tasks.RunnableMgr());
    Noted never(trace, "never", tasks.RunnableMgr());
    first.StartRunning();
    Frame();

    first.onRun = [&] {
        if (!started.IsRunning()) {
            started.StartRunning();
            trace.push_back("start");
        }
    };
    // The newcomer gets its first run in an event pass, after the step that started it. From the
    // next frame on it takes its turn in the step, behind first.
    EXPECT_EQ(Frame(), (Trace{"first", "start", "started"}));
    EXPECT_EQ(Frame(), (Trace{"first", "started"}));

    // Started and stopped before the next pass, it never runs.
    never.StartRunning();
    never.StopRunning();
    EXPECT_EQ(Frame(), (Trace{"first", "started"}));
    EXPECT_FALSE(never.IsRunning());

    // Stopped by an earlier runnable of the same step, it is skipped at once.
    first.onRun = [&] {
        if (started.IsRunning()) {
            started.StopRunning();
        }
    };
    EXPECT_EQ(Frame(), Trace{"first"});
    first.onRun = nullptr;
    // The two frames below give the same trace by different ways: in the first, started runs in an
    // event pass after the step; in the second, both run in the step.
    started.StartRunning();
    EXPECT_EQ(Frame(), (Trace{"first", "started"}));
    EXPECT_EQ(Frame(), (Trace{"first", "started"}));
}

TEST_F(Frames, MisuseOfRunnablesAndTasksIsRefusedWithItsOwnMessage) {
    // Returns the message of the error, or "accepted" if nothing was thrown, so a call that
    // wrongly succeeds shows up as a plain text mismatch. Exceptions not derived from
    // std::logic_error pass through and fail the test.
    const auto refusal = [](const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    Noted runnable(trace, "runnable", tasks.RunnableMgr());
    Noted orphan(trace, "orphan", tasks.RunnableMgr());
    // Takes away the manager that the constructor had set, which is allowed because the runnable
    // is not running.
    orphan.SetRunnableMgr(nullptr);
    EXPECT_EQ(refusal([&] { runnable.StopRunning(); }), "Object is not running.");
    EXPECT_EQ(refusal([&] { orphan.StartRunning(); }), "No runnable manager. Did you set the RunnableMgr property?");
    runnable.StartRunning();
    EXPECT_EQ(refusal([&] { runnable.StartRunning(); }), "Object is already running.");
    EXPECT_EQ(refusal([&] { runnable.SetRunnableMgr(nullptr); }),
              "Cannot set runnable manager when object is running.");

    // The failure is written down even when it is refused.
    ExpectError("has failed, and will never be considered done!");
    const auto task = tasks.CreateMasterTask("task");
    task->SetDone();
    EXPECT_EQ(refusal([&] { task->SetFailed(); }), "Task is not active.");
    // The refused call leaves the status as it was: the task stays done.
    EXPECT_TRUE(task->IsDone());
    EXPECT_FALSE(tasks.FailedInstance()->IsDone());
    EXPECT_EQ(task->GetContextDescription(), fmt::format("#{0} task", task->InstanceSerialNumber()));
}

TEST_F(Frames, TheStepCalledFromInsideARunnableIsRefusedOnceAndThenIgnoredByEveryManager) {
    GFAsyncTaskMgr other;
    Noted inner(trace, "inner", tasks.RunnableMgr());
    Noted otherInner(trace, "other", other.RunnableMgr());
    inner.onRun = [&] { tasks.RunnableMgr().Run(0.1f); };
    otherInner.onRun = [&] { other.RunnableMgr().Run(0.1f); };
    inner.StartRunning();
    otherInner.StartRunning();
    // In this first frame the runnable is run from an event pass, where its call of Run() is not
    // yet inside a step, so nothing is refused. The same goes for the other manager below.
    Frame();
    other.RunFrame(0.1f);

    try {
        // Now the step itself runs the runnable, whose call of Run() is a step inside a step. The
        // error passes through the runnable and out of RunFrame.
        tasks.RunFrame(0.1f);
        ADD_FAILURE() << "a step inside a step is an error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Run() method was called recursively.");
    }
    // The same nested call is made again and is now ignored. The other manager has not refused one
    // yet and still stays silent, so the note that it was refused once is shared between managers.
    EXPECT_NO_THROW(tasks.RunFrame(0.1f));
    EXPECT_NO_THROW(other.RunFrame(0.1f)) << "refused once for all managers";
}

}  // namespace
}  // namespace framework
