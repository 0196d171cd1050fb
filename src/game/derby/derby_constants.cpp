/*
 * Lists the tunable members of DerbyConstants for the engine's data layer and turns the class's
 * fixed angles into rotations for the figures on the field. The static constexpr values stay out
 * of the list, so they are set in code alone. The rotation methods pass their degrees to one
 * helper and keep no state.
 */
#include "game/derby/derby_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

// An entry has to match the member's name in the class, so a rename in the header needs the same
// change here.
ENGINE_TYPE(DerbyConstants, engine::Asset) {
    ENGINE_FIELD(defaultTurnsPerMatch);
    ENGINE_FIELD(DerbyHitReflectionVsPerpendicularSlider);
    ENGINE_FIELD(OkayHitBoostModifier);
    ENGINE_FIELD(GoodHitBoostModifier);
    ENGINE_FIELD(DerbyMaxHitSpeedMPH);
    ENGINE_FIELD(launchAngleUIOverrideFromMin);
    ENGINE_FIELD(launchAngleUIOverrideFromMax);
    ENGINE_FIELD(launchAngleUIOverrideToMin);
    ENGINE_FIELD(launchAngleUIOverrideToMax);
    ENGINE_FIELD(exitVelocityUIOverrideFromMin);
    ENGINE_FIELD(exitVelocityUIOverrideFromMax);
    ENGINE_FIELD(exitVelocityUIOverrideToMin);
    ENGINE_FIELD(exitVelocityUIOverrideToMax);
    ENGINE_FIELD(swingTimingNudgeForward);
    ENGINE_FIELD(NoDoubterAngleMax);
    // From here to maxPowerRating the class defaults are zero, so these ranges mean nothing until
    // data fills them in.
    ENGINE_FIELD(lowHRDistMin);
    ENGINE_FIELD(highHRDistMin);
    ENGINE_FIELD(lowHRDistMax);
    ENGINE_FIELD(highHRDistMax);
    ENGINE_FIELD(lowSecondsPerHRMin);
    ENGINE_FIELD(highSecondsPerHRMin);
    ENGINE_FIELD(lowSecondsPerHRMax);
    ENGINE_FIELD(highSecondsPerHRMax);
    ENGINE_FIELD(longestHighHRDist);
    ENGINE_FIELD(longestLowHRDist);
    ENGINE_FIELD(minPowerRating);
    ENGINE_FIELD(maxPowerRating);
    ENGINE_FIELD(BonusTimeHRTimeAdded);
    ENGINE_FIELD(BonusTimeHRDistance);
    ENGINE_FIELD(CameraResetTime);
    // With the defaults, a ball 55 degrees off the centre line is past maybeFoulAngle (50) but
    // short of this limit (60).
    ENGINE_FIELD(noCutFoulAngle);
    ENGINE_FIELD(noFollowAngle);
    ENGINE_FIELD(maybeFoulAngle);
    ENGINE_FIELD(CameraSpeed);
    ENGINE_FIELD(HomeRunNoDoubterDistanceFlyBall);
    ENGINE_FIELD(HomeRunNoDoubterDistanceLineDrive);
    ENGINE_FIELD(noCutBounceDistance);
    ENGINE_FIELD(AnnouncerPossibleHomeRunDistance);
    ENGINE_FIELD(HomeRunCrowdCheerDistance);
    ENGINE_FIELD(pitchHeight);
    ENGINE_FIELD(delayBeforePitch);
    ENGINE_FIELD(AddedUITime);
    ENGINE_FIELD(timeLimitBeforePitchIsStrike);
    ENGINE_FIELD(pitchSpeed);
    ENGINE_FIELD(pitchSpeedVariance);
    ENGINE_FIELD(pitchXVariance);
    ENGINE_FIELD(pitcherSlideBackDelay);
    ENGINE_FIELD(crowdAudioLoop);
    ENGINE_FIELD(derbyStartSounds);
    ENGINE_FIELD(derbyStartSoundsGenericStadium);
    ENGINE_FIELD(namelessBatterIntros);
    ENGINE_FIELD(GoodHitQualitySounds);
    ENGINE_FIELD(BadHitQualitySounds);
    ENGINE_FIELD(OkayHitQualitySounds);
    ENGINE_FIELD(nonHomeRunSounds);
    ENGINE_FIELD(anticipationSounds);
    ENGINE_FIELD(homeRunSounds);
    ENGINE_FIELD(ohhhSounds);
    ENGINE_FIELD(preRoundStartCrowdSounds);
    ENGINE_FIELD(DerbyMagnusDebugForceHitType);
    ENGINE_FIELD(DerbyMagnusDebugMode);
    ENGINE_FIELD(UnitTestLeaderboards);
    ENGINE_FIELD(derbyShowDebugDrawBattingMechanics);
    ENGINE_FIELD(TenSecondAutoWin);
}

namespace {

// The axis is y, so a figure turns on the spot without tilting.
engine::Quat AboutVertical(float degrees) {
    return engine::AngleAxis(degrees, engine::Vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// -135 lies 180 degrees from the 45 of the batters and the catcher, so the pitcher faces the
// opposite way.
engine::Quat DerbyConstants::PitcherRotation() {
    return AboutVertical(PitcherRotationDegrees);
}

engine::Quat DerbyConstants::BatterRotationRighty() {
    return AboutVertical(BatterRotationRightyDegrees);
}

// Same 45 degrees as the right-hander; the two stances differ in position, where x and z swap.
engine::Quat DerbyConstants::BatterRotationLefty() {
    return AboutVertical(BatterRotationLeftyDegrees);
}

engine::Quat DerbyConstants::CatcherRotation() {
    return AboutVertical(CatcherRotationDegrees);
}

}  // namespace game
