/*
 * Adds up the bytes a record will take, so that its buffer can be sized before anything is
 * written. Each call adds a header and a payload to one running total, and nested objects recurse
 * through WriteObject on the same total. Objects are numbered as they open, and those needing the
 * wide header are noted by number.
 */
#include "game/save/format/size_serializer.h"

#include <algorithm>

#include "game/save/format/ascii.h"
#include "game/save/format/field_header.h"

namespace game {

void SizeSerializer::WriteInt32(FieldId, std::int32_t value) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::Int32) + sizeof(value);
}

void SizeSerializer::WriteInt64(FieldId, std::int64_t value) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::Int64) + sizeof(value);
}

void SizeSerializer::WriteSingle(FieldId, float value) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::Single) + sizeof(value);
}

void SizeSerializer::WriteDouble(FieldId, double value) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::Double) + sizeof(value);
}

void SizeSerializer::WriteBool(FieldId, bool) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::Bool) + 1;
}

void SizeSerializer::WriteDateTime(FieldId, engine::DateTime) {
    _serializedSize += FieldHeader::SerializedSize(eFieldType::DateTime) + sizeof(std::int64_t);
}

void SizeSerializer::WriteString(FieldId, std::string_view value) {
    const int length = static_cast<int>(EncodedAsciiLength(value));
    // The limit itself is already long: 254 encoded bytes make a String, 255 a LongString.
    const bool isShort = length < FieldHeader::kMaxLengthForString;
    _serializedSize += FieldHeader::SerializedSize(isShort ? eFieldType::String : eFieldType::LongString) + length;
}

void SizeSerializer::WriteObject(FieldId, const IBufferSerializable* object, ObjectType objectType) {
    const int start = _serializedSize;
    // Taken before the object's fields are walked, so a parent numbers lower than its children. A
    // record found unchanged is not walked, and the objects inside it take no number.
    const int number = _objectsOpened++;
    const ChangeMark* mark = object && _earlier ? object->SavedMark() : nullptr;
    const std::span<const std::uint8_t> unchanged =
        mark ? _earlier->Find(mark->Stamp(), _cursor) : std::span<const std::uint8_t>();
    if (!unchanged.empty()) {
        _serializedSize += static_cast<int>(unchanged.size());
    } else if (object) {
        _serializedSize += 1 + static_cast<int>(objectType.name.size()) + SerializerScope::kSerializedSize;
        object->SerializeToBuffer(*this);
    }
    // A null object has a payload of 0 and costs only the narrow header. The object's own header
    // is not yet in this difference, but the headers of its fields are.
    const bool isSmall = _serializedSize - start < FieldHeader::kMaxLengthForObject;
    _serializedSize += FieldHeader::SerializedSize(isSmall ? eFieldType::Object : eFieldType::LargeObject);
    // If objects 0 and 1 are both large and 1 lies inside 0, 1 is inserted first and 0 then goes
    // in front of it.
    if (!isSmall) {
        // An object closes after those inside it, which were opened after it; a file has few large ones.
        _largeObjects.insert(std::ranges::upper_bound(_largeObjects, number), number);
    }
}

}  // namespace game
