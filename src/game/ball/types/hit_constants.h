#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/ball/types/swing_constants.h"
#include "game/data/players/hit_type.h"
#include "game/match/records/game_mode.h"
#include "game/match/types/match_enums.h"

namespace game {

/// A weighted box of launch speeds (miles an hour) and angles (degrees).
class HitRange {
    ENGINE_DESCRIBED(HitRange);

public:
    HitRange() = default;
    HitRange(float speedLowerBound, float speedUpperBound, float verticalAngleLowerBound, float verticalAngleUpperBound,
             float probability, bool useBatterPower, bool backspin)
        : _speedLowerBound(speedLowerBound),
          _speedUpperBound(speedUpperBound),
          _verticalAngleLowerBound(verticalAngleLowerBound),
          _verticalAngleUpperBound(verticalAngleUpperBound),
          _backspin(backspin),
          _useBatterPower(useBatterPower),
          _probability(probability) {}

    float SpeedLowerBound() const { return _speedLowerBound; }
    float SpeedUpperBound() const { return _speedUpperBound; }
    float VerticalAngleLowerBound() const { return _verticalAngleLowerBound; }
    float VerticalAngleUpperBound() const { return _verticalAngleUpperBound; }
    bool Backspin() const { return _backspin; }
    bool UseBatterPower() const { return _useBatterPower; }
    float Probability() const { return _probability; }

private:
    /// Miles an hour: the slowest launch of this range.
    float _speedLowerBound = 0.0f;
    /// Miles an hour: the fastest.
    float _speedUpperBound = 0.0f;
    /// Degrees: the lowest launch angle.
    float _verticalAngleLowerBound = 0.0f;
    /// Degrees: the highest.
    float _verticalAngleUpperBound = 0.0f;
    /// Whether a ball of this range carries backspin rather than topspin.
    bool _backspin = false;
    /// Whether, after good contact, the batter's power rating scales the launch speed.
    bool _useBatterPower = false;
    /// The range's weight when one is drawn.
    float _probability = 0.0f;
};

/// The launches of one kind of hit, and how the quality of contact changes its chance.
class HitTypeConstants {
    ENGINE_DESCRIBED(HitTypeConstants);

public:
    HitTypeConstants() = default;
    HitTypeConstants(std::vector<HitRange> hitRanges, float totalWeight)
        : _hitRanges(std::move(hitRanges)), _totalWeight(totalWeight) {}

    const std::vector<HitRange>& HitRanges() const { return _hitRanges; }
    float TotalWeight() const { return _totalWeight; }

    float GetProbabilityModifier(HitQuality hitQuality) const;

private:
    std::vector<HitRange> _hitRanges;
    /// The sum of the ranges' weights.
    float _totalWeight = 0.0f;
    /// Added to this kind's chance after good contact.
    float _hitGoodContactProbabilityModifier = 0.0f;
    /// Added to it after bad contact.
    float _hitBadContactProbabilityModifier = 0.0f;
};

struct DerbyMagnusEffectMultipliers {
    ENGINE_DESCRIBED(DerbyMagnusEffectMultipliers);

public:
    /// The factor on the spin's sideways push for this kind of derby hit.
    float HorizontalMultiplier = 0.0f;
    /// The factor on its lift.
    float VerticalMultiplier = 0.0f;
};

/// Everything that turns a contact into a batted ball. The match and the derby each have their own.
class HitConstants : public engine::Asset {
    ENGINE_DESCRIBED(HitConstants);

public:
    float SpeedTweakFactor() const { return _speedTweakFactor; }
    float OpppositeHandedContactQualityBonus() const { return _opppositeHandedContactQualityBonus; }
    float ContactQualityFactorBad() const { return _contactQualityFactorBad; }
    float ContactQualityFactorOkay() const { return _contactQualityFactorOkay; }
    float ContactQualityFactorGood() const { return _contactQualityFactorGood; }
    float BadContactPowerRangeMaxFactor() const { return _badContactPowerRangeMaxFactor; }
    float OkayContactPowerRangeMinFactorOfMax() const { return _okayContactPowerRangeMinFactorOfMax; }
    float GoodContactPowerRangeMinFactorOfMax() const { return _goodContactPowerRangeMinFactorOfMax; }
    /// From the slow ground ball to the pop-up.
    const std::vector<game::HitTypeConstants>& HitTypeConstants() const { return _hitTypeConstants; }
    void SetHitTypeConstants(std::vector<game::HitTypeConstants> value) { _hitTypeConstants = std::move(value); }
    const game::BuntConstants& BuntConstants() const { return _buntConstants; }
    const game::SwingConstants& SwingConstants() const { return _swingConstants; }
    bool UseDerbyBattingMechanics() const { return _useDerbyBattingMechanics; }

