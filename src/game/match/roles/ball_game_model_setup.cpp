/*
 * Brings a match from its set-up data to a playable state and takes it apart again afterwards.
 * Setup resets the flags, builds a snapshot, fills it from the save when a match is being
 * continued, and then derives uniforms, inning, score and starters, so the snapshot has to exist
 * before those steps. Tear-down is a chain: Unsetup starts RunUnsetup, which reaches
 * UnsetupBarrier directly or through the match link, and that starts UnsetupRoutine, which clears
 * the set-up and raises OnUnsetupCompleted. In between, the model starts at-bats, saves and
 * restores the lineup state, and keeps the computer's substitution controllers in step with the
 * sides it plays.
 */
#include "game/match/ball_game_model.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/scenes.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/vozazezi.h"
#include "game/batting/substitutions/ai_batter_substition_controller.h"
#include "game/batting/substitutions/ai_pitcher_substitution_controller.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/umpires/umpire.h"
#include "game/characters/umpires/umpire_dispatcher.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/match_modes.h"
#include "game/match/play_recorder.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/roles/injury_tracker.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_booking.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

constexpr engine::Vec3 kPlayerLightAngles{45.0f, 45.0f, 0.0f};

// The member is emptied before Dispose runs, so code reached from Dispose already finds null
// there, while the local pointer keeps the object alive until the call returns. A second call on
// the same member does nothing, which the tear-down relies on because it drops some controllers
// twice.
template <class T>
void DisposeAndDrop(std::shared_ptr<T>& object) {
    if (const auto disposed = std::exchange(object, nullptr)) {
        disposed->Dispose();
    }
}

// A controller that is needed and already exists is left untouched, so its state carries over from
// one call to the next. A missing one is built, and one no longer needed is disposed.
template <class T>
void KeepOnlyIf(BallGameModel& match, bool isNeeded, std::shared_ptr<T>& controller) {
    if (!isNeeded) {
        DisposeAndDrop(controller);
    } else if (!controller) {
        controller = std::make_shared<T>(match);
    }
}

}  // namespace

void BallGameModel::Setup() {
    SimulationManager::Instance()->SetPause(true);
    ResetMatchFlags();
    MatchLink::OpenBarrier(MatchLink::Barrier::Setup, *this, [this] { GenerateNetworkViewIDs(); });
    _state = eBallGameState::Instantiation;
    // The snapshot must be made before TakeOverSavedMatch, which copies the save into it, and both
    // must come before ChooseUniforms and SetUpInning, which read it.
    CreateSnapshot();
    framework::Log::Info("BGM.Setup() _isContinuingGameInProgress: {0} -> {1}", _isContinuingGameInProgress,
                         GameSetup::Current().IsContinuingGameInProgress());
    // Stored once here; the uniform, inning and score steps below branch on the member instead of
    // asking the set-up again.
    _isContinuingGameInProgress = GameSetup::Current().IsContinuingGameInProgress();
    if (_isContinuingGameInProgress) {
        TakeOverSavedMatch();
    }
    ChooseUniforms();
    SetUpInning();
    UpdateNetworkRole();

    _score = std::make_shared<GameScore>();
    // Scorer and model share one GameScore object. RestoreLineScore fills both, so it has to wait
    // until they exist.
    _officialScorer = std::make_shared<game::OfficialScorer>(*this, _score);
    // The home team alone decides whether injuries are tracked; the away team is not consulted.
    if (eTeamExtension::IsRegular(GameSetup::Current().GetTeam(TeamSide::Home))) {
        _injuryTracker = std::make_shared<game::InjuryTracker>(*this);
    }
    ResetTimer();
    if (_isContinuingGameInProgress) {
        RestoreLineScore();
    }
    BookStarters();
    DispatchFieldingControl();
    Runner::ResetRunnerIndex();
    HandleObjectsCreation(true, true, false);

    _pitchersMound = engine::FindNode("PitchersMound");
    AddOnCameraModeChanged();
    // A missing wedge editor gets the same message as one holding zero or one wedge. The message
    // is logged and set-up goes on.
    if (!_tuning._wedgeEditor || _tuning._wedgeEditor->Wedges().size() <= 1) {
        framework::Log::Error("It's strongly recommended that you have more than 1 wedge!");
    }
    AdjustNightLight();
    _stateDrivenCamera = engine::FindNode("StateDrivenCamera");
    if (_stateDrivenCamera == nullptr) {
        framework::Log::Warning("BallGameModel: no state-driven camera in the scene");
    }
}

