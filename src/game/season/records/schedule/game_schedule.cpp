#include "game/season/records/schedule/game_schedule.h"

#include <optional>
#include <string_view>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

ENGINE_TYPE(GameSchedule) {
    ENGINE_FIELD(_homeTeam);
    ENGINE_FIELD(_awayTeam);
    ENGINE_FIELD(_dateString);
    ENGINE_FIELD(_timeString);
    ENGINE_FIELD(_currentYear);
}

ENGINE_TYPE(GameScheduleTemplate) {
    ENGINE_FIELD(_homeTeam);
    ENGINE_FIELD(_awayTeam);
    ENGINE_FIELD(_localDateTimeString);
    ENGINE_FIELD(_isAllStarGame);
}

GameSchedule::GameSchedule(eTeam home, eTeam away, std::string dateString, std::string timeString)
    : _homeTeam(home), _awayTeam(away), _dateString(std::move(dateString)), _timeString(std::move(timeString)) {}

namespace {

/// The fields of a game of the schedule in the order of the file, for writing (const) and reading alike.
template <typename Team, typename Year, typename Text, typename Fields>
void ListGameScheduleFields(Team& home, Team& away, Year& year, Text& date, Text& time, Fields& fields) {
    fields.InRange("a"_id, home, eTeam{}, eTeam::NL_AllStar);
    fields.InRange("b"_id, away, eTeam{}, eTeam::NL_AllStar);
    fields.Field("c"_id, year);
    fields.Field("d"_id, date);
    fields.Field("e"_id, time);
}

}  // namespace

GameSchedule::GameSchedule(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListGameScheduleFields(_homeTeam, _awayTeam, _currentYear, _dateString, _timeString, fields);
    // The date is made from the year, the day and the time.
    SetCurrentYear(_currentYear);
}

void GameSchedule::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListGameScheduleFields(_homeTeam, _awayTeam, _currentYear, _dateString, _timeString, fields);
}

namespace {

/// Reads from `fewest` up to `most` digits at `at` and moves past them; nullopt when fewer are there.
std::optional<int> ReadDigits(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most) {
    std::size_t digits = 0;
    int value = 0;
    while (digits < most && at + digits < text.size() && text[at + digits] >= '0' && text[at + digits] <= '9') {
        value = value * 10 + (text[at + digits] - '0');
        ++digits;
    }
    if (digits < fewest) {
        return std::nullopt;
    }
    at += digits;
    return value;
}

bool ReadMark(std::string_view text, std::size_t& at, char mark) {
    if (at >= text.size() || text[at] != mark) {
        return false;
    }
    ++at;
    return true;
}

/// Reads "month/day/yy hour:minutes" and nothing else: the month and the hour take one or two digits, the day
/// `fewestDayDigits` or two, the year and the minutes two. Two-digit years up to 29 are this century's.
std::optional<engine::DateTime> ParseGameMoment(std::string_view text, std::size_t fewestDayDigits) {
    std::size_t at = 0;
    const std::optional<int> month = ReadDigits(text, at, 1, 2);
    if (!month || !ReadMark(text, at, '/')) {
        return std::nullopt;
    }
    const std::optional<int> day = ReadDigits(text, at, fewestDayDigits, 2);
    if (!day || !ReadMark(text, at, '/')) {
        return std::nullopt;
    }
    const std::optional<int> shortYear = ReadDigits(text, at, 2, 2);
    if (!shortYear || !ReadMark(text, at, ' ')) {
        return std::nullopt;
    }
    const std::optional<int> hour = ReadDigits(text, at, 1, 2);
    if (!hour || !ReadMark(text, at, ':')) {
        return std::nullopt;
    }
    const std::optional<int> minute = ReadDigits(text, at, 2, 2);
    if (!minute || at != text.size()) {
        return std::nullopt;
    }
    const int year = *shortYear + (*shortYear <= 29 ? 2000 : 1900);
    if (*month < 1 || *month > 12 || *day < 1 || *day > engine::DateTime::DaysInMonth(year, *month) || *hour > 23 ||
        *minute > 59) {
        return std::nullopt;
    }
    return engine::DateTime(year, *month, *day, *hour, *minute);
}

}  // namespace

void GameSchedule::SetCurrentYear(int year) {
    _currentYear = year;
    const int shortYear = (year % 100 + 100) % 100;
    const std::string text =
        _dateString + "/" + (shortYear < 10 ? "0" : "") + std::to_string(shortYear) + " " + _timeString;
    std::optional<engine::DateTime> date = ParseGameMoment(text, 2);
    if (!date) {
        date = ParseGameMoment(text, 1);
    }
    framework::Log::Warning(date.has_value(), "Can't parse date: {0}", text);
    _date = date.value_or(engine::DateTime());
}

bool GameSchedule::IsAllStarGame() const {
    return eTeamExtension::IsAllStar(_homeTeam);
}

TeamSide GameSchedule::GetPlayerSide(eTeam team) const {
    if (team == _homeTeam) {
        return TeamSide::Home;
    }
    return team == _awayTeam ? TeamSide::Away : TeamSide::None;
}

eTeam GameSchedule::GetTeam(TeamSide side) const {
    if (side == TeamSide::Home) {
        return _homeTeam;
    }
    return side == TeamSide::Away ? _awayTeam : eTeam::Count;
}

engine::DateTime GameScheduleTemplate::GetLocalDate() const {
    constexpr std::string_view kForm = "yyyy-MM-ddTHH:mm:ss";
    constexpr std::size_t kSeparator = kForm.find('T');

    std::string text = _localDateTimeString;
    if (text.size() != kForm.size()) {
        return {};
    }
    // Every letter of the form stands for one digit; the marks between them must be there as they are. Without
    // this, a space or a sign in place of a digit would still be read as a number.
    for (std::size_t at = 0; at < kForm.size(); ++at) {
        const bool isDigitPlace = kForm[at] != '-' && kForm[at] != ':' && at != kSeparator;
        const bool matches = isDigitPlace ? text[at] >= '0' && text[at] <= '9' : text[at] == kForm[at];
        if (!matches) {
            return {};
        }
    }
    text[kSeparator] = ' ';
    return engine::DateTime::Parse(text).value_or(engine::DateTime());
}

const bool kGameScheduleSaved = SavedRecordKinds::Add<GameSchedule>();

}  // namespace game
