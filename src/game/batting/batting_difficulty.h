/*
 * Declares the mapping from AI level to batting difficulty and a range check for batting stances.
 */
#pragma once

#include "game/ball/types/ball_enums.h"
#include "game/data/players/player_enums.h"
#include "game/match/records/game_mode.h"

namespace game {

struct AiDifficultyExt {
    /// `isAi` is whether the computer bats.
    static BattingDifficulty ToBattingDifficulty(eAiDifficulty difficulty, bool isAi);
};

struct BattingStanceExt {
    // Count marks the end of the range and is itself not a stance.
    static constexpr bool IsValid(eBattingStance stance) {
        return stance >= eBattingStance::Closed && stance < eBattingStance::Count;
    }
};

}  // namespace game
