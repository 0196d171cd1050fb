/*
 * Holds the state of one match and offers the operations by which its parts change that state and
 * announce it. A caller reads an accessor, stores a value through a setter or calls a Dispatch
 * operation, and listeners hear of events through the event classes that the match inherits.
 * Values of the current play are grouped in _play, debug switches in _cheats and tuning in
 * _tuning. In online play the simulating device mirrors changes to the observer by remote calls,
 * which some of the setters make themselves. Code outside the class reaches the current match
 * through the free function at the end.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/net/remote_argument.h"
#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "framework/core/singleton.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"
#include "game/match/ball_game_events.h"
#include "game/match/camera_mode.h"
#include "game/match/match_cheat_switches.h"
#include "game/match/match_tuning.h"
#include "game/match/play_in_progress.h"
#include "game/match/play_position.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/online/i_state_synced_object.h"

namespace engine {
class BoxCollider;
class Node;
class TimelinePlayer;
}  // namespace engine

namespace game {

// These types are declared and not included, because the header handles them through pointers and
// references, which need no definition. A source file that calls into one of them must include its
// header itself, and a member held by value would need the definition here.
class AIBatterConstants;
class AIBatterSubstitionController;
class AIPitcherConstants;
class AIPitcherSubstitutionController;
class AISubstitionController;
class AchievementStatsTracker;
class AnimationConstants;
class AtBat;
class AttributeEditorContext;
class BallPhysicsContext;
class Base;
class BaseRoundingContext;
class Baserunner;
class Baserunners;
class BatConstants;
class BatterBoxes;
class BatterEntry;
class BattingInputContext;
class Bench;
class CatchErrorConstants;
class ChangeTimeOfDay;
struct CreationRequest;
class DefensivePlaybookContext;
class DefensiveShiftingContext;
class DifficultyConstants;
class DifficultyContext;
class DifficultyData;
class ExtremeFoulDelays;
class ExtremeFoulDetector;
class FenceSimpleCollisionDetection;
class FieldDimensionConstants;
class Fielder;
class FielderCollection;
class FielderConstants;
class FielderDispatcher;
class GameInProgress;
class GameScore;
class AnalyticsEvents;
class ISimulationObject;
class InfieldFlyRuleConstants;
class InjuryTracker;
class LineupCard;
class OfficialScorer;
struct PitchData;
class PitcherEntry;
class Player;
class PlayerData;
class PlayerEntry;
class PlayerInjury;
class PositionStatsList;
class RankModeConstants;
class ResetPlayBarrierData;
class RunDownContext;
struct RunInfo;
class Runner;
class RunnerCollection;
class RunnerDispatcher;
class RunningConstants;
class SharedNoDoubterCameraConstants;
class SwingContext;
class TeamUniformAsset;
struct ThrowCatchTagData;
class UmpireCollection;
class UmpireConstants;
class UmpireDispatcher;
class UniformInfo;
class Vozazezi;
class VozazeziBatDrop;
class WedgeEditorContext;
class ZarvoAgent;

/// The match: the state of the game, its participants and their tuning, and the operations through which they
/// announce what happens. There is one in each match scene. Its source is split by topic; the topics that drive and
/// ask the roles are defined in match/roles, above the roles, which read this header.
class BallGameModel : public framework::ManagerSingleton<BallGameModel>,
                      public BallGameEvents,
                      public IStateSyncedObject {
    ENGINE_DESCRIBED(BallGameModel);

public:
    using eGameOverType = game::eGameOverType;
    using eForfeitType = game::eForfeitType;

    static constexpr int kMercyRuleNumberOfRunsAhead = 10;
    // IsHalfInningOver and the counts of remaining outs both rest on this number, so they stay in
    // agreement when it changes.
    static constexpr int kOutPerInningSide = 3;
    static constexpr float kBladesAnimDelay = 2.0f;
    static constexpr float kRunningFailsafeTimeoutSeconds = 15.0f;

    BallGameModel();
    ~BallGameModel() override;

    // Tuning.

    const std::shared_ptr<game::FieldDimensionConstants>& FieldDimensionConstants() const {
        return _tuning._fieldDimensionConstants;
    }
    // Many accessors bear the name of the type that they return. Inside the class that name then
    // means the method, which is why the types are written with game:: in front. What comes back
    // is a reference to the stored shared pointer; copy the pointer when the object has to outlive
    // the match.
    const std::shared_ptr<game::BatConstants>& BatConstants() const { return _tuning._batConstants; }
    const std::shared_ptr<game::BallPhysicsContext>& BallPhysicsContext() const { return _tuning._ballPhysicsContext; }
    const std::shared_ptr<game::BallPhysicsContext>& ThrownBallPhysicsContext() const {
        return _tuning._thrownBallPhysicsContext;
    }
    const std::shared_ptr<game::CatchErrorConstants>& CatchErrorConstants() const {
        return _tuning._catchErrorConstants;
    }
    const std::shared_ptr<game::BaseRoundingContext>& BaseRoundingContext() const {
        return _tuning._baseRoundingContext;
    }
    const std::shared_ptr<game::RunDownContext>& RunDownContext() const { return _tuning._runDownContext; }
    const std::shared_ptr<game::DefensivePlaybookContext>& DefensivePlaybookContext() const {
        return _tuning._defensivePlaybook;
    }
    const std::shared_ptr<game::WedgeEditorContext>& WedgeEditorContext() const { return _tuning._wedgeEditor; }
    const std::shared_ptr<DefensiveShiftingContext>& DefensiveShifting() const { return _tuning._defensiveShifting; }
    const std::shared_ptr<game::DifficultyContext>& DifficultyContext() const { return _tuning._difficultyContext; }
    const std::shared_ptr<game::RunningConstants>& RunningConstants() const { return _tuning._runningConstants; }
    const std::shared_ptr<game::FielderConstants>& FielderConstants() const { return _tuning._fielderConstants; }
    const std::shared_ptr<game::InfieldFlyRuleConstants>& InfieldFlyRuleConstants() const {
        return _tuning._infieldFlyRuleConstants;
    }
    const std::shared_ptr<game::AnimationConstants>& AnimationConstants() const { return _tuning._animationConstants; }
    const std::shared_ptr<AttributeEditorContext>& AttributeContext() const { return _tuning._attributeContext; }
    const std::shared_ptr<BattingInputContext>& BattingInputContexts() const { return _tuning._battingInputContext; }
    const std::shared_ptr<RankModeConstants>& RankConstants() const { return _tuning._rankModeConstants; }
    const std::shared_ptr<game::SwingContext>& SwingContext() const { return _tuning._swingContext; }
    const std::shared_ptr<SharedNoDoubterCameraConstants>& NoDoubterCameraConstants() const {
        return _tuning._noDoubterCameraConstants;
    }
    const std::shared_ptr<AIPitcherConstants>& AiPitcherConstants() const { return _tuning._aiPitcherConstants; }
    const std::shared_ptr<game::AIBatterConstants>& AIBatterConstants() const { return _tuning._aiBatterConstants; }
    const std::shared_ptr<game::PositionStatsList>& PositionStatsList() const { return _tuning._positionStatsList; }

    /// The value for the match's difficulty and for the side that the constant concerns.
    float GetAiDifficultyValue(eDifficultyConstantType difficultyType) const;
    // These three always read the record of a user's side.
    float GeteGlobalAiSpeedOffBatFactor(eAiDifficulty aiDiff) const;
    float GeteGlobalAiSwingGoodHitWindowTiming(eAiDifficulty aiDiff) const;
    float GeteGlobalAiBattingSweetspotModifier(eAiDifficulty aiDiff) const;

    // How long the end of a play must stand before it counts.
    float NoRunnersOnResetDelay() const;
    float RunnersOnResetDelay() const;
    // The batting mode's delays come straight from the tuning. Unlike the two above they do not
    // look at the game mode, so the figures for ranked play have no influence on them.
    float BattingModeResetDelay() const { return _tuning._battingModeResetDelay; }
    float BattingModeResetDelayNoDoubter() const { return _tuning._battingModeResetDelayNoDoubter; }
    float BattingModeResetDelayHomeRun() const { return _tuning._battingModeResetDelayHomeRun; }
    float BattingModeResetDelayWalk() const { return _tuning._battingModeResetDelayWalk; }
    float BattingModeResetDelayOut() const { return _tuning._battingModeResetDelayOut; }

    // Places on the field.

    const engine::Ref<engine::BoxCollider>& StrikeZoneCollider() const { return _strikeZoneCollider; }
    // The integer value of a position is its index in this list, so the nodes have to stand in
    // enum order. GetFielderDefaultPosition looks one up by that index and throws when the list is
    // too short.
    const std::vector<engine::Ref<engine::Node>>& DefenseDefaultPositions() const { return _defenseDefaultPositions; }
    const engine::Ref<engine::Node>& LeftHandedBatterTransform() const { return _leftHandedBatterPosition; }
    const engine::Ref<engine::Node>& RightHandedBatterTransform() const { return _rightHandedBatterPosition; }
    const engine::Ref<engine::TimelinePlayer>& PlayableDirector() const { return _playableDirector; }
    const engine::Ref<game::ChangeTimeOfDay>& ChangeTimeOfDay() const { return _changeTimeOfDay; }
    void SetChangeTimeOfDay(engine::Ref<game::ChangeTimeOfDay> value) { _changeTimeOfDay = std::move(value); }
    engine::Node& GetFielderDefaultPosition(eDefensePosition defensePosition) const;
    engine::Node& GetDefenseTransformWithRunnerOn(eDefensePosition defensePosition) const;
    // Taken from the fielders' marks at the bases and flattened: the height is dropped, so the
    // result suits distances along the ground.
    engine::Vec2 GetBasePosition(eBaseType baseType) const;
    // The argument is 0 for the near spot, which gives 3.0, or 1 for the far one, which gives 6.0.
    // Another number throws, and so does a negative one, since the cast turns it into a huge
    // index.
    float GetCoverDistance(int coverPos) const { return _coverDistanceFromBase.at(static_cast<std::size_t>(coverPos)); }
    // Returns a copy. Both places begin at the zero vector, so a zero result may simply mean that
    // nothing has been stored for that side yet.
    engine::Vec3 Dugouts(TeamSide side) const { return _dugouts.at(static_cast<std::size_t>(side)); }
    void RegisterDugout(const Bench& dugout);
    void UnregisterDugout(const Bench& dugout);

    /// Set when the stadium has been loaded.
    engine::Ref<FenceSimpleCollisionDetection> fenceCollisionSystem;

    // Participants. The collections and dispatchers exist from setup to teardown.

    const engine::Ref<game::Vozazezi>& Vozazezi() const { return _vozazezi; }
    const std::vector<engine::Ref<Base>>& Bases() const { return _bases; }
    // The base's number is used as the index, so _bases has to be filled in enum order. A value
    // without an entry throws instead of giving an empty reference.
    const engine::Ref<Base>& GetBase(eBaseType baseType) const { return _bases.at(static_cast<std::size_t>(baseType)); }
    const std::shared_ptr<game::BatterBoxes>& BatterBoxes() const { return _batterBoxes; }
    const engine::Ref<VozazeziBatDrop>& DroppedBat() const { return _droppedBat; }
    const std::shared_ptr<game::RunnerCollection>& RunnerCollection() const { return _runnerCollection; }
    /// The same men as the defence reads them.
    const game::Baserunners& Baserunners() const;
    const std::shared_ptr<game::FielderCollection>& FielderCollection() const { return _fielderCollection; }
    const std::shared_ptr<game::UmpireCollection>& UmpireCollection() const { return _umpireCollection; }
    const std::shared_ptr<game::RunnerDispatcher>& RunnerDispatcher() const { return _runnerDispatcher; }
    const std::shared_ptr<game::FielderDispatcher>& FielderDispatcher() const { return _fielderDispatcher; }
    const std::shared_ptr<game::UmpireDispatcher>& UmpireDispatcher() const { return _umpireDispatcher; }
    const std::shared_ptr<AIPitcherSubstitutionController>& PitcherSubstitutionController() const {
        return _aiPitcherSubstitutionController;
    }
    const std::shared_ptr<AIBatterSubstitionController>& BatterSubstitionController() const {
        return _aiBatterSubstitutionController;
    }
    const std::shared_ptr<AISubstitionController>& SubstitionController() const { return _aiSubstitutionController; }
    const std::shared_ptr<game::OfficialScorer>& OfficialScorer() const { return _officialScorer; }
    const std::shared_ptr<game::InjuryTracker>& InjuryTracker() const { return _injuryTracker; }
    // May be null. The match's own clock allows for that and counts a missing snapshot as no time
    // played, so test the pointer before reading from it.
    const std::shared_ptr<game::GameInProgress>& GameInProgress() const { return _gameInProgress; }
    const std::vector<engine::Ref<ISimulationObject>>& SimulationObjects() const { return _simulationObjects; }
    // Objects are compared by address, and one that is not listed changes nothing. Do not call it
    // while walking through SimulationObjects: that accessor hands out the live vector, and the
    // erasure moves its elements and invalidates iterators.
    void RemoveSimulationObject(const ISimulationObject* object) {
        std::erase_if(_simulationObjects, [object](const auto& other) { return other.Get() == object; });
    }
    engine::Ref<Fielder> GetFielder(eDefensePosition defensePosition) const;
    /// The batter's figure, for as long as he is the last active runner.
    engine::Ref<Runner> CurrentBatter() const;
    /// The same man as the ball sees him.
    engine::Ref<Player> CurrentBatterFigure() const;
    int RunnersOnBase() const;
    /// Copies, which are empty outside a match.
    std::vector<Runner*> AllRunners() const;
    // The copied list can be walked while men join or leave the field, but its bare pointers own
    // no one. Keep an engine::Ref to a man who is needed in a later frame.
    std::vector<Runner*> ActiveRunners() const;
    std::vector<Fielder*> AllFielders() const;
    // Which team this means turns over with the half inning: in the top the offence's uniform is
    // the away team's, in the bottom the home team's. Ask again after the change instead of
    // keeping the reference.
    const std::shared_ptr<UniformInfo>& OffenseUniform() const { return Uniform(GetOffenseSide()); }
    const std::shared_ptr<UniformInfo>& DefenseUniform() const { return Uniform(GetDefenseSide()); }
    const std::shared_ptr<UniformInfo>& Uniform(TeamSide side) const {
        // The slot begins as a null pointer, so before the uniforms have been chosen the returned
        // reference leads to a null one.
        return _uniforms.at(static_cast<std::size_t>(side));
    }

    // The game.

    eBallGameState State() const { return _state; }
    // Stores the state and does nothing else: it raises no event and tells no peer, so announcing
    // the change is up to the caller. PlayActive, IsUnderWay and DispatchersShouldRun answer by
    // the new state from this moment.
    void SetState(eBallGameState value) { _state = value; }
    const std::shared_ptr<GameScore>& Score() const { return _score; }
    // Null while no at-bat has been made, a case in which IsNewAtBatRequired answers yes.
    const std::shared_ptr<AtBat>& CurrentAtBat() const { return _currentAtBat; }
    /// Counts from 0.
    int Inning() const { return _inning; }
    // Expects the same count from 0, so the first inning is 0 and the ninth is 8.
    void SetInning(int value) { _inning = value; }
    eInningSide InningSide() const { return _inningSide; }
    void SetInningSide(eInningSide value) { _inningSide = value; }
    int Outs() const { return _outs; }
    // Neither checks the number against the limit nor ends the half inning. The separate count of
    // this play's outs stays as it was.
    void SetOuts(int value) { _outs = value; }
    int OutsRemainingInHalfInning() const { return kOutPerInningSide - _outs; }
    // Adds back the outs made in this play. With two outs now, one of them from this play, 3 - 2 +
    // 1 = 2 remained when the play began. The two counts must therefore be raised together.
    int OutsRemainingAtBeginningOfPlay() const { return OutsRemainingInHalfInning() + _currentPlayOutCount; }
    // The test is for at least three and not exactly three, so a count past the limit still ends
    // the half. The debug switch overrides it; if the outs then run on, OutsRemainingInHalfInning
    // turns negative, as 3 - 4 = -1.
    bool IsHalfInningOver() const { return !_cheats.noEndHalfInning && _outs >= kOutPerInningSide; }
    // The home team fields in the top half and bats in the bottom. The two getters that follow
    // both derive from this test, so offence and defence cannot come out as the same side.
    bool IsHomeTeamPitching() const { return _inningSide == eInningSide::Top; }
    TeamSide GetOffenseSide() const { return IsHomeTeamPitching() ? TeamSide::Away : TeamSide::Home; }
    TeamSide GetDefenseSide() const { return IsHomeTeamPitching() ? TeamSide::Home : TeamSide::Away; }
    bool IsScoreTied() const;
    bool IsFieldingTeamWinningByOne() const;
    bool SetupNewHalfInning() const { return _setupNewHalfInning; }
    void SetSetupNewHalfInning(bool value) { _setupNewHalfInning = value; }
    bool SetupNewBatter() const { return _setupNewBatter; }
    void SetSetupNewBatter(bool value) { _setupNewBatter = value; }
    bool IsNewAtBatRequired() const;
    bool PlayActive() const { return _state == eBallGameState::Play; }
    /// The play has been scored, and the reset before the next pitch is due.
    bool IsPlayBooked() const { return _isPlayBooked; }
    // Wider than DispatchersShouldRun, which also answers no in Outro and Reset. Use this one to
    // ask whether a match is there, and that one to ask whether the dispatchers may work.
    bool IsUnderWay() const { return _state != eBallGameState::Uninitialized && _state != eBallGameState::Destruction; }
    /// While the end of a reset's pause is told: the play reset follows at once, in the same call.
    bool IsPlayResetFollowingPause() const;
    bool DispatchersShouldRun() const;
    int WinPitcherId() const { return _winPitcherId; }
    // The pitchers of the decision are plain ids that begin at 0. They are stored without a check
    // that the player exists or belongs to the right side.
    void SetWinPitcherId(int value) { _winPitcherId = value; }
    int LosePitcherId() const { return _losePitcherId; }
    void SetLosePitcherId(int value) { _losePitcherId = value; }
    int SavePitcherId() const { return _savePitcherId; }
    void SetSavePitcherId(int value) { _savePitcherId = value; }
    bool FeelTheSquezeAchievementViable() const;
    void SetFeelTheSquezeAchievementViable(bool viable);

    // Lineups. What is not there is null.

    std::shared_ptr<LineupCard> GetLineup(TeamSide side) const;
    // The side getters here go through GetLineup, which gives null for an invalid side instead of
    // consulting the setup. They look the card up on each call, so once the half inning has
    // changed the offence's card is the other team's.
    std::shared_ptr<LineupCard> HomeLineupCard() const { return GetLineup(TeamSide::Home); }
    std::shared_ptr<LineupCard> AwayLineupCard() const { return GetLineup(TeamSide::Away); }
    std::shared_ptr<LineupCard> GetOffenseLineup() const { return GetLineup(GetOffenseSide()); }
    std::shared_ptr<LineupCard> GetDefenseLineup() const { return GetLineup(GetDefenseSide()); }
    std::shared_ptr<LineupCard> MainUserLineupCard() const;
    std::shared_ptr<LineupCard> GetPlayerLineup(int playerId) const;
    TeamSide GetPlayerSide(int playerId) const;
    int GetTeamBatterIndex(TeamSide teamSide) const;
    // These two read the stored indices directly, home in slot 0 and away in slot 1.
    // GetTeamBatterIndex can differ from them, since batting practice may put its own index in
    // their place.
    int HomeTeamCurrentBatterIndex() const { return _currentBatterIndex[0]; }
    int AwayTeamCurrentBatterIndex() const { return _currentBatterIndex[1]; }
    // Changes the stored index alone and does not wrap it at the end of the order. While batting
    // practice forces a batter, the new value is not seen through GetTeamBatterIndex.
    void SetTeamBatterIndex(TeamSide side, int index) {
        _currentBatterIndex.at(static_cast<std::size_t>(side)) = index;
    }
    std::shared_ptr<BatterEntry> GetBatterEntry(int battingPos) const;
    std::shared_ptr<BatterEntry> GetCurrentBatterEntry() const;
    // The player's data according to the lineup, or null without a card or an entry.
    // CurrentBatter, in contrast, is the figure on the field, so one can be there while the other
    // is not.
    std::shared_ptr<PlayerData> GetCurrentBatter() const;
    std::shared_ptr<PitcherEntry> GetCurrentPitcherEntry() const;
    std::shared_ptr<PlayerData> GetCurrentPitcher() const;
    std::shared_ptr<PlayerEntry> GetCurrentFielderEntry(eDefensePosition defensePosition) const;
    bool CurrentPitcherHasFacedOneBatter() const;
    void SetCurrentPitcherHasFacedOneBatter(bool value);

    // The play in progress. The setters that are not inline also tell the online peer.

    bool WasBallPitched() const { return _play.wasBallPitched; }
    void SetWasBallPitched(bool value);
    bool DuringPickOffPlay() const { return _play.duringPickOffPlay; }
    void SetDuringPickOffPlay(bool value);
    bool StealAttemptOngoing() const { return _play.stealAttemptOngoing; }
    void SetStealAttemptOngoing(bool value);
    eHitType HitType() const { return _play.hitType; }
    void SetHitType(eHitType value);
    game::HitQuality HitQuality() const { return _play.hitQuality; }
    void SetHitQuality(game::HitQuality value);
    bool WasPitchCaught() const { return _play.wasPitchCaught; }
    void SetWasPitchCaught(bool value) { _play.wasPitchCaught = value; }
    // Not the same flag as DuringPickOffPlay. That one has a setter that tells the peer and is
    // checked by IsValidSubstitutionTiming; neither holds for this one.
    bool PickOff() const { return _play.pickOff; }
    void SetPickOff(bool value) { _play.pickOff = value; }
    bool FieldingMode() const { return _play.fieldingMode; }
    eDeadBallType DeadBallType() const { return _play.deadBallType; }
    void SetDeadBallType(eDeadBallType value) { _play.deadBallType = value; }
    bool WasBallTouchedByFielder() const { return _play.wasBallTouchedByFielder; }
    void SetWasBallTouchedByFielder(bool value) { _play.wasBallTouchedByFielder = value; }
    bool BatterCaughtOut() const { return _play.batterCaughtOut; }
    void SetBatterCaughtOut(bool value) { _play.batterCaughtOut = value; }
    bool InfieldFlyCalled() const { return _play.infieldFlyCalled; }
    void SetInfieldFlyCalled(bool value) { _play.infieldFlyCalled = value; }
    bool DidRunnerAdvance() const { return _play.didRunnerAdvance; }
    void SetDidRunnerAdvance(bool value) { _play.didRunnerAdvance = value; }
    bool WasFieldersChoice() const { return _play.wasFieldersChoice; }
    void SetWasFieldersChoice(bool value) { _play.wasFieldersChoice = value; }
    bool ClosePlayRunHasScored() const { return _play.closePlayRunHasScored; }
    void SetClosePlayRunHasScored(bool value) { _play.closePlayRunHasScored = value; }
    bool IsHomeRunSequencePlaying() const { return _play.isHomeRunSequencePlaying; }
    void SetIsHomeRunSequencePlaying(bool value) { _play.isHomeRunSequencePlaying = value; }
    bool GameInProgressForceEndPlay() const { return _play.gameInProgressForceEndPlay; }
    void SetGameInProgressForceEndPlay(bool value) { _play.gameInProgressForceEndPlay = value; }
    bool ActivatedInjuryNotification() const { return _play.activatedInjuryNotification; }
    void SetActivatedInjuryNotification(bool value) { _play.activatedInjuryNotification = value; }
    /// The runs of this play.
    int CurrentHomeRunTotal() const { return _play.currentHomeRunTotal; }
    void SetCurrentHomeRunTotal(int value) { _play.currentHomeRunTotal = value; }
    // This flag and the next three have readers but no setters. Outside code, apart from the
    // friends of the class, cannot change them directly and has to go through the operations of
    // the match.
    bool IsNoDoubter() const { return _play.isNoDoubter; }
    bool ForcedPitcherSub() const { return _play.forcedPitcherSub; }
    bool DidIntroCutscenePlay() const { return _play.didIntroCutscenePlay; }
    eThrowLocation ThrowTargetLocation() const { return _play.throwTargetLocation; }
    eDefensePosition PlayLocation() const { return _play.playLocation; }
    void SetPlayLocation(eDefensePosition value) { _play.playLocation = value; }
    const engine::Ref<Fielder>& BestCatcher() const { return _play.bestCatcher; }
    // Stores the man and not his position. BestCatcherPosition is a separate value that is not
    // derived from him, so set the two together or they may name different fielders.
    void SetBestCatcher(engine::Ref<Fielder> value) { _play.bestCatcher = std::move(value); }
    eDefensePosition BestCatcherPosition() const { return _play.bestCatcherPosition; }
    void SetBestCatcherPosition(eDefensePosition value) { _play.bestCatcherPosition = value; }

    // These are public and written without a setter: an assignment raises no event and sends
    // nothing to the peer. They live outside _play, so replacing that record would not clear them.
    bool HasBallTouchedGround = false;
    bool NotAllStealsAreWalks = false;
    bool CurrentCatchIsPickOff = false;
    bool ScoreboardTransitionOutComplete = false;
    bool bigGrabPossible = false;
    int mostRecentHomeRunRBIs = 0;

    // Being hit is not stored by itself but read from the hit type. Putting the type back to None
    // withdraws this answer and that of WasBallBunted together, and a bunt counts as a hit ball.
    bool WasBallHit() const { return _play.hitType != eHitType::None; }
    bool WasBallBunted() const { return _play.hitType == eHitType::Bunt; }
    // The three questions read one value, so a ball cannot be foul and a home run at once, and
    // either of those implies that it is dead.
    bool IsBallDead() const { return _play.deadBallType != eDeadBallType::None; }
    bool IsBallFoul() const { return _play.deadBallType == eDeadBallType::Foul; }
    bool IsBallHomeRun() const { return _play.deadBallType == eDeadBallType::HomeRun; }
    bool IsFoulTipPossible() const;
    bool IsFoulTip() const;
    bool IsFoulTipOrPossibleFoulTip() const { return IsFoulTip() || IsFoulTipPossible(); }
    bool IsExtremeFoul() const;
    bool IsBatterWalking() const;
    /// Without a fielder these two ask about the best catcher.
    bool IsFlyOutLikely(const Fielder* bestCatcher = nullptr) const;
    bool CantLoseByRunning(const Fielder* bestCatcher = nullptr) const;
    bool IsFlyOutPossible() const;
    /// Whether runners must tag up.
    bool SacrificeMode() const;
    bool SacrificeFly() const;
    bool SacrificeBunt() const;
    bool IsRunnerAtLocation(eBaseType baseType) const;
    bool NeedToRestrictThirdBaseman() const;
    bool IsThereACutoffFielder() const;
    int CalculateGameIntensity() const;
    float GetThrowTimeToLocation(engine::Vec3 target, float throwSpeed) const;

    // A bare permission for the button. Whether the moment itself allows a change is a different
    // question, answered by IsValidSubstitutionTiming, and neither of the two consults the other.
    bool IsSubstitutionButtonPressAllowed() const { return _isSubstitutionButtonPressAllowed; }
    void SetIsSubstitutionButtonPressAllowed(bool value) { _isSubstitutionButtonPressAllowed = value; }
    bool IsPauseButtonPressAllowed() const;
    void SetIsPauseButtonPressAllowed(bool allowed);
    bool IsValidSubstitutionTiming() const;
    bool IsValidPauseTiming() const;

    // The clock of the match.

    void StartTimer();
    void ResetTimer();
    void StopTimer();
    std::string GetElapsedHour() const;
    std::string GetElapsedMinutes() const;

    // Setup, creation and teardown.

    void SetupBallGame() { Setup(); }
    void Setup();
    void Unsetup();
    bool InUnsetup() const { return _inUnsetup; }
    bool IsCreating() const { return _isCreating; }
    // A plain flag: setting it neither starts a creation nor stops one. The same goes for
    // SetIsDestroying.
    void SetIsCreating(bool value) { _isCreating = value; }
    bool IsDestroying() const { return _isDestroying; }
    void SetIsDestroying(bool value) { _isDestroying = value; }
    bool IsNewGame() const { return _isNewGame; }
    bool IsRestoringInProgressGame() const { return _isRestoringInProgressGame; }
    void InitNextAtBat();
    void RecreateBatter();
    void HandleObjectsCreation(bool newGame, bool newHalfInning, bool newBatter);
    void HandleObjectsDestruction(bool gameEnd, bool newHalfInning);
    /// Keeps the batting order as it is before a tutorial, and brings it back afterwards.
    void SaveBlackboardData();
    void RestoreBlackboardData();
    void PlayIntroAnim(std::function<void()> callback);
    void ResetHeadJoints(std::span<const eDefensePosition> defensivePositions);
    void ToggleHeadCorrection(std::span<const eDefensePosition> defensivePositions, bool enabled, bool applyToRunners);
    void SetFlareBlockColliders(bool enableRunnerColliders, Runner* hrRunner);
    /// A night park, or a derby: where figures filmed close up stand between the floodlights and the camera.
    static bool IsFlareBlockingScene();
    // Raises the event and nothing more. The work is done in the handlers, so a figure that has
    // not subscribed is left as it is.
    void ResetAnimations() { OnAnimationReset.Raise(); }
    /// Follows the camera's changes of shot from setup to teardown, to show or hide the mound with them.
    void AddOnCameraModeChanged();
    // Drops the whole set of camera subscriptions, so a further handler kept in _cameraEvents
    // would end with it.
    void RemoveOnCameraModeChanged() { _cameraEvents.Clear(); }

    // From one play to the next.

    engine::Routine ResetPlay();
    void FinishedInitializing();
    void StartPlay();
    void OnIntroSplineEnded();
    bool CheckPlayEnd();
    /// Ends the play, after the home-run sequence if there is one, and then calls back. Ignored while an end is
    /// pending.
    void EndPlay(std::function<void()> onEndPlay);
    /// Books the play and moves the game on.
    void EndPlay();
    void EndPlayAndClearCallback();
    void HomeRunCutsceneFinished();
    void DispatchPlayHomeRunSequence();
    void EndHalfInning();
    void ChangeHalfInning();
    void DispatchIntroStarted();
    void DispatchBetweenHalfInningStarted();
    void TriggerScreenWipeOnClient();
    void TransitionOutScoreboard();
    void DispatchScoreboardTransitionOutComplete();
    // The two steps of the outro are bare events here: these calls neither change the state nor
    // tell the peer.
    void DispatchOutroStarted() { OnOutroStarted.Raise(); }
    void DispatchOutroDone() { OnOutroDone.Raise(); }
    /// Takes the figures out of sight of the scoreboard camera.
    void LowerFigures(bool includingFielders);

    // The end of the game.

    eGameOverType GameOverType() const { return _gameOverType; }
    void SetGameOverType(eGameOverType value) { _gameOverType = value; }
    // Reads the stored verdict. GetGameOverType works out a fresh one, so after the deciding run
    // the two can differ until the result has been stored.
    bool IsGameOver() const { return _gameOverType != eGameOverType::GameIsNotOver; }
    eForfeitType ForfeitType() const { return _forfeitType; }
    bool IsForceWinEnabled() const { return _isForceWinEnabled; }
    /// What the rules say now; changes nothing.
    eGameOverType GetGameOverType() const;
    TeamSide GetWinningTeam() const;
    void EndGame();
    void EndGame(eGameOverType gameEndType);
    void FinallyEndGame();
    void ForceForfeit(eForfeitType forfeitType, bool otherIsWinner);
    void ShowEndOfGameScoreboard();
    void DispatchGameFinished();
    void DispatchLeaveGame();
    void OnQuitFromMenu();

    // Saving and continuing an unfinished match.

    /// The main user's record for this mode, or null.
    static std::shared_ptr<game::GameInProgress> SavedMatch();
    void UpdateDataForGameInProgress();
    void TryUpdateDataForGameInProgress();
    void UpdateAutosave();
    /// Saves the match as a change of players leaves it, if it stands between pitches: the next save would come
    /// only at the reset after the next pitch, and a save asked for while that pitch is in the air keeps the last.
    void UpdateAutosaveAfterSubstitution();
    /// The autosave of a reset, made a few frames into the play that follows it, before its first pitch: the
    /// reset's own frame is the dearest of all, and what the save holds does not change in between. Its match time
    /// is the reset's. Any other autosave in between makes this one.
    void UpdateAutosaveAfterReset();
    /// Makes the reset's autosave at once if it is still to come, as a pitch begins: the pitch tires the pitcher.
    void MakeResetAutosaveIfDue();
    void DispatchTriggerAutosave(std::function<void()> callback, bool isValid);
    void CacheGameInProgress();
    engine::Routine RestoreInProgressGame();

    // Pitch and swing.

    void DispatchPitchStarted();
    // The match receives a share in the pitch, while OnPitch hands its listeners a bare pointer
    // that keeps nothing alive. A listener that needs the pitch later has to copy what it wants
    // from it.
    void DispatchPitch(std::shared_ptr<PitchData> pitch);
    void NotifyPitchMotionStarted() { OnPitchMotionStarted.Raise(); }
    void DispatchBallPitched();
    void DispatchEarlySwing(engine::Node* ball);
    void DispatchLateSwing(engine::Node* ball);
    // A swing and a checked swing lead to the same step, and OnReadyToCallPitch is not told which
    // of them it was. Handle a difference between the two before making these calls.
    void OnBatterSwung() { OnReadyToCallPitch(); }
    void OnBatterCheckedSwing() { OnReadyToCallPitch(); }
    void DispatchPitchCaught(Fielder* ballCatcher);
    void OnReadyToCallPitch();
    void DispatchPitchResult(PlayResult pitchResult);
    void DispatchStrikeCountChanged(eStrikeCountChange change, bool foul, const PitchData* pitchData);
    void DispatchFoulBall();
    void DispatchFoulTip();
    void DispatchHitByPitch();
    void DispatchBallDead(eDeadBallType deadBallType);
    void OnAutomaticPitch();
    void DropBat(Runner* runner, int dropId);
    void ResetDropBat();

    // The batted ball and its catch.

    void DispatchBallHit(eHitType hitType, game::HitQuality hitQuality, bool hittingOrGoingNearFoulPole);
    void DispatchBallFellInPlay();
    void DispatchBallHasTouchedGround();
    void SetReactionTimeDelay(std::span<Fielder* const> fielders);
    void FindBestCatcher(const std::vector<Fielder*>& fielderList, bool onHit);
    void DispatchBestCatcherChanged();
    void DispatchBallPreCaught(Fielder* ballCatcher, bool isBareHandedCatch, float time);
    void DispatchBallCaught(Fielder* ballCatcher, bool isBareHandedCatch);
    // Just raises the event. The match records nothing here, so what follows the end of a catch is
    // in the hands of the listeners.
    void DispatchCatchEnded(Fielder* ballCatcher) { OnBallCatchEnded.Raise(ballCatcher); }
    void DispatchBallMissedCatch() { OnBallMissed.Raise(); }
    // Mind the order of the flags: this takes ballTouched, isError, isStunned, while OnCatchFailed
    // carries isError, isStunned, ballTouched. All three are bool, so a mix-up compiles.
    void DispatchCatchFailed(Fielder* failedFielder, bool ballTouched, bool isError, bool isStunned);
    void DispatchReassignPlaybookActions(Fielder* failedFielder);
    void ResetAllCatches();
    void RecalculateAllCatches();
    void DispatchFocusedFielderChanged(Fielder* fielder, bool coverUncoveredBases);
    // The agent is passed on and not remembered here. The match therefore cannot be asked who is
    // under forced control, and the release has to name the agent again.
    void DispatchForceAIControll(ZarvoAgent* agent) { OnForceAIControll.Raise(agent); }
    void DispatchReleaseAIControll(ZarvoAgent* agent) { OnReleaseAIControll.Raise(agent); }
    // Both settings are announced and not stored by these calls, so a listener has to keep the
    // value that it was given.
    void DispatchAssistedFielding(bool assistedFielding) { OnSetAssistedFielding.Raise(assistedFielding); }
    void DispatchAutomaticFielding(bool automaticFielding) { OnSetAutomaticFielding.Raise(automaticFielding); }

    // Throws and support.

    void EnableFieldingMode(bool enable, bool stealing, bool lowBall, bool pickoff);
    void DispatchPickOffIntent(eThrowLocation loc);
    void DispatchPickOffPerformed(eThrowLocation location);
    // OnBallThrownAttempt has room for the thrower, the receiver, the kind of throw and the time
    // of the catch. The location, the catch side, the lead and the tag data are not among its
    // arguments, so a listener that needs them must get them in another way.
    void DispatchBallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowLocation location, float catchTime,
                                   eThrowType throwType, eCatchSide catchSide, bool isLeadingThrow,
                                   const ThrowCatchTagData* catchAnimData);
    void DispatchBallThrown(eThrowLocation throwLocation, eThrowType throwType) {
        OnBallThrown.Raise(throwLocation, throwType);
    }
    void DispatchThrownBallMissedTarget(eThrowLocation throwLocation);
    void DispatchFielderTagBase(Fielder* fielder, eThrowLocation tagLocation) {
        OnFielderTagBase.Raise(fielder, tagLocation);
    }
    void DispatchFielderIsCutoff(Fielder* fielder) { OnFielderIsCutoff.Raise(fielder); }
    void ReassignSupportPositions();
    void RecalculateSupportCatches();
    void CheckSupportNeedsCatches();

    // Running, outs and runs.

    void RecordOut(Baserunner* runner, eOutType outType);
    void SafeRunner(Baserunner* runner, eBaseType baseType);
    void DispatchOffenseEvent(eOffenseEvent offenseEvent);
    void DispatchBatterReachedNewBase(eBaseType baseType);
    void DispatchHomeRun();
    void DispatchGroundRuleDouble();
    void DispatchInfieldFlyRule();
    void DispatchRunScored(std::span<const RunInfo> runsInfo);
    // inputDriven is not among the arguments of OnStealAttempt, so its listeners cannot learn from
    // the event whether a user asked for the steal.
    void DispatchStealAttempt(eBaseType baseType, Runner* runner, bool inputDriven);
    // The three flags stand in the order of those of OnRunToNextBase, where the last is called
    // takeDouble and not veer.
    void DispatchRunToNextBase(Runner* runner, bool inputDriven, bool steal, bool veer);
    void DispatchReturnToPreviousBase(Runner* runner, eThrowLocation location, bool inputDriven);
    // The run-down operations take a Runner, but their events carry a Baserunner, so a listener
    // sees him through the defence's view.
    void DispatchRunDownStarted(eBaseType firstBase, eBaseType nextBase, Runner* runner);
    void DispatchRunDownEnded(Runner* runner);
    void DispatchRunDownThrowPointReached(eBaseType fromBase, eBaseType targetBase);
    // Names the fielder by his position. Nothing is checked here: neither that a man plays there
    // nor that the base is still uncovered.
    void DispatchRunDownDefendBase(eDefensePosition fielder, eBaseType baseType) {
        OnDefendBase.Raise(fielder, baseType);
    }
    // Announces the touch alone. A run, a safe call and a further advance are separate operations
    // of their own.
    void DispatchRunnerTouchedBase(Runner* runner, eBaseType baseType) { OnRunnerTouchedBase.Raise(runner, baseType); }

    // Substitutions and injuries. Who may come in is decided elsewhere: these check nothing.

    void ReplaceBatter(std::shared_ptr<PlayerData> replacementBatter);
    void ReplaceBatterWithPitcher(std::shared_ptr<PlayerData> replacementBatter);
    void ReplacePitcher(std::shared_ptr<PlayerData> replacementPitcher);
    void ReplacePitcherWhileOnOffense(std::shared_ptr<PlayerData> replacementPitcher);
    void ReplaceFielder(int battingPos, std::shared_ptr<PlayerData> replacementFielder);
    void ReplaceFielderWithPitcher(int battingPos, std::shared_ptr<PlayerData> replacementFielder);
    void ReplaceBattingLineupEntry(int battingPos, std::shared_ptr<PlayerData> replacementBatter);
    void ReplaceBattingLineupEntryWithPitcher(int battingPos, std::shared_ptr<PlayerData> replacementBatter);
    void ReplaceRunner(eBaseType baseType, int battingPos, std::shared_ptr<PlayerData> replacement);
    void ReplaceRunnerWithPitcher(eBaseType baseType, int battingPos, std::shared_ptr<PlayerData> replacement);
    void SwitchPlayerFieldPositions(TeamSide sideSwapping, eZarvoTeamPosition player1, eZarvoTeamPosition player2,
                                    bool useDH);
    // The pointer is moved on into the event. No check is made, so a null choice would reach the
    // listeners as it is.
    void DispatchOnAiPitcherSelect(std::shared_ptr<PlayerData> playerToUse) {
        OnAiPitcherSelect.Raise(std::move(playerToUse));
    }
    void DispatchOnAiBatterSelect(std::shared_ptr<PlayerData> playerToUse) {
        OnAiBatterSelect.Raise(std::move(playerToUse));
    }
    void DispatchOnForceAIPitcherSelect() { OnForceAIPitcherSelect.Raise(); }
    void DispatchAiBatterReadyToListen() { OnAiBatterReadyToListen.Raise(); }
    void DispatchAiSubReadyToListen() { OnAiSubReadyToListen.Raise(); }
    void SetPlayerInjury(TeamSide side, std::shared_ptr<PlayerInjury> fromGame);
    void DispatchOnInjuryNotification(int contextUid, std::shared_ptr<PlayerData> injured, int battingPosition,
                                      eBaseType runnerBase, std::shared_ptr<PlayerData> playerToUse);
    void DispatchOnInjuryQuickSub(int contextUid, std::shared_ptr<PlayerData> injured, int battingPosition,
                                  eBaseType runnerBase);
    void OnAiInjuryNotificationDismissed();

    // Online play. The device whose user bats simulates; the other observes.

    bool IsMultiplayer() const;
    // False from the start, so a match without a peer does not count as an observer. That is why
    // SendServerToClientRPC also has to ask IsMultiplayer before it sends.
    bool IsNetworkObserver() const { return _isNetworkObserver; }
    void SetIsNetworkObserver(bool value) { _isNetworkObserver = value; }
    /// Whether this device only mirrors a connected match.
    bool IsDummy() const;
    bool IsMultiplayerAborted() const { return _isMultiplayerAborted; }
    void SetIsMultiplayerAborted(bool value) { _isMultiplayerAborted = value; }

    /// Calls a method of the peer's match object, from either device.
    template <class... Args>
    void SendRPC(std::string_view name, const Args&... args) {
        // The arguments are packed here, where their types are known, and SendPackedRPC does the
        // rest without being a template. The method is named by a string, so a misspelt or renamed
        // one still compiles: change the name on the receiving side as well.
        SendPackedRPC(name, engine::MakeRemoteArguments(args...));
    }

    /// The same, but only from the simulating device of a multiplayer match.
    template <class... Args>
    void SendServerToClientRPC(std::string_view name, const Args&... args) {
        // An observer fails the first test. This keeps a mirrored call from being sent back when
        // the same method runs on the receiving device. Without a multiplayer match nothing is
        // sent, so callers need no test of their own.
        if (!_isNetworkObserver && IsMultiplayer()) {
            SendRPC(name, args...);
        }
    }

    /// The same again, for records that also exist outside a match.
    template <class... Args>
    static void MirrorToClient(std::string_view name, const Args&... args) {
        // IsValid comes first, because there may be no instance to call. Outside a match the
        // message is dropped without an error.
        if (IsValid()) {
            Instance()->SendServerToClientRPC(name, args...);
        }
    }

    void SetNetworkViewID(engine::NetworkViewId viewId);
    void UnsetNetworkViewID();
    // Writer and reader are two ends of one stream. What is written here has to be read by
    // DeserializeNetworkView in the same order and with the same types, or the values after the
    // first difference are misread.
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    bool StateSyncRequired() const override { return true; }
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::BallGameModel; }
    // With one match object to a scene there are no others of its type to number, so a constant is
    // enough.
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

    // Switches of the debug menu and of the practice mode. MatchCheats works them.

    bool AlwaysPitchStraight() const { return _cheats.alwaysPitchStraight; }
    void SetAlwaysPitchStraight(bool value) { _cheats.alwaysPitchStraight = value; }
    bool BatterDontMove() const { return _cheats.batterDontMove; }
    void SetBatterDontMove(bool value) { _cheats.batterDontMove = value; }
    bool BatterAlwaysHitTheBall() const { return _cheats.batterAlwaysHitTheBall; }
    void SetBatterAlwaysHitTheBall(bool value) { _cheats.batterAlwaysHitTheBall = value; }
    bool BatterNoSwing() const { return _cheats.batterNoSwing; }
    void SetBatterNoSwing(bool value) { _cheats.batterNoSwing = value; }
    bool AlwaysThrowStrikes() const { return _cheats.alwaysThrowStrikes; }
    // Strikes and balls are two independent switches: turning one on through its setter leaves the
    // other as it was, so both can be set at once.
    void SetAlwaysThrowStrikes(bool value) { _cheats.alwaysThrowStrikes = value; }
    bool AlwaysThrowBalls() const { return _cheats.alwaysThrowBalls; }
    void SetAlwaysThrowBalls(bool value) { _cheats.alwaysThrowBalls = value; }
    bool AlwaysFielderDiveCatch() const { return _cheats.alwaysFielderDiveCatch; }
    void SetAlwaysFielderDiveCatch(bool value) { _cheats.alwaysFielderDiveCatch = value; }
    bool AlwaysStealCheat() const { return _cheats.alwaysStealCheat; }
    void SetAlwaysStealCheat(bool value) { _cheats.alwaysStealCheat = value; }
    bool AlwaysErrorCheat() const { return _cheats.alwaysErrorCheat; }
    void SetAlwaysErrorCheat(bool value) { _cheats.alwaysErrorCheat = value; }
    bool InfiniteFieldingCheat() const { return _cheats.infiniteFieldingCheat; }
    void SetInfiniteFieldingCheat(bool value) { _cheats.infiniteFieldingCheat = value; }
    bool NoEndHalfInning() const { return _cheats.noEndHalfInning; }
    // Read by IsHalfInningOver, which then answers no whatever the number of outs.
    void SetNoEndHalfInning(bool value) { _cheats.noEndHalfInning = value; }
    bool NoAIFielderReactionCheat() const { return _cheats.noAIFielderReactionCheat; }
    void SetNoAIFielderReactionCheat(bool value) { _cheats.noAIFielderReactionCheat = value; }
    bool ShowInfoTip() const { return _cheats.showInfoTip; }
    void SetShowInfoTip(bool value) { _cheats.showInfoTip = value; }
    bool ShowFielderAnimationStates() const { return _cheats.showFielderAnimationStates; }
    void SetShowFielderAnimationStates(bool value) { _cheats.showFielderAnimationStates = value; }
    bool ShowPitcherSubDebugInfo() const { return _cheats.showPitcherSubDebugInfo; }
    void SetShowPitcherSubDebugInfo(bool value) { _cheats.showPitcherSubDebugInfo = value; }
    bool ShowHRStatChangesDebug() const { return _cheats.showStatsChangesDebug; }
    void SetShowHRStatChangesDebug(bool value) { _cheats.showStatsChangesDebug = value; }
    // Turns the stored count from 0 into the customary one: a stored 0 is given as 1 and a stored
    // 8 as 9.
    int CurrentInningCheat() const { return _inning + 1; }
    // Both wins go through ForceWin, which is private; these two are the way in for ordinary
    // outside code.
    void HomeTeamWins() { ForceWin(TeamSide::Home); }
    void AwayTeamWins() { ForceWin(TeamSide::Away); }

    // The labels of the page "Ball game". A toggle's label is also its row in the debug menu's table of switches.
    static constexpr const char* kEndPlay = "End Play";
    static constexpr const char* kEndHalfInning = "End half inning";
    static constexpr const char* kAlwaysThrowStrikes = "Always throw strikes";
    static constexpr const char* kAlwaysThrowBalls = "Always throw balls";
    static constexpr const char* kAlwaysHitHomeRun = "Always hit homerun";
    static constexpr const char* kAlwaysHit = "Always hit";
    static constexpr const char* kAlwaysHitPitcherLineDrive = "Always hit pitcher line drive";
    // Because the text of a toggle also identifies its row, refer to the constant and do not
    // repeat the words elsewhere. A copy would stop matching after a change of wording.
    static constexpr const char* kInfiniteFielding = "Toggle Infinite Fielding";
    static constexpr const char* kNoEndHalfInning = "Toggle No End Half Inning";
    static constexpr const char* kFielderInfoTips = "Toggle Fielder Info Tips";
    static constexpr const char* kIncNumberOuts = "Inc number outs";
    static constexpr const char* kDecNumberOuts = "Dec number outs";
    static constexpr const char* kRunnerWalk = "Runner walk";
    static constexpr const char* kReplayIntroSequence = "Replay Intro Sequence Spline";
    static constexpr const char* kHomeTeamWins = "Home team wins";
    static constexpr const char* kAwayTeamWins = "Away team wins";
    static constexpr const char* kAlwaysSteal = "Toggle AI Runner Always Steal";
    static constexpr const char* kAlwaysError = "Toggle Fielding Always Error";
    static constexpr const char* kPitcherSubInfo = "Toggle Debug Menu Pitcher Sub Info";
    static constexpr const char* kPlayerStatChanges = "Toggle Debug Menu Player Stat Changes";
    static constexpr const char* kBatterNoSwing = "Toggle Batter No Swing";
    static constexpr const char* kBatterDontMove = "Batter don't move";
    static constexpr const char* kAlwaysPitchStraight = "Always pitch straight";
    static constexpr const char* kNoAIFielderReaction = "Toggle No AI Fielder Reaction";
    static constexpr const char* kFielderAnimationStates = "Show Fielder Animation States";
    static constexpr const char* kAlwaysFielderDiveCatch = "Fielders Always Dive Catch";

    // The page "Ball game", in the order of its entries (roles/ball_game_model_cheats.cpp).
    void DebugMenuEndPlay();
    void EndHalfInningCheat();
    void ToggleAlwaysThrowStrikes();
    void ToggleAlwaysThrowBalls();
    void ToggleAlwaysHitHomeRun();
    void ToggleAlwaysHit();
    void ToggleAlwaysHitPitcherLineDrive();
    void ToggleInfiniteFielding();
    void ToggleNoEndHalfInning();
    void ToggleInfoTips();
    void IncNumberOutsCheat();
    void DecNumberOutsCheat();
    void BaseOnBallCheat();
    void ReplayIntroSequence();
    void HomeRunCutscene() {}
    void ToggleAlwaysSteal();
    void ToggleAlwaysError();
    void ToggleShowDebugMenuPitcherSubInfo();
    void ToggleShowDebugMenuStatChanges();
    void ToggleBatterNoSwing();
    void AddOneRunAwayTeam();
    void AddOneRunLocalTeam();
    void ToggleBatterDontMove();
    void ToggleAlwaysPitchStraight();
    void IncrementInning();
    void ToggleNoAIFielderReaction();
    void TriggerAiSubstitution();
    void Cheat_DepletePitcherStamina();
    void ToggleDebugHitLeftFoulPole();
    void ToggleDebugHitRightFoulPole();
    void ToggleFielderAnimationStates();
    void ToggleFieldersAlwaysDiveCatch();

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The friends can reach private members directly, so look at them too before renaming a
    // private field or changing what it means.
    friend struct MatchCheats;
    /// Receives the peer's calls, and checks them.
    friend class BallGameRemoteCalls;

    using Request = std::shared_ptr<CreationRequest>;

    // ball_game_model.cpp and roles/ball_game_model_participants.cpp
    int ParticipantCount() const;
    float ElapsedSeconds() const;
    bool IsHitStillInTheAir() const;
    template <class T>
    void SetMirrored(T& field, T value, std::string_view call);
    const DifficultyData& UserDifficultyData(eAiDifficulty difficulty) const;

    // ball_game_model_online.cpp
    void SendPackedRPC(std::string_view name, const engine::RemoteArguments& arguments);
    bool HasLostConnection() const;
    void UpdateNetworkRole();
    void GenerateNetworkViewIDs();

    // roles/ball_game_model_setup.cpp
    void ResetMatchFlags();
    void CreateSnapshot();
    void TakeOverSavedMatch();
    void SetUpInning();
    void RestoreLineScore();
    void BookStarters();
    void DispatchFieldingControl();
    void ChooseUniforms();
    engine::Routine LoadUniforms();
    static bool IsNightScene();
    void AdjustNightLight();
    void CreateFieldCollision();
    void ResetSubstitutionControllers();
    engine::Routine RunUnsetup();
    void UnsetupBarrier();
    engine::Routine UnsetupRoutine();

    // roles/ball_game_model_creation.cpp
    void CreateObjects(Request request);
    void OnObjectsCreatedBarrier(Request request);
    engine::Routine AssignObjects(Request request);
    void AssignRunners(const CreationRequest& request);
    void AssignRestoredRunners(const CreationRequest& request);
    engine::Routine WaitForAssembly(Request request);
    bool DiscardIfLeft(const CreationRequest& request);
    void OnCharactersSetupCompleted(Request request);
    void CreateDispatchers();
    engine::Routine AddRestoredRunners(Request request);
    void OnCreationCompleted();
    void CompleteInstantiation();
    void OpenReadyBarrier();
    void QueueForDestruction(engine::Component* object);
    void OnDestructionCompleted();
    engine::Routine FinishNewBatter();
    engine::Routine AnnounceAfterCreation(std::function<void()> announce);

    // roles/ball_game_model_reset.cpp
    void BeginReset(eBallGameState state);
    void ClearPlayFlags();
    void PrepareNextAtBat();
    engine::Routine WaitForClientSync();
    engine::Routine AutosaveAfterReset();
    // The overloads with a duration let the caller supply the match time. A save that is made some
    // frames late can in this way bear the time of its reset and not that of the moment when it is
    // written.
    void UpdateDataForGameInProgress(float duration);
    void UpdateAutosave(float duration);
    engine::Routine WaitForForcedPitcherSub();
    engine::RoutineHandle TransitionCamera(bool isBatCutoff);
    void OpenResetPlayBarrier(bool wasHomeRun);
    void OnResetPlayBarrier(const ResetPlayBarrierData& data);
    void OnHomeRunWipeDone();
    void OpenRestoreBarrier();
    void OnRestoreGameInProgressBarrier();
    engine::Routine ResetAnimationsThenEverythingElse(bool isRestoringInProgressGame);
    void SendPlayReset(bool newBatter);
    void AskForPitcher();
    bool IsBetweenPitches() const;
    bool MayResumePlay() const;
    void SaveTeamData(TeamSide side);
    void SaveInningData();

    // roles/ball_game_model_flow.cpp
    void StartFirstPlayOfHalfInning();
    void AnnouncePlayStarted();
    // Not const, although it is phrased as a question: treat a call as a step in ending the play
    // and not as a free query.
    bool IsPlaySettled();
    /// Whether each of them stands where he stood at the last call, and the same men are on the field.
    bool HaveRunnersStoodStill(const std::vector<Runner*>& runners);
    bool IsBallOutOfThePark() const;
    /// False when the play has already been booked.
    bool BookPlay();
    void AdvanceBattingOrder();
    void ResetWipe(bool doWipeReset);
    void ScheduleHomeRunSequence();
    void CancelHomeRunSequence();
    void ExecuteHomeRunSequenceTasks(float deltaTime);
    void OnCameraModeChanged(CameraMode mode);
    void TriggerForfeit(TeamSide teamSideWhoForfeit, eForfeitType forfeitType);
    void SyncScoreboard();
    void AnnounceGameOver(TeamSide winningSide, eForfeitType forfeitType);
    void FillLastGameStatistics();
    void ForceWin(TeamSide side);

    // roles/ball_game_model_pitch.cpp, _fielding.cpp and _running.cpp
    void RecordFoulBall();
    void DisplayFoulText();
    bool IsNoDoubterPath() const;
    void StartNoDoubter();
    void ArmExtremeFoul();
    void SendDefenceAfterHit();
    engine::Routine TranslateToHand(engine::Ref<Fielder> ballCatcher, bool isBareHandedCatch, float time);
    void OnBallTouched(bool caught);
    void PutBallInPlay();
    void RecoverFromDrop(Fielder& failedFielder, bool isError);
    void RecoverFromMiss(Fielder& failedFielder, bool isError);
    void FocusBestCatcher();
    void DispatchBallThrownAttemptResult(eDefensePosition thrower, eDefensePosition receiver, eThrowType throwType,
                                         float catchTime);
    std::vector<Fielder*> GetSupport() const;
    // Works on the caller's list in place and is const towards the match. GetSupport returns its
    // list by value, so reordering that one disturbs nobody else.
    void DetermineSupportOrder(std::vector<Fielder*>& supports) const;
    void SetSupportingFielderPositions(std::span<Fielder* const> supportFielders);
    void ProcessBattingPracticeOutMode();
    Runner* RunnerOfOffenseEvent(eOffenseEvent offenseEvent) const;
    void ClearCoveringFielders();

    // roles/ball_game_model_substitutions.cpp
    void ReplaceBatterInPlay(const std::shared_ptr<PlayerData>& newcomer);
    void DoReplacePitcherWhileOnOffense(const std::shared_ptr<PlayerData>& newcomer);
    void DoReplaceFielder(int battingPos, const std::shared_ptr<PlayerData>& newcomer, bool isPitcher);
    void DoReplaceBattingLineupEntry(int battingPos, const std::shared_ptr<PlayerData>& newcomer, bool isPitcher);
    void DoReplaceRunner(eBaseType baseType, int battingPos, const std::shared_ptr<PlayerData>& newcomer,
                         bool isPitcher);
    void DoSwitchPlayerFieldPositions(TeamSide sideSwapping, eZarvoTeamPosition player1, eZarvoTeamPosition player2,
                                      bool useDH);
    void DoSetPlayerInjury(TeamSide side, const std::shared_ptr<PlayerInjury>& fromGame);

    // Has to be filled before the match is asked for a value: the records in it are pointers that
    // the getters for difficulty and ranked delays dereference without a test.
    MatchTuning _tuning;
    engine::Ref<engine::BoxCollider> _strikeZoneCollider;
    std::vector<engine::Ref<engine::Node>> _defenseDefaultPositions;
    // Runs parallel to the default positions: the same index stands for the same defensive
    // position in both lists.
    std::vector<engine::Ref<engine::Node>> _defensePositionsWithRunnerOn;
    std::vector<engine::Ref<engine::Node>> _defaultUmpireTransforms;
    // The fielders' and the runners' marks at the bases are kept apart. GetBasePosition reads the
    // fielders', so moving the runners' marks does not change its answer.
    std::vector<engine::Ref<engine::Node>> _fielderBasePositions;
    std::vector<engine::Ref<engine::Node>> _runnerBasePositions;
    /// How far from his base a fielder covering it in a run-down stands: the near spot, then the far one.
    std::array<float, 2> _coverDistanceFromBase = {3.0f, 6.0f};
    engine::Ref<engine::Node> _leftHandedBatterPosition;
    engine::Ref<engine::Node> _rightHandedBatterPosition;
    engine::Ref<ExtremeFoulDetector> _extremeFoulDetector;
    engine::Ref<ExtremeFoulDelays> _extremeFoulDelays;
    engine::Ref<engine::TimelinePlayer> _playableDirector;
    engine::Ref<game::ChangeTimeOfDay> _changeTimeOfDay;
    engine::Ref<game::Vozazezi> _vozazezi;
    std::vector<engine::Ref<Base>> _bases;
    std::shared_ptr<game::BatterBoxes> _batterBoxes;
    engine::Ref<VozazeziBatDrop> _droppedBat;
    std::shared_ptr<game::RunnerCollection> _runnerCollection;
    std::shared_ptr<game::FielderCollection> _fielderCollection;
    std::shared_ptr<game::UmpireCollection> _umpireCollection;
    std::shared_ptr<game::RunnerDispatcher> _runnerDispatcher;
    std::shared_ptr<game::FielderDispatcher> _fielderDispatcher;
    std::shared_ptr<game::UmpireDispatcher> _umpireDispatcher;
    std::shared_ptr<AIPitcherSubstitutionController> _aiPitcherSubstitutionController;
    std::shared_ptr<AIBatterSubstitionController> _aiBatterSubstitutionController;
    std::shared_ptr<AISubstitionController> _aiSubstitutionController;
    std::shared_ptr<game::OfficialScorer> _officialScorer;
    std::shared_ptr<game::InjuryTracker> _injuryTracker;
    std::shared_ptr<game::GameInProgress> _gameInProgress;
    std::vector<engine::Ref<ISimulationObject>> _simulationObjects;
    // On a new object PlayActive, IsUnderWay and DispatchersShouldRun therefore answer no until a
    // state has been set.
    eBallGameState _state = eBallGameState::Uninitialized;
    std::shared_ptr<GameScore> _score;
    std::shared_ptr<AtBat> _currentAtBat;
    int _inning = 0;
    // A new match object stands in the top half, so the away team is the offence and the home team
    // the defence from the start.
    eInningSide _inningSide = eInningSide::Top;
    int _outs = 0;
    // Kept apart from _setupNewBatter. A new half inning by itself makes IsNewAtBatRequired answer
    // yes, while the flag for a new batter is not looked at there.
    bool _setupNewHalfInning = false;
    bool _setupNewBatter = false;
    int _winPitcherId = 0;
    int _losePitcherId = 0;
    int _savePitcherId = 0;
    // A value that concerns a single play belongs in this record with the others. A field added to
    // the class itself would have to be cleared on its own.
    PlayInProgress _play;
    bool _isSubstitutionButtonPressAllowed = false;
    bool _inUnsetup = false;
    bool _isCreating = false;
    bool _isDestroying = false;
    bool _isNewGame = false;
    bool _isRestoringInProgressGame = false;
    // IsGameOver compares with GameIsNotOver, so a different value of whatever kind counts as an
    // ending. The forfeit type is stored beside it and is not consulted there.
    eGameOverType _gameOverType = eGameOverType::GameIsNotOver;
    eForfeitType _forfeitType = eForfeitType::NotForfeit;
    bool _isForceWinEnabled = false;
    bool _isNetworkObserver = false;
    bool _isMultiplayerAborted = false;
    MatchCheatSwitches _cheats;

    // In the arrays of two that the accessors index by side, slot 0 is the home team's and slot 1
    // the away team's. Where at() is used a side without a slot throws; plain brackets do not
    // check, so make sure of the side before using them.
    std::array<engine::Vec3, 2> _dugouts{engine::kZero, engine::kZero};
    std::array<std::shared_ptr<UniformInfo>, 2> _uniforms;
    std::array<eUniform, 2> _uniformIds{};
    std::array<int, 2> _currentBatterIndex{};
    // A second pair of batting indices, so that the live pair can move on without losing the
    // values to return to.
    std::array<int, 2> _currentBatterIndexToRestore{};
    // An array holds real bools, so one slot can be bound to the reference that SetMirrored takes.
    // A standard vector of bool would not allow that.
    std::array<bool, 2> _pitcherHasFacedOneBatter{};
    // This and the analytics follower stay null when no match modes are installed at creation.
    // Otherwise the match holds a share in each and so keeps both alive.
    std::shared_ptr<AchievementStatsTracker> _achievementTracker;
    std::shared_ptr<AnalyticsEvents> _analyticsEvents;
    std::vector<engine::Ref<engine::Component>> _objectsToDestroy;
    engine::Ref<engine::Node> _pitchersMound;
    engine::Ref<engine::Node> _stateDrivenCamera;
    // There is one slot for the caller's callback. That fits the rule that a further request to
    // end the play is ignored while an end is pending.
    std::function<void()> _onEndPlay;
    /// The camera's handler, from setup to teardown.
    engine::Subscriptions _cameraEvents;
    /// The frames of a pending home-run sequence, until it starts or is cancelled.
    engine::Subscriptions _homeRunSequenceTicks;
    /// The seconds of play left before a pending home-run sequence starts.
    std::optional<float> _homeRunSequenceWait;
    TeamSide _forfeitTeam = TeamSide::None;
    // The part of _outs that was made in this play. It has to return to 0 for a new play, or
    // OutsRemainingAtBeginningOfPlay adds old outs once more.
    int _currentPlayOutCount = 0;
    // -1 after a reset, but do not test the sign to see whether the clock runs. In a continued
    // match the start is moved back and may be negative itself: resumed at 50 with 120 seconds
    // played it becomes -70. _timerIsStarted is the flag to ask.
    float _gameStartTime = -1.0f;
    // Above 0 once the clock has been stopped, which is what freezes ElapsedSeconds. ResetTimer
    // puts -1 back and so lifts the freeze.
    float _gameEndTime = -1.0f;
    float _runningTimeSeconds = 0.0f;  // for which all runners have stood idle, with the ball loose or in one hand
    // Kept beside the count so that a change of holder can be noticed, since the time belongs to
    // one situation of the ball.
    engine::Ref<Fielder> _runningTimeHolder;  // who held the ball while that time was counted; none for a loose ball
    // The number is stored with the place, so that another man standing on the same spot is not
    // taken for the one who was there. As the comparison is with the last check, a second check in
    // the same frame would find the runners still even while they run.
    std::vector<std::pair<int, engine::Vec2>> _runnerPlaces;  // each active runner's number and place at the last check
    // Set by StartTimer and cleared by StopTimer. ResetTimer wipes the two stamps and leaves this
    // flag alone.
    bool _timerIsStarted = false;
    bool _isPauseButtonPressAllowed = false;
    // Makes StartTimer move the start back by the time already played. It has to be set before the
    // clock starts; set afterwards, it does not alter the start already taken.
    bool _isContinuingGameInProgress = false;
    bool _usingScreenWipeForIntro = false;
    bool _waitForClientSync = false;
    bool _syncPacketRPCSent = false;
    // Cleared whenever the clock is started, so the mark left by an earlier run does not carry
    // over to the new one.
    bool _hasSavedStats = false;
    bool _hasGameEnded = false;
    // Keeps one play from being scored twice: BookPlay reports false for a play that has already
    // been booked.
    bool _isPlayBooked = false;
    /// From the start of a reset between pitches until it hands the play back.
    bool _isResetUnderWay = false;
    /// While a reset that hands the play back tells the end of its pause.
    bool _isEndingResetPause = false;
    /// A reset's autosave that has yet to be made; any other autosave makes it.
    bool _isResetAutosaveDue = false;
    /// The match time of the reset whose autosave is due.
    float _resetAutosaveSeconds = 0.0f;
    bool _wasPitchCalled = false;
    bool _isCreatingPracticeRunner = false;
    /// False while a snapshot would catch the match half way: before the first reset, and from the pitch to the next.
    bool _isSnapshotConsistent = false;
};

/// The match in play; throws outside a match.
inline BallGameModel& Match() {
    // Dereferences the current instance, so it is meant for code that runs during a match. Code
    // that can run at other times should ask BallGameModel::IsValid first, as MirrorToClient does.
    return *BallGameModel::Instance();
}

}  // namespace game
