/*
 * Turns a team's lineup card into the record of a game in progress and back. Saving reduces
 * players to their ids and keeps their statistics; restoring empties the card and rebuilds its
 * lists in the saved order, looking the players up by id. What the record lacks is worked out
 * anew: whether a batter has batted yet, and whether the last pitcher has been hit for. The
 * roster's fielders take part both ways, as the saved batting order starts from them and is
 * written back to them.
 */
#include "game/match/lineup/lineup_card.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/simulation_results.h"

namespace game {

namespace {

/// What he has done today is not saved as such; his line shows it.
bool HasBeenToThePlate(const BattingResults& line) {
    // Only a sum above zero matters, not its size. The runs batted in count for a trip that is
    // booked as none of the others: 0 + 0 + 0 + 1 is enough.
    return line.AtBats() + line.Walks() + line.HitByPitch() + line.RunsBattedIn() > 0;
}

}  // namespace

// Appends to the lists of `teamData` without clearing them, so they must come in empty or their
// entries double.
void LineupCard::SaveForGameInProgress(GameInProgressTeamData& teamData) const {
    teamData.UseDesignatedHitter = _useDesignatedHitter;
    for (int i = 0; i < kBatterCount; ++i) {
        // The roster does not follow a switch of positions.
        teamData.BattingLineup[i] = _teamRosterData->Fielders().at(i);
        teamData.BattingLineup[i].ZarvoPosition = _lineup.fieldPositions[i];
        // Restoring takes this id to mean that the pitcher bats here. Where the place is no longer
        // the pitcher's, the id of the man now batting there goes in instead.
        if (teamData.BattingLineup[i].PlayerId == ZarvoTeam::kPitcherBatterEntryId && !IsPitchersPlace(i)) {
            teamData.BattingLineup[i].PlayerId = GetCurrentBatterEntry(i)->PlayerId();
        }
        for (const auto& entry : _lineup.usedBatters[i]) {
            auto& info = teamData.UsedBatters[i].emplace_back();
            info.Id = entry->PlayerId();
            info.BattingStats = entry->BattingResults;
            info.FieldingStats = entry->FieldingResults;
        }
    }
    for (const auto& entry : _lineup.usedPitchers) {
        auto& info = teamData.UsedPitchers.emplace_back();
        info.Id = entry->PlayerId();
        info.PitchingStats = entry->PitchingResults;
        info.FieldingStats = entry->FieldingResults;
        info.SavedStamina = entry->GameData()->Stamina();
    }
    for (const auto& player : _lineup.bench) {
        teamData.Bench.push_back(player->Id());
    }
    for (const ZarvoTeam::PitcherInfo& info : _lineup.bullpen) {
        teamData.Bullpen.push_back(info.PlayerId);
    }
}

void LineupCard::RestoreForGameInProgress(const GameInProgressTeamData& teamData) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    // The record holds only ids of the bullpen, so the full entries are set aside before the card
    // is emptied; an id that is not among them is left out below. The emptying is needed too, as
    // the lists are filled by appending.
    const auto freshBullpen = std::exchange(_lineup, {}).bullpen;
    _useDesignatedHitter = teamData.UseDesignatedHitter;
    for (int i = 0; i < kBatterCount; ++i) {
        for (const auto& info : teamData.UsedBatters[i]) {
            auto& entry =
                *_lineup.usedBatters[i].emplace_back(std::make_shared<BatterEntry>(players.GetPlayerData(info.Id)));
            entry.BattingResults = info.BattingStats;
            entry.FieldingResults = info.FieldingStats;
            entry.FirstAtBat = !HasBeenToThePlate(info.BattingStats);
        }
        const ZarvoTeam::LineupEntry& place = teamData.BattingLineup[i];
        const bool isDroppedHitter =
            place.ZarvoPosition == eZarvoTeamPosition::DesignatedHitter && !_useDesignatedHitter;
        // A place saved as DesignatedHitter while the designated hitter is off becomes
        // StartingPitcher on the card, but the roster keeps it as saved.
        const bool pitcherBats = place.PlayerId == ZarvoTeam::kPitcherBatterEntryId || isDroppedHitter;
        _teamRosterData->Fielders().at(i) = place;
        _lineup.fieldPositions.push_back(pitcherBats ? eZarvoTeamPosition::StartingPitcher : place.ZarvoPosition);
    }
    for (const int id : teamData.Bench) {
        AddToBench(players.GetPlayerData(id), id);
    }
    _allBenchPlayers = _lineup.bench;
    for (const auto& info : teamData.UsedPitchers) {
        auto& entry =
            *_lineup.usedPitchers.emplace_back(std::make_shared<PitcherEntry>(players.GetPlayerData(info.Id)));
        entry.PitchingResults = info.PitchingStats;
        entry.FieldingResults = info.FieldingStats;
        entry.GameData()->SetStamina(info.SavedStamina);
    }
    for (const int id : teamData.Bullpen) {
        if (const auto info = std::ranges::find(freshBullpen, id, &ZarvoTeam::PitcherInfo::PlayerId);
            info != freshBullpen.end()) {
            _lineup.bullpen.push_back(*info);
        }
    }
    // Somebody after the pitcher in the pitcher's place means that he has been hit for. A designated hitter who
    // keeps that place once his side gives the designated hitter up has hit for nobody: the pitcher never batted there.
    const BatterHistory& pitchersPlace = History(eOffensePosition::PitcherOrDH);
    const auto pitcher = GetLastPitcherEntry();
    const auto hisLastTurn = std::ranges::find_if(pitchersPlace | std::views::reverse, [&pitcher](const auto& entry) {
        return pitcher && entry->PlayerId() == pitcher->PlayerId();
    });
    // With a history of player 7, the last pitcher, and then player 12, the search from the back
    // finds 7 behind 12, so he was removed. If 7 is the latest entry, is not in the history, or
    // there is no pitcher, the flag is false.
    _lastPitcherRemoved =
        !_useDesignatedHitter && hisLastTurn != pitchersPlace.rend() && hisLastTurn != pitchersPlace.rbegin();
}

}  // namespace game
