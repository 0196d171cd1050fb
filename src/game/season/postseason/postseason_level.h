#pragma once

#include <span>

#include "game/match/scoring/records/team_side.h"
#include "game/season/records/postseason_levels.h"

namespace game {

/// The length of a series, and who is at home in each of its games. Games are counted from 0.
namespace PostseasonLevelExt {

constexpr bool IsValid(ePostseasonLevel level) {
    return level > ePostseasonLevel::None && level < ePostseasonLevel::Count;
}

constexpr int ToInt(ePostseasonLevel level) {
    return static_cast<int>(level);
}

int WinsNeeded(ePostseasonLevel level);
int MaxLength(ePostseasonLevel level);
/// Whether the club with the home-field advantage is at home in each game.
std::span<const bool> Pattern(ePostseasonLevel level);
ePostseasonSeriesSide GetTeamPostseasonSide(ePostseasonLevel level, TeamSide side, int gameNumber);
TeamSide GetTeamSide(ePostseasonLevel level, ePostseasonSeriesSide side, int gameNumber);

}  // namespace PostseasonLevelExt

}  // namespace game
