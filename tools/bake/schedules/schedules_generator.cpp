/*
 * Bakes the season schedules: one dated set for the first franchise year, and templates for the
 * seven weekdays on which April 1 can fall. Each set has a full, a half and a short season,
 * planned by `PlanSeason` and turned into JSON. One random stream runs through all of it, so the
 * order of the calls shapes the result: a change to an early schedule can alter those after it.
 */
#include "bake/generator.h"
#include "bake/schedules/season_planner.h"
#include "engine/core/data/json.h"
#include "game/data/database_paths.h"
#include "game/season/records/schedule/team_template.h"

namespace bake {

namespace {

using engine::Json;
using game::DatabasePaths;
using game::eSeasonType;

constexpr int kFirstFranchiseYear = 2019;
constexpr int kWeekdayCount = 7;

// Names real teams, unlike `TemplateSchedule`. The dates carry no year, which is stored once as
// `_currentYear`.
Json StoredSchedule(eSeasonType type, engine::RandomStream& random) {
    Json games = Json::Array();
    for (const PlannedGame& planned : PlanSeason(type, kFirstFranchiseYear, random)) {
        // The clubs are numbered as the slots are, and the National League hosts the all-star game of an odd year.
        const auto home = planned.isAllStarGame ? game::eTeam::NL_AllStar : static_cast<game::eTeam>(planned.home);
        const auto away = planned.isAllStarGame ? game::eTeam::AL_AllStar : static_cast<game::eTeam>(planned.away);
        games.Add(Json::Object({{"_homeTeam", engine::EnumName(home)},
                                {"_awayTeam", engine::EnumName(away)},
                                {"_dateString", planned.start.ToString("M/dd")},
                                {"_timeString", planned.start.ToString("H:mm")}}));
    }
    return games;
}

// Names slots of `eTeamTemplate` instead of teams, and writes date and time as one string.
Json TemplateSchedule(eSeasonType type, int year, engine::RandomStream& random) {
    Json games = Json::Array();
    for (const PlannedGame& planned : PlanSeason(type, year, random)) {
        Json entry = Json::Object({{"_localDateTimeString", planned.start.ToString("s")}});
        // An all-star game gets a flag and no teams, so a reader must check the flag before asking
        // for them.
        if (planned.isAllStarGame) {
            entry["_isAllStarGame"] = true;
        } else {
            entry["_homeTeam"] = engine::EnumName(static_cast<game::eTeamTemplate>(planned.home));
            entry["_awayTeam"] = engine::EnumName(static_cast<game::eTeamTemplate>(planned.away));
        }
        games.Add(std::move(entry));
    }
    return games;
}

// Needs a weekday from 0 to 6; with another value the search below would not end.
Json WeekdayTemplate(int weekdayOfApril1, engine::RandomStream& random) {
    int year = kFirstFranchiseYear;
    // Leap years skip a weekday, so the search can take a while: April 1 is a Monday in 2019 and a
    // Wednesday in 2020, and the first Tuesday comes in 2025.
    while (engine::DateTime(year, 4, 1).DayOfWeek() != weekdayOfApril1) {
        ++year;
    }
    // Entries in braces are evaluated from left to right, so the full season draws from the stream
    // before the half and the short one. Reordering them changes the schedules.
    return Json::Object({{"_april1DOW", weekdayOfApril1},
                         {"_fullSchedule", TemplateSchedule(eSeasonType::Full, year, random)},
                         {"_halfSchedule", TemplateSchedule(eSeasonType::Half, year, random)},
                         {"_shortSchedule", TemplateSchedule(eSeasonType::Short, year, random)}});
}

}  // namespace

BAKE_GENERATOR(schedules) {
    engine::RandomStream random(context.Seed());

    // Planned before the templates, which go on from where these three seasons leave the stream.
    const Json stored = Json::Object({{"type", "VexaSchedule"},
                                      {"_currentYear", kFirstFranchiseYear},
                                      {"_fullShedule", StoredSchedule(eSeasonType::Full, random)},
                                      {"_halfSchedule", StoredSchedule(eSeasonType::Half, random)},
                                      {"_shortSchedule", StoredSchedule(eSeasonType::Short, random)}});
    context.WriteResource(std::string(DatabasePaths::kSeasonSchedulePath) + ".json", stored.Dump());

    Json templates = Json::Array();
    // The loop's number is both the weekday searched for and the stored `_april1DOW`, so the
    // templates come out in weekday order.
    for (int weekday = 0; weekday < kWeekdayCount; ++weekday) {
        templates.Add(WeekdayTemplate(weekday, random));
    }
    context.WriteResource(std::string(DatabasePaths::kScheduleTemplatePath) + ".json",
                          Json::Object({{"type", "VexaScheduleTemplates"}, {"_templates", templates}}).Dump());
}

}  // namespace bake
