#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/routine.h"

namespace game {

class DerbyHitInfoData;
class HitConstants;

ENGINE_ENUM(RumbleAmount, ShortSolidSatisfying, HarshDissipating, Mix);

/// Where a platform's vibration service would be called.
class IRumbleActivator {
public:
    virtual ~IRumbleActivator() = default;
    virtual void ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount,
                                const HitConstants& hitConstants) = 0;
};

/// The activator of a platform that does not vibrate, which this one is. A console whose pad service answers
/// through the system, not the game, has the same.
class SilentRumbleActivator : public IRumbleActivator {
public:
    void ActivateRumble(std::uint64_t, RumbleAmount, const HitConstants&) override {}
};

/// The activator of a console whose pad the game drives itself: it runs the vibration as a routine on the global
/// data. No pad service is attached here, so the routine ends at once.
class PadRumbleActivator : public IRumbleActivator {
public:
    void ActivateRumble(std::uint64_t controllerNumber, RumbleAmount rumbleAmount,
                        const HitConstants& hitConstants) override;

    /// The strengths of the two motors, from 0 to 1.
    static engine::Routine PadVibration(RumbleAmount rumbleAmount, std::uint64_t controllerNumber, float largeMotor,
                                        float smallMotor, const HitConstants* hitConstants);
};

/// Chooses the vibration that goes with the bat meeting the ball.
class BattingRumble {
public:
    /// A bunt has no hit to look at, and is always solid.
    void InterpretHitResult(const DerbyHitInfoData* hitInfo, const HitConstants& hitConstants, int controllerNumber,
                            bool isBunt);

    std::unique_ptr<IRumbleActivator> rumbleActivator = std::make_unique<SilentRumbleActivator>();
};

}  // namespace game
