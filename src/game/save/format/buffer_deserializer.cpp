/*
 * Reads a tagged buffer by indexing one record at a time. The constructor takes the versions and
 * opens the root record; each opened object pushes a scope, and closing it returns to its parent.
 * Opening a scope walks its field headers and checks their extents, so the typed reads only look
 * up an id in the innermost scope, check its type and decode the bytes at its offset.
 */
#include "game/save/format/buffer_deserializer.h"

#include <algorithm>

#include "game/save/format/ascii.h"
#include "game/save/format/little_endian.h"

namespace game {
namespace {

constexpr int kRootScopeOffset = 8;
// Keeps the buffer's size within an int, the type in which scopes take their offsets and ends.
constexpr std::size_t kLargestBuffer = 1 << 30;

}  // namespace

BufferDeserializer::BufferDeserializer(std::span<const std::uint8_t> buffer, IBufferLengthWitness* witness)
    : _buffer(buffer), _witness(witness) {
    // Put as whether one byte more than the limit fits, so that this test too goes through the
    // witness. A buffer of exactly the limit is accepted.
    if (Fits(kLargestBuffer + 1, buffer.size())) {
        throw BufferCorruptedException("The buffer is too large");
    }
    // A buffer too short for a version has an invalid one.
    _version.SetFrom(Fits(game::Version::kSizeofVersion, buffer.size()) ? buffer : std::span<const std::uint8_t>());
    _serializerVersion = Load<std::int32_t>(buffer, game::Version::kSizeofVersion);
    PushSerializerScope(kRootScopeOffset, static_cast<int>(buffer.size()));
}

bool BufferDeserializer::HasField(FieldId id) const {
    return OpenScope().Find(id) != nullptr;
}

std::int32_t BufferDeserializer::ReadInt32(FieldId id) {
    return Load<std::int32_t>(_buffer, Field(id, eFieldType::Int32).offset);
}

std::int64_t BufferDeserializer::ReadInt64(FieldId id) {
    return Load<std::int64_t>(_buffer, Field(id, eFieldType::Int64).offset);
}

float BufferDeserializer::ReadSingle(FieldId id) {
    return Load<float>(_buffer, Field(id, eFieldType::Single).offset);
}

double BufferDeserializer::ReadDouble(FieldId id) {
    return Load<double>(_buffer, Field(id, eFieldType::Double).offset);
}

bool BufferDeserializer::ReadBool(FieldId id) {
    return _buffer[Field(id, eFieldType::Bool).offset] != 0;
}

engine::DateTime BufferDeserializer::ReadDateTime(FieldId id) {
    const auto ticks = Load<std::int64_t>(_buffer, Field(id, eFieldType::DateTime).offset);
    // The ticks come straight from the buffer, so they are tested before a DateTime is made of
    // them.
    if (!engine::DateTime::IsValidTicks(ticks)) {
        ThrowCorrupt("Impossible date", id);
    }
    return engine::DateTime(ticks);
}

std::string BufferDeserializer::ReadString(FieldId id) {
    const FieldHeader field = Field(id, eFieldType::String, eFieldType::LongString);
    return DecodeAscii(_buffer.subspan(field.offset, field.size));
}

int BufferDeserializer::ReadCount(FieldId id) {
    const int count = ReadInt32(id);
    // A count may not exceed the number of fields in the open record, which bounds it by data
    // really present: in a record of 5 fields, 6 throws, 5 passes and -1 reads as 0.
    if (count > OpenScope().numFields) {
        ThrowCorrupt("Impossible count", id);
    }
    return std::max(count, 0);
}

std::span<const std::uint8_t> BufferDeserializer::ObjectTypeName(const FieldHeader& field) const {
    if (field.size == 0) {
        return {};
    }
    // One byte holds the name's length, and the name must end within the field: in a field of 5
    // bytes it can be at most 4.
    const int nameLength = _buffer[field.offset];
    if (!Fits(field.offset + 1 + nameLength, field.offset + field.size)) {
        ThrowCorrupt("Unexpected end of record", field.id);
    }
    return _buffer.subspan(field.offset + 1, nameLength);
}

bool BufferDeserializer::OpenObject(FieldId id, std::string_view typeName) {
    const FieldHeader field = Field(id, eFieldType::Object, eFieldType::LargeObject);
    // An empty field pushes no scope, so CloseObject must be called only after a true result.
    if (field.size == 0) {
        return false;
    }
    const auto storedName = ObjectTypeName(field);
    if (!std::ranges::equal(storedName, typeName)) {
        throw BufferSerializationException("Incorrect object type specified: " + std::string(typeName));
    }
    // The nested record follows the length byte and the name. A field at offset 100 with 60 bytes
    // and a name of 15 gets a scope from 116 to 160.
    PushSerializerScope(field.offset + 1 + static_cast<int>(storedName.size()), field.offset + field.size);
    return true;
}

bool BufferDeserializer::HoldsObjectOfType(FieldId id, std::string_view typeName) const {
    const FieldHeader field = Field(id, eFieldType::Object, eFieldType::LargeObject);
    // The size is tested first, as an empty field yields an empty name, which would equal an empty
    // typeName.
    return field.size > 0 && std::ranges::equal(ObjectTypeName(field), typeName);
}

void BufferDeserializer::CloseObject() {
    // The scope stays in the list, so that the next object opened at this depth reuses its headers' storage.
    --_depth;
}

bool BufferDeserializer::Fits(std::size_t end, std::size_t limit) const {
    const bool fits = end <= limit;
    // Limits inside the buffer come from its bytes, not from its length, so the witness need not
    // hear of them.
    if (_witness != nullptr && limit == _buffer.size()) {
        _witness->Compared(end, fits);
    }
    return fits;
}

template <typename T>
T BufferDeserializer::Load(std::span<const std::uint8_t> bytes, std::size_t index) const {
    if (!Fits(index + sizeof(T), bytes.size())) {
        throw BufferCorruptedException("Unexpected end of buffer");
    }
    return LoadLittleEndian<T>(bytes, index);
}

void BufferDeserializer::PushSerializerScope(int offset, int end) {
    const auto bytes = _buffer.first(end);
    if (_depth == _openScopes.size()) {
        _openScopes.emplace_back();
    }
    // The reference is taken only after the list has grown, since growing may move the scopes.
    SerializerScope& scope = _openScopes[_depth++];
    scope.Clear();
    // Called for its check alone: it throws if the scope's first four bytes pass the end, before
    // they are read below.
    Load<std::int32_t>(bytes, offset);
    scope.DeserializeFromBuffer(bytes, offset);
    if (scope.numFields < 0) {
        throw BufferCorruptedException("Unexpected field");
    }

    int position = offset + SerializerScope::kSerializedSize;
    std::vector<FieldHeader>& headers = _headers;
    headers.clear();
    bool ascending = true;
    // The count is unverified, so no storage is reserved for it; one that is too large runs into
    // the end of the record and throws.
    for (int index = 0; index < scope.numFields; ++index) {
        // The first word of a header gives its type, and so the header's length.
        const eFieldType type = FieldHeader::TypeOf(Load<std::uint32_t>(bytes, position));
        if (!Fits(position + FieldHeader::SerializedSize(type), end)) {
            throw BufferCorruptedException("Unexpected end of buffer");
        }
        FieldHeader& header = headers.emplace_back();
        header.DeserializeFromBuffer(bytes, position);
        if (header.size < 0 || !Fits(header.offset + header.size, end)) {
            ThrowCorrupt("Unexpected end of buffer", header.id);
        }
        // The comparison is strict, so equal ids also lead to the sort, which puts them side by
        // side; Add then refuses the second.
        ascending = ascending && (headers.size() == 1 || headers[headers.size() - 2].id < header.id);
        // Each field's data lies between its own header and the next, so the next header starts
        // where this data ends.
        position = header.offset + header.size;
    }

    // Sorted first, so that no order of ids makes the indexing slow. Records mostly write their fields in the order
    // of their ids, with none repeated, and those need no sort.
    if (!ascending) {
        std::ranges::sort(headers, {}, &FieldHeader::id);
    }
    for (const FieldHeader& header : headers) {
        if (!scope.Add(header)) {
            ThrowCorrupt("Repeated id", header.id);
        }
    }
}

FieldHeader BufferDeserializer::Field(FieldId id, eFieldType type, eFieldType widerType) const {
    const FieldHeader* header = OpenScope().Find(id);
    if (!header) {
        throw BufferSerializationException("Field not found: " + FourCC::FromInt(id));
    }
    // Strings and objects are stored under either of two types, and their readers pass both.
    if (header->type != type && header->type != widerType) {
        throw BufferSerializationException("Incorrect field type for field: " + FourCC::FromInt(id) +
                                           " Expected: " + std::string(engine::EnumName(type)));
    }
    return *header;
}

}  // namespace game
