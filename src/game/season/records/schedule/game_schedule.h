#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/time/date_time.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/format/buffer_serializable.h"
#include "game/season/records/schedule/team_template.h"

namespace game {

/// One scheduled game. It has a date only once it has been given a year.
/// Aligned so that the clubs and the date, which a day's walk over the season reads, never straddle two lines.
class alignas(32) GameSchedule : public IBufferSerializable {
    ENGINE_DESCRIBED(GameSchedule);

public:
    static constexpr std::string_view kTypeName = "Game.GameSchedule";

    GameSchedule() = default;
    GameSchedule(eTeam home, eTeam away, engine::DateTime date) : _homeTeam(home), _awayTeam(away), _date(date) {}
    /// The texts read like "4/02" and "13:05".
    GameSchedule(eTeam home, eTeam away, std::string dateString, std::string timeString);
    explicit GameSchedule(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eTeam HomeTeam() const { return _homeTeam; }
    eTeam AwayTeam() const { return _awayTeam; }
    const std::string& DateString() const { return _dateString; }
    void SetDateString(std::string text) { _dateString = std::move(text); }
    const std::string& TimeString() const { return _timeString; }
    void SetTimeString(std::string text) { _timeString = std::move(text); }
    engine::DateTime Date() const { return _date; }
    void SetDate(engine::DateTime date) { _date = date; }
    /// Dates the game in that year.
    void SetCurrentYear(int year);

    bool IsAllStarGame() const;
    bool IsDayGame() const { return _date.Hour() < kNightGameHourThreshold; }
    TeamSide GetPlayerSide(eTeam team) const;
    TeamSide GetOpponentSide(eTeam team) const { return team == _homeTeam ? TeamSide::Away : TeamSide::Home; }
    eTeam GetTeam(TeamSide side) const;

private:
    static constexpr int kNightGameHourThreshold = 18;

    /// The club at home.
    eTeam _homeTeam = eTeam::None;
    /// The visitors.
    eTeam _awayTeam = eTeam::None;
    // Beside the clubs: a day's walk over the season's games reads these three and nothing else.
    engine::DateTime _date;
    std::string _dateString;
    std::string _timeString;
    /// The season's year, which the date takes.
    int _currentYear = 0;
};

/// Games in the order of their dates. Lists share their games.
using ScheduledGames = std::vector<std::shared_ptr<GameSchedule>>;

/// One game of a schedule template, between two slots.
class GameScheduleTemplate {
    ENGINE_DESCRIBED(GameScheduleTemplate);

public:
    eTeamTemplate HomeTeam() const { return _homeTeam; }
    eTeamTemplate AwayTeam() const { return _awayTeam; }
    bool IsAllStarGame() const { return _isAllStarGame; }
    const std::string& LocalDateTimeString() const { return _localDateTimeString; }
    void SetLocalDateTimeString(std::string text) { _localDateTimeString = std::move(text); }
    /// The zero date unless the text has the form "yyyy-MM-ddTHH:mm:ss".
    engine::DateTime GetLocalDate() const;

private:
    /// The slot at home.
    eTeamTemplate _homeTeam = eTeamTemplate::None;
    /// The visiting slot.
    eTeamTemplate _awayTeam = eTeamTemplate::None;
    std::string _localDateTimeString;
    /// The all-star game, which no club of the league plays.
    bool _isAllStarGame = false;
};

}  // namespace game
