#pragma once

#include <cstdint>

#include "engine/core/environment.h"
#include "engine/core/global.h"

namespace engine {

/// The places in a frame at which the engine's other modules do their work, in order.
enum class FramePhase {
    Devices,
    /// Network delivery. Finished loads and first-run hooks follow.
    Network,
    /// After the fixed updates, once for each fixed step.
    Physics,
    /// After updates and routines.
    Animation,
    /// After the late updates: cameras, layout, sound.
    Presentation,
    /// Only in frames that are drawn. Nothing done here may change the game.
    Draw,
    /// After the end-of-frame routines, before destruction.
    EndOfFrame,
};

/// Declared as a constant at namespace scope, it has every Runtime call `run` in each frame. Steps of one phase run
/// by `order`, then by name.
struct FrameStep {
    FrameStep(FramePhase phase, const char* name, void (*run)(), int order = 0);
};

/// Declared as a constant at namespace scope, it has `run` called before any camera draws a picture: for work that
/// only a picture needs, put off until one is drawn. It may not change the game.
struct BeforeDrawing {
    explicit BeforeDrawing(void (*run)());
    static void RunAll();
};

/// One run of the game: its globals, its world and its frame loop. It is current from construction to destruction.
class Runtime {
public:
    explicit Runtime(Environment environment = {}, uint64_t seed = 0);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Runs the quit hooks, destroys every node and then the globals.
    ~Runtime();

    /// For a process that steps several runs in turn. RunFrame does it too.
    void MakeCurrent();
    void RunFrame(bool draw = false);
    /// Draws the present state without advancing it.
    void Draw();

private:
    GlobalStore _globals;
};

/// Asks whoever drives the frames to stop.
void RequestQuit(int exitCode = 0);
bool IsQuitRequested();
int RequestedExitCode();

/// Tells the components that the program went to the background or came back.
void NotifyApplicationPause(bool paused);
void NotifyApplicationFocus(bool focused);

}  // namespace engine
