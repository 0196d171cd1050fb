#pragma once

#include <array>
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
    float SpeedLowerBound() const { return _speedLowerBound; }
    float SpeedUpperBound() const { return _speedUpperBound; }
    float VerticalAngleLowerBound() const { return _verticalAngleLowerBound; }
    float VerticalAngleUpperBound() const { return _verticalAngleUpperBound; }
    bool Backspin() const { return _backspin; }
    bool UseBatterPower() const { return _useBatterPower; }
    float Probability() const { return _probability; }

private:
    float _speedLowerBound = 0.0f;
    float _speedUpperBound = 0.0f;
    float _verticalAngleLowerBound = 0.0f;
    float _verticalAngleUpperBound = 0.0f;
    bool _backspin = false;
    bool _useBatterPower = false;
    float _probability = 0.0f;
};

/// The launches of one kind of hit, and how the quality of contact changes its chance.
class HitTypeConstants {
    ENGINE_DESCRIBED(HitTypeConstants);

public:
    const std::vector<HitRange>& HitRanges() const { return _hitRanges; }
    float TotalWeight() const { return _totalWeight; }

    float GetProbabilityModifier(HitQuality hitQuality) const;

private:
    std::vector<HitRange> _hitRanges;
    float _totalWeight = 0.0f;
    float _hitGoodContactProbabilityModifier = 0.0f;
    float _hitBadContactProbabilityModifier = 0.0f;
};

struct DerbyMagnusEffectMultipliers {
    ENGINE_DESCRIBED(DerbyMagnusEffectMultipliers);

public:
    float HorizontalMultiplier = 0.0f;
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

    std::array<float, 6> BattingHitProbabilities = {0.1f, 0.6f, 0.1f, 0.1f, 0.1f, 0.0f};
    engine::Vec3 PointBetweenMoundAndPlate{0.0f};
    engine::Vec3 PointBetweenPlateAndBackstop{0.0f};
    DerbyMagnusEffectMultipliers BattingSlowGroundBallMagnus;
    DerbyMagnusEffectMultipliers BattingFastGroundBallMagnus;
    DerbyMagnusEffectMultipliers BattingLineDriveMagnus;
    DerbyMagnusEffectMultipliers BattingFlyBallMagnus;
    DerbyMagnusEffectMultipliers BattingPopUpMagnus;
    DerbyMagnusEffectMultipliers BattingBuntMagnus;

private:
    float _speedTweakFactor = 1.0f;
    float _opppositeHandedContactQualityBonus = 0.1f;
    float _contactQualityFactorBad = 1.0f;
    float _contactQualityFactorOkay = 1.0f;
    float _contactQualityFactorGood = 1.0f;
    float _badContactPowerRangeMaxFactor = 1.0f;
    float _okayContactPowerRangeMinFactorOfMax = 1.0f;
    float _goodContactPowerRangeMinFactorOfMax = 1.0f;
    std::vector<game::HitTypeConstants> _hitTypeConstants;
    game::BuntConstants _buntConstants;
    game::SwingConstants _swingConstants;
    bool _useDerbyBattingMechanics = false;
    float _goodContactControllerPulseLength = 200.0f;
    float _mediumContactControllerPulseLength = 400.0f;
    float _badContactControllerPulseLength = 600.0f;
    float _controllerPulseIntensity = 0.8f;
    float _derbyBattingInterpolatedFPS = 500.0f;
    bool _derbyBattingDrawDebug = false;
    float _derbyBattingHitReflectionVsPerpendicularSlider = 0.5f;
    float _derbyBattingOkHitBoostModifier = 1.0f;
    float _derbyBattingMaxHitSpeedMPH = 100.0f;
    float _derbyBattingGoodHitBoostModifier = 1.0f;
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
