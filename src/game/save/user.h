#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/core/device.h"
#include "game/data/roster_type.h"
#include "game/match/records/game_mode.h"
#include "game/save/storage/operation_result.h"

namespace framework {
class Profile;
}

namespace game {

class Exhibition;
class Franchise;
class FranchiseSeasonalData;
class GameProgress;
class IBufferSerializable;
class ISaveContainer;
class Options;
class Postseason;
class RosterCollection;
class ZarvoRoster;
template <typename T>
class SaveContainer;

/// The seven containers of a user's records.
struct UserContainers {
    /// Fills the empty places. Only a main user has progress records.
    void CreateMissing(bool isMainUser);
    std::array<ISaveContainer*, 7> All() const;

    std::shared_ptr<SaveContainer<Options>> options;
    std::shared_ptr<SaveContainer<RosterCollection>> rosters;
    std::shared_ptr<SaveContainer<GameProgress>> gameProgress;
    std::shared_ptr<SaveContainer<Exhibition>> exhibition;
    std::shared_ptr<SaveContainer<Franchise>> franchiseCore;
    std::shared_ptr<SaveContainer<FranchiseSeasonalData>> franchiseSeasonal;
    std::shared_ptr<SaveContainer<Postseason>> postseason;
};

/// One local player, or the computer, and his saved records. Change a record, then call its save operation.
class User : public engine::Trackable, public std::enable_shared_from_this<User> {
    ENGINE_DESCRIBED(User);

public:
    using Callback = std::function<void()>;

    static constexpr int MaxNumberOfGlobalRosters = 10;

    User(std::shared_ptr<framework::Profile> profile, bool isMainUser, UserContainers containers = {});

    void Execute();
    void SignOut();
    void Dispose();

    bool IsMainUser() const { return _isMainUser; }
    void clearMainUser() { _isMainUser = false; }
    /// Null for the computer.
    const std::shared_ptr<framework::Profile>& Profile() const { return _profile; }
    framework::Device Device() const;
    bool IsSaveEnabled() const;

    std::shared_ptr<game::Options> Options() const;
    std::shared_ptr<RosterCollection> Rosters() const;
    // Null for anyone but the main user.
    std::shared_ptr<game::GameProgress> GameProgress() const;
    std::shared_ptr<game::Exhibition> Exhibition() const;
    std::shared_ptr<Franchise> FranchiseCoreData() const;
    std::shared_ptr<game::FranchiseSeasonalData> FranchiseSeasonalData() const;
    std::shared_ptr<Postseason> PostseasonData() const;

    const UserContainers& Containers() const { return _containers; }
    std::array<ISaveContainer*, 7> AllSaveContainers() const { return _containers.All(); }
    bool IsSavingUserData() const;
    /// Whether a file whose save has ended for the game, the match in progress's included, is not yet on the disk:
    /// until then the player is not told that it is saved.
    bool IsWritingToDisk() const;
    void SaveOptionsData();
    void SaveGameProgressData();
    void SaveExhibitionData();
    void SaveFranchiseCoreData();
    void SaveFranchiseSeasonalData();
    void SavePostseasonData();
    /// The record of an exhibition, a franchise or a postseason; nothing for another mode.
    void SaveGameModeData(eGameMode mode);
    void SaveRostersData();
    void SaveContainerData(ISaveContainer& container);
    /// Lets go of what each file's last save wrote, kept for the next save of the mode being played.
    void ForgetEarlierSaves() const;

    // Custom rosters. Each change is queued, the file is read, the changes are applied, and it is written back.
    const std::shared_ptr<ZarvoRoster>& LoadedRoster() const { return _loadedRoster; }
    void SetLoadedRoster(std::shared_ptr<ZarvoRoster> roster) { _loadedRoster = std::move(roster); }
    const std::vector<std::string>& RosterNames() const;
    bool CanCreateNewRoster() const { return std::ssize(RosterNames()) < MaxNumberOfGlobalRosters; }
    int RosterCount() const { return static_cast<int>(RosterNames().size()); }
    std::string GetUniqueRosterName() const;
    void SaveRoster(const std::string& rosterName, Callback onSaveDone);
    void SaveCurrentTeamListAsRoster(const std::string& rosterName, eRosterType rosterType, Callback onSaveDone);
    void LoadRoster(const std::string& rosterName, Callback onLoadDone);
    void DeleteRoster(const std::string& rosterName, Callback onLoadDone);
    void ReloadRosters(Callback onLoadDone);
    void LoadDefaultRoster();
    void LoadCurrentRoster();
    /// The empty name selects the shipped roster.
    void SetActiveRosterName(const std::string& name);

    // For the debug page; they do nothing without the debug flag.
    std::shared_ptr<ZarvoRoster> CreateNewRoster() const;
    void AddRoster();
    void DeleteLastRoster();
    void Reload();
    void ResetRosterFile();

    /// Told every user's options as they come from the file, before that user's `OnOptionsLoaded`; the sound takes
    /// its volumes from them.
    static engine::Event<const game::Options&>& OnAnyOptionsLoaded();

    std::function<void(User&)> OnOptionsLoaded;
    Callback OnSaveStarted;

private:
    enum class RosterActionTypes { Nothing, Save, Delete, Load };

    struct RosterAction {
        RosterActionTypes Type = RosterActionTypes::Nothing;
        std::string Name;
        std::shared_ptr<ZarvoRoster> Roster;
    };

    void OnLoadDone(std::shared_ptr<IBufferSerializable> record, eOperationResult result, ISaveContainer* container,
                    const std::string& operationId);
    void HandleLoadResult(ISaveContainer& container, std::shared_ptr<IBufferSerializable> record,
                          eOperationResult result);
    void ApplyLoadedRecord(const ISaveContainer& container);
    void ApplyLoadedOption();
    void StartAfresh(ISaveContainer& container, bool saveAtOnce);
    void GiveUpStorage(ISaveContainer& container, const std::string& message);
    std::vector<ISaveContainer*> ResetTogetherWith(ISaveContainer& container) const;
    std::array<ISaveContainer*, 5> ProgressFamily() const;
    void OnSaveDone(eOperationResult result, ISaveContainer* container, const std::string& operationId);
    void HandleSaveDataFailure(const std::string& operationId);

    bool HasRosterFile() const;
    void QueueRosterSave(std::shared_ptr<ZarvoRoster> roster, Callback onSaveDone);
    void QueueRosterModification(std::shared_ptr<ZarvoRoster> roster);
    void OnLoadStartRosters(const std::string& operationId);
    void PostLoadRoster(bool mustWrite);
    void FinishRosterRead();
    bool ApplyRosterAction(const RosterAction& action);
    void OnSaveDoneRosters(eOperationResult result, ISaveContainer* container, const std::string& operationId);
    void SaveBlankRosterCollection();

    std::shared_ptr<framework::Profile> _profile;
    bool _isMainUser;
    UserContainers _containers;

    std::shared_ptr<ZarvoRoster> _loadedRoster;
    bool _rosterLoadInProgress = false;
    bool _areRostersInMemory = false;
    std::vector<RosterAction> _rostersModifications;
    std::vector<Callback> _onLoadDoneCallbacks;
    Callback _onSaveDoneCallback;
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
