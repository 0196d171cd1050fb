#pragma once

#include <algorithm>
#include <vector>

#include "game/save/format/buffer_deserializer.h"
#include "game/save/format/buffer_serializer.h"
#include "game/save/format/size_serializer.h"

namespace game {

/// The one root field of a file, which holds its record.
inline constexpr FieldId kSaveObjectFieldId = "SO"_id;

/// Fills `buffer` with the bytes of a file that holds `record`, whatever it held before. The buffer keeps its capacity;
/// when it must grow, it takes room for half as much again, since the next saves of a file are mostly a little larger.
/// With `earlier`, the bytes of the file's last save, the marked records unchanged since are copied from there; the
/// caller adopts `buffer` into it once the file is whole.
template <SavedRecord T>
void EncodeRecord(const T* record, const IVersion& version, std::vector<std::uint8_t>& buffer,
                  EncodedRecords* earlier = nullptr) {
    SizeSerializer sizePass(earlier);
    sizePass.WriteObject(kSaveObjectFieldId, record);
    const auto size = static_cast<std::size_t>(sizePass.SerializedSize());
    if (size > buffer.capacity()) {
        buffer.clear();
        buffer.reserve(size + size / 2);
    }
    // The writer gives every byte up to the size its value, so that only room the buffer never held is cleared first.
    buffer.resize(size);

    BufferSerializer writer(buffer, version, earlier, sizePass.LargeObjects());
    writer.WriteObject(kSaveObjectFieldId, record);
    writer.CloseBuffer();
    std::fill(buffer.begin() + writer.SerializedSize(), buffer.end(), std::uint8_t{0});
}

template <SavedRecord T>
std::vector<std::uint8_t> EncodeRecord(const T& record) {
    std::vector<std::uint8_t> buffer;
    EncodeRecord(&record, Version(), buffer);
    return buffer;
}

/// The record of a file. Throws one of the format's exceptions when the bytes do not hold one.
template <SavedRecord T>
std::unique_ptr<T> DecodeRecord(std::span<const std::uint8_t> bytes, IBufferLengthWitness* witness = nullptr) {
    return BufferDeserializer(bytes, witness).ReadRequiredObject<T>(kSaveObjectFieldId);
}

}  // namespace game
