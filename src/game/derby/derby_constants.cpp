#include "game/derby/derby_constants.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(DerbyConstants, engine::Asset) {
    type.Field("defaultTurnsPerMatch", &DerbyConstants::defaultTurnsPerMatch);
    type.Field("DerbyHitReflectionVsPerpendicularSlider", &DerbyConstants::DerbyHitReflectionVsPerpendicularSlider);
    type.Field("OkayHitBoostModifier", &DerbyConstants::OkayHitBoostModifier);
    type.Field("GoodHitBoostModifier", &DerbyConstants::GoodHitBoostModifier);
    type.Field("DerbyMaxHitSpeedMPH", &DerbyConstants::DerbyMaxHitSpeedMPH);
    type.Field("launchAngleUIOverrideFromMin", &DerbyConstants::launchAngleUIOverrideFromMin);
    type.Field("launchAngleUIOverrideFromMax", &DerbyConstants::launchAngleUIOverrideFromMax);
    type.Field("launchAngleUIOverrideToMin", &DerbyConstants::launchAngleUIOverrideToMin);
    type.Field("launchAngleUIOverrideToMax", &DerbyConstants::launchAngleUIOverrideToMax);
    type.Field("exitVelocityUIOverrideFromMin", &DerbyConstants::exitVelocityUIOverrideFromMin);
    type.Field("exitVelocityUIOverrideFromMax", &DerbyConstants::exitVelocityUIOverrideFromMax);
    type.Field("exitVelocityUIOverrideToMin", &DerbyConstants::exitVelocityUIOverrideToMin);
    type.Field("exitVelocityUIOverrideToMax", &DerbyConstants::exitVelocityUIOverrideToMax);
    type.Field("swingTimingNudgeForward", &DerbyConstants::swingTimingNudgeForward);
    type.Field("NoDoubterAngleMax", &DerbyConstants::NoDoubterAngleMax);
    type.Field("lowHRDistMin", &DerbyConstants::lowHRDistMin);
    type.Field("highHRDistMin", &DerbyConstants::highHRDistMin);
    type.Field("lowHRDistMax", &DerbyConstants::lowHRDistMax);
    type.Field("highHRDistMax", &DerbyConstants::highHRDistMax);
    type.Field("lowSecondsPerHRMin", &DerbyConstants::lowSecondsPerHRMin);
    type.Field("highSecondsPerHRMin", &DerbyConstants::highSecondsPerHRMin);
    type.Field("lowSecondsPerHRMax", &DerbyConstants::lowSecondsPerHRMax);
    type.Field("highSecondsPerHRMax", &DerbyConstants::highSecondsPerHRMax);
    type.Field("longestHighHRDist", &DerbyConstants::longestHighHRDist);
    type.Field("longestLowHRDist", &DerbyConstants::longestLowHRDist);
    type.Field("minPowerRating", &DerbyConstants::minPowerRating);
    type.Field("maxPowerRating", &DerbyConstants::maxPowerRating);
    type.Field("BonusTimeHRTimeAdded", &DerbyConstants::BonusTimeHRTimeAdded);
    type.Field("BonusTimeHRDistance", &DerbyConstants::BonusTimeHRDistance);
    type.Field("CameraResetTime", &DerbyConstants::CameraResetTime);
    type.Field("noCutFoulAngle", &DerbyConstants::noCutFoulAngle);
    type.Field("noFollowAngle", &DerbyConstants::noFollowAngle);
    type.Field("maybeFoulAngle", &DerbyConstants::maybeFoulAngle);
    type.Field("CameraSpeed", &DerbyConstants::CameraSpeed);
    type.Field("HomeRunNoDoubterDistanceFlyBall", &DerbyConstants::HomeRunNoDoubterDistanceFlyBall);
    type.Field("HomeRunNoDoubterDistanceLineDrive", &DerbyConstants::HomeRunNoDoubterDistanceLineDrive);
    type.Field("noCutBounceDistance", &DerbyConstants::noCutBounceDistance);
    type.Field("AnnouncerPossibleHomeRunDistance", &DerbyConstants::AnnouncerPossibleHomeRunDistance);
    type.Field("HomeRunCrowdCheerDistance", &DerbyConstants::HomeRunCrowdCheerDistance);
    type.Field("pitchHeight", &DerbyConstants::pitchHeight);
    type.Field("delayBeforePitch", &DerbyConstants::delayBeforePitch);
    type.Field("AddedUITime", &DerbyConstants::AddedUITime);
    type.Field("timeLimitBeforePitchIsStrike", &DerbyConstants::timeLimitBeforePitchIsStrike);
    type.Field("pitchSpeed", &DerbyConstants::pitchSpeed);
    type.Field("pitchSpeedVariance", &DerbyConstants::pitchSpeedVariance);
    type.Field("pitchXVariance", &DerbyConstants::pitchXVariance);
    type.Field("pitcherSlideBackDelay", &DerbyConstants::pitcherSlideBackDelay);
    type.Field("crowdAudioLoop", &DerbyConstants::crowdAudioLoop);
    type.Field("derbyStartSounds", &DerbyConstants::derbyStartSounds);
    type.Field("derbyStartSoundsGenericStadium", &DerbyConstants::derbyStartSoundsGenericStadium);
    type.Field("namelessBatterIntros", &DerbyConstants::namelessBatterIntros);
    type.Field("GoodHitQualitySounds", &DerbyConstants::GoodHitQualitySounds);
    type.Field("BadHitQualitySounds", &DerbyConstants::BadHitQualitySounds);
    type.Field("OkayHitQualitySounds", &DerbyConstants::OkayHitQualitySounds);
    type.Field("nonHomeRunSounds", &DerbyConstants::nonHomeRunSounds);
    type.Field("anticipationSounds", &DerbyConstants::anticipationSounds);
    type.Field("homeRunSounds", &DerbyConstants::homeRunSounds);
    type.Field("ohhhSounds", &DerbyConstants::ohhhSounds);
    type.Field("preRoundStartCrowdSounds", &DerbyConstants::preRoundStartCrowdSounds);
    type.Field("DerbyMagnusDebugForceHitType", &DerbyConstants::DerbyMagnusDebugForceHitType);
    type.Field("DerbyMagnusDebugMode", &DerbyConstants::DerbyMagnusDebugMode);
    type.Field("UnitTestLeaderboards", &DerbyConstants::UnitTestLeaderboards);
    type.Field("derbyShowDebugDrawBattingMechanics", &DerbyConstants::derbyShowDebugDrawBattingMechanics);
    type.Field("TenSecondAutoWin", &DerbyConstants::TenSecondAutoWin);
}

namespace {

engine::Quat AboutVertical(float degrees) {
    return engine::AngleAxis(degrees, engine::Vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

engine::Quat DerbyConstants::PitcherRotation() {
    return AboutVertical(PitcherRotationDegrees);
}

engine::Quat DerbyConstants::BatterRotationRighty() {
    return AboutVertical(BatterRotationRightyDegrees);
}

engine::Quat DerbyConstants::BatterRotationLefty() {
    return AboutVertical(BatterRotationLeftyDegrees);
}

engine::Quat DerbyConstants::CatcherRotation() {
    return AboutVertical(CatcherRotationDegrees);
}

}  // namespace game
