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
    /// The shipped asset, which the derby's manager is given too.
    static constexpr std::string_view kShippedPath = "HomeRunDerby/DerbyConstants.json";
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

    /// Turns of each batter in a match of the bracket; at least 1 is played.
    int defaultTurnsPerMatch = 2;
    /// Not read: the swing model takes its own from the hit constants.
    float DerbyHitReflectionVsPerpendicularSlider = 0.0f;
    /// Not read, likewise.
    float OkayHitBoostModifier = 1.1f;
    /// Not read, likewise.
    float GoodHitBoostModifier = 1.6f;
    /// Miles an hour. Not read, likewise.
    float DerbyMaxHitSpeedMPH = 110.0f;
    /// Degrees. Not read: the range of launch angles that the hit overlay would map from...
    float launchAngleUIOverrideFromMin = 0.0f;
    /// ...its upper end...
    float launchAngleUIOverrideFromMax = 60.0f;
    /// ...and the range that it would map to.
    float launchAngleUIOverrideToMin = 0.0f;
    /// Its upper end.
    float launchAngleUIOverrideToMax = 45.0f;
    /// Not read: the range of exit speeds that the hit overlay would map from...
    float exitVelocityUIOverrideFromMin = 0.1f;
    /// ...its upper end...
    float exitVelocityUIOverrideFromMax = 100.0f;
    /// ...and the range that it would map to.
    float exitVelocityUIOverrideToMin = 0.1f;
    /// Its upper end.
    float exitVelocityUIOverrideToMax = 150.0f;
    /// The share of the swing clip that is skipped when the swing starts, to make up for the key's delay.
    float swingTimingNudgeForward = 0.04f;
    /// Degrees: the widest launch angle of a no-doubter for the camera and the commentary.
    float NoDoubterAngleMax = 43.0f;
    /// Feet: the shortest home run of the weakest batter of a simulated round.
    float lowHRDistMin = 0.0f;
    /// Feet: the shortest home run of the strongest.
    float highHRDistMin = 0.0f;
    /// Feet: the longest home run of the weakest.
    float lowHRDistMax = 0.0f;
    /// Feet: the longest home run of the strongest.
    float highHRDistMax = 0.0f;
    /// The weakest batter's quicker pace, in seconds a home run, of a simulated round.
    float lowSecondsPerHRMin = 0.0f;
    /// The strongest batter's quicker pace.
    float highSecondsPerHRMin = 0.0f;
    /// The weakest batter's slower pace.
    float lowSecondsPerHRMax = 0.0f;
    /// The strongest batter's slower pace.
    float highSecondsPerHRMax = 0.0f;
    /// Feet. Not read.
    float longestHighHRDist = 0.0f;
    /// Feet. Not read.
    float longestLowHRDist = 0.0f;
    /// The pull power of the weakest batter of the simulation; weaker ones count as him.
    float minPowerRating = 0.0f;
    /// The pull power of the strongest; stronger ones count as him.
    float maxPowerRating = 0.0f;
    /// Seconds added to a turn by its long home runs.
    float BonusTimeHRTimeAdded = 30.0f;
    /// Feet beyond which a home run counts towards the bonus time.
    float BonusTimeHRDistance = 440.0f;
    /// How long after the ball lands the camera goes back to the batter.
    float CameraResetTime = 0.0f;
    /// Degrees off the centre line beyond which a ball counts as foul: its flight ends at once, no shot follows it.
    float noCutFoulAngle = 60.0f;
    /// Degrees. Not read.
    float noFollowAngle = 30.0f;
    /// Degrees off the centre line beyond which the commentary and the hit overlay call a ball maybe foul.
    float maybeFoulAngle = 50.0f;
    /// The share per second by which the derby camera closes on the ball.
    float CameraSpeed = 0.0f;
    /// Feet. Not read.
    float HomeRunNoDoubterDistanceFlyBall = 420.0f;
    /// Feet. Not read.
    float HomeRunNoDoubterDistanceLineDrive = 440.0f;
    /// Feet: a ball that bounces nearer than this ends its camera shot and its flight at once.
    float noCutBounceDistance = 150.0f;
    /// Feet from the wall within which the announcer calls a possible home run.
    float AnnouncerPossibleHomeRunDistance = 70.0f;
    /// Feet from the wall within which the crowd cheers the flight.
    float HomeRunCrowdCheerDistance = 150.0f;
    /// Metres above home plate that the pitch aims at, scaled by the batter's height.
    float pitchHeight = 1.0f;
    /// The pause before each pitch.
    float delayBeforePitch = 2.0f;
    /// How long after the ball lands the hit's result stays on screen.
    float AddedUITime = 2.0f;
    /// How long after the pitch a batter who has not hit it takes a strike.
    float timeLimitBeforePitchIsStrike = 1.0f;
    /// The force that launches the pitch.
    float pitchSpeed = 2000.0f;
    /// The most that a pitch's force differs from it either way.
    float pitchSpeedVariance = 100.0f;
    /// The most that a pitch's aim is off sideways.
    float pitchXVariance = 0.2f;
    /// The pause before the pitcher slides back to his mark.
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
    /// Not read: the hit type that the spin's debug mode would force.
    eHitType DerbyMagnusDebugForceHitType{};
    /// Not read: the spin's debug mode.
    bool DerbyMagnusDebugMode = false;
    /// Runs the leaderboards' test at the start of a game.
    bool UnitTestLeaderboards = false;
    /// Draws the derby ball's and batter's debug lines.
    bool derbyShowDebugDrawBattingMechanics = false;
    /// With the debug flag, a simulated turn ends in one home run.
    bool TenSecondAutoWin = false;
};

}  // namespace game
