/*
 * Lists the defence's tuning fields for the engine's data system and answers the lookups that need
 * more than a plain getter. The small tuning structs are described first and FielderConstants,
 * which holds them, after. Its lookups turn a catch type, height class, zone or throw length into
 * one tuned number, and they change nothing. Classes without a number mostly answer 0 instead of
 * failing, while comebackers fall back to default chances and long throws to a fixed speed.
 * Several lookups share fields, so one tuned value can move more than one limit.
 */
#include "game/fielding/types/fielder_constants.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

ENGINE_TYPE(ShuffleStepInfo) {
    ENGINE_FIELD(Radius);
    ENGINE_FIELD(UserTimeBeforeCatch);
    ENGINE_FIELD(AiTimeBuffer);
    ENGINE_FIELD(AiMaximumRadiusPercentage);
    ENGINE_FIELD(StickInclinationThreshold);
    ENGINE_FIELD(TrajectoryMinHeight);
    ENGINE_FIELD(RandomDestinationMinimumDistanceFromCatch);
    ENGINE_FIELD(CatchDirectionAngleOffset);
}

ENGINE_TYPE(ThrowVariabilityInfo) {
    ENGINE_FIELD(MinThrowDistance);
    ENGINE_FIELD(MaxThrowDistance);
    ENGINE_FIELD(distanceFactor);
    // Starts as a copy of distanceFactor's default when the struct is built; setting
    // distanceFactor later leaves it as it was.
    ENGINE_FIELD(accuracyFactor);
    ENGINE_FIELD(closeOutFactor);
}

// The default chances add up to 1 (0.8 + 0.15 + 0.05). ChangeTotal sums whatever is set and does
// not scale it to 1.
ENGINE_TYPE(ComebackerOutcomeChances) {
    ENGINE_FIELD(CatchHeight);
    ENGINE_FIELD(MissChance);
    ENGINE_FIELD(DeflectionChance);
    ENGINE_FIELD(CatchChance);
}

ENGINE_TYPE(ComebackerTunables) {
    ENGINE_FIELD(HeightUpperLimit);
    ENGINE_FIELD(VelocityLowerLimit);
    // Empty by default, in which case GetComebackerOutcomeChances gives the default chances for
    // every height.
    ENGINE_FIELD(Outcomes);
}

ENGINE_TYPE(WallCatchTuneables) {
    ENGINE_FIELD(LowWallMaxHeight);
    ENGINE_FIELD(HighWallMinHeight);
    ENGINE_FIELD(WallCatchDistanceTriggers);
}

