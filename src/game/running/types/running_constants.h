#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;

/// Balls times three plus strikes.
ENGINE_ENUM(BattingCount, Zero_Zero, Zero_One, Zero_Two, One_Zero, One_One, One_Two, Two_Zero, Two_One, Two_Two,
            Three_Zero, Three_One, Three_Two, Count);

struct BattingCountStealFactor {
    ENGINE_DESCRIBED(BattingCountStealFactor);

public:
    BattingCount Count = BattingCount::Zero_Zero;
    /// The factor on the chance of a steal at this count.
    float Factor = 0.0f;
};

/// For one base to steal, a factor for each number of outs.
struct BaseOutsStealFactor {
    ENGINE_DESCRIBED(BaseOutsStealFactor);

public:
    /// The base to be stolen.
    eBaseType Base = eBaseType::ke_FirstBase;
    /// The factor on the steal chance with no one out, one out and two out.
    std::vector<float> Factors;
};

/// How far and how fast a runner goes part of the way on a fly ball.
struct HalfWayRunnerInfo {
    ENGINE_DESCRIBED(HalfWayRunnerInfo);

public:
    /// Seconds before the best catch that a runner going halfway aims to arrive.
    float TimeOfArrivalBeforeCatch = 1.0f;
    /// Seconds taken off the ball's time when a computer runner works out how far to go.
    float TimeOfArrivalBeforeThrow = 1.0f;
    /// Metres a second: the slowest a runner goes halfway.
    float MinimumSpeed = 3.0f;
    /// The most of the distance between his bases that a computer runner goes, as a fraction.
    float MaxAdvance = 0.75f;
};

/// Tuning of base running: speeds, touch distances and what a computer runner waits for.
class RunningConstants : public engine::Asset {
    ENGINE_DESCRIBED(RunningConstants);

public:
    /// For the count and the outs of the match; 0 where the tables have no entry.
    float GetBattingCountStealFactor(const BallGameModel& match) const;
    float GetBaseOutsStealFactor(const BallGameModel& match, eBaseType baseToSteal) const;
    float SqrBallDistanceToSlide() const { return _ballDistanceToSlide * _ballDistanceToSlide; }

    float GlobalStealFrequencyFactor() const { return _globalStealFrequencyFactor; }
    const std::vector<game::BattingCountStealFactor>& BattingCountStealFactor() const {
        return _battingCountStealFactor;
    }
    const std::vector<game::BaseOutsStealFactor>& BaseOutsStealFactor() const { return _baseOutsStealFactor; }
    float GlobalBaserunningSpeedFactor() const { return _globalBaserunningSpeedFactor; }
    float WalkSpeed() const { return _walkSpeed; }
    float BatterLoadSwingDelay() const { return _batterLoadSwingDelay; }
    float FlyBallCaughtTimePaddingValue() const { return _flyBallCaughtTimePaddingValue; }
    float TouchBaseCalcDistance() const { return _touchBaseCalcDistance; }
    float TouchBaseActualDistance() const { return _touchBaseActualDistance; }
    float MinRunningSpeed() const { return _minRunningSpeed; }
    float MaxRunningSpeed() const { return _maxRunningSpeed; }
    float MaxFactorAtMaxSpeed() const { return _maxFactorAtMaxSpeed; }
    float MaxRangeWeight() const { return _maxRangeWeight; }
    float MinFactorAtMaxSpeed() const { return _minFactorAtMaxSpeed; }
    float StealingSpeedFactor() const { return _stealingSpeedFactor; }
    float HitToRFSpeedFloorToFirst() const { return _hitToRFSpeedFloorToFirst; }
    const HalfWayRunnerInfo& HalfwayRunner() const { return _halfwayRunner; }
    float SafeAtHomeCallTimeAllowed() const { return _safeAtHomeCallTimeAllowed; }
    bool SafetyRandomization() const { return _safetyRandomization; }
    float LinedriveThinkDistance() const { return _linedriveThinkDistance; }
    float LinedriveThinkHeight() const { return _linedriveThinkHeight; }

private:
    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// A factor on how often computer runners steal; the match does not read it.
    float _globalStealFrequencyFactor = 1.0f;
    /// A steal factor for each count of balls and strikes.
    std::vector<game::BattingCountStealFactor> _battingCountStealFactor;
    /// A steal factor for each base to steal and number of outs.
    std::vector<game::BaseOutsStealFactor> _baseOutsStealFactor;
    /// Metres from the ball at which a runner would slide; the match reads only its square.
    float _ballDistanceToSlide = 9.0f;
    /// A factor in every runner's baserunning speed.
    float _globalBaserunningSpeedFactor = 1.0f;
    /// Metres a second of a walk: to first on a base on balls, back after a foul, to the dugout and the bench.
    float _walkSpeed = 6.0f;
    /// Seconds the batter waits after the load of his swing.
    float _batterLoadSwingDelay = 0.0f;
    /// Seconds: a fly out is likely when the first bounce comes later than the best catch less this.
    float _flyBallCaughtTimePaddingValue = 2e-5f;
    /// Metres: in timings, a runner counts as arrived this far short of the base.
    float _touchBaseCalcDistance = 0.0f;
    /// Metres: a foot or hand this close to a base's centre touches it.
    float _touchBaseActualDistance = 0.0f;
    /// Not read.
    float _minRunningSpeed = 0.0f;
    /// Not read.
    float _maxRunningSpeed = 0.0f;
    /// Not read.
    float _maxFactorAtMaxSpeed = 0.0f;
    /// Not read.
    float _maxRangeWeight = 0.0f;
    /// Not read.
    float _minFactorAtMaxSpeed = 0.0f;
    /// A stealing runner runs at his baserunning speed times this.
    float _stealingSpeedFactor = 1.0f;
    /// Metres a second: the least speed to first base on a hard hit to the right side, so that the right fielder throws
    /// nobody out.
    float _hitToRFSpeedFloorToFirst = 60.0f;
    /// How a runner goes part of the way on a fly ball.
    HalfWayRunnerInfo _halfwayRunner;
    /// Seconds after a close play's run scores that the match keeps its close-play flag.
    float _safeAtHomeCallTimeAllowed = 0.0f;
    /// Whether a computer runner draws his thresholds at random between the difficulty's limits.
    bool _safetyRandomization = true;
    /// Metres: a computer runner waits on a line drive while neither of the ball's ground coordinates reaches this...
    float _linedriveThinkDistance = 35.0f;
    /// ... and lower than this.
    float _linedriveThinkHeight = 3.0f;
};

}  // namespace game
