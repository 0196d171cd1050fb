#include "game/save/storage/save_object.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace game {

namespace {

/// The rooms of saves whose bytes nobody reads any more, kept for the next saves of the file to write into. A large
/// file's bytes lie in a block of their own, which the heap hands back to the system once it is freed: a save into a
/// new block would pay again for every page of it. Two are kept: a save often comes while the writer still holds both
/// the last save's bytes and those of the save before, which it compares with them, and with one room kept that save
/// found none. Saves give their bytes back from whichever thread lets go of them last; the larger rooms are kept, and
/// a third freed.
class SpareRoom {
public:
    /// A buffer for the next save, with the larger room kept if there is any, which it gives back here when its last
    /// holder lets go of it.
    static std::shared_ptr<SaveBuffer> Take(const std::shared_ptr<SpareRoom>& spare) {
        auto buffer = std::make_unique<SaveBuffer>();
        {
            const std::scoped_lock lock(spare->_mutex);
            buffer->swap(spare->Larger());
        }
        return {buffer.release(), [spare = std::weak_ptr(spare)](SaveBuffer* done) {
                    const std::unique_ptr<SaveBuffer> owned(done);
                    if (const std::shared_ptr<SpareRoom> room = spare.lock()) {
                        room->GiveBack(*owned);
                    }
                }};
    }

    void Free() {
        std::array<SaveBuffer, kRooms> freed;
        const std::scoped_lock lock(_mutex);
        freed.swap(_kept);
    }

private:
    static constexpr std::size_t kRooms = 2;

    SaveBuffer& Larger() { return _kept[0].capacity() >= _kept[1].capacity() ? _kept[0] : _kept[1]; }
    SaveBuffer& Smaller() { return _kept[0].capacity() < _kept[1].capacity() ? _kept[0] : _kept[1]; }

    void GiveBack(SaveBuffer& buffer) {
        // Whichever room is not kept goes with `buffer`, outside the lock.
        const std::scoped_lock lock(_mutex);
        SaveBuffer& smaller = Smaller();
        if (buffer.capacity() > smaller.capacity()) {
            buffer.swap(smaller);
        }
    }

    std::mutex _mutex;
    std::array<SaveBuffer, kRooms> _kept;
};

}  // namespace

/// The frame's saves and the writer's encodings of copies take turns at it.
struct SaveObjectBase::Encoding {
    std::mutex mutex;
    EncodedRecords earlier;
    /// Has a lock of its own, since the bytes of a save may be given back while `mutex` is held, as `earlier` lets go
    /// of them.
    std::shared_ptr<SpareRoom> spare = std::make_shared<SpareRoom>();
};

SaveObjectBase::SaveObjectBase(Version version, const SaveFileInfo& info, ISaveContainer* userData)
    : _version(version),
      _userData(userData),
      _saveOperation(info, [this] { OnSaveCompleted(); }),
      _loadOperation(info, [this] { OnLoadCompleted(); }),
      _encoding(std::make_shared<Encoding>()) {}

SaveObjectBase::~SaveObjectBase() {
    // The writers keep the order of a file's saves, so that these bytes come after the write under way.
    if (_isSaveWaiting) {
        SaveOperation::WriteBehind((engine::UserFolder() / _saveOperation.Filename()).string(),
                                   std::move(_saveOperation.InBuffer));
    }
}

void SaveObjectBase::Save(const IBufferSerializable* record) {
    const auto keepAlive = shared_from_this();
    OnSaveStart.Raise(SaveId());
    try {
        // Into a buffer of its own, so that a failure spoils neither the file nor a write that is still waiting.
        auto bytes = SpareRoom::Take(_encoding->spare);
        {
            const std::scoped_lock lock(_encoding->mutex);
            RecordEncoder()(record, _version, *bytes, _encoding->earlier);
            _encoding->earlier.Adopt(bytes);
        }
        _saveOperation.InBuffer = [bytes = SharedSaveBuffer(std::move(bytes))] { return bytes; };
    } catch (const std::exception& error) {
        engine::LogError("Serialization failed with error \"{}\" the maximum file size might have been reached!",
                         error.what());
        OnSaveDone.Raise(eOperationResult::Other, _userData, SaveId());
        return;
    }
    QueueSave();
}

void SaveObjectBase::SaveCopy(std::shared_ptr<const IBufferSerializable> record) {
    const auto keepAlive = shared_from_this();
    OnSaveStart.Raise(SaveId());
    _saveOperation.InBuffer = [record = std::move(record), encode = RecordEncoder(), version = _version,
                               encoding = _encoding] {
        auto bytes = SpareRoom::Take(encoding->spare);
        const std::scoped_lock lock(encoding->mutex);
        encode(record.get(), version, *bytes, encoding->earlier);
        encoding->earlier.Adopt(bytes);
        return SharedSaveBuffer(std::move(bytes));
    };
    QueueSave();
}

