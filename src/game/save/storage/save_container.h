#pragma once

#include <typeinfo>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/save/storage/save_object.h"

namespace game {

/// Holds one of a user's live records and, while saving is on, the save object of its file.
class ISaveContainer : public engine::Trackable {
public:
    /// The record must reach its file at the session's next first-save pass.
    bool NeverSaved() const { return _neverSaved; }
    void SetNeverSaved(bool neverSaved) { _neverSaved = neverSaved; }
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool isLoading) { _isLoading = isLoading; }
    bool IsSaving() const { return _isSaving; }
    void SetIsSaving(bool isSaving) { _isSaving = isSaving; }
    virtual const std::type_info& ContainerSaveType() const = 0;

    const std::shared_ptr<SaveObjectBase>& SaveObject() const { return _saveObject; }
    void SetSaveObject(std::shared_ptr<SaveObjectBase> saveObject);
    void SetRecord(SaveObjectBase::Record record) { _record = std::move(record); }

    /// False without a save object.
    bool Save();
    void Load();
    void Execute();
    void DispatchLoadReadyToEnd();
    void Clear();
    void ResetData();
    void DisableSave() { SetSaveObject(nullptr); }
    /// What the last save wrote is let go of, once the record's mode is left; nothing without a save object.
    void ForgetEarlierSave() const;
    void Dispose();

protected:
    explicit ISaveContainer(bool initSaveData) : _initSaveData(initSaveData) {}

    virtual SaveObjectBase::Record MakeDefaultRecord() const = 0;
    const SaveObjectBase::Record& Record() const { return _record; }

private:
    void OnSaveDone(eOperationResult result, ISaveContainer* userData, const std::string& operationId);
    void OnLoadDone(SaveObjectBase::Record record, eOperationResult result, ISaveContainer* userData,
                    const std::string& operationId);

    SaveObjectBase::Record _record;
    std::shared_ptr<SaveObjectBase> _saveObject;
    bool _neverSaved = false;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _saveAfterRead = false;
    bool _initSaveData;
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
};

/// The container of a record of type `T`.
template <typename T>
class SaveContainer : public ISaveContainer {
public:
    explicit SaveContainer(bool initSaveData) : ISaveContainer(initSaveData) { Clear(); }

    const std::type_info& ContainerSaveType() const override { return typeid(T); }
    std::shared_ptr<T> SaveData() const { return std::static_pointer_cast<T>(Record()); }
    /// The record itself, for the look-ups that run many times a game and need no share of it.
    T* Peek() const { return static_cast<T*>(Record().get()); }

private:
    SaveObjectBase::Record MakeDefaultRecord() const override { return std::make_shared<T>(); }
};

}  // namespace game
