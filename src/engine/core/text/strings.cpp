/*
 * Trims, pads, splits, joins and parses text held as bytes. The white space helpers return views
 * into the caller's text, and the public functions copy what they hand out. Replace is a Split
 * followed by a Join, and the whole-number and float parsers share ParseWhole, so a change to one
 * of these helpers reaches several functions.
 */
#include "engine/core/text/strings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text/unicode.h"

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view WithoutLeadingSpace(std::string_view text) {
    // Blank text gives npos, which the minimum turns into an empty view; substr would throw on it.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    // For blank text npos + 1 wraps round to 0, which leaves an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string Padding(std::string_view text, int width, char fill) {
    // Text already wider than the width gets no padding; a negative count would turn into a huge
    // one.
    return std::string(std::max(0, width - CountCharacters(text)), fill);
}

template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    text = WithoutLeadingSpace(WithoutTrailingSpace(text));
    // from_chars takes no plus sign, so one is dropped. In "+-5" it stays, and the parse fails
    // instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // Stopping early, as in "12px", fails just like empty text or a number too large for the type.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(first, second, {}, lower, lower);
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimStart(WithoutTrailingSpace(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` leaves
    // the text as it was.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would loop forever, so it yields the whole
    // text as one piece.
    for (std::size_t at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = WithoutLeadingSpace(text); !text.empty(); text = WithoutLeadingSpace(text)) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // Split gives at least one piece, so back() is valid. "a\n" splits into "a" and an empty
    // piece, which is dropped; empty text has no lines.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    for (std::string& line : lines) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
    }
    return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, not by empty text so far, so that an empty first
        // piece still gets its separator.
        if (&piece != pieces.data()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Trim(text);
    if (EqualsIgnoreCase(word, "true")) {
        return true;
    }
    // Other words, "1" and "yes" among them, give nothing and not false.
    return EqualsIgnoreCase(word, "false") ? std::optional(false) : std::nullopt;
}

}  // namespace engine