// Wipes what an earlier match may have left in this object. It runs before the snapshot is made,
// so nothing taken from a save is lost here.
void BallGameModel::ResetMatchFlags() {
    ClearPlayFlags();
    _extremeFoulDetector->ResetFlags();
    _winPitcherId = _losePitcherId = _savePitcherId = -1;
    _play.isHomeRunSequencePlaying = false;
    _play.didIntroCutscenePlay = false;
    _isMultiplayerAborted = false;
    _inUnsetup = false;
    _play.isNoDoubter = false;
    _hasSavedStats = false;
    _hasGameEnded = false;
    _isForceWinEnabled = false;
    _isSnapshotConsistent = false;
    _isSubstitutionButtonPressAllowed = true;
    _play.fieldingMode = true;
    HasBallTouchedGround = false;
    SetIsPauseButtonPressAllowed(false);
    // Cleared so that nothing hung on the end of a play in an earlier match carries over into this
    // one.
    _onEndPlay = nullptr;
    _currentAtBat = nullptr;
    _gameOverType = eGameOverType::GameIsNotOver;
    _forfeitType = eForfeitType::NotForfeit;
    _forfeitTeam = TeamSide::None;
    _play.playLocation = _play.bestCatcherPosition = eDefensePosition::ke_None;
    _play.bestCatcher = nullptr;
    _simulationObjects.clear();
}

void BallGameModel::CreateSnapshot() {
    const GameSetup& setup = GameSetup::Current();
    // The home team settles the designated hitter for both sides: if its club uses one, the away
    // team's snapshot is initialised with it too.
    const bool usesDH = SimulationDataManager::Instance()->GetVexaTeamInfo(setup.GetTeam(TeamSide::Home))->UsesDH();
    _gameInProgress = std::make_shared<game::GameInProgress>();
    for (const TeamSide side : kBothSides) {
        // The handedness passed in is that of the opposing pitcher, the one this side will bat
        // against: the home entry gets the away pitcher's and the other way round.
        _gameInProgress->GetTeamInfo(side).Initialize(
            setup.GetTeam(side), setup.GetRosterType(side),
            static_cast<int>(setup.GetTeamPlayerStats(side)->PlayerStatRecords().size()),
            GlobalData::Instance()->RosterSize(), setup.GetPitcherHandedness(TeamSideExt::OtherSide(side)), usesDH);
    }
}

// Expects a main user with an active game in progress, since both are dereferenced straight away,
// and a snapshot from CreateSnapshot to copy into. It then carries the saved state on into the
// lineups, the player statistics, the pitcher ids and the injuries.
void BallGameModel::TakeOverSavedMatch() {
    GameSetup& setup = GameSetup::Current();
    const GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    game::GameInProgress& saved = *_gameInProgress;
    saved.CopyDataFrom(*progress.ActiveGameInProgress());
    for (const TeamSide side : kBothSides) {
        // The card is restored before the records are walked, because the lookup below asks it
        // whether a player missing from the set-up's statistics still belongs to the match.
        GetLineup(side)->RestoreForGameInProgress(saved.GetTeamInfo(side));
        // A player who has left the club since the match was saved takes no part in it any more, unless the saved
        // card has him in its order or on the mound: he plays the match out with his figures.
        TeamPlayerStats& stats = *setup.GetTeamPlayerStats(side);
        for (const auto& record : saved.GetTeamInfo(side).PlayerStats->PlayerStatRecords()) {
            if (record->Id() == PlayerStats::kEmptyId) {
                continue;
            }
            if (stats.Holds(record->Id())) {
                stats.GetPlayerStatsRecord(record->Id())->UpdatePlayerStats(*record, eStatUpdateMode::eNormal);
            } else if (GetLineup(side)->GetPlayerEntryByPlayerId(record->Id())) {
                // He gets a new record, started with his id and maximum stamina and then given the
                // saved figures. The set-up therefore does not share a record object with the
                // snapshot.
                auto kept = std::make_shared<PlayerStats>();
                kept->InitRecord(record->Id(), record->MaxStamina());
                kept->SetPlayerStats(*record);
                stats.AddPlayer(kept);
            }
        }
    }
    // BookStarters reads these ids later when a card has no used pitcher yet, so they must be
    // overwritten with the saved ones before it runs.
    setup.SetHomeTeamPitcherId(saved.HomeTeamInfo.PitcherId);
    setup.SetAwayTeamPitcherId(saved.AwayTeamInfo.PitcherId);
    if (MatchModes* modes = MatchModes::Installed(); modes != nullptr && setup.IsSeasonMode()) {
        modes->InitFranchisePlayerLists(progress);
    }
    if (eTeamExtension::IsRegular(saved.HomeTeamInfo.Team) && setup.IsTeamPlayerInjuriesValid()) {
        setup.RestoreInjuriesFromInprogress(saved.HomeTeamInfo.TeamInjuries, saved.AwayTeamInfo.TeamInjuries);
    }
}

