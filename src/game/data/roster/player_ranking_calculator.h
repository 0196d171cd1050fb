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
    /// The power to which the pitcher's control is raised for the strike-zone term.
    float PitchingStrikeProbabilityPower = 10.0f;
    /// Weight of the change-of-speed rating in a pitcher's ranking.
    float PitchingSpeedDiffWeight = 0.1f;
    /// Weight of the strike-zone term.
    float PitchingStrikeZoneWeight = 40.0f;
    /// Scales the pitcher's sum.
    float PitchingOverallScale = 0.8f;
    /// The earned run average below which a pitcher earns a bonus.
    float PitchingEraThreshhold = 3.5f;
    /// The bonus for each run of average below it.
    float PitchingEraMultiplier = 3.333f;
    /// Scales the mean of the three fielding ratings.
    float FieldingOverallScale = 0.8f;
    /// Weight of the power ratings in a batter's ranking.
    float BattingPowerWeight = 0.333f;
    /// Weight of the contact rating.
    float BattingContactWeight = 0.666f;
    /// Weight of his on-base plus slugging.
    float BattingOpsWeight = 14.0f;
    /// The stealing rating above which a batter earns a bonus.
    float BattingStealingThreshhold = 65.0f;
    float BattingStealingMultiplier = 4.375f;  // A divisor.
    /// Weight of the better of fielding and batting in a fielder's overall ranking.
    float OverallNonPitchingPrimaryWeight = 1.0f;
    /// Weight of the lesser.
    float OverallNonPitchingSecondaryWeight = 0.2f;
    /// Scales the fielder's overall sum.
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
