/*
 * Takes a match from a finished play to the next pitch, and copies its state into the in-progress
 * record behind autosaves. A reset pauses the simulation, waits for a pitcher, clears the play's
 * flags, prepares the at-bat, syncs with the client and opens a barrier whose callback destroys
 * and creates objects. Restoring a saved match follows a similar path with its own state, RPC and
 * barrier. BeginReset lowers _isSnapshotConsistent and the end of either path raises it again, so
 * in between IsBetweenPitches is false and the autosave methods write nothing.
 */
#include "game/match/ball_game_model.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/reset_play_barrier_data.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/setup/player_factory.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

// Applies only to a restore that had to ask for a pitcher; ResetPlay goes on without this delay.
constexpr float kSecondsAfterPitcherChoice = 1.0f;
/// The three frames after a reset start the next play, its batter and its pitcher, each dear in its turn; the fourth
/// does little but wait for the pitcher. A person may begin his pitch before it, which makes the save then.
constexpr int kFramesBeforeResetAutosave = 4;

// True for an extreme foul, or for a finished at-bat that ended in anything but a ball in play. A
// null at-bat gives false, and so does an unfinished one without an extreme foul.
bool CutsAwayFromBatter(const AtBat* atBat) {
    return atBat &&
           (atBat->IsExtremeFoul() || (atBat->IsAtBatComplete() && atBat->Result() != AtBat::AtBatResult::BallInPlay));
}

}  // namespace

// Runs as a coroutine that can suspend for a pitcher, for the camera and for the client, so values
// needed later are either kept in locals or read again after each wait.
engine::Routine BallGameModel::ResetPlay() {
    Presentation::StopVideo();
    if (_stateDrivenCamera) {
        _stateDrivenCamera->SetActive(true);
    }
    AIManager::Instance()->ResetTimings();
    SetIsPauseButtonPressAllowed(false);
    BeginReset(eBallGameState::Reset);
    // The pitch is over before anybody is asked for a new pitcher.
    _play.pickOff = false;
    SetDuringPickOffPlay(false);
    SetWasBallPitched(false);
    bigGrabPossible = false;
    ResetSubstitutionControllers();
    // Holds the reset until a pitcher entry exists, because the steps below dereference the
    // fielder at the pitcher's position.
    if (!GetCurrentPitcherEntry()) {
        co_await WaitForForcedPitcherSub();
    }

    // Taken before the flags are cleared and kept in a local, since the RPC and the barrier need
    // it after two further waits.
    const bool wasHomeRun = IsBallOutOfThePark();
    ClearPlayFlags();
    // Must look at the at-bat that has just ended, so it comes before PrepareNextAtBat, which may
    // set up another.
    const bool isBatCutoff = CutsAwayFromBatter(_currentAtBat.get());
    // Sent ahead of the local wait, so that the message is not held up until the local camera move
    // has finished.
    SendServerToClientRPC("RPC_TransitionCamera", isBatCutoff);
    co_await TransitionCamera(isBatCutoff);

    _runnerDispatcher->CleanupRunners(_setupNewHalfInning);
    // Undoes the Excited mood that RecordOut gives the pitcher on the last out of a half inning.
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Default,
                                       *GetFielder(eDefensePosition::ke_Pitcher)->AnimatorBridge());
    // Has to precede the RPC and the barrier, as both carry the _setupNewBatter value decided
    // here.
    PrepareNextAtBat();
    co_await WaitForClientSync();
    SendServerToClientRPC("RPC_ResetPlay", _setupNewHalfInning, _setupNewBatter, wasHomeRun);
    OpenResetPlayBarrier(wasHomeRun);
}

// Common start of a reset and a restore. Only a real reset raises _isResetUnderWay; a restore
// leaves it false.
void BallGameModel::BeginReset(eBallGameState state) {
    SimulationManager::Instance()->SetPause(true);
    _state = state;
    _isResetUnderWay = state == eBallGameState::Reset;
    _isSnapshotConsistent = false;
}

