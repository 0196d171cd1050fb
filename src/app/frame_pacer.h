#pragma once

namespace game {

/// Keeps logic frames in step with the wall clock: a slow picture is followed by several frames, never a longer one.
class FramePacer {
public:
    /// After a longer stall the game runs slow rather than skipping what the player should have seen.
    static constexpr int kMostFramesPerPicture = 12;

    void AddTime(double seconds) { _owedSeconds += seconds; }
    /// How long to rest before the next picture is due. A cap of 0 or less means the logic's own rate.
    double SecondsToRest(int pictureRateCap) const;
    /// How many frames to run now; at least one.
    int TakeFrames();

private:
    double _owedSeconds = 0;
};

}  // namespace game
