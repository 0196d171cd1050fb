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
    /// The farthest from the best place to take a fly ball at which a fielder may shuffle-step into the catch.
    float Radius = 1.0f;
    /// Seconds: a person's shuffle step starts only while at least this much is left before the catch's trigger.
    float UserTimeBeforeCatch = 2.0f;
    /// Seconds before the catch's trigger that a computer fielder keeps in hand as he walks in lazily.
    float AiTimeBuffer = 2.0f;
    /// Per cent of the distance that a computer fielder could cover in his spare time beyond which his waiting spot
    /// near the catch is never drawn.
    float AiMaximumRadiusPercentage = 90.0f;
    /// Per cent of the stick's full tilt up to which a person's shuffle step holds.
    float StickInclinationThreshold = 70.0f;
    /// A shuffle step needs a ball whose path peaks at least this high.
    float TrajectoryMinHeight = 8.0f;
    /// The least distance from the catch at which a computer fielder waits before shuffle-stepping into it.
    float RandomDestinationMinimumDistanceFromCatch = 2.0f;
    /// Degrees between a shuffle-stepping fielder's facing and the ball; positive for a right-hander.
    float CatchDirectionAngleOffset = 45.0f;
};

/// Where a throw arrives at its receiver, in the order of eThrowArea. The area whose chance is above 1 takes the
/// accurate throws.
using ThrowAreaChances = std::array<float, 12>;

struct ThrowVariabilityInfo {
    ENGINE_DESCRIBED(ThrowVariabilityInfo);

public:
    /// A throw shorter than this always arrives where it was aimed, when its distance decides.
    float MinThrowDistance = 30.0f;
    /// The throw's length over this is the share of its wild throws when its distance decides; from this on, all.
    float MaxThrowDistance = 100.0f;
    /// Where a throw lands when its distance decides.
    ThrowAreaChances distanceFactor = {0.09f, 0.09f, 0.09f, 0.09f, 2.0f,  0.09f,
                                       0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.1f};
    /// Where it lands when the thrower's accuracy decides.
    ThrowAreaChances accuracyFactor = distanceFactor;
    /// Where it lands on a close tag play away from first base.
    ThrowAreaChances closeOutFactor = {0.09f, 0.09f, 0.09f, 0.09f, 0.9f, 0.09f, 0.09f, 2.0f, 0.09f, 0.09f, 0.09f, 0.1f};
};

/// How a ball hit back at the pitcher ends, at one height.
struct ComebackerOutcomeChances {
    ENGINE_DESCRIBED(ComebackerOutcomeChances);

public:
    std::array<float, 3> ToArray() const { return {MissChance, DeflectionChance, CatchChance}; }
    float ChangeTotal() const { return MissChance + DeflectionChance + CatchChance; }

    /// The height of the pitcher's catch that these chances are for.
    eCatchHeight CatchHeight = eCatchHeight::Ground;
    /// The chance, 0 to 1, that the ball goes past him. A roll above the three chances together keeps the outcome
    /// that was drawn before.
    float MissChance = 0.8f;
    /// The chance that it comes off him.
    float DeflectionChance = 0.15f;
    /// The chance that he catches it.
    float CatchChance = 0.05f;
};

struct ComebackerTunables {
    ENGINE_DESCRIBED(ComebackerTunables);

public:
    /// A ball is a comebacker for the pitcher only if its path peaks no higher than this.
    float HeightUpperLimit = 6.0f;
    /// Metres a second: and only if it comes along the ground at least this fast.
    float VelocityLowerLimit = 20.0f;
    /// How it ends, by the height of his catch.
    std::vector<ComebackerOutcomeChances> Outcomes;
};

