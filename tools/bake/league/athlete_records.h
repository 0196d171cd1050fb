#pragma once

#include "bake/league/athlete.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/stats/player_stats.h"

namespace bake {

/// Adds his batting, pitching and fielding records.
void AddRatings(engine::RandomStream& random, const Athlete& athlete, game::ZarvoPlayerAttributesList& ratings);

/// A season that a player of his talent and playing time could have had.
std::shared_ptr<game::PlayerStats> DrawLastSeason(engine::RandomStream& random, const Athlete& athlete);

}  // namespace bake
