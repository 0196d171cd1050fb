/*
 * Records one player's injury with its kind, severity, length in days and date, together with the
 * roster place stored for him. A record is built from its values or read from a save, and
 * SetPlayerInjury later overwrites it with an injury from a match. The length drives the choice of
 * injured list, and the date of return drives the count of days left.
 */
#include "game/season/injuries/player_injury.h"

#include <cmath>
#include <tuple>

#include "framework/core/log.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/injuries/injury_tunables.h"

namespace game {

PlayerInjury::PlayerInjury(int playerId, eInjury injuryType, eBodySide bodySide, eInjurySeverity severity, float days,
                           engine::DateTime date)
    : _id(playerId),
      _injuryType(injuryType),
      _bodySide(bodySide),
      _severity(severity),
      _days(days),
      _date(date.Date()) {
    framework::Log::Error(injuryType != eInjury::None, "PlayerInjury: Player {0} has an injury of no kind", playerId);
}

PlayerInjury::PlayerInjury(IBufferDeserializer& reader) {
    _id = reader.ReadInt32("a"_id);
    // The bounds are the first and last values accepted for each enum. A value added after the
    // last one needs its bound here moved as well.
    _injuryType = reader.ReadInRange("b"_id, eInjury::None, eInjury::WristSprain);
    _bodySide = reader.ReadInRange("c"_id, eBodySide::None, eBodySide::Right);
    _severity = reader.ReadInRange("d"_id, eInjurySeverity::None, eInjurySeverity::Severe);
    _days = reader.ReadSingle("e"_id);
    _on10DayList = reader.ReadBool("f"_id);
    _isDayToDay = reader.ReadBool("g"_id);
    _subPosition = reader.ReadInRange("h"_id, eZarvoTeamPosition::None, eZarvoTeamPosition::BenchPlayer);
    _subRotation = reader.ReadInt32("i"_id);
    _shownToUser = reader.ReadBool("j"_id);
    _date = reader.ReadDateTime("k"_id);
}

void PlayerInjury::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _id);
    writer.Write("b"_id, _injuryType);
    writer.Write("c"_id, _bodySide);
    writer.Write("d"_id, _severity);
    writer.Write("e"_id, _days);
    writer.Write("f"_id, _on10DayList);
    writer.Write("g"_id, _isDayToDay);
    writer.Write("h"_id, _subPosition);
    writer.Write("i"_id, _subRotation);
    writer.Write("j"_id, _shownToUser);
    writer.WriteDateTime("k"_id, _date);
}

bool PlayerInjury::operator==(const PlayerInjury& other) const {
    const auto compared = [](const PlayerInjury& injury) {
        // The tuple holds references to the members, so nothing is copied. _shownToUser is not
        // among them: showing an injury to the user does not make it unequal to its earlier state.
        return std::tie(injury._id, injury._injuryType, injury._severity, injury._days, injury._date,
                        injury._on10DayList, injury._isDayToDay, injury._subPosition, injury._subRotation);
    };
    return compared(*this) == compared(other);
}

std::string PlayerInjury::ToString() const {
    return ToString(std::nullopt) + " " + DateOfReturn().ToString();
}

// Without a game time the count of days is left out; the overload above relies on this and adds
// the date of return instead.
std::string PlayerInjury::ToString(std::optional<engine::DateTime> gameTime) const {
    const std::string days = gameTime ? fmt::format(" days: {}", DaysUntilReturn(*gameTime)) : std::string();
    return fmt::format("Injury: {} {} ({}){}", _id, _injuryType, _severity, days);
}

int PlayerInjury::DaysUntilReturn(engine::DateTime gameTime) const {
    // Rounds up, so a part of a day counts as a whole one: 2.25 days left gives 3. After the date
    // of return the result is zero or negative, as -0.5 gives 0 and -1.5 gives -1.
    return static_cast<int>(std::ceil((DateOfReturn() - gameTime).TotalDays()));
}

eDLType PlayerInjury::GetDesiredDL(const InjuryTunables& tunables) const {
    if (_days < tunables.ThresholdDayToDay) {
        return eDLType::DayToDay;
    }
    return _days >= tunables.Threshold60DayDL ? eDLType::DL_60_Day : eDLType::DL_10_Day;
}

void PlayerInjury::SetPlayerInjury(const PlayerInjury& fromGame) {
    // Another player's injury is ignored without a message, and this record stays as it was.
    if (fromGame._id != _id) {
        return;
    }
    // An injury of no kind is refused, so this method cannot be used to clear one.
    if (fromGame._injuryType == eInjury::None) {
        framework::Log::Error("SetPlayerInjury: Player {0} has an injury of no kind", _id);
        return;
    }
    if (_injuryType != eInjury::None) {
        framework::Log::Warning("SetPlayerInjury: Player {0} already has an injury {1}, overwriting with {2}", _id,
                                _injuryType, fromGame._injuryType);
    }
    // The list flags and the stored roster place are not taken from the match and keep their
    // values here.
    _injuryType = fromGame._injuryType;
    _severity = fromGame._severity;
    _days = fromGame._days;
    _date = fromGame._date;
}

// This and SetPitcherSubRotation each write both fields, so a place stored earlier never leaves
// half of itself behind. A fielder gets the invalid rotation.
void PlayerInjury::SetFielderSubPosition(eZarvoTeamPosition positionPriorToShiftToDL) {
    _subPosition = positionPriorToShiftToDL;
    _subRotation = ZarvoTeam::kInvalidPitcherRotationPosition;
}

void PlayerInjury::SetPitcherSubRotation(int rotation) {
    _subRotation = rotation;
    // The position is derived from the rotation, so the two cannot disagree.
    _subPosition = ZarvoTeamPositionExt::GetPitcherPosition(rotation);
}

}  // namespace game
