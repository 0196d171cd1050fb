#include "game/match/ball_game_model.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_booking.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/save/user.h"

namespace game {

namespace {

/// Two men may stand on one base when the fail-safe ends a play: the man ahead keeps it, and the man behind goes back
/// towards the base that he began the play on.
void GiveEachRunnerABaseOfHisOwn(std::vector<Runner*> runners) {
    // How far round a man is: the plate that he left counts as the base before first.
    const auto reached = [](eBaseType base) { return base == eBaseType::ke_HomePlate ? -1 : engine::ToInt(base); };
    std::erase_if(runners, [](const Runner* runner) { return runner->IsBatting() || !runner->CurrentBase(); });
    std::ranges::stable_sort(runners, std::greater(), [&](const Runner* runner) {
        return std::pair(reached(runner->CurrentBaseType()), reached(runner->StartBaseType()));
    });
    std::array<bool, 3> taken{};
    for (Runner* runner : runners) {
        int base = reached(runner->CurrentBaseType());
        while (base >= 0 && taken[base] && base > reached(runner->StartBaseType())) {
            --base;
        }
        if (base < 0 || taken[base]) {
            continue;
        }
        taken[base] = true;
        if (base != reached(runner->CurrentBaseType())) {
            framework::Log::Info("{0} goes back to {1}, which is his own", runner->ToString(),
                                 static_cast<eBaseType>(base));
            runner->SetCurrentBase(runner->GetBase(static_cast<eBaseType>(base)));
        }
    }
}

/// The runners that the end of a play is judged by, in a list kept from frame to frame: it is asked in every frame of
/// a play. The list is lent out while in use, so that a handler of the time-out that asks again gets one of its own.
class SettlingRunners {
public:
    SettlingRunners() : _list(std::exchange(Kept(), {})) { _list.clear(); }
    ~SettlingRunners() { Kept() = std::move(_list); }
    SettlingRunners(const SettlingRunners&) = delete;
    SettlingRunners& operator=(const SettlingRunners&) = delete;

    std::vector<Runner*>& List() { return _list; }

private:
    struct Store {
        std::vector<Runner*> list;
    };

    static std::vector<Runner*>& Kept() { return engine::Global<Store>().list; }

