#pragma once

#include <vector>

#include "engine/core/data/described.h"
#include "game/data/teams/team.h"

namespace game {

/// The uniform numbers that one club has retired; those of team `None` are retired by every club.
class TeamRetiredNumbers {
    ENGINE_DESCRIBED(TeamRetiredNumbers);

public:
    eTeam TeamId() const { return _teamId; }
    void SetTeamId(eTeam team) { _teamId = team; }
    std::vector<int>& RetiredNumbers() { return _retiredNumbers; }
    const std::vector<int>& RetiredNumbers() const { return _retiredNumbers; }

private:
    /// The club whose numbers these are; none for the league-wide list.
    eTeam _teamId{};
    std::vector<int> _retiredNumbers;
};

}  // namespace game
