/*
 * Turns a played season into sums, rates, leaders and a JSON report. SumSeason adds up the
 * players' counters and the clubs' records into SeasonTotals, which YearReport, RatesReport and
 * RatesInBand then read. YearReport also goes back to the season for the clubs, the champion and
 * the leaders, so the totals passed to it must come from that same season; nothing checks this.
 * ClubWins gives one season's wins in club order, and a list of such vectors, oldest season first,
 * is what WinsCorrelation takes. Nothing here changes the season.
 */
#include "probe/harness/season_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/data/stats/player_stats_list.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"

namespace probe {

using namespace game;

namespace {

// Both limits count as inside the band. The measure is a plain function pointer, so a lambda put
// into the table may not capture anything.
struct Band {
    const char* name;
    double least;
    double most;
    double (*measure)(const SeasonTotals&);
};

// Per club and game, as real seasons of the major leagues run, with a little room either side.
const std::array kBands = {
    Band{"runs", 4.1, 5.0, [](const SeasonTotals& t) { return t.PerClubGame(eStats::Runs); }},
    Band{"average", 0.243, 0.262, [](const SeasonTotals& t) { return t.BattingAverage(); }},
    Band{"home_runs", 0.95, 1.45, [](const SeasonTotals& t) { return t.PerClubGame(eStats::HomeRuns); }},
    Band{"walks", 2.7, 3.6, [](const SeasonTotals& t) { return t.PerClubGame(eStats::Walks); }},
    Band{"strikeouts", 7.3, 9.0, [](const SeasonTotals& t) { return t.PerClubGame(eStats::StrikeOuts); }},
};

// The keys of "totals" in the year's report, each with the counter it reads. A counter missing
// here is still summed by SumSeason but does not reach that object.
const std::array kReportedStats = {
    std::pair{"AB", eStats::AtBats},      std::pair{"R", eStats::Runs},
    std::pair{"H", eStats::Hits},         std::pair{"2B", eStats::Doubles},
    std::pair{"3B", eStats::Triples},     std::pair{"HR", eStats::HomeRuns},
    std::pair{"BB", eStats::Walks},       std::pair{"SO", eStats::StrikeOuts},
    std::pair{"HBP", eStats::HitByPitch}, std::pair{"SF", eStats::SacFly},
    std::pair{"SB", eStats::StolenBases}, std::pair{"CS", eStats::CaughtStealing},
    std::pair{"ER", eStats::EarnedRuns},  std::pair{"outs", eStats::OutsRecorded},
};

}  // namespace

// The divisor counts each game once for each of its two clubs, so the rate is for one club's side
// of a game: 21870 runs over 4860 club games give 4.5. Zero before any game is booked, rather than
// a division by zero.
double SeasonTotals::PerClubGame(eStats stat) const {
    return clubGames == 0 ? 0.0 : static_cast<double>((*this)[stat]) / clubGames;
}

double SeasonTotals::BattingAverage() const {
    const int atBats = (*this)[eStats::AtBats];
    return atBats == 0 ? 0.0 : static_cast<double>((*this)[eStats::Hits]) / atBats;
}

// Players are walked through the id collection of the stats list, and every counter is added by
// its index in eStats, so a new counter below ArrayStatCount is summed without a change here.
SeasonTotals SumSeason(const Season& season) {
    SeasonTotals totals;
    const PlayerStatsList& stats = *season.GetPlayerStatsList();
    for (const int id : stats.GetPlayerIdCollection()) {
        const PlayerStats& record = *stats.GetPlayerStatsRecord(id);
        for (int stat = 0; stat < static_cast<int>(eStats::ArrayStatCount); ++stat) {
            totals.counts[stat] += record.GetTotalStat(static_cast<eStats>(stat));
        }
    }
    // Games come from the clubs' records and not from the players, whose own games would count
    // once per player. A game between two clubs lands in both records, which is why Games() halves
    // the sum.
    for (int club = 0; club < kClubCount; ++club) {
        const WinLossRecord& record = season.GetWinLossRecord(static_cast<eTeam>(club));
        totals.clubGames += record.GamesPlayed();
        totals.clubWins += record.Wins();
        totals.clubLosses += record.Losses();
    }
    return totals;
}

engine::Json YearReport(const Season& season, const SeasonTotals& totals) {
    engine::Json clubs = engine::Json::Array();
    for (int club = 0; club < kClubCount; ++club) {
        const WinLossRecord& record = season.GetWinLossRecord(static_cast<eTeam>(club));
        clubs.Add(engine::Json::Object({{"code", std::string(engine::EnumName(static_cast<eTeam>(club)))},
                                        {"W", record.Wins()},
                                        {"L", record.Losses()}}));
    }
    const std::vector<int> wins = ClubWins(season);
    const auto [fewest, most] = std::ranges::minmax(wins);
    engine::Json sums = engine::Json::Object();
    for (const auto& [name, stat] : kReportedStats) {
        sums[name] = totals[stat];
    }
    // Without this series, or without a winner in it, the champion stays None and is reported as
    // an empty string, so a report can be made before the postseason is over.
    const auto& final = season.Postseason()->GetVexaSeries();
    const eTeam champion = final ? final->Winner() : eTeam::None;
    return engine::Json::Object(
        {{"year", season.CurrentYear()},
         {"games", totals.Games()},
         {"champion", champion == eTeam::None ? std::string() : std::string(engine::EnumName(champion))},
         {"clubs", std::move(clubs)},
         {"wins", engine::Json::Object({{"most", most}, {"fewest", fewest}})},
         {"totals", std::move(sums)},
         {"rates", RatesReport(totals)},
         {"leaders", LeadersReport(season)}});
}

// One pass over the players keeps the highest value of every counter, and the average apart from
// them, since it is a quotient with a threshold. The figures are independent of one another and
// carry no player's name; each starts at zero, which is what an unplayed season reports.
engine::Json LeadersReport(const Season& season) {
    // Qualifying for the batting title takes 3.1 plate appearances a game of his club: 502 in a full season.
    constexpr double kQualifyingAppearancesPerGame = 3.1;
    constexpr int kOutsPerInning = 3;
    int clubGames = 0;
    for (int club = 0; club < kClubCount; ++club) {
        clubGames += season.GetWinLossRecord(static_cast<eTeam>(club)).GamesPlayed();
    }
    // The mean games per club stand in for the games of a player's own club, so one threshold
    // serves the whole league. The cast drops the fraction: 162 games a club give 502.2, hence
    // 502.
    const auto qualifyingAppearances = static_cast<int>(kQualifyingAppearancesPerGame * clubGames / kClubCount);
    const PlayerStatsList& stats = *season.GetPlayerStatsList();
    std::array<int, static_cast<int>(eStats::ArrayStatCount)> most{};
    double bestAverage = 0.0;
    for (const int id : stats.GetPlayerIdCollection()) {
        const PlayerStats& record = *stats.GetPlayerStatsRecord(id);
        for (int stat = 0; stat < static_cast<int>(eStats::ArrayStatCount); ++stat) {
            most[stat] = std::max(most[stat], record.GetTotalStat(static_cast<eStats>(stat)));
        }
        const int atBats = record.GetTotalStat(eStats::AtBats);
        // The check for at bats comes first because the threshold is 0 before any game is played,
        // and a player without an at bat would then divide by zero.
        if (atBats > 0 && atBats + record.GetTotalStat(eStats::Walks) >= qualifyingAppearances) {
            bestAverage = std::max(bestAverage, static_cast<double>(record.GetTotalStat(eStats::Hits)) / atBats);
        }
    }
    const auto top = [&](eStats stat) { return most[static_cast<int>(stat)]; };
    return engine::Json::Object({{"AVG", bestAverage},
                                 {"HR", top(eStats::HomeRuns)},
                                 {"RBI", top(eStats::RunsBattedIn)},
                                 {"SB", top(eStats::StolenBases)},
                                 {"W", top(eStats::Wins)},
                                 {"K", top(eStats::StrikeOutsThrown)},
                                 {"IP", top(eStats::OutsRecorded) / kOutsPerInning},
                                 {"SV", top(eStats::Saves)}});
}

engine::Json RatesReport(const SeasonTotals& totals) {
    engine::Json rates = engine::Json::Object();
    for (const Band& band : kBands) {
        const double value = band.measure(totals);
        rates[band.name] = engine::Json::Object({{"value", value},
                                                 {"least", band.least},
                                                 {"most", band.most},
                                                 {"in_band", value >= band.least && value <= band.most}});
    }
    return rates;
}

// Applies the same inclusive test as "in_band" in RatesReport, so the two must change together. It
// is true only when every band holds; totals without games give rates of 0.0, which lie below
// every band.
bool RatesInBand(const SeasonTotals& totals) {
    return std::ranges::all_of(kBands, [&](const Band& band) {
        const double value = band.measure(totals);
        return value >= band.least && value <= band.most;
    });
}

std::vector<int> ClubWins(const Season& season) {
    std::vector<int> wins;
    for (int club = 0; club < kClubCount; ++club) {
        wins.push_back(season.GetWinLossRecord(static_cast<eTeam>(club)).Wins());
    }
    return wins;
}

// Pearson's correlation over pooled pairs, each holding one club's wins in a year and in the year
// after. Three seasons of 30 clubs give 60 pairs. The inner vectors must list the clubs in the
// same order, since a club is matched by its index alone.
std::optional<double> WinsCorrelation(const std::vector<std::vector<int>>& winsByYear) {
    std::vector<std::pair<double, double>> pairs;
    for (std::size_t year = 1; year < winsByYear.size(); ++year) {
        const std::vector<int>& before = winsByYear[year - 1];
        const std::vector<int>& after = winsByYear[year];
        // The shorter of the two seasons sets the limit, so clubs without a counterpart are left
        // out.
        for (std::size_t club = 0; club < std::min(before.size(), after.size()); ++club) {
            pairs.emplace_back(before[club], after[club]);
        }
    }
    if (pairs.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<double>(pairs.size());
    double meanBefore = 0.0;
    double meanAfter = 0.0;
    for (const auto& [before, after] : pairs) {
        meanBefore += before / count;
        meanAfter += after / count;
    }
    double product = 0.0;
    double spreadBefore = 0.0;
    double spreadAfter = 0.0;
    for (const auto& [before, after] : pairs) {
        product += (before - meanBefore) * (after - meanAfter);
        spreadBefore += (before - meanBefore) * (before - meanBefore);
        spreadAfter += (after - meanAfter) * (after - meanAfter);
    }
    // If either side has no spread the quotient would be 0 / 0, so there is no answer rather than
    // a NaN.
    if (spreadBefore == 0.0 || spreadAfter == 0.0) {
        return std::nullopt;
    }
    // For wins of 90 and 70 followed by 80 and 82, the means are 80 and 81, the product is -20 and
    // the spreads are 200 and 2, so the result is -20 / 20 = -1.
    return product / std::sqrt(spreadBefore * spreadAfter);
}

}  // namespace probe