struct WallCatchTuneables {
    ENGINE_DESCRIBED(WallCatchTuneables);

public:
    /// A wall higher than this, to a tenth of a metre, is a high wall for the catches at it.
    float LowWallMaxHeight = 1.1f;
    /// Not read.
    float HighWallMinHeight = 1.125f;
    /// Not read.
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
    int DiveCatchMaxTrajectoryCheck() const { return _diveCatchMaxTrajectoryCheck; }
    float MovingCatchMaxAngle() const { return _movingCatchMaxAngle; }
    float BareHandedCatchMaxBallVelocity() const { return _bareHandedCatchMaxBallVelocity; }
    float HighPriorityCatchDistance() const { return _priorityCatchDistance; }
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
    float CoverEnterRadius() const { return _coverEnterRadius; }
    float CoverExitRadius() const { return _coverExitRadius; }
    float TouchBaseRadius() const { return _touchBaseRadius; }
    float TagRadius() const { return _tagRadius; }
    float SlideTagRadius() const { return _slideTagRadius; }
    float BaseTagRadius() const { return _baseTagRadius; }
    float AbsorbTagRadius() const { return _absorbTagRadius; }
    float AiTagDetectionRadius() const { return _aiTagDetectionRadius; }
    float RundownMaxRunnerLeadAllowed() const { return _rundownMaxRunnerLeadAllowed; }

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
    float MaxThrowingAngle() const { return _maxThrowingAngle; }
    void SetMaxThrowingAngle(float value) { _maxThrowingAngle = value; }
    float InfieldMissedCatchDistanceThreshold() const { return _infieldMissedCatchDistanceThreshold; }
    void SetInfieldMissedCatchDistanceThreshold(float value) { _infieldMissedCatchDistanceThreshold = value; }
    float InfieldMissedCatchBallSpeedThreshold() const { return _infieldMissedCatchBallSpeedThreshold; }
    void SetInfieldMissedCatchBallSpeedThreshold(float value) { _infieldMissedCatchBallSpeedThreshold = value; }
    float HorizontalPitcherMoveThreshold() const { return _horizontalPitcherMoveThreshold; }
    const ThrowVariabilityInfo& ThrowVariability() const { return _throwVariability; }

    // Looks.
    engine::Color HaloColorAiControlled() const { return _haloColorAiControlled; }
    engine::Color HaloColorUserControlled() const { return _haloColorUserControlled; }
    float IdleAnimationUpdateTime() const { return _idleAnimationUpdateTime; }
    float IdleAnimationUpdateTimeRandMax() const { return _idleAnimationUpdateTimeRandMax; }
    float ReturnToDugoutDelayMax() const { return _returnToDugoutDelayMax; }

    // Lengths are metres, times seconds and speeds metres a second, unless said otherwise. The asset's data sets
    // these; the defaults stand for what it leaves out.

    /// Seconds after which a fielder who walks back from a pick-off position stops, if he is still walking; 0 lets
    /// him walk all the way.
    float LeavePickoffPositionEndTime = 0.0f;
    /// Seconds that he waits before he walks back.
    float LeavePickoffPositionDelay = 0.068f;
    /// Seconds: a throw for the force of the lead runner (or with two out) that would beat him by more than this is
    /// made at ease.
    float CasualThrowTime = 1.5f;
    /// Seconds: one that would beat him by more than this is made at greater ease still.
    float SuperCasualThrowTime = 2.5f;
    /// A fielder stops and watches a certain home run go once the ball, measured from home plate, is less than this
    /// short of him.
    float HRReactionNoDoubterDistance = 25.0f;
    /// Seconds before another home run lands at which the fielders who are not near its landing watch it go.
    float HRReactionSecsBeforeLanding = 1.5f;
    /// How near its landing a fielder must be to play on rather than watch it.
    float HRReactionDistFromLand = 8.0f;
    /// Seconds after which the ball counts as in the throwing hand, when the catch clip has not said so.
    float SwitchHandsThrowFailsafeTimerLength = 1.0f;
    float UpdateBestCatcherBallSpeedMin = 15.0f;

private:
    // The asset's data sets them; the defaults stand for what it leaves out.

