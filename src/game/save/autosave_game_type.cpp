#include "game/save/autosave_game_type.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <utility>

#include "engine/core/global.h"
#include "framework/core/log.h"
#include "game/boot/records/system_messages.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/format/record_fields.h"
#include "game/save/session.h"
#include "game/save/storage/save_object.h"

namespace game {
namespace {

struct AutosaveState {
    AutosaveGameType::Trigger trigger;
    engine::Ref<AutosaveGameType> enabled;
};

void RunCallbacks(const std::vector<AutosaveGameType::Callback>& callbacks) {
    for (const AutosaveGameType::Callback& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

/// The fields that every saved mode begins with, for writing (the members const) and reading alike. The flag is
/// written as whether the mode holds anything to continue, a match in progress included, and read back as the
/// stored flag.
template <typename Time, typename Flag, typename Fields>
void ListAutosaveFields(Time& saveTime, Flag& hasAutoSave, bool holdsAutoSave, Fields& fields) {
    fields.Field("Z"_id, saveTime);
    fields.FieldWrittenAs("Y"_id, hasAutoSave, holdsAutoSave);
}

}  // namespace

AutosaveGameType::Trigger& AutosaveGameType::OnAutosaveTriggered() {
    return engine::Global<AutosaveState>().trigger;
}

AutosaveGameType* AutosaveGameType::EnabledAutosave() {
    return engine::Global<AutosaveState>().enabled.Get();
}

AutosaveGameType::AutosaveGameType(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListAutosaveFields(_saveTime, _hasAutoSave, _hasAutoSave, fields);
}

void AutosaveGameType::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListAutosaveFields(_saveTime, _hasAutoSave, HasAutoSave(), fields);
}

bool AutosaveGameType::HasGameInProgress() const {
    const auto snapshot = GameInProgress();
    return snapshot && snapshot->IsDataValid();
}

eTeam AutosaveGameType::HomeTeam() const {
    const auto snapshot = GameInProgress();
    return snapshot ? snapshot->HomeTeamInfo.Team : eTeam::None;
}

eTeam AutosaveGameType::AwayTeam() const {
    const auto snapshot = GameInProgress();
    return snapshot ? snapshot->AwayTeamInfo.Team : eTeam::None;
}

void AutosaveGameType::EnableAutosave() {
    if (_enabled) {
        return;
    }
    if (AutosaveGameType* other = EnabledAutosave()) {
        other->DisableAutosave();
    }
    engine::Global<AutosaveState>().enabled = this;
    _user = Session::Current().MainUser();

    const SaveFileInfo file{.filename = AutosaveFileName(),
                            .title = UILocalization::kSaveDataTitle(),
                            .description = UILocalization::kSaveDataSettingsSubTitle(),
                            .profile = _user->Profile()};
    _saveGameInProgress =
        std::make_shared<SaveObject<game::GameInProgress>>(Version(Session::Current().SaveVersion()), file);
    if (!_gameInProgress) {
        _gameInProgress = std::make_shared<game::GameInProgress>();
    }
    _saveGameInProgress->OnSaveDone.Add(this, &AutosaveGameType::OnSaveDoneGameProgress);
    _saveGameInProgress->OnSaveLost.Add(this, &AutosaveGameType::TellSaveFailed);
    _saveGameInProgress->OnLoadDone.Add(this, &AutosaveGameType::OnLoadDoneGameProgress);
    _autosaveTrigger.Add(OnAutosaveTriggered(), this, &AutosaveGameType::Autosave);
    _enabled = true;
}

void AutosaveGameType::DisableAutosave() {
    if (!_enabled) {
        return;
    }
    _autosaveTrigger.Clear();
    engine::Global<AutosaveState>().enabled = nullptr;
    _enabled = false;
    _modeRecordHolds.reset();
    _saveGameInProgress = nullptr;
    _snapshot = nullptr;

    // What was under way will never be reported.
    RunCallbacks(std::exchange(_saveCallbacks, {}));
    RunCallbacks(std::exchange(_loadCallbacks, {}));
}

bool AutosaveGameType::IsWritingMatchToDisk() const {
    return _saveGameInProgress && _saveGameInProgress->IsWritingToDisk();
}

void AutosaveGameType::Execute() {
    if (_saveGameInProgress &&
        (_saveGameInProgress->HasPendingOperations() || _saveGameInProgress->IsWritingToDisk())) {
        _saveGameInProgress->Execute();
    }
}

void AutosaveGameType::Autosave(const game::GameInProgress& progress, Callback callback, bool isValid) {
    SaveGameProgress(progress, std::move(callback), isValid);
}

bool AutosaveGameType::SaveGameProgress(const game::GameInProgress& progress, Callback callback, bool isValid) {
    if (!_saveGameInProgress || !IsSaveEnabled()) {
        RunCallbacks({callback});
        return false;
    }
    _hasAutoSave = isValid;
    _saveTime = engine::DateTime::Now();
    _saveCallbacks.push_back(std::move(callback));
    const bool isOwnRecord = &progress == _gameInProgress.get();
    if (!isOwnRecord) {
        if (_isRecordCopied) {
            _gameInProgress->RecopyDataFrom(progress);
        } else {
            _gameInProgress->CopyDataFrom(progress);
            _isRecordCopied = true;
        }
    }
    _gameInProgress->SetIsDataValid(isValid);
    if (isOwnRecord) {
        // The record as it stands, as read from the file or still empty: a copy would differ from it, since a copy
        // fills in what is missing.
        _saveGameInProgress->Save(_gameInProgress.get());
    } else {
        // The writer encodes a snapshot of its own, which nothing changes while it does: the record's own fields by
        // value, and the clubs' scores, statistics and injuries that the copy above has just made. Those are never
        // changed in place; the record's next copy replaces them.
        _saveGameInProgress->SaveCopy(NextSnapshot());
    }
    // The mode's record holds whether there is a match to continue and when its saving began: it is written when a
    // match starts being saved and when that changes, not again at every pitch for a new time alone. The order of the
    // modes' matches, which is all that their times decide, stays the same.
    if (const bool holds = HasAutoSave(); _modeRecordHolds != holds) {
        SaveModeRecord();
        _modeRecordHolds = holds;
    }
    return true;
}

std::shared_ptr<const game::GameInProgress> AutosaveGameType::NextSnapshot() {
    // The writer lets go of a snapshot once it has encoded it, or once a later save has taken its turn; all that it
    // read of it then comes before what is written here.
    if (_snapshot && _snapshot.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        *_snapshot = *_gameInProgress;
    } else {
        _snapshot = std::make_shared<game::GameInProgress>(*_gameInProgress);
    }
    return _snapshot;
}

void AutosaveGameType::SaveModeRecord() {
    if (!_user) {
        return;
    }
    _user->SaveGameModeData(GameMode());
}

void AutosaveGameType::OnSaveDoneGameProgress(eOperationResult result, ISaveContainer* userData,
                                              const std::string& operationId) {
    TellSaveFailed(result, userData, operationId);
    RunCallbacks(std::exchange(_saveCallbacks, {}));
}

void AutosaveGameType::TellSaveFailed(eOperationResult result, ISaveContainer*, const std::string&) {
    if (result == eOperationResult::DeviceRemoved) {
        SwitchSavingOff();
        SystemMessages::MessageBox(UILocalization::kWarningStorageDevice(), UILocalization::kNoStorageDevice());
    } else if (result != eOperationResult::Success) {
        framework::Log::Error("Error is not managed yet : {0}", engine::ToInt(result));
        SystemMessages::MessageBox(UILocalization::kErrorTitle(), UILocalization::kNotEnoughSpaceCantSave());
    }
}

bool AutosaveGameType::LoadGameProgress(Callback callback) {
    if (!_saveGameInProgress) {
        RunCallbacks({callback});
        return false;
    }
    _loadCallbacks.push_back(std::move(callback));
    _saveGameInProgress->Load();
    return true;
}

void AutosaveGameType::OnLoadDoneGameProgress(std::shared_ptr<IBufferSerializable> newObject, eOperationResult result,
                                              ISaveContainer*, const std::string&) {
    // A save that waits behind this read has a newer snapshot than the file.
    if (_saveCallbacks.empty()) {
        HandleLoadResult(std::move(newObject), result);
    }
    if (!IsSaveEnabled()) {
        _saveGameInProgress = nullptr;
        RunCallbacks(std::exchange(_saveCallbacks, {}));
    }
    if (result == eOperationResult::BindError) {
        Session::Current().CheckAndDispatchOnReady();
    }
    RunCallbacks(std::exchange(_loadCallbacks, {}));
}

void AutosaveGameType::HandleLoadResult(std::shared_ptr<IBufferSerializable> newObject, eOperationResult result) {
    switch (result) {
        case eOperationResult::Success:
            _gameInProgress = std::static_pointer_cast<game::GameInProgress>(newObject);
            _isRecordCopied = false;
            return;
        case eOperationResult::NoSpace:
            SystemMessages::MessageBox(UILocalization::kErrorTitle(), UILocalization::kNotEnoughSpaceCantSave());
            break;
        case eOperationResult::Other:
            // The match stays on disk, unread; nothing is written over it.
            SystemMessages::MessageBox(UILocalization::kErrorTitle(),
                                       fmt::format(fmt::runtime(UILocalization::kSaveFileUnreadable_Message()),
                                                   _saveGameInProgress->Filename(), _saveGameInProgress->ReadError()));
            SwitchSavingOff();
            break;
        case eOperationResult::InvalidName:
        case eOperationResult::NoData:
            break;
        case eOperationResult::BindError:
            SystemMessages::MessageBox(UILocalization::kErrorTitle(), UILocalization::kWarningNotSaveDataOwner());
            SwitchSavingOff();
            break;
        case eOperationResult::Corrupted:
            if (const std::optional<std::string> aside = _saveGameInProgress->KeepFileAside()) {
                SystemMessages::MessageBox(UILocalization::kSaveFileSetAside_Title(),
                                           fmt::format(fmt::runtime(UILocalization::kSaveFileSetAside_Message()),
                                                       _saveGameInProgress->Filename(), *aside));
            }
            break;
        default:
            framework::Log::Error("Error is not managed yet : {0}", engine::ToInt(result));
            return;
    }
    ResetGameInProgress();
}

void AutosaveGameType::ResetGameInProgress() {
    _hasAutoSave = false;
    _modeRecordHolds.reset();
    _gameInProgress = std::make_shared<game::GameInProgress>();
    _isRecordCopied = false;
}

void AutosaveGameType::DiscardUnfinishedMatch() {
    if (_gameInProgress) {
        _gameInProgress->SetIsDataValid(false);
        SaveGameProgress(*_gameInProgress, {}, false);
    }
}

void AutosaveGameType::AbandonUnfinishedMatch() {
    if (HasAutoSave()) {
        DiscardUnfinishedMatch();
    }
    ResetGameInProgress();
}

void AutosaveGameType::UpdateSaveTime(bool hasAutosave) {
    _hasAutoSave = hasAutosave;
    if (hasAutosave) {
        _saveTime = engine::DateTime::Now();
    }
}

bool AutosaveGameType::IsSaveEnabled() const {
    return _user && _user->IsSaveEnabled();
}

void AutosaveGameType::SwitchSavingOff() {
    if (IsSaveEnabled()) {
        _user->Profile()->SetIsSaveEnabled(false);
    }
}

}  // namespace game
