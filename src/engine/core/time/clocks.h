#pragma once

#include <cstdint>

namespace engine {

/// The length of every logic frame.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

/// The clocks of a run. All are sums of frames: none reads the wall clock.
class Time {
public:
    /// Game seconds since the start, following the time scale.
    static float Now();
    /// This frame's game seconds; inside a fixed step, the step's.
    static float Delta();
    /// Seconds since the start, whatever the time scale.
    static float Real();
    static float RealDelta() { return kFrameSeconds; }
    static double PreciseNow();
    static double PreciseReal();
    /// 0 before the first frame.
    static int Frame();

    static float Scale();
    /// Takes effect with the next frame. 0 pauses.
    static void SetScale(float scale);
    static float FixedDelta();

    // For the frame loop.
    static void BeginFrame();
    /// False when no further fixed step is due in this frame.
    static bool BeginFixedStep();
    static void EndFixedStep();
};

/// Measures real time, and so stands still within a frame.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart();
    bool IsRunning() const { return _isRunning; }
    double ElapsedSeconds() const;

private:
    bool _isRunning = false;
    double _startedAt = 0;
    double _banked = 0;
};

}  // namespace engine
