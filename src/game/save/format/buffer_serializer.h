#pragma once

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/field_header.h"
#include "game/save/format/version.h"

namespace game {

/// Writes records in the tagged format into a buffer that a size pass has shown to be large enough.
class BufferSerializer : public IBufferSerializer {
public:
    using IBufferSerializer::WriteObject;

    BufferSerializer(std::span<std::uint8_t> buffer, const IVersion& version);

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
    template <typename T>
    void WriteFixed(FieldId id, eFieldType type, T value);
    void CheckWritable(FieldId id) const;
    int Allot(int size);
    void WriteBytes(std::string_view bytes);
    void WriteRawString(std::string_view text);
    int PushSerializerScope();
    void PopSerializerScope(int scopeOffset);
    int AllotFieldHeader(eFieldType type);
    void InsertFieldHeader(FieldId id, eFieldType type, int size, int headerOffset);

    SerializerScope& InnermostScope() { return _scopes[_openScopeCount - 1]; }
    const SerializerScope& InnermostScope() const { return _scopes[_openScopeCount - 1]; }

    // The records being written, outermost first. Scopes closed stay for the next records at their depth, so that a
    // file of thousands of records does not allocate for each.
    std::vector<SerializerScope> _scopes;
    std::size_t _openScopeCount = 0;
    std::span<std::uint8_t> _buffer;
    int _writeIndex = 0;
    int _openingScopeOffset = 0;
};

}  // namespace game
