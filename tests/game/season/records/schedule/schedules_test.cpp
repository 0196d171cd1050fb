/*
 * Checks the league schedules, both the stored lists and those generated from a template: each
 * club plays its number of games, at most one a day, and everything stays within one calendar
 * year. Further tests cover how clubs are shuffled into a template and which date and time texts
 * are accepted. AllLists loads the schedules from the database and names each one, so that a
 * failure tells which list broke a rule.
 */
#include <map>
#include <set>

#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/records/schedule/schedule_utils.h"
#include "game/season/records/schedule/vexa_schedule.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr int kPostseasonDays = 25;

// The type stays beside the games because it gives the length that the list is checked against;
// the name only labels failures.
struct LeagueSchedule {
    std::string name;
    eSeasonType type;
    ScheduledGames games;
};

class Schedules : public FranchiseTest {
protected:
    /// The three stored lists of the first year, and the lists of each weekday's template.
    static std::vector<LeagueSchedule> AllLists() {
        std::vector<LeagueSchedule> lists;
        const auto stored = Database().VexaSchedule();
        const auto templates = Database().VexaScheduleTemplates();
        for (const eSeasonType type : {eSeasonType::Full, eSeasonType::Half, eSeasonType::Short}) {
            // The elements are pointers, so this copy shares its games with the list it was copied
            // from.
            ScheduledGames games = *stored->GetLeagueSchedule(type);
            // The stored lists get their year here, while the generated ones below take theirs as
            // an argument.
            ScheduleUtils::SetLeagueScheduleYear(games, Franchise::kCurrentYear);
            lists.push_back({"stored " + std::string(engine::EnumName(type)), type, games});
            for (int year = 2020; year < 2027; ++year) {
                lists.push_back({std::to_string(year) + " " + std::string(engine::EnumName(type)), type,
                                 ScheduleUtils::GenerateLeagueScheduleFromTemplate(templates->GetTemplateForYear(year),
                                                                                   year, type)});
            }
        }
        return lists;
    }
};

TEST_F(Schedules, EveryListGivesEachClubItsSeasonInOneYear) {
    const auto lists = AllLists();
    // Three season types, each with one stored list and the seven years from 2020 to 2026: 3 * (1
    // + 7) = 24.
    ASSERT_EQ(lists.size(), 24u);
    for (const LeagueSchedule& list : lists) {
        SCOPED_TRACE(list.name);
        const ScheduledGames& games = list.games;
        const int length = SeasonTypeExt::GetLength(list.type, false);
        // A game counts for two clubs, hence the half, and the all-star game adds one. With 162
        // games and 30 clubs that is 162 * 30 / 2 + 1 = 2431.
        ASSERT_EQ(std::ssize(games), length * kClubCount / 2 + 1);

        std::map<eTeam, int> played;
        std::map<eTeam, std::set<int>> monthsOf;
        std::map<int, std::set<eTeam>> clubsOfDay;
        std::set<int> daysWithGames;
        int allStarGames = 0;
        int allStarIndex = 0;
        int allStarDay = 0;
        int interleague = 0;
        const int year = games.front()->Date().Year();
        for (std::size_t index = 0; index < games.size(); ++index) {
            const GameSchedule& game = *games[index];
            if (index > 0) {
                // Equal dates are fine, since several games can start at the same moment; only a
                // step back in time fails.
                EXPECT_LE(games[index - 1]->Date(), game.Date()) << index;
            }
            EXPECT_EQ(game.Date().Year(), year) << index;
            // This day exists in leap years only, so a game on it could not be moved to an
            // ordinary year.
            EXPECT_FALSE(game.Date().Month() == 2 && game.Date().Day() == 29);
            EXPECT_EQ(game.IsDayGame(), game.Date().Hour() < 18);
            const int day = game.Date().DayOfYear();
            // The all-star game is set aside before the checks on clubs, because its sides are not
            // regular clubs and would fail them.
            if (game.IsAllStarGame()) {
                ++allStarGames;
                allStarIndex = static_cast<int>(index);
                allStarDay = day;
                continue;
            }
            daysWithGames.insert(day);
            EXPECT_NE(game.HomeTeam(), game.AwayTeam());
            for (const eTeam club : {game.HomeTeam(), game.AwayTeam()}) {
                ASSERT_TRUE(eTeamExtension::IsRegular(club)) << index;
                ++played[club];
                monthsOf[club].insert(game.Date().Month());
                // The second part of the result is false when the club is already in the set of
                // that day, which catches two games on one day.
                EXPECT_TRUE(clubsOfDay[day].insert(club).second) << engine::EnumName(club) << " twice on day " << day;
            }
            // The comparison counts as 1 when the two clubs come from different leagues.
            interleague += eTeamExtension::GetLeague(game.HomeTeam()) != eTeamExtension::GetLeague(game.AwayTeam());
        }

        EXPECT_EQ(allStarGames, 1);
        // The map has a key only for days with a regular game, so no key means that the all-star
        // day is otherwise free.
        EXPECT_FALSE(clubsOfDay.contains(allStarDay)) << "the all-star game shares its day";
        // The game has to fall between two and three fifths of the list. For 2431 entries the
        // bounds are 972 and 1458, both rounded down and both excluded.
        EXPECT_GT(allStarIndex, std::ssize(games) * 2 / 5);
        EXPECT_LT(allStarIndex, std::ssize(games) * 3 / 5);
        EXPECT_GT(interleague, 0);
        // A club without a single game has no entry and would slip past the loop below, so the
        // number of entries is checked first.
        ASSERT_EQ(played.size(), kClubCount);
        const int firstMonth = games.front()->Date().Month();
        const int lastMonth = games.back()->Date().Month();
        for (const auto& [club, count] : played) {
            EXPECT_EQ(count, length) << engine::EnumName(club);
            for (int month = firstMonth; month <= lastMonth; ++month) {
                EXPECT_TRUE(monthsOf[club].contains(month)) << engine::EnumName(club) << " has no game in " << month;
            }
        }
        const engine::DateTime last = ScheduleUtils::GetLastRegularSeasonGameDay(games);
        // A last game on 6 December would just pass, as 25 days later it is 31 December.
        EXPECT_EQ(last.AddDays(kPostseasonDays).Year(), year) << "the postseason runs into the next year";
    }
}

