/*
 * Packs floats into signed integers, scaled so that the range maps to the integer's maximum, and
 * unpacks them. Both ends must use the same integer type and range, as neither is in the stream.
 */
#pragma once

// The fixed-point numbers of a figure's record in the state stream, low byte first.

#include <cstdint>
#include <limits>

#include "engine/core/math.h"
#include "game/online/binary_stream.h"

namespace game::stream_values {

template <class Integer>
void Write(BinaryWriter& writer, float value, float range) {
    // With std::int16_t and a range of 100, 25 gives 8191.75, which is rounded to 8192 and sent as
    // 0x00, 0x20. A value beyond the range is sent as its limit.
    const int fixed = engine::RoundToInt(engine::Clamp(value, -range, range) * std::numeric_limits<Integer>::max() / range);
    for (size_t byte = 0; byte < sizeof(Integer); ++byte) {
        writer.WriteByte(static_cast<std::uint8_t>(fixed >> (8 * byte)));
    }
}

template <class Integer>
float Read(BinaryReader& reader, float range) {
    int bits = 0;
    for (size_t byte = 0; byte < sizeof(Integer); ++byte) {
        bits |= reader.ReadByte() << (8 * byte);
    }
    // The cast restores the sign: 0xFFFF becomes -1 as std::int16_t.
    return static_cast<Integer>(bits) * range / std::numeric_limits<Integer>::max();
}

inline void WriteVector(BinaryWriter& writer, const engine::Vec3& vector, float range) {
    for (const float value : {vector.x, vector.y, vector.z}) {
        Write<std::int16_t>(writer, value, range);
    }
}

inline engine::Vec3 ReadVector(BinaryReader& reader, float range) {
    // A braced list is evaluated in order.
    return {Read<std::int16_t>(reader, range), Read<std::int16_t>(reader, range), Read<std::int16_t>(reader, range)};
}

}  // namespace game::stream_values
