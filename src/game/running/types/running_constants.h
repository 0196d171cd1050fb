#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/match/types/base_type.h"

namespace game {

/// Balls times three plus strikes.
ENGINE_ENUM(BattingCount, Zero_Zero, Zero_One, Zero_Two, One_Zero, One_One, One_Two, Two_Zero, Two_One, Two_Two,
            Three_Zero, Three_One, Three_Two, Count);

struct BattingCountStealFactor {
    ENGINE_DESCRIBED(BattingCountStealFactor);

public:
    BattingCount Count = BattingCount::Zero_Zero;
    float Factor = 0.0f;
};

/// For one base to steal, a factor for each number of outs.
struct BaseOutsStealFactor {
    ENGINE_DESCRIBED(BaseOutsStealFactor);

public:
    eBaseType Base = eBaseType::ke_FirstBase;
    std::vector<float> Factors;
};

/// How far and how fast a runner goes part of the way on a fly ball.
struct HalfWayRunnerInfo {
    ENGINE_DESCRIBED(HalfWayRunnerInfo);

public:
    float TimeOfArrivalBeforeCatch = 1.0f;
    float TimeOfArrivalBeforeThrow = 1.0f;
    float MinimumSpeed = 3.0f;
    float MaxAdvance = 0.75f;
};

/// Tuning of base running: speeds, touch distances and what a computer runner waits for.
class RunningConstants : public engine::Asset {
    ENGINE_DESCRIBED(RunningConstants);

public:
    /// For the count and the outs of the match; 0 where the tables have no entry.
    float GetBattingCountStealFactor() const;
    float GetBaseOutsStealFactor(eBaseType baseToSteal) const;
    float SqrBallDistanceToSlide() const { return _ballDistanceToSlide * _ballDistanceToSlide; }

    float GlobalStealFrequencyFactor() const { return _globalStealFrequencyFactor; }
    const std::vector<game::BattingCountStealFactor>& BattingCountStealFactor() const {
        return _battingCountStealFactor;
    }
    const std::vector<game::BaseOutsStealFactor>& BaseOutsStealFactor() const { return _baseOutsStealFactor; }
    float BallDistanceToSlide() const { return _ballDistanceToSlide; }
    float GlobalBaserunningSpeedFactor() const { return _globalBaserunningSpeedFactor; }
    float WalkSpeed() const { return _walkSpeed; }
    float BatterLoadSwingDelay() const { return _batterLoadSwingDelay; }
    float FlyBallCaughtTimePaddingValue() const { return _flyBallCaughtTimePaddingValue; }
    /// In timings, a runner counts as arrived this far short of the base.
    float TouchBaseCalcDistance() const { return _touchBaseCalcDistance; }
    /// A foot or hand this close to a base's centre touches it.
    float TouchBaseActualDistance() const { return _touchBaseActualDistance; }
    float MinRunningSpeed() const { return _minRunningSpeed; }
    float MaxRunningSpeed() const { return _maxRunningSpeed; }
    float MaxFactorAtMaxSpeed() const { return _maxFactorAtMaxSpeed; }
    float MaxRangeWeight() const { return _maxRangeWeight; }
    float MinFactorAtMaxSpeed() const { return _minFactorAtMaxSpeed; }
    float StealingSpeedFactor() const { return _stealingSpeedFactor; }
    /// The least speed to first base on a hard hit to the right side, so that the right fielder throws nobody out.
    float HitToRFSpeedFloorToFirst() const { return _hitToRFSpeedFloorToFirst; }
    const HalfWayRunnerInfo& HalfwayRunner() const { return _halfwayRunner; }
    float SafeAtHomeCallTimeAllowed() const { return _safeAtHomeCallTimeAllowed; }
    bool SafetyRandomization() const { return _safetyRandomization; }
    float LinedriveThinkDistance() const { return _linedriveThinkDistance; }
    float LinedriveThinkHeight() const { return _linedriveThinkHeight; }

private:
    float _globalStealFrequencyFactor = 1.0f;
    std::vector<game::BattingCountStealFactor> _battingCountStealFactor;
    std::vector<game::BaseOutsStealFactor> _baseOutsStealFactor;
    float _ballDistanceToSlide = 9.0f;
    float _globalBaserunningSpeedFactor = 1.0f;
    float _walkSpeed = 6.0f;
    float _batterLoadSwingDelay = 0.0f;
    float _flyBallCaughtTimePaddingValue = 2e-5f;
    float _touchBaseCalcDistance = 0.0f;
    float _touchBaseActualDistance = 0.0f;
    float _minRunningSpeed = 0.0f;
    float _maxRunningSpeed = 0.0f;
    float _maxFactorAtMaxSpeed = 0.0f;
    float _maxRangeWeight = 0.0f;
    float _minFactorAtMaxSpeed = 0.0f;
    float _stealingSpeedFactor = 1.0f;
    float _hitToRFSpeedFloorToFirst = 60.0f;
    HalfWayRunnerInfo _halfwayRunner;
    float _safeAtHomeCallTimeAllowed = 0.0f;
    bool _safetyRandomization = true;
    float _linedriveThinkDistance = 35.0f;
    float _linedriveThinkHeight = 3.0f;
};

}  // namespace game
