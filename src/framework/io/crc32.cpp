/*
 * Computes a CRC-32 one byte at a time with a 256-entry table built at compile time.
 */
#include "framework/io/crc32.h"

#include <array>

namespace framework {
namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Bits leave at the low end, so the polynomial is in its reflected form.
            crc = (crc & 1) != 0 ? (crc >> 1) ^ kPolynomial : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Starting from all ones makes leading zero bytes count. Empty input gives 0.
    std::uint32_t crc = ~std::uint32_t{0};
    for (const std::uint8_t byte : bytes) {
        crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
    }
    return ~crc;
}

}  // namespace framework
