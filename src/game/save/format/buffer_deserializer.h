#pragma once

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/field_header.h"
#include "game/save/format/version.h"

namespace game {

/// Hears each comparison that a read makes between a length and that of the whole buffer, and the answer. Two reads of
/// buffers that agree on their bytes and get the same answers take the same path, so one read of a file cut short
/// shows which other cuts of it read the same way.
class IBufferLengthWitness {
public:
    virtual ~IBufferLengthWitness() = default;

    /// Whether the buffer holds at least `length` bytes.
    virtual void Compared(std::size_t length, bool holds) = 0;
};

/// Reads the tagged format. It trusts nothing in the buffer, which must outlive it. The length of the buffer steers a
/// read only through `Fits`, where a witness hears it: it is compared there, and taken into nothing else.
class BufferDeserializer : public IBufferDeserializer {
public:
    explicit BufferDeserializer(std::span<const std::uint8_t> buffer, IBufferLengthWitness* witness = nullptr);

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

    /// Whether `end` lies within `limit`, an end in the buffer.
    bool Fits(std::size_t end, std::size_t limit) const;
    /// A number at `index` of `bytes`, which start where the buffer does.
    template <typename T>
    T Load(std::span<const std::uint8_t> bytes, std::size_t index) const;
    void PushSerializerScope(int offset, int end);
    /// The stored type name of a record field; empty for an empty field.
    std::span<const std::uint8_t> ObjectTypeName(const FieldHeader& field) const;
    FieldHeader Field(FieldId id, eFieldType type, eFieldType widerType = eFieldType::None) const;

    const SerializerScope& OpenScope() const { return _openScopes[_depth - 1]; }

    std::span<const std::uint8_t> _buffer;
    IBufferLengthWitness* _witness;
    /// The open scopes are the first `_depth`; those past them are kept for the storage of their headers.
    std::vector<SerializerScope> _openScopes;
    std::size_t _depth = 0;
    /// The headers of the record being opened, in the order stored; kept for its storage.
    std::vector<FieldHeader> _headers;
    game::Version _version;
    int _serializerVersion = 0;
};

}  // namespace game
