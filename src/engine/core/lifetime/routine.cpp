/*
 * Runs coroutines for host objects step by step, from one shared list. StartRoutine lists a
 * routine and runs it to its first wait; ResumeRoutines then steps those whose wait is due.
 * Awaiting another routine moves `innermost` down to it, and its end moves `innermost` back to the
 * caller. Stopping only marks a routine as over: its frame lives on until SweepRoutines drops it
 * from the list.
 */
#include "engine/core/lifetime/routine.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"

namespace engine {

/// A started routine with the routines that it is awaiting.
struct RunningRoutine {
    RunningRoutine(const Trackable& host, Routine routine)
        : host(host.GetLifetime()), hostType(&typeid(host)), root(std::move(routine)), innermost(root._handle) {
        // A moved-from routine has no handle, and is over before its first step.
        isOver = !innermost;
        if (innermost) {
            innermost.promise().running = this;
        }
    }

    // One dead owner anywhere between the innermost routine and the root ends the whole chain,
    // since the callers would otherwise resume inside a dead object.
    bool CanGoOn() const {
        if (isOver || !host.IsAlive()) {
            return false;
        }
        for (Routine::Handle routine = innermost; routine; routine = routine.promise().caller) {
            if (!routine.promise().owner.IsAlive()) {
                return false;
            }
        }
        return true;
    }

    bool IsDue(RoutinePoint point) const {
        switch (wait.kind) {
            case Wait::Kind::EndOfFrame:
                return point == RoutinePoint::EndOfFrame;
            default:
                break;
        }
        // A wait begun in frame 10 is not due in frame 10, even for zero seconds.
        if (point != RoutinePoint::AfterUpdates || Time::Frame() == waitFrame) {
            return false;
        }
        // A wait of a whole number of frames must not take one more through rounding.
        constexpr double kSlack = 1e-6;
        switch (wait.kind) {
            case Wait::Kind::GameTime:
                // With dueTime 2.5, a clock at 2.4999999 already counts as due.
                return Time::PreciseNow() + kSlack >= dueTime;
            case Wait::Kind::RealTime:
                return Time::PreciseReal() + kSlack >= dueTime;
            case Wait::Kind::Condition:
                return wait.condition();
            default:
                return true;
        }
    }

    /// Without a point, whatever it waits for.
    void Step(const RoutinePoint* point) {
        // Keeps SweepRoutines from destroying a frame that is still executing, as when a routine
        // stops itself and then sweeps.
        isStepping = true;
        try {
            // IsDue may call a condition, which can stop this routine or destroy its host, so
            // CanGoOn is asked again.
            if (CanGoOn() && (point == nullptr || IsDue(*point)) && CanGoOn()) {
                innermost.resume();
                // Rethrows what the root left uncaught, for the handler below to log. An awaited
                // routine's exception reaches its caller first.
                if (root._handle.done()) {
                    root.await_resume();
                }
            }
        } catch (...) {
            isOver = true;
            LogCurrentException(*hostType, "A routine");
        }
        isStepping = false;
    }

    Lifetime host;
    const std::type_info* hostType;
    Routine root;
    Routine::Handle innermost;
    Wait wait;
    int waitFrame = 0;
    // Read on the game or the real clock, as `wait.kind` says; other kinds ignore it.
    double dueTime = 0;
    bool isOver = false;
    bool isStepping = false;
};

namespace {

struct RoutineList {
    std::vector<std::shared_ptr<RunningRoutine>> running;
};

}  // namespace

// Goes straight on with the caller within the same step. When the root finishes there is no
// caller, and the no-op handle returns control to Step.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    RunningRoutine& running = *finished.promise().running;
    running.innermost = finished.promise().caller;
    if (running.innermost && running.CanGoOn()) {
        return running.innermost;
    }
    running.isOver = true;
    return std::noop_coroutine();
}

// The old frame passes to `other`, whose destructor destroys it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    // Destroying a frame also destroys the Routine objects it holds, so freeing the root frees the
    // routines it awaits.
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    RunningRoutine& running = *caller.promise().running;
    _handle.promise().running = &running;
    _handle.promise().caller = caller;
    running.innermost = _handle;
    // The chain now includes the awaited routine's owner; if that is dead, nothing of the routine
    // runs.
    if (running.CanGoOn()) {
        return _handle;
    }
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().exception) {
        std::rethrow_exception(_handle.promise().exception);
    }
}

void Wait::await_suspend(Routine::Handle routine) {
    RunningRoutine& running = *routine.promise().running;
    running.waitFrame = Time::Frame();
    running.dueTime = seconds + (kind == Kind::RealTime ? Time::PreciseReal() : Time::PreciseNow());
    // The condition moves out of the awaiting frame to where IsDue reads it in later steps.
    running.wait = std::move(*this);
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    // An expired pointer means that the routine was swept, or that the handle never named one.
    const std::shared_ptr<RunningRoutine> running = _running.lock();
    return running && running->CanGoOn();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RunningRoutine> running = _running.lock()) {
        running->isOver = true;
    }
}

Wait RoutineHandle::operator co_await() const {
    // The handle is captured by value, as the condition may outlive it. An empty handle is not
    // running, so awaiting it does not wait.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Trackable& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    // Listed before the first step, so that StopAllRoutines called within that step reaches it
    // too.
    Global<RoutineList>().running.push_back(running);
    running->Step(nullptr);
    return RoutineHandle(running);
}

void StopAllRoutines(const Trackable& host) {
    for (const std::shared_ptr<RunningRoutine>& running : Global<RoutineList>().running) {
        // Matches the host alone: a routine that is a method of this object but was started on
        // another host goes on.
        if (running->host == host.GetLifetime()) {
            running->isOver = true;
        }
    }
}

int RunningRoutineCount() {
    int count = 0;
    for (const std::shared_ptr<RunningRoutine>& running : Global<RoutineList>().running) {
        count += running->CanGoOn() ? 1 : 0;
    }
    return count;
}

void ResumeRoutines(RoutinePoint point) {
    // Routines started on the way are appended, and wait for the next round.
    const std::vector<std::shared_ptr<RunningRoutine>>& running = Global<RoutineList>().running;
    const size_t count = running.size();
    // Indexing survives the reallocation that an append may cause, where an iterator would not.
    for (size_t i = 0; i < count; ++i) {
        running[i]->Step(&point);
    }
}

void SweepRoutines() {
    // The ended ones are freed once the list is whole again, since a local's destructor may start another.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(Global<RoutineList>().running, [&ended](const std::shared_ptr<RunningRoutine>& running) {
        if (running->isStepping || running->CanGoOn()) {
            return false;
        }
        ended.push_back(running);
        return true;
    });
}

void DiscardRoutines() {
    for (const std::shared_ptr<RunningRoutine>& running : Global<RoutineList>().running) {
        running->isOver = true;
    }
    // A routine that is in the middle of a step is marked but stays listed until a later sweep.
    SweepRoutines();
}

}  // namespace engine
