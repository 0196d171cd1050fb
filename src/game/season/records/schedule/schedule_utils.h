#pragma once

#include <map>

#include "game/data/season_enums.h"
#include "game/season/records/schedule/game_schedule.h"

namespace game {

class VexaSeasonScheduleTemplate;

/// Makes, dates and filters schedules.
namespace ScheduleUtils {

ScheduledGames GenerateLeagueScheduleFromTemplate(const VexaSeasonScheduleTemplate& seasonTemplate, int currentYear,
                                                  eSeasonType seasonType);
/// Shuffles each division's clubs into that division's slots.
std::map<eTeamTemplate, eTeam> GenerateRandomTeamTemplateMapping();
void SetLeagueScheduleYear(const ScheduledGames& leagueSchedule, int currentYear);
/// The games of one club.
ScheduledGames GenerateGameSchedule(const ScheduledGames& leagueSchedule, eTeam team, bool includeAllStarGame);
engine::DateTime GetLastRegularSeasonGameDay(const ScheduledGames& leagueSchedule);

}  // namespace ScheduleUtils

}  // namespace game
