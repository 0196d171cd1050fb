#pragma once

#include "game/data/players/handedness.h"

namespace game {

/// What the league's records read of the global data, which stands above them: the sides that the developers may force
/// on every batter and thrower, and the roster size of the mode being played. The global data installs it once as the
/// program starts (boot/records/global_data.cpp); while none is installed nobody's side is forced.
class GlobalSettings {
public:
    virtual ~GlobalSettings() = default;

    static void Install(const GlobalSettings* settings);
    /// Null while none is installed.
    static const GlobalSettings* Installed();

    /// None while the configuration forces no side, or there is no global data.
    virtual eHandedness ForcedBatterSide() const = 0;
    virtual eHandedness ForcedThrowerSide() const = 0;
    virtual int RosterSize() const = 0;
};

}  // namespace game