void SaveObjectBase::ForgetEarlierSave() {
    // A copy that the writer encodes after this keeps its own bytes for the save after it.
    const std::scoped_lock lock(_encoding->mutex);
    _encoding->earlier.Forget();
    _encoding->spare->Free();
    _saveOperation.ForgetWrittenBytes();
}

std::size_t SaveObjectBase::EarlierSaveBytes() const {
    const std::scoped_lock lock(_encoding->mutex);
    // Mostly the file's last write is the save that the next one copies from, and is counted once.
    const SaveBuffer* written = _saveOperation.LastWritten();
    const bool isApart = written != nullptr && !_encoding->earlier.Keeps(*written);
    return _encoding->earlier.KeptBytes() + (isApart ? written->size() : 0);
}

void SaveObjectBase::QueueSave() {
    // A write that is queued already will take the new bytes.
    _isSaveWaiting = std::ranges::count(_file.PendingOperations(), &_saveOperation) == 0;
    QueueWaitingOperations();
}

void SaveObjectBase::Load() {
    const auto keepAlive = shared_from_this();
    OnLoadStart.Raise(LoadId());
    if (!std::exchange(_isReading, true)) {
        _isLoadWaiting = true;
        QueueWaitingOperations();
    }
}

void SaveObjectBase::Execute() {
    const auto keepAlive = shared_from_this();
    _file.Execute();
    QueueWaitingOperations();
    ReportWritesOnDisk();
}

void SaveObjectBase::ReportWritesOnDisk() {
    const std::vector<std::string> ended = _saveOperation.TakeSynced();
    for (const std::string& failure : ended) {
        if (!failure.empty()) {
            engine::LogWarning("ERROR HAPPENED WHILE SAVING : {}", failure);
            OnSaveLost.Raise(eOperationResult::Other, _userData, SaveId());
        }
    }
    if (!ended.empty() && !_saveOperation.IsWritingToDisk()) {
        OnSaveOnDisk.Raise(SaveId());
    }
}

void SaveObjectBase::QueueWaitingOperations() {
    if (std::exchange(_isSaveWaiting, false) && !_file.Save(_saveOperation)) {
        _isSaveWaiting = true;
    }
    if (std::exchange(_isLoadWaiting, false) && !_file.Load(_loadOperation)) {
        _isLoadWaiting = true;
    }
}

void SaveObjectBase::SendSaveOperationCallback(const std::string& operationId) {
    const auto keepAlive = shared_from_this();
    OnSaveDone.Raise(eOperationResult::NoData, nullptr, operationId);
}

std::optional<std::string> SaveObjectBase::KeepFileAside() const {
    const engine::Path path = engine::UserFolder() / _saveOperation.Filename();
    engine::Path aside = path.string() + ".damaged";
    std::error_code ignored;
    // Whatever lies there, a pipe or a folder as well as a file.
    for (int number = 2;
         std::filesystem::symlink_status(aside, ignored).type() != std::filesystem::file_type::not_found; ++number) {
        aside = path.string() + ".damaged" + std::to_string(number);
    }
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    if (failure) {
        return std::nullopt;
    }
    return aside.filename().string();
}

void SaveObjectBase::OnSaveCompleted() {
    // InBuffer holds nothing now but the bytes of a later save, which is waiting for its turn.
    OnSaveDone.Raise(_saveOperation.Result(), _userData, SaveId());
}

void SaveObjectBase::OnLoadCompleted() {
    _isReading = false;
    const SaveBuffer bytes = std::exchange(_loadOperation.OutBuffer, {});
    eOperationResult result = _loadOperation.Result();
    Record record;
    if (_loadOperation.Succeeded()) {
        record = Deserialize(bytes);
        if (!record) {
            result = bytes.empty() ? eOperationResult::NoData : eOperationResult::Corrupted;
        }
    }
    OnLoadDone.Raise(record, result, _userData, LoadId());
}

SaveObjectBase::Record SaveObjectBase::Deserialize(const SaveBuffer& bytes) const {
    Version storedVersion;
    storedVersion.SetFrom(bytes);
    if (!_version.IsCompatible(storedVersion)) {
        engine::LogWarning("Incompatible save data, save data will be recreated");
        return nullptr;
    }
    try {
        BufferDeserializer reader(bytes);
        return Decode(reader);
    } catch (const std::exception& error) {
        engine::LogWarning("{}: {}", _loadOperation.Filename(), error.what());
        return nullptr;
    }
}

}  // namespace game