// Called after any wait for a pitcher, so the last play's details stay readable until then.
// Lowering _isPlayBooked lets RecordOut and DispatchRunScored count again, and zeroing the out
// count makes the next play's first out number 1.
void BallGameModel::ClearPlayFlags() {
    SetDuringPickOffPlay(false);
    SetWasBallPitched(false);
    SetStealAttemptOngoing(false);
    SetHitType(eHitType::None);
    _play.deadBallType = eDeadBallType::None;
    _play.pickOff = false;
    _play.wasPitchCaught = false;
    _wasPitchCalled = false;
    _play.batterCaughtOut = false;
    _play.wasBallTouchedByFielder = false;
    _play.infieldFlyCalled = false;
    _play.wasFieldersChoice = false;
    _play.didRunnerAdvance = false;
    // Both bases must go back to none: DispatchBatterReachedNewBase ignores a base no higher than
    // the one already called, so a leftover second base would swallow the next batter's single.
    _play.batterBaseBeforeLanding = eBaseType::ke_None;
    _play.batterBaseCalled = eBaseType::ke_None;
    _isPlayBooked = false;
    _currentPlayOutCount = 0;
    _play.currentHomeRunTotal = 0;
    _runningTimeSeconds = 0.0f;
    _runningTimeHolder = nullptr;
    _runnerPlaces.clear();
    NotAllStealsAreWalks = false;
    bigGrabPossible = false;
}

// When no new at-bat is required the current one is kept with its count, and _setupNewBatter tells
// the later steps so.
void BallGameModel::PrepareNextAtBat() {
    _setupNewBatter = IsNewAtBatRequired();
    if (_setupNewBatter) {
        InitNextAtBat();
    }
}

engine::Routine BallGameModel::WaitForClientSync() {
    // Raised before the wait, which lasts until the flag is lowered elsewhere or the connection
    // goes. Without a connection the condition is false from the start and the flag simply stays
    // up.
    _waitForClientSync = true;
    co_await engine::While([this] { return _waitForClientSync && MatchLink::IsConnected(); });
}

engine::Routine BallGameModel::WaitForForcedPitcherSub() {
    _play.forcedPitcherSub = true;
    Presentation::ChangeCamera(CameraMode::Bat, kConfiguredCameraDelay, true);
    Presentation::OpenWipe(0.0f, engine::Bind(this, &BallGameModel::AskForPitcher));
    // Polls for the entry itself, not for an event, and has no time limit: whoever handles
    // AskForPitcher's event must end by putting a pitcher in place.
    co_await engine::Until([this] { return GetCurrentPitcherEntry() != nullptr; });
}

// Raises exactly one of the two events and returns without waiting; both callers do their own
// waiting for the entry.
void BallGameModel::AskForPitcher() {
    (Presentation::CanOfferPitcherChoice() ? OnNeedToForcePitcherSelect : OnForceAIPitcherSelect).Raise();
}

engine::RoutineHandle BallGameModel::TransitionCamera(bool isBatCutoff) {
    OnCameraTransitionReset.Raise(isBatCutoff);
    // Without a camera an empty handle is returned and no routine starts, though the event above
    // has still been raised.
    return Presentation::HasCamera() ? StartRoutine(Presentation::CameraResetTransition()) : engine::RoutineHandle();
}

void BallGameModel::OpenResetPlayBarrier(bool wasHomeRun) {
    // The flags are copied into the callback at this point, so the barrier acts on the values of
    // this reset even if the members change before it opens.
    MatchLink::OpenBarrier(
        MatchLink::Barrier::ResetPlay, *this,
        [this, data = ResetPlayBarrierData(_setupNewHalfInning, _setupNewBatter)] { OnResetPlayBarrier(data); });
    // After a home run the substitution button is not enabled here but in OnHomeRunWipeDone, once
    // the wipe is through.
    if (wasHomeRun) {
        Presentation::OpenWipe(kBladesAnimDelay, engine::Bind(this, &BallGameModel::OnHomeRunWipeDone));
    } else {
        _isSubstitutionButtonPressAllowed = true;
    }
}

