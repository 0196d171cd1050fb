#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "game/save/format/record_file.h"
#include "game/save/storage/save_file.h"

namespace game {

class ISaveContainer;

/// Binds one kind of record to one file, and reports the start and end of every save and load. A save or load that
/// finds the file busy waits for its turn. Always owned by a `shared_ptr`, since a handler may let go of it.
class SaveObjectBase : public std::enable_shared_from_this<SaveObjectBase> {
public:
    using Record = std::shared_ptr<IBufferSerializable>;

    /// A save still waiting for the file when this goes is handed to the writers, to follow the write under way.
    virtual ~SaveObjectBase();

    void Save(const IBufferSerializable* record);
    /// Saves a record that nothing changes any more. The writer encodes it just before it writes it, so that the frame
    /// pays only for the copy handed in; a failure to encode it is told as a write that could not reach the disk.
    void SaveCopy(std::shared_ptr<const IBufferSerializable> record);
    void Load();
    void Execute();
    bool HasPendingOperations() const { return _file.HasPendingOperations() || _isSaveWaiting || _isLoadWaiting; }
    bool IsReading() const { return _isReading; }
    /// A later save waits for the write under way to end.
    bool IsSaveWaiting() const { return _isSaveWaiting; }
    /// Whether a save that has ended for the game is not yet on the disk.
    bool IsWritingToDisk() const { return _saveOperation.IsWritingToDisk(); }
    /// Lets go of what the last save wrote, kept for the next one to copy the records unchanged since and to be
    /// compared with it: the next save writes them all anew, to the same bytes, and puts them in the file.
    void ForgetEarlierSave();
    /// How many bytes of the last save, and of the file's last write, are kept for the next one.
    std::size_t EarlierSaveBytes() const;

    /// Reports a failed save without touching the file.
    void SendSaveOperationCallback(const std::string& operationId);
    void DispatchLoadReadyToEnd() { OnLoadReadyToEnd.Raise(); }
    /// Renames the file, if there is one, so that a fresh record does not replace what may yet be rescued. Returns the
    /// name that it now has, or nothing when there was no file to move.
    std::optional<std::string> KeepFileAside() const;
    const std::string& Filename() const { return _loadOperation.Filename(); }
    /// Why the last read failed, in the system's words.
    const std::string& ReadError() const { return _loadOperation.ReadError(); }

    // The texts are operation ids: "Save_" or "Load_" and the file name.
    engine::Event<const std::string&> OnSaveStart;
    engine::Event<eOperationResult, ISaveContainer*, const std::string&> OnSaveDone;
    engine::Event<const std::string&> OnLoadStart;
    engine::Event<Record, eOperationResult, ISaveContainer*, const std::string&> OnLoadDone;
    engine::Event<> OnLoadReadyToEnd;
    /// Once every save that has ended is on the disk, or has failed there: what the player may be told is saved.
    engine::Event<const std::string&> OnSaveOnDisk;
    /// A save that ended for the game and then could not reach the disk; the file stays as it was.
    engine::Event<eOperationResult, ISaveContainer*, const std::string&> OnSaveLost;

protected:
    SaveObjectBase(Version version, const SaveFileInfo& info, ISaveContainer* userData);

    /// Fills the buffer with the bytes of a file that holds the record. A plain function, since the writer may call it
    /// after this object has gone.
    using Encoder = void (*)(const IBufferSerializable* record, const Version& version, SaveBuffer& buffer,
                             EncodedRecords& earlier);
    virtual Encoder RecordEncoder() const = 0;
    virtual Record Decode(IBufferDeserializer& reader) const = 0;

private:
    std::string SaveId() const { return "Save_" + _saveOperation.Filename(); }
    std::string LoadId() const { return "Load_" + _loadOperation.Filename(); }
    void QueueSave();
    void QueueWaitingOperations();
    void OnSaveCompleted();
    void OnLoadCompleted();
    void ReportWritesOnDisk();
    Record Deserialize(const SaveBuffer& bytes) const;

    Version _version;
    ISaveContainer* _userData;
    SaveOperation _saveOperation;
    LoadOperation _loadOperation;
    SaveFile _file;
    /// What the last save wrote, for the next one to copy the records that have not changed since; shared with the
    /// writer that encodes a copy.
    struct Encoding;
    std::shared_ptr<Encoding> _encoding;
    bool _isSaveWaiting = false;
    bool _isLoadWaiting = false;
    bool _isReading = false;
};

/// The save object of records of type `T`.
template <typename T>
class SaveObject : public SaveObjectBase {
public:
    SaveObject(Version version, const SaveFileInfo& info, ISaveContainer* userData = nullptr)
        : SaveObjectBase(version, info, userData) {}

private:
    static void EncodeAs(const IBufferSerializable* record, const Version& version, SaveBuffer& buffer,
                         EncodedRecords& earlier) {
        EncodeRecord(static_cast<const T*>(record), version, buffer, &earlier);
    }

    Encoder RecordEncoder() const override { return &EncodeAs; }

    Record Decode(IBufferDeserializer& reader) const override {
        return reader.ReadRequiredObject<T>(kSaveObjectFieldId);
    }
};

}  // namespace game
