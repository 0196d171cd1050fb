#include "game/save/storage/save_container.h"

namespace game {

void ISaveContainer::SetSaveObject(std::shared_ptr<SaveObjectBase> saveObject) {
    if (saveObject == _saveObject) {
        return;
    }
    Dispose();
    _saveObject = std::move(saveObject);

    // What the old save object had begun will never be reported.
    _isLoading = false;
    _isSaving = false;
    _saveAfterRead = false;
    if (_saveObject) {
        _subscriptions.Add(_saveObject->OnSaveDone, this, &ISaveContainer::OnSaveDone);
        _subscriptions.Add(_saveObject->OnLoadDone, this, &ISaveContainer::OnLoadDone);
    }
}

bool ISaveContainer::Save() {
    if (!_saveObject) {
        return false;
    }
    _isSaving = true;
    // The record in hand is about to be replaced by the stored one, and must not be written over it.
    _saveAfterRead = _saveObject->IsReading();
    if (!_saveAfterRead) {
        _saveObject->Save(_record.get());
    }
    return true;
}

void ISaveContainer::Load() {
    if (_saveObject) {
        _isLoading = true;
        _saveObject->Load();
    }
}

void ISaveContainer::Execute() {
    if (_saveObject && (_saveObject->HasPendingOperations() || _saveObject->IsWritingToDisk())) {
        _saveObject->Execute();
    }
    if (_saveAfterRead) {
        Save();
    }
}

void ISaveContainer::ForgetEarlierSave() const {
    if (_saveObject) {
        _saveObject->ForgetEarlierSave();
    }
}

void ISaveContainer::DispatchLoadReadyToEnd() {
    if (_saveObject) {
        _saveObject->DispatchLoadReadyToEnd();
    }
}

void ISaveContainer::Clear() {
    DisableSave();
    if (_initSaveData) {
        _record = MakeDefaultRecord();
    }
}

void ISaveContainer::ResetData() {
    _record = MakeDefaultRecord();
    _neverSaved = true;
}

void ISaveContainer::Dispose() {
    _subscriptions.Clear();
}

void ISaveContainer::OnSaveDone(eOperationResult, ISaveContainer*, const std::string&) {
    // A save asked for while the last one was being written is still to come.
    _isSaving = _saveAfterRead || (_saveObject && _saveObject->IsSaveWaiting());
}

void ISaveContainer::OnLoadDone(SaveObjectBase::Record, eOperationResult, ISaveContainer*, const std::string&) {
    _isLoading = false;
}

}  // namespace game