void BallGameModel::OnResetPlayBarrier(const ResetPlayBarrierData& data) {
    _isCreating = true;
    const bool newHalfInning = data.NewHalfInning();
    const bool newBatter = data.NewBatter();
    // Writes the carried values back to the members, because later steps such as SendPlayReset
    // read them from there.
    _setupNewHalfInning = newHalfInning;
    _setupNewBatter = newBatter;
    HandleObjectsDestruction(false, newHalfInning);
    UpdateNetworkRole();
    // New view IDs are generated between the destruction of the old objects and the creation of
    // the new ones, and only for a new half inning.
    if (newHalfInning) {
        GenerateNetworkViewIDs();
    }
    HandleObjectsCreation(false, newHalfInning, newBatter);
    // Opens the ready barrier here only if both phases are already over when the calls above
    // return; if either is still pending, this method leaves it closed.
    if (!_isCreating && !_isDestroying) {
        OpenReadyBarrier();
    }
}

void BallGameModel::OnHomeRunWipeDone() {
    // The wipe ends some time after it was requested, and by then the match may be in teardown.
    if (_inUnsetup) {
        return;
    }
    // Lowers the flag while testing it, so the batter information appears once for each home run
    // sequence.
    if (std::exchange(_play.isHomeRunSequencePlaying, false)) {
        Presentation::ShowBatterInformation();
        if (_gameOverType != eGameOverType::QuitGame) {
            Presentation::ShowTutorialPanel();
        }
    }
    _isSubstitutionButtonPressAllowed = true;
    Presentation::CheckPitcherStamina();
    if (const engine::Ref<Fielder> catcher = GetFielder(eDefensePosition::ke_Catcher)) {
        catcher->FaceDirection_XZ(GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position() -
                                  catcher->GetPosition());
    }
    // A reset that is still running resumes the match itself.
    if (_state != eBallGameState::Reset) {
        SimulationManager::Instance()->SetPause(false);
    }
}

// Last stage of both paths. A restore lifts the pause directly and raises its own event, while a
// normal reset goes through SendPlayReset once any system popup is out of the way.
engine::Routine BallGameModel::ResetAnimationsThenEverythingElse(bool isRestoringInProgressGame) {
    OnAnimationReset.Raise();
    // Gives the animation reset a frame of its own before the rest of the state moves on.
    co_await engine::NextFrame();
    _play.closePlayRunHasScored = false;
    const bool isFirstReset = std::exchange(_usingScreenWipeForIntro, false);
    if (isRestoringInProgressGame) {
        SimulationManager::Instance()->SetPause(false);
        _isSnapshotConsistent = true;
        if (MayResumePlay()) {
            OnRestoreInProgressGame.Raise();
        }
    } else {
        // newBatter is captured by value because the callback may run after _setupNewBatter has
        // been set to false further down.
        Presentation::AfterSystemPopup(
            false, engine::Bind(this, [this, newBatter = _setupNewBatter] { SendPlayReset(newBatter); }));
    }
    // The first reset, the one using the intro wipe, stops here and so keeps _setupNewBatter, the
    // fielding mode and the dropped bat as they are.
    if (isFirstReset) {
        co_return;
    }
    _setupNewBatter = false;
    EnableFieldingMode(false, false, false, false);
    if (_droppedBat) {
        _droppedBat->Reset();
    }
}

void BallGameModel::SendPlayReset(bool newBatter) {
    _isResetUnderWay = false;
    SetIsPauseButtonPressAllowed(true);
    // Up only during the SetPause call, so that code reacting to the end of the pause can learn
    // through IsPlayResetFollowingPause that a play reset comes next.
    _isEndingResetPause = true;
    SimulationManager::Instance()->SetPause(false);
    _isEndingResetPause = false;
    if (MayResumePlay()) {
        // Raised before OnPlayReset, so a handler that wants to save is not turned down by
        // IsBetweenPitches on this account. If play may not resume, the pause is still lifted but
        // no event follows.
        _isSnapshotConsistent = true;
        OnPlayReset.Raise(_setupNewHalfInning, newBatter);
        Presentation::UpdateScorePanel();
    }
}

