#pragma once

#include "game/save/format/buffer_deserializer.h"
#include "game/save/format/buffer_serializer.h"
#include "game/save/format/size_serializer.h"

namespace game {

/// The one root field of a file, which holds its record.
inline constexpr FieldId kSaveObjectFieldId = "SO"_id;

/// Fills `buffer` with the bytes of a file that holds `record`. The buffer keeps its capacity, and grows when it must.
/// With `earlier`, the bytes of the file's last save, the marked records unchanged since are copied from there; the
/// caller adopts `buffer` into it once the file is whole.
template <SavedRecord T>
void EncodeRecord(const T* record, const IVersion& version, std::vector<std::uint8_t>& buffer,
                  EncodedRecords* earlier = nullptr) {
    SizeSerializer sizePass(earlier);
    sizePass.WriteObject(kSaveObjectFieldId, record);
    buffer.assign(sizePass.SerializedSize(), 0);

    BufferSerializer writer(buffer, version, earlier);
    writer.WriteObject(kSaveObjectFieldId, record);
    writer.CloseBuffer();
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