    std::vector<Runner*> _list;
};

// The next match merges its own figures again.
void DisposeMergedPlayerMeshes() {
    if (PlayerAssetManager::IsValid()) {
        PlayerAssetManager::Instance()->DisposePlayerMeshesMerged();
    }
}

}  // namespace

void BallGameModel::DispatchIntroStarted() {
    _play.didIntroCutscenePlay = false;
    OnIntroStarted.Raise();
}

void BallGameModel::FinishedInitializing() {
    if (!IsUnderWay()) {
        return;
    }
    _setupNewHalfInning = false;
    if (_state != eBallGameState::Outro) {
        EnableFieldingMode(false, false, false, false);
    }
    _droppedBat->Reset();
}

void BallGameModel::StartPlay() {
    SendServerToClientRPC("StartPlay");
    if (!_timerIsStarted) {
        StartTimer();
    }
    if (_setupNewHalfInning) {
        StartFirstPlayOfHalfInning();
    } else if (_play.didIntroCutscenePlay || !Presentation::HasCamera()) {
        OnIntroSplineEnded();
    } else {
        Presentation::ChangeCamera(CameraMode::IntroCutScene, 0.0f, true);
    }
    GlobalData::Instance()->GamePhase = eGamePhase::IN_GAME;
}

void BallGameModel::StartFirstPlayOfHalfInning() {
    const auto announce = engine::Bind(this, [this] {
        if (_inUnsetup) {
            return;
        }
        _setupNewHalfInning = false;
        // The demo starts its first play here without the intro path: that counts as skipping it, and the pitcher
        // waits for nothing else.
        _play.didIntroCutscenePlay = true;
        SimulationManager::Instance()->SetPause(false);
        _isSubstitutionButtonPressAllowed = true;
        AnnouncePlayStarted();
        _play.forcedPitcherSub = false;
    });
    // A pinch hitter sent in while the wipe opens is still being made when it is open: the play starts once he
    // stands at the plate, or the runners would take him for a runner without a base.
    const auto begin = engine::Bind(this, [this, announce] {
        if (_isCreating) {
            StartRoutine(AnnounceAfterCreation(announce));
        } else {
            announce();
        }
    });
    // The choice of a pitcher has already opened the wipe.
    if (_play.forcedPitcherSub) {
        begin();
    } else {
        Presentation::ChangeCamera(CameraMode::Bat, kConfiguredCameraDelay, true);
        Presentation::OpenWipe(0.0f, begin);
    }
}

engine::Routine BallGameModel::AnnounceAfterCreation(std::function<void()> announce) {
    co_await engine::While([this] { return _isCreating; });
    // The new batter's own reset runs on the frame his creation ends.
    co_await engine::NextFrame();
    announce();
}

void BallGameModel::OnIntroSplineEnded() {
    Presentation::ChangeCamera(CameraMode::Bat, 0.0f, false);
    if (IsFlareBlockingScene()) {
        SetFlareBlockColliders(false, nullptr);
    }
    _play.didIntroCutscenePlay = true;
    AnnouncePlayStarted();
    Presentation::ChangeCamera(CameraMode::Bat, 0.0f, true);
}

void BallGameModel::AnnouncePlayStarted() {
    SetIsPauseButtonPressAllowed(true);
    OnPlayStarted.Raise();
    Presentation::OpenWithheldPause();
}

void BallGameModel::AddOnCameraModeChanged() {
    if (engine::Event<CameraMode>* shots = Presentation::ShotChanges()) {
        _cameraEvents.Add(*shots, this, &BallGameModel::OnCameraModeChanged);
    }
}

void BallGameModel::OnCameraModeChanged(CameraMode mode) {
    using enum CameraMode;
    const bool showsMound =
        mode == Bat || mode == NoDoubter || mode == PostHomerunMovie || mode == IntroCutScene || mode == Injury;
    if (_pitchersMound) {
        _pitchersMound->SetActive(showsMound);
        if (_fielderDispatcher) {
            _fielderDispatcher->ModifyPitcherElevationDependingOnViewMode(showsMound);
        }
    }
    if (mode == Bat && PlayActive() && GlobalData::Instance()->CheckMinimalGame()) {
        ForceWin(engine::PlayRandom().Value() > 0.5f ? TeamSide::Home : TeamSide::Away);
    }
}

bool BallGameModel::CheckPlayEnd() {
    // A batter sent in as the play began is still being made; the reset that follows the play must find him at the
    // plate, or it would take him for a runner or bring back the man he replaced.
    if (_isCreating) {
        return false;
    }
    if (_play.gameInProgressForceEndPlay) {
        ProcessBattingPracticeOutMode();
        Presentation::ShowOutCount(_outs);
        return true;
    }
    // Under infinite fielding not even the net for idle runners may end the play, nor move them to bases of their own.
    if (_cheats.infiniteFieldingCheat) {
        return false;
    }
    return _extremeFoulDetector->ReadyToEndPlay() && IsPlaySettled();
}

bool BallGameModel::IsPlaySettled() {
    if (IsBallFoul()) {
        return true;
    }
    // An online opponent who quits takes his copies of the match's objects, the ball among them, with him.
    const engine::Ref<Fielder> holder = _vozazezi ? _vozazezi->Owner() : nullptr;
    // The net is for a ball that nobody goes to fetch, and for one held while the runners stand where nobody comes
    // for them and they can reach no base. A catch starts the count again, so that a ball thrown round the bases is
    // not taken for one left lying; a ball held before it is in play is no stall, for the runners stand by right.
    if (holder != _runningTimeHolder) {
        _runningTimeHolder = holder;
        _runningTimeSeconds = 0.0f;
    }
    SettlingRunners settling;
    std::vector<Runner*>& runners = settling.List();
    if ((!holder || FieldingMode()) && _runnerCollection) {
        const RunnerView active = _runnerCollection->ActiveRunners();
        runners.assign(active.begin(), active.end());
    }
    // A man who waits for a base to come free stands still and is not idle.
    const bool haveStoodStill = HaveRunnersStoodStill(runners);
    if (runners.empty() && !holder) {
        return true;
    }
    if (!runners.empty()) {
        const bool areAllIdle = std::ranges::all_of(runners, [](const Runner* runner) { return runner->IsIdle(); });
        const bool areAllStanding = areAllIdle || (holder && haveStoodStill);
        const float idleBefore =
            std::exchange(_runningTimeSeconds,
                          areAllStanding ? _runningTimeSeconds + SimulationManager::Instance()->DeltaTime() : 0.0f);
        if (_runningTimeSeconds >= kRunningFailsafeTimeoutSeconds) {
            framework::Log::Error(
                idleBefore >= kRunningFailsafeTimeoutSeconds,
                "BallGameModel.CheckPlayEnd runners have been idle for more than {0} seconds! Forcing end",
                kRunningFailsafeTimeoutSeconds);
            if (idleBefore < kRunningFailsafeTimeoutSeconds) {
                GiveEachRunnerABaseOfHisOwn(runners);
                OnPlayTimedOut.Raise();
            }
            return true;
        }
    }
    return std::ranges::all_of(_simulationObjects,
                               [](const auto& object) { return !object || object->IsReadyToEndPlay(); });
}

bool BallGameModel::HaveRunnersStoodStill(const std::vector<Runner*>& runners) {
    constexpr float kStillWithinMetres = 0.01f;
    bool haveStoodStill = runners.size() == _runnerPlaces.size();
    for (std::size_t i = 0; i < runners.size() && haveStoodStill; ++i) {
        haveStoodStill = runners[i]->StateSyncedObjectNumber() == _runnerPlaces[i].first &&
                         engine::Distance(runners[i]->GetXZPosition(), _runnerPlaces[i].second) < kStillWithinMetres;
    }
    _runnerPlaces.clear();
    for (const Runner* runner : runners) {
        _runnerPlaces.emplace_back(runner->StateSyncedObjectNumber(), runner->GetXZPosition());
    }
    return haveStoodStill;
}

bool BallGameModel::IsBallOutOfThePark() const {
    return _vozazezi && (IsBallHomeRun() || _vozazezi->IsHomeRun() || _vozazezi->IsFoulPoleHomeRun());
}

void BallGameModel::EndPlay(std::function<void()> onEndPlay) {
    framework::Log::Info("BallGameModel.EndPlay(Action onEndPlay) called");
    _play.gameInProgressForceEndPlay = false;
    if (_onEndPlay) {
        framework::Log::Info(
            "BallGameModel.EndPlay(Action onEndPlay) returning without doing anything, because _onEndPlay != null");
        return;
    }
    _onEndPlay = std::move(onEndPlay);
    if (!IsBallOutOfThePark()) {
        framework::Log::Info(
            "BallGameModel.EndPlay(Action onEndPlay) calling EndPlayAndClearCallback, this was not a home run");
        EndPlayAndClearCallback();
    } else if (!HasLostConnection()) {
        ScheduleHomeRunSequence();
    }
}

void BallGameModel::EndPlayAndClearCallback() {
    framework::Log::Info("BallGameModel.EndPlayAndClearCallback called, going to call EndPlay");
    EndPlay();
    if (const auto onEndPlay = std::exchange(_onEndPlay, nullptr)) {
        onEndPlay();
    }
}

bool BallGameModel::BookPlay() {
    if (std::exchange(_isPlayBooked, true)) {
        return false;
    }
    _isSnapshotConsistent = false;
    if (_currentAtBat) {
        _currentAtBat->SetIsExtremeFoul(IsExtremeFoul());
        _officialScorer->HandlePlayScoring();
    }
    _extremeFoulDetector->ResetFlags();
    return true;
}

void BallGameModel::EndPlay() {
    framework::Log::Info("BallGameModel.EndPlay called");
    // A run, an out and the timer can each end the same play.
    if (!BookPlay()) {
        return;
    }
    if (GetGameOverType() != eGameOverType::GameIsNotOver) {
        framework::Log::Info("BallGameModel.EndPlay says GameIsOver, calling EndGame");
        EndGame();
        return;
    }
    if (_currentAtBat && _currentAtBat->IsAtBatComplete()) {
        AdvanceBattingOrder();
    }
    if (IsHalfInningOver()) {
        framework::Log::Info("BallGameModel.EndPlay says IsHalfInningOver, calling EndHalfInning");
        SetCurrentPitcherHasFacedOneBatter(true);
        EndHalfInning();
    }
    const bool closesWipe = IsBallOutOfThePark() && !IsHalfInningOver();
    SendServerToClientRPC("RPC_ResetWipe", closesWipe);
    if (!_isNetworkObserver) {
        ResetWipe(closesWipe);
    }
    _play.isNoDoubter = false;
}

void BallGameModel::AdvanceBattingOrder() {
    GetCurrentBatterEntry()->FirstAtBat = false;
    if (!GameSetup::Current().BattingPractice() || !GameSetup::Current().BattingPracticeForceCurrentBatter()) {
        SetTeamBatterIndex(GetOffenseSide(), (GetTeamBatterIndex(GetOffenseSide()) + 1) % LineupCard::kBatterCount);
    }
    SetCurrentPitcherHasFacedOneBatter(true);
}

void BallGameModel::ResetWipe(bool doWipeReset) {
    if (!doWipeReset) {
        SetIsPauseButtonPressAllowed(true);
        return;
    }
    Presentation::CloseWipe(engine::Bind(this, [this] {
        if (PlayActive()) {
            SimulationManager::Instance()->SetPause(false);
        }
        SetIsPauseButtonPressAllowed(true);
    }));
}

void BallGameModel::ScheduleHomeRunSequence() {
    if (!_homeRunSequenceWait) {
        _homeRunSequenceWait = _tuning._playHomeRunSequenceDelay;
        _homeRunSequenceTicks.Add(SimulationManager::Instance()->OnLogic, this,
                                  &BallGameModel::ExecuteHomeRunSequenceTasks);
    }
}

void BallGameModel::CancelHomeRunSequence() {
    _homeRunSequenceWait.reset();
    _homeRunSequenceTicks.Clear();
}

// The wait counts the match's own time: a pause holds it, and the presentation does not start behind a menu.
void BallGameModel::ExecuteHomeRunSequenceTasks(float deltaTime) {
    if (_homeRunSequenceWait && (*_homeRunSequenceWait -= deltaTime) <= 0.0f) {
        CancelHomeRunSequence();
        DispatchPlayHomeRunSequence();
    }
}

void BallGameModel::DispatchPlayHomeRunSequence() {
    if (HasLostConnection()) {
        return;
    }
    SendServerToClientRPC("RPC_DispatchPlayHomeRunSequence", _play.currentHomeRunTotal);
    _play.isHomeRunSequencePlaying = true;
    _isSubstitutionButtonPressAllowed = false;
    Presentation::SetHudVisible(false);
    OnPlayHomeRunSequence.Raise();
    if (!Presentation::CanShowHomeRunSequence()) {
        Presentation::SetHudVisible(true);
        HomeRunCutsceneFinished();
    }
}

void BallGameModel::HomeRunCutsceneFinished() {
    if (GetGameOverType() == eGameOverType::GameIsNotOver) {
        EndPlayAndClearCallback();
    } else {
        BookPlay();
        FinallyEndGame();
    }
}

void BallGameModel::EndHalfInning() {
    framework::Log::Info("BallGameModel.EndHalfInning called");
    SendServerToClientRPC("EndHalfInning");
    _score->AddRunsToInning(0, _inning, GetOffenseSide());
    _setupNewHalfInning = true;
    if (GameSetup::Current().GameMode() != eGameMode::Demo) {
        framework::Log::Info("BallGameModel.EndHalfInning, GlobalData.Instance.GameSetup.GameMode != eGameMode.Demo");
        Presentation::HidePlayControls();
        Presentation::HideCallouts();
    }
    OnHalfInningOver.Raise();
}

void BallGameModel::ChangeHalfInning() {
    SendServerToClientRPC("RPC_ChangeHalfInning");
    if (_inningSide == eInningSide::Bottom) {
        ++_inning;
    }
    _inningSide = _inningSide == eInningSide::Top ? eInningSide::Bottom : eInningSide::Top;
    _outs = 0;
    OnHalfInningChanged.Raise();
}

void BallGameModel::DispatchBetweenHalfInningStarted() {
    ScoreboardTransitionOutComplete = false;
    SendServerToClientRPC("DispatchBetweenHalfInningStarted");
    OnBetweenHalfInningStarted.Raise();
}

void BallGameModel::TriggerScreenWipeOnClient() {
    SendServerToClientRPC("RPC_TriggerScreenWipeOnClient");
}

void BallGameModel::TransitionOutScoreboard() {
    SendServerToClientRPC("TransitionOutScoreboard");
    if (!Presentation::PlayMidInningScoreboardOutro()) {
        DispatchScoreboardTransitionOutComplete();
    }
}

void BallGameModel::DispatchScoreboardTransitionOutComplete() {
    Presentation::CloseWipe(engine::Bind(this, [this] {
        ScoreboardTransitionOutComplete = true;
        Presentation::StopHalfInningMusic();
    }));
}

eGameOverType BallGameModel::GetGameOverType() const {
    if (GlobalData::Instance()->CheckInfiniteGame()) {
        return eGameOverType::GameIsNotOver;
    }
    const int homeLead = _score->GetTotalTeamRuns(TeamSide::Home) - _score->GetTotalTeamRuns(TeamSide::Away);
    const bool isBottom = _inningSide == eInningSide::Bottom;
    if (isBottom && GameSetup::Current().GetMercyRule() &&
        (IsHalfInningOver() ? -homeLead : homeLead) >= kMercyRuleNumberOfRunsAhead) {
        return eGameOverType::MercyEnding;
    }
    const bool homeHasWon = homeLead > 0 && (isBottom || IsHalfInningOver());
    const bool awayHasWon = homeLead < 0 && isBottom && IsHalfInningOver();
    if (_inning + 1 >= GameSetup::Current().NbInnings() && (homeHasWon || awayHasWon)) {
        return eGameOverType::NormalEnding;
    }
    return _forfeitType == eForfeitType::NotForfeit ? eGameOverType::GameIsNotOver : eGameOverType::ForfeitEnding;
}

TeamSide BallGameModel::GetWinningTeam() const {
    if (!IsGameOver()) {
        return TeamSide::None;
    }
    if (_gameOverType == eGameOverType::ForfeitEnding) {
        return _forfeitTeam == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
    }
    return _score->GetTotalTeamRuns(TeamSide::Away) >= _score->GetTotalTeamRuns(TeamSide::Home) ? TeamSide::Away
                                                                                                : TeamSide::Home;
}

void BallGameModel::EndGame() {
    if (IsBallOutOfThePark() && !HasLostConnection() && !_hasGameEnded) {
        ScheduleHomeRunSequence();
    } else {
        FinallyEndGame();
    }
}

void BallGameModel::FinallyEndGame() {
    if (const eGameOverType type = GetGameOverType(); type != eGameOverType::GameIsNotOver) {
        EndGame(type);
    }
}

namespace {

// A ranked match moves both ratings; a forfeit counts as a win by one run for the side that stays.
void BookTheResult(const BallGameModel& match, eGameOverType gameEndType) {
    if (!match.IsMultiplayer() || !match.Score()) {
        return;
    }
    int home = match.Score()->GetTotalTeamRuns(TeamSide::Home);
    int away = match.Score()->GetTotalTeamRuns(TeamSide::Away);
    if (gameEndType == eGameOverType::ForfeitEnding) {
        const bool isHomeWinner = match.GetWinningTeam() == TeamSide::Home;
        home = isHomeWinner ? 1 : 0;
        away = isHomeWinner ? 0 : 1;
    }
    MatchLink::BookResult(GameSetup::Current().GetTeamSide(PlayingUser::Player1) == TeamSide::Home, home, away);
}

}  // namespace

void BallGameModel::EndGame(eGameOverType gameEndType) {
    if (std::exchange(_hasGameEnded, true)) {
        return;
    }
    SetIsPauseButtonPressAllowed(false);
    SendServerToClientRPC("SetEndGameType", gameEndType);
    _gameOverType = gameEndType;
    _isSnapshotConsistent = false;
    SimulationManager::Instance()->SetPause(false);

    // A match that was continued after its end has already been booked. The observer is sent the bookings.
    _officialScorer->OnGameOver(gameEndType, GetWinningTeam(), !_gameInProgress->IsGameOver() && !IsDummy());
    SyncScoreboard();
    AnnounceGameOver(GetWinningTeam(), _forfeitType);
    StopTimer();
    if (const auto record = SavedMatch()) {
        record->SetIsGameOver(true);
        _gameInProgress->SetIsGameOver(true);
        UpdateDataForGameInProgress();
        DispatchTriggerAutosave(nullptr, true);
    }
    FillLastGameStatistics();
    BookTheResult(*this, gameEndType);
    _play.currentHomeRunTotal = 0;
    Presentation::HidePlayControls();
    DisposeMergedPlayerMeshes();
}

void BallGameModel::SyncScoreboard() {
    SendServerToClientRPC("SyncScoreboard");
    OnSyncScoreboard.Raise();
}

// Each device gets here by its own end of the game, so the peer needs no call.
void BallGameModel::AnnounceGameOver(TeamSide winningSide, eForfeitType forfeitType) {
    OnGameOver.Raise(winningSide, forfeitType);
    SignatureControllers::ClearCache();
}

void BallGameModel::ForceForfeit(eForfeitType forfeitType, bool otherIsWinner) {
    // An opponent who quits during the outro must not turn the booked ending, its winner and the ranked result into a
    // forfeit, nor start the outro over.
    if (_hasGameEnded) {
        return;
    }
    _gameOverType = eGameOverType::ForfeitEnding;
    const TeamSide side = GameSetup::Current().GetTeamSide(otherIsWinner ? PlayingUser::Player1 : PlayingUser::Player2);
    const bool isPauseLimit = forfeitType == eForfeitType::ExceedPauseTimerLimit;
    if (!_isNetworkObserver || !isPauseLimit) {
        OnGameForfeit.Raise();
        TriggerForfeit(side, forfeitType);
    }
    if (_isNetworkObserver || isPauseLimit) {
        SendRPC("TriggerForfeit", side, forfeitType);
    }
}

void BallGameModel::TriggerForfeit(TeamSide teamSideWhoForfeit, eForfeitType forfeitType) {
    if (_hasGameEnded) {
        return;
    }
    _forfeitTeam = teamSideWhoForfeit;
    _forfeitType = forfeitType;
    _gameOverType = GetGameOverType();
    if (PlayActive() && !IsDummy()) {
        BookPlay();
    }
    FinallyEndGame();
}

void BallGameModel::ForceWin(TeamSide side) {
    if (!MatchCheats::HasAMatch(*this)) {
        return;
    }
    if (const auto record = SavedMatch()) {
        record->SetIsDataValid(false);
    }
    _isForceWinEnabled = true;
    MatchCheats::AddRuns(*this, side, _score->GetTotalTeamRuns(TeamSideExt::OtherSide(side)) + 1);
    EndGame(eGameOverType::MercyEnding);
}

void BallGameModel::FillLastGameStatistics() {
    const GameSetup& setup = GameSetup::Current();
    const auto game = std::make_shared<GameStatistic>();
    GlobalData::Instance()->SetLastGameStatistics(game);
    game->HomeTeam = setup.GetTeam(TeamSide::Home);
    game->AwayTeam = setup.GetTeam(TeamSide::Away);
    game->stadiumOverrideTeam = setup.StadiumOverrideTeam();
    game->mainUserTeam = MainUserLineupCard()->Team();
    game->gameMode = setup.GameMode();
    game->Score = _score;
    game->LineupCards = {HomeLineupCard(), AwayLineupCard()};
    game->WinPitcherId = _winPitcherId;
    game->LosePitcherId = _losePitcherId;
    game->SavePitcherId = _savePitcherId;
    game->SetGameOverType(_gameOverType, _forfeitType, framework::Device::Invalid);
    game->SetWinningTeamSide(GetWinningTeam(), framework::Device::Invalid);
    game->UserEliminatedFromPostseason = GameBooking::WillEliminateUser(*_score);
    if (_winPitcherId != -1 && _losePitcherId != -1 && !std::exchange(_hasSavedStats, true)) {
        GameBooking::PostToLeaderboards(*this, game);
    }
}

void BallGameModel::ShowEndOfGameScoreboard() {
    Presentation::CloseWipe(engine::Bind(this, [this] {
        LowerFigures(true);
        SetIsPauseButtonPressAllowed(false);
        Presentation::ChangeCamera(CameraMode::Scoreboard, kConfiguredCameraDelay, false);
        Presentation::PlayMenuMusic();
        Presentation::OpenWipe(0.0f, &Presentation::PlayEndOfGameScoreboardIntro);
    }));
}

void BallGameModel::DispatchGameFinished() {
    (IsMultiplayer() ? OnLeaveGame : OnGameFinished).Raise();
}

void BallGameModel::DispatchLeaveGame() {
    SendServerToClientRPC("DispatchLeaveGame");
    OnLeaveGame.Raise();
}

void BallGameModel::OnQuitFromMenu() {
    StopTimer();
    CancelHomeRunSequence();
    _play.currentHomeRunTotal = 0;
    DisposeMergedPlayerMeshes();
}

}  // namespace game