bool BallGameModel::IsPlayResetFollowingPause() const {
    return _isEndingResetPause && MayResumePlay();
}

bool BallGameModel::MayResumePlay() const {
    return !_isMultiplayerAborted && !_inUnsetup && !IsGameOver();
}

// Mirrors ResetPlay without the camera transition, and asks for a pitcher directly instead of
// behind a wipe.
engine::Routine BallGameModel::RestoreInProgressGame() {
    BeginReset(eBallGameState::RestoreInProgressGame);
    _play.pickOff = false;
    SetDuringPickOffPlay(false);
    SetWasBallPitched(false);
    _play.didIntroCutscenePlay = true;
    ResetSubstitutionControllers();
    if (!GetCurrentPitcherEntry()) {
        AskForPitcher();
        co_await engine::Until([this] { return GetCurrentPitcherEntry() != nullptr; });
        co_await engine::Seconds(kSecondsAfterPitcherChoice);
    }
    ClearPlayFlags();
    _runnerDispatcher->CleanupRunners(false);
    PrepareNextAtBat();
    // The saved count goes in after PrepareNextAtBat, since a new at-bat set up there would
    // otherwise replace it.
    const auto& count = _gameInProgress->AtBatInfo;
    // Clamped to one short of the maximum, so a restored at-bat is never already a walk or a
    // strikeout. With a maximum of four balls, a saved 4 becomes 3 and a saved -1 becomes 0.
    _currentAtBat->SetBalls(std::clamp(count.AtBatBalls, 0, AtBat::kMaxBallCount - 1));
    _currentAtBat->SetStrikes(std::clamp(count.AtBatStrikes, 0, AtBat::kMaxStrikeCount - 1));
    _currentAtBat->SetPitchCount(count.AtBatPitchCount);
    co_await WaitForClientSync();
    SendServerToClientRPC("RPC_RestoreInProgressGame", _setupNewHalfInning, _setupNewBatter);
    OpenRestoreBarrier();
}

void BallGameModel::OpenRestoreBarrier() {
    MatchLink::OpenBarrier(MatchLink::Barrier::RestoreGameInProgress, *this,
                           [this] { OnRestoreGameInProgressBarrier(); });
}

void BallGameModel::OnRestoreGameInProgressBarrier() {
    // Sets both flags outright, whatever PrepareNextAtBat decided: the saved half inning goes on,
    // but its batter has to be created.
    _setupNewHalfInning = false;
    _setupNewBatter = true;
    HandleObjectsDestruction(false, false);
    UpdateNetworkRole();
    _isCreating = true;
    _isRestoringInProgressGame = true;
    const auto request = std::make_shared<CreationRequest>();
    // One runner for each occupied base plus one for the batter: with two men on, three are
    // requested.
    request->Add<Runner>(static_cast<int>(_gameInProgress->InningInfo.RunnersOnBase.size()) + 1, !_isNetworkObserver);
    CreateObjects(request);
}

void BallGameModel::UpdateDataForGameInProgress() {
    UpdateDataForGameInProgress(ElapsedSeconds());
}

