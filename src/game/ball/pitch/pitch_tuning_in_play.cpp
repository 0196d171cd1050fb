// The members of the match's records that ask the pitch tuning: how much a pitch tires the pitcher, and how long a
// runner's jump takes when he steals, which the pitcher's stretch sets.

#include "engine/core/random.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

constexpr float kTopRating = 99.0f;

}  // namespace

void GamePlayerData::LowerStamina(PitchSpeedType type) {
    Cheat_SetStamina(_stamina - PitchCalculator::Instance()->PitchConstants()->GetStaminaCost(type));
}

float AttributeEditorContext::GetStealJumpTime(const BallGameModel& match, float stealAttribute) const {
    const float quick = match.GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeQuickFactor);
    const float slow = match.GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeSlowFactor);
    const auto luck =
        static_cast<float>(engine::PlayRandom().Range(_runnerStealWindowVarianceLow, _runnerStealWindowVarianceHigh));
    return ComputeLinearConversion(slow, quick, 0.0f, kTopRating, stealAttribute + luck) *
           PitchCalculator::Instance()->PitchConstants()->PitchStretchTime();
}

}  // namespace game
