/*
 * Turns one row of a statistics screen into display text, a column at a time. Both column getters
 * first insist on the row's record, then either print a counter, summed over played and simulated
 * games, or let the record work out and format a derived figure. Nothing is cached, so the text
 * follows the shared record as it changes.
 */
#include "game/data/stats/player_stat_data.h"

#include <stdexcept>

namespace game {
namespace {

// Throws `std::logic_error` on a row without a record. The reference stays good only while
// something, normally the row, still holds `StatsObj`.
const PlayerStats& RequireStats(const PlayerStatData& row) {
    if (!row.StatsObj) {
        throw std::logic_error("StatsObj is required!");
    }
    return *row.StatsObj;
}

// Played and simulated games count together: 12 hits played and 5 simulated give "17".
std::string CounterText(const PlayerStats& stats, eStats stat) {
    return std::to_string(stats.GetTotalStat(stat));
}

}  // namespace

std::string PlayerStatData::GetBattingStats(eBattingStat column) const {
    const PlayerStats& stats = RequireStats(*this);
    switch (column) {
        case eBattingStat::GamesPlayed:
            return CounterText(stats, eStats::BatterGames);
        case eBattingStat::AtBats:
            return CounterText(stats, eStats::AtBats);
        case eBattingStat::Runs:
            return CounterText(stats, eStats::Runs);
        case eBattingStat::Hits:
            return CounterText(stats, eStats::Hits);
        case eBattingStat::Doubles:
            return CounterText(stats, eStats::Doubles);
        case eBattingStat::Triples:
            return CounterText(stats, eStats::Triples);
        case eBattingStat::HomeRuns:
            return CounterText(stats, eStats::HomeRuns);
        case eBattingStat::RunsBattedIn:
            return CounterText(stats, eStats::RunsBattedIn);
        case eBattingStat::BasesOnBalls:
            return CounterText(stats, eStats::Walks);
        case eBattingStat::StrikeOuts:
            return CounterText(stats, eStats::StrikeOuts);
        case eBattingStat::StolenBases:
            return CounterText(stats, eStats::StolenBases);
        case eBattingStat::CaughtStealing:
            return CounterText(stats, eStats::CaughtStealing);
        case eBattingStat::BattingAverage:
            return stats.GetAVGasString();
        case eBattingStat::OnBasePercentage:
            return stats.GetOBPasString();
        case eBattingStat::OnBasePlusSlugging:
            // Without at-bats this is the text of zero, even where walks alone give an on-base
            // figure: 4 walks make that 1, yet the sum stays 0.
            return stats.GetOPSasString();
    }
    // Each enumerator returns above, so only a value outside the enum gets the empty text.
    return "";
}

std::string PlayerStatData::GetPitchingStats(ePitchingStat column) const {
    // Checked before the column is looked at, so even a row that brings its own `BAA` text needs a
    // record.
    const PlayerStats& stats = RequireStats(*this);
    switch (column) {
        case ePitchingStat::GamesPlayed:
            // Pitching columns read the pitcher's own counters; a batting column of the same name,
            // such as `GamesPlayed` or `Hits`, reads another one.
            return CounterText(stats, eStats::PitcherGames);
        case ePitchingStat::GamesStarted:
            return CounterText(stats, eStats::GamesStarted);
        case ePitchingStat::Wins:
            return CounterText(stats, eStats::Wins);
        case ePitchingStat::Losses:
            return CounterText(stats, eStats::Losses);
        case ePitchingStat::Saves:
            return CounterText(stats, eStats::Saves);
        case ePitchingStat::InningsPitched:
            // Whole innings, then the outs left over, not a decimal fraction: 20 outs give 6
            // before the separator and 2 after it.
            return stats.GetInningsPitchedAsString();
        case ePitchingStat::StrikeOuts:
            return CounterText(stats, eStats::StrikeOutsThrown);
        case ePitchingStat::BasesOnBalls:
            return CounterText(stats, eStats::WalksAgainst);
        case ePitchingStat::EarnedRunAverage:
            // 5 earned runs in 20 outs are 0.75 an inning, so 6.75 over nine; earned runs without
            // an out give "INF".
            return stats.GetERAasString();
        case ePitchingStat::WHIP:
            return stats.GetWHIPasString();
        case ePitchingStat::Hits:
            return CounterText(stats, eStats::HitsAgainst);
        case ePitchingStat::HomeRuns:
            return CounterText(stats, eStats::HomeRunsAgainst);
        case ePitchingStat::Runs:
            return CounterText(stats, eStats::RunsAgainst);
        case ePitchingStat::EarnedRuns:
            return CounterText(stats, eStats::EarnedRuns);
        case ePitchingStat::BattingAverageAgainst:
            // The row's text is returned as it stands, even when empty; otherwise the figure is
            // hits against divided by at-bats against.
            return useBAAStat ? BAA : stats.GetPitchingAvgAsString();
    }
    return "";
}

// Unlike the column getters this accepts a row without a record and prints id 0 for it.
std::string PlayerStatData::ToString() const {
    return fmt::format("Rank: {} id: {} {} {}", RankNumber, StatsObj ? StatsObj->Id() : 0, PlayerFirstName,
                       PlayerLastName);
}

}  // namespace game