    float GoodContactControllerPulseLength() const { return _goodContactControllerPulseLength; }
    float MediumContactControllerPulseLength() const { return _mediumContactControllerPulseLength; }
    float BadContactControllerPulseLength() const { return _badContactControllerPulseLength; }
    float ControllerPulseIntensity() const { return _controllerPulseIntensity; }
    float DerbyBattingInterpolatedFPS() const { return _derbyBattingInterpolatedFPS; }
    bool DerbyBattingDrawDebug() const { return _derbyBattingDrawDebug; }
    float DerbyBattingHitReflectionVsPerpendicularSlider() const {
        return _derbyBattingHitReflectionVsPerpendicularSlider;
    }
    float DerbyBattingOkHitBoostModifier() const { return _derbyBattingOkHitBoostModifier; }
    float DerbyBattingMaxHitSpeedMPH() const { return _derbyBattingMaxHitSpeedMPH; }
    float DerbyBattingGoodHitBoostModifier() const { return _derbyBattingGoodHitBoostModifier; }
    eAiDifficulty DerbyBattingAIDifficulty() const { return _derbyBattingAIDifficulty; }

    /// A bunt answers with the slow ground ball's; anything that is not a hit type with null.
    const game::HitTypeConstants* GetHitTypeConstants(eHitType hitType) const;
    float GetHitTypeProbability(eHitType hitType, HitQuality hitQuality) const;

    /// Refuses tuning with which a swing could find no hit type or no range to launch from.
    void OnLoaded() override;

    /// The base chance of each hit type, by `eHitType`.
    std::array<float, 6> BattingHitProbabilities = {0.1f, 0.6f, 0.1f, 0.1f, 0.1f, 0.0f};
    /// One end of the line, from the mound past the plate, that a swing's error is measured along.
    engine::Vec3 PointBetweenMoundAndPlate{0.0f};
    /// Its other end, behind the plate.
    engine::Vec3 PointBetweenPlateAndBackstop{0.0f};
    DerbyMagnusEffectMultipliers BattingSlowGroundBallMagnus;
    DerbyMagnusEffectMultipliers BattingFastGroundBallMagnus;
    DerbyMagnusEffectMultipliers BattingLineDriveMagnus;
    DerbyMagnusEffectMultipliers BattingFlyBallMagnus;
    DerbyMagnusEffectMultipliers BattingPopUpMagnus;
    DerbyMagnusEffectMultipliers BattingBuntMagnus;

    // Read through the property of its name where it has one, directly otherwise; the asset's data sets them, these
    // defaults stand for what it leaves out.

    /// A factor on every launch speed.
    float _speedTweakFactor = 1.0f;
    /// The share by which the timing window widens when batter and pitcher throw with opposite hands.
    float _opppositeHandedContactQualityBonus = 0.1f;
    /// A factor on the launch speed of bad contact.
    float _contactQualityFactorBad = 1.0f;
    /// A factor on the launch speed of okay contact.
    float _contactQualityFactorOkay = 1.0f;
    /// A factor on the launch speed of good contact.
    float _contactQualityFactorGood = 1.0f;
    /// Not read: only good contact draws on the batter's power.
    float _badContactPowerRangeMaxFactor = 1.0f;
    /// Not read, as above.
    float _okayContactPowerRangeMinFactorOfMax = 1.0f;
    /// The least of the batter's power that good contact draws on, as a share of his power.
    float _goodContactPowerRangeMinFactorOfMax = 1.0f;
    /// One for each kind of batted ball, from the slow ground ball to the pop-up.
    std::vector<game::HitTypeConstants> _hitTypeConstants;
    /// Bunts.
    game::BuntConstants _buntConstants;
    /// The grading of a swing's contact.
    game::SwingConstants _swingConstants;
    /// Not read.
    bool _useDerbyBattingMechanics = false;
    /// The length of the controller's pulse on good contact.
    float _goodContactControllerPulseLength = 200.0f;
    /// The same on okay contact.
    float _mediumContactControllerPulseLength = 400.0f;
    /// The same on bad contact.
    float _badContactControllerPulseLength = 600.0f;
    /// The strength of that pulse, 0 to 1.
    float _controllerPulseIntensity = 0.8f;
    /// Samples a second of the search for the moment of contact.
    float _derbyBattingInterpolatedFPS = 500.0f;
    /// Whether that search is drawn.
    bool _derbyBattingDrawDebug = false;
    /// Handed to the swing calculator: the share by which a launch turns from the mirrored pitch towards the bat's
    /// face.
    float _derbyBattingHitReflectionVsPerpendicularSlider = 0.5f;
    /// Handed to the swing calculator: the boost of okay contact.
    float _derbyBattingOkHitBoostModifier = 1.0f;
    /// Miles an hour: handed to the swing calculator as the fastest launch.
    float _derbyBattingMaxHitSpeedMPH = 100.0f;
    /// Handed to the swing calculator: the boost of good contact.
    float _derbyBattingGoodHitBoostModifier = 1.0f;
    /// Handed to the swing calculator: the computer's difficulty.
    eAiDifficulty _derbyBattingAIDifficulty = eAiDifficulty::Easy;
};

struct eHitTypeExt {
    static constexpr bool IsGroundBall(eHitType type) {
        return type == eHitType::SlowGroundBall || type == eHitType::FastGroundBall || type == eHitType::Bunt;
    }
    static constexpr bool IsLineDrive(eHitType type) { return type == eHitType::LineDrive; }
    static constexpr bool IsFlyBall(eHitType type) { return type == eHitType::FlyBall; }
    static constexpr bool IsPopUp(eHitType type) { return type == eHitType::PopUp; }
};

}  // namespace game
