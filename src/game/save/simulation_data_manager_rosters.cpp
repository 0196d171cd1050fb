// The league database's members that follow the main user's saved choices (the kind of roster, the roster that he
// made active) and load his rosters, defined with his saved records.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/lifetime/event.h"
#include "engine/ui/text/text_table.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

User& DatabaseUser() {
    return *Session::Current().MainUser();
}

void SelectRosterType(eRosterType rosterType) {
    DatabaseUser().Options()->SetRosterType(rosterType);
    PlayerDataManager::Instance()->SetRosterType(rosterType);
}

/// A roster file that the user saved himself, as opposed to the shipped and the downloaded rosters.
bool IsOwnRosterFile(const User& user, const std::string& name) {
    return !name.empty() && !RosterUtils::IsDownloadedRosterName(name) &&
           std::ranges::any_of(user.RosterNames(),
                               [&](const std::string& saved) { return RosterUtils::IsSameRosterName(saved, name); });
}

}  // namespace

void SimulationDataManager::SetOriginalTeamList() {
    ZarvoTeamList()->SetZarvoTeams(OriginalZarvoTeamList());
    SelectRosterType(eRosterType::Original);
}

void SimulationDataManager::SetZarvoTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList) {
    SetZarvoTeamList(teamList, DatabaseUser().Options()->RosterType());
}

void SimulationDataManager::LoadActiveRoster(std::function<void()> callback) {
    User& user = DatabaseUser();
    const std::string name = user.GameProgress()->ActiveRosterName();
    if (!name.empty()) {
        SelectRosterType(eRosterType::Current);
        user.LoadRoster(name, std::move(callback));
        return;
    }
    user.LoadDefaultRoster();
    SetOriginalTeamList();
    if (callback) {
        callback();
    }
}

void SimulationDataManager::RestoreUserRosterSelection() {
    User& user = DatabaseUser();
    if (IsOwnRosterFile(user, user.GameProgress()->ActiveRosterName())) {
        // His own roster file is read again, as at start-up: the clubs in memory may be a season's, and a save over
        // the file must keep his changes. Until it is read the downloaded clubs stand in.
        SetUpdatedTeamList();
        LoadAndSetActiveRoster();
        return;
    }
    if (user.Options()->RosterType() == eRosterType::Current) {
        SetUpdatedTeamList();
        UpdateUpdatedTeamList();
        user.SetActiveRosterName(engine::Localize("DownloadedRosterName"));
        user.LoadCurrentRoster();
    } else {
        SetOriginalTeamList();
        user.SetActiveRosterName({});
        user.LoadDefaultRoster();
    }
}

void SimulationDataManager::NoteSeasonTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList,
                                               eRosterType rosterType) {
    if (teamList != nullptr && LiveTeamList(rosterType)->ZarvoTeams() == teamList) {
        _seasonTeams = teamList;
    }
}

bool SimulationDataManager::IsSeasonTeamListLive() {
    const std::shared_ptr<ZarvoTeamArray> season = _seasonTeams.lock();
    return season != nullptr &&
           (ZarvoTeamList()->ZarvoTeams() == season || ZarvoTeamListUpdated()->ZarvoTeams() == season);
}

void SimulationDataManager::LeaveSeasonTeamList() {
    if (IsSeasonTeamListLive() && Session::Current().MainUser() != nullptr) {
        RestoreUserRosterSelection();
    }
    // The list of the other kind of roster, which the user's selection does not follow.
    DropSeasonTeamList();
}

void SimulationDataManager::DropSeasonTeamList() {
    const std::shared_ptr<ZarvoTeamArray> season = std::exchange(_seasonTeams, {}).lock();
    if (season == nullptr) {
        return;
    }
    if (ZarvoTeamList()->ZarvoTeams() == season) {
        ZarvoTeamList()->SetZarvoTeams(OriginalZarvoTeamList());
    }
    if (ZarvoTeamListUpdated()->ZarvoTeams() == season) {
        ZarvoTeamListUpdated()->SetZarvoTeams(UpdatedZarvoTeamList());
    }
}

void SimulationDataManager::LoadAndSetActiveRoster() {
    LoadActiveRoster(engine::Bind(this, &SimulationDataManager::SetLoadedRosterAsTeamList));
}

void SimulationDataManager::SetLoadedRosterAsTeamList() {
    User& user = DatabaseUser();
    if (user.LoadedRoster()) {
        SetZarvoTeamList(user.LoadedRoster()->TeamList());
        return;
    }
    user.SetActiveRosterName("");
    user.LoadDefaultRoster();
    SetOriginalTeamList();
}

}  // namespace game
