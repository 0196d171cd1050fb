#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The rounds of the postseason, from the first to the final series.
ENGINE_ENUM(ePostseasonLevel, None = -1, WildCardSeries, DivisionSeries, ChampionshipSeries, VexaSeries, Count);

/// A club's side of a series: the one with the home-field advantage, or the other.
ENGINE_ENUM(ePostseasonSeriesSide, None, HomeFieldAdvantageTeam, OtherTeam);

}  // namespace game
