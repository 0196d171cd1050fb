#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/data/enum.h"
#include "game/match/types/match_enums.h"

namespace game {

class HitConstants;

ENGINE_ENUM(RumbleAmount, ShortSolidSatisfying, HarshDissipating, Mix);

/// Where a platform's vibration service would be called.
class IRumbleActivator {
public:
    virtual ~IRumbleActivator() = default;
    virtual void ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount,
                                const HitConstants& hitConstants) = 0;
};

/// The activator of a platform that does not vibrate, which this one is.
class SilentRumbleActivator : public IRumbleActivator {
public:
    void ActivateRumble(std::uint64_t, RumbleAmount, const HitConstants&) override {}
};

/// Chooses the vibration that goes with the bat meeting the ball.
class BattingRumble {
public:
    /// The quality is not looked at for a bunt.
    void InterpretHitResult(HitQuality quality, const HitConstants& hitConstants, int controllerNumber, bool isBunt);

    std::unique_ptr<IRumbleActivator> rumbleActivator = std::make_unique<SilentRumbleActivator>();
};

}  // namespace game
