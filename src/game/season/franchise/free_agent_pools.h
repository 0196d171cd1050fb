#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/data/players/positions.h"

namespace game {

class CompleteRosterData;
class PlayerData;

/// Which of the players who belong to no club a list shows.
ENGINE_ENUM(eFreeAgentsType, FreeAgents, AlumniLegends, AlumniModern);

/// The players whom no club holds, in three pools: free agents, legends and modern former players. Signing takes a
/// player out of his pool and releasing puts him back at its end.
class FreeAgentPools {
public:
    using Pool = std::vector<std::shared_ptr<PlayerData>>;
    using Lookup = std::function<std::shared_ptr<PlayerData>(int)>;

    /// A club may hold at most this many players, active and reserves, when it signs one more.
    static constexpr int kMostPlayersPerClub = 55;

    static eFreeAgentsType PoolOf(const PlayerData& player);
    /// Everyone whom no club holds anywhere, its disabled lists and its minor leaguers included, in the order of the
    /// ids; deleted players are left out.
    static FreeAgentPools Build(std::span<const int> playerIds, std::span<const CompleteRosterData* const> clubs,
                                const Lookup& lookup);
    /// Whether a player of the pool shows under the position chosen for the list: any pitcher for a pitcher position,
    /// else the position itself or a fielding position that his history marks as secondary.
    static bool FitsPosition(const PlayerData& player, eZarvoTeamPosition chosen);

    const Pool& Of(eFreeAgentsType type) const { return _pools.at(engine::ToInt(type)); }
    bool Contains(int playerId) const;
    /// Those of one pool who fit the position, in pool order.
    Pool Filtered(eFreeAgentsType type, eZarvoTeamPosition chosen) const;

    /// Into the club's reserves. False, and nothing changes, when he is in no pool or the club is full.
    bool Sign(CompleteRosterData& club, int playerId);
    /// Out of the club's reserves, to the end of his pool. False, and nothing changes, when he is no reserve of the
    /// club or its last one.
    bool Release(CompleteRosterData& club, const std::shared_ptr<PlayerData>& player);

private:
    Pool& PoolFor(const PlayerData& player) { return _pools.at(engine::ToInt(PoolOf(player))); }

    std::array<Pool, 3> _pools;
};

}  // namespace game
