#include "bake/schedules/season_planner.h"

#include <algorithm>

#include "game/season/records/schedule/team_template.h"

namespace bake {

namespace {

using engine::DateTime;
using engine::RandomStream;
using game::eSeasonType;
using game::eTeamTemplateExtension::kSlotsPerDivision;
using game::eTeamTemplateExtension::kSlotsPerLeague;

constexpr int kDivisions = game::kClubCount / kSlotsPerDivision;
constexpr int kDaysPerWeek = 7;
constexpr int kWeekends = 27;
constexpr int kAllStarWeek = 14;      // The break follows this weekend, counted from 0.
constexpr int kFourGamePairings = 3;  // Each is played twice, which brings 52 series of three up to 162 games.

enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

/// An opponent for every club; the first of each pair is at home.
using Pairing = std::vector<std::pair<int, int>>;

/// The days on which every club plays one series.
struct SeriesDays {
    DateTime first;
    int games = 0;
    bool isMidweek = false;
};

/// Pairs an odd number of consecutive slots, so that each turn leaves another one out and all meet once in all turns.
void PairAllBut(Pairing& pairing, int firstSlot, int count, int leftOut) {
    for (int step = 1; step <= count / 2; ++step) {
        pairing.emplace_back(firstSlot + (leftOut + step) % count, firstSlot + (leftOut + count - step) % count);
    }
}

Pairing WithinDivisions(int turn) {
    // The six clubs left over meet in pairs, of which one crosses the leagues.
    constexpr std::array<std::array<int, kDivisions>, 3> kLeftOverOrders = {
        {{0, 1, 3, 4, 2, 5}, {1, 2, 4, 5, 0, 3}, {0, 2, 3, 5, 1, 4}}};

    Pairing pairing;
    const int leftOut = turn % kSlotsPerDivision;
    for (int division = 0; division < kDivisions; ++division) {
        PairAllBut(pairing, division * kSlotsPerDivision, kSlotsPerDivision, leftOut);
    }
    const auto& order = kLeftOverOrders[turn % kLeftOverOrders.size()];
    for (int index = 0; index < kDivisions; index += 2) {
        pairing.emplace_back(order[index] * kSlotsPerDivision + leftOut,
                             order[index + 1] * kSlotsPerDivision + leftOut);
    }
    return pairing;
}

Pairing WithinLeagues(int leftOut) {
    Pairing pairing = {{leftOut, kSlotsPerLeague + leftOut}};
    PairAllBut(pairing, 0, kSlotsPerLeague, leftOut);
    PairAllBut(pairing, kSlotsPerLeague, kSlotsPerLeague, leftOut);
    return pairing;
}

Pairing AcrossLeagues(int shift) {
    Pairing pairing;
    for (int slot = 0; slot < kSlotsPerLeague; ++slot) {
        pairing.emplace_back(slot, kSlotsPerLeague + (slot + shift) % kSlotsPerLeague);
    }
    return pairing;
}

/// The pairings of the first half of a season of this many series, in a random order.
std::vector<Pairing> ChoosePairings(int seriesCount, RandomStream& random) {
    const int wanted = seriesCount / 2;
    const int divisionTurns = wanted > kSlotsPerLeague ? 2 * kSlotsPerDivision : kSlotsPerDivision;

    std::vector<Pairing> pairings = {AcrossLeagues(random.Range(1, kSlotsPerLeague))};
    for (int turn = 0; turn < divisionTurns; ++turn) {
        pairings.push_back(WithinDivisions(turn));
    }
    // Stepping by two spreads the few turns of a short season over the divisions.
    for (int turn = 0; std::ssize(pairings) < wanted; ++turn) {
        pairings.push_back(WithinLeagues(2 * turn % kSlotsPerLeague));
    }
    random.Shuffle(pairings);
    return pairings;
}

/// Gives each series to the club that has been at home less.
void ChooseHosts(std::vector<Pairing>& pairings, RandomStream& random) {
    std::array<int, game::kClubCount> hosted{};
    for (Pairing& pairing : pairings) {
        for (auto& [home, away] : pairing) {
            if (hosted[home] == hosted[away] ? random.Chance(0.5f) : hosted[home] > hosted[away]) {
                std::swap(home, away);
            }
            ++hosted[home];
        }
    }
}

/// The second half repeats the first in the other parks. An odd series in the middle is played across the leagues.
std::vector<Pairing> PairWholeSeason(int seriesCount, RandomStream& random) {
    std::vector<Pairing> pairings = ChoosePairings(seriesCount, random);
    const std::size_t half = pairings.size();
    if (seriesCount % 2 != 0) {
        pairings.push_back(AcrossLeagues(0));
    }
    ChooseHosts(pairings, random);

    for (std::size_t index = 0; index < half; ++index) {
        Pairing returned = pairings[index];
        for (auto& [home, away] : returned) {
            std::swap(home, away);
        }
        pairings.push_back(std::move(returned));
    }
    return pairings;
}

DateTime OpeningFriday(int year) {
    const DateTime earliest(year, 3, 26);
    return earliest.AddDays((kFriday + kDaysPerWeek - earliest.DayOfWeek()) % kDaysPerWeek);
}

DateTime DayAfterWeekend(int year, int week, Weekday day) {
    return OpeningFriday(year).AddDays(week * kDaysPerWeek + day + kDaysPerWeek - kFriday);
}

/// Lengthens a few midweek series and their returns, which must both be midweek to have a day to spare. A series
/// returns half a season later, where the all-star break has shifted the midweeks, so the returns of the lengthened
/// series trade places with the last midweek series of the season.
void AddFourthGames(std::vector<SeriesDays>& series, std::vector<Pairing>& pairings) {
    const std::size_t half = series.size() / 2;
    std::size_t spare = series.size();
    int left = kFourGamePairings;
    for (std::size_t index = 0; index < half && left > 0; ++index) {
        if (!series[index].isMidweek) {
            continue;
        }
        do {
            --spare;
        } while (!series[spare].isMidweek);
        std::swap(pairings[index + half], pairings[spare]);
        ++series[index].games;
        ++series[spare].games;
        --left;
    }
}

std::vector<SeriesDays> ChooseDays(eSeasonType type, int year) {
    std::vector<SeriesDays> series;
    for (int week = 0; week < kWeekends; ++week) {
        const DateTime friday = OpeningFriday(year).AddDays(week * kDaysPerWeek);
        if (type != eSeasonType::Short) {
            series.push_back({friday, 3});
        } else if (week > 0) {
            series.push_back({friday.AddDays(1), 2});
        }
        if (type == eSeasonType::Full && week != kAllStarWeek && week + 1 < kWeekends) {
            series.push_back({DayAfterWeekend(year, week, kMonday), 3, true});
        }
    }
    return series;
}

DateTime FirstPitch(DateTime day, bool endsSeries, RandomStream& random) {
    constexpr int kAfternoon = 13;
    constexpr int kLateAfternoon = 16;
    constexpr int kEvening = 19;

    int hour = kEvening;
    if (day.DayOfWeek() == kSunday || (endsSeries && random.Chance(0.5f))) {
        hour = kAfternoon;
    } else if (day.DayOfWeek() == kSaturday && random.Chance(0.5f)) {
        hour = kLateAfternoon;
    }
    return day.AddHours(hour).AddMinutes(random.Chance(0.5f) ? 5 : 10);
}

}  // namespace

std::vector<PlannedGame> PlanSeason(eSeasonType type, int year, RandomStream& random) {
    constexpr int kAllStarHour = 20;
    std::vector<PlannedGame> games = {
        {.start = DayAfterWeekend(year, kAllStarWeek, kTuesday).AddHours(kAllStarHour), .isAllStarGame = true}};

    std::vector<SeriesDays> series = ChooseDays(type, year);
    std::vector<Pairing> pairings = PairWholeSeason(static_cast<int>(series.size()), random);
    if (type == eSeasonType::Full) {
        AddFourthGames(series, pairings);
    }
    for (std::size_t index = 0; index < series.size(); ++index) {
        const SeriesDays& days = series[index];
        for (const auto& [home, away] : pairings[index]) {
            // A midweek series of three rests on either Monday or Thursday.
            const int delay = days.isMidweek && days.games == 3 ? random.Range(0, 2) : 0;
            for (int game = 0; game < days.games; ++game) {
                games.push_back(
                    {home, away, FirstPitch(days.first.AddDays(delay + game), game + 1 == days.games, random)});
            }
        }
    }
    std::ranges::stable_sort(games, {}, &PlannedGame::start);
    return games;
}

}  // namespace bake