// A new match's snapshot is blank, which is where a match begins.
void BallGameModel::SetUpInning() {
    const game::GameInProgress& saved = *_gameInProgress;
    for (const TeamSide side : kBothSides) {
        SetTeamBatterIndex(side, saved.GetTeamInfo(side).BatterIndex);
        _pitcherHasFacedOneBatter[engine::ToInt(side)] = saved.GetTeamInfo(side).PitcherFacedOneBatter;
    }
    _inning = saved.InningInfo.CurrentInning;
    // The side in the snapshot counts only for a continued match; a new one starts in the top half
    // whatever the blank snapshot holds.
    _inningSide = _isContinuingGameInProgress ? saved.InningInfo.CurrentInningSide : eInningSide::Top;
    _outs = saved.InningInfo.Outs;
    framework::Log::ReleaseLog(_isContinuingGameInProgress
                                   ? "Outs set by BallGameModel.Setup, we are continuing a game in progress: {0}"
                                   : "Outs set by BallGameModel.Setup: {0}",
                               _outs);
    // A continued match resumes inside a half-inning and must not open a new one, whereas a new
    // match has to.
    _setupNewHalfInning = !_isContinuingGameInProgress;
    // A match saved after its last out has nothing left to play in that half. With outs equal to
    // kOutPerInningSide the flag is raised at once; with one out fewer it stays down unless the
    // saved game was over.
    _play.gameInProgressForceEndPlay = saved.IsGameOver() || _outs >= kOutPerInningSide;
}

// Works by adding, not by setting, so it needs the fresh GameScore made in Setup, and a second
// call would count the runs twice. Inning indices start at 0: saved runs of 0, 2, 1 add two runs
// at index 1 and one at index 2. Hits and errors are kept as totals per side.
void BallGameModel::RestoreLineScore() {
    for (const TeamSide side : kBothSides) {
        const auto& saved = *_gameInProgress->GetTeamInfo(side).TeamScoreData;
        for (int inning = 0; inning < std::ssize(saved.InningRuns); ++inning) {
            _score->AddRunsToInning(saved.InningRuns[inning], inning, side);
        }
        _score->AddHits(saved.TotalHits, side);
        _score->AddErrors(saved.TotalErrors, side);
    }
    _officialScorer->RestorePitcherResultData(_gameInProgress->ResultInfo);
}

void BallGameModel::BookStarters() {
    for (const TeamSide side : kBothSides) {
        LineupCard& card = *GetLineup(side);
        // A restored card that already lists a used pitcher keeps its own; the set-up's pitcher id
        // serves a card without one.
        if (card.UsedPitchers().empty()) {
            card.ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(
                side == TeamSide::Home ? GameSetup::Current().HomeTeamPitcherId()
                                       : GameSetup::Current().AwayTeamPitcherId()));
        }
        // This runs for a continued match as well, and then covers whoever stands in the restored
        // order, substitutes included.
        for (const auto& batter : card.GetCurrentBatters()) {
            GameSetup::Current().SetGameStat(side, batter->Id(), eStats::BatterGames, 1);
        }
        // Taken from the first pitcher entry and not the current one, so that when a continued
        // match has a reliever on the mound, the start stays with the man who opened.
        GameSetup::Current().SetGameStat(side, card.GetFirstPitcherEntry()->PlayerId(), eStats::GamesStarted, 1);
    }
}

// Nobody signed in on the fielding side's device has chosen anything, so the fielders keep what they have.
// Automatic goes first: it picks the controller that the assisted flag then lands on.
void BallGameModel::DispatchFieldingControl() {
    const User* user = Session::Current().FindUser(GameSetup::Current().GetDefenseDevice());
    if (user == nullptr) {
        return;
    }
    const eFielderControlType control = user->Options()->FieldingControlType();
    // Both calls are made whatever the choice: Automatic gives true then false, Assisted gives
    // false then true, and another setting gives false twice, which switches both off.
    DispatchAutomaticFielding(control == eFielderControlType::Automatic);
    DispatchAssistedFielding(control == eFielderControlType::Assisted);
}

