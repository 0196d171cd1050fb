#pragma once

#include "game/data/teams/team.h"

namespace game {

/// The last club that a saved season or postseason may name as the user's or in its bracket.
inline constexpr eTeam kLastSavedClub = static_cast<eTeam>(kClubCount - 1);
/// Beyond any club's list of players in a saved season.
inline constexpr int kMostPlayersPerTeam = 1000;

}  // namespace game
