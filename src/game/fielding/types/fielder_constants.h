#pragma once

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

struct ShuffleStepInfo {
    ENGINE_DESCRIBED(ShuffleStepInfo);

public:
    /// From the catch.
    float Radius = 1.0f;
    float UserTimeBeforeCatch = 2.0f;
    float AiTimeBuffer = 2.0f;
    float AiMaximumRadiusPercentage = 90.0f;
    /// Per cent.
    float StickInclinationThreshold = 70.0f;
    float TrajectoryMinHeight = 8.0f;
    float RandomDestinationMinimumDistanceFromCatch = 2.0f;
    float CatchDirectionAngleOffset = 45.0f;
};

/// Where a throw arrives at its receiver, in the order of eThrowArea. The area whose chance is above 1 takes the
/// accurate throws.
using ThrowAreaChances = std::array<float, 12>;

struct ThrowVariabilityInfo {
    ENGINE_DESCRIBED(ThrowVariabilityInfo);

public:
    /// Between these two the share of inaccurate throws grows.
    float MinThrowDistance = 30.0f;
    float MaxThrowDistance = 100.0f;
    ThrowAreaChances distanceFactor = {0.09f, 0.09f, 0.09f, 0.09f, 2.0f,  0.09f,
                                       0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.1f};
    ThrowAreaChances accuracyFactor = distanceFactor;
    ThrowAreaChances closeOutFactor = {0.09f, 0.09f, 0.09f, 0.09f, 0.9f, 0.09f, 0.09f, 2.0f, 0.09f, 0.09f, 0.09f, 0.1f};
};

/// How a ball hit back at the pitcher ends, at one height.
struct ComebackerOutcomeChances {
    ENGINE_DESCRIBED(ComebackerOutcomeChances);

public:
    std::array<float, 3> ToArray() const { return {MissChance, DeflectionChance, CatchChance}; }
    float ChangeTotal() const { return MissChance + DeflectionChance + CatchChance; }

    eCatchHeight CatchHeight = eCatchHeight::Ground;
    float MissChance = 0.8f;
    float DeflectionChance = 0.15f;
    float CatchChance = 0.05f;
};

struct ComebackerTunables {
    ENGINE_DESCRIBED(ComebackerTunables);

public:
    float HeightUpperLimit = 6.0f;
    float VelocityLowerLimit = 20.0f;
    std::vector<ComebackerOutcomeChances> Outcomes;
};

struct WallCatchTuneables {
    ENGINE_DESCRIBED(WallCatchTuneables);

public:
    float LowWallMaxHeight = 1.1f;
    float HighWallMinHeight = 1.125f;
    std::vector<float> WallCatchDistanceTriggers;
};

/// The tuning of the defence: speeds, reaches, heights, throws, tags and timers.
class FielderConstants : public engine::Asset {
    ENGINE_DESCRIBED(FielderConstants);

public:
    // Running.
    float GlobalFieldingSpeedFactor() const { return _globalFieldingSpeedFactor; }
    float UserCatchBackupFieldingSpeedFactor() const { return _userCatchBackupFieldingSpeedFactor; }
    float FielderRunAcceleration() const { return _fielderRunAcceleration; }
    float FielderRunDeceleration() const { return _fielderRunDeceleration; }
    bool BlendToRunEnabled() const { return _blendToRunEnabled; }
    float BlendToRunLerpBoostFactorRunSpeed() const { return _blendToRunLerpBoostFactorRunSpeed; }
    float PitcherMaxMoveDistance() const { return _pitcherMaxMoveDistance; }
    float PitcherMovementSpeed() const { return _pitcherMovementSpeed; }
    float ReactionTimePenalty() const { return _reactionTimePenalty; }