void BallGameModel::UpdateDataForGameInProgress(float duration) {
    framework::Log::Info("BallGameModel.UpdateDataForGameInProgress()");
    const GameSetup& setup = GameSetup::Current();
    // Read before Clear, purely so the log can show the old and the new duration.
    const float durationBefore = _gameInProgress->GameDuration;
    // The record is rebuilt from nothing each time. SaveInningData appends runners to a list, so
    // it relies on this clearing.
    _gameInProgress->Clear();
    _gameInProgress->GameDuration = duration;
    framework::Log::Info("BGM.UpdateDataForGameInProgress duration: {0} -> {1}", durationBefore, duration);
    _gameInProgress->Stadium = setup.CurrentStadiumTeam();
    _gameInProgress->IsDayGame = setup.GetDayTime();
    // Only logs the number of injuries; SaveTeamData does the copying.
    if (eTeamExtension::IsRegular(setup.GetTeam(TeamSide::Home)) && setup.IsTeamPlayerInjuriesValid()) {
        framework::Log::Info("BallGameModel.UpdateDataForGameInProgress() setting {0} injuries",
                             setup.GetTeamPlayerInjuries(TeamSide::Home)->Count() +
                                 setup.GetTeamPlayerInjuries(TeamSide::Away)->Count());
    }
    for (const TeamSide side : kBothSides) {
        SaveTeamData(side);
    }
    SaveInningData();
    auto& result = _gameInProgress->ResultInfo;
    result.WinningPitcherId = _officialScorer->WinningPitcherId();
    result.LosingPitcherId = _officialScorer->LosingPitcherId();
    result.PitchersInitialLead = _officialScorer->CurrentPitchersInitialLead();
    result.PitchersInitialBaserunnerCount = _officialScorer->CurrentPitchersInitialBaserunnerCount();
}

void BallGameModel::SaveTeamData(TeamSide side) {
    const GameSetup& setup = GameSetup::Current();
    const LineupCard& card = *GetLineup(side);
    auto& team = _gameInProgress->GetTeamInfo(side);
    team.Team = setup.GetTeam(side);
    team.Uniform = _uniformIds[engine::ToInt(side)];
    team.BatterIndex = GetTeamBatterIndex(side);
    team.PitcherId = card.GetFirstPitcherEntry()->PlayerId();
    team.PitcherHandedness = card.GetFirstPitcherEntry()->PlayerData()->ThrowSide();
    team.PitcherFacedOneBatter = _pitcherHasFacedOneBatter[engine::ToInt(side)];
    team.TeamScoreData->TotalRuns = _score->GetTotalTeamRuns(side);
    team.TeamScoreData->TotalHits = _score->GetTotalHits(side);
    team.TeamScoreData->TotalErrors = _score->GetTotalErrors(side);
    team.TeamScoreData->InningRuns = _score->GetDetailedTeamRuns(side);
    card.SaveForGameInProgress(team);
    // Overwrites instead of adding, so repeated saves in one match do not count the same
    // statistics twice.
    team.PlayerStats->UpdatePlayerStats(*setup.GetTeamPlayerStats(side), eStatUpdateMode::eOverwrite);
    // The home team's kind decides for both sides. The copy is skipped when the record already
    // refers to the setup's own injuries.
    if (eTeamExtension::IsRegular(setup.GetTeam(TeamSide::Home)) && setup.IsTeamPlayerInjuriesValid() &&
        team.TeamInjuries != setup.GetTeamPlayerInjuries(side)) {
        team.TeamInjuries->UpdateInprogressGame(*setup.GetTeamPlayerInjuries(side));
    }
}

void BallGameModel::SaveInningData() {
    auto& inning = _gameInProgress->InningInfo;
    inning.CurrentInning = _inning;
    inning.CurrentInningSide = _inningSide;
    inning.Outs = _outs;
    for (const Runner* runner : ActiveRunners()) {
        // A runner without a base is treated as being at home plate and left out, as is the batter
        // standing there; the restore adds the batter back with its extra runner.
        const eBaseType base = runner->CurrentBase() ? runner->CurrentBase()->BaseType() : eBaseType::ke_HomePlate;
        if (base != eBaseType::ke_HomePlate) {
            inning.RunnersOnBase.emplace_back(
                runner->PlayerData()->Id(), base,
                runner->ResponsiblePitcher() ? runner->ResponsiblePitcher()->PlayerId() : -1);
        }
    }
    // With no at-bat the count stays as Clear left it.
    if (_currentAtBat) {
        _gameInProgress->AtBatInfo.AtBatBalls = _currentAtBat->Balls();
        _gameInProgress->AtBatInfo.AtBatStrikes = _currentAtBat->Strikes();
        _gameInProgress->AtBatInfo.AtBatPitchCount = _currentAtBat->PitchCount();
    }
}

