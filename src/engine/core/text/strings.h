#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Everyday work on UTF-8 text. What depends on the language is in unicode.h.
namespace engine {

bool Contains(std::string_view text, std::string_view part);
/// Ignores the case of the letters A to Z only; for names, keys and switches.
bool EqualsIgnoreCase(std::string_view first, std::string_view second);
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Widths count characters, not bytes.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The runs of text between white space.
std::vector<std::string> SplitWords(std::string_view text);
/// Lines end in "\n" or "\r\n"; the end of the last line starts no new one.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Each takes the whole text, apart from white space around it, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
