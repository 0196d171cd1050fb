#pragma once

#include <memory>

#include "game/data/roster_type.h"

namespace game {

class ZarvoRoster;

/// The steps that a franchise and a stand-alone postseason share around their games. All need a main user.
namespace CompetitionSetup {

/// Makes the database, the player lookups and the user's option follow a saved roster.
void InstallRoster(const ZarvoRoster& roster, eRosterType rosterType);
/// A roster that shares the database's teams of the type that the user has chosen.
std::shared_ptr<ZarvoRoster> AdoptCurrentRoster();
/// Configures the match for the active season's next game.
void PrepareNextGame(bool continueGame);

}  // namespace CompetitionSetup

}  // namespace game
