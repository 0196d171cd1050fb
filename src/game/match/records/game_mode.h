#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// `Postseason` is the stand-alone postseason; a franchise's own postseason is played in `Franchise`.
ENGINE_ENUM(eGameMode, None, Exhibition, Franchise, Postseason, Ranked, Friendly, Demo, Derby);

ENGINE_ENUM(PlayingUser, Invalid = -1, Player1, Player2);

ENGINE_ENUM(eTeamSelectSide, Left, Right, Count);

ENGINE_ENUM(eAiDifficulty, Easy, Medium, Hard);

ENGINE_ENUM(eTeamControl, User, AI);

}  // namespace game
