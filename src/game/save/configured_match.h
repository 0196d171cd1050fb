#pragma once

#include "game/data/teams/team.h"

namespace game {

/// What the saved records ask of the match's configuration, which stands above them: the innings that an exhibition
/// takes, the match that it prepares, and the roster check at the next start that the main user's sign-out asks for.
/// The configuration installs it once as the program starts (match/setup/game_setup.cpp).
class ConfiguredMatch {
public:
    virtual ~ConfiguredMatch() = default;

    static void Install(ConfiguredMatch* match);
    /// Throws while none is installed.
    static ConfiguredMatch& Installed();

    virtual int NbInnings() const = 0;
    virtual void PrepareGame(eTeam homeTeam, eTeam awayTeam, bool isUserHome, int nbrInnings, bool continueGame) = 0;
    /// The rosters are checked again as the game next starts.
    virtual void CheckRostersAtNextStart() = 0;
};

}  // namespace game
