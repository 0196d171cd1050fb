#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// Which variant of the game database is meant: the shipped one, or the downloaded one that custom rosters build on.
ENGINE_ENUM(eRosterType, Invalid = -1, Original, Current, Custom, Count);

inline constexpr int kClassicRosterSize = 16;
inline constexpr int kFullRosterSize = 25;

}  // namespace game
