/*
 * Keeps game time, fixed-step time and the frame count in one shared Clocks record that the frame
 * loop moves on. The loop calls BeginFrame, then runs a fixed step for as long as BeginFixedStep
 * returns true, closing each with EndFixedStep. Inside a step, Now and Delta answer from the fixed
 * clock. Stopwatch builds on the real clock.
 */
#include "engine/core/time/clocks.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine {
namespace {

constexpr double kPreciseFrameSeconds = 1.0 / 60.0;

struct Clocks {
    int frame = 0;
    double now = 0;
    double fixedNow = 0;
    float delta = kFrameSeconds;
    float scale = 1;
    float fixedDelta = 0.02f;
    bool isInFixedStep = false;
};

}  // namespace

float Time::Now() {
    return static_cast<float>(PreciseNow());
}

float Time::Delta() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.isInFixedStep ? clocks.fixedDelta : clocks.delta;
}

float Time::Real() {
    return static_cast<float>(PreciseReal());
}

double Time::PreciseNow() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.isInFixedStep ? clocks.fixedNow : clocks.now;
}

double Time::PreciseReal() {
    // Multiplying the frame count, instead of adding up frames, lets no rounding error build up.
    return Frame() * kPreciseFrameSeconds;
}

int Time::Frame() {
    return Global<Clocks>().frame;
}

float Time::Scale() {
    return Global<Clocks>().scale;
}

void Time::SetScale(float scale) {
    Global<Clocks>().scale = std::max(0.0f, scale);
}

float Time::FixedDelta() {
    return Global<Clocks>().fixedDelta;
}

void Time::BeginFrame() {
    Clocks& clocks = Global<Clocks>();
    ++clocks.frame;
    clocks.delta = kFrameSeconds * clocks.scale;
    clocks.now += kPreciseFrameSeconds * clocks.scale;
}

bool Time::BeginFixedStep() {
    Clocks& clocks = Global<Clocks>();
    // At scale 1, frame 1 reaches 0.0167 and owes no step of 0.02; frame 2 reaches 0.0333 and owes
    // one, as a second would need 0.04.
    clocks.isInFixedStep = clocks.fixedNow + clocks.fixedDelta <= clocks.now;
    if (clocks.isInFixedStep) {
        clocks.fixedNow += clocks.fixedDelta;
    }
    return clocks.isInFixedStep;
}

void Time::EndFixedStep() {
    Global<Clocks>().isInFixedStep = false;
}

void Stopwatch::Start() {
    if (!_isRunning) {
        _isRunning = true;
        _startedAt = Time::PreciseReal();
    }
}

void Stopwatch::Stop() {
    // Read before the flag is cleared, or the running stretch would be lost.
    _banked = ElapsedSeconds();
    _isRunning = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return _banked + (_isRunning ? Time::PreciseReal() - _startedAt : 0.0);
}

}  // namespace engine
