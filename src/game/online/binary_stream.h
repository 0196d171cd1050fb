#pragma once

// The bytes of the state stream.
// TODO(boot): the other kinds of value.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    /// Throws past the end.
    std::uint8_t ReadByte() {
        if (_rest.empty()) {
            throw std::out_of_range("the packet is cut short");
        }
        const std::uint8_t value = _rest.front();
        _rest = _rest.subspan(1);
        return value;
    }

private:
    std::span<const std::uint8_t> _rest;
};

}  // namespace game
