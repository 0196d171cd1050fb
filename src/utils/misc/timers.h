#pragma once

#include <functional>
#include <string>

namespace utils {

/// A countdown that its owner advances.
class Timer {
public:
    Timer() = default;
    explicit Timer(float time) { Start(time); }

    void Start(float time);
    void Reset() { Start(mf_Time); }
    void Update(float elapsedTime);
    void Stop() { mf_Timer = 0.0f; }
    bool IsDone() const { return mf_Timer == 0.0f; }

    bool IsPaused() const { return mb_Paused; }
    void SetPause(bool paused) { mb_Paused = paused; }
    void TogglePause() { mb_Paused = !mb_Paused; }

    float GetTimeLeft() const { return mf_Timer; }
    /// Fractions from 0 to 1.
    float GetPercentTimeLeft() const { return mf_Timer / mf_Time; }
    float GetPercentTimeElapsed() const { return 1.0f - GetPercentTimeLeft(); }
    /// Whether the latest update took the time left past this value.
    bool JustPassed(float time) const { return time >= mf_Timer && time < mf_PreviousTimer; }
    std::string GetSecondsLeftString() const;
    std::string GetTimeLeftString() const;

private:
    float mf_Time = 0.0f;
    float mf_Timer = 0.0f;
    float mf_PreviousTimer = 0.0f;
    bool mb_Paused = false;
};

/// A countdown on the real clock; it starts when it is made.
class SystemTimer {
public:
    explicit SystemTimer(float time) { Start(time); }

    void Start(float time);
    void Reset() { Start(mf_Time); }
    bool IsDone() const { return GetTimeLeft() == 0.0f; }
    float GetTimeLeft() const;
    float GetElapsedTime() const { return mf_Time - GetTimeLeft(); }
    float GetPercentTimeLeft() const { return GetTimeLeft() / mf_Time; }
    float GetPercentTimeElapsed() const { return GetElapsedTime() / mf_Time; }

private:
    float mf_Time = 0.0f;
    float mf_StartTime = 0.0f;
};

/// A stopwatch on the real clock.
class SystemChrono {
public:
    void Start();
    void Reset() { Start(); }
    float GetTime() const;
    float GetTimeInPeriod(float period) const;
    float GetTimePercentInPeriod(float period) const { return GetTimeInPeriod(period) / period; }

private:
    float mf_Time = 0.0f;
};

/// A repeating period on the real clock or the game clock, polled by its owner.
class CustomTimer {
public:
    CustomTimer(float timerDelay, bool useRealTime) : timeDelay(timerDelay), _useRealTime(useRealTime) {}

    void Reset() { _time = GetCurrentTime(); }
    float GetCurrentTime() const;
    float GetTimerValue() const { return GetCurrentTime() - _time; }
    float GetCurrentRatio() const { return timeDelay == 0.0f ? 1.0f : GetTimerValue() / timeDelay; }
    /// True when the period has run out; the next one starts now, so lateness is never made up.
    bool UpdateTimer();

    float timeDelay;
    float minimalRefreshTime = 0.001f;

private:
    bool _useRealTime;
    float _time = 0.0f;
};

/// Calls back once, on the first step that finds its delay already used up.
class ActionTimer {
public:
    ActionTimer(float delay, std::function<void()> action) : _delay(delay), _action(std::move(action)) {}

    void Start();
    bool IsFinished() const { return !_running; }
    void Execute(float deltaTime);

private:
    bool _running = false;
    float _currentTime = 0.0f;
    float _delay;
    std::function<void()> _action;
};

}  // namespace utils
