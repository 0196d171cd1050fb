#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/time/date_time.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/roster/roster_enums.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

struct InjuryTunables;

/// One player's current injury. A season's list and a match's list share the same object.
class PlayerInjury : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerInjury";

    /// The time of day is dropped from the date.
    PlayerInjury(int playerId, eInjury injuryType, eBodySide bodySide, eInjurySeverity severity, float days,
                 engine::DateTime date);
    /// A record of no kind is reported, as when one is made.
    PlayerInjury(const PlayerInjury& other);
    PlayerInjury& operator=(const PlayerInjury& other) = default;
    explicit PlayerInjury(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// The side and whether the user has seen it take no part.
    bool operator==(const PlayerInjury& other) const;
    std::string ToString() const;
    std::string ToString(std::optional<engine::DateTime> gameTime) const;

    int Id() const { return _id; }
    eInjury InjuryType() const { return _injuryType; }
    eBodySide BodySide() const { return _bodySide; }
    eInjurySeverity Severity() const { return _severity; }
    float Days() const { return _days; }
    engine::DateTime Date() const { return _date; }
    eZarvoTeamPosition SubPosition() const { return _subPosition; }
    int SubRotation() const { return _subRotation; }
    bool On10DayList() const { return _on10DayList; }
    void SetOn10DayList(bool onList) { _on10DayList = onList; }
    bool IsDayToDay() const { return _isDayToDay; }
    void SetIsDayToDay(bool isDayToDay) { _isDayToDay = isDayToDay; }
    bool ShownToUser() const { return _shownToUser; }
    void SetShownToUser(bool shown) { _shownToUser = shown; }

    engine::DateTime DateOfReturn() const { return _date.AddDays(_days); }
    /// How many times a record has taken another injury's date and length in place, for the lists that keep their
    /// records in the order of their dates of return.
    static std::uint64_t ReturnDateChanges();
    bool CanReturn(engine::DateTime gameTime) const { return gameTime >= DateOfReturn(); }
    int DaysUntilReturn(engine::DateTime gameTime) const;
    eDLType GetDesiredDL(const InjuryTunables& tunables) const;

    /// Takes over a newer injury of the same player, keeping the roster's bookkeeping.
    void SetPlayerInjury(const PlayerInjury& fromGame);
    // The place that he returns to.
    void SetFielderSubPosition(eZarvoTeamPosition positionPriorToShiftToDL);
    void SetPitcherSubRotation(int rotation);

    // Texts for the screens. "General" names the body part in everyday words.
    std::string GetGeneralDescription(const std::string& playerName, eZarvoTeamPosition position) const;
    std::string GetShortGeneralDescription() const;
    std::string GetDetailedDescription(const std::string& playerName, eZarvoTeamPosition position) const;
    std::string GetGeneralName() const;
    std::string GetDetailedName() const;
    std::string GetReturningDescription() const;
    /// The days left, give or take a margin that grows with them.
    void GetEstDurationDays(engine::DateTime curTime, int& minDays, int& maxDays) const;
    std::string GetDurationString(engine::DateTime curTime) const;
    std::string GetShortDurationString(engine::DateTime curTime) const;

private:
    void ReportNoKind() const;
    std::string DurationText(const std::string& key, engine::DateTime curTime) const;

    int _id = 0;
    eInjury _injuryType = eInjury::None;
    eBodySide _bodySide = eBodySide::None;
    eInjurySeverity _severity = eInjurySeverity::None;
    float _days = 0.0f;
    engine::DateTime _date;
    bool _on10DayList = false;
    bool _isDayToDay = false;
    eZarvoTeamPosition _subPosition = eZarvoTeamPosition::None;
    int _subRotation = 0;
    bool _shownToUser = false;
};

}  // namespace game
