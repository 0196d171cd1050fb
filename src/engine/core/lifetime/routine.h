#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime/trackable.h"

namespace engine {

struct RunningRoutine;

/// A coroutine that does nothing until it is started on a host or awaited by another routine. It ends when its host
/// or the object it is a method of dies. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::is_base_of_v<Trackable, std::remove_cvref_t<Self>>
        promise_type(Self&& self, Rest&&...) : owner(static_cast<const Trackable&>(self).GetLifetime()) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        Lifetime owner = Lifetime::Endless();
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it in place, on the same host, and passes on its exception.
    bool await_ready() const { return !_handle; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Resumes after the next frame's updates.
Wait NextFrame();
/// Resumes after this frame's late updates and drawing.
Wait EndOfFrame();
/// Game time, which follows the time scale. Waits at least a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once a frame, and does not wait at all if the answer is already yes.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Names a started routine. Safe to keep after the routine has ended; another routine may await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// Runs the routine's first step before it returns. Components use their own StartRoutine.
RoutineHandle StartRoutine(const Trackable& host, Routine routine);
void StopAllRoutines(const Trackable& host);
int RunningRoutineCount();

/// The two places in a frame at which the frame loop resumes routines.
enum class RoutinePoint { AfterUpdates, EndOfFrame };
void ResumeRoutines(RoutinePoint point);
/// Frees the routines that have ended, which runs the destructors of their locals.
void SweepRoutines();
/// Ends all routines of the run.
void DiscardRoutines();

}  // namespace engine
