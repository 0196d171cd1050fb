#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/data/players/hit_type.h"
#include "game/data/teams/team.h"

namespace game {

/// The derby's tuning, and the values that fix the regulation derby and the figures' places on the field.
class DerbyConstants : public engine::Asset {
    ENGINE_DESCRIBED(DerbyConstants);

public:
    static constexpr float DebugRoundLength = 10.0f;
    static constexpr int DebugNumberOfRounds = 3;
    static constexpr int regulationModeNumRounds = 3;
    static constexpr float regulationModeTimeLimit = 240.0f;
    static constexpr std::string_view DerbyVozazeziResourcePath = "HomeRunDerby/DerbyVozazezi";
    static constexpr std::string_view TimerUITemplateResourcePath = "HomeRunDerby/DerbyTimerUI";
    static constexpr engine::Vec3 BatterPositionRighty{-0.75f, 0.0f, 1.05f};
    static constexpr engine::Vec3 BatterPositionLefty{1.05f, 0.0f, -0.75f};
    static constexpr engine::Vec3 PitcherPosition{10.6f, 0.0f, 10.7f};
    static constexpr float PitcherRotationDegrees = -135.0f;
    static constexpr float BatterRotationRightyDegrees = 45.0f;
    static constexpr float BatterRotationLeftyDegrees = 45.0f;
    static constexpr engine::Vec3 CatcherPosition{-1.6f, 0.0f, -1.81f};
    static constexpr float CatcherRotationDegrees = 45.0f;
    static constexpr eTeam regulationModeStadium = eTeam::HRB;
    // Kept with the constants, though nothing in the game reads them.
    static constexpr engine::Vec3 SwingMidPoint{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vec3 PitchLateStartPoint{1.0f, 0.0f, 1.0f};
    static constexpr engine::Vec3 PitchLateEndPoint{-1.0f, 0.0f, -1.0f};
    static constexpr float batSwingAngleStart = -45.0f;
    static constexpr float batSwingAngleEnd = 45.0f;
    static constexpr float StrikeZoneSize = 0.5f;

    static engine::Quat PitcherRotation();
    static engine::Quat BatterRotationRighty();
    static engine::Quat BatterRotationLefty();
    static engine::Quat CatcherRotation();

    int defaultTurnsPerMatch = 2;
    float DerbyHitReflectionVsPerpendicularSlider = 0.0f;
    float OkayHitBoostModifier = 1.1f;
    float GoodHitBoostModifier = 1.6f;
    float DerbyMaxHitSpeedMPH = 110.0f;
    float launchAngleUIOverrideFromMin = 0.0f;
    float launchAngleUIOverrideFromMax = 60.0f;
    float launchAngleUIOverrideToMin = 0.0f;
    float launchAngleUIOverrideToMax = 45.0f;
    float exitVelocityUIOverrideFromMin = 0.1f;
    float exitVelocityUIOverrideFromMax = 100.0f;
    float exitVelocityUIOverrideToMin = 0.1f;
    float exitVelocityUIOverrideToMax = 150.0f;
    float swingTimingNudgeForward = 0.04f;
    float NoDoubterAngleMax = 43.0f;
    float lowHRDistMin = 0.0f;
    float highHRDistMin = 0.0f;
    float lowHRDistMax = 0.0f;
    float highHRDistMax = 0.0f;
    float lowSecondsPerHRMin = 0.0f;
    float highSecondsPerHRMin = 0.0f;
    float lowSecondsPerHRMax = 0.0f;
    float highSecondsPerHRMax = 0.0f;
    float longestHighHRDist = 0.0f;
    float longestLowHRDist = 0.0f;
    float minPowerRating = 0.0f;
    float maxPowerRating = 0.0f;
    float BonusTimeHRTimeAdded = 30.0f;
    float BonusTimeHRDistance = 440.0f;
    float CameraResetTime = 0.0f;
    float noCutFoulAngle = 60.0f;
    float noFollowAngle = 30.0f;
    float maybeFoulAngle = 50.0f;
    float CameraSpeed = 0.0f;
    float HomeRunNoDoubterDistanceFlyBall = 420.0f;
    float HomeRunNoDoubterDistanceLineDrive = 440.0f;
    float noCutBounceDistance = 150.0f;
    float AnnouncerPossibleHomeRunDistance = 70.0f;
    float HomeRunCrowdCheerDistance = 150.0f;
    float pitchHeight = 1.0f;
    float delayBeforePitch = 2.0f;
    float AddedUITime = 2.0f;
    float timeLimitBeforePitchIsStrike = 1.0f;
    float pitchSpeed = 2000.0f;
    float pitchSpeedVariance = 100.0f;
    float pitchXVariance = 0.2f;
    float pitcherSlideBackDelay = 2.5f;
    std::string crowdAudioLoop = "sfx_crowd_default_low";
    std::vector<std::string> derbyStartSounds;
    std::vector<std::string> derbyStartSoundsGenericStadium;
    std::vector<std::string> namelessBatterIntros;
    std::vector<std::string> GoodHitQualitySounds;
    std::vector<std::string> BadHitQualitySounds;
    std::vector<std::string> OkayHitQualitySounds;
    std::vector<std::string> nonHomeRunSounds;
    std::vector<std::string> anticipationSounds;
    std::vector<std::string> homeRunSounds;
    std::vector<std::string> ohhhSounds;
    std::vector<std::string> preRoundStartCrowdSounds;
    eHitType DerbyMagnusDebugForceHitType{};
    bool DerbyMagnusDebugMode = false;
    bool UnitTestLeaderboards = false;
    bool derbyShowDebugDrawBattingMechanics = false;
    bool TenSecondAutoWin = false;
};

}  // namespace game
