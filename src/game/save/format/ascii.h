#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// UTF-8 text as a save holds it: each character beyond 7-bit ASCII becomes one question mark.
std::string EncodeAscii(std::string_view text);
/// The length of that text, found without making it.
std::size_t EncodedAsciiLength(std::string_view text);

/// Stored bytes as text: each byte beyond 7-bit ASCII becomes a question mark.
std::string DecodeAscii(std::span<const std::uint8_t> bytes);

}  // namespace game