// Has to follow TakeOverSavedMatch, since a continued match takes its uniform ids from the
// snapshot. The loading itself runs as a routine, so Setup does not wait for it to finish.
void BallGameModel::ChooseUniforms() {
    for (const TeamSide side : kBothSides) {
        _uniformIds[engine::ToInt(side)] = _isContinuingGameInProgress ? _gameInProgress->GetTeamInfo(side).Uniform
                                                                       : GameSetup::Current().GetUniform(side);
    }
    StartRoutine(LoadUniforms());
}

engine::Routine BallGameModel::LoadUniforms() {
    for (const TeamSide side : kBothSides) {
        // A team without an asset for the chosen id is passed over, and its uniform object stays
        // as it was.
        if (const auto asset = TeamUniformAsset::GetTeamUniformAsset(GameSetup::Current().GetTeam(side),
                                                                     _uniformIds[engine::ToInt(side)])) {
            Uniform(side)->UpdateFromTeamUniformAsset(*asset);
        }
    }
    // Two frames pass between handing the assets to the uniforms and unloading the bundles, so the
    // release does not fall in the same frame as the update.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    TeamUniformAsset::UnloadAllTeamUniformAssetBundles(false);
}

// Night is recognised by the scene name alone: "Park_N" counts, while "Park_n" and "Park_Night" do
// not. A night scene named without the suffix would keep its player light as placed.
bool BallGameModel::IsNightScene() {
    return engine::ActiveSceneName().ends_with("_N");
}

void BallGameModel::AdjustNightLight() {
    // In a day scene the search is skipped, and a night scene without this node is left unchanged;
    // either way the pointer is null.
    if (engine::Node* light = IsNightScene() ? engine::FindNode("Lights_Player") : nullptr) {
        light->SetEulerAngles(kPlayerLightAngles);
    }
}

void BallGameModel::CreateFieldCollision() {
    for (const std::string_view tag : {"FieldGrass", "FieldDirt"}) {
        for (engine::Node* ground : engine::FindAllWithTag(tag)) {
            // The layer is set on each tagged node, including those that get no collider below.
            ground->SetLayer(utils::Layers::Field);
            const auto* renderer = ground->GetComponent<engine::MeshRenderer>();
            // A mesh collider needs a renderer to lend its mesh, and a node that already has a
            // collider keeps it. Calling this twice therefore does not stack up colliders.
            if (renderer && !ground->GetComponent<engine::Collider>()) {
                ground->AddComponent<engine::MeshCollider>()->SetMesh(renderer->SharedMesh());
            }
        }
    }
}

// Takes batter and pitcher as the lineups give them at this moment, so a change of lineup or
// batting index has to be in place before the call.
void BallGameModel::InitNextAtBat() {
    _currentAtBat = std::make_shared<AtBat>(GetCurrentBatter(), GetCurrentPitcher());
    DispatchStrikeCountChanged(eStrikeCountChange::None, false, nullptr);
}

// Holds a single saved state: saving again overwrites the batting indices kept for
// RestoreBlackboardData.
void BallGameModel::SaveBlackboardData() {
    _currentBatterIndexToRestore = _currentBatterIndex;
    for (const TeamSide side : kBothSides) {
        GetLineup(side)->SaveBlackboardData();
    }
}

// Indices and cards go back first, because the new at-bat is built from them. The at-bat itself is
// not restored but started afresh, and the batter's figure is recreated last, once the at-bat
// names the right man.
void BallGameModel::RestoreBlackboardData() {
    _currentBatterIndex = _currentBatterIndexToRestore;
    for (const TeamSide side : kBothSides) {
        GetLineup(side)->RestoreBlackboardData();
    }
    OnPitcherSubstitution.Raise(false, false);
    InitNextAtBat();
    OnBatterSubstitution.Raise(false);
    RecreateBatter();
}

void BallGameModel::ResetSubstitutionControllers() {
    // In automatic play the computer user takes both sides. This must happen before the devices
    // are read below, since they decide which controllers are kept.
    if (GlobalData::Instance()->CheckConfigAutoPlay()) {
        const std::shared_ptr<User> computer = Session::Current().FindUser(framework::Device::Ai)->shared_from_this();
        GameSetup::Current().SetUser(TeamSide::Home, PlayingUser::Player1, computer);
        GameSetup::Current().SetUser(TeamSide::Away, PlayingUser::Player2, computer);
    }
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->OnNewPlay();
    }
    const bool computerBats = GameSetup::Current().GetOffenseDevice() == framework::Device::Ai;
    const bool computerFields = GameSetup::Current().GetDefenseDevice() == framework::Device::Ai;
    // If the computer bats against a person, the batter controller and the shared one stay and the
    // pitcher controller goes. When the sides change, the next call swaps the batter and pitcher
    // controllers.
    KeepOnlyIf(*this, computerBats, _aiBatterSubstitutionController);
    KeepOnlyIf(*this, computerFields, _aiPitcherSubstitutionController);
    KeepOnlyIf(*this, computerBats || computerFields, _aiSubstitutionController);
}

