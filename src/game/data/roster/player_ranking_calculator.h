#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "framework/core/singleton.h"

namespace game {

class PlayerData;

ENGINE_ENUM(eRankingType, Pitching, Fielding, Batting, Overall, Count);

/// The weights by which ratings and statistics add up to a ranking.
struct PlayerRankingConstants : engine::Asset {
    ENGINE_DESCRIBED(PlayerRankingConstants);

public:
    float PitchingStrikeProbabilityPower = 10.0f;
    float PitchingSpeedDiffWeight = 0.1f;
    float PitchingStrikeZoneWeight = 40.0f;
    float PitchingOverallScale = 0.8f;
    float PitchingEraThreshhold = 3.5f;
    float PitchingEraMultiplier = 3.333f;
    float FieldingOverallScale = 0.8f;
    float BattingPowerWeight = 0.333f;
    float BattingContactWeight = 0.666f;
    float BattingOpsWeight = 14.0f;
    float BattingStealingThreshhold = 65.0f;
    float BattingStealingMultiplier = 4.375f;  // A divisor.
    float OverallNonPitchingPrimaryWeight = 1.0f;
    float OverallNonPitchingSecondaryWeight = 0.2f;
    float OverallNonPitchingScale = 0.9f;
};

/// Rates a player as one number, on the scale of his ratings. Every comparison of players by quality goes through it.
class PlayerRankingCalculator : public framework::ManagerSingleton<PlayerRankingCalculator> {
    ENGINE_DESCRIBED(PlayerRankingCalculator);

public:
    const PlayerRankingConstants* RankingConstants() const { return _rankingConstants.get(); }
    /// 0 without the constants, and for a player who lacks the ratings asked for.
    float GetPlayerRanking(eRankingType type, const PlayerData& playerData) const;

private:
    float PitchingRating(const PlayerData& player) const;
    float FieldingRating(const PlayerData& player) const;
    float BattingRating(const PlayerData& player) const;
    float PositionPlayerRating(const PlayerData& player) const;

    std::shared_ptr<PlayerRankingConstants> _rankingConstants;
};

}  // namespace game
