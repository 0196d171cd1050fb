/*
 * Hashes data in blocks of 12 bytes, each added to the state as three little-endian words and then
 * mixed, and checks blocks that carry their own hash in front. Ranges given by offset pass through
 * CheckedRange, which throws if they leave the data.
 */
#include "framework/io/jenkins96.h"

#include <stdexcept>

namespace framework {
namespace {

constexpr std::uint32_t kGoldenRatio = 0x9e3779b9;
constexpr std::size_t kHashBlockSize = 12;

struct HashState {
    std::uint32_t a = kGoldenRatio;
    std::uint32_t b = kGoldenRatio;
    std::uint32_t c = 0;

    void Mix() {
        MixRound(13, 8, 13);
        MixRound(12, 16, 5);
        MixRound(3, 10, 15);
    }

    void MixRound(int shiftA, int shiftB, int shiftC) {
        // The arithmetic is unsigned and has to wrap at 32 bits. Each line uses the values just
        // changed above it, so the order matters.
        a = (a - b - c) ^ (c >> shiftA);
        b = (b - c - a) ^ (a << shiftB);
        c = (c - a - b) ^ (b >> shiftC);
    }
};

/// The little-endian word at an offset; bytes past the end count as zero.
std::uint32_t WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
        word |= std::uint32_t{bytes[offset + i]} << (8 * i);
    }
    return word;
}

std::span<const std::uint8_t> CheckedRange(std::span<const std::uint8_t> bytes, std::size_t offset,
                                           std::size_t length) {
    // Subtracting avoids the overflow that offset + length could have, and the first test keeps
    // the subtraction from wrapping.
    if (offset > bytes.size() || length > bytes.size() - offset) {
        throw std::out_of_range("The range lies outside the data.");
    }
    return bytes.subspan(offset, length);
}

}  // namespace

std::int32_t Jenkins96::ComputeHash(std::span<const std::uint8_t> data) {
    HashState state;
    std::span<const std::uint8_t> rest = data;
    for (; rest.size() >= kHashBlockSize; rest = rest.subspan(kHashBlockSize)) {
        state.a += WordAt(rest, 0);
        state.b += WordAt(rest, 4);
        state.c += WordAt(rest, 8);
        state.Mix();
    }
    // This part runs even with no bytes left, so empty data is mixed once. With 9 left, the ninth
    // lands in bits 8 to 15 of `c`.
    state.a += WordAt(rest, 0);
    state.b += WordAt(rest, 4);
    // The lowest byte of the last word is left to the length.
    state.c += static_cast<std::uint32_t>(data.size()) + (WordAt(rest, 8) << 8);
    state.Mix();
    return static_cast<std::int32_t>(state.c);
}

std::int32_t Jenkins96::ComputeHash(std::span<const std::uint8_t> data, std::size_t offset, std::size_t length) {
    return ComputeHash(CheckedRange(data, offset, length));
}

bool Jenkins96::IsHashedBlock(std::span<const std::uint8_t> block) {
    // The size test makes a block under 4 bytes false instead of letting the read throw.
    return block.size() >= kHashSize &&
           EndiannessUtils::ReadLittleEndian32(block) == ComputeHash(block.subspan(kHashSize));
}

std::int32_t EndiannessUtils::ReadLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(WordAt(CheckedRange(bytes, offset, sizeof(std::int32_t)), 0));
}

}  // namespace framework
