#pragma once

#include <memory>

#include "game/data/roster_type.h"

namespace game {

class AutosaveGameType;
class GameProgress;
class ZarvoRoster;

/// The steps that a franchise and a stand-alone postseason share around their games. All need a main user.
namespace CompetitionSetup {

/// Makes the database, the player lookups and the user's option follow a saved roster.
void InstallRoster(const ZarvoRoster& roster, eRosterType rosterType);
/// A roster that shares the database's teams of the type that the user has chosen.
std::shared_ptr<ZarvoRoster> AdoptCurrentRoster();
/// Configures the match for the active season's next game.
void PrepareNextGame(bool continueGame);
/// Whether the record's unfinished match is the next game of the active competition, the one that it would set up
/// now. An exhibition's match always is.
bool IsNextGameOfItsCompetition(const GameProgress& progress, const AutosaveGameType& record);

}  // namespace CompetitionSetup

}  // namespace game