ENGINE_TYPE(FielderConstants, engine::Asset) {
    ENGINE_FIELD(LeavePickoffPositionEndTime);
    ENGINE_FIELD(LeavePickoffPositionDelay);
    ENGINE_FIELD(CasualThrowTime);
    ENGINE_FIELD(SuperCasualThrowTime);
    ENGINE_FIELD(HRReactionNoDoubterDistance);
    ENGINE_FIELD(HRReactionSecsBeforeLanding);
    ENGINE_FIELD(HRReactionDistFromLand);
    ENGINE_FIELD(SwitchHandsThrowFailsafeTimerLength);
    ENGINE_FIELD(UpdateBestCatcherBallSpeedMin);
    ENGINE_FIELD(_globalFieldingSpeedFactor);
    ENGINE_FIELD(_userCatchBackupFieldingSpeedFactor);
    ENGINE_FIELD(_fielderRunAcceleration);
    ENGINE_FIELD(_fielderRunDeceleration);
    ENGINE_FIELD(_blendToRunEnabled);
    ENGINE_FIELD(_blendToRunLerpBoostFactorRunSpeed);
    ENGINE_FIELD(_pitcherMaxMoveDistance);
    ENGINE_FIELD(_pitcherMovementSpeed);
    ENGINE_FIELD(_reactionTimePenalty);
    ENGINE_FIELD(_lazyCatchOuterWalkRadius);
    ENGINE_FIELD(_lazyCatchInnerWalkRadius);
    ENGINE_FIELD(_lazyCatchAbsoluteMinSpeed);
    ENGINE_FIELD(_lazyCatchOuterMinSpeed);
    ENGINE_FIELD(_diveCatchMinimalBallSpeed);
    ENGINE_FIELD(_diveCatchMaxTrajectoryCheck);
    ENGINE_FIELD(_movingCatchMaxAngle);
    ENGINE_FIELD(_bareHandedCatchMaxBallVelocity);
    ENGINE_FIELD(_priorityCatchDistance);
    ENGINE_FIELD(_runningWallCatchDistance);
    ENGINE_FIELD(_shuffleStep);
    ENGINE_FIELD(_comebackers);
    ENGINE_FIELD(_wallCatches);
    ENGINE_FIELD(_minSpeedForCatchError);
    ENGINE_FIELD(_errorRatePenalty);
    ENGINE_FIELD(_postErrorTime);
    ENGINE_FIELD(_errorIconDisplayTime);
    ENGINE_FIELD(_coverEnterRadius);
    ENGINE_FIELD(_coverExitRadius);
    ENGINE_FIELD(_touchBaseRadius);
    ENGINE_FIELD(_tagRadius);
    ENGINE_FIELD(_slideTagRadius);
    ENGINE_FIELD(_baseTagRadius);
    ENGINE_FIELD(_absorbTagRadius);
    ENGINE_FIELD(_aiTagDetectionRadius);
    ENGINE_FIELD(_rundownMaxRunnerLeadAllowed);
    ENGINE_FIELD(_userInputFastThrowFlickTime);
    ENGINE_FIELD(_globalThrowSpeedFactor);
    ENGINE_FIELD(_fastThrowSpeedBoostFactor);
    ENGINE_FIELD(_catcherThrowMultiplier);
    ENGINE_FIELD(_maxUnderhandThrowDistance);
    ENGINE_FIELD(_maxShortThrowDistance);
    ENGINE_FIELD(_maxMediumThrowDistance);
    ENGINE_FIELD(_throwTimeInfielder);
    ENGINE_FIELD(_throwTimeOutfielder);
    ENGINE_FIELD(_throwToCutoffTimeAddedValue);
    ENGINE_FIELD(_leadingThrowDistanceFromBaseMaxRadius);
    ENGINE_FIELD(_leadingThrowDistanceFromCutoffMaxRadius);
    ENGINE_FIELD(_overthrowCheckRadius);
    ENGINE_FIELD(_maxThrowingAngle);
    ENGINE_FIELD(_infieldMissedCatchDistanceThreshold);
    ENGINE_FIELD(_infieldMissedCatchBallSpeedThreshold);
    ENGINE_FIELD(_horizontalPitcherMoveThreshold);
    ENGINE_FIELD(_throwVariability);
    ENGINE_FIELD(_haloColorAiControlled);
    ENGINE_FIELD(_haloColorUserControlled);
    ENGINE_FIELD(_idleAnimationUpdateTime);
    ENGINE_FIELD(_idleAnimationUpdateTimeRandMax);
    ENGINE_FIELD(_returnToDugoutDelayMax);
    // A radius that is not set stays 0, which is also what GetCatchRadius answers for a type
    // without a reach.
    ENGINE_FIELD(_standingCatchRadius);
    ENGINE_FIELD(_reachingCatchRadius);
    ENGINE_FIELD(_divingCatchRadius);
    ENGINE_FIELD(_jumpingCatchRadius);
    ENGINE_FIELD(_flyballGlideCatchRadius);
    ENGINE_FIELD(_missInfieldReachingCatchRadius);
    ENGINE_FIELD(_missInfieldDivingCatchRadius);
    ENGINE_FIELD(_missOutfieldReachingCatchRadius);
    ENGINE_FIELD(_missOutfieldDivingCatchRadius);
    // The length of this list is the number of diving subdivisions.
    ENGINE_FIELD(_divingCatchRangeSizes);
    ENGINE_FIELD(_divingCatchRangeProbabilities);
    // GetAverageCatchHeight takes the top of one class as the bottom of the next, so the tops from
    // here to the jumping one should rise in the order of eCatchHeight.
    ENGINE_FIELD(_maxGroundCatchHeight);
    ENGINE_FIELD(_maxLowCatchHeight);
    ENGINE_FIELD(_maxMediumCatchHeight);
    ENGINE_FIELD(_maxHighCatchHeight);
    ENGINE_FIELD(_maxReachingCatchHeight);
    ENGINE_FIELD(_maxJumpingCatchHeight);
    ENGINE_FIELD(_maxInfieldMissJumpingCatchHeight);
    ENGINE_FIELD(_maxOutfieldMissJumpingCatchHeight);
    ENGINE_FIELD(_maxDivingCatchHeight);
    ENGINE_FIELD(_underhandThrowReleaseDistance);
    ENGINE_FIELD(_shortThrowReleaseDistance);
    ENGINE_FIELD(_mediumThrowReleaseDistance);
    ENGINE_FIELD(_longThrowReleaseDistance);
    ENGINE_FIELD(_underhandThrowSpeedMax);
    ENGINE_FIELD(_shortThrowSpeedMax);
    ENGINE_FIELD(_mediumThrowSpeedMax);
    ENGINE_FIELD(_throwReceptionHeight);
}

