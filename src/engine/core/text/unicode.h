#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Malformed bytes are read as the replacement character.
namespace engine {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Orders texts as a dictionary would ("de Luz" before "Diaz", "Núñez" beside "Nunez"): negative, 0 or positive.
int CompareText(std::string_view first, std::string_view second);

struct TextLess {
    bool operator()(std::string_view first, std::string_view second) const { return CompareText(first, second) < 0; }
};

int CountCharacters(std::string_view text);
/// Up to `count` characters from character `first` on; the rest of the text when `count` is negative.
std::string Characters(std::string_view text, int first, int count = -1);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t character);

}  // namespace engine
