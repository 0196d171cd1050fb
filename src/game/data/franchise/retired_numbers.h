#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/assets/asset.h"
#include "game/data/teams/team_retired_numbers.h"

namespace game {

/// The uniform numbers that nobody may wear again: those of team `None` in every club, the others in their own.
class ZarvoRetiredPlayerNumbers : public engine::Asset {
    ENGINE_DESCRIBED(ZarvoRetiredPlayerNumbers);

public:
    const std::vector<TeamRetiredNumbers>& TeamList() const { return _teamList; }
    static constexpr int kHighestNumber = 99;

    bool IsPlayerNumberRetired(eTeam teamId, int number) const;
    /// `current` when it is neither retired by the club nor in use, else a random one that is neither. A club that has
    /// used up every number gets the last one drawn.
    int FindFreeNumber(eTeam teamId, const std::set<int>& inUse, std::optional<int> current) const;

private:
    std::vector<TeamRetiredNumbers> _teamList;
};

}  // namespace game
