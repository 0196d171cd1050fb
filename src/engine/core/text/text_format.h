#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/time/date_time.h"

/// The formats that translated texts and statistics are written in. The decimal separator is always a point.
namespace engine {

inline constexpr char kDecimalSeparator = '.';

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes a number by a standard format (F2, N0, P1, G4, and for integers D2 and X8) or by a picture of 0 and #
/// ("#.000", "0.00", "00", "#,##0", "0.0%"). Halves round away from zero. With no format a float shows up to 7
/// significant digits and a double up to 15.
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(std::int64_t value, std::string_view format = {});

template <std::integral T>
std::string FormatNumber(T value, std::string_view format = {}) {
    return FormatNumber(static_cast<std::int64_t>(value), format);
}

/// One value for FormatText. It does not own a text.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    FormatArgument(bool value) : _value(std::string_view(value ? "True" : "False")) {}
    FormatArgument(char letter) : _value(letter) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(DateTime value) : _value(value) {}
    template <std::integral T>
    FormatArgument(T value) : _value(static_cast<std::int64_t>(value)) {}

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string_view, char, std::int64_t, float, double, DateTime> _value;
};

/// Fills the holes "{index[,width][:format]}" of a pattern, as in "{0,-12} {1:#.000}"; a negative width pads on the
/// right, and doubled braces stand for themselves. Throws FormatError for a malformed hole or a missing value.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    return FormatTextWith(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace engine
