#pragma once

#include "game/fielding/control/pitcher_controller.h"

namespace game {

/// Only readies the tree, whose own task chooses the computer's pitch.
class AiPitcherController : public PitcherController {
public:
    using PitcherController::PitcherController;

    void Reset() override;
    std::shared_ptr<PitchData> CreatePitchData() override { return nullptr; }
    /// Marks the bands of the zone, and the target and the spot of the coming pitch.
    void DebugDrawZones() const;
    void DebugDrawPitch() const;
};

/// On the device that only observes, the stream moves the pitcher.
class NetworkPitcherController : public PitcherController {
public:
    using PitcherController::PitcherController;

    std::shared_ptr<PitchData> CreatePitchData() override { return nullptr; }
};

}  // namespace game
