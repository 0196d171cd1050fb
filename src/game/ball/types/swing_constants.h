#pragma once

#include <array>

#include "engine/core/data/described.h"
#include "game/ball/types/ball_enums.h"

namespace game {

/// One value for each batting difficulty.
class BattingDifficultySettingFloat {
    ENGINE_DESCRIBED(BattingDifficultySettingFloat);

public:
    float Easy() const { return _easy; }
    float Medium() const { return _medium; }
    float Hard() const { return _hard; }
    float AiEasy() const { return _aiEasy; }
    float AiMedium() const { return _aiMedium; }
    float AiHard() const { return _aiHard; }

    float GetValue(BattingDifficulty difficulty) const;

private:
    /// The value for a person batting on the easy level.
    float _easy = 0.0f;
    /// On the medium level.
    float _medium = 0.0f;
    /// On the hard level.
    float _hard = 0.0f;
    /// For the computer batting on the easy level.
    float _aiEasy = 0.0f;
    /// On the medium level.
    float _aiMedium = 0.0f;
    /// On the hard level.
    float _aiHard = 0.0f;
};

class SwingDifficultySettings {
    ENGINE_DESCRIBED(SwingDifficultySettings);

public:
    /// The seconds of flight by which the ball's path is stretched for the contact test.
    float GetContactGracePeriodFactor(BattingDifficulty difficulty) const {
        return _contactGracePeriodFactor.GetValue(difficulty);
    }

private:
    BattingDifficultySettingFloat _contactGracePeriodFactor;
};

/// How the place and the timing of a swing's contact are graded.
class SwingConstants {
    ENGINE_DESCRIBED(SwingConstants);

public:
    float StaminaPenaltyBonusFactor() const { return _staminaPenaltyBonusFactor; }
    float DistanceQualityMiddlePositionRatio() const { return _distanceQualityMiddlePositionRatio; }
    float DistanceQualityToleranceRatio() const { return _distanceQualityToleranceRatio; }
    float PinchHitterFirstAtBatPowerBonus() const { return _pinchHitterFirstAtBatPowerBonus; }
    float DeltaCorrectionAngle() const { return _deltaCorrectionAngle; }
    const game::SwingDifficultySettings& SwingDifficultySettings() const { return _swingDifficultySettings; }
    float SwingWaitMinDistance() const { return _swingWaitMinDistance; }
    float InnerBoundsDistanceFromBatter() const { return _innerBoundsDistanceFromBatter; }
    float InnerBoundsDeviationFromMiddle() const { return _innerBoundsDeviationFromMiddle; }
    float OuterBoundsDistanceFromBatter() const { return _outerBoundsDistanceFromBatter; }
    float OuterBoundsDeviationFromMiddle() const { return _outerBoundsDeviationFromMiddle; }

private:
    /// The weight of a tired pitcher's penalty in the batter's favour.
    float _staminaPenaltyBonusFactor = 1.0f;
    /// Where along the bat, as a share of its length, contact is best.
    float _distanceQualityMiddlePositionRatio = 0.5f;
    /// How far from there, as a share of the bat's length, contact is still good.
    float _distanceQualityToleranceRatio = 0.5f;
    /// The power a pinch hitter gains in his first at-bat, as a share.
    float _pinchHitterFirstAtBatPowerBonus = 0.1f;
    /// Degrees; not read.
    float _deltaCorrectionAngle = 25.0f;
    /// The grace of the contact test at each difficulty.
    game::SwingDifficultySettings _swingDifficultySettings;
    /// The share of its flight that a pitch has flown before the computer batter decides.
    float _swingWaitMinDistance = 0.6f;
    /// Metres from the bat's handle end of the timing window's inner bound.
    float _innerBoundsDistanceFromBatter = 0.0f;
    /// The timing deviation at the inner bound.
    float _innerBoundsDeviationFromMiddle = 0.0f;
    /// Metres from the bat's handle end of the outer bound.
    float _outerBoundsDistanceFromBatter = 0.0f;
    /// The timing deviation at the outer bound.
    float _outerBoundsDeviationFromMiddle = 0.0f;
};

/// A value of a bunt that is drawn from a normal distribution.
class BuntHitProperty {
    ENGINE_DESCRIBED(BuntHitProperty);

public:
    float OptimalValue() const { return _optimalValue; }
    /// The standard deviation for each hit quality.
    const std::array<float, 3>& ContactQualityFactors() const { return _contactQualityFactors; }

private:
    /// The mean of the drawn value.
    float _optimalValue = 1.0f;
    std::array<float, 3> _contactQualityFactors = {};
};

/// Tuning of bunts. The speed is in miles an hour, angles are in degrees and ratios are of the bat's length.
class BuntConstants {
    ENGINE_DESCRIBED(BuntConstants);

public:
    /// The launch speed.
    BuntHitProperty _speedOfTheBat;
    /// The vertical launch angle.
    BuntHitProperty _verticalAngle;
    /// The horizontal launch angle when the bunt is aimed left.
    BuntHitProperty _horizontalAngleAimedLeft;
    /// The same when aimed up the middle.
    BuntHitProperty _horizontalAngleAimedMiddle;
    /// The same when aimed right.
    BuntHitProperty _horizontalAngleAimedRight;
    /// Where the barrel's inner edge begins.
    float _barrelInnerEdgeBeginRatio = 0.3f;
    /// Where the barrel begins.
    float _barrelBeginRatio = 0.4f;
    /// Where the barrel's outer edge begins.
    float _barrelOuterEdgeBeginRatio = 0.7f;
    /// Where the tip begins.
    float _tipBeginRatio = 0.95f;
};

}  // namespace game
