/*
 * Registers the ball game model with the engine: its tuning values, its scene fields and the
 * commands of its debug page. The tuning entries are reached through the _tuning part, while the
 * fields after them belong to the model itself. The debug entries pair a registered name with a
 * member function and the label it is invoked under. Nothing is computed here; the registered
 * values are read by the model's other methods while a match runs.
 */
#include "game/match/ball_game_model.h"

#include "engine/camera/timeline_player.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/animation/clips/animation_constants.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/bat_constants.h"
#include "game/ball/types/batting_input_context.h"
#include "game/ball/types/no_doubter_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/batting/types/ai_batter_constants.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/batting/types/difficulty_context.h"
#include "game/batting/types/field_dimension_constants.h"
#include "game/characters/umpires/umpire_dispatcher.h"
#include "game/fielding/catching/catch_error_constants.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/position_stats.h"
#include "game/match/scoring/infield_fly_detector.h"
#include "game/match/simulation/extreme_foul_delays.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/tuning/difficulty_constants.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/types/base_rounding_context.h"
#include "game/running/types/run_down_context.h"
#include "game/running/types/running_constants.h"

namespace game {

// The name type used further down is not declared in this body; it comes from ENGINE_TYPE and
// stands for the type being registered. A member that is renamed in the class must be renamed in
// its entry here too, or this no longer compiles.
ENGINE_TYPE(BallGameModel, engine::Component) {
    // ENGINE_PART_FIELD takes the part and the member separately, because these values live inside
    // _tuning and not directly in the model. A value moved out of that part needs ENGINE_FIELD
    // instead.
    ENGINE_PART_FIELD(_tuning, _fieldDimensionConstants);
    ENGINE_PART_FIELD(_tuning, _batConstants);
    ENGINE_PART_FIELD(_tuning, _ballPhysicsContext);
    ENGINE_PART_FIELD(_tuning, _thrownBallPhysicsContext);
    ENGINE_PART_FIELD(_tuning, _catchErrorConstants);
    ENGINE_PART_FIELD(_tuning, _baseRoundingContext);
    ENGINE_PART_FIELD(_tuning, _runDownContext);
    ENGINE_PART_FIELD(_tuning, _defensivePlaybook);
    ENGINE_PART_FIELD(_tuning, _wedgeEditor);
    ENGINE_PART_FIELD(_tuning, _defensiveShifting);
    ENGINE_PART_FIELD(_tuning, _difficultyContext);
    ENGINE_PART_FIELD(_tuning, _runningConstants);
    // SetSupportingFielderPositions takes its spacing from here: the diving catch radius decides
    // how far apart support fielders stand, so a change of that radius also moves them.
    ENGINE_PART_FIELD(_tuning, _fielderConstants);
    ENGINE_PART_FIELD(_tuning, _infieldFlyRuleConstants);
    ENGINE_PART_FIELD(_tuning, _animationConstants);
    ENGINE_PART_FIELD(_tuning, _attributeContext);
    ENGINE_PART_FIELD(_tuning, _battingInputContext);
    ENGINE_PART_FIELD(_tuning, _rankModeConstants);
    ENGINE_PART_FIELD(_tuning, _swingContext);
    ENGINE_PART_FIELD(_tuning, _noDoubterCameraConstants);
    ENGINE_PART_FIELD(_tuning, _aiPitcherConstants);
    ENGINE_PART_FIELD(_tuning, _aiBatterConstants);
    ENGINE_PART_FIELD(_tuning, _positionStatsList);
    ENGINE_PART_FIELD(_tuning, _umpireconstants);
    ENGINE_PART_FIELD(_tuning, _difficultyConstants);
    ENGINE_PART_FIELD(_tuning, _noRunnersOnResetDelay);
    ENGINE_PART_FIELD(_tuning, _runnersOnResetDelay);
    ENGINE_PART_FIELD(_tuning, _battingModeResetDelay);
    ENGINE_PART_FIELD(_tuning, _battingModeResetDelayNoDoubter);
    ENGINE_PART_FIELD(_tuning, _battingModeResetDelayHomeRun);
    ENGINE_PART_FIELD(_tuning, _battingModeResetDelayWalk);
    ENGINE_PART_FIELD(_tuning, _battingModeResetDelayOut);
    // Copied into a countdown when ScheduleHomeRunSequence runs, then reduced by the match's logic
    // time. A delay of 2 with ticks of 0.5 starts the sequence on the fourth tick, and 0 starts it
    // on the first. Changing the value during a countdown does not affect the one already running.
    ENGINE_PART_FIELD(_tuning, _playHomeRunSequenceDelay);
    // From here on the entries are members of the model itself, so they use the plain macro.
    ENGINE_FIELD(_strikeZoneCollider);
    ENGINE_FIELD(_defenseDefaultPositions);
    ENGINE_FIELD(_defensePositionsWithRunnerOn);
    ENGINE_FIELD(_defaultUmpireTransforms);
    ENGINE_FIELD(_fielderBasePositions);
    ENGINE_FIELD(_runnerBasePositions);
    ENGINE_FIELD(_coverDistanceFromBase);
    ENGINE_FIELD(_leftHandedBatterPosition);
    ENGINE_FIELD(_rightHandedBatterPosition);
    // CheckPlayEnd normally needs this detector to be ready before it even asks whether the play
    // is settled. BookPlay resets its flags after the scoring, so that one play's extreme foul
    // does not carry over into the next.
    ENGINE_FIELD(_extremeFoulDetector);
    ENGINE_FIELD(_extremeFoulDelays);
    ENGINE_FIELD(_playableDirector);
    // The page "Ball game".
    type.Method("DebugMenuEndPlay", &BallGameModel::DebugMenuEndPlay).Invoke(BallGameModel::kEndPlay);
    // The registered name is a string written beside the member pointer. The compiler checks the
    // pointer only, so renaming the function leaves the string as it was.
    type.Method("EndHalfInningCheat", &BallGameModel::EndHalfInningCheat).Invoke(BallGameModel::kEndHalfInning);
    // The second argument, true, goes with entries that switch a cheat on and off. Commands that
    // act once, such as ending a half-inning, leave it out.
    type.Method("ToggleAlwaysThrowStrikes", &BallGameModel::ToggleAlwaysThrowStrikes)
        .Invoke(BallGameModel::kAlwaysThrowStrikes, true);
    type.Method("ToggleAlwaysThrowBalls", &BallGameModel::ToggleAlwaysThrowBalls)
        .Invoke(BallGameModel::kAlwaysThrowBalls, true);
    type.Method("ToggleAlwaysHitHomeRun", &BallGameModel::ToggleAlwaysHitHomeRun)
        .Invoke(BallGameModel::kAlwaysHitHomeRun, true);
    type.Method("ToggleAlwaysHit", &BallGameModel::ToggleAlwaysHit).Invoke(BallGameModel::kAlwaysHit, true);
    type.Method("ToggleAlwaysHitPitcherLineDrive", &BallGameModel::ToggleAlwaysHitPitcherLineDrive)
        .Invoke(BallGameModel::kAlwaysHitPitcherLineDrive, true);
    // While the infinite fielding flag is set, CheckPlayEnd refuses to end a play, even through
    // the time-out for idle runners. A play that is forced to end is tested earlier and still
    // ends.
    type.Method("ToggleInfiniteFielding", &BallGameModel::ToggleInfiniteFielding)
        .Invoke(BallGameModel::kInfiniteFielding, true);
    type.Method("ToggleNoEndHalfInning", &BallGameModel::ToggleNoEndHalfInning)
        .Invoke(BallGameModel::kNoEndHalfInning, true);
    type.Method("ToggleInfoTips", &BallGameModel::ToggleInfoTips).Invoke(BallGameModel::kFielderInfoTips, true);
    type.Method("IncNumberOutsCheat", &BallGameModel::IncNumberOutsCheat).Invoke(BallGameModel::kIncNumberOuts);
    type.Method("DecNumberOutsCheat", &BallGameModel::DecNumberOutsCheat).Invoke(BallGameModel::kDecNumberOuts);
    type.Method("BaseOnBallCheat", &BallGameModel::BaseOnBallCheat).Invoke(BallGameModel::kRunnerWalk);
    type.Method("ReplayIntroSequence", &BallGameModel::ReplayIntroSequence).Invoke(BallGameModel::kReplayIntroSequence);
    type.Method("HomeTeamWins", &BallGameModel::HomeTeamWins).Invoke(BallGameModel::kHomeTeamWins);
    type.Method("AwayTeamWins", &BallGameModel::AwayTeamWins).Invoke(BallGameModel::kAwayTeamWins);
    // The label is written out here instead of coming from a constant of the model, as are several
    // others below, so code that needs the same label has to repeat the exact text.
    type.Method("HomeRunCutscene", &BallGameModel::HomeRunCutscene).Invoke("HomeRun Cutscene");
    type.Method("ToggleAlwaysSteal", &BallGameModel::ToggleAlwaysSteal).Invoke(BallGameModel::kAlwaysSteal, true);
    type.Method("ToggleAlwaysError", &BallGameModel::ToggleAlwaysError).Invoke(BallGameModel::kAlwaysError, true);
    type.Method("ToggleShowDebugMenuPitcherSubInfo", &BallGameModel::ToggleShowDebugMenuPitcherSubInfo)
        .Invoke(BallGameModel::kPitcherSubInfo, true);
    type.Method("ToggleShowDebugMenuStatChanges", &BallGameModel::ToggleShowDebugMenuStatChanges)
        .Invoke(BallGameModel::kPlayerStatChanges, true);
    type.Method("ToggleBatterNoSwing", &BallGameModel::ToggleBatterNoSwing).Invoke(BallGameModel::kBatterNoSwing, true);
    // The score feeds GetGameOverType. At 3-3 in the bottom of the last inning, one more home run
    // on the board gives a lead of 1 and a normal ending, whereas an away lead ends the game only
    // once that half-inning is over.
    type.Method("AddOneRunAwayTeam", &BallGameModel::AddOneRunAwayTeam).Invoke("adding 1 run to away team");
    type.Method("AddOneRunLocalTeam", &BallGameModel::AddOneRunLocalTeam).Invoke("adding 1 run to local team");
    type.Method("ToggleBatterDontMove", &BallGameModel::ToggleBatterDontMove)
        .Invoke(BallGameModel::kBatterDontMove, true);
    type.Method("ToggleAlwaysPitchStraight", &BallGameModel::ToggleAlwaysPitchStraight)
        .Invoke(BallGameModel::kAlwaysPitchStraight, true);
    // The model counts innings from zero: GetGameOverType compares _inning + 1 with the number of
    // innings set up, so in a match of nine the last one has index 8.
    type.Method("IncrementInning", &BallGameModel::IncrementInning).Invoke("IncrementInning");
    type.Method("ToggleNoAIFielderReaction", &BallGameModel::ToggleNoAIFielderReaction)
        .Invoke(BallGameModel::kNoAIFielderReaction, true);
    type.Method("TriggerAiSubstitution", &BallGameModel::TriggerAiSubstitution).Invoke("Trigger Ai Substitution");
    type.Method("Cheat_DepletePitcherStamina", &BallGameModel::Cheat_DepletePitcherStamina)
        .Invoke("Deplete Pitcher Stamina");
    // The two foul pole entries are registered without the extra true that the other toggles pass.
    type.Method("ToggleDebugHitLeftFoulPole", &BallGameModel::ToggleDebugHitLeftFoulPole).Invoke("HRB left foul pole");
    type.Method("ToggleDebugHitRightFoulPole", &BallGameModel::ToggleDebugHitRightFoulPole)
        .Invoke("HRB right foul pole");
    type.Method("ToggleFielderAnimationStates", &BallGameModel::ToggleFielderAnimationStates)
        .Invoke(BallGameModel::kFielderAnimationStates, true);
    type.Method("ToggleFieldersAlwaysDiveCatch", &BallGameModel::ToggleFieldersAlwaysDiveCatch)
        .Invoke(BallGameModel::kAlwaysFielderDiveCatch, true);
    // Registered as a property to inspect, not as a method to invoke, so it has its own call and
    // takes no switch argument.
    type.DebugProperty("Current Inning", &BallGameModel::CurrentInningCheat).Inspect("Current Inning");
}

}  // namespace game
