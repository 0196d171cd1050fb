/*
 * Encodes records into a fixed buffer: a version, the serializer version, then a root scope that
 * begins with its field count. Allot claims space by moving one write index, while field counts
 * and the headers of texts and objects are reserved first and filled in once known. WriteObject
 * recurses through the record's own SerializeToBuffer, with one scope on the stack per open
 * record. CloseBuffer has to come last, since the root's count is stored only then.
 */
#include "game/save/format/buffer_serializer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "game/save/format/ascii.h"
#include "game/save/format/little_endian.h"

namespace game {

// Opens the root scope at once, so fields can be written straight after construction. BeginWrite
// clears only the newly kept payloads; those of the last save can still be found.
BufferSerializer::BufferSerializer(std::span<std::uint8_t> buffer, const IVersion& version, EncodedRecords* earlier,
                                   std::span<const int> largeObjects)
    : _buffer(buffer), _earlier(earlier), _largeObjects(largeObjects) {
    if (_earlier) {
        _earlier->BeginWrite();
    }
    // A version may fill less than its room, whose other bytes are then zero whatever the buffer held.
    const int versionOffset = Allot(Version::kSizeofVersion);
    std::fill_n(_buffer.begin() + versionOffset, Version::kSizeofVersion, std::uint8_t{0});
    version.Serialize(_buffer.subspan(versionOffset));
    StoreLittleEndian(_buffer, Allot(sizeof(std::int32_t)), static_cast<std::int32_t>(eSerializerVersion::Latest));
    PushSerializerScope();
}

// No size is stored, since the reader derives it from the type. The parts are copied bytewise
// because texts of any length may come before, so the offset need not be aligned.
template <typename T>
void BufferSerializer::WriteFixed(FieldId id, eFieldType type, T value) {
    // A fixed field's header is its id and type alone, and its payload follows it.
    OpenRecord& record = CheckWritable();
    const int offset = Allot(FieldHeader::kIdAndTypeSize + sizeof(T));
    const std::uint32_t word = FieldHeader::IdAndType(id, type);
    std::memcpy(&_buffer[offset], &word, sizeof(word));
    std::memcpy(&_buffer[offset + FieldHeader::kIdAndTypeSize], &value, sizeof(T));
    record.Note(id);
}

void BufferSerializer::WriteInt32(FieldId id, std::int32_t value) {
    WriteFixed(id, eFieldType::Int32, value);
}

void BufferSerializer::WriteInt64(FieldId id, std::int64_t value) {
    WriteFixed(id, eFieldType::Int64, value);
}

void BufferSerializer::WriteSingle(FieldId id, float value) {
    WriteFixed(id, eFieldType::Single, value);
}

void BufferSerializer::WriteDouble(FieldId id, double value) {
    WriteFixed(id, eFieldType::Double, value);
}

void BufferSerializer::WriteBool(FieldId id, bool value) {
    WriteFixed<std::uint8_t>(id, eFieldType::Bool, value ? 1 : 0);
}

void BufferSerializer::WriteDateTime(FieldId id, engine::DateTime value) {
    WriteFixed<std::int64_t>(id, eFieldType::DateTime, value.Ticks());
}

void BufferSerializer::WriteString(FieldId id, std::string_view value) {
    CheckWritable();
    // Where char is signed, a byte such as 0xE9 is negative and would pass as ASCII without the
    // cast.
    const bool isAscii = std::ranges::all_of(value, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string converted = isAscii ? std::string() : EncodeAscii(value);
    const std::string_view ascii = isAscii ? value : std::string_view(converted);
    if (ascii.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw BufferSerializationException("Text is too long for field: " + FourCC::FromInt(id));
    }
    const int length = static_cast<int>(ascii.size());
    const eFieldType type = length < FieldHeader::kMaxLengthForString ? eFieldType::String : eFieldType::LongString;
    const int headerOffset = Allot(FieldHeader::SerializedSize(type));
    WriteBytes(ascii);
    InsertFieldHeader(id, type, length, headerOffset);
}

// Reserves a header, puts the payload behind it by copy or by recursion, and fills the header in
// once the size is known. A null object leaves a header with size 0 and no payload. An object of a
// class derived from the declared one is refused too.
void BufferSerializer::WriteObject(FieldId id, const IBufferSerializable* object, ObjectType objectType) {
    CheckWritable();
    if (object && typeid(*object) != objectType.type) {
        throw BufferSerializationException("Incorrect object type specified: " + std::string(objectType.name));
    }
    // A long payload that had to move would be written twice over, and once for each long record around it: a file
    // of a franchise's history has several such levels.
    const eFieldType reserved = IsFoundLarge(_objectsOpened++) ? eFieldType::LargeObject : eFieldType::Object;
    const int headerOffset = Allot(FieldHeader::SerializedSize(reserved));
    const int payloadStart = _writeIndex;
    // Taken before the payload is written, so that a later move shifts just the payloads kept from
    // inside this one.
    const std::size_t keptBefore = _earlier ? _earlier->KeptCount() : 0;
    const ChangeMark* mark = object && _earlier ? object->SavedMark() : nullptr;
    const std::span<const std::uint8_t> unchanged =
        mark ? _earlier->Find(mark->Stamp(), _cursor) : std::span<const std::uint8_t>();
    // A payload holds at least a type name's length and a field count, so an empty span can only
    // mean that none was found.
    if (!unchanged.empty()) {
        const int offset = Allot(static_cast<int>(unchanged.size()));
        std::memcpy(&_buffer[offset], unchanged.data(), unchanged.size());
    } else if (object) {
        WriteRawString(objectType.name);
        PushSerializerScope();
        object->SerializeToBuffer(*this);
        PopSerializerScope();
        // A record whose number is still set, but whose bytes were not found, is kept under that
        // same number.
        if (mark && mark->Stamp() == 0) {
            mark->SetStamp(EncodedRecords::NewStamp());
        }
    }

    const int size = _writeIndex - payloadStart;
    const eFieldType type = size < FieldHeader::kMaxLengthForObject ? eFieldType::Object : eFieldType::LargeObject;
    // Headers hold sizes and never positions, so a finished payload can move to fit the header it needs, should the
    // size pass not have foreseen it.
    const int shift = FieldHeader::SerializedSize(type) - FieldHeader::SerializedSize(reserved);
    if (shift > 0) {
        Allot(shift);
    } else {
        _writeIndex += shift;
    }
    if (shift != 0) {
        std::memmove(&_buffer[payloadStart + shift], &_buffer[payloadStart], size);
        if (_earlier) {
            _earlier->MoveKept(keptBefore, shift);
        }
    }
    InsertFieldHeader(id, type, size, headerOffset);
    if (mark) {
        _earlier->Keep(mark->Stamp(), payloadStart + shift, size);
    }
}

// Moves forward through the list only, so the list must be ascending and the numbers asked for
// must rise. With 3 and 7 listed, number 5 skips 3, stops at 7 and gives false; number 7 then
// gives true.
bool BufferSerializer::IsFoundLarge(int number) {
    while (_nextLarge < _largeObjects.size() && _largeObjects[_nextLarge] < number) {
        ++_nextLarge;
    }
    return _nextLarge < _largeObjects.size() && _largeObjects[_nextLarge] == number;
}

void BufferSerializer::CloseBuffer() {
    if (_openScopeCount == 0) {
        throw BufferClosedException();
    }
    PopSerializerScope();
}

// The reference points into `_scopes` and may dangle once a nested scope is pushed, so use it only
// while no record is opened.
BufferSerializer::OpenRecord& BufferSerializer::CheckWritable() {
    if (_openScopeCount == 0) {
        throw BufferClosedException();
    }
    return InnermostScope();
}

// Returns where the claimed bytes start: with the index at 10, a size of 4 gives 10 and leaves 14.
// On failure the index stays put.
int BufferSerializer::Allot(int size) {
    if (static_cast<std::size_t>(_writeIndex) + size > _buffer.size()) {
        throw BufferSerializationException("The buffer is too small");
    }
    _writeIndex += size;
    return _writeIndex - size;
}

void BufferSerializer::WriteBytes(std::string_view bytes) {
    const int offset = Allot(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), _buffer.begin() + offset);
}

void BufferSerializer::WriteRawString(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw BufferSerializationException("Type name is too long: " + std::string(text));
    }
    StoreLittleEndian(_buffer, Allot(1), static_cast<std::uint8_t>(text.size()));
    WriteBytes(text);
}

