/*
 * Ties a player's saved records to their files and decides what follows when a read or a write
 * ends. The constructor fills the containers and subscribes to their save objects. A finished read
 * arrives in OnLoadDone, which takes the record, starts afresh or gives up saving; a write leaves
 * through SaveContainerData and is reported to OnSaveDone or OnSaveDoneRosters. They share the
 * profile's save flag: giving up storage clears it, and SaveContainerData checks it before it
 * touches a container.
 */
#include "game/save/user.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "framework/core/log.h"
#include "framework/io/profile_collection.h"
#include "game/boot/records/system_messages.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/debug/records/debug_pages.h"
#include "game/localization/ui_localization.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/season_record_containers.h"
#include "game/save/storage/save_container.h"

namespace game {
namespace {

// Kept in engine::Global rather than in a User, because OnAnyOptionsLoaded is static and has no
// user to take the event from.
struct UserEvents {
    engine::Event<const Options&> onAnyOptionsLoaded;
};

}  // namespace

engine::Event<const Options&>& User::OnAnyOptionsLoaded() {
    return engine::Global<UserEvents>().onAnyOptionsLoaded;
}

// Runs before any accessor is used: User::GameProgress and its like dereference their container
// for the computer and other players too, so the place must be filled even where the record in it
// stays null.
void UserContainers::CreateMissing(bool isMainUser) {
    CreateIfMissing(options, true);
    CreateIfMissing(rosters, true);
    CreateIfMissing(gameProgress, isMainUser);
    CreateIfMissing(exhibition, isMainUser);
    SeasonRecordContainers::Installed().CreateMissing(*this, isMainUser);
}

// The pointers are borrowed from the shared pointers here and must not outlive them. A place that
// CreateMissing has not filled yet gives null.
std::array<ISaveContainer*, 7> UserContainers::All() const {
    return {options.get(),       rosters.get(),           gameProgress.get(), exhibition.get(),
            franchiseCore.get(), franchiseSeasonal.get(), postseason.get()};
}

// The four methods test the debug flag themselves, so listing them here needs no check of its own.
ENGINE_TYPE(User) {
    type.Method("AddRoster", &User::AddRoster).Invoke("Add Roster");
    type.Method("DeleteLastRoster", &User::DeleteLastRoster).Invoke("Delete Last Roster");
    type.Method("Reload", &User::Reload).Invoke("Reload Rosters");
    type.Method("ResetRosterFile", &User::ResetRosterFile).Invoke("Reset Roster File");
    type.DebugProperty("IsMainUser", &User::IsMainUser).Inspect("Main User");
    type.DebugProperty("IsSaveEnabled", &User::IsSaveEnabled).Inspect("Saving Enabled");
    type.DebugProperty("IsSavingUserData", &User::IsSavingUserData).Inspect("Saving Now");
    type.DebugProperty("RosterCount", &User::RosterCount).Inspect("Custom Rosters");
    type.DebugProperty("CanCreateNewRoster", &User::CanCreateNewRoster).Inspect("Room For A Roster");
}

User::User(std::shared_ptr<framework::Profile> profile, bool isMainUser, UserContainers containers)
    : _profile(std::move(profile)), _isMainUser(isMainUser), _containers(std::move(containers)) {
    // Comes before the loop, which dereferences each container without a null test.
    _containers.CreateMissing(isMainUser);
    for (ISaveContainer* container : AllSaveContainers()) {
        if (const auto& saveObject = container->SaveObject()) {
            const bool holdsRosters = container == _containers.rosters.get();
            saveObject->OnLoadDone.Add(this, &User::OnLoadDone);
            saveObject->OnSaveDone.Add(this, holdsRosters ? &User::OnSaveDoneRosters : &User::OnSaveDone);
            // A lost write is told after the save has already ended for the game, so even the
            // rosters use the plain handler here. OnSaveDoneRosters would run a second time,
            // clearing rosters that a newer read may have brought in and releasing a caller who
            // waits for a newer save.
            saveObject->OnSaveLost.Add(this, &User::OnSaveDone);
        }
    }
    if (HasRosterFile()) {
        _subscriptions.Add(_containers.rosters->SaveObject()->OnLoadStart, this, &User::OnLoadStartRosters);
    }
    if (IsMainUser()) {
        debug::AddPageWhileAlive("MainUser", *this);
    }
}

void User::Execute() {
    for (ISaveContainer* container : AllSaveContainers()) {
        container->Execute();
    }
    // The progress record is null for anyone but the main user, and so is the exhibition record,
    // so this test guards the dereference that follows.
    if (GameProgress()) {
        Exhibition()->Execute();
        SeasonRecordContainers::Installed().ExecuteMatchRecords(*this);
    }
}

void User::Dispose() {
    std::ranges::for_each(AllSaveContainers(), &ISaveContainer::Dispose);
    _subscriptions.Clear();
    OnOptionsLoaded = nullptr;
}

framework::Device User::Device() const {
    return _profile ? _profile->Device() : framework::Device::Ai;
}

// False for the computer, which has no profile, so SaveContainerData writes nothing for it.
bool User::IsSaveEnabled() const {
    return _profile && _profile->IsSaveEnabled();
}

std::shared_ptr<Options> User::Options() const {
    return _containers.options->SaveData();
}

std::shared_ptr<RosterCollection> User::Rosters() const {
    return _containers.rosters->SaveData();
}

std::shared_ptr<GameProgress> User::GameProgress() const {
    return _containers.gameProgress->SaveData();
}

std::shared_ptr<Exhibition> User::Exhibition() const {
    return _containers.exhibition->SaveData();
}

bool User::IsSavingUserData() const {
    return std::ranges::any_of(AllSaveContainers(), &ISaveContainer::IsSaving);
}

bool User::IsWritingToDisk() const {
    const auto writes = [](const ISaveContainer* container) {
        return container != nullptr && container->SaveObject() && container->SaveObject()->IsWritingToDisk();
    };
    if (std::ranges::any_of(AllSaveContainers(), writes)) {
        return true;
    }
    // The files of a match in progress do not belong to the seven containers, so they are asked
    // separately, and only when there is a progress record.
    return GameProgress() &&
           (Exhibition()->IsWritingMatchToDisk() || SeasonRecordContainers::Installed().IsWritingMatchToDisk(*this));
}

void User::SaveOptionsData() {
    SaveContainerData(*_containers.options);
}

void User::SaveGameProgressData() {
    SaveContainerData(*_containers.gameProgress);
}

void User::SaveExhibitionData() {
    SaveContainerData(*_containers.exhibition);
}

std::shared_ptr<Franchise> User::FranchiseCoreData() const {
    return SeasonRecordContainers::Installed().FranchiseRecord(_containers);
}

std::shared_ptr<FranchiseSeasonalData> User::FranchiseSeasonalData() const {
    return SeasonRecordContainers::Installed().SeasonalRecord(_containers);
}

std::shared_ptr<Postseason> User::PostseasonData() const {
    return SeasonRecordContainers::Installed().PostseasonRecord(_containers);
}

void User::SaveFranchiseCoreData() {
    SaveContainerData(*_containers.franchiseCore);
}

void User::SaveFranchiseSeasonalData() {
    SaveContainerData(*_containers.franchiseSeasonal);
}

void User::SavePostseasonData() {
    SaveContainerData(*_containers.postseason);
}

// A franchise writes its core record only; the seasonal record is saved through
// SaveFranchiseSeasonalData.
void User::SaveGameModeData(eGameMode mode) {
    if (mode == eGameMode::Exhibition) {
        SaveExhibitionData();
    } else if (mode == eGameMode::Franchise) {
        SaveFranchiseCoreData();
    } else if (mode == eGameMode::Postseason) {
        SavePostseasonData();
    }
}

// The common way out for the save operations. OnSaveStarted is called only when saving is enabled,
// and before the container is asked to save, so a listener hears of the start even if Save then
// returns false.
void User::SaveContainerData(ISaveContainer& container) {
    if (IsSaveEnabled()) {
        if (OnSaveStarted) {
            OnSaveStarted();
        }
        container.SetNeverSaved(false);
        if (container.Save()) {
            return;
        }
    }
    // Reached when saving is off or Save returned false, so that a caller waiting for a roster
    // save is not left waiting. The callback is copied first, since it may queue another save and
    // replace the member while it runs.
    if (const Callback callback = _onSaveDoneCallback) {
        callback();
    }
}

void User::ForgetEarlierSaves() const {
    for (const ISaveContainer* container : AllSaveContainers()) {
        if (container != nullptr) {
            container->ForgetEarlierSave();
        }
    }
}

// The order matters: the record is put in place first, then the save object is told that the load
// may end, and the roster callbacks run last, so that they find the queued changes applied.
void User::OnLoadDone(std::shared_ptr<IBufferSerializable> record, eOperationResult result, ISaveContainer* container,
                      const std::string&) {
    const bool holdsRosters = container == _containers.rosters.get();
    HandleLoadResult(*container, std::move(record), result);
    container->DispatchLoadReadyToEnd();

    // Tested after the result is handled, because GiveUpStorage may just have turned saving off.
    // One progress container then disables all five: an unreadable postseason also stops the game
    // progress, the exhibition and both franchise files, while options and rosters are disabled
    // here only by their own load.
    if (!IsSaveEnabled()) {
        container->DisableSave();
        if (std::ranges::count(ProgressFamily(), container) > 0) {
            std::ranges::for_each(ProgressFamily(), &ISaveContainer::DisableSave);
        }
    }
    if (holdsRosters) {
        FinishRosterRead();
    }
}

// Sorts results by what may happen to the file. A missing or corrupted one is replaced by a fresh
// record, whereas lack of space, an unreadable file or a foreign owner turns saving off and leaves
// the file where it is.
void User::HandleLoadResult(ISaveContainer& container, std::shared_ptr<IBufferSerializable> record,
                            eOperationResult result) {
    switch (result) {
        case eOperationResult::Success:
            container.SetRecord(std::move(record));
            ApplyLoadedRecord(container);
            break;
        case eOperationResult::InvalidName:
        case eOperationResult::NoData:
            StartAfresh(container, false);
            break;
        case eOperationResult::Corrupted:
            StartAfresh(container, true);
            break;
        case eOperationResult::NoSpace:
            GiveUpStorage(container, UILocalization::kNotEnoughSpaceCantSave());
            break;
        case eOperationResult::Other: {
            // The file is there but cannot be read: nothing may be written over it.
            const std::shared_ptr<SaveObjectBase>& save = container.SaveObject();
            GiveUpStorage(container, save ? fmt::format(fmt::runtime(UILocalization::kSaveFileUnreadable_Message()),
                                                        save->Filename(), save->ReadError())
                                          : UILocalization::kNotEnoughSpaceCantSave());
            break;
        }
        case eOperationResult::BindError:
            GiveUpStorage(container, UILocalization::kWarningNotSaveDataOwner());
            break;
        default:
            framework::Log::Error("Error is not managed yet : {0}", engine::ToInt(result));
    }
}

// Rosters pass false because a good read alone needs no write; PostLoadRoster still writes when a
// queued change asks for it. Game progress loads the active roster only when it names one.
void User::ApplyLoadedRecord(const ISaveContainer& container) {
    if (&container == _containers.options.get()) {
        ApplyLoadedOption();
    } else if (&container == _containers.rosters.get()) {
        PostLoadRoster(false);
    } else if (&container == _containers.gameProgress.get() && !GameProgress()->ActiveRosterName().empty()) {
        SimulationDataManager::Instance()->LoadAndSetActiveRoster();
    }
}

void User::ApplyLoadedOption() {
    OnAnyOptionsLoaded().Raise(*Options());
    if (OnOptionsLoaded) {
        OnOptionsLoaded(*this);
    }
}

// Sets the old files aside before resetting, so that a new save cannot replace them; with no file
// to move there is no message. Corrupted options are one container, so they are saved at once. A
// corrupted seasonal record brings in the franchise core, which makes two, and nothing is written
// here.
void User::StartAfresh(ISaveContainer& container, bool saveAtOnce) {
    const std::vector<ISaveContainer*> lost = ResetTogetherWith(container);
    for (ISaveContainer* each : lost) {
        // A partner that is still being read finds its file gone, and starts afresh as well.
        if (each->SaveObject()) {
            if (const std::optional<std::string> aside = each->SaveObject()->KeepFileAside()) {
                SystemMessages::MessageBox(UILocalization::kSaveFileSetAside_Title(),
                                           fmt::format(fmt::runtime(UILocalization::kSaveFileSetAside_Message()),
                                                       each->SaveObject()->Filename(), *aside));
            }
        }
        each->ResetData();
    }
    // The rosters are written whatever saveAtOnce says, through PostLoadRoster, so that changes
    // queued before the read go into the new file instead of being dropped.
    if (&container == _containers.rosters.get()) {
        PostLoadRoster(true);
        return;
    }
    // The first-save pass writes a pair, once neither half is being read.
    if (saveAtOnce && lost.size() == 1) {
        SaveContainerData(container);
    }
}

// Unlike StartAfresh, this moves no file: only the records in memory are reset. Needs a profile,
// which the computer does not have.
void User::GiveUpStorage(ISaveContainer& container, const std::string& message) {
    SystemMessages::MessageBox(UILocalization::kErrorTitle(), message);
    _profile->SetIsSaveEnabled(false);
    std::ranges::for_each(ResetTogetherWith(container), &ISaveContainer::ResetData);
}

// The two franchise records are only valid as a pair. Either one gives both, core first; any other
// container gives just itself, so the postseason is reset alone.
std::vector<ISaveContainer*> User::ResetTogetherWith(ISaveContainer& container) const {
    const std::vector<ISaveContainer*> franchise{_containers.franchiseCore.get(), _containers.franchiseSeasonal.get()};
    return std::ranges::count(franchise, &container) > 0 ? franchise : std::vector{&container};
}

// The records that lose saving together once one of them is loaded with saving off. Options and
// rosters stay out, being usable without them.
std::array<ISaveContainer*, 5> User::ProgressFamily() const {
    return {_containers.gameProgress.get(), _containers.exhibition.get(), _containers.franchiseCore.get(),
            _containers.franchiseSeasonal.get(), _containers.postseason.get()};
}

void User::OnSaveDone(eOperationResult result, ISaveContainer* container, const std::string& operationId) {
    // A report without a container only releases whoever waits for the rosters.
    if (result == eOperationResult::Success || !container) {
        return;
    }
    if (result == eOperationResult::DeviceRemoved) {
        HandleSaveDataFailure(operationId);
        SystemMessages::MessageBox(UILocalization::kWarningStorageDevice(), UILocalization::kNoStorageDevice());
        return;
    }
    // Running out of memory turns saving off, as a removed device does. Other failures are logged
    // and leave saving enabled, so the next save is tried again.
    if (result == eOperationResult::NotEnoughMemory) {
        HandleSaveDataFailure(operationId);
    } else {
        framework::Log::Error("Error is not managed yet : {0}", engine::ToInt(result));
    }
    SystemMessages::MessageBox(UILocalization::kErrorTitle(), UILocalization::kNotEnoughSpaceCantSave());
}

// The flag goes first, so that a callback released by the roster report finds saving off. The
// report is sent before the containers are disabled, while the rosters' save object can still be
// used. A report without a container ends at the top of OnSaveDone and so does not lead back here.
void User::HandleSaveDataFailure(const std::string& operationId) {
    _profile->SetIsSaveEnabled(false);
    if (HasRosterFile()) {
        _containers.rosters->SaveObject()->SendSaveOperationCallback(operationId);
    }
    std::ranges::for_each(AllSaveContainers(), &ISaveContainer::DisableSave);
}

}  // namespace game
