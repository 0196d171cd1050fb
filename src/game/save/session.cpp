/*
 * Runs the session of local users from the request for profiles to the moment all is ready for
 * play. `RetrieveProfiles` starts the path; once the profiles arrive, users are made with their
 * save containers and the loads begin. `Execute`, run each frame, polls the containers until no
 * load is left, after which records that were never saved are written. The counts of loads and
 * saves in progress hold readiness back on that path. `Reset` goes back to a session with only the
 * computer's user, and `Dispose` ends it.
 */
#include "game/save/session.h"
#include "game/boot/records/main_flow.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/network.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/system_messages.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/localization/ui_localization.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/season_record_containers.h"
#include "game/save/session_users.h"
#include "game/save/storage/save_container.h"

namespace game {
namespace {

// The question is passed as a member pointer, so loads and saves share one loop. A container that
// several users share may be counted more than once, which does no harm, as the callers only act
// on zero.
int CountContainers(const std::vector<std::shared_ptr<User>>& users, bool (ISaveContainer::*isBusy)() const) {
    int count = 0;
    for (const auto& user : users) {
        count += static_cast<int>(std::ranges::count_if(user->AllSaveContainers(), isBusy));
    }
    return count;
}

/// The users that a frame's update goes through, in a list kept from frame to frame.
struct UsersUpdated {
    std::vector<std::shared_ptr<User>> users;
};

struct RosterUpdateEvents {
    RosterUpdateResultEvent onResult;
};

/// Made before the session's files and gone after them: the game does not close before its saves are on the disk.
struct SavesOnDiskAtClose {
    SavesOnDiskAtClose() = default;
    SavesOnDiskAtClose(const SavesOnDiskAtClose&) = delete;
    SavesOnDiskAtClose& operator=(const SavesOnDiskAtClose&) = delete;
    ~SavesOnDiskAtClose() { WaitForSaveWriters(); }
};

}  // namespace

RosterUpdateResultEvent& RosterUpdateResults() {
    return engine::Global<RosterUpdateEvents>().onResult;
}

SessionUserEvents& SessionUsers() {
    return engine::Global<SessionUserEvents>();
}

Session& Session::Current() {
    return GlobalData::Instance()->Session();
}

Session::Session(int saveVersion) : _saveVersion(saveVersion) {
    engine::Global<SavesOnDiskAtClose>();
    // A game killed while it saved leaves its unfinished copy behind; the file that it was replacing is whole.
    if (const int removed = engine::RemoveAbandonedTemporaryFiles(engine::UserFolder()); removed > 0) {
        engine::LogInfo("Removed {} unfinished copies of saves", removed);
    }
    if (!engine::Global<engine::Settings>().SetAsideFile().empty()) {
        // The settings are read before the texts of the language, and the message is worded once they are there.
        if (engine::TextTable::Get().LanguageName().empty()) {
            engine::TextTable::Get().OnLoaded.Add(this, &Session::TellOfSettingsSetAside);
        } else {
            TellOfSettingsSetAside();
        }
    }
    // Stays in place through `Reset` and is taken off in `Dispose`.
    RosterUpdateResults().Add(this, &Session::OnRosterUpdateResult);
    Reset();
}

void Session::TellOfSettingsSetAside() {
    // Taken off first, so that loading another language later does not show the message again.
    engine::TextTable::Get().OnLoaded.Remove(this, &Session::TellOfSettingsSetAside);
    SystemMessages::MessageBox(UILocalization::kErrorTitle(),
                               fmt::format(fmt::runtime(UILocalization::kSettingsSetAside_Message()),
                                           engine::Global<engine::Settings>().SetAsideFile()));
}

void Session::Reset() {
    _isReady = false;
    std::ranges::for_each(_users, &User::Dispose);
    DisposeProfileCollection();
    _users.clear();
    // These two are plain pointers to users that `_users` keeps alive, so they must be cleared
    // along with the list.
    _mainUser = nullptr;
    _secondaryUser = nullptr;
    _startingDevice = framework::Device::Invalid;
    _profilesRequested = false;
    _profiles = framework::ProfileCollectionFactory::Create(SaveFileInfo().gameIdentifier, 0);
    // Only the count of loads is cleared. A count of saves above zero stays until
    // `UpdateInProgressSaves` replaces it by a count over the new users.
    _inProgressLoadCount = 0;
    _mainUserDevice = framework::Device::Ai;

    // The computer's user has no profile and is not the main user; it fields automatically, where
    // the options' own default is `Assisted`.
    AddUser(nullptr, false, {}).Options()->SetFieldingControlType(eFielderControlType::Automatic);
    _rosterUpdateChecked = false;
    // Raised last, so that handlers find the new profile collection and the computer's user in
    // place.
    OnSessionEnded.Raise();
}

void Session::Dispose() {
    std::ranges::for_each(_users, &User::Dispose);
    DisposeProfileCollection();
    // A session that is over has no franchise to tell of a new roster.
    RosterUpdateResults().Remove(this, &Session::OnRosterUpdateResult);
}

void Session::DisposeProfileCollection() {
    if (_profiles) {
        _profiles->Dispose();
        // Set to null so that a second disposal does nothing and `Execute` skips the profiles.
        _profiles = nullptr;
    }
}

void Session::Execute() {
    if (_profiles) {
        _profiles->Execute();
    }
    // A copy, since a completion may end the session; it is taken out of the kept list while in use.
    std::vector<std::shared_ptr<User>> users = std::exchange(engine::Global<UsersUpdated>().users, {});
    users.assign(_users.begin(), _users.end());
    std::ranges::for_each(users, &User::Execute);
    // Emptied before it goes back, so that the kept list saves its memory for the next frame
    // without keeping removed users alive.
    users.clear();
    engine::Global<UsersUpdated>().users = std::move(users);
    // Counted after the users have run, so a load that ends in this frame is noticed in it. Loads
    // come first because the end of the last one may start saves, which the next call then counts.
    UpdateInProgressLoads();
    UpdateInProgressSaves();
}

// On a client the host is the user on the network device; until there is one, and on any other
// machine, it is the main user, who may be null.
User* Session::HostUser() const {
    if (engine::Network::Get().IsClient()) {
        if (User* host = FindUser(framework::Device::NetworkDevice)) {
            return host;
        }
    }
    return MainUser();
}

User& Session::AddGuestUser(framework::Device device, std::string name) {
    auto profile = std::make_shared<framework::Profile>(std::move(name), device, /*isGuest=*/true,
                                                        /*isSaveEnabled=*/false);
    return AddUser(profile, false, {});
}

// The computer's user and the main user are never removed here, whatever device is passed.
void Session::RemoveGuestUser(framework::Device device) {
    if (device == framework::Device::Ai || (_mainUser && _mainUser->Device() == device)) {
        return;
    }
    if (_secondaryUser && _secondaryUser->Device() == device) {
        // Cleared before the erase below, which may destroy the user it points to.
        _secondaryUser = nullptr;
    }
    std::erase_if(_users, [device](const std::shared_ptr<User>& user) { return user->Device() == device; });
}

User* Session::FindUser(framework::Device device) const {
    const auto found = std::ranges::find(_users, device, &User::Device);
    return found == _users.end() ? nullptr : found->get();
}

void Session::BindMainUser(framework::Device device) {
    // Users are found and replaced by device, so the main user may only move to a local device
    // that no user holds.
    if (_mainUser && framework::DeviceExt::IsLocalUser(device) && FindUser(device) == nullptr) {
        _mainUser->Profile()->SetDevice(device);
        _mainUserDevice = device;
    }
}

void Session::CheckAndDispatchOnReady() {
    if (_inProgressLoadCount == 0 && _inProgressSaveCount == 0) {
        SetSessionReady();
    }
}

// Several paths lead here: the roster's load, the last save, or a main profile that cannot save.
// The exchange lets only the first of them raise the event until `Reset` clears the flag.
void Session::SetSessionReady() {
    // The first of the handlers, the global data's, hides the overlay's loading icon.
    if (!std::exchange(_isReady, true)) {
        OnReady.Raise();
    }
}

void Session::UpdateInProgressLoads() {
    // Once the count is zero this returns at once, so the steps at the end of loading run once for
    // each round of loads.
    if (_inProgressLoadCount < 1) {
        return;
    }
    _inProgressLoadCount = CountContainers(_users, &ISaveContainer::IsLoading);
    if (_inProgressLoadCount == 0) {
        if (_mainUser) {
            SimulationDataManager::Instance()->LoadActiveRoster(engine::Bind(this, &Session::SetSessionReady));
        }
        EnqueueSavingRequest();
    }
}

void Session::UpdateInProgressSaves() {
    if (_inProgressSaveCount < 1) {
        return;
    }
    // `OnSaveStarted` only adds to the number; the true one is taken here. After two saves have
    // started and one has ended, 2 becomes 1.
    _inProgressSaveCount = CountContainers(_users, &ISaveContainer::IsSaving);
    // A save from before the last reset says nothing about profiles that have not been asked for yet.
    if (_profilesRequested) {
        CheckAndDispatchOnReady();
    }
}

void Session::EnqueueSavingRequest() {
    // Nothing is lost by returning, as `UpdateInProgressLoads` calls again when the last load
    // ends.
    if (_inProgressLoadCount != 0) {
        return;
    }
    for (const framework::ProfilePtr& profile : *_profiles) {
        User* user = FindUser(profile->Device());
        if (!user || !user->IsSaveEnabled()) {
            continue;
        }
        for (ISaveContainer* container : user->AllSaveContainers()) {
            if (container->NeverSaved()) {
                user->SaveContainerData(*container);
            }
        }
    }
    // With nothing to write both counts are zero and the session is ready at once; otherwise
    // `UpdateInProgressSaves` checks again as the saves end.
    CheckAndDispatchOnReady();
}

void Session::RetrieveProfiles(framework::Device mainDevice) {
    _mainUserDevice = mainDevice;
    // A second call before a reset only changes the main device; the handlers and the request are
    // not repeated.
    if (std::exchange(_profilesRequested, true)) {
        return;
    }
    // The handlers are added before the request, so that an answer given during the call is heard
    // too.
    _profiles->OnReady.Add(this, &Session::OnProfilesLoaded);
    _profiles->OnRefresh.Add(this, &Session::OnProfileCollectionRefresh);
    _profiles->OnSignIn.Add(this, &Session::OnProfileSignIn);
    _profiles->OnMainUserChanged.Add(this, &Session::HandleMainUserChanged);
    _profiles->OnSecondaryUserChanged.Add(this, &Session::HandleSecondaryUserChanged);
    _profiles->RetrieveProfiles(mainDevice, true);
}

void Session::OnProfilesLoaded() {
    _profiles->OnReady.Remove(this, &Session::OnProfilesLoaded);
    // The one local profile is the main one, whichever controller pressed start.
    if (_profiles->Count() > 0 && !_profiles->FindProfile(_mainUserDevice)) {
        _mainUserDevice = (*_profiles)[0]->Device();
    }
    // Profiles of a shared collection use one set of containers, while otherwise each profile gets
    // its own.
    if (dynamic_cast<framework::SharedProfileCollection*>(_profiles.get())) {
        RetrieveSharedSaveData();
    } else {
        RetrieveSaveData();
    }
}

void Session::RetrieveSaveData() {
    _inProgressLoadCount = 0;
    for (const framework::ProfilePtr& profile : *_profiles) {
        RetrieveProfileSaveData(profile);
    }
    EnqueueSavingRequest();
}

void Session::RetrieveProfileSaveData(const framework::ProfilePtr& profile) {
    const bool isMain = profile->Device() == _mainUserDevice;
    // A profile that is neither the main one nor local becomes a user without files, and nothing
    // is loaded for it.
    if (!isMain && !profile->IsLocalProfile()) {
        AddUser(profile, false, {});
        return;
    }
    StartLoads(AddUser(profile, isMain, CreateContainers(profile, isMain)).Containers());
    // Without saving, the containers have no files, so no load of this user would ever bring the
    // session to readiness.
    if (isMain && !profile->IsSaveEnabled()) {
        SetSessionReady();
    }
}

void Session::RetrieveSharedSaveData() {
    if (_profiles->Count() > 0) {
        const framework::ProfilePtr& first = (*_profiles)[0];
        // Made once, for the first profile, and handed to every local one, so that each file is
        // loaded a single time. Local profiles are all added as main user, and since `AddUser`
        // clears the mark of the earlier ones, the last of them keeps it.
        const UserContainers shared = CreateContainers(first, first->Device() == _mainUserDevice);
        for (const framework::ProfilePtr& profile : *_profiles) {
            AddUser(profile, profile->IsLocalProfile(), profile->IsLocalProfile() ? shared : UserContainers());
        }
        StartLoads(shared);
    }
    EnqueueSavingRequest();
}

UserContainers Session::CreateContainers(const framework::ProfilePtr& profile, bool isMain) const {
    UserContainers containers;
    containers.CreateMissing(isMain);
    // The containers are returned without files, and `StartLoads` passes over them.
    if (!profile->IsSaveEnabled()) {
        return containers;
    }
    AttachFile(*containers.options, profile, _saveVersion, "SaveData_Settings_SubTitle");
    // Other users only get a file for their options.
    if (isMain) {
        AttachFile(*containers.rosters, profile, _saveVersion, "SaveData_Rosters_SubTitle");
        AttachFile(*containers.gameProgress, profile, _saveVersion, "SaveData_Progress_SubTitle");
        AttachFile(*containers.exhibition, profile, _saveVersion, "SaveData_Exhibition_SubTitle");
        SeasonRecordContainers::Installed().AttachFiles(containers, profile, _saveVersion);
    }
    return containers;
}

void Session::StartLoads(const UserContainers& containers) {
    for (ISaveContainer* container : containers.All()) {
        // Custom rosters are read on demand.
        if (container->SaveObject() && container != containers.rosters.get()) {
            // Counted here and not at the next frame, because `EnqueueSavingRequest` may follow at
            // once and must see that loads are running.
            ++_inProgressLoadCount;
            container->Load();
        }
    }
}

// Keeps one user for each device: a new one takes the place of the old in the list. The reference
// returned stays valid only while the user is held there or elsewhere.
User& Session::AddUser(const framework::ProfilePtr& profile, bool isMainUser, UserContainers containers) {
    const auto user = std::make_shared<User>(profile, isMainUser, std::move(containers));
    user->OnSaveStarted = engine::Bind(this, [this] { ++_inProgressSaveCount; });
    if (isMainUser) {
        // The mark is taken from all earlier users, so that at most the new one has it.
        std::ranges::for_each(_users, &User::clearMainUser);
        _mainUser = user.get();
    } else if (profile && _secondaryUser && _secondaryUser->Device() == user->Device()) {
        _profiles->SetSecondaryDevice(user->Device());
        // The pointer moves to the new user before the list drops the old one, whose device the
        // condition above still reads.
        _secondaryUser = user.get();
    }

    if (const auto old = std::ranges::find(_users, user->Device(), &User::Device); old != _users.end()) {
        *old = user;
    } else {
        _users.push_back(user);
    }
    // Raised once the user is in the list, so that a handler can find him by his device.
    OnNewAddUser.Raise(*user, isMainUser);
    return *user;
}

void Session::HandleMainUserChanged(framework::ProfilePtr profile) {
    _mainUserDevice = profile->Device();
    // Everything is retrieved again, since the main device decides which profile gets the rosters,
    // progress and mode records.
    RetrieveSaveData();
}

void Session::HandleSecondaryUserChanged(framework::ProfilePtr profile) {
    // A null profile means that there is no secondary user any more.
    _secondaryUser = profile ? FindUser(profile->Device()) : nullptr;
    SessionUsers().onSecondaryUserChanged.Raise();
}

void Session::OnProfileCollectionRefresh(const framework::ProfileUpdates& updates) {
    using framework::eProfileUpdate;
    for (const auto& [profile, update] : updates) {
        const bool concernsMainUser = update == eProfileUpdate::SIGNIN_MAINUSER ||
                                      update == eProfileUpdate::SIGNOUT_MAINUSER ||
                                      update == eProfileUpdate::SWITCH_MAINUSER;
        // Where the main profile may not change, its loss leads back to the start menu; any other
        // update makes the user anew and loads his files.
        if (concernsMainUser && !_profiles->IsMainUserProfileChangeAllowed()) {
            HandleMainProfileLost();
        } else {
            RetrieveProfileSaveData(profile);
        }
    }
}

void Session::HandleMainProfileLost() {
    OnMainProfileLost.Raise();
    if (MainFlow::Get() != nullptr) {
        MainFlow::GoToStartMenu();
    }
}

void Session::OnProfileSignIn(framework::ProfilePtr profile) {
    SessionUsers().onProfileSignedIn.Raise(profile->Device());
}

void Session::OnMainUserChangeRequired() {
    // Once the session is ready this does nothing.
    if (!_isReady) {
        OnSessionEndedDuringSignIn.Raise();
    }
}

void Session::OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError, bool, int, int, bool) {
    // Set whatever the result, so a failed check counts as made; only an updated roster goes on to
    // the main user's franchise.
    _rosterUpdateChecked = true;
    if (result == eRosterUpdateResult::RosterUpdated && _mainUser) {
        SeasonRecordContainers::Installed().NoteDownloadedRoster(*_mainUser);
    }
}

}  // namespace game
