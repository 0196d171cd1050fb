/*
 * Turns text into the 7-bit form that a save holds, and stored bytes back into text, with a
 * question mark for whatever does not fit.
 */
#include "game/save/format/ascii.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::uint8_t kFirstNonAsciiByte = 0x80;
constexpr std::uint8_t kFirstLeadByte = 0xC0;

}  // namespace

std::string EncodeAscii(std::string_view text) {
    std::string ascii;
    for (const char character : text) {
        const auto byte = static_cast<std::uint8_t>(character);
        if (byte < kFirstNonAsciiByte) {
            ascii += character;
        } else if (byte >= kFirstLeadByte) {
            // Only the lead byte writes a mark, and continuation bytes are dropped: C3 A9, one
            // accented letter, becomes a single question mark.
            ascii += '?';
        }
    }
    return ascii;
}

std::size_t EncodedAsciiLength(std::string_view text) {
    // Every byte but the continuation bytes of a longer character stands for one character.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char character) {
        const auto byte = static_cast<std::uint8_t>(character);
        return byte < kFirstNonAsciiByte || byte >= kFirstLeadByte;
    }));
}

std::string DecodeAscii(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Bytes are judged singly here, so C3 A9 would give two marks.
        text += byte < kFirstNonAsciiByte ? static_cast<char>(byte) : '?';
    }
    return text;
}

}  // namespace game
