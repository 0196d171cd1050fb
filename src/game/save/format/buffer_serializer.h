#pragma once

#include <span>
#include <vector>

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/encoded_records.h"
#include "game/save/format/field_header.h"
#include "game/save/format/version.h"

namespace game {

/// Writes records in the tagged format into a buffer that a size pass has shown to be large enough.
class BufferSerializer : public IBufferSerializer {
public:
    using IBufferSerializer::WriteObject;

    /// With `earlier`, the marked records unchanged since the file's last save are copied from its bytes, and those
    /// written are kept there for the next. `largeObjects` are the objects that the size pass found too long for the
    /// narrow header (see `SizeSerializer::LargeObjects`): their payloads are written behind a wide one from the start,
    /// where any other that turns out long has its finished payload moved to make room for it.
    BufferSerializer(std::span<std::uint8_t> buffer, const IVersion& version, EncodedRecords* earlier = nullptr,
                     std::span<const int> largeObjects = {});

    int SerializedSize() const override { return _writeIndex; }
    void SetSerializedSize(int) override {}

    void WriteInt32(FieldId id, std::int32_t value) override;
    void WriteInt64(FieldId id, std::int64_t value) override;
    void WriteSingle(FieldId id, float value) override;
    void WriteDouble(FieldId id, double value) override;
    void WriteBool(FieldId id, bool value) override;
    void WriteDateTime(FieldId id, engine::DateTime value) override;
    void WriteString(FieldId id, std::string_view value) override;
    void WriteObject(FieldId id, const IBufferSerializable* object, ObjectType objectType) override;

    void CloseBuffer();

private:
    /// The fields of one record being written. An id written twice is found when the record closes: a record whose
    /// ids come in rising order has none twice, and one that comes out of order has its ids sorted once, unless they
    /// come in the very order of the last record at its depth that was sorted and found to have none twice.
    struct OpenRecord {
        void Clear() {
            ids.clear();
            lastId = -1;
            ascending = true;
        }
        void Note(FieldId id) {
            ascending = ascending && id > lastId;
            lastId = id;
            ids.push_back(id);
        }

        int countOffset = 0;
        FieldId lastId = -1;
        bool ascending = true;
        std::vector<FieldId> ids;
        /// Kept from record to record: the ids, in their order, of the last record here whose sort found none twice.
        std::vector<FieldId> checkedOrder;
    };

    template <typename T>
    void WriteFixed(FieldId id, eFieldType type, T value);
    OpenRecord& CheckWritable();
    int Allot(int size);
    void WriteBytes(std::string_view bytes);
    void WriteRawString(std::string_view text);
    int PushSerializerScope();
    void PopSerializerScope();
    void InsertFieldHeader(FieldId id, eFieldType type, int size, int headerOffset);
    /// Whether the object opened after `number` others was found large by the size pass.
    bool IsFoundLarge(int number);

    OpenRecord& InnermostScope() { return _scopes[_openScopeCount - 1]; }

    // The records being written, outermost first. Scopes closed stay for the next records at their depth, so that a
    // file of thousands of records does not allocate for each.
    std::vector<OpenRecord> _scopes;
    std::vector<FieldId> _sortedIds;  // Room for the check of a record whose ids came out of order.
    std::size_t _openScopeCount = 0;
    std::span<std::uint8_t> _buffer;
    int _writeIndex = 0;
    EncodedRecords* _earlier = nullptr;
    EncodedRecords::Cursor _cursor;
    std::span<const int> _largeObjects;
    std::size_t _nextLarge = 0;  // The first of `_largeObjects` not yet opened.
    int _objectsOpened = 0;
};

}  // namespace game
