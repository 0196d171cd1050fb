/*
 * Changes the custom rosters by way of their file, since between changes only their names stay in
 * memory. A request is queued in _rostersModifications and ReloadRosters reads the file;
 * PostLoadRoster then applies the queue, refreshes the names and saves if something changed.
 * FinishRosterRead releases those who waited for the read, and OnSaveDoneRosters releases the one
 * who waited for the write and empties the list again.
 */
#include <algorithm>
#include <utility>

#include "game/boot/records/global_data.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/save/game_progress.h"
#include "game/save/storage/save_container.h"
#include "game/save/user.h"

namespace game {
namespace {

bool HasDebugFlag() {
    return GlobalData::Instance()->CheckConfigDebugFlag();
}

void CallIfSet(const User::Callback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

bool User::HasRosterFile() const {
    return _containers.rosters->SaveObject() != nullptr;
}

// Usable while the rosters themselves are out of memory. The reference shows the state of the last
// read, so a change still in the queue is not in it.
const std::vector<std::string>& User::RosterNames() const {
    return Rosters()->RosterNames();
}

std::string User::GetUniqueRosterName() const {
    return RosterUtils::CreateUniqueName(RosterNames());
}

void User::SaveRoster(const std::string& rosterName, Callback onSaveDone) {
    QueueRosterSave(RosterUtils::CreateRoster(rosterName, RosterNames()), std::move(onSaveDone));
}

void User::SaveCurrentTeamListAsRoster(const std::string& rosterName, eRosterType rosterType, Callback onSaveDone) {
    QueueRosterSave(RosterUtils::GetRosterFromCurrentList(rosterName, rosterType), std::move(onSaveDone));
}

// Without a file or with saving off, the roster is dropped and the callback runs at once.
// Otherwise the callback is stored before the change is queued, so that it is in place whenever
// the write is reported.
void User::QueueRosterSave(std::shared_ptr<ZarvoRoster> roster, Callback onSaveDone) {
    if (!HasRosterFile() || !IsSaveEnabled()) {
        CallIfSet(onSaveDone);
        return;
    }
    _onSaveDoneCallback = std::move(onSaveDone);
    QueueRosterModification(std::move(roster));
}

void User::QueueRosterModification(std::shared_ptr<ZarvoRoster> roster) {
    // Copied before the roster is moved into the action.
    const std::string name = roster->Name();
    _rostersModifications.push_back({RosterActionTypes::Save, name, std::move(roster)});
    ReloadRosters(nullptr);
}

void User::LoadRoster(const std::string& rosterName, Callback onLoadDone) {
    if (HasRosterFile()) {
        _rostersModifications.push_back({RosterActionTypes::Load, rosterName});
    }
    ReloadRosters(std::move(onLoadDone));
}

void User::DeleteRoster(const std::string& rosterName, Callback onLoadDone) {
    if (!HasRosterFile()) {
        return;
    }
    _rostersModifications.push_back({RosterActionTypes::Delete, rosterName});
    // SetActiveRosterName clears _loadedRoster for an empty name, so the default roster must be
    // loaded after it; the other way round would leave no roster loaded.
    if (RosterUtils::IsSameRosterName(GameProgress()->ActiveRosterName(), rosterName)) {
        SetActiveRosterName("");
        LoadDefaultRoster();
        SimulationDataManager::Instance()->SetOriginalTeamList();
    }
    ReloadRosters(std::move(onLoadDone));
}

void User::ReloadRosters(Callback onLoadDone) {
    if (!HasRosterFile()) {
        CallIfSet(onLoadDone);
        return;
    }
    // Requests made during a read share it: two saves queued before it ends are both applied by
    // one PostLoadRoster. A null callback may be stored, as CallIfSet skips it.
    _onLoadDoneCallbacks.push_back(std::move(onLoadDone));
    if (!_rosterLoadInProgress) {
        // Not through the container: the session does not wait for this file.
        _containers.rosters->SaveObject()->Load();
    }
}

void User::LoadDefaultRoster() {
    _loadedRoster = RosterUtils::GetDefaultRoster();
}

void User::LoadCurrentRoster() {
    _loadedRoster = RosterUtils::GetCurrentRoster();
}

void User::SetActiveRosterName(const std::string& name) {
    GameProgress()->SetActiveRosterName(name);
    if (name.empty()) {
        _loadedRoster = nullptr;
    }
    // Nothing is written here. The mark stays on the progress container until SaveContainerData
    // clears it on saving.
    _containers.gameProgress->SetNeverSaved(true);
}

void User::SaveRostersData() {
    // Between changes only the names are in memory, and writing that would empty the file.
    if (_areRostersInMemory) {
        SaveContainerData(*_containers.rosters);
    }
}

void User::OnLoadStartRosters(const std::string&) {
    _rosterLoadInProgress = true;
}

void User::PostLoadRoster(bool mustWrite) {
    // Set before the save below, which SaveRostersData would otherwise skip.
    _areRostersInMemory = true;
    for (const RosterAction& action : std::exchange(_rostersModifications, {})) {
        // The operator does not short-circuit, so each action is applied even when a write is
        // already certain.
        mustWrite |= ApplyRosterAction(action);
    }
    // Follows the actions, so that the names include them, and precedes the save, whose report
    // empties the list they are taken from.
    Rosters()->LoadRosterNames();
    if (mustWrite) {
        SaveRostersData();
    }
}

// The flag is cleared and the list taken out before the callbacks run, so one of them may call
// ReloadRosters: it starts a new read and does not disturb the loop. With no save object left, no
// write can be reported, so a waiting save is released here.
void User::FinishRosterRead() {
    _rosterLoadInProgress = false;
    std::ranges::for_each(std::exchange(_onLoadDoneCallbacks, {}), CallIfSet);
    if (!HasRosterFile()) {
        CallIfSet(std::exchange(_onSaveDoneCallback, nullptr));
    }
}

// Returns whether the file must be written. Saving A over the list A, B gives B, A: the old entry
// is erased and the new one goes to the end. A load that finds no match and no downloaded name
// leaves _loadedRoster as it was.
bool User::ApplyRosterAction(const RosterAction& action) {
    auto& rosters = Rosters()->UserRosters();
    const auto hasName = [&](const auto& roster) { return RosterUtils::IsSameRosterName(roster->Name(), action.Name); };
    switch (action.Type) {
        case RosterActionTypes::Save:
            std::erase_if(rosters, hasName);
            rosters.push_back(action.Roster);
            return true;
        case RosterActionTypes::Delete:
            std::erase_if(rosters, hasName);
            return true;
        case RosterActionTypes::Load:
            if (const auto found = std::ranges::find_if(rosters, hasName); found != rosters.end()) {
                _loadedRoster = *found;
            } else if (RosterUtils::IsDownloadedRosterName(action.Name)) {
                LoadCurrentRoster();
            }
            return false;
        default:
            return false;
    }
}

// A failure is handled before the waiter hears of the end. The callback is taken out as it is
// called, so a second report, as HandleSaveDataFailure sends, cannot call it again.
void User::OnSaveDoneRosters(eOperationResult result, ISaveContainer* container, const std::string& operationId) {
    OnSaveDone(result, container, operationId);
    CallIfSet(std::exchange(_onSaveDoneCallback, nullptr));
    Rosters()->UserRosters().clear();
    _areRostersInMemory = false;
}

// Saves directly, because SaveRostersData would refuse while the rosters are not in memory.
void User::SaveBlankRosterCollection() {
    _containers.rosters->ResetData();
    SaveContainerData(*_containers.rosters);
}

std::shared_ptr<ZarvoRoster> User::CreateNewRoster() const {
    return HasDebugFlag() ? RosterUtils::CreateRoster(RosterNames()) : nullptr;
}

void User::AddRoster() {
    // Whoever saved a roster before still waits for its write to be reported.
    if (auto roster = CreateNewRoster(); roster && HasRosterFile() && IsSaveEnabled()) {
        QueueRosterModification(std::move(roster));
    }
}

void User::DeleteLastRoster() {
    if (HasDebugFlag() && !RosterNames().empty()) {
        // The last in the sorted names, which need not be the one saved last.
        DeleteRoster(RosterNames().back(), nullptr);
    }
}

void User::Reload() {
    if (HasDebugFlag()) {
        ReloadRosters(nullptr);
    }
}

void User::ResetRosterFile() {
    if (HasDebugFlag()) {
        SaveBlankRosterCollection();
    }
}

}  // namespace game
