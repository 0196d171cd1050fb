#pragma once

#include <cstdint>
#include <span>

namespace framework {

/// The common CRC-32, as a content list gives it for a downloaded bundle.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace framework