    // Catching.
    float GetCatchRadius(eCatchType catchType, bool missCatch, bool outfielder) const;
    int GetDivingCatchSubdivisionCount() const { return static_cast<int>(_divingCatchRangeSizes.size()); }
    float GetDivingCatchSubdivisionMaxDistance(int subdivisionIndex) const;
    float GetMaxCatchHeight(eCatchHeight catchHeight, bool missCatch, bool outFielder) const;
    float GetMaxCatchHeight(eCatchZoneType catchZoneType) const;
    float GetMinCatchHeight(eCatchZoneType catchZoneType) const;
    /// The middle of the class's band.
    float GetAverageCatchHeight(eCatchHeight catchHeight) const;
    /// The default chances for a height that has none.
    ComebackerOutcomeChances GetComebackerOutcomeChances(eCatchHeight height) const;
    float LazyCatchOuterWalkRadius() const { return _lazyCatchOuterWalkRadius; }
    float LazyCatchInnerWalkRadius() const { return _lazyCatchInnerWalkRadius; }
    float LazyCatchAbsoluteMinSpeed() const { return _lazyCatchAbsoluteMinSpeed; }
    float LazyCatchOuterMinSpeed() const { return _lazyCatchOuterMinSpeed; }
    float DiveCatchMinimalBallSpeed() const { return _diveCatchMinimalBallSpeed; }
    float BareHandedCatchMaxBallVelocity() const { return _bareHandedCatchMaxBallVelocity; }
    float HighPriorityCatchDistance() const { return _priorityCatchDistance; }
    /// Is compared with a squared distance.
    float RunningWallCatchDistance() const { return _runningWallCatchDistance; }
    const ShuffleStepInfo& ShuffleStep() const { return _shuffleStep; }
    const ComebackerTunables& Comebackers() const { return _comebackers; }
    const WallCatchTuneables& WallCatches() const { return _wallCatches; }

    // Errors.
    float MinSpeedForCatchError() const { return _minSpeedForCatchError; }
    float ErrorRatePenalty() const { return _errorRatePenalty; }
    float PostErrorTime() const { return _postErrorTime; }
    float ErrorIconDisplayTime() const { return _errorIconDisplayTime; }

    // Bases and tags.
    /// Within this a fielder is on the base for a force.
    float CoverEnterRadius() const { return _coverEnterRadius; }
    float CoverExitRadius() const { return _coverExitRadius; }
    float TouchBaseRadius() const { return _touchBaseRadius; }
    float TagRadius() const { return _tagRadius; }
    float SlideTagRadius() const { return _slideTagRadius; }
    float BaseTagRadius() const { return _baseTagRadius; }
    float AbsorbTagRadius() const { return _absorbTagRadius; }
    float AiTagDetectionRadius() const { return _aiTagDetectionRadius; }

    // Throwing.
    float ThrowReceptionHeight() const;
    float GetThrowReleaseDistance(eThrowDistance distanceType) const;
    float GetThrowDistanceMaxSpeed(eThrowDistance distanceType) const;
    float UserInputFastThrowFlickTime() const { return _userInputFastThrowFlickTime; }
    float GlobalThrowSpeedFactor() const { return _globalThrowSpeedFactor; }
    float FastThrowSpeedBoostFactor() const { return _fastThrowSpeedBoostFactor; }
    float CatcherThrowMultiplier() const { return _catcherThrowMultiplier; }
    float MaxUnderhandThrowDistance() const { return _maxUnderhandThrowDistance; }
    float MaxShortThrowDistance() const { return _maxShortThrowDistance; }
    float MaxMediumThrowDistance() const { return _maxMediumThrowDistance; }
    float ThrowTimeInfielder() const { return _throwTimeInfielder; }
    float ThrowTimeOutfielder() const { return _throwTimeOutfielder; }
    float ThrowToCutoffTimeAddedValue() const { return _throwToCutoffTimeAddedValue; }
    float LeadingThrowDistanceFromBaseMaxRadius() const { return _leadingThrowDistanceFromBaseMaxRadius; }
    float LeadingThrowDistanceFromCutoffMaxRadius() const { return _leadingThrowDistanceFromCutoffMaxRadius; }
    float OverthrowCheckRadius() const { return _overthrowCheckRadius; }
    /// Degrees.
    float MaxThrowingAngle() const { return _maxThrowingAngle; }
    const ThrowVariabilityInfo& ThrowVariability() const { return _throwVariability; }

    // Looks.
    engine::Color HaloColorAiControlled() const { return _haloColorAiControlled; }
    engine::Color HaloColorUserControlled() const { return _haloColorUserControlled; }
    float IdleAnimationUpdateTime() const { return _idleAnimationUpdateTime; }
    float IdleAnimationUpdateTimeRandMax() const { return _idleAnimationUpdateTimeRandMax; }
    float ReturnToDugoutDelayMax() const { return _returnToDugoutDelayMax; }

