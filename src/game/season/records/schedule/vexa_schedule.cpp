/*
 * Describes the fields of the schedule and calendar assets to the engine, and chooses a schedule
 * by season length or a template by the weekday of 1 April.
 */
#include "game/season/records/schedule/vexa_schedule.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/season/records/schedule/schedule_utils.h"

namespace game {

ENGINE_TYPE(VexaSchedule, engine::Asset) {
    // The spelling has to follow the member's declaration.
    ENGINE_FIELD(_fullShedule);
    ENGINE_FIELD(_halfSchedule);
    ENGINE_FIELD(_shortSchedule);
    ENGINE_FIELD(_currentYear);
}

ENGINE_TYPE(VexaSeasonScheduleTemplate) {
    ENGINE_FIELD(_fullSchedule);
    ENGINE_FIELD(_halfSchedule);
    ENGINE_FIELD(_shortSchedule);
    ENGINE_FIELD(_april1DOW);
}

ENGINE_TYPE(VexaScheduleTemplates, engine::Asset) {
    ENGINE_FIELD(_templates);
}

ENGINE_TYPE(CalendarConstantValues, engine::Asset) {
    ENGINE_FIELD(_awayBackgroundColor);
    ENGINE_FIELD(_noGameBackgroundColor);
    ENGINE_FIELD(_statusTextColorIfUnplayed);
    ENGINE_FIELD(_statusTextColorIfPlayed);
}

// The pointer leads into this asset, not to a copy, so changes to the games are seen by all its
// users.
const ScheduledGames* VexaSchedule::GetLeagueSchedule(eSeasonType seasonType) const {
    switch (seasonType) {
        case eSeasonType::Full:
            return &_fullShedule;
        case eSeasonType::Half:
            return &_halfSchedule;
        case eSeasonType::Short:
            return &_shortSchedule;
    }
    return nullptr;
}

void VexaSchedule::SetScheduleYear(eSeasonType seasonType) {
    // Needs one of the three known types, since the pointer is dereferenced directly.
    ScheduleUtils::SetLeagueScheduleYear(*GetLeagueSchedule(seasonType), _currentYear);
}

const VexaSeasonScheduleTemplate& VexaScheduleTemplates::GetTemplateForYear(int year) const {
    constexpr int kApril = 4;
    // The position in the list decides, Sunday first: 1 April 2019 was a Monday, so that year
    // takes index 1.
    return _templates.at(engine::DateTime(year, kApril, 1).DayOfWeek());
}

}  // namespace game
