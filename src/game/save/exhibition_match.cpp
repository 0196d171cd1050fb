// The exhibition's members that take the innings and the mode from the match's configuration, or hand it the
// exhibition's match.

#include <string>

#include "engine/core/data/enum.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/records/mode_being_played.h"
#include "game/save/configured_match.h"
#include "game/save/exhibition.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

void Exhibition::Setup(eTeam userTeam, eRosterType rosterType, int rosterSize) {
    _settings.userTeam = userTeam;
    _settings.rosterType = rosterType;
    _settings.rosterSize = rosterSize;
    // The innings are copied once, at setup. PrepareGame later hands back this kept count, so a
    // change in the configuration since then does not alter the match.
    _settings.numberOfInnings = ConfiguredMatch::Installed().NbInnings();
}

void Exhibition::LoadSavedRoster(bool createNew) {
    const auto options = Session::Current().MainUser()->Options();
    const auto database = SimulationDataManager::Instance();
    // A kept roster is put back into the options and the database along with its type. With none
    // kept, or when a new one is asked for, the database's current team list replaces
    // ActiveRoster.
    if (ActiveRoster && !createNew) {
        options->SetRosterType(RosterType());
        database->SetZarvoTeamList(ActiveRoster->TeamList(), RosterType());
    } else {
        const std::string name = engine::EnumName(ModeBeingPlayed::Current());
        ActiveRoster = database->CreateRosterFromCurrentTeamList(name, options->RosterType());
    }
    // Read from the options last, because the first branch has just changed the type there.
    PlayerDataManager::Instance()->SetRosterType(options->RosterType());
}

void Exhibition::PrepareGame(bool continueGame) {
    // The rosters must be in place before the match is prepared; false keeps an ActiveRoster that
    // already exists.
    LoadSavedRoster(false);
    ConfiguredMatch::Installed().PrepareGame(HomeTeam(), AwayTeam(), IsUserHometeam(), NumberOfInnings(), continueGame);
}

}  // namespace game
