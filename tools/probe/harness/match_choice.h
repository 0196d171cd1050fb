#pragma once

#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"

namespace probe {

struct MatchChoice {
    game::eTeam home = game::eTeam::HRB;
    game::eTeam away = game::eTeam::SOL;
    int innings = 9;
    bool isNight = false;
    int seed = 1;
    /// The side that the keyboard plays, if any.
    game::TeamSide userSide = game::TeamSide::None;
};

/// Sets up an exhibition as the screens before a match would.
void ConfigureMatch(const MatchChoice& choice);

}  // namespace probe
