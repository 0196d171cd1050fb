/*
 * Timers that differ in where their time comes from: Timer and ActionTimer are stepped by their
 * owner, while the others compare a stored start with an engine clock whenever they are asked.
 */
#include "utils/misc/timers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time/clocks.h"
#include "utils/misc/utilities.h"

namespace utils {

void Timer::Start(float time) {
    mf_Time = time;
    mf_Timer = time;
    // With both values equal, JustPassed stays false until the first update.
    mf_PreviousTimer = time;
}

void Timer::Update(float elapsedTime) {
    if (!mb_Paused) {
        mf_PreviousTimer = mf_Timer;
        // Stopping at exactly 0 lets IsDone compare for equality.
        mf_Timer = std::max(mf_Timer - elapsedTime, 0.0f);
    }
}

std::string Timer::GetSecondsLeftString() const {
    return std::to_string(static_cast<int>(mf_Timer));
}

std::string Timer::GetTimeLeftString() const {
    return Utilities::GetTimeString_MMSS(mf_Timer);
}

void SystemTimer::Start(float time) {
    mf_Time = time;
    mf_StartTime = engine::Time::Real();
}

float SystemTimer::GetTimeLeft() const {
    return std::max(0.0f, mf_Time - (engine::Time::Real() - mf_StartTime));
}

void SystemChrono::Start() {
    mf_Time = engine::Time::Real();
}

float SystemChrono::GetTime() const {
    return engine::Time::Real() - mf_Time;
}

float SystemChrono::GetTimeInPeriod(float period) const {
    return std::fmod(GetTime(), period);
}

float CustomTimer::GetCurrentTime() const {
    return _useRealTime ? engine::Time::Real() : engine::Time::Now();
}

bool CustomTimer::UpdateTimer() {
    const float elapsed = GetTimerValue();
    // The minimal refresh time still spaces out the periods when timeDelay is 0.
    if (elapsed < minimalRefreshTime || elapsed < timeDelay) {
        return false;
    }
    Reset();
    return true;
}

void ActionTimer::Start() {
    _running = true;
    _currentTime = _delay;
}

void ActionTimer::Execute(float deltaTime) {
    if (!_running) {
        return;
    }
    // Tested before subtracting: a delay of 1 with steps of 0.5 fires on the third call, not the
    // second.
    if (_currentTime <= 0.0f) {
        if (_action) {
            _action();
        }
        _running = false;
    }
    _currentTime -= deltaTime;
}

}  // namespace utils
