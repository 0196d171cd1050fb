/*
 * Adds to the batting, pitching and fielding lines of one side's card, sums them, and picks a
 * winning reliever. Each increase takes the same path: it is mirrored to the client, added to the
 * entry, then announced through the card's event. Totals are not stored but summed afresh from the
 * entries on each call, so replaced players still count.
 */
#include "game/match/lineup/lineup_card.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "game/data/stats/team_player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/simulation_results.h"

namespace game {

namespace {

/// Earned run average, then walks and hits per inning, as the box score shows them: what reads the same is a tie.
std::pair<double, double> ShownAverages(const TeamPlayerStats& teamStats, const PitcherEntry& pitcher) {
    // The averages come from the team's stats record, not from the pitcher's line on this card.
    const auto record = teamStats.GetPlayerStatsRecord(pitcher.PlayerId());
    // "INF" reads as infinity.
    return {std::strtod(record->GetERAasString().c_str(), nullptr),
            std::strtod(record->GetWHIPasString().c_str(), nullptr)};
}

}  // namespace

void LineupCard::IncreaseBattingStat(BatterEntry& entry, BattingResults::CumulativeStats stat, int qty) {
    BallGameModel::MirrorToClient("RPC_LineupCard_IncreaseBattingStat", entry.PlayerId(), stat, qty, _teamSide);
    entry.BattingResults.IncreaseStat(stat, qty);
    // Raised after the addition, so a listener reading the entry finds `qty` already counted.
    OnBattingStatUpdate.Raise(entry, stat, qty);
}

void LineupCard::IncreasePitchingStat(PitcherEntry* entry, PitchingResults::CumulativeStats stat, int qty) {
    if (!entry) {
        return;
    }
    BallGameModel::MirrorToClient("RPC_LineupCard_IncreasePitchingStat", entry->PlayerId(), stat, qty, _teamSide);
    entry->PitchingResults.IncreaseStat(stat, qty);
    OnPitchingStatUpdate.Raise(*entry, stat, qty);
}

void LineupCard::IncreaseFieldingStat(PlayerEntry& entry, FieldingResults::CumulativeStats stat, int qty) {
    BallGameModel::MirrorToClient("RPC_LineupCard_IncreaseFieldingStat", entry.PlayerId(), stat, qty, _teamSide);
    entry.FieldingResults.IncreaseStat(stat, qty);
    OnFieldingStatUpdate.Raise(entry, stat, qty);
}

const BattingResults* LineupCard::GetBattingResultsFromPlayerId(int playerId) const {
    const auto entry = GetBatterEntryByPlayerId(playerId);
    // The pointer leads into the entry and holds no share of it, so it is good only while the card
    // or somebody else keeps that entry.
    return entry ? &entry->BattingResults : nullptr;
}

const PitchingResults* LineupCard::GetPitchingResultsFromPlayerId(int playerId) const {
    const auto entry = GetPitcherEntryByPlayerId(playerId);
    return entry ? &entry->PitchingResults : nullptr;
}

BattingResults LineupCard::GetTotalBattingResults() const {
    BattingResults total;
    for (const BatterHistory& history : _lineup.usedBatters) {
        for (const auto& entry : history) {
            total.Add(entry->BattingResults);
        }
    }
    return total;
}

PitchingResults LineupCard::GetTotalPitchingResults() const {
    PitchingResults total;
    for (const auto& entry : _lineup.usedPitchers) {
        total.Add(entry->PitchingResults);
    }
    return total;
}

FieldingResults LineupCard::GetTotalFieldingResults() const {
    FieldingResults total;
    // Fielding is kept on pitcher and batter entries alike, so both lists are needed for the full
    // sum.
    for (const auto& entry : _lineup.usedPitchers) {
        total.Add(entry->FieldingResults);
    }
    for (const BatterHistory& history : _lineup.usedBatters) {
        for (const auto& entry : history) {
            total.Add(entry->FieldingResults);
        }
    }
    return total;
}

std::shared_ptr<PitcherEntry> LineupCard::DetermineReliefWinnerForStarter(TeamPlayerStats& teamStats) const {
    const auto& pitchers = _lineup.usedPitchers;
    // With no reliever the range below would be empty, and its result could not be dereferenced.
    if (pitchers.size() < 2) {
        return nullptr;
    }
    // The starter, first in the list, is passed over. Pairs compare by earned run average first:
    // 1.50 and 1.20 beats 1.50 and 1.40, but loses to 1.00 and 2.00. On a full tie the earlier
    // reliever wins.
    return *std::ranges::min_element(pitchers.begin() + 1, pitchers.end(), {},
                                     [&teamStats](const auto& pitcher) { return ShownAverages(teamStats, *pitcher); });
}

}  // namespace game
