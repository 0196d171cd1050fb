/*
 * Builds, saves, compares and updates the record of one player's injury. The date of return is
 * never stored: it is the start date plus the length in days, and the days left are counted from
 * it. A list and a match may share one record, so SetPlayerInjury rewrites it in place and counts
 * the change. ZarvoPlayerInjuryList compares that count with the one it saw last to learn that its
 * order by date may be out of date.
 */
#include "game/data/injuries/player_injury.h"

#include <cmath>
#include <tuple>

#include "framework/core/log.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

PlayerInjury::PlayerInjury(int playerId, eInjury injuryType, eBodySide bodySide, eInjurySeverity severity, float days,
                           engine::DateTime date)
    : _id(playerId),
      _injuryType(injuryType),
      _bodySide(bodySide),
      _severity(severity),
      _days(days),
      _date(date.Date()) {
    ReportNoKind();
}

// Written out by hand for the sake of the report at its end, so a new field has to be added here
// as well. The defaulted assignment operator picks it up by itself.
PlayerInjury::PlayerInjury(const PlayerInjury& other)
    : IBufferSerializable(other),
      _id(other._id),
      _injuryType(other._injuryType),
      _bodySide(other._bodySide),
      _severity(other._severity),
      _days(other._days),
      _date(other._date),
      _on10DayList(other._on10DayList),
      _isDayToDay(other._isDayToDay),
      _subPosition(other._subPosition),
      _subRotation(other._subRotation),
      _shownToUser(other._shownToUser) {
    ReportNoKind();
}

// With a condition as its first argument, the log call reports when the condition is false.
void PlayerInjury::ReportNoKind() const {
    framework::Log::Error(_injuryType != eInjury::None, "PlayerInjury: Player {0} has an injury of no kind", _id);
}

namespace {

/// The fields of an injury in the order of the file, for writing (the members const) and reading alike.
void ListInjuryFields(auto& id, auto& injuryType, auto& bodySide, auto& severity, auto& days, auto& on10DayList,
                      auto& isDayToDay, auto& subPosition, auto& subRotation, auto& shownToUser, auto& date,
                      auto& fields) {
    // Reading and writing both run through this one sequence, so they cannot drift apart. Changing
    // a key or the order changes the saved form.
    fields.Field("a"_id, id);
    // A kind numbered above WristSprain falls outside this range until the bound is moved.
    fields.InRange("b"_id, injuryType, eInjury::None, eInjury::WristSprain);
    fields.InRange("c"_id, bodySide, eBodySide::None, eBodySide::Right);
    fields.InRange("d"_id, severity, eInjurySeverity::None, eInjurySeverity::Severe);
    fields.Field("e"_id, days);
    fields.Field("f"_id, on10DayList);
    fields.Field("g"_id, isDayToDay);
    fields.InRange("h"_id, subPosition, eZarvoTeamPosition::None, eZarvoTeamPosition::BenchPlayer);
    fields.Field("i"_id, subRotation);
    fields.Field("j"_id, shownToUser);
    fields.Field("k"_id, date);
}

}  // namespace

PlayerInjury::PlayerInjury(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListInjuryFields(_id, _injuryType, _bodySide, _severity, _days, _on10DayList, _isDayToDay, _subPosition,
                     _subRotation, _shownToUser, _date, fields);
}

void PlayerInjury::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListInjuryFields(_id, _injuryType, _bodySide, _severity, _days, _on10DayList, _isDayToDay, _subPosition,
                     _subRotation, _shownToUser, _date, fields);
}

bool PlayerInjury::operator==(const PlayerInjury& other) const {
    const auto compared = [](const PlayerInjury& injury) {
        // std::tie holds references, so no field is copied. The days are compared as exact floats.
        return std::tie(injury._id, injury._injuryType, injury._severity, injury._days, injury._date,
                        injury._on10DayList, injury._isDayToDay, injury._subPosition, injury._subRotation);
    };
    return compared(*this) == compared(other);
}

std::string PlayerInjury::ToString() const {
    return ToString(std::nullopt) + " " + DateOfReturn().ToString();
}

std::string PlayerInjury::ToString(std::optional<engine::DateTime> gameTime) const {
    const std::string days = gameTime ? fmt::format(" days: {}", DaysUntilReturn(*gameTime)) : std::string();
    return fmt::format("Injury: {} {} ({}){}", _id, _injuryType, _severity, days);
}

// Part of a day counts as a whole one: 2.25 days left gives 3. After the return the result is zero
// or negative, as -0.5 gives 0 and -1.5 gives -1.
int PlayerInjury::DaysUntilReturn(engine::DateTime gameTime) const {
    return static_cast<int>(std::ceil((DateOfReturn() - gameTime).TotalDays()));
}

// Goes by the full length of the injury, not by the days left, so the answer does not change as
// time passes. With thresholds of 3 and 60, for example, 2.9 days is day to day, 3 is the 10-day
// list and 60 is already the 60-day list.
eDLType PlayerInjury::GetDesiredDL(const InjuryTunables& tunables) const {
    if (_days < tunables.ThresholdDayToDay) {
        return eDLType::DayToDay;
    }
    return _days >= tunables.Threshold60DayDL ? eDLType::DL_60_Day : eDLType::DL_10_Day;
}

namespace {

// One count for the records of all lists: it tells that some date may have moved, not whose.
std::uint64_t gReturnDateChanges = 0;

}  // namespace

std::uint64_t PlayerInjury::ReturnDateChanges() {
    return gReturnDateChanges;
}

void PlayerInjury::SetPlayerInjury(const PlayerInjury& fromGame) {
    if (fromGame._id != _id) {
        return;
    }
    // A record of no kind must not wipe out a real injury, so the old one stays as it was.
    if (fromGame._injuryType == eInjury::None) {
        framework::Log::Error("SetPlayerInjury: Player {0} has an injury of no kind", _id);
        return;
    }
    if (_injuryType != eInjury::None) {
        framework::Log::Warning("SetPlayerInjury: Player {0} already has an injury {1}, overwriting with {2}", _id,
                                _injuryType, fromGame._injuryType);
    }
    _injuryType = fromGame._injuryType;
    _severity = fromGame._severity;
    _days = fromGame._days;
    _date = fromGame._date;
    // Counted even if the new date of return equals the old one; a list then merely sorts again.
    ++gReturnDateChanges;
}

// The two setters write both fields, so that a place in the rotation and a fielding position never
// contradict each other after a change of role.
void PlayerInjury::SetFielderSubPosition(eZarvoTeamPosition positionPriorToShiftToDL) {
    _subPosition = positionPriorToShiftToDL;
    _subRotation = ZarvoTeam::kInvalidPitcherRotationPosition;
}

void PlayerInjury::SetPitcherSubRotation(int rotation) {
    _subRotation = rotation;
    _subPosition = ZarvoTeamPositionExt::GetPitcherPosition(rotation);
}

// The initializer does the work: it registers the type with the saved kinds while the program's
// static objects are set up.
const bool kPlayerInjurySaved = SavedRecordKinds::Add<PlayerInjury>();

}  // namespace game
