/*
 * Binds field names to the members of the schedule and calendar assets, and answers two lookups:
 * the league's games for a season length, and the template for a year. The lookups hand out
 * pointers or references into the loaded assets, so the asset has to stay alive while they are
 * used.
 */
#include "game/season/schedule/vexa_schedule.h"

#include "engine/core/data/registry.h"
#include "game/season/schedule/schedule_utils.h"

namespace game {

ENGINE_TYPE(VexaSchedule, engine::Asset) {
    // Name and member share this spelling; changing the string changes the name under which the
    // field is registered.
    type.Field("_fullShedule", &VexaSchedule::_fullShedule);
    type.Field("_halfSchedule", &VexaSchedule::_halfSchedule);
    type.Field("_shortSchedule", &VexaSchedule::_shortSchedule);
    type.Field("_currentYear", &VexaSchedule::_currentYear);
}

ENGINE_TYPE(VexaSeasonScheduleTemplate) {
    type.Field("_fullSchedule", &VexaSeasonScheduleTemplate::_fullSchedule);
    type.Field("_halfSchedule", &VexaSeasonScheduleTemplate::_halfSchedule);
    type.Field("_shortSchedule", &VexaSeasonScheduleTemplate::_shortSchedule);
    type.Field("_april1DOW", &VexaSeasonScheduleTemplate::_april1DOW);
}

ENGINE_TYPE(VexaScheduleTemplates, engine::Asset) {
    type.Field("_templates", &VexaScheduleTemplates::_templates);
}

ENGINE_TYPE(CalendarConstantValues, engine::Asset) {
    type.Field("_awayBackgroundColor", &CalendarConstantValues::_awayBackgroundColor);
    type.Field("_noGameBackgroundColor", &CalendarConstantValues::_noGameBackgroundColor);
    type.Field("_statusTextColorIfUnplayed", &CalendarConstantValues::_statusTextColorIfUnplayed);
    type.Field("_statusTextColorIfPlayed", &CalendarConstantValues::_statusTextColorIfPlayed);
}

const ScheduledGames* VexaSchedule::GetLeagueSchedule(eSeasonType seasonType) const {
    switch (seasonType) {
        case eSeasonType::Full:
            return &_fullShedule;
        case eSeasonType::Half:
            return &_halfSchedule;
        case eSeasonType::Short:
            return &_shortSchedule;
    }
    // Reached only by a value outside the three lengths; callers that dereference the result must
    // pass a known one.
    return nullptr;
}

void VexaSchedule::SetScheduleYear(eSeasonType seasonType) {
    // Dates the games of one length alone; the other two lists keep the dates they had.
    ScheduleUtils::SetLeagueScheduleYear(*GetLeagueSchedule(seasonType), _currentYear);
}

const VexaSeasonScheduleTemplate& VexaScheduleTemplates::GetTemplateForYear(int year) const {
    constexpr int kApril = 4;
    // Relies on the templates being stored in weekday order from Sunday: 1 April 2020 was a
    // Wednesday, so index 3 is used. `at` throws if the list is too short, and the template's own
    // `April1DOW` is not consulted.
    return _templates.at(engine::DateTime(year, kApril, 1).DayOfWeek());
}

}  // namespace game
