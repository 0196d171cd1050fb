#include "game/season/records/schedule/game_schedule.h"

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

void GameSchedule::SetCurrentYear(int year) {
    _currentYear = year;
    const std::string text = _dateString + "/" + std::to_string(year) + " " + _timeString;
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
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
    if (text.size() != kForm.size() || text[kSeparator] != 'T') {
        return {};
    }
    text[kSeparator] = ' ';
    return engine::DateTime::Parse(text).value_or(engine::DateTime());
}

const bool kGameScheduleSaved = SavedRecordKinds::Add<GameSchedule>();

}  // namespace game