    float LeavePickoffPositionEndTime = 0.0f;
    float LeavePickoffPositionDelay = 0.068f;
    float CasualThrowTime = 1.5f;
    float SuperCasualThrowTime = 2.5f;
    float HRReactionNoDoubterDistance = 25.0f;
    float HRReactionSecsBeforeLanding = 1.5f;
    float HRReactionDistFromLand = 8.0f;
    float SwitchHandsThrowFailsafeTimerLength = 1.0f;

private:
    float _globalFieldingSpeedFactor = 1.0f;
    float _userCatchBackupFieldingSpeedFactor = 0.0f;
    float _fielderRunAcceleration = 20.0f;
    float _fielderRunDeceleration = 25.0f;
    bool _blendToRunEnabled = false;
    float _blendToRunLerpBoostFactorRunSpeed = 2.0f;
    float _pitcherMaxMoveDistance = 0.4f;
    float _pitcherMovementSpeed = 1.0f;
    float _reactionTimePenalty = 0.1f;
    float _lazyCatchOuterWalkRadius = 3.0f;
    float _lazyCatchInnerWalkRadius = 1.0f;
    float _lazyCatchAbsoluteMinSpeed = 1.5f;
    float _lazyCatchOuterMinSpeed = 4.0f;
    float _diveCatchMinimalBallSpeed = 7.0f;
    float _bareHandedCatchMaxBallVelocity = 7.0f;
    float _priorityCatchDistance = 5.0f;
    float _runningWallCatchDistance = 3.0f;
    ShuffleStepInfo _shuffleStep;
    ComebackerTunables _comebackers;
    WallCatchTuneables _wallCatches;
    float _minSpeedForCatchError = 0.0f;
    float _errorRatePenalty = 1.0f;
    float _postErrorTime = 0.0f;
    float _errorIconDisplayTime = 0.0f;
    float _coverEnterRadius = 0.0f;
    float _coverExitRadius = 0.0f;
    float _touchBaseRadius = 0.0f;
    float _tagRadius = 0.0f;
    float _slideTagRadius = 0.0f;
    float _baseTagRadius = 0.0f;
    float _absorbTagRadius = 0.0f;
    float _aiTagDetectionRadius = 0.0f;
    float _userInputFastThrowFlickTime = 0.1f;
    float _globalThrowSpeedFactor = 1.0f;
    float _fastThrowSpeedBoostFactor = 1.0f;
    float _catcherThrowMultiplier = 1.0f;
    float _maxUnderhandThrowDistance = 0.0f;
    float _maxShortThrowDistance = 0.0f;
    float _maxMediumThrowDistance = 0.0f;
    float _throwTimeInfielder = 0.15f;
    float _throwTimeOutfielder = 0.3f;
    float _throwToCutoffTimeAddedValue = 0.1f;
    float _leadingThrowDistanceFromBaseMaxRadius = 7.0f;
    float _leadingThrowDistanceFromCutoffMaxRadius = 20.0f;
    float _overthrowCheckRadius = 1.0f;
    float _maxThrowingAngle = 0.0f;
    ThrowVariabilityInfo _throwVariability;
    engine::Color _haloColorAiControlled = engine::kYellow;
    engine::Color _haloColorUserControlled = engine::kGreen;
    float _idleAnimationUpdateTime = 1.0f;
    float _idleAnimationUpdateTimeRandMax = 1.0f;
    float _returnToDugoutDelayMax = 3.0f;
    float _standingCatchRadius = 0.0f;
    float _reachingCatchRadius = 0.0f;
    float _divingCatchRadius = 0.0f;
    float _jumpingCatchRadius = 0.0f;
    float _flyballGlideCatchRadius = 0.0f;
    float _missInfieldReachingCatchRadius = 0.0f;
    float _missInfieldDivingCatchRadius = 0.0f;
    float _missOutfieldReachingCatchRadius = 0.0f;
    float _missOutfieldDivingCatchRadius = 0.0f;
    std::vector<float> _divingCatchRangeSizes;
    float _maxGroundCatchHeight = 0.0f;
    float _maxLowCatchHeight = 0.0f;
    float _maxMediumCatchHeight = 0.0f;
    float _maxHighCatchHeight = 0.0f;
    float _maxReachingCatchHeight = 0.0f;
    float _maxJumpingCatchHeight = 0.0f;
    float _maxInfieldMissJumpingCatchHeight = 0.0f;
    float _maxOutfieldMissJumpingCatchHeight = 0.0f;
    float _maxDivingCatchHeight = 0.0f;
    float _underhandThrowReleaseDistance = 0.0f;
    float _shortThrowReleaseDistance = 0.0f;
    float _mediumThrowReleaseDistance = 0.0f;
    float _longThrowReleaseDistance = 0.0f;
    float _shortThrowSpeedMax = 0.0f;
    float _mediumThrowSpeedMax = 0.0f;
    float _throwReceptionHeight = 0.0f;
};

}  // namespace game
