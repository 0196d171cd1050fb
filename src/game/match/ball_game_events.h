#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class Baserunner;
class Fielder;
class GameInProgress;
class GameStatistic;
struct PitchData;
class Player;
class PlayerData;
class Runner;
class ZarvoAgent;

// The events of a match, by the phase of the game in which they are raised. A part of the game that serves one phase
// may be handed that phase's events alone; the match holds them all (BallGameEvents below).

/// The life of the match, from its setup to its teardown.
class MatchLifeEvents {
public:
    engine::Event<> OnSetupCompleted;
    engine::Event<> OnIntroStarted;
    engine::Event<> OnPlayStarted;
    engine::Event<> OnRestoreInProgressGame;
    /// The snapshot, what to call when it is saved (may be empty), and whether it may be continued.
    engine::Event<const GameInProgress&, std::function<void()>, bool> OnAutosaveTriggered;
    engine::Event<> OnSyncScoreboard;
    /// The winning side.
    engine::Event<TeamSide, eForfeitType> OnGameOver;
    engine::Event<> OnGameForfeit;
    engine::Event<> OnOutroStarted;
    engine::Event<> OnOutroDone;
    engine::Event<> OnGameFinished;
    engine::Event<> OnLeaveGame;
    engine::Event<> OnUnsetupCompleted;
    engine::Event<GameStatistic*> OnGameOverStats;
    engine::Event<int> OnConsoleAchievementReached;
};

/// Between plays: the reset before a pitch and the change of half inning.
class BetweenPlaysEvents {
public:
    /// The play is being ended by the fail-safe and not by the rules.
    engine::Event<> OnPlayTimedOut;
    engine::Event<> OnAnimationReset;
    /// Whether the camera cuts away from the batter.
    engine::Event<bool> OnCameraTransitionReset;
    /// Whether a half inning begins, and whether there is a new batter.
    engine::Event<bool, bool> OnPlayReset;
    engine::Event<> OnHalfInningOver;
    engine::Event<> OnHalfInningChanged;
    engine::Event<> OnBetweenHalfInningStarted;
    /// The figures have been sunk out of sight, under a scoreboard that fills the screen.
    engine::Event<> OnFiguresLowered;
};

/// The pitch and the swing.
class PitchEvents {
public:
    engine::Event<> OnPitchStarted;
    engine::Event<const PitchData*> OnPitch;
    engine::Event<> OnPitchMotionStarted;
    /// At the release.
    engine::Event<> OnBallPitched;
    /// What changed, whether by a foul, and the pitch, which is null for a new batter.
    engine::Event<eStrikeCountChange, bool, const PitchData*> OnStrikeCountChanged;
    engine::Event<> OnPitchCaught;
    engine::Event<PlayResult> OnPitchResult;
    engine::Event<eThrowLocation> OnPickOffIntent;
    engine::Event<eThrowLocation> OnPickOffPerformed;
    /// These four carry the ball's node.
    engine::Event<engine::Node*> OnEarlySwing;
    engine::Event<engine::Node*> OnLateSwing;
    engine::Event<engine::Node*> OnSwingInside;
    engine::Event<engine::Node*> OnSwingOutside;
    engine::Event<> OnFoulTip;
    /// The pitch will hit this batter at that moment of the play clock.
    engine::Event<Player*, float> OnPitchWillHitBatter;
    /// The pitch will pass this batter close by: in how many seconds, and whether on his right as it flies.
    engine::Event<Player*, float, bool> OnPitchWillBrushBatter;
};

/// The batted ball.
class BattedBallEvents {
public:
    /// With the position of the best catcher.
    engine::Event<eHitType, eDefensePosition> OnBallHit;
    engine::Event<> OnBallFellInPlay;
    engine::Event<> OnBallHasTouchedGround;
    engine::Event<eDeadBallType> OnBallDead;
    /// A ball lost among the seats ends the play; first each runner takes the base that he was running for.
    engine::Event<> OnBallLostAmongTheSeats;
    engine::Event<> OnInfieldFly;
    engine::Event<> OnPlayHomeRunSequence;
};

