#pragma once

#include <memory>
#include <span>

#include "engine/assets/asset.h"
#include "framework/core/singleton.h"
#include "game/data/mode_settings.h"

namespace game {

class PlayerData;
class PlayerStats;

/// What a player's overall rating is worth in a trade.
class TradeRankingConstants : public engine::Asset {
    ENGINE_DESCRIBED(TradeRankingConstants);

public:
    /// Each further player of a side counts this much of the one before him.
    float FalloffWeight() const { return _falloffWeight; }
    float CurveCoefficient0() const { return _curveCoefficient0; }
    float CurveCoefficient1() const { return _curveCoefficient1; }
    float CurveCoefficient2() const { return _curveCoefficient2; }
    float CurveCoefficient3() const { return _curveCoefficient3; }
    float CurveCoefficient4() const { return _curveCoefficient4; }

    float ValueOf(float rating) const;

private:
    /// The share of the worth of the player before him that each further player of a side counts.
    float _falloffWeight = 0.8f;
    // A player's worth is a polynomial of his overall rating, these its coefficients from the constant term
    // up: worth nothing near 40, about one at 70.
    float _curveCoefficient0 = -5.247762f;
    /// The coefficient of the rating.
    float _curveCoefficient1 = 0.22334732f;
    /// Of its square.
    float _curveCoefficient2 = -0.00279021f;
    /// Of its cube.
    float _curveCoefficient3 = 1.24009e-5f;
    /// Of its fourth power.
    float _curveCoefficient4 = 1.44857e-20f;
};

/// Weighs the two sides of a proposed trade for the computer.
class TradeRankingCalculator : public framework::ManagerSingleton<TradeRankingCalculator> {
    ENGINE_DESCRIBED(TradeRankingCalculator);

public:
    const TradeRankingConstants* RankingConstants() const { return _rankingConstants.get(); }
    float RelaxedTradeThreshhold() const { return _relaxedTradeThreshhold; }
    float StrictTradeThreshhold() const { return _strictTradeThreshhold; }

    /// A player without a record among `playersStats` does not count.
    float GetTradeRanking(std::span<const std::shared_ptr<PlayerData>> playersData,
                          std::span<const std::shared_ptr<PlayerStats>> playersStats) const;
    bool AcceptsTrade(eTradesSetting setting, float offeredRanking, float requestedRanking) const;

private:
    std::shared_ptr<TradeRankingConstants> _rankingConstants;
    /// Under limited trades the computer's club accepts when what it gets is worth more than this share of what it
    /// gives; the league's database sets it.
    float _relaxedTradeThreshhold = 0.0f;
    /// The same share under strict trades.
    float _strictTradeThreshhold = 0.0f;
};

}  // namespace game
