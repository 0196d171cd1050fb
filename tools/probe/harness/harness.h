#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/sandbox.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/render/materials/image.h"

namespace probe {

/// Runs the real game without a person: it boots it, presses at device level, and looks. A frame in which the game
/// logs an error that nobody expected throws a RunFailure, and so does a frame after it has quit with one.
class Harness : public Sandbox {
public:
    /// How long a press lasts, and how long the release is left to sink in.
    static constexpr int kPressFrames = 3;

    /// Raised after each frame with the processor seconds that it took.
    engine::Event<double> OnFrameRun;
    /// How many blocks the last frame took from the heap.
    std::uint64_t LastFrameAllocations() const { return _lastFrameAllocations; }

    explicit Harness(RunOptions options = {}) : Sandbox(std::move(options)) {}

    /// Loads the first scene, as the game's own program does.
    void Boot();
    void RunFrame() override;
    /// Stops the run, and throws if anything went wrong in it.
    void Finish();

    /// The value of the Observation with this name.
    std::string Observe(std::string_view name);
    void WaitFor(std::string_view observation, const std::string& value, int frameLimit = 60 * kFramesPerSecond);

    /// Each presses, runs a few frames, lets go and runs a few more.
    void Press(engine::Key key);
    void Press(engine::PadButton button, int pad = 0);
    void Click(engine::Vec2 place);

    /// These run no frame.
    void Hold(engine::Key key, bool down = true);
    void Hold(engine::PadButton button, bool down = true, int pad = 0);
    void Hold(engine::MouseButton button, bool down = true);
    void Tilt(engine::PadAxis axis, float value, int pad = 0);
    /// A place is given in shares of the screen from its top-left corner, as on a screenshot: the middle is 0.5, 0.5.
    void MoveMouse(engine::Vec2 place);
    void Type(std::string_view text);
    /// Plugs in controllers until this slot has one; using a controller does so too.
    void PlugPad(int pad);
    void UnplugPad(int pad);

    /// Draws the present state off screen.
    engine::Image Screenshot();
    void SaveScreenshot(const engine::Path& file);
    /// Opens the off-screen renderer ahead of the first picture, for what the game draws once and keeps.
    void OpenRenderer();

protected:
    std::string DescribeState() const override;

private:
    std::uint64_t _lastFrameAllocations = 0;
};

/// The processor time that this thread has used.
double CpuSeconds();

}  // namespace probe
