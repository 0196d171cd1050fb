#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/data/json.h"
#include "game/data/stats/player_stats.h"

namespace game {
class Season;
}

namespace probe {

/// The counters of a whole regular season, summed over every player of the league.
struct SeasonTotals {
    std::array<int, static_cast<int>(game::eStats::ArrayStatCount)> counts{};
    /// Games booked into the clubs' records, counted once per club.
    int clubGames = 0;
    int clubWins = 0;
    int clubLosses = 0;

    int operator[](game::eStats stat) const { return counts[static_cast<int>(stat)]; }
    int Games() const { return clubGames / 2; }
    /// Per club and game.
    double PerClubGame(game::eStats stat) const;
    double BattingAverage() const;
};

SeasonTotals SumSeason(const game::Season& season);

/// One year of the report of `probe season`.
engine::Json YearReport(const game::Season& season, const SeasonTotals& totals);

/// The best figure of any player in each of the main categories.
engine::Json LeadersReport(const game::Season& season);

/// The five rates that a season of real baseball keeps within bands, each with its band and whether it is in it.
engine::Json RatesReport(const SeasonTotals& totals);
bool RatesInBand(const SeasonTotals& totals);

/// The wins of each club in a season, in the order of the clubs.
std::vector<int> ClubWins(const game::Season& season);

/// How closely a club's wins in one season follow its wins in the season before: the correlation over every club and
/// every pair of following seasons. Empty with fewer than two seasons, or when the wins do not vary.
std::optional<double> WinsCorrelation(const std::vector<std::vector<int>>& winsByYear);

}  // namespace probe
