#pragma once

#include <vector>

#include "bake/league/athlete.h"
#include "game/data/teams/zarvo_team.h"

namespace bake {

/// The players of one team by role. They belong to the league.
struct Squad {
    /// A valid stored roster, with batting orders that suit the players.
    std::shared_ptr<game::ZarvoTeam> ToRoster(game::eTeam team) const;
    std::vector<Athlete*> Everyone() const;

    /// One for each of the eight positions in the field, then the designated hitter.
    std::vector<Athlete*> regulars;
    std::vector<Athlete*> bench;
    /// The five starters in order, the closer, then the other relievers.
    std::vector<Athlete*> pitchers;
    std::vector<Athlete*> reserves;
    std::vector<Athlete*> minors;
};

}  // namespace bake
