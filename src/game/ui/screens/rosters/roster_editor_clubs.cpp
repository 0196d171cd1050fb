/*
 * Holds the editing side of the clubs' rosters: Cache fills one copy per club, the editors change
 * those copies, and Save carries them back. Exchanges between clubs and clubs in need of a closer
 * are queued during editing and worked off by Save. The order inside Save matters, because stored
 * clubs take the exchanges first, the copies then get their closers, and the copies are written
 * over the stored clubs last.
 */
#include "game/ui/screens/rosters/roster_editor_clubs.h"

#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/lineup_swaps.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"

namespace game {

namespace {

/// The list that `GetZarvoTeam` hands out for this variant, which is the one that the editors have changed.
std::shared_ptr<ZarvoTeamList> EditedTeamList(eRosterType rosterType) {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    return rosterType == eRosterType::Current ? database.ZarvoTeamListUpdated() : database.ZarvoTeamList();
}

// Returns the mode's own slot, not a copy, so the result is usable only while the caller keeps the
// progress alive. Null means that the mode has no roster to save.
std::shared_ptr<ZarvoRoster>* SavedRosterOfGameMode(GameProgress& progress) {
    switch (GameSetup::Current().GameMode()) {
        case eGameMode::Postseason:
            if (const auto postseason = progress.ActivePostseason()) {
                return &postseason->ActiveRoster;
            }
            return nullptr;
        case eGameMode::Franchise:
            if (const auto franchise = progress.Franchise()) {
                return &franchise->ActiveRoster;
            }
            return nullptr;
        case eGameMode::Exhibition:
            if (const auto exhibition = progress.Exhibition()) {
                return &exhibition->ActiveRoster;
            }
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void RosterEditorClubs::Cache(eRosterType rosterType) {
    _rosterType = rosterType;
    _copies.clear();
    _names.clear();
    _exchanges.clear();
    _newClosersRequired.clear();
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // Clubs are pushed in the order of their eTeam values, which lets Of, NameOf and Save use the
    // value as the index.
    for (int club = 0; club < kClubCount; ++club) {
        const auto team = static_cast<eTeam>(club);
        _copies.push_back(database.GetZarvoTeam(team, rosterType)->GetCompleteRosterData(kFullRosterSize));
        _names.push_back(database.GetVexaTeamInfo(team)->Name());
    }
}

CompleteRosterData& RosterEditorClubs::Of(eTeam team) const {
    // A club outside the cached range throws std::out_of_range, also before Cache has run; NameOf
    // gives an empty string instead.
    return *_copies.at(static_cast<std::size_t>(team));
}

std::string RosterEditorClubs::NameOf(eTeam team) const {
    const auto index = static_cast<std::size_t>(team);
    return index < _names.size() ? _names[index] : std::string();
}

void RosterEditorClubs::Save() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // The sixteen-man lineups are not edited here: an exchanged player takes the other's places in them, so that
    // he plays for his new club in every kind of game.
    for (const Exchange& exchange : _exchanges) {
        const auto first = database.GetZarvoTeam(exchange.firstTeam, _rosterType);
        const auto second = database.GetZarvoTeam(exchange.secondTeam, _rosterType);
        first->ReplacePlayer(exchange.firstPlayer, exchange.secondPlayer);
        second->ReplacePlayer(exchange.secondPlayer, exchange.firstPlayer);
    }
    _exchanges.clear();
    // The set is emptied as the loop takes it, so a later save does not choose again. This works
    // on the copies and so has to come before they are written back.
    for (const eTeam team : std::exchange(_newClosersRequired, {})) {
        SetNewCloser(Of(team), kFullRosterSize);
    }
    for (int club = 0; club < std::ssize(_copies); ++club) {
        database.GetZarvoTeam(static_cast<eTeam>(club), _rosterType)->UpdateRosterData(kFullRosterSize, *_copies[club]);
    }

    User* user = Session::Current().MainUser();
    if (user == nullptr) {
        return;
    }
    const std::shared_ptr<GameProgress> progress = user->GameProgress();
    std::shared_ptr<ZarvoRoster>* saved = progress ? SavedRosterOfGameMode(*progress) : nullptr;
    if (saved == nullptr) {
        return;
    }
    // An empty slot gets no club list, but the progress is saved all the same.
    if (*saved) {
        (*saved)->SetTeamList(EditedTeamList(_rosterType)->ZarvoTeams());
    }
    user->SaveGameProgressData();
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        user->SavePostseasonData();
    } else if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        user->SaveFranchiseCoreData();
    }
}

eTeam RosterEditorClubs::Step(eTeam team, int direction, eTeam skip) {
    int index = eTeamExtension::GetSortIndexFromTeam(team);
    // Going back is done by adding one less than the club count, which keeps the index from
    // turning negative: with 30 clubs, index 0 becomes (0 + 29) % 30 = 29. A direction of 0 counts
    // as forward.
    const int step = direction < 0 ? kClubCount - 1 : 1;
    index = (index + step) % kClubCount;
    // One further step is enough, since a single club is skipped: forward from index 4 with the
    // club at 5 skipped gives 6.
    if (eTeamExtension::GetTeamFromSortIndex(index) == skip) {
        index = (index + step) % kClubCount;
    }
    return eTeamExtension::GetTeamFromSortIndex(index);
}

}  // namespace game
