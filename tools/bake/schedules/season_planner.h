#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/time/date_time.h"
#include "game/data/season_enums.h"

namespace bake {

/// A game between two of the thirty slots, which are numbered five to a division and fifteen to a league.
struct PlannedGame {
    int home = 0;
    int away = 0;
    engine::DateTime start;
    bool isAllStarGame = false;
};

/// Lays out a season from the last days of March to the end of September, in date order. All clubs play their series
/// in step, and every pairing is repeated in the other park. The shorter seasons keep to the weekends.
std::vector<PlannedGame> PlanSeason(game::eSeasonType type, int year, engine::RandomStream& random);

}  // namespace bake
