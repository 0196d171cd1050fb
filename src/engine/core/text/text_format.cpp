/*
 * Fills the holes of a text pattern with formatted values, and formats numbers by a letter such as
 * F2 or by a picture such as #,##0.00. FormatTextWith finds the holes, AppendHole reads index,
 * width and format, and FormatArgument::ToString picks the formatter for the value's type. Numbers
 * become a Decimal first, and WriteDecimal then rounds and writes it as a NumberLayout says.
 * Hexadecimal alone works on the bits instead. Malformed patterns and unknown format letters throw
 * FormatError.
 */
#include "engine/core/text/text_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/text/strings.h"

namespace engine {
namespace {

// The significant digits a value is reduced to before a format rounds it further. 19 are enough
// for every 64-bit integer.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kWidestHole = 1000;

/// A number as decimal digits: 0.digits times ten to the power `point`. Rounding these, and not the binary value, is
/// what makes 2.675f show as 2.68.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;

    // Positions outside the stored digits read as 0, which supplies leading and trailing zeros
    // without storing them.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds to the first `count` digits, with a 5 going away from zero since the sign is kept
    // apart. A negative count leaves zero.
    void KeepDigits(int count) {
        const bool carry = DigitAt(count) >= '5';
        digits.resize(std::clamp<int>(count, 0, std::ssize(digits)));
        if (carry) {
            // Nines at the end turn into zeros, which need no storing, and the digit before them
            // goes up. If all were nines, 1 is left and the point moves: 9.96 kept to two digits
            // becomes "1" with point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            *this = {};
        }
    }
};

// Needs at least two significant digits, because the text is cut around a decimal point at index
// 1. 1234.5 with seven digits prints as 1.234500e+03 and gives "1234500" with point 4.
Decimal DecimalOf(double value, int significantDigits) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponent = scientific.find('e');
    return {.digits = scientific.substr(0, 1) + scientific.substr(2, exponent - 2),
            .point = std::stoi(scientific.substr(exponent + 1)) + 1,
            .negative = value < 0};
}

Decimal DecimalOf(std::int64_t value) {
    // The sign is cut from the text because negating the lowest 64-bit integer would overflow.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return {.digits = digits, .point = static_cast<int>(digits.size()), .negative = value < 0};
}

// The prefix and suffix are views, so the text they come from must outlive the layout.
struct NumberLayout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string WriteDecimal(Decimal number, const NumberLayout& layout) {
    // The percent shift comes before the rounding, so that decimals are counted in the shown
    // number: 0.1234 with one decimal becomes 12.3.
    number.point += layout.percent ? 2 : 0;
    number.KeepDigits(number.point + layout.mostDecimals);

    std::string text = number.negative ? "-" : "";
    text += layout.prefix;
    for (int place = std::max(number.point, layout.leastWholeDigits); place > 0; --place) {
        // A place further left than the number reaches gives a negative index and so a 0.
        text += number.DigitAt(number.point - place);
        // Places count down to 1 at the decimal point, so in 1234567 the commas follow places 7
        // and 4: 1,234,567.
        if (layout.grouped && place > 1 && place % 3 == 1) {
            text += ',';
        }
    }
    // KeepDigits has dropped trailing zeros, so the difference is the decimals really needed. It
    // is negative for 1000, held as "1" with point 4.
    const int decimals = std::max<int>(layout.leastDecimals, std::ssize(number.digits) - number.point);
    if (decimals > 0) {
        text += kDecimalSeparator;
    }
    for (int place = 0; place < decimals; ++place) {
        text += number.DigitAt(number.point + place);
    }
    return text += layout.suffix;
}

std::string WriteGeneral(Decimal number, int significantDigits) {
    constexpr int kSmallestPlainExponent = -4;
    // More decimals than a Decimal made here can need, so the second rounding in WriteDecimal cuts
    // nothing.
    constexpr int kEnoughDecimals = 120;
    // Rounding comes first because it can raise the exponent: 999.9 to three digits becomes 1000,
    // whose exponent 3 no longer fits and is written 1E+03.
    number.KeepDigits(significantDigits);
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significantDigits) {
        return WriteDecimal(number, {.mostDecimals = kEnoughDecimals});
    }
    // Puts the point after the first digit; the power of ten then stands in the exponent, with a
    // sign and at least two digits.
    number.point = 1;
    return WriteDecimal(number, {.mostDecimals = kEnoughDecimals}) + fmt::format("E{:+03}", exponent);
}

std::string WritePicture(const Decimal& number, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    // A picture without a digit place is plain text and the number is not shown.
    if (last == picture.npos) {
        return std::string(picture);
    }
    const std::string_view places = picture.substr(first, last - first + 1);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    // Digits are forced from the first 0 of the whole part on, less the commas: "0,000" forces
    // four. Without a 0 none is forced, and "#.#" writes 0.5 with no digit before the separator.
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    return WriteDecimal(number, {.leastWholeDigits = static_cast<int>(forced.size() - std::ranges::count(forced, ',')),
                                 .leastDecimals = static_cast<int>(fraction.find_last_of('0') + 1),
                                 .mostDecimals = static_cast<int>(fraction.size()),
                                 .grouped = Contains(whole, ","),
                                 .percent = Contains(picture, "%"),
                                 .prefix = picture.substr(0, first),
                                 .suffix = picture.substr(last + 1)});
}

