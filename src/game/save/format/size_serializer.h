#pragma once

#include <span>
#include <vector>

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/encoded_records.h"

namespace game {

/// Walks a record as the writer will and only adds up the bytes.
class SizeSerializer : public IBufferSerializer {
public:
    using IBufferSerializer::WriteObject;

    /// With `earlier`, a marked record unchanged since the file's last save counts the bytes it had there.
    explicit SizeSerializer(const EncodedRecords* earlier = nullptr) : _earlier(earlier) {}

    int SerializedSize() const override { return _serializedSize; }
    void SetSerializedSize(int size) override { _serializedSize = size; }

    void WriteInt32(FieldId id, std::int32_t value) override;
    void WriteInt64(FieldId id, std::int64_t value) override;
    void WriteSingle(FieldId id, float value) override;
    void WriteDouble(FieldId id, double value) override;
    void WriteBool(FieldId id, bool value) override;
    void WriteDateTime(FieldId id, engine::DateTime value) override;
    void WriteString(FieldId id, std::string_view value) override;
    void WriteObject(FieldId id, const IBufferSerializable* object, ObjectType objectType) override;

    /// The objects whose payloads are too long for the narrow header, each by the number of objects opened before it,
    /// in rising order: the writer walks the record in the same order and gives them their wide headers up front.
    std::span<const int> LargeObjects() const { return _largeObjects; }

private:
    static constexpr int kFileHeaderSize = 12;

    int _serializedSize = kFileHeaderSize;
    const EncodedRecords* _earlier = nullptr;
    EncodedRecords::Cursor _cursor;
    int _objectsOpened = 0;
    std::vector<int> _largeObjects;
};

}  // namespace game