TEST_F(Schedules, ALaterYearShufflesTheClubsOfEachDivisionIntoItsTemplate) {
    const auto templates = Database().VexaScheduleTemplates();
    // Both lists come from the same template and the same year, so they can differ only in how the
    // clubs were drawn into the slots.
    const auto first =
        ScheduleUtils::GenerateLeagueScheduleFromTemplate(templates->GetTemplateForYear(2021), 2021, eSeasonType::Full);
    const auto second =
        ScheduleUtils::GenerateLeagueScheduleFromTemplate(templates->GetTemplateForYear(2021), 2021, eSeasonType::Full);
    ASSERT_EQ(first.size(), second.size());
    bool shuffled = false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first[index]->Date(), second[index]->Date());
        if (first[index]->IsAllStarGame()) {
            // An odd year's all-star game is the National League's.
            EXPECT_EQ(first[index]->HomeTeam(), eTeam::NL_AllStar);
            continue;
        }
        // Gathered over the whole list, because a single game may get the same club in both draws;
        // one difference is enough.
        shuffled |= first[index]->HomeTeam() != second[index]->HomeTeam();
        // Clubs change places only within their division, so the division of a game's home club is
        // the same in both draws.
        EXPECT_EQ(eTeamExtension::GetDivision(first[index]->HomeTeam()),
                  eTeamExtension::GetDivision(second[index]->HomeTeam()));
    }
    EXPECT_TRUE(shuffled);
}

TEST_F(Schedules, AGameIsDatedFromItsDayItsTimeAndTheYearAndIsPlayedAtNightFromSixOClock) {
    struct Case {
        const char* day;
        const char* time;
        engine::DateTime date;
        bool isDayGame;
    };
    // The day of the month is read with or without a leading zero. 30 February is refused like
    // unreadable text and not carried over into March.
    const Case cases[] = {
        {"3/28", "19:10", engine::DateTime(2020, 3, 28, 19, 10, 0), false},
        {"4/2", "17:59", engine::DateTime(2020, 4, 2, 17, 59, 0), true},
        {"4/02", "18:00", engine::DateTime(2020, 4, 2, 18, 0, 0), false},
        // What cannot be read is the first moment of all, and still a day game.
        {"x/02", "13:05", engine::DateTime(), true},
        // Only the hour and two-digit minutes are read: no seconds, no half of the day.
        {"4/02", "7:05 PM", engine::DateTime(), true},
        {"4/02", "13:05:30", engine::DateTime(), true},
        {"4/02", "13:5", engine::DateTime(), true},
        {"2/30", "13:05", engine::DateTime(), true},
    };
    for (const Case& check : cases) {
        GameSchedule game(eTeam{0}, eTeam{1}, check.day, check.time);
        game.SetCurrentYear(2020);
        EXPECT_EQ(game.Date(), check.date) << check.day << " " << check.time;
        EXPECT_EQ(game.IsDayGame(), check.isDayGame) << check.day << " " << check.time;
    }

    // Another year moves the same game to that year.
    GameSchedule game(eTeam{0}, eTeam{1}, "3/28", "19:10");
    game.SetCurrentYear(2020);
    game.SetCurrentYear(2021);
    EXPECT_EQ(game.Date(), engine::DateTime(2021, 3, 28, 19, 10, 0));
    // Neither lookup reports a failure. A missing side gives the value past the last club, and a
    // club that is not in the game gets Home, so the answer alone does not prove that the club
    // plays.
    EXPECT_EQ(game.GetTeam(TeamSide::None), eTeam::Count);
    EXPECT_EQ(game.GetOpponentSide(eTeam{5}), TeamSide::Home) << "a club that does not play";

    GameScheduleTemplate slot;
    slot.SetLocalDateTimeString("2018-04-02T13:05:00");
    EXPECT_EQ(slot.GetLocalDate(), engine::DateTime(2018, 4, 2, 13, 5, 0));
    // Each text leaves the accepted form in one way: a space for the T, a space in the month, a
    // sign in the year, a space in the hour, slashes, and a trailing Z.
    for (const char* other : {"2018-04-02 13:05:00", "2018- 4-02T13:05:00", "+018-04-02T13:05:00",
                              "2018-04-02T 1:05:00", "2018/04/02T13:05:00", "2018-04-02T13:05:00Z"}) {
        // The slot still holds a valid date from above the first time round, so a refused text has
        // to replace the old date and not just leave it.
        slot.SetLocalDateTimeString(other);
        EXPECT_EQ(slot.GetLocalDate(), engine::DateTime()) << "only the one form is read: " << other;
    }
}

}  // namespace
}  // namespace game
