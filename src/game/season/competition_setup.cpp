/*
 * Moves the roster type, team list and match settings between the main user's session and the
 * game's singletons, and keeps no state of its own. Installing pushes a roster's type and teams
 * outwards; adopting goes the other way and takes the type from the user's options. Preparing a
 * game and checking an unfinished one both read their clubs from the active season.
 */
#include "game/season/competition_setup.h"

#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

void CompetitionSetup::InstallRoster(const ZarvoRoster& roster, eRosterType rosterType) {
    PlayerDataManager::Instance()->SetRosterType(rosterType);
    Session::Current().MainUser()->Options()->SetRosterType(rosterType);
    SimulationDataManager& database = *SimulationDataManager::Instance();
    database.SetZarvoTeamList(roster.TeamList(), rosterType);
    database.NoteSeasonTeamList(roster.TeamList(), rosterType);
}

std::shared_ptr<ZarvoRoster> CompetitionSetup::AdoptCurrentRoster() {
    const eRosterType rosterType = Session::Current().MainUser()->Options()->RosterType();
    // Set before the roster is made, so that the lookups and the new roster serve the same type.
    PlayerDataManager::Instance()->SetRosterType(rosterType);
    return SimulationDataManager::Instance()->CreateRosterFromCurrentTeamList(
        engine::EnumName(GameSetup::Current().GameMode()), rosterType);
}

void CompetitionSetup::PrepareNextGame(bool continueGame) {
    // The season is used without a test, so one must be active by now.
    const auto season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    GameSetup::Current().PrepareGame(season->HomeTeam(), season->AwayTeam(),
                                     season->CurrentUserTeam() == season->HomeTeam(), GameSetup::kDefaultNbInnings,
                                     continueGame);
}

bool CompetitionSetup::IsNextGameOfItsCompetition(const GameProgress& progress, const AutosaveGameType& record) {
    // An exhibition is compared with no season, so it passes even when none is active.
    if (record.GameMode() == eGameMode::Exhibition) {
        return true;
    }
    const std::shared_ptr<ISeason> season = progress.ActiveSeason();
    // A bracket whose next game still waits for one of its clubs has no game to go on with.
    return season != nullptr && season->HomeTeam() != eTeam::None && season->AwayTeam() != eTeam::None &&
           season->HomeTeam() == record.HomeTeam() && season->AwayTeam() == record.AwayTeam();
}

}  // namespace game
