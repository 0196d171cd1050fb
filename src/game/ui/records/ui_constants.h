#pragma once

#include "engine/assets/asset.h"

namespace game {

struct HudConstants {
    ENGINE_DESCRIBED(HudConstants);

    float XOffsetMultiplier() const { return _xOffsetMultiplier; }
    float YOffsetMultiplier() const { return _yOffsetMultiplier; }
    float RunnerTrackerCatchUpOffset() const { return _runnerTrackerCatchUpOffset; }
    float RunnerTrackerHoldBackOffset() const { return _runnerTrackerHoldBackOffset; }

private:
    // The asset's data sets them all.

    /// The share of the screen's width at which the off-screen tracker's far edge lies; the near edge mirrors it.
    float _xOffsetMultiplier = 0.0f;
    /// The same of the screen's height.
    float _yOffsetMultiplier = 0.0f;
    /// Not read.
    float _runnerTrackerCatchUpOffset = 0.0f;
    /// Not read.
    float _runnerTrackerHoldBackOffset = 0.0f;
};

struct OptionsConstants {
    ENGINE_DESCRIBED(OptionsConstants);

    int MinScreenSizeOffset() const { return _minScreenSizeOffset; }
    int MaxScreenSizeOffset() const { return _maxScreenSizeOffset; }
    float SizeOffsetMultiplier() const { return _sizeOffsetMultiplier; }

private:
    // The asset's data sets them all.

    /// Steps: the fewest by which the screen-size setting shrinks the picture (0 is the whole screen).
    int _minScreenSizeOffset = 0;
    /// Steps: the most by which it shrinks the picture.
    int _maxScreenSizeOffset = 0;
    /// The share of the screen's width and height that each step takes off the picture, centred.
    float _sizeOffsetMultiplier = 0.0f;
};

/// The tuning of the interface: the resource UI/UIConstants.json, which the global data holds.
class UIConstants : public engine::Asset {
public:
    const game::HudConstants& HudConstants() const { return _hudConstants; }
    const game::OptionsConstants& OptionsConstants() const { return _optionsConstants; }

    /// Multiplies the volume of the menu music, from 0 to 1.
    float musicVolumeMultiplier = 0.0f;
    /// Multiplies the volume of the short musical stings, from 0 to 1.
    float musicStingerVolumeMultiplier = 1.0f;

private:
    ENGINE_DESCRIBED(UIConstants);

    game::HudConstants _hudConstants;
    game::OptionsConstants _optionsConstants;
};

}  // namespace game
