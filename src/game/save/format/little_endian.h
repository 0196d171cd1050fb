/*
 * Copies numbers between memory and a saved buffer at a byte index, and throws instead of passing
 * the buffer's end.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "game/save/format/buffer_exceptions.h"

namespace game {

static_assert(std::endian::native == std::endian::little, "Saved numbers are copied as they lie in memory.");

template <typename T>
T LoadLittleEndian(std::span<const std::uint8_t> buffer, std::size_t index) {
    // The index is tested first because the unsigned subtraction would wrap below zero. With 10
    // bytes, a 4-byte load at 8 throws, as 2 < 4.
    if (index > buffer.size() || buffer.size() - index < sizeof(T)) {
        throw BufferCorruptedException("Unexpected end of buffer");
    }
    T value;
    std::memcpy(&value, buffer.data() + index, sizeof(T));
    return value;
}

template <typename T>
void StoreLittleEndian(std::span<std::uint8_t> buffer, std::size_t index, T value) {
    if (index > buffer.size() || buffer.size() - index < sizeof(T)) {
        throw BufferSerializationException("The buffer is too small");
    }
    std::memcpy(buffer.data() + index, &value, sizeof(T));
}

}  // namespace game
