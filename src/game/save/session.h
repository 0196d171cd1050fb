#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "framework/io/profile_collection.h"
#include "game/save/storage/filenames.h"
#include "game/save/user.h"

namespace game {

ENGINE_ENUM(eRosterUpdateResult, None, RosterUpdated, NoUpdateNeeded, IncompatibleRoster, UserRefusedUpdate,
            DownloadCancelled, Error);

ENGINE_ENUM(eRosterUpdateError, None, NoInternetConnection, VersionFileInvalid, VersionFileDownloadFailed,
            RosterFileInvalid, RosterFileDownloadFailed, RosterWriteDiskIsFull, RosterWriteNoDeviceSelected,
            RosterWriteOtherError);

/// The result of a roster update, the error, whether a valid roster is stored, its device and version, and whether the
/// user is to choose a roster next. The downloads announce it (`RosterUpdateTask::OnResult`); the session and the
/// screens hear it.
using RosterUpdateResultEvent = engine::Event<eRosterUpdateResult, eRosterUpdateError, bool, int, int, bool>;
RosterUpdateResultEvent& RosterUpdateResults();

/// Knows who is playing on this device, loads their files, and says when the menus can rely on them.
class Session : public engine::Trackable {
public:
    /// The one that the global data holds.
    static Session& Current();

    /// `saveVersion` is the number written into every file.
    explicit Session(int saveVersion = 0);

    void Reset();
    void Dispose();
    /// Once a frame.
    void Execute();
    void RetrieveProfiles(framework::Device mainDevice);
    void CheckAndDispatchOnReady();
    /// Moves the main user to a local device that has no user of its own.
    void BindMainUser(framework::Device device);
    /// A user with an unsaved profile of his own on a device that has none: the second person at this machine, or
    /// the peer of an online match. The same device's earlier user is replaced.
    User& AddGuestUser(framework::Device device, std::string name);
    /// Forgets the user of a device, unless he is the main user or the computer.
    void RemoveGuestUser(framework::Device device);

    /// The computer first, then one user for each profile.
    const std::vector<std::shared_ptr<User>>& Users() const { return _users; }
    User* MainUser() const { return _mainUser.Get(); }
    User* SecondaryUser() const { return _secondaryUser.Get(); }
    /// The main user, unless this device is the guest of an online match.
    User* HostUser() const;
    User* FindUser(framework::Device device) const;

    bool IsReady() const { return _isReady; }
    bool IsIdle() const { return true; }
    int SaveVersion() const { return _saveVersion; }
    framework::IProfileCollection* ProfileCollection() const { return _profiles.get(); }
    framework::Device StartingDevice() const { return _startingDevice; }
    void SetStartingDevice(framework::Device device) { _startingDevice = device; }
    bool RosterUpdateChecked() const { return _rosterUpdateChecked; }
    void SetRosterUpdateChecked(bool checked) { _rosterUpdateChecked = checked; }

    static std::string_view OptionsFilename() { return Filenames::GetFilename<Options>(); }
    static std::string_view RostersFilename() { return Filenames::GetFilename<RosterCollection>(); }
    static std::string_view GameProgressFilename() { return Filenames::GetFilename<GameProgress>(); }
    static std::string_view ExhibitionFilename() { return Filenames::GetFilename<Exhibition>(); }
    static std::string_view FranchiseCoreFilename() { return Filenames::GetFilename<Franchise>(); }
    static std::string_view FranchiseSeasonalFilename() { return Filenames::GetFilename<FranchiseSeasonalData>(); }
    static std::string_view PostseasonFilename() { return Filenames::GetFilename<Postseason>(); }

    void OnMainUserChangeRequired();
    void OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool validUpdatedRoster,
                              int deviceID, int rosterVersion, bool forceRosterSelection);

    engine::Event<> OnReady;
    /// The user, and whether he is the main one. None of his loads has started yet.
    engine::Event<User&, bool> OnNewAddUser;
    engine::Event<> OnSessionEnded;
    /// The main profile has signed out and may not be changed: the game goes back to its start screen. A mode that
    /// has its own things to undo listens.
    engine::Event<> OnMainProfileLost;
    engine::Event<> OnSessionEndedDuringSignIn;
    engine::Event<> OnStorageSelectionFailure;

private:
    /// Tells the player that his settings file was damaged and set aside.
    void TellOfSettingsSetAside();
    void SetSessionReady();
    void DisposeProfileCollection();
    void UpdateInProgressLoads();
    void UpdateInProgressSaves();
    void EnqueueSavingRequest();

    void OnProfilesLoaded();
    void RetrieveSaveData();
    void RetrieveProfileSaveData(const framework::ProfilePtr& profile);
    void RetrieveSharedSaveData();
    UserContainers CreateContainers(const framework::ProfilePtr& profile, bool isMain) const;
    void StartLoads(const UserContainers& containers);
    User& AddUser(const framework::ProfilePtr& profile, bool isMainUser, UserContainers containers);

    void HandleMainUserChanged(framework::ProfilePtr profile);
    void HandleSecondaryUserChanged(framework::ProfilePtr profile);
    void OnProfileCollectionRefresh(const framework::ProfileUpdates& updates);
    void HandleMainProfileLost();
    void OnProfileSignIn(framework::ProfilePtr profile);

    int _saveVersion;
    std::vector<std::shared_ptr<User>> _users;
    engine::Ref<User> _mainUser;
    engine::Ref<User> _secondaryUser;
    std::unique_ptr<framework::IProfileCollection> _profiles;
    bool _profilesRequested = false;
    bool _isReady = false;
    int _inProgressSaveCount = 0;
    int _inProgressLoadCount = 0;
    framework::Device _startingDevice = framework::Device::Invalid;
    framework::Device _mainUserDevice = framework::Device::Ai;
    bool _rosterUpdateChecked = false;
};

}  // namespace game