// Returns before the match is gone; OnUnsetupCompleted marks the real end.
void BallGameModel::Unsetup() {
    _inUnsetup = true;
    // A tutorial ends with the match it was started in: left running, it would keep the next match's at-bats from
    // ever ending.
    Presentation::EndTutorialWithMatch();
    StartRoutine(RunUnsetup());
}

engine::Routine BallGameModel::RunUnsetup() {
    // A dummy match neither waits for a reset nor changes its state.
    if (!IsDummy()) {
        // A reset under way makes its figures first. Once it has handed the play back, only the state machine's next
        // step is left, which a match left from behind the pause menu never takes: the menu keeps it still.
        co_await engine::While([this] { return _state == eBallGameState::Reset && _isResetUnderWay; });
        _state = eBallGameState::Destruction;
    }
    SimulationManager::Instance()->SetPause(true);
    CancelHomeRunSequence();
    if (_runnerDispatcher) {
        _runnerDispatcher->CleanupRunners(true);
    }
    // An observer does not wait for the clients, and neither does a match whose link skips
    // barriers.
    if (!_isNetworkObserver && !MatchLink::SkipsBarriers()) {
        co_await WaitForClientSync();
    }
    // Without barriers the clean-up runs right here, and the two drops further down then find
    // null. Otherwise it runs when the link calls back, which may be after this routine has moved
    // on.
    if (MatchLink::SkipsBarriers()) {
        UnsetupBarrier();
    } else {
        MatchLink::OpenBarrier(MatchLink::Barrier::Unsetup, *this, [this] { UnsetupBarrier(); });
    }
    // The computer manager stops choosing batters at once; the pitcher choice stays until the barrier.
    DisposeAndDrop(_aiBatterSubstitutionController);
    DisposeAndDrop(_aiSubstitutionController);
    RemoveOnCameraModeChanged();
}

void BallGameModel::UnsetupBarrier() {
    // The match objects go first, then the controllers and dispatchers, and the runner, fielder
    // and umpire collections after the dispatchers.
    HandleObjectsDestruction(true, false);
    DisposeAndDrop(_officialScorer);
    _injuryTracker = nullptr;
    DisposeAndDrop(_aiPitcherSubstitutionController);
    DisposeAndDrop(_aiBatterSubstitutionController);
    DisposeAndDrop(_aiSubstitutionController);
    DisposeAndDrop(_runnerDispatcher);
    DisposeAndDrop(_fielderDispatcher);
    DisposeAndDrop(_umpireDispatcher);
    DisposeAndDrop(_runnerCollection);
    DisposeAndDrop(_fielderCollection);
    DisposeAndDrop(_umpireCollection);
    // The uniform objects are emptied but kept, unlike the members dropped above.
    for (const auto& uniform : _uniforms) {
        uniform->Clear();
    }

    // From here on the state goes back to that of a match not yet begun: top half, no outs, a new
    // half-inning to set up.
    _currentBatterIndex = {};
    _waitForClientSync = _syncPacketRPCSent = false;
    _inning = 0;
    _inningSide = eInningSide::Top;
    _outs = 0;
    _setupNewHalfInning = true;
    _play.pickOff = _play.duringPickOffPlay = false;
    _play.fieldingMode = true;
    _score = nullptr;
    _currentAtBat = nullptr;
    _batterBoxes = nullptr;
    _simulationObjects.clear();
    MatchLink::ClearStreamViews();
    StartRoutine(UnsetupRoutine());
}

engine::Routine BallGameModel::UnsetupRoutine() {
    // The set-up is cleared once destruction has finished, so objects still being destroyed can
    // read it until then.
    co_await engine::While([this] { return _isDestroying; });
    GameSetup::Current().ClearLineUp();
    GameSetup::Current().ResetTeamSelectionData();
    // A match left before its end (saved and quit) never hands its injury lists to the season; while the set-up holds
    // them, every player lookup would read them in place of the season's, which has gone on without the match.
    GameSetup::Current().ClearTeamPlayerInjuries();
    // Raised last, so listeners find lineup, team selection and injuries already cleared.
    OnUnsetupCompleted.Raise();
}

}  // namespace game
