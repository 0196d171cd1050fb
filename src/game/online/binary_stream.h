/*
 * Packs arithmetic values into bytes and reads them back. Neither types nor lengths are stored, so
 * a reader must ask for the same types in the same order as they were written.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace game {

static_assert(std::endian::native == std::endian::little, "The streams are little-endian");

/// Builds a packet of plain values, each in its own size.
class BinaryWriter {
public:
    // The argument's type sets the size: Write(1) adds four bytes as an int, while WriteByte(1)
    // adds one.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Write(T value) {
        const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        _bytes.insert(_bytes.end(), raw.begin(), raw.end());
    }

    void WriteByte(std::uint8_t value) { Write(value); }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

/// Reads a packet. Throws std::out_of_range at its end.
class BinaryReader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int8_t ReadSByte() { return Read<std::int8_t>(); }
    std::int16_t ReadInt16() { return Read<std::int16_t>(); }
    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    float ReadSingle() { return Read<float>(); }

private:
    template <class T>
    T Read() {
        // Checked before anything moves, so a failed read leaves the position where it was.
        if (_rest.size() < sizeof(T)) {
            throw std::out_of_range("the packet is cut short");
        }
        T value{};
        // Copied rather than cast, because a value may start at an unaligned address.
        std::memcpy(&value, _rest.data(), sizeof(T));
        _rest = _rest.subspan(sizeof(T));
        return value;
    }

    std::span<const std::uint8_t> _rest;
};

}  // namespace game
