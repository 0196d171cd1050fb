/*
 * Registers the fielding tuning records field by field, then turns the values of FielderConstants
 * into catch radii, catch heights, comebacker chances and throw limits. The getters keep no state
 * of their own and read the members at each call, so a retuned value counts from the next call on.
 * Callers describe a catch or throw by enum, and in the catch radius and height lookups a value
 * without a case gives 0 instead of an error. Throw reception height and release distance also
 * take in the camera's fielding view scale.
 */
#include "game/fielding/fielder_constants.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "game/animation/clips/catch_enums.h"
#include "game/ball/ball_enums.h"
#include "game/camera/camera_constants.h"
#include "game/camera/camera_manager.h"
#include "game/fielding/fielding_enums.h"

namespace game {

namespace {
// Falls back to 1 while there is no valid CameraManager, so throw measures then keep their tuned
// size. With a scale of 1.5, a tuned distance of 2 becomes 3.
float FieldingViewScale() {
    return CameraManager::IsValid() ? CameraManager::Instance()->CameraConstants()->FieldingViewScale() : 1.0f;
}
}  // namespace

// The string is the registered name and is separate from the C++ member, so renaming the member
// alone leaves the registered name as it was. The same holds in the blocks below.
ENGINE_TYPE(ShuffleStepInfo) {
    type.Field("Radius", &ShuffleStepInfo::Radius);
    type.Field("UserTimeBeforeCatch", &ShuffleStepInfo::UserTimeBeforeCatch);
    type.Field("AiTimeBuffer", &ShuffleStepInfo::AiTimeBuffer);
    type.Field("AiMaximumRadiusPercentage", &ShuffleStepInfo::AiMaximumRadiusPercentage);
    type.Field("StickInclinationThreshold", &ShuffleStepInfo::StickInclinationThreshold);
    type.Field("TrajectoryMinHeight", &ShuffleStepInfo::TrajectoryMinHeight);
    type.Field("RandomDestinationMinimumDistanceFromCatch",
               &ShuffleStepInfo::RandomDestinationMinimumDistanceFromCatch);
    type.Field("CatchDirectionAngleOffset", &ShuffleStepInfo::CatchDirectionAngleOffset);
}

ENGINE_TYPE(ThrowVariabilityInfo) {
    type.Field("MinThrowDistance", &ThrowVariabilityInfo::MinThrowDistance);
    type.Field("MaxThrowDistance", &ThrowVariabilityInfo::MaxThrowDistance);
    type.Field("distanceFactor", &ThrowVariabilityInfo::distanceFactor);
    type.Field("accuracyFactor", &ThrowVariabilityInfo::accuracyFactor);
    type.Field("closeOutFactor", &ThrowVariabilityInfo::closeOutFactor);
}

ENGINE_TYPE(ComebackerOutcomeChances) {
    // Works as the key: GetComebackerOutcomeChances looks an entry up by this height, so of two
    // entries with the same height only the earlier one is found.
    type.Field("CatchHeight", &ComebackerOutcomeChances::CatchHeight);
    type.Field("MissChance", &ComebackerOutcomeChances::MissChance);
    type.Field("DeflectionChance", &ComebackerOutcomeChances::DeflectionChance);
    type.Field("CatchChance", &ComebackerOutcomeChances::CatchChance);
}

ENGINE_TYPE(ComebackerTunables) {
    type.Field("HeightUpperLimit", &ComebackerTunables::HeightUpperLimit);
    type.Field("VelocityLowerLimit", &ComebackerTunables::VelocityLowerLimit);
    type.Field("Outcomes", &ComebackerTunables::Outcomes);
}

ENGINE_TYPE(WallCatchTuneables) {
    type.Field("LowWallMaxHeight", &WallCatchTuneables::LowWallMaxHeight);
    type.Field("HighWallMinHeight", &WallCatchTuneables::HighWallMinHeight);
    type.Field("WallCatchDistanceTriggers", &WallCatchTuneables::WallCatchDistanceTriggers);
}

ENGINE_TYPE(FielderConstants, engine::Asset) {
    type.Field("LeavePickoffPositionEndTime", &FielderConstants::LeavePickoffPositionEndTime);
    type.Field("LeavePickoffPositionDelay", &FielderConstants::LeavePickoffPositionDelay);
    type.Field("CasualThrowTime", &FielderConstants::CasualThrowTime);
    type.Field("SuperCasualThrowTime", &FielderConstants::SuperCasualThrowTime);
    type.Field("HRReactionNoDoubterDistance", &FielderConstants::HRReactionNoDoubterDistance);
    type.Field("HRReactionSecsBeforeLanding", &FielderConstants::HRReactionSecsBeforeLanding);
    type.Field("HRReactionDistFromLand", &FielderConstants::HRReactionDistFromLand);
    type.Field("SwitchHandsThrowFailsafeTimerLength", &FielderConstants::SwitchHandsThrowFailsafeTimerLength);
    type.Field("_globalFieldingSpeedFactor", &FielderConstants::_globalFieldingSpeedFactor);
    type.Field("_userCatchBackupFieldingSpeedFactor", &FielderConstants::_userCatchBackupFieldingSpeedFactor);
    type.Field("_fielderRunAcceleration", &FielderConstants::_fielderRunAcceleration);
    type.Field("_fielderRunDeceleration", &FielderConstants::_fielderRunDeceleration);
    type.Field("_blendToRunEnabled", &FielderConstants::_blendToRunEnabled);
    type.Field("_blendToRunLerpBoostFactorRunSpeed", &FielderConstants::_blendToRunLerpBoostFactorRunSpeed);
    type.Field("_pitcherMaxMoveDistance", &FielderConstants::_pitcherMaxMoveDistance);
    type.Field("_pitcherMovementSpeed", &FielderConstants::_pitcherMovementSpeed);
    type.Field("_reactionTimePenalty", &FielderConstants::_reactionTimePenalty);
    type.Field("_lazyCatchOuterWalkRadius", &FielderConstants::_lazyCatchOuterWalkRadius);
    type.Field("_lazyCatchInnerWalkRadius", &FielderConstants::_lazyCatchInnerWalkRadius);
    type.Field("_lazyCatchAbsoluteMinSpeed", &FielderConstants::_lazyCatchAbsoluteMinSpeed);
    type.Field("_lazyCatchOuterMinSpeed", &FielderConstants::_lazyCatchOuterMinSpeed);
    type.Field("_diveCatchMinimalBallSpeed", &FielderConstants::_diveCatchMinimalBallSpeed);
    type.Field("_bareHandedCatchMaxBallVelocity", &FielderConstants::_bareHandedCatchMaxBallVelocity);
    type.Field("_priorityCatchDistance", &FielderConstants::_priorityCatchDistance);
    type.Field("_runningWallCatchDistance", &FielderConstants::_runningWallCatchDistance);
    type.Field("_shuffleStep", &FielderConstants::_shuffleStep);
    type.Field("_comebackers", &FielderConstants::_comebackers);
    type.Field("_wallCatches", &FielderConstants::_wallCatches);
    type.Field("_minSpeedForCatchError", &FielderConstants::_minSpeedForCatchError);
    type.Field("_errorRatePenalty", &FielderConstants::_errorRatePenalty);
    type.Field("_postErrorTime", &FielderConstants::_postErrorTime);
    type.Field("_errorIconDisplayTime", &FielderConstants::_errorIconDisplayTime);
    type.Field("_coverEnterRadius", &FielderConstants::_coverEnterRadius);
    type.Field("_coverExitRadius", &FielderConstants::_coverExitRadius);
    type.Field("_touchBaseRadius", &FielderConstants::_touchBaseRadius);
    type.Field("_tagRadius", &FielderConstants::_tagRadius);
    type.Field("_slideTagRadius", &FielderConstants::_slideTagRadius);
    type.Field("_baseTagRadius", &FielderConstants::_baseTagRadius);
    type.Field("_absorbTagRadius", &FielderConstants::_absorbTagRadius);
    type.Field("_aiTagDetectionRadius", &FielderConstants::_aiTagDetectionRadius);
    type.Field("_userInputFastThrowFlickTime", &FielderConstants::_userInputFastThrowFlickTime);
    type.Field("_globalThrowSpeedFactor", &FielderConstants::_globalThrowSpeedFactor);
    type.Field("_fastThrowSpeedBoostFactor", &FielderConstants::_fastThrowSpeedBoostFactor);
    type.Field("_catcherThrowMultiplier", &FielderConstants::_catcherThrowMultiplier);
    type.Field("_maxUnderhandThrowDistance", &FielderConstants::_maxUnderhandThrowDistance);
    type.Field("_maxShortThrowDistance", &FielderConstants::_maxShortThrowDistance);
    type.Field("_maxMediumThrowDistance", &FielderConstants::_maxMediumThrowDistance);
    type.Field("_throwTimeInfielder", &FielderConstants::_throwTimeInfielder);
    type.Field("_throwTimeOutfielder", &FielderConstants::_throwTimeOutfielder);
    type.Field("_throwToCutoffTimeAddedValue", &FielderConstants::_throwToCutoffTimeAddedValue);
    type.Field("_leadingThrowDistanceFromBaseMaxRadius", &FielderConstants::_leadingThrowDistanceFromBaseMaxRadius);
    type.Field("_leadingThrowDistanceFromCutoffMaxRadius", &FielderConstants::_leadingThrowDistanceFromCutoffMaxRadius);
    type.Field("_overthrowCheckRadius", &FielderConstants::_overthrowCheckRadius);
    type.Field("_maxThrowingAngle", &FielderConstants::_maxThrowingAngle);
    type.Field("_throwVariability", &FielderConstants::_throwVariability);
    type.Field("_haloColorAiControlled", &FielderConstants::_haloColorAiControlled);
    type.Field("_haloColorUserControlled", &FielderConstants::_haloColorUserControlled);
    type.Field("_idleAnimationUpdateTime", &FielderConstants::_idleAnimationUpdateTime);
    type.Field("_idleAnimationUpdateTimeRandMax", &FielderConstants::_idleAnimationUpdateTimeRandMax);
    type.Field("_returnToDugoutDelayMax", &FielderConstants::_returnToDugoutDelayMax);
    // GetCatchRadius shares this between General, Chasing, Comebacker and ForceOut catches, so a
    // change here moves those four together.
    type.Field("_standingCatchRadius", &FielderConstants::_standingCatchRadius);
    type.Field("_reachingCatchRadius", &FielderConstants::_reachingCatchRadius);
    type.Field("_divingCatchRadius", &FielderConstants::_divingCatchRadius);
    type.Field("_jumpingCatchRadius", &FielderConstants::_jumpingCatchRadius);
    type.Field("_flyballGlideCatchRadius", &FielderConstants::_flyballGlideCatchRadius);
    type.Field("_missInfieldReachingCatchRadius", &FielderConstants::_missInfieldReachingCatchRadius);
    type.Field("_missInfieldDivingCatchRadius", &FielderConstants::_missInfieldDivingCatchRadius);
    type.Field("_missOutfieldReachingCatchRadius", &FielderConstants::_missOutfieldReachingCatchRadius);
    type.Field("_missOutfieldDivingCatchRadius", &FielderConstants::_missOutfieldDivingCatchRadius);
    // Shares that GetDivingCatchSubdivisionMaxDistance adds up from index 0, so each entry is the
    // width of one subdivision, not its outer limit.
    type.Field("_divingCatchRangeSizes", &FielderConstants::_divingCatchRangeSizes);
    // The ceilings from ground to jumping need to rise, because GetAverageCatchHeight takes the
    // ceiling of one band as the floor of the next.
    type.Field("_maxGroundCatchHeight", &FielderConstants::_maxGroundCatchHeight);
    type.Field("_maxLowCatchHeight", &FielderConstants::_maxLowCatchHeight);
    type.Field("_maxMediumCatchHeight", &FielderConstants::_maxMediumCatchHeight);
    type.Field("_maxHighCatchHeight", &FielderConstants::_maxHighCatchHeight);
    type.Field("_maxReachingCatchHeight", &FielderConstants::_maxReachingCatchHeight);
    type.Field("_maxJumpingCatchHeight", &FielderConstants::_maxJumpingCatchHeight);
    type.Field("_maxInfieldMissJumpingCatchHeight", &FielderConstants::_maxInfieldMissJumpingCatchHeight);
    type.Field("_maxOutfieldMissJumpingCatchHeight", &FielderConstants::_maxOutfieldMissJumpingCatchHeight);
    type.Field("_maxDivingCatchHeight", &FielderConstants::_maxDivingCatchHeight);
    type.Field("_underhandThrowReleaseDistance", &FielderConstants::_underhandThrowReleaseDistance);
    type.Field("_shortThrowReleaseDistance", &FielderConstants::_shortThrowReleaseDistance);
    type.Field("_mediumThrowReleaseDistance", &FielderConstants::_mediumThrowReleaseDistance);
    type.Field("_longThrowReleaseDistance", &FielderConstants::_longThrowReleaseDistance);
    type.Field("_shortThrowSpeedMax", &FielderConstants::_shortThrowSpeedMax);
    type.Field("_mediumThrowSpeedMax", &FielderConstants::_mediumThrowSpeedMax);
    type.Field("_throwReceptionHeight", &FielderConstants::_throwReceptionHeight);
}

// Only Reaching and Diving look at missCatch, and outfielder matters only once missCatch is true.
// A missed dive by an outfielder gives _missOutfieldDivingCatchRadius, while a made dive gives
// _divingCatchRadius for infielder and outfielder alike.
float FielderConstants::GetCatchRadius(eCatchType catchType, bool missCatch, bool outfielder) const {
    switch (catchType) {
        case eCatchType::General:
        case eCatchType::Chasing:
        case eCatchType::Comebacker:
        case eCatchType::ForceOut:
            return _standingCatchRadius;
        case eCatchType::Reaching:
            if (missCatch) {
                return outfielder ? _missOutfieldReachingCatchRadius : _missInfieldReachingCatchRadius;
            }
            return _reachingCatchRadius;
        case eCatchType::Diving:
            if (missCatch) {
                return outfielder ? _missOutfieldDivingCatchRadius : _missInfieldDivingCatchRadius;
            }
            return _divingCatchRadius;
        case eCatchType::Jumping:
            return _jumpingCatchRadius;
        case eCatchType::FlyballGlide:
            return _flyballGlideCatchRadius;
        default:
            // A catch type added to the enum gets a radius of 0 until it has a case above.
            return 0.0f;
    }
}

// Subdivisions run outward, so the limit of one includes the shares of those before it. With sizes
// 0.5, 0.3 and 0.2, index 1 gives a share of 0.5 + 0.3 = 0.8.
float FielderConstants::GetDivingCatchSubdivisionMaxDistance(int subdivisionIndex) const {
    float share = 0.0f;
    // The second test keeps the reads inside the list: an index past the end yields the sum of all
    // sizes, and a negative one skips the loop and yields 0.
    for (int i = 0; i <= subdivisionIndex && i < GetDivingCatchSubdivisionCount(); ++i) {
        share += _divingCatchRangeSizes[i];
    }
    return _jumpingCatchRadius * share;
}

// Gives the upper edge of a height band. A miss changes only two bands: Reaching borrows the
// jumping ceiling, and Jump takes the infield or outfield miss ceiling. Ground to High ignore both
// flags.
float FielderConstants::GetMaxCatchHeight(eCatchHeight catchHeight, bool missCatch, bool outFielder) const {
    switch (catchHeight) {
        case eCatchHeight::Ground:
            return _maxGroundCatchHeight;
        case eCatchHeight::Low:
            return _maxLowCatchHeight;
        case eCatchHeight::Medium:
            return _maxMediumCatchHeight;
        case eCatchHeight::High:
            return _maxHighCatchHeight;
        case eCatchHeight::Reaching:
            return missCatch ? _maxJumpingCatchHeight : _maxReachingCatchHeight;
        case eCatchHeight::Jump:
            if (missCatch) {
                return outFielder ? _maxOutfieldMissJumpingCatchHeight : _maxInfieldMissJumpingCatchHeight;
            }
            return _maxJumpingCatchHeight;
        default:
            // GetAverageCatchHeight relies on this 0 as the floor beneath Ground.
            return 0.0f;
    }
}

// Zones are coarser than the height bands of the overload above: Normal ends at the High ceiling,
// and Jump goes on to the jumping ceiling. Reaching has no zone of its own, so heights between
// those two ceilings count as Jump.
float FielderConstants::GetMaxCatchHeight(eCatchZoneType catchZoneType) const {
    switch (catchZoneType) {
        case eCatchZoneType::Dive:
            return _maxDivingCatchHeight;
        case eCatchZoneType::Normal:
            return _maxHighCatchHeight;
        case eCatchZoneType::Jump:
            return _maxJumpingCatchHeight;
        default:
            return 0.0f;
    }
}

// Jump starts exactly where Normal ends, leaving no gap between them, while Dive and Normal both
// start at 0 and overlap. With a high ceiling of 2 and a jumping ceiling of 3, Jump spans 2 to 3.
float FielderConstants::GetMinCatchHeight(eCatchZoneType catchZoneType) const {
    return catchZoneType == eCatchZoneType::Jump ? _maxHighCatchHeight : 0.0f;
}

// Takes the middle of a band, between the ceiling of the band below and its own. With a low
// ceiling of 1 and a medium ceiling of 2, Medium gives 1.5.
float FielderConstants::GetAverageCatchHeight(eCatchHeight catchHeight) const {
    // Without this test, the value after Jump would average the jumping ceiling with 0 and return
    // half of it.
    if (catchHeight < eCatchHeight::Ground || catchHeight > eCatchHeight::Jump) {
        return 0.0f;
    }
    // Stepping down by one relies on eCatchHeight being numbered without gaps in rising order. For
    // Ground the step leaves the bands, so the floor is 0 and the result is half the ground
    // ceiling.
    const auto below = static_cast<eCatchHeight>(engine::ToInt(catchHeight) - 1);
    return (GetMaxCatchHeight(below, false, false) + GetMaxCatchHeight(catchHeight, false, false)) / 2.0f;
}

// Returns a copy, so changing the result does not alter the tuning. A height with no entry yields
// a default ComebackerOutcomeChances, and nothing in the result tells the caller that the lookup
// failed.
ComebackerOutcomeChances FielderConstants::GetComebackerOutcomeChances(eCatchHeight height) const {
    const auto found = std::ranges::find(_comebackers.Outcomes, height, &ComebackerOutcomeChances::CatchHeight);
    return found != _comebackers.Outcomes.end() ? *found : ComebackerOutcomeChances{};
}

float FielderConstants::ThrowReceptionHeight() const {
    return _throwReceptionHeight * FieldingViewScale();
}

float FielderConstants::GetThrowReleaseDistance(eThrowDistance distanceType) const {
    // The order must match the numbering of eThrowDistance, since the enum value is the index: 0
    // picks underhand and 3 picks long.
    const std::array distances = {_underhandThrowReleaseDistance, _shortThrowReleaseDistance,
                                  _mediumThrowReleaseDistance, _longThrowReleaseDistance};
    const int index = engine::ToInt(distanceType);
    // Checked while still signed, so a negative value is caught before the cast to size_t would
    // turn it into a huge index.
    if (index < 0 || index >= static_cast<int>(distances.size())) {
        return 0.0f;
    }
    return distances[static_cast<std::size_t>(index)] * FieldingViewScale();
}

// The comparison with Short also takes in the enum values below it, so underhand and short throws
// share one cap. Unlike the release distances, speeds are not scaled by the view.
float FielderConstants::GetThrowDistanceMaxSpeed(eThrowDistance distanceType) const {
    constexpr float kUncappedSpeed = 99.0f;
    if (distanceType <= eThrowDistance::Short) {
        return _shortThrowSpeedMax;
    }
    // Whatever lies past Medium gets 99, even a number outside the enum, so unknown high values
    // receive a limit instead of 0.
    return distanceType == eThrowDistance::Medium ? _mediumThrowSpeedMax : kUncappedSpeed;
}

}  // namespace game
