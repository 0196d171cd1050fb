/*
 * Keeps a game as two teams with separate date and time text, and derives the full date when a
 * year is set. The same month and day can thus serve any year. Templates instead hold a complete
 * timestamp, which is parsed on request.
 */
#include "game/season/schedule/game_schedule.h"

#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"

namespace game {

// The parsed date is not among the fields, so a game loaded this way has none until
// `SetCurrentYear` runs.
ENGINE_TYPE(GameSchedule) {
    type.Field("_homeTeam", &GameSchedule::_homeTeam);
    type.Field("_awayTeam", &GameSchedule::_awayTeam);
    type.Field("_dateString", &GameSchedule::_dateString);
    type.Field("_timeString", &GameSchedule::_timeString);
    type.Field("_currentYear", &GameSchedule::_currentYear);
}

ENGINE_TYPE(GameScheduleTemplate) {
    type.Field("_homeTeam", &GameScheduleTemplate::_homeTeam);
    type.Field("_awayTeam", &GameScheduleTemplate::_awayTeam);
    type.Field("_localDateTimeString", &GameScheduleTemplate::_localDateTimeString);
    type.Field("_isAllStarGame", &GameScheduleTemplate::_isAllStarGame);
}

// Sets neither year nor date; the caller must follow with `SetCurrentYear`.
GameSchedule::GameSchedule(eTeam home, eTeam away, std::string dateString, std::string timeString)
    : _homeTeam(home), _awayTeam(away), _dateString(std::move(dateString)), _timeString(std::move(timeString)) {}

// The range runs up to NL_AllStar so that a saved all-star game can be read back.
GameSchedule::GameSchedule(IBufferDeserializer& reader)
    : _homeTeam(reader.ReadInRange("a"_id, eTeam{}, eTeam::NL_AllStar)),
      _awayTeam(reader.ReadInRange("b"_id, eTeam{}, eTeam::NL_AllStar)),
      _dateString(reader.ReadString("d"_id)),
      _timeString(reader.ReadString("e"_id)) {
    // Comes after the initializers because it parses the two strings they read.
    SetCurrentYear(reader.ReadInt32("c"_id));
}

void GameSchedule::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _homeTeam);
    writer.Write("b"_id, _awayTeam);
    writer.Write("c"_id, _currentYear);
    writer.Write("d"_id, _dateString);
    writer.Write("e"_id, _timeString);
}

void GameSchedule::SetCurrentYear(int year) {
    _currentYear = year;
    // "7/04" and "19:05" with 2018 become "7/04/2018 19:05".
    const std::string text = _dateString + "/" + std::to_string(year) + " " + _timeString;
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
    framework::Log::Warning(date.has_value(), "Can't parse date: {0}", text);
    // Text that fails to parse leaves a default date rather than the one from an earlier year.
    _date = date.value_or(engine::DateTime());
}

bool GameSchedule::IsAllStarGame() const {
    // Testing the home side is enough where all-star teams meet only each other, as in generated
    // schedules.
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
    // Count stands for no team when the side is None.
    return side == TeamSide::Away ? _awayTeam : eTeam::Count;
}

engine::DateTime GameScheduleTemplate::GetLocalDate() const {
    constexpr std::string_view kForm = "yyyy-MM-ddTHH:mm:ss";
    constexpr std::size_t kSeparator = kForm.find('T');

    std::string text = _localDateTimeString;
    // The form has 19 characters with the T at index 10. The length is tested first, so the index
    // is valid even for empty text.
    if (text.size() != kForm.size() || text[kSeparator] != 'T') {
        return {};
    }
    // Leaves a space between date and time, the same separator that `SetCurrentYear` uses.
    text[kSeparator] = ' ';
    return engine::DateTime::Parse(text).value_or(engine::DateTime());
}

}  // namespace game
