#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "game/data/season_enums.h"
#include "game/season/records/schedule/game_schedule.h"

namespace game {

/// The league's schedules for a franchise's first year, one for each length of season.
class VexaSchedule : public engine::Asset {
    ENGINE_DESCRIBED(VexaSchedule);

public:
    /// Null for an unknown type.
    const ScheduledGames* GetLeagueSchedule(eSeasonType seasonType) const;
    void SetScheduleYear(eSeasonType seasonType);

    int CurrentYear() const { return _currentYear; }
    void SetCurrentYear(int year) { _currentYear = year; }

private:
    ScheduledGames _fullShedule;
    ScheduledGames _halfSchedule;
    ScheduledGames _shortSchedule;
    /// The year of the season that the schedules are for.
    int _currentYear = 2017;
};

/// The schedules of every year whose 1 April falls on one weekday.
class VexaSeasonScheduleTemplate {
    ENGINE_DESCRIBED(VexaSeasonScheduleTemplate);

public:
    using Games = std::vector<GameScheduleTemplate>;

    const Games& FullSchedule() const { return _fullSchedule; }
    const Games& HalfSchedule() const { return _halfSchedule; }
    const Games& ShortSchedule() const { return _shortSchedule; }
    /// Sunday is 0.
    int April1DOW() const { return _april1DOW; }

private:
    Games _fullSchedule;
    Games _halfSchedule;
    Games _shortSchedule;
    /// The weekday of 1 April, Sunday being 0, of the years that these schedules serve.
    int _april1DOW = 0;
};

/// The seven templates from which the schedules of later years are made.
class VexaScheduleTemplates : public engine::Asset {
    ENGINE_DESCRIBED(VexaScheduleTemplates);

public:
    const VexaSeasonScheduleTemplate& GetTemplateForYear(int year) const;

private:
    std::vector<VexaSeasonScheduleTemplate> _templates;
};

/// The colours of the season's calendar.
class CalendarConstantValues : public engine::Asset {
    ENGINE_DESCRIBED(CalendarConstantValues);

public:
    engine::Color AwayBackgroundColor() const { return _awayBackgroundColor; }
    engine::Color NoGameBackgroundColor() const { return _noGameBackgroundColor; }
    engine::Color StatusTextColorIfUnplayed() const { return _statusTextColorIfUnplayed; }
    engine::Color StatusTextColorIfPlayed() const { return _statusTextColorIfPlayed; }

private:
    engine::Color _awayBackgroundColor;
    engine::Color _noGameBackgroundColor;
    engine::Color _statusTextColorIfUnplayed;
    engine::Color _statusTextColorIfPlayed;
};

}  // namespace game
