#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace framework {

/// The hash that guards the game's data files: lookup2 with an initial value of 0.
namespace Jenkins96 {

/// Bytes that a stored hash takes in front of its data.
inline constexpr std::size_t kHashSize = 4;

std::int32_t ComputeHash(std::span<const std::uint8_t> data);
std::int32_t ComputeHash(std::span<const std::uint8_t> data, std::size_t offset, std::size_t length);
/// Whether a block starts with the little-endian hash of the rest of it.
bool IsHashedBlock(std::span<const std::uint8_t> block);

}  // namespace Jenkins96

namespace EndiannessUtils {

constexpr std::int32_t ChangeEndianness32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((v << 24) | ((v & 0xff00u) << 8) | ((v >> 8) & 0xff00u) | (v >> 24));
}

/// Throws when the four bytes are not all there.
std::int32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t offset = 0);

}  // namespace EndiannessUtils

}  // namespace framework
