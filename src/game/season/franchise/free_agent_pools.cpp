/*
 * Sorts the players whom no club holds into pools by their type, and moves players between these
 * pools and a club's reserves. Clubs hold bare ids while the pools hold the player objects, so
 * signing needs just an id and releasing needs the player himself. Both check everything first and
 * return false with nothing changed when a move is refused.
 */
#include "game/season/franchise/free_agent_pools.h"

#include <algorithm>
#include <unordered_set>

#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/roster/complete_roster_data.h"

namespace game {

eFreeAgentsType FreeAgentPools::PoolOf(const PlayerData& player) {
    switch (player.PlayerType()) {
        case ePlayerDataType::AlumniLegend:
            return eFreeAgentsType::AlumniLegends;
        case ePlayerDataType::AlumniModern:
            return eFreeAgentsType::AlumniModern;
        default:
            return eFreeAgentsType::FreeAgents;
    }
}

FreeAgentPools FreeAgentPools::Build(std::span<const int> playerIds, std::span<const CompleteRosterData* const> clubs,
                                     const Lookup& lookup) {
    // A set, because a player can stand in several lineups and in the pitchers' list as well.
    std::unordered_set<int> held;
    const auto hold = [&held](std::span<const int> ids) { held.insert(ids.begin(), ids.end()); };
    for (const CompleteRosterData* club : clubs) {
        if (club == nullptr) {
            continue;
        }
        for (const auto& pitcher : club->Pitchers()) {
            held.insert(pitcher.PlayerId);
        }
        for (const auto& lineup : club->Lineups()) {
            for (const auto& entry : lineup) {
                held.insert(entry.PlayerId);
            }
        }
        hold(club->ReserveIds());
        hold(club->Minors());
        // An injured player still belongs to his club.
        hold(club->DL_7Day());
        hold(club->DL_10Day());
        hold(club->DL_60Day());
    }
    FreeAgentPools pools;
    for (const int id : playerIds) {
        if (held.contains(id)) {
            continue;
        }
        std::shared_ptr<PlayerData> player = lookup(id);
        // Ids that the lookup does not know and deleted players end up in no pool. The others keep
        // the order of the given ids.
        if (player != nullptr && player->PlayerType() != ePlayerDataType::Deleted) {
            pools.PoolFor(*player).push_back(std::move(player));
        }
    }
    return pools;
}

bool FreeAgentPools::FitsPosition(const PlayerData& player, eZarvoTeamPosition chosen) {
    // Pitching roles are interchangeable here: a pitcher of one role fits a search for another,
    // and a secondary position never makes a fielder a pitcher.
    if (ZarvoTeamPositionExt::IsPitcher(chosen)) {
        return ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
    }
    if (player.NaturalPosition() == chosen) {
        return true;
    }
    const eDefensePosition fielding = ZarvoTeamPositionExt::GetDefensivePosition(chosen);
    const auto& history = player.PositionHistoryData();
    // A choice without a defensive position can be met by the natural position alone, as can any
    // choice for a player without a history.
    return fielding != eDefensePosition::ke_None && history != nullptr && history->IsSecondaryPosition(fielding);
}

bool FreeAgentPools::Contains(int playerId) const {
    return std::ranges::any_of(_pools, [playerId](const Pool& pool) {
        return std::ranges::any_of(pool, [playerId](const auto& player) { return player->Id() == playerId; });
    });
}

// Copies the pointers, so the pool itself stays whole and the result shares its players.
FreeAgentPools::Pool FreeAgentPools::Filtered(eFreeAgentsType type, eZarvoTeamPosition chosen) const {
    Pool kept;
    std::ranges::copy_if(Of(type), std::back_inserter(kept),
                         [chosen](const auto& player) { return FitsPosition(*player, chosen); });
    return kept;
}

bool FreeAgentPools::Sign(CompleteRosterData& club, int playerId) {
    // A club already at the limit is refused, since one more would exceed it.
    if (!club.Reserves() || club.Query.ReserveCount() >= kMostPlayersPerClub) {
        return false;
    }
    for (Pool& pool : _pools) {
        const auto found =
            std::ranges::find_if(pool, [playerId](const auto& player) { return player->Id() == playerId; });
        if (found != pool.end()) {
            club.Reserves()->push_back(playerId);
            pool.erase(found);
            // Returns at once, as the erasure has invalidated the iterator and may have moved the
            // pool's other elements.
            return true;
        }
    }
    return false;
}

bool FreeAgentPools::Release(CompleteRosterData& club, const std::shared_ptr<PlayerData>& player) {
    // One reserve has to remain: with two, either may go; with one, the release is refused.
    if (player == nullptr || !club.Reserves() || club.Reserves()->size() < 2) {
        return false;
    }
    std::vector<int>& reserves = *club.Reserves();
    // Looks through the reserves alone, so a player whose id is not among them can't be released.
    const auto found = std::ranges::find(reserves, player->Id());
    if (found == reserves.end()) {
        return false;
    }
    reserves.erase(found);
    PoolFor(*player).push_back(player);
    return true;
}

}  // namespace game
