/*
 * Turns a yearly template into dated league games, and stamps or filters lists of games. One
 * random mapping of slots to clubs is drawn per schedule, the games are built from it, and the
 * year goes on last, because a game works out its date only when it is given a year. The lists
 * hold shared pointers, so a club's filtered list and the league's list point to the same games,
 * and a year set through one shows in the other.
 */
#include "game/season/records/schedule/schedule_utils.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/teams/team_extension.h"
#include "game/season/records/schedule/vexa_schedule.h"

namespace game {

namespace {

// Returns a reference into `source`, which must outlive it. Any type but Half or Short gets the
// full schedule.
const VexaSeasonScheduleTemplate::Games& TemplateGames(const VexaSeasonScheduleTemplate& source, eSeasonType type) {
    if (type == eSeasonType::Half) {
        return source.HalfSchedule();
    }
    return type == eSeasonType::Short ? source.ShortSchedule() : source.FullSchedule();
}

}  // namespace

ScheduledGames ScheduleUtils::GenerateLeagueScheduleFromTemplate(const VexaSeasonScheduleTemplate& seasonTemplate,
                                                                 int currentYear, eSeasonType seasonType) {
    // Drawn once for the whole schedule, so that a slot means the same club in all its games.
    const std::map<eTeamTemplate, eTeam> clubs = GenerateRandomTeamTemplateMapping();
    const bool isEvenYear = currentYear % 2 == 0;
    // The leagues take turns as hosts: 2018 is even, so the American League is at home; in 2019
    // the National League is.
    const eTeam allStarHosts = isEvenYear ? eTeam::AL_AllStar : eTeam::NL_AllStar;
    const eTeam allStarVisitors = isEvenYear ? eTeam::NL_AllStar : eTeam::AL_AllStar;

    ScheduledGames games;
    for (const GameScheduleTemplate& game : TemplateGames(seasonTemplate, seasonType)) {
        // An all-star game never looks up its slots. For other games `at` throws on a slot outside
        // the thirty clubs.
        const eTeam home = game.IsAllStarGame() ? allStarHosts : clubs.at(game.HomeTeam());
        const eTeam away = game.IsAllStarGame() ? allStarVisitors : clubs.at(game.AwayTeam());
        const engine::DateTime date = game.GetLocalDate();
        // Only month, day and time are kept, so the template's own year drops out here.
        games.push_back(std::make_shared<GameSchedule>(home, away, date.ToString("M/dd"), date.ToString("H:mm")));
    }
    SetLeagueScheduleYear(games, currentYear);
    return games;
}

std::map<eTeamTemplate, eTeam> ScheduleUtils::GenerateRandomTeamTemplateMapping() {
    // One number per club, fixed before any sorting, so that each division has one order
    // throughout the loop.
    std::array<float, kClubCount> draws{};
    std::ranges::generate(draws, [] { return engine::PlayRandom().Value(); });

    std::map<eTeamTemplate, eTeam> mapping;
    for (int value = 0; value < kClubCount; ++value) {
        const auto slot = static_cast<eTeamTemplate>(value);
        std::vector<eTeam> clubs = LeagueExt::GetDivisionTeams(eTeamTemplateExtension::GetLeague(slot),
                                                               eTeamTemplateExtension::GetDivision(slot));
        // Sorting the same division again for each of its five slots gives the same order, so the
        // slots take different clubs. Slot ALC2 is 7: league 0, division 1, place 2, hence the
        // third club of that sorted division.
        std::ranges::stable_sort(clubs, {}, [&](eTeam club) { return draws[engine::ToInt(club)]; });
        mapping[slot] = clubs.at(eTeamTemplateExtension::GetDivisionSlot(slot));
    }
    return mapping;
}

void ScheduleUtils::SetLeagueScheduleYear(const ScheduledGames& leagueSchedule, int currentYear) {
    for (const auto& game : leagueSchedule) {
        game->SetCurrentYear(currentYear);
    }
}

ScheduledGames ScheduleUtils::GenerateGameSchedule(const ScheduledGames& leagueSchedule, eTeam team,
                                                   bool includeAllStarGame) {
    ScheduledGames games;
    std::ranges::copy_if(leagueSchedule, std::back_inserter(games), [&](const auto& game) {
        // The all-star game names all-star teams, not clubs, so a club's list gets it only through
        // the second test.
        return game->GetPlayerSide(team) != TeamSide::None || (includeAllStarGame && game->IsAllStarGame());
    });
    return games;
}

engine::DateTime ScheduleUtils::GetLastRegularSeasonGameDay(const ScheduledGames& leagueSchedule) {
    // Checks all games, so their order does not matter; an empty schedule returns this default
    // value.
    engine::DateTime latest;
    for (const auto& game : leagueSchedule) {
        latest = std::max(latest, game->Date());
    }
    return latest;
}

}  // namespace game
