#pragma once

#include "game/match/records/game_mode.h"

namespace game {

/// The mode that the match configuration is set to, as the records beneath the match read it: the global data's
/// settings that follow the mode, the game progress's way to the mode's records, a player's club after a trade and the
/// options' question whether the match is between two people. The configuration installs itself once as the program
/// starts (match/setup/game_setup.cpp), so each of them reads the configuration's own mode at the moment it asks; while
/// none is installed the mode is None.
class ModeBeingPlayed {
public:
    virtual ~ModeBeingPlayed() = default;

    static void Install(const ModeBeingPlayed* mode);
    /// The installed mode's, or None.
    static eGameMode Current();

    virtual eGameMode GameMode() const = 0;
};

}  // namespace game
