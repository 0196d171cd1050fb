/*
 * Takes a runner through his life in a match: creation, activation at a base, the reset between
 * plays, substitution, the walk to the dugout and disposal. Activation and pinch running finish in
 * callbacks given to MatchLink barriers, and both end in Reset, which OnPlayReset also calls for
 * an active runner. Reset clears the state of the play, decides from the current base whether he
 * bats or runs, and sets him up for that role. The current base must therefore be right before
 * Reset is called.
 */
#include "game/match/presentation.h"
#include "game/running/runner.h"

#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/boot/records/graphics_quality.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/match/controller_factory.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/match_link.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/up_to_bat.h"
#include "game/running/change_direction_curve.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_state_machine.h"
#include "game/running/states/runner_state_batting.h"
#include "game/running/states/runner_state_lead_off.h"
#include "game/save/user.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

// Home plate and other values have no barrier; OnRunnerSubstitution then logs a warning and the
// swap is not followed by a Reset.
std::optional<BarrierId> PinchRunnerBarrier(eBaseType baseType) {
    using enum BarrierId;
    switch (baseType) {
        case eBaseType::ke_FirstBase:
            return OnRunnerOnFirstSubstitution;
        case eBaseType::ke_SecondBase:
            return OnRunnerOnSecondSubstitution;
        case eBaseType::ke_ThirdBase:
            return OnRunnerOnThirdSubstitution;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Runner::OnCreate() {
    // He is made inside the match's scene, on both devices before the match adopts him, and stays its runner.
    _match = BallGameModel::Instance();
    ZarvoAgent::OnCreate();
    if (_injuryIcon) {
        _injuryIcon->SetActive(true);
    }
    SetActiveState(eActiveState::Inactive);
    _runnerStateMachine = GetComponent<RunnerStateMachine>();
    _runnerStateMachine->StartStateMachine();
    _eventReceiver = GetComponent<framework::Kelm_EventReceiver>();
    _changeDirectionCurve = GetComponent<ChangeDirectionCurve>();
    _enableVozazeziBatOnReset = true;
    VozazeziBatSetActive(false);

    BallGameModel& match = *_match;
    // Handlers are held in _matchEvents, so that Dispose can end them all with one Clear.
    _matchEvents.Add(match.OnPitcherSubstitution, this, &Runner::OnPitcherSubstitution);
    _matchEvents.Add(match.OnRunnerSubstitution, this, &Runner::OnRunnerSubstitution);
    _matchEvents.Add(match.OnBallDead, this, &Runner::OnBallDead);
    _matchEvents.Add(match.OnRunDownEnded, this, &Runner::OnRunDownEnded);
    _matchEvents.Add(match.OnPitchWillHitBatter, this, &Runner::OnPitchWillHitBatter);
    _matchEvents.Add(match.OnPitchWillBrushBatter, this, &Runner::OnPitchWillBrushBatter);
    _matchEvents.Add(match.OnPlayStarted, this, &Runner::OnPlayStarted);

    TakeBases();
    _runnerIndex = TakeRunnerIndex();
    SetCharacterSetupState(eCharacterSetupState::Awoken);
    SetCharacterSetupState(eCharacterSetupState::Initialized);
}

void Runner::TakeBases() {
    const auto& bases = Match().Bases();
    // The smaller of the two sizes is copied, so a match with fewer bases placed leaves the
    // remaining entries as they were. ActivateNewRunner copies again for that reason.
    std::copy_n(bases.begin(), std::min(bases.size(), _bases.size()), _bases.begin());
}

void Runner::ActivateNewRunner(const std::shared_ptr<BatterEntry>& /*lineupEntry*/,
                               const std::shared_ptr<game::UniformInfo>& /*uniform*/, eBaseType currentBase) {
    SendServerToClientRPC("RPC_ActivateNewRunner", engine::RemoteCallMode::Others);
    // The first runner of a match wakes before the bases have been placed.
    TakeBases();
    SetHasBattingGloves(true);
    _battingRightHanded = Match().CurrentAtBat()->BattingRightHanded();
    UpdateAccessories(_battingRightHanded);
    UpdateBat();
    // The base is captured by value, because the callback may outlive this call. It sets the base
    // again and does the rest of the activation.
    MatchLink::OpenBarrier(BarrierId::ActivateNewRunner, *this,
                           [this, currentBase] { OnActivateNewRunnerBarrier(currentBase); });
    // Gives him his base here as well, without relying on the callback having run.
    SetCurrentBase(GetBase(currentBase));
    MatchLink::AddToStateStream(*this);
}

// Completes the activation in a fixed order: base, active state, Reset, controllers. Reset works
// out _isBatting from the base, and that value decides below whether a batter controller is made.
void Runner::OnActivateNewRunnerBarrier(eBaseType baseType) {
    // He may have been disposed of while the barrier was pending.
    if (_isDisposed) {
        return;
    }
    if (!IsNetworkObserver()) {
        Presentation::UpdateRunnerTrackers(*this);
    }
    SetCurrentBase(GetBase(baseType));
    _startBase = _currentBase;
    SetActiveState(eActiveState::Active);

    // Any batter controller present here is one he had before, since the new one is made further
    // down.
    if (IsMultiplayer() && Match().CurrentAtBat()->IsPinchHitter() && _batterController &&
        !PlayerDataManager::Instance()->GetPlayerInjury(PlayerData()->Id())) {
        _batterController->SetBatterReadyToSubstitute(false);
    }
    // Must be set before Reset: ResetAsBatter reads it to treat him as a fresh batter even when
    // the at bat has already started, and Reset clears it at the end.
    _newRunnerAtReset = true;
    Reset();

    const auto& offenseUser = GameSetup::Current().GetUserOffense();
    if (!offenseUser) {
        framework::Log::Error("[*] Runner.OnActiveNewRunnerBarrier() ::: offenseUser is null");
        return;
    }
    SetRunnerController(ControllerFactory::CreateRunnerController(Match(), *this, offenseUser->Device()));
    framework::Log::Error(_runnerController != nullptr,
                          "[*] Runner.OnActiveNewRunnerBarrier() ::: runner controler is null");
    // A man placed on first, second or third gets a runner controller alone; one placed at home
    // gets both.
    if (_isBatting) {
        SetBatterController(ControllerFactory::CreateBatterController(Match(), *this, offenseUser->Device()));
    }
}

// Brings the runner to the start of a play. On a multiplayer observer it returns at once and
// changes nothing, and without player data it stops after the base class's reset.
void Runner::Reset() {
    if (IsMultiplayer() && IsNetworkObserver()) {
        return;
    }
    ZarvoAgent::Reset();
    if (!PlayerData()) {
        return;
    }
    AnimatorBridge()->SetBool(OffAnimHelper::RightHandedHash,
                              _isBatting ? Match().CurrentAtBat()->BattingRightHanded() : RightHanded());
    // Has to come before the choice below, because it recomputes _isBatting.
    ClearPlayState();
    if (_isBatting) {
        ResetAsBatter();
    } else {
        ResetAsBaseRunner();
    }

    // During activation the controllers for this runner are created after Reset, so either may be
    // null here.
    if (_runnerController) {
        _runnerController->Reset();
    }
    if (_batterController) {
        _batterController->Reset();
    }
    // Comes after the role's setup, which has just chosen the start state: batting or lead off.
    _runnerStateMachine->Reset();
    _statusFlags.ClearAllFlags();
    // Cleared this late because ResetAsBatter looks at the dead ball type to recognise a foul
    // bunt.
    _deadBallType = eDeadBallType::None;
    ClearAnimTriggers();
    _newRunnerAtReset = false;
    RefreshInjuryIcon();
}

// Wipes what the last play left behind and derives the new start from the current base. A man who
// ended the play on second has second as his start base, no target base, and is not batting.
void Runner::ClearPlayState() {
    _halfwayCheckTriggered = false;
    _outReason = eOutType::None;
    _returnToDugoutReason = eReturnToDugoutReason::None;
    _returnToDugout = false;
    runDownCoverInfo.reset();
    framework::Log::ReleaseLog(
        "Reset Runner {0} clearing RunningMode. Was: {1}", [this] { return ToString(); }, _runningMode);
    _runningMode = eRunningMode::None;
    _overrunContinueState = eOverrunContinueState::Left;
    _startBase = _currentBase;
    SetTargetBase(nullptr);
    _remainingTimeToChangeDirection = 0.0f;
    _canChangeDirection = true;
    _changeDirectionCounter = 0;
    _runningSpeedPenalty = 0.0f;
    // OnPlayReset must have used the award by now, for it is lost here.
    _awardedBaseType = eBaseType::ke_None;
    _swung = false;
    SetIsTouchingCurrentBase(false);
    _isStandingAtCurrentBase = false;
    _stealAttempt = false;
    _isStealing = false;
    _isOnBench = false;
    // Being at home plate is what makes him the batter; the rest of Reset and its callers go by
    // this flag.
    _isBatting = IsAtLocation(eBaseType::ke_HomePlate);
    _taggableForPickoff = false;
    _isLeadoffComplete = false;
    _halfwayRunTarget = HALFWAY_RUN_TARGET_INVALID;
    _isHalfwayRunning = false;
    ClearHitByPitch();
    ClearAvoidPitch();
    SetIdleBlendValue(kAtBaseIdleBlend);
    SetMoveDirection(engine::kZero);
    _timeToBaseTracking = false;
    _responsiblePitcher = Match().GetCurrentPitcherEntry();
}

void Runner::ResetAsBatter() {
    const AtBat& atBat = *Match().CurrentAtBat();
    // Fresh means that he must be set up from the beginning: the at bat has not started, a saved
    // game is being restored, or he has just been activated.
    const bool isFresh = !atBat.Started() || Match().IsRestoringInProgressGame() || _newRunnerAtReset;
    // Decides whether he must be put back to idle. A bunter is after a foul; any other batter is
    // when he is not fresh and has left the loaded pose. Between two pitches, a batter still in
    // that pose gives false, so he is not repositioned.
    const bool leavesPose = IsBunting() ? _deadBallType == eDeadBallType::Foul
                                        : !isFresh && !IsAnimStatePlaying(OffAnimHelper::LoadedStateHash);
    // The call to OnBatterToIdle is skipped when leavesPose is false, so the pose is left
    // untouched.
    const bool snappedToIdle = leavesPose && OnBatterToIdle(false);
    if (isFresh) {
        SendServerToClientRPC("RPC_SetupNewBatter", engine::RemoteCallMode::Others, atBat.BattingRightHanded());
        if (GraphicsQuality::IsMobileLowQuality()) {
            SetSkinQuality(engine::SkinQuality::Bone4);
        }
    }
    if (isFresh || snappedToIdle) {
        StartBatterSetup();
    }

    SetBattingParams(PlayerData()->BattingHeight(), PlayerData()->BattingStance(), PlayerData()->Id());
    AttachBat();
    _runnerStateMachine->SetStartState<RunnerStateBatting>();
    framework::Log::ReleaseLog("CurrentAction: UpToBat");
    SetCurrentAction(std::make_shared<UpToBat>(*this));
    EnableBat(true);
}

void Runner::StartBatterSetup() {
    if (Match().DidIntroCutscenePlay()) {
        SetActive(false);
    }
    StartRoutine(RepositionBatterNextFrame(true));
}

// Undoes what batting gave him: bat, guards, gloves and the reduced skin quality that
// ResetAsBatter sets on weak mobile devices.
void Runner::ResetAsBaseRunner() {
    EnableBat(false);
    _runnerStateMachine->SetStartState<RunnerStateLeadOff>();
    // The gear is taken off on the first reset after batting and not again on later ones.
    if (_hasGloves) {
        RemoveShinGuard();
        RemoveElbowGuardAndGloves();
        if (GraphicsQuality::IsMobileLowQuality()) {
            SetSkinQualityToDefault();
        }
        SetHasBattingGloves(false);
    }
    if (_currentBase) {
        SetPlayPosition(DeterminePlayPosition(CurrentBaseType()));
    } else {
        framework::Log::Error("CurrentBase is null, didn't call DeterminePlayPosition");
    }
    UpdateUniformTextTextureQuality(eTextureQuality::Low);
    // Ends a leftover action, such as the UpToBat that ResetAsBatter started.
    CurrentActionCompleted();
}

void Runner::RefreshInjuryIcon() {
    if (PlayerData() && PendingInjury::IsInjuredInFranchise(*PlayerData())) {
        ShowInjuryIcon();
    } else {
        HideInjuryIcon();
    }
}

void Runner::OnPlayReset(bool /*newHalfInning*/, bool newBatter) {
    // An awarded base is taken before Reset, which clears the award and derives start base and
    // role from the current base. A walked batter with first as his next base thus comes out of
    // Reset as a runner, not as the batter.
    if (_awardedBaseType != eBaseType::ke_None) {
        SetCurrentBase(_nextBase);
        OnTargetReached();
    }
    _enableVozazeziBatOnReset = newBatter && Match().CurrentBatter().Get() == this;
    if (_activeState == eActiveState::Active) {
        Reset();
    }
    // Tested after Reset, when _isBatting reflects the base he now holds.
    if (newBatter && !_isBatting) {
        SetBatterController(nullptr);
    }
    if (Presentation::ShotChanges() != nullptr) {
        UpdateVisibility(Presentation::IsSideCameraActive(eThrowLocation::ke_FirstBase),
                         Presentation::IsSideCameraActive(eThrowLocation::ke_ThirdBase));
    }
    // Repeated from ClearPlayState because a runner who is not active skips Reset.
    _stealAttempt = false;
    _isStealing = false;
    _isWalkCompleted = false;
    RestoreRunningSpeed();
}

// The animator still holds the hand he was set up with, while the at bat gives the hand for the
// new pitcher. If they differ, the match makes the batter anew.
void Runner::OnPitcherSubstitution(bool forcedSubstitution, bool /*dueToInjury*/) {
    if (forcedSubstitution || !_isBatting || _activeState != eActiveState::Active) {
        return;
    }
    // A switch hitter crosses the plate for a pitcher of the other hand.
    if (AnimatorBridge()->GetBool(OffAnimHelper::RightHandedHash) != Match().CurrentAtBat()->BattingRightHanded()) {
        Match().RecreateBatter();
    }
}

void Runner::OnRunnerSubstitution(eBaseType baseType, int batterPos, int playerId) {
    // An observer recognises the man by the player id in his lineup entry; elsewhere he is the
    // one, not batting, who began the play on the given base.
    const bool isReplaced = IsMultiplayer() && IsNetworkObserver()
                                ? LineupEntry() && LineupEntry()->PlayerId() == playerId
                                : !_isBatting && StartBaseType() == baseType;
    if (!_isBatting) {
        _enableVozazeziBatOnReset = false;
    }
    if (isReplaced) {
        BallGameModel& match = Match();
        // The entry goes in first, since SetPlayerData is given LineupEntry() on the next line.
        SetLineupEntry(match.GetBatterEntry(batterPos));
        SetPlayerData(LineupEntry(), match.OffenseUniform(), match.GetOffenseSide(),
                      DeterminePlayPosition(StartBaseType()), false, true, utils::Layers::Player);
        if (const auto barrier = PinchRunnerBarrier(baseType)) {
            MatchLink::OpenBarrier(*barrier, *this, [this] { OnRunnerSubstitutionBarrier(); });
        } else {
            framework::Log::Warning("Runner::OnRunnerSubstitution - Unexpected baseType = {0}", baseType);
        }
    }
    RefreshInjuryIcon();
}

void Runner::OnRunnerSubstitutionBarrier() {
    if (IsMultiplayer()) {
        AnimatorBridge()->networkEnabled = true;
    }
    // On an observer this returns at once, leaving just the animator and the texture flag changed.
    Reset();
    _setRunnerTextureAfterSubstitution = true;
}

// Sends him off at walking speed. The reason and the dugout flag stay set until ClearPlayState
// clears them.
void Runner::GoBackToDugout(eReturnToDugoutReason reason) {
    framework::Log::ReleaseLog(
        "Runner.GoBackToDugout {0} replacing CurrentAction {1} with RunToTarget", [this] { return ToString(); },
        [this] { return CurrentActionName(); });
    _returnToDugoutReason = reason;
    _returnToDugout = true;
    runDownCoverInfo.reset();
    LeaveBase();
    _runningMode = eRunningMode::Dugout;
    // The old action is closed before RunToTarget replaces it; CurrentAction_OnFinshedDugout is
    // bound to the new one.
    CurrentActionCompleted();
    SetMovingSpeed(WalkSpeed());
    framework::Log::ReleaseLog("CurrentAction: RunToTarget");
    SetCurrentAction(std::make_shared<game::RunToTarget>(*this, WalkSpeed(), engine::Vec2(0.0f),
                                                         engine::Bind(this, &Runner::CurrentAction_OnFinshedDugout)));
}

// May be called more than once; later calls return at the first check.
void Runner::Dispose() {
    if (_isDisposed) {
        return;
    }
    // The state machine is stopped only while the match still exists.
    if (BallGameModel::IsValid()) {
        _runnerStateMachine->StopStateMachine();
    }
    _matchEvents.Clear();
    SetBatterController(nullptr);
    SetRunnerController(nullptr);
    _actionStr.clear();
    // OnActivateNewRunnerBarrier checks this flag, so a barrier that completes later does not
    // revive him.
    _isDisposed = true;
    StopAllRoutines();
    ZarvoAgent::Dispose();
}

}  // namespace game
