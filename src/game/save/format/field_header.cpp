/*
 * Converts field headers to and from bytes: a word that packs id and type, followed by a length
 * for texts and objects only. Writing and reading both take the header's width from
 * SerializedSize, so the two must agree on each type. When a record is read, its SerializerScope
 * takes the field count first, then gathers the headers through Add, which keeps them sorted by id
 * so that Find can search by halves.
 */
#include "game/save/format/field_header.h"

#include <algorithm>

#include "game/save/format/little_endian.h"

namespace game {
namespace {

constexpr int kHeaderWordSize = FieldHeader::kIdAndTypeSize;

[[noreturn]] void ThrowUnhandledType(const FieldHeader& header) {
    throw BufferSerializationException("Unhandled field type: " + std::string(engine::EnumName(header.type)) +
                                       " for FieldId: " + FourCC::FromInt(header.id));
}

}  // namespace

// Gives the header's width without the payload. Zero marks a type that has no header form, which
// SerializeToBuffer relies on to refuse it.
int FieldHeader::SerializedSize(eFieldType type) {
    switch (type) {
        case eFieldType::Int32:
        case eFieldType::Int64:
        case eFieldType::Single:
        case eFieldType::Double:
        case eFieldType::Bool:
        case eFieldType::DateTime:
            return kHeaderWordSize;
        case eFieldType::String:
            return kHeaderWordSize + sizeof(std::uint8_t);
        case eFieldType::LongString:
        case eFieldType::Object:
            return kHeaderWordSize + sizeof(std::uint16_t);
        case eFieldType::LargeObject:
            return kHeaderWordSize + sizeof(std::int32_t);
        default:
            return 0;
    }
}

// The type is checked before the first store, so a refused header leaves the buffer untouched. The
// size is cut to the width of its type, so the caller must pick one that fits: 300 stored as a
// String would become 44.
void FieldHeader::SerializeToBuffer(std::span<std::uint8_t> buffer, int writeIndex) const {
    if (SerializedSize(type) == 0) {
        ThrowUnhandledType(*this);
    }
    StoreLittleEndian(buffer, writeIndex, IdAndType(id, type));

    const int sizeIndex = writeIndex + kHeaderWordSize;
    if (type == eFieldType::String) {
        StoreLittleEndian(buffer, sizeIndex, static_cast<std::uint8_t>(size));
    } else if (type == eFieldType::LongString || type == eFieldType::Object) {
        StoreLittleEndian(buffer, sizeIndex, static_cast<std::uint16_t>(size));
    } else if (type == eFieldType::LargeObject) {
        StoreLittleEndian<std::int32_t>(buffer, sizeIndex, size);
    }
}

// Leaves `offset` at the first payload byte, just past the header. Fixed types get their size from
// the type alone, and an unknown type throws.
void FieldHeader::DeserializeFromBuffer(std::span<const std::uint8_t> buffer, int readIndex) {
    const auto word = LoadLittleEndian<std::uint32_t>(buffer, readIndex);
    id = static_cast<FieldId>(word & kFieldIdMask);
    type = TypeOf(word);
    offset = readIndex + SerializedSize(type);

    const int sizeIndex = readIndex + kHeaderWordSize;
    switch (type) {
        case eFieldType::Int32:
        case eFieldType::Single:
            size = sizeof(std::int32_t);
            break;
        case eFieldType::Int64:
        case eFieldType::Double:
        case eFieldType::DateTime:
            size = sizeof(std::int64_t);
            break;
        case eFieldType::Bool:
            size = 1;
            break;
        case eFieldType::String:
            size = LoadLittleEndian<std::uint8_t>(buffer, sizeIndex);
            break;
        case eFieldType::LongString:
        case eFieldType::Object:
            size = LoadLittleEndian<std::uint16_t>(buffer, sizeIndex);
            break;
        case eFieldType::LargeObject:
            size = LoadLittleEndian<std::int32_t>(buffer, sizeIndex);
            break;
        default:
            ThrowUnhandledType(*this);
    }
}

void SerializerScope::SerializeToBuffer(std::span<std::uint8_t> buffer, int writeIndex) const {
    StoreLittleEndian<std::int32_t>(buffer, writeIndex, numFields);
}

// Starts the scope afresh with no headers, whatever it held before. The clamp bounds only the
// reservation: a count of 1000 reserves 64 and a negative one 0, while `numFields` keeps the value
// as read.
void SerializerScope::DeserializeFromBuffer(std::span<const std::uint8_t> buffer, int readIndex) {
    constexpr int kMostFieldsReserved = 64;  // The count is not to be trusted with an allocation.
    numFields = LoadLittleEndian<std::int32_t>(buffer, readIndex);
    _fieldHeaders.clear();
    _fieldHeaders.reserve(std::clamp(numFields, 0, kMostFieldsReserved));
}

// Returns false for an id already there and leaves the list as it was. With ids 2 and 5, adding 7
// appends, adding 3 inserts before 5, and adding 5 is refused.
bool SerializerScope::Add(const FieldHeader& header) {
    if (_fieldHeaders.empty() || _fieldHeaders.back().id < header.id) {
        _fieldHeaders.push_back(header);
        return true;
    }
    // This cannot give the end, as the last id is known to be no less than the new one.
    const auto place = std::ranges::lower_bound(_fieldHeaders, header.id, {}, &FieldHeader::id);
    if (place->id == header.id) {
        return false;
    }
    _fieldHeaders.insert(place, header);
    return true;
}

// The pointer leads into the vector, so it holds only until the next Add or DeserializeFromBuffer.
// An id above the last one is answered without a search.
const FieldHeader* SerializerScope::Find(FieldId id) const {
    // Records mostly write their fields in the order of their ids.
    if (_fieldHeaders.empty() || _fieldHeaders.back().id < id) {
        return nullptr;
    }
    const auto place = std::ranges::lower_bound(_fieldHeaders, id, {}, &FieldHeader::id);
    return place != _fieldHeaders.end() && place->id == id ? &*place : nullptr;
}

}  // namespace game
