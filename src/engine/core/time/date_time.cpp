/*
 * Turns dates into a single count of ticks and back, and reads and writes them as text. Calendar
 * arithmetic is left to std::chrono, whose days count from 1970, so conversions shift by
 * kDaysBefore1970. The DateTime constructors check their range, and the arithmetic ends in one of
 * them, so a result outside the years 1 to 9999 throws. Parse checks the same rules first and
 * returns nullopt instead. The present comes from the system clock, or from Calendar's start plus
 * the frame-driven real time when a start is set.
 */
#include "engine/core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/time/clocks.h"

namespace engine {
namespace {

constexpr int kLastYear = 9999;
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

TimeSpan SpanOf(double count, std::int64_t ticksEach) {
    const double milliseconds = std::round(count * static_cast<double>(ticksEach / kTicksPerMillisecond));
    // Written as a negated <= so that NaN is refused too. The test has to come before the cast
    // below, which is undefined for a value that does not fit. For example, 1.5 seconds becomes
    // 1500 ms and then 15,000,000 ticks.
    if (!(std::abs(milliseconds) <= static_cast<double>(kLastTick / kTicksPerMillisecond))) {
        throw std::out_of_range("The time span is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond);
}

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

// The order matters: DaysInMonth throws for a month outside 1 to 12, so the month is tested before
// the day. That is what lets Parse call this with any numbers it has read.
bool IsRealMoment(int year, int month, int day, int hour, int minute, int second) {
    return IsWithin(year, 1, kLastYear) && IsWithin(month, 1, 12) &&
           IsWithin(day, 1, DateTime::DaysInMonth(year, month)) && IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) &&
           IsWithin(second, 0, 59);
}

// Matches the whole pattern, so "d" is the short date while "dd" falls through as a custom pattern
// for the day. To get a lone day number, write "%d", which matches nothing here and whose % is
// then skipped by ToString. The view returned points at a literal or at the caller's own text.
std::string_view ExpandStandardPattern(std::string_view pattern) {
    constexpr std::pair<std::string_view, std::string_view> kStandardPatterns[] = {
        {"", "M/d/yyyy h:mm:ss tt"}, {"G", "M/d/yyyy h:mm:ss tt"},   {"g", "M/d/yyyy h:mm tt"},
        {"d", "M/d/yyyy"},           {"D", "dddd, MMMM d, yyyy"},    {"t", "h:mm tt"},
        {"T", "h:mm:ss tt"},         {"s", "yyyy-MM-dd'T'HH:mm:ss"},
    };
    for (const auto& [letter, expanded] : kStandardPatterns) {
        if (pattern == letter) {
            return expanded;
        }
    }
    return pattern;
}

/// The text for `count` pattern letters in a row.
std::string DatePart(DateTime date, char letter, std::size_t count) {
    // Pads to at most two digits: the 5th is "5" for d and "05" for dd.
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(count, 2)); };
    // Three letters give the short name ("Mar"), more give the full one.
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
        case 'y':
            return count <= 2 ? number(date.Year() % 100) : fmt::format("{:0{}}", date.Year(), count);
        case 'M':
            return count <= 2 ? number(date.Month()) : name(kMonthNames[date.Month() - 1]);
        case 'd':
            return count <= 2 ? number(date.Day()) : name(kDayNames[date.DayOfWeek()]);
        case 'H':
            return number(date.Hour());
        case 'h':
            // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock has no zero.
            return number((date.Hour() + 11) % 12 + 1);
        case 'm':
            return number(date.Minute());
        case 's':
            return number(date.Second());
        case 'f':
            // The fraction is written as all seven digits and then cut, not rounded: 123 ms is
            // "1230000", so fff gives "123". More than seven letters still give seven digits.
            return fmt::format("{:07}", date.Ticks() % kTicksPerSecond).substr(0, count);
        case 't':
            return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
        default:
            return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, kTicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, kTicksPerSecond);
}

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (!IsValidTicks(ticks)) {
        throw std::out_of_range("The date is outside the years 1 to 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsRealMoment(year, month, day, hour, minute, second) || !IsWithin(millisecond, 0, 999)) {
        throw std::out_of_range(
            fmt::format("There is no date {}-{}-{} {}:{:02}:{:02}.", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + kDaysBefore1970) * kTicksPerDay + hour * kTicksPerHour +
             minute * kTicksPerMinute + second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    if (const std::optional<DateTime> start = Global<Calendar>().start) {
        // PreciseReal depends on the frame number alone, so the present stands still within a
        // frame and repeats from run to run.
        return start->AddSeconds(Time::PreciseReal());
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(kDaysBefore1970 * kTicksPerDay + since1970.count());
}

DateTime DateTime::Now() {
    // No zone offset is added here, so a run with its own calendar does not depend on the
    // machine's zone.
    if (Global<Calendar>().start) {
        return UtcNow();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the offset in seconds east of UTC at this moment, daylight saving included.
    return UtcNow() + TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

DateTime DateTime::MaxValue() {
    return DateTime(kLastTick);
}

bool DateTime::IsValidTicks(std::int64_t ticks) {
    return ticks >= 0 && ticks <= kLastTick;
}

int DateTime::DaysInMonth(int year, int month) {
    if (!IsWithin(month, 1, 12)) {
        throw std::out_of_range(fmt::format("There is no month {}.", month));
    }
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    const char* rest = terminated.c_str();
    int year = 0;
    int month = 0;
    int day = 0;
    int used = 0;
    // %n stores how many characters were read but is not counted in the result, so 3 means that
    // all three date fields were found. A failed first try may leave a value in `year`, which the
    // second format overwrites on success.
    if (std::sscanf(rest, "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 &&
        std::sscanf(rest, "%2d/%2d/%4d%n", &month, &day, &year, &used) != 3) {
        return std::nullopt;
    }
    rest += used;

    int hour = 0;
    int minute = 0;
    int second = 0;
    // The separator is read but not counted, so 2 means hour and minute, and 3 adds the seconds.
    // Each %n updates `used`, leaving it after the last complete part. With fewer than two fields
    // `rest` stays put, and whatever follows the date is refused below.
    if (std::sscanf(rest, "%*1[ T]%2d:%2d%n:%2d%n", &hour, &minute, &used, &second, &used) >= 2) {
        rest += used;
    }
    const std::string_view half = rest;
    if ((half == " AM" || half == " PM") && IsWithin(hour, 1, 12)) {
        // 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19. An hour such as 19 or 0 before AM
        // or PM fails the test above and ends in nullopt.
        hour = hour % 12 + (half == " PM" ? 12 : 0);
    } else if (!half.empty()) {
        return std::nullopt;
    }
    if (!IsRealMoment(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

int DateTime::DayOfWeek() const {
    // The calendar's first day was a Monday.
    return static_cast<int>((_ticks / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the multiplication from overflowing. A shift of 9999 years already leaves
    // the range from any date, so larger ones still throw.
    return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with January as 0. From 31 January 2020, one month on is 1 +
    // 24240 + 0 = 24241, which gives year 2020, month 2, and the day is cut to 29. A negative
    // total becomes 0, which is year 0, and the constructor refuses that.
    const std::int64_t total = std::max<std::int64_t>(0, std::int64_t{months} + Year() * 12 + Month() - 1);
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    pattern = ExpandStandardPattern(pattern);
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 1;
        if (first == '\'' || first == '"') {
            // Without a closing quote, find gives npos and the rest of the pattern is taken as
            // literal text; `length` then runs past the end, which the min below cuts back.
            const std::string_view quoted = pattern.substr(1, pattern.find(first, 1) - 1);
            text += quoted;
            length = quoted.size() + 2;
        } else if (first == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else if (first != '%') {
            // A run of the same character is handled as one part: "h:mm tt" at 19:05 gives "7",
            // ":", "05", " " and "PM".
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            text += DatePart(*this, first, length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

}  // namespace engine
