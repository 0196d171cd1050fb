#pragma once

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/field_header.h"
#include "game/save/format/version.h"

namespace game {

/// Reads the tagged format. It trusts nothing in the buffer, which must outlive it.
class BufferDeserializer : public IBufferDeserializer {
public:
    explicit BufferDeserializer(std::span<const std::uint8_t> buffer);

    const game::Version& Version() const override { return _version; }
    void SetVersion(const game::Version& version) override { _version = version; }
    int SerializerVersion() const { return _serializerVersion; }

    bool HasField(FieldId id) const override;
    std::int32_t ReadInt32(FieldId id) override;
    std::int64_t ReadInt64(FieldId id) override;
    float ReadSingle(FieldId id) override;
    double ReadDouble(FieldId id) override;
    bool ReadBool(FieldId id) override;
    engine::DateTime ReadDateTime(FieldId id) override;
    std::string ReadString(FieldId id) override;
    int ReadCount(FieldId id) override;

private:
    bool OpenObject(FieldId id, std::string_view typeName) override;
    bool HoldsObjectOfType(FieldId id, std::string_view typeName) const override;
    void CloseObject() override;

    void PushSerializerScope(int offset, int end);
    /// The stored type name of a record field; empty for an empty field.
    std::span<const std::uint8_t> ObjectTypeName(const FieldHeader& field) const;
    FieldHeader Field(FieldId id, eFieldType type, eFieldType widerType = eFieldType::None) const;

    std::span<const std::uint8_t> _buffer;
    std::vector<SerializerScope> _openScopes;
    game::Version _version;
    int _serializerVersion = 0;
};

}  // namespace game