/// Fielding: catches, throws and the fielders' control.
class FieldingEvents {
public:
    engine::Event<Fielder*> OnFocusedFielderChanged;
    engine::Event<> OnBestCatcherChanged;
    engine::Event<Fielder*> OnBallPreCaught;
    engine::Event<Fielder*> OnBallCaught;
    engine::Event<Fielder*> OnBallCatchEnded;
    /// The fielder, isError, isStunned, ballTouched.
    engine::Event<Fielder*, bool, bool, bool> OnCatchFailed;
    /// A fielder's error is shown over him, on the device that plays the match and on the one that watches it.
    engine::Event<Fielder*> OnErrorIconShown;
    engine::Event<> OnBallMissed;
    /// The thrower, the receiver (may be null), the kind of throw and the time of the catch.
    engine::Event<Fielder*, Fielder*, eThrowType, float> OnBallThrownAttempt;
    engine::Event<eThrowLocation, eThrowType> OnBallThrown;
    /// With the ball's velocity.
    engine::Event<eThrowLocation, engine::Vec3> OnOverthrow;
    engine::Event<Fielder*, eThrowLocation> OnFielderTagBase;
    engine::Event<eDefensePosition, eBaseType> OnDefendBase;
    engine::Event<bool> OnSetAssistedFielding;
    engine::Event<bool> OnSetAutomaticFielding;
    /// enabled, the forced delay of transitions (-1 for none), lowBall, stealing, pickoff.
    engine::Event<bool, float, bool, bool, bool> OnFieldingModeEnabled;
    engine::Event<Fielder*> OnFielderIsCutoff;
    engine::Event<ZarvoAgent*> OnForceAIControll;
    engine::Event<ZarvoAgent*> OnReleaseAIControll;
};

/// Running, outs and runs.
class RunningEvents {
public:
    /// The runner, userInput, steal, takeDouble.
    engine::Event<Runner*, bool, bool, bool> OnRunToNextBase;
    /// With the base that he is after.
    engine::Event<eBaseType, Runner*> OnStealAttempt;
    /// A runner leaves his base on a steal, whoever sent him, with the base that he is after. OnStealAttempt is raised
    /// only for the steals that the match dispatches; a man whom a stealing runner behind him pushes on goes too.
    engine::Event<eBaseType, Runner*> OnStealStarted;
    /// Each step in which a runner put out in a double play walks off the field.
    engine::Event<Runner*> OnDoublePlayRunnerRetiring;
    /// The last is userInput.
    engine::Event<Runner*, eThrowLocation, bool> OnReturnToPreviousBase;
    /// The two bases between which he is caught.
    engine::Event<eBaseType, eBaseType, Baserunner*> OnRunDownStarted;
    engine::Event<Baserunner*> OnRunDownEnded;
    /// From and to.
    engine::Event<eBaseType, eBaseType> OnRunDownThrowPointReached;
    engine::Event<Runner*, eBaseType> OnRunnerTouchedBase;
    engine::Event<Runner*, eBaseType> OnSafeCall;
    /// With the outs of this play, this one included.
    engine::Event<Runner*, eOutType, int> OnOut;
    /// The number of runs, which may be 0.
    engine::Event<int> OnRunScored;
    /// With the number of runners who were on base.
    engine::Event<eOffenseEvent, Runner*, int> OnOffenseEvent;
    /// The official scorer has booked a hit for the batter, with its bases.
    engine::Event<> OnHitAwarded;
};

/// Substitutions and injuries.
class SubstitutionEvents {
public:
    /// forcedSubstitution, dueToInjury.
    engine::Event<bool, bool> OnPitcherSubstitution;
    /// The last is dueToInjury.
    engine::Event<eDefensePosition, bool> OnFielderSubstitution;
    /// The base, the batting index and the id of the man replaced.
    engine::Event<eBaseType, int, int> OnRunnerSubstitution;
    /// dueToInjury.
    engine::Event<bool> OnBatterSubstitution;
    engine::Event<> OnNeedToForcePitcherSelect;
    engine::Event<> OnForceAIPitcherSelect;
    engine::Event<std::shared_ptr<PlayerData>> OnAiPitcherSelect;
    engine::Event<std::shared_ptr<PlayerData>> OnAiBatterSelect;
    engine::Event<> OnAiBatterReadyToListen;
    engine::Event<> OnAiSubReadyToListen;
    /// The pause flow's context to open, the injured man, his batting index, his base, and the computer's substitute.
    engine::Event<int, std::shared_ptr<PlayerData>, int, eBaseType, std::shared_ptr<PlayerData>> OnInjuryNotification;
    engine::Event<int, std::shared_ptr<PlayerData>, int, eBaseType> OnInjuryQuickSub;
};

/// The event hub of a match: the parts of a play tell each other what happened only through these. Each is raised
/// by the match object, most by its Dispatch operation of the same name.
class BallGameEvents : public MatchLifeEvents,
                       public BetweenPlaysEvents,
                       public PitchEvents,
                       public BattedBallEvents,
                       public FieldingEvents,
                       public RunningEvents,
                       public SubstitutionEvents {};

}  // namespace game