// Only reaching and diving catches have separate radii for a miss, so elsewhere missCatch and
// outfielder make no difference.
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
        // All, None, Fake and Count have no reach.
        default:
            return 0.0f;
    }
}

float FielderConstants::GetDivingCatchSubdivisionMaxDistance(int subdivisionIndex) const {
    float share = 0.0f;
    // The second bound keeps an index past the end inside the list and yields the outermost edge;
    // a negative index or an empty list yields 0.
    for (int i = 0; i <= subdivisionIndex && i < GetDivingCatchSubdivisionCount(); ++i) {
        share += _divingCatchRangeSizes[i];
    }
    return _jumpingCatchRadius * share;
}

// The outFielder flag counts only for a jumping catch that is to miss; from Ground to High both
// flags are ignored.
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
            // A reaching miss goes up to the top of a successful jump, for infielders and
            // outfielders alike.
            return missCatch ? _maxJumpingCatchHeight : _maxReachingCatchHeight;
        case eCatchHeight::Jump:
            if (missCatch) {
                return outFielder ? _maxOutfieldMissJumpingCatchHeight : _maxInfieldMissJumpingCatchHeight;
            }
            return _maxJumpingCatchHeight;
        default:
            return 0.0f;
    }
}

// Zones are coarser than height classes and borrow their tops: Normal ends where the High class
// does, and Jump where the Jump class does.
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

// Jump starts exactly where Normal ends, so the two meet without a gap. With tops of 2 for High
// and 3 for Jump, Normal spans 0 to 2 and Jump 2 to 3. Dive starts at the ground and overlaps
// Normal.
float FielderConstants::GetMinCatchHeight(eCatchZoneType catchZoneType) const {
    return catchZoneType == eCatchZoneType::Jump ? _maxHighCatchHeight : 0.0f;
}

float FielderConstants::GetAverageCatchHeight(eCatchHeight catchHeight) const {
    // Turns away None and Count, so that the class below is never less than None.
    if (catchHeight < eCatchHeight::Ground || catchHeight > eCatchHeight::Jump) {
        return 0.0f;
    }
    // Relies on the enum's values being consecutive and ordered from low to high. For Ground this
    // gives None, whose top is 0, so its band starts at the ground.
    const auto below = static_cast<eCatchHeight>(engine::ToInt(catchHeight) - 1);
    // Uses the tops for successful catches. With tops of 0.5 for Ground and 1 for Low, Low gives
    // 0.75 and Ground 0.25.
    return (GetMaxCatchHeight(below, false, false) + GetMaxCatchHeight(catchHeight, false, false)) / 2.0f;
}

ComebackerOutcomeChances FielderConstants::GetComebackerOutcomeChances(eCatchHeight height) const {
    // The first entry for the height wins if the data has several.
    const auto found = std::ranges::find(_comebackers.Outcomes, height, &ComebackerOutcomeChances::CatchHeight);
    // The fallback's CatchHeight stays Ground whatever height was asked for, so callers should not
    // read the height back from it.
    return found != _comebackers.Outcomes.end() ? *found : ComebackerOutcomeChances{};
}

float FielderConstants::GetThrowDistanceMaxSpeed(eThrowDistance distanceType) const {
    // Set in code, so the asset's data cannot change it.
    constexpr float kUncappedSpeed = 99.0f;
    // Compares by the order of eThrowDistance: whatever is ordered up to Short shares the short
    // cap, so reordering that enum would change the speeds.
    if (distanceType <= eThrowDistance::Short) {
        return _shortThrowSpeedMax;
    }
    return distanceType == eThrowDistance::Medium ? _mediumThrowSpeedMax : kUncappedSpeed;
}

}  // namespace game
