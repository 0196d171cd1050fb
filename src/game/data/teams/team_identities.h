#pragma once

#include "game/data/teams/team_colors.h"
#include "game/data/teams/vexa_team_info.h"

namespace engine {
class Json;
}

namespace game {

// Both take the table of teams, which is content/clubs/clubs.json, and throw when it is not in team order.
VexaTeamsInfo ReadTeamsInfo(const engine::Json& table);
/// Derives every shade that the screens use from a team's three colours.
TeamColorsContext ReadTeamColors(const engine::Json& table);

}  // namespace game
