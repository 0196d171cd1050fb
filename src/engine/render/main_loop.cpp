#include "engine/render/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/clocks.h"
#include "engine/render/screen.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

/// After a longer stall, such as a load, the game goes on from where it was instead of racing to catch up.
constexpr int kMostFramesPerPicture = 12;
/// A frame may start this share of its length early. A display whose rate is nearly the game's would otherwise show
/// now two frames and now none.
constexpr double kEarlyShare = 0.25;

int FramesPerPicture() {
    const int rate = Global<Screen>().targetFrameRate;
    return rate > 0 ? Clamp(RoundToInt(1.0 / (kFrameSeconds * rate)), 1, kMostFramesPerPicture) : 1;
}

}  // namespace

int RunWindowLoop(Runtime& runtime) {
    WallClock::time_point last = WallClock::now();
    double framesOwed = 1.0;
    while (!IsQuitRequested()) {
        const WallClock::time_point now = WallClock::now();
        framesOwed += WallSeconds(now - last).count() / kFrameSeconds;
        framesOwed = std::min<double>(framesOwed, kMostFramesPerPicture);
        last = now;

        const int due = FloorToInt(framesOwed + kEarlyShare);
        if (due < FramesPerPicture()) {
            std::this_thread::sleep_for(WallSeconds((FramesPerPicture() - framesOwed) * kFrameSeconds));
            continue;
        }
        for (int frame = 1; frame <= due && !IsQuitRequested(); ++frame) {
            runtime.RunFrame(frame == due);
        }
        framesOwed -= due;
    }
    return RequestedExitCode();
}

}  // namespace engine