// Gate for the saves: a pitch, a pick-off or a steal in progress would leave a state that the
// record cannot describe.
bool BallGameModel::IsBetweenPitches() const {
    return _isSnapshotConsistent && IsUnderWay() && !_play.wasBallPitched && !_play.duringPickOffPlay &&
           !_play.stealAttemptOngoing;
}

// Refreshes the record alone, without triggering an autosave.
void BallGameModel::TryUpdateDataForGameInProgress() {
    if (GameSetup::Current().IsSeasonMode() && IsBetweenPitches()) {
        UpdateDataForGameInProgress();
    }
}

void BallGameModel::UpdateAutosave() {
    UpdateAutosave(ElapsedSeconds());
}

// In the middle of a play the last autosave stands.
void BallGameModel::UpdateAutosave(float duration) {
    // Lowered even when nothing gets saved, so any call here, such as one from an application
    // pause, also cancels the delayed save after a reset.
    _isResetAutosaveDue = false;
    if (GameSetup::Current().IsAutosaveMode() && IsBetweenPitches()) {
        UpdateDataForGameInProgress(duration);
        DispatchTriggerAutosave(nullptr, true);
    }
}

void BallGameModel::UpdateAutosaveAfterSubstitution() {
    // Tested here as well as in UpdateAutosave, so a refused save leaves _isResetAutosaveDue
    // untouched.
    if (GameSetup::Current().IsAutosaveMode() && IsBetweenPitches()) {
        UpdateAutosave();
    }
}

void BallGameModel::UpdateAutosaveAfterReset() {
    if (GameSetup::Current().IsAutosaveMode()) {
        _isResetAutosaveDue = true;
        // The duration is fixed now, so the delayed save records the time of the reset and not
        // that of a few frames later.
        _resetAutosaveSeconds = ElapsedSeconds();
        StartRoutine(AutosaveAfterReset());
    }
}

engine::Routine BallGameModel::AutosaveAfterReset() {
    for (int frame = 0; frame < kFramesBeforeResetAutosave; ++frame) {
        co_await engine::NextFrame();
    }
    MakeResetAutosaveIfDue();
}

void BallGameModel::MakeResetAutosaveIfDue() {
    // The exchange lets one request save at most once: if the save was made early, the routine
    // finds the flag down at its fourth frame and does nothing.
    if (std::exchange(_isResetAutosaveDue, false) && MayResumePlay()) {
        UpdateAutosave(_resetAutosaveSeconds);
    }
}

void BallGameModel::DispatchTriggerAutosave(std::function<void()> callback, bool isValid) {
    if (const User* user = Session::Current().MainUser()) {
        user->GameProgress()->UpdateAutosaveTime(GameSetup::Current().GameMode());
    }
    // The callback is handed only to the second event; this one gets a null in its place, so it
    // cannot run the callback too.
    OnAutosaveTriggered.Raise(*_gameInProgress, nullptr, isValid);
    AutosaveGameType::OnAutosaveTriggered().Raise(*_gameInProgress, std::move(callback), isValid);
}

void BallGameModel::CacheGameInProgress() {
    framework::Log::Info("BallGameModel.CacheGameInProgress()");
    const auto record = SavedMatch();
    // Without a saved match, or with no valid inning side in the record, nothing is copied and the
    // validity flag stays as it was.
    if (record && InningSideExt::IsValid(_gameInProgress->InningInfo.CurrentInningSide)) {
        record->CopyDataFrom(*_gameInProgress);
        record->SetIsDataValid(true);
    }
}

std::shared_ptr<GameInProgress> BallGameModel::SavedMatch() {
    const User* user = Session::Current().MainUser();
    return user && GameSetup::Current().IsAutosaveMode() ? user->GameProgress()->ActiveGameInProgress() : nullptr;
}

void BallGameModel::OnApplicationPause(bool paused) {
    // Tries to save before pausing for the background; coming back to the foreground does nothing
    // here.
    if (paused && IsUnderWay()) {
        UpdateAutosave();
        Presentation::PauseForBackground();
    }
}

}  // namespace game
