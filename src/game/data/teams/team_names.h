#pragma once

#include <array>
#include <string_view>

#include "game/data/teams/team.h"

namespace game {

/// A team's code and names, which the game knows before its database is loaded.
struct TeamNames {
    std::string_view code;
    std::string_view name;
    std::string_view location;
};

/// A row for each team, in the order of `eTeam`. The build writes it from the table of teams, content/clubs/clubs.json.
extern const std::array<TeamNames, kTeamCount> kTeamNames;

}  // namespace game
