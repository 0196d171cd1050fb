#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time in ticks of 100 ns; it may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// These round to the millisecond, and throw std::out_of_range for what no date could span.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The parts of the span, each cut towards zero.
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A date and a time of day, without a zone: ticks of 100 ns since midnight of 1 January of year 1, up to year 9999.
/// Whatever would leave that range, or names a day that does not exist, throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The local time, unless the run has set its own calendar.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static bool IsValidTicks(std::int64_t ticks);
    static int DaysInMonth(int year, int month);
    /// Reads "2019-03-28" or "3/28/2019", then optionally a time such as "19:05", "19:05:30" or "7:05 PM".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// 1 January is 1.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % kTicksPerDay); }

    /// A day that the new month lacks becomes its last day.
    DateTime AddYears(int years) const;
    DateTime AddMonths(int months) const;
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// Writes by a pattern of y, M, d, H, h, m, s, f and t runs with literal text between them ("M/d/yy H:mm",
    /// "dddd, MMMM d", "h:mm tt"), or by one of the standard letters d, D, g, G, t, T and s. Names are English.
    std::string ToString(std::string_view pattern = "G") const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// `Global<Calendar>()`. A run that must be repeatable sets `start`; the present is then that plus its real time.
struct Calendar {
    std::optional<DateTime> start;
};

}  // namespace engine