// Only room for the field count is claimed here; PopSerializerScope stores the count. Clearing a
// reused scope leaves its checked order in place for the comparison there.
int BufferSerializer::PushSerializerScope() {
    if (_openScopeCount == _scopes.size()) {
        _scopes.emplace_back();
    } else {
        _scopes[_openScopeCount].Clear();
    }
    OpenRecord& record = _scopes[_openScopeCount++];
    record.countOffset = Allot(SerializerScope::kSerializedSize);
    return record.countOffset;
}

// Ids 1, 3, 2 are sorted once and remembered, so the next record here with that order skips the
// sort. A repeat such as 5, 5 is not rising either, so it reaches the check.
void BufferSerializer::PopSerializerScope() {
    OpenRecord& record = InnermostScope();
    // The records of a list mostly write their fields in one and the same order.
    if (!record.ascending && record.ids != record.checkedOrder) {
        _sortedIds.assign(record.ids.begin(), record.ids.end());
        std::ranges::sort(_sortedIds);
        if (const auto twice = std::ranges::adjacent_find(_sortedIds); twice != _sortedIds.end()) {
            throw BufferSerializationException("FieldId already present in buffer: " + FourCC::FromInt(*twice));
        }
        record.checkedOrder.assign(record.ids.begin(), record.ids.end());
    }
    StoreLittleEndian(_buffer, record.countOffset, static_cast<std::int32_t>(record.ids.size()));
    --_openScopeCount;
}

// For an object this must run after its own scope is popped, so that the id is noted in the record
// that holds the field.
void BufferSerializer::InsertFieldHeader(FieldId id, eFieldType type, int size, int headerOffset) {
    const FieldHeader header{.id = id, .type = type, .size = size};
    header.SerializeToBuffer(_buffer, headerOffset);
    InnermostScope().Note(id);
}

}  // namespace game