/// A letter with an optional count of digits, such as F2.
struct StandardFormat {
    char letter = 'G';
    std::optional<int> digits;
};

// Gives nothing for a format that is not one letter with up to two digits, which the callers then
// treat as a picture. Empty counts as G.
std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }
    // isalpha and toupper are undefined for negative values, which a plain char may hold for a
    // UTF-8 byte.
    const auto letter = static_cast<unsigned char>(format.front());
    if (format.size() > 3 || std::isalpha(letter) == 0 || format.find_first_not_of("0123456789", 1) != format.npos) {
        return std::nullopt;
    }
    return StandardFormat{static_cast<char>(std::toupper(letter)), ParseInt(format.substr(1))};
}

std::string WriteNumber(const Decimal& number, std::string_view format, int significantDigits) {
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard) {
        return WritePicture(number, format);
    }
    const int decimals = standard->digits.value_or(2);
    NumberLayout layout{.leastDecimals = decimals, .mostDecimals = decimals};
    switch (standard->letter) {
        case 'G':
            // A missing count compares as less than 0, so both G and G0 use the digits of the
            // value's type.
            return WriteGeneral(number, standard->digits > 0 ? *standard->digits : significantDigits);
        // P adds to N and N adds to F, so the order of these cases matters: P of 0.256 gives 25.60
        // %.
        case 'P':
            layout.percent = true;
            layout.suffix = " %";
            [[fallthrough]];
        case 'N':
            layout.grouped = true;
            [[fallthrough]];
        case 'F':
            return WriteDecimal(number, layout);
        default:
            throw FormatError(fmt::format("\"{}\" is not a format for this number.", format));
    }
}

std::string WriteReal(double value, std::string_view format, int significantDigits) {
    // These have no digits for DecimalOf to cut apart, so they are answered first and the format
    // is not looked at.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return WriteNumber(DecimalOf(value, significantDigits), format, significantDigits);
}

/// Appends the filled hole to `text`; `hole` is what stands between the braces.
void AppendHole(std::string& text, std::string_view hole, std::span<const FormatArgument> arguments) {
    // Only the first colon divides, so a format may hold colons of its own. The hole "1,-8:F2"
    // means argument 1, width -8 and format F2.
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::string_view format = hole.substr(std::min(head.size() + 1, hole.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // No comma means width 0 and no padding, but a comma with nothing readable after it is an
    // error.
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -kWidestHole || *width > kWidestHole) {
        throw FormatError(fmt::format("\"{{{}}}\" is not a well-formed hole.", hole));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("There is no value for \"{{{}}}\".", hole));
    }
    const std::string filled = arguments[*index].ToString(format);
    if (*width == 0) {
        text += filled;
    } else {
        // A negative width puts the text on the left with the padding after it.
        text += *width < 0 ? PadRight(filled, -*width) : PadLeft(filled, *width);
    }
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) {
    return WriteReal(value, format, kFloatDigits);
}

std::string FormatNumber(double value, std::string_view format) {
    return WriteReal(value, format, kDoubleDigits);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (standard && standard->letter == 'D') {
        // The width counts digits without the sign, so D5 writes -42 as -00042.
        return WriteDecimal(DecimalOf(value), {.leastWholeDigits = std::max(1, standard->digits.value_or(1))});
    }
    if (standard && standard->letter == 'X') {
        // A negative value that fits an int is written in 32 bits, so -1 gives FFFFFFFF; lower
        // ones take all 64.
        const bool isNegativeInt = value < 0 && value >= std::numeric_limits<int>::min();
        const std::uint64_t bits =
            isNegativeInt ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        // The letter was made upper case when read, so its own case is taken from the format. An
        // empty format reads as G and does not get here.
        const std::string digits = format.front() == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
        return PadLeft(digits, standard->digits.value_or(0), '0');
    }
    return WriteNumber(DecimalOf(value), format, kIntegerDigits);
}

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit(
        [format]<class T>(const T& value) {
            // Text and single characters ignore the format.
            if constexpr (std::same_as<T, std::string_view> || std::same_as<T, char>) {
                return std::string{value};
            } else if constexpr (std::same_as<T, DateTime>) {
                return value.ToString(format);
            } else {
                return FormatNumber(value, format);
            }
        },
        _value);
}

std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        // What stands before the next brace goes in whole.
        const std::size_t brace = std::min(pattern.find_first_of("{}", at), pattern.size());
        text.append(pattern.substr(at, brace - at));
        at = brace;
        if (at == pattern.size()) {
            break;
        }
        const char letter = pattern[at];
        // A doubled brace stands for one: "{{{0}}}" writes a brace, the filled hole and a closing
        // brace.
        if (pattern.substr(at + 1).starts_with(letter)) {
            text += letter;
            at += 2;
            continue;
        }
        // The hole ends at the first closing brace, so a format cannot contain one.
        const std::size_t close = pattern.find('}', at);
        if (letter == '}' || close == pattern.npos) {
            throw FormatError(fmt::format("\"{}\" has an unmatched brace.", pattern));
        }
        // The filled text goes to the output and is not scanned, so braces inside a value stay as
        // they are.
        AppendHole(text, pattern.substr(at + 1, close - at - 1), arguments);
        at = close + 1;
    }
    return text;
}

}  // namespace engine
