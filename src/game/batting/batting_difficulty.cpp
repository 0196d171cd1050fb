/*
 * Turns an AI difficulty level into a batting difficulty, with separate values for a computer
 * batter.
 */
#include "game/batting/batting_difficulty.h"

#include "framework/core/log.h"

namespace game {

BattingDifficulty AiDifficultyExt::ToBattingDifficulty(eAiDifficulty difficulty, bool isAi) {
    switch (difficulty) {
        case eAiDifficulty::Easy:
            return isAi ? BattingDifficulty::AiEasy : BattingDifficulty::Easy;
        case eAiDifficulty::Medium:
            return isAi ? BattingDifficulty::AiMedium : BattingDifficulty::Medium;
        case eAiDifficulty::Hard:
            return isAi ? BattingDifficulty::AiHard : BattingDifficulty::Hard;
    }
    // Reached only by a value outside the three cases, which is logged and then treated as Easy,
    // even for a computer batter.
    framework::Log::Error("Invalid eAiDifficulty");
    return BattingDifficulty::Easy;
}

}  // namespace game