    /// Times every fielder's running speed.
    float _globalFieldingSpeedFactor = 1.0f;
    /// Times a person's fielder's speed while he backs up a catch.
    float _userCatchBackupFieldingSpeedFactor = 0.0f;
    /// Metres a second squared: how fast a fielder gathers speed.
    float _fielderRunAcceleration = 20.0f;
    /// Metres a second squared: how fast he loses it.
    float _fielderRunDeceleration = 25.0f;
    /// Whether a fielder's run may blend in from his stance.
    bool _blendToRunEnabled = false;
    /// How many times faster than its progress the blend reaches the running speed.
    float _blendToRunLerpBoostFactorRunSpeed = 2.0f;
    /// The farthest the pitcher steps sideways on the rubber to aim.
    float _pitcherMaxMoveDistance = 0.4f;
    /// Metres a second of that step.
    float _pitcherMovementSpeed = 1.0f;
    /// Share added to the reaction delay of a fielder out of his own position.
    float _reactionTimePenalty = 0.1f;
    /// From this far from his catch on, a computer fielder walking in lazily keeps at least the outer least speed.
    float _lazyCatchOuterWalkRadius = 3.0f;
    /// Within this he walks in at the speed that only just makes it.
    float _lazyCatchInnerWalkRadius = 1.0f;
    /// Metres a second: the least speed of a lazy walk in.
    float _lazyCatchAbsoluteMinSpeed = 1.5f;
    /// Metres a second: the least speed of a lazy walk in from the outer radius.
    float _lazyCatchOuterMinSpeed = 4.0f;
    /// Metres a second: a diving catch needs a ball at least this fast along the ground.
    float _diveCatchMinimalBallSpeed = 7.0f;
    int _diveCatchMaxTrajectoryCheck = 3;
    float _movingCatchMaxAngle = 0.0f;
    /// Metres a second: a rolling ball no faster than this may be taken bare-handed.
    float _bareHandedCatchMaxBallVelocity = 7.0f;
    /// Where either of two fielders starts this near a ball's landing, the nearer takes it (never the pitcher).
    float _priorityCatchDistance = 5.0f;
    /// Square metres: a ball whose first bounce lies within the square root of this of where it meets the wall is
    /// played at the wall.
    float _runningWallCatchDistance = 3.0f;
    /// The shuffle step into a fly ball.
    ShuffleStepInfo _shuffleStep;
    /// The balls hit back at the pitcher.
    ComebackerTunables _comebackers;
    /// The catches at the wall.
    WallCatchTuneables _wallCatches;
    /// Metres a second: a catch of a slower ball is never an error.
    float _minSpeedForCatchError = 0.0f;
    /// Share added to the error rate of a fielder out of his own position.
    float _errorRatePenalty = 1.0f;
    /// Seconds that a fielder stands dazed after a failed catch that stuns him.
    float _postErrorTime = 0.0f;
    /// Seconds that the error's sign shows over him.
    float _errorIconDisplayTime = 0.0f;
    /// A fielder this near a base is on it for a force.
    float _coverEnterRadius = 0.0f;
    /// A fielder covering a base who is farther than this from it has left it.
    float _coverExitRadius = 0.0f;
    /// A fielder this near a base touches it.
    float _touchBaseRadius = 0.0f;
    /// The reach of a tag, when neither of the others applies.
    float _tagRadius = 0.0f;
    /// The reach of a tag on a sliding runner by a fielder at a base or standing, and of a low tag clip.
    float _slideTagRadius = 0.0f;
    /// The reach of a tag clip at the base.
    float _baseTagRadius = 0.0f;
    /// The reach of a tag that takes the runner as he comes.
    float _absorbTagRadius = 0.0f;
    /// A computer fielder this near where he would tag a runner sees the chance of the out.
    float _aiTagDetectionRadius = 0.0f;
    float _rundownMaxRunnerLeadAllowed = 0.0f;
    /// Seconds within which a person's flick of the stick makes a fast throw.
    float _userInputFastThrowFlickTime = 0.1f;
    /// Times every fielder's throwing speed.
    float _globalThrowSpeedFactor = 1.0f;
    /// Times the throwing speed of a fast throw.
    float _fastThrowSpeedBoostFactor = 1.0f;
    /// Times the speed of a throw by a catcher in his own position.
    float _catcherThrowMultiplier = 1.0f;
    /// The longest throw that is made underhand.
    float _maxUnderhandThrowDistance = 0.0f;
    /// The longest short throw.
    float _maxShortThrowDistance = 0.0f;
    /// The longest medium throw; a longer one is long.
    float _maxMediumThrowDistance = 0.0f;
    /// Not read.
    float _throwTimeInfielder = 0.15f;
    /// Seconds into a catch or throw clip at which the ball arrives or goes, for a fielder without such a clip.
    float _throwTimeOutfielder = 0.3f;
    /// Seconds added to a relay's time for the cut-off man's turn.
    float _throwToCutoffTimeAddedValue = 0.1f;
    /// A throw that would lead its receiver farther than this from the base goes to the base instead.
    float _leadingThrowDistanceFromBaseMaxRadius = 7.0f;
    /// A throw that would lead the cut-off man farther than this from him is overthrown.
    float _leadingThrowDistanceFromCutoffMaxRadius = 20.0f;
    /// A thrown ball that nobody caught and that goes on farther than this past its target is overthrown.
    float _overthrowCheckRadius = 1.0f;
    /// Degrees: the steepest a throw leaves the hand.
    float _maxThrowingAngle = 0.0f;
    float _infieldMissedCatchDistanceThreshold = 0.0f;
    float _infieldMissedCatchBallSpeedThreshold = 0.0f;
    float _horizontalPitcherMoveThreshold = 0.8f;
    /// Where throws arrive at their receiver.
    ThrowVariabilityInfo _throwVariability;
    /// The ring under a fielder whom the computer runs: a warmer yellow than the engine's own.
    engine::Color _haloColorAiControlled{1.0f, 0.922f, 0.016f, 1.0f};
    /// The ring under the fielder that a person runs.
    engine::Color _haloColorUserControlled = engine::kGreen;
    /// Seconds between two changes of a standing fielder's idle clip, before the random part.
    float _idleAnimationUpdateTime = 1.0f;
    /// Seconds: the most that is added to it at random.
    float _idleAnimationUpdateTimeRandMax = 1.0f;
    /// Seconds: the longest that a fielder waits at random before he walks to the dugout.
    float _returnToDugoutDelayMax = 3.0f;
    /// The reach of a catch standing, chasing, off a comebacker or on a force.
    float _standingCatchRadius = 0.0f;
    /// The reach of a reaching catch.
    float _reachingCatchRadius = 0.0f;
    /// The reach of a diving catch.
    float _divingCatchRadius = 0.0f;
    /// The reach of a jumping catch; the diving catch's bands are shares of it.
    float _jumpingCatchRadius = 0.0f;
    /// The reach of a catch gliding under a fly ball.
    float _flyballGlideCatchRadius = 0.0f;
    /// The reach of an infielder's reaching catch that is to miss.
    float _missInfieldReachingCatchRadius = 0.0f;
    /// The reach of an infielder's diving catch that is to miss.
    float _missInfieldDivingCatchRadius = 0.0f;
    /// The same for an outfielder's reaching catch.
    float _missOutfieldReachingCatchRadius = 0.0f;
    /// The same for an outfielder's diving catch.
    float _missOutfieldDivingCatchRadius = 0.0f;
    /// The bands of a diving catch, outwards, each a share of the jumping reach.
    std::vector<float> _divingCatchRangeSizes;
    std::vector<float> _divingCatchRangeProbabilities;
    /// The top of the band of catches at the ground.
    float _maxGroundCatchHeight = 0.0f;
    /// The top of the low band.
    float _maxLowCatchHeight = 0.0f;
    /// The top of the medium band.
    float _maxMediumCatchHeight = 0.0f;
    /// The top of the high band, and the bottom of the jumping zone.
    float _maxHighCatchHeight = 0.0f;
    /// The top of the reaching band.
    float _maxReachingCatchHeight = 0.0f;
    /// The top of the jumping band, and of a reaching catch that is to miss.
    float _maxJumpingCatchHeight = 0.0f;
    /// The top of an infielder's jumping catch that is to miss.
    float _maxInfieldMissJumpingCatchHeight = 0.0f;
    /// The same for an outfielder.
    float _maxOutfieldMissJumpingCatchHeight = 0.0f;
    /// The top of the diving zone.
    float _maxDivingCatchHeight = 0.0f;
    /// How far before its target an underhand throw leaves the hand, at the fielding view's scale; a throw no longer
    /// than this is underhand.
    float _underhandThrowReleaseDistance = 0.0f;
    /// How far before its target a short throw leaves the hand, at the same scale.
    float _shortThrowReleaseDistance = 0.0f;
    /// The same for a medium throw.
    float _mediumThrowReleaseDistance = 0.0f;
    /// The same for a long throw.
    float _longThrowReleaseDistance = 0.0f;
    /// Metres a second: the fastest short or underhand throw.
    /// Underhand throws are capped by the short throws' top speed; the asset keeps its own for them all the same.
    float _underhandThrowSpeedMax = 0.0f;
    float _shortThrowSpeedMax = 0.0f;
    /// Metres a second: the fastest medium throw; a long one is not capped.
    float _mediumThrowSpeedMax = 0.0f;
    /// How high above the ground a throw is caught, at the fielding view's scale.
    float _throwReceptionHeight = 0.0f;
};

}  // namespace game
