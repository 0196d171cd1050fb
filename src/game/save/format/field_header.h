#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/save/format/four_cc.h"

namespace game {

ENGINE_ENUM(eFieldType, None, Int32, Int64, Single, Double, Bool, DateTime, String, LongString, Object, LargeObject,
            COUNT);

ENGINE_ENUM(eSerializerVersion, Baseline = 0, Latest = 0);

/// What precedes a field's payload: its id, its type and, unless the type fixes it, its size.
struct FieldHeader {
    static constexpr int kMaxLengthForString = 255;
    static constexpr int kMaxLengthForObject = 65535;

    static constexpr int kIdAndTypeSize = 4;
    static constexpr int kTypeCodeShift = 24;
    static constexpr std::uint32_t kFieldIdMask = 0xFFFFFF;

    static int SerializedSize(eFieldType type);
    /// The first word of a header: the id in its low 24 bits, the type above them.
    static constexpr std::uint32_t IdAndType(FieldId id, eFieldType type) {
        return (static_cast<std::uint32_t>(id) & kFieldIdMask) | (static_cast<std::uint32_t>(type) << kTypeCodeShift);
    }
    /// The type that the first word of a header gives, which may be none that exists.
    static constexpr eFieldType TypeOf(std::uint32_t idAndType) {
        return static_cast<eFieldType>(idAndType >> kTypeCodeShift);
    }

    void SerializeToBuffer(std::span<std::uint8_t> buffer, int writeIndex) const;
    void DeserializeFromBuffer(std::span<const std::uint8_t> buffer, int readIndex);

    FieldId id = 0;
    eFieldType type = eFieldType::None;
    int size = 0;
    int offset = 0;  // Of the payload; set when reading.
};

/// The fields of one record while it is being written or read.
class SerializerScope {
public:
    static constexpr int kSerializedSize = 4;

    void SerializeToBuffer(std::span<std::uint8_t> buffer, int writeIndex) const;
    void DeserializeFromBuffer(std::span<const std::uint8_t> buffer, int readIndex);

    /// Empties the scope for another record.
    void Clear() {
        numFields = 0;
        _fieldHeaders.clear();
    }
    /// False when the scope holds that id already.
    bool Add(const FieldHeader& header);
    const FieldHeader* Find(FieldId id) const;

    int numFields = 0;

private:
    std::vector<FieldHeader> _fieldHeaders;  // Sorted by id.
};

}  // namespace game
