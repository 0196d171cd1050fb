#include "app/frame_pacer.h"

#include <algorithm>

#include "engine/core/time/clocks.h"

namespace game {

double FramePacer::SecondsToRest(int pictureRateCap) const {
    const double interval = std::max<double>(engine::kFrameSeconds, pictureRateCap > 0 ? 1.0 / pictureRateCap : 0.0);
    return std::max(0.0, interval - _owedSeconds);
}

int FramePacer::TakeFrames() {
    // The slack keeps a rest that ended a hair early from costing a frame.
    constexpr double kSlackFrames = 0.05;
    _owedSeconds = std::min<double>(_owedSeconds, kMostFramesPerPicture * engine::kFrameSeconds);
    const int frames = std::max(1, static_cast<int>(_owedSeconds / engine::kFrameSeconds + kSlackFrames));
    _owedSeconds -= frames * engine::kFrameSeconds;
    return frames;
}

}  // namespace game
