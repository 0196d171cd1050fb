/*
 * Drives the derby from turn to turn through callbacks and routines. CheckIfShouldPlay advances
 * DerbyData and branches: a computer's turn goes to the bracket and the simulator, a person's turn
 * to spawning and play, a decided derby to the end screens. During play each hit is announced at
 * once but recorded after a delay, and the end of the turn leads back to CheckIfShouldPlay.
 * DerbyData holds the position and the results, so each step reads it afresh. Deferred callbacks
 * hold a reference to the derby and test it before they touch this handler.
 */
#include "game/derby/derby_turn_handler.h"

#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/characters/figures/player.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_audio.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_crowd.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_exit_handler.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_controller.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_player_spawner.h"
#include "game/derby/derby_round_simulator.h"
#include "game/match/presentation.h"

namespace game {

namespace {

constexpr float kFirstTurnScreenDelay = 3.4f;

// A missing participant is no user; every type other than AI is.
bool IsUser(const DerbyTeamData* participant) {
    return participant != nullptr && participant->playerType != eDerbyPlayerType::AI;
}

}  // namespace

DerbyTurnHandler::DerbyTurnHandler(DerbyGame& derbyGame) : _derbyGame(derbyGame) {}

// The derby can be decided in two ways: no turn is left, or the data already names a winning team.
bool DerbyTurnHandler::GameOver(DerbyTurnIncrementResult result) const {
    const DerbyData* settings = _derbyGame.settings().get();
    return result == DerbyTurnIncrementResult::eDerbyFinished || (settings != nullptr && settings->winningDerbyTeam);
}

void DerbyTurnHandler::StopRoutines() {
    derbyCrowdRoutine.Stop();
    cameraResetRoutine.Stop();
    UIResetRoutine.Stop();
    turnRoutine.Stop();
}

// StartNextTurn changes the derby's position, so the participant is read after it and this method
// must run once per turn. The AI test comes before the GameOver test, so a decided derby whose
// current participant is a computer still shows the bracket, and OnBracketClose then ends it.
void DerbyTurnHandler::CheckIfShouldPlay() {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    const DerbyTurnIncrementResult result = settings->StartNextTurn();
    std::shared_ptr<DerbyTeamData> participant = settings->GetCurrentTurnParticipant();
    if (participant && participant->playerType == eDerbyPlayerType::AI) {
        ShowBracketAndSimUntilUserTurn(result, std::move(participant));
        return;
    }
    if (GameOver(result)) {
        OnEndGameReceived(result);
        return;
    }
    // Without screens there is nothing to wait for, and play goes on directly.
    IDerbyScreens* screens = _derbyGame.derbyUI();
    if (screens == nullptr) {
        OnNextTurnResultReceived();
        return;
    }
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    screens->ProcessNextTurnResult(result, [this, derby] {
        if (derby) {
            OnNextTurnResultReceived();
        }
    });
}

// Reached when a person is up, either straight from CheckIfShouldPlay or after the bracket closes.
// It marks the match as started, then spawns the figures; the rest waits for the spawner's
// callback.
void DerbyTurnHandler::OnNextTurnResultReceived() {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    settings->MatchStarted();
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    _derbyGame.derbyPlayerSpawner().SpawnPlayers(
        [](std::shared_ptr<DerbyTeamData> contestant, int controller) {
            DerbyGame::Events().onPause.Raise(std::move(contestant), controller);
        },
        _derbyGame.IndicatorActions(), *settings, &_derbyGame.GetNode(),
        [this, derby](engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                      engine::Ref<DerbyCatcher> catcher) {
            if (!derby || !_derbyGame.settings()) {
                return;
            }
            // The previous turn's figures are cleared before their entries in currentTeam are
            // overwritten, since the nodes could not be reached through it afterwards.
            DerbyExitHandler::ClearCurrentTeam(_derbyGame.currentTeam);
            _derbyGame.currentTeam = {batter ? &batter->GetNode() : nullptr, pitcher ? &pitcher->GetNode() : nullptr,
                                      catcher ? &catcher->GetNode() : nullptr};
            const bool rightHandedPitcher = pitcher && pitcher->RightHanded();
            // The screen is mirrored for a left-handed pitcher by an x scale of -1, which is also
            // what a missing pitcher gets. The first turn holds it back 3.4 seconds; firstTime is
            // cleared right after, so later turns pass a delay of 0.
            _derbyGame.WaitASecond(_derbyGame.firstTime ? kFirstTurnScreenDelay : 0.0f, [derby, rightHandedPitcher] {
                if (derby && derby->lScreen) {
                    derby->lScreen->SetLocalScale({rightHandedPitcher ? 1.0f : -1.0f, 1.0f, 1.0f});
                    derby->lScreen->SetActive(true);
                }
            });
            _derbyGame.firstTime = false;
            if (DerbyPauseMenuManager* pause = _derbyGame.pauseMenuManager()) {
                const std::shared_ptr<DerbyTeamData> participant = _derbyGame.settings()->GetCurrentTurnParticipant();
                pause->SetActivePlayer(participant ? participant->playerType : eDerbyPlayerType::Unknown);
            }
            // Raised last, so listeners find the new team and the active player of the pause menu
            // already set.
            DerbyGame::Events().DerbyTurnStart.Raise(batter, pitcher, catcher);
        });
}

void DerbyTurnHandler::OnTurnStarted(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                                     engine::Ref<DerbyCatcher> catcher) {
    // A turn that is still being set up is dropped in favour of the new one.
    turnRoutine.Stop();
    turnRoutine = _derbyGame.StartRoutine(TurnRoutine(std::move(batter), std::move(pitcher), std::move(catcher)));
}

engine::Routine DerbyTurnHandler::TurnRoutine(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                                              engine::Ref<DerbyCatcher> catcher) {
    if (Presentation::IsReturningToStart()) {
        co_return;
    }
    co_await engine::NextFrame();
    // The bonus is counted per turn: long home runs of an earlier turn must not bring this one
    // closer to its second.
    timeBonusReceived = 0;
    timeBonusBall = nullptr;
    SetupDerbyField();
    // Without a batter the field is prepared, but no input is registered, no play begins and the
    // HUD stays as it was.
    if (!batter) {
        co_return;
    }
    RegisterBatterInputHandler(*batter);
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    // The player controller reports back through three callbacks: the end of the turn as an event,
    // each hit to ReactToHitResult, and each ball on the ground to OnBallHitGround.
    _derbyGame.derbyPlayerController().TurnStarted(
        batter, pitcher, catcher, _derbyGame.settings(),
        [batter, pitcher] { DerbyGame::Events().DerbyTurnOver.Raise(batter, pitcher); },
        [this, derby](const DerbyHitInfoData& hit) {
            if (derby) {
                ReactToHitResult(hit);
            }
        },
        [this, derby](bool contact) {
            if (derby) {
                OnBallHitGround(contact);
            }
        });
    if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
        screens->ShowInGameHUD();
    }
}

void DerbyTurnHandler::SetupDerbyField() {
    if (IDerbyCamera* camera = _derbyGame.cameraManager()) {
        camera->SetCameraPositionForBallTrajectory(nullptr);
    }
}

// Clears all earlier handlers first, so that only the current batter is registered. A batter
// without team data is registered as Player1.
void DerbyTurnHandler::RegisterBatterInputHandler(DerbyBatter& batter) {
    if (batter.derbyTeamData) {
        batter.derbyTeamData->inputHandler = &batter;
    }
    if (DerbyInputManager* input = _derbyGame.derbyInputManager()) {
        input->UnregisterAll();
        const eDerbyPlayerType kind =
            batter.derbyTeamData ? batter.derbyTeamData->playerType : eDerbyPlayerType::Player1;
        input->RegisterInputHandler(kind, batter);
    }
}

// Crowd, sound, camera and display react at once, while the hit enters the statistics only when a
// home run passes its first fence. Other results use a delay of 0.
void DerbyTurnHandler::ReactToHitResult(const DerbyHitInfoData& hit) {
    if (hit.vozazeziObject) {
        _derbyGame.baseballsFromThisRound.push_back(hit.vozazeziObject);
    }
    DerbyGame::Events().DerbyHitResult.Raise(hit);

    float timeToWait = 0.0f;
    if (hit.hitResult == HitResult::HomeRun && hit.VozazeziTrajectory()) {
        // A home run off the foul pole passes no fence: it counts at once.
        if (const FenceEvent* fence = hit.VozazeziTrajectory()->FirstFenceEvent()) {
            // With a fence time of 52.5 and the clock at 50, the record waits 2.5 seconds; a fence
            // time already past gives 0 instead of a negative wait.
            timeToWait = std::max(0.0f, fence->Time - engine::Time::Now());
        }
    }
    derbyCrowdRoutine.Stop();
    derbyCrowdRoutine =
        _derbyGame.StartRoutine(DerbyCrowdController::DerbyCrowdReaction(hit, _derbyGame.derbyConstants()));
    if (DerbyAudioManager* audio = _derbyGame.derbyAudioManager();
        audio != nullptr && (hit.hitResult == HitResult::Hit || hit.hitResult == HitResult::HomeRun)) {
        audio->OnHit(hit);
    }
    if (IDerbyCamera* camera = _derbyGame.cameraManager()) {
        camera->SetCameraPositionForBallTrajectory(&hit);
    }
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    // The hit is captured by value because the wait outlives this call. The handle is not kept, so
    // a following hit does not cancel the record of this one.
    _derbyGame.WaitASecond(timeToWait, [this, derby, hit] {
        if (derby) {
            RecordHit(hit);
        }
    });
    if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
        screens->ShowHitResultUI(hit);
    }
}

void DerbyTurnHandler::RecordHit(DerbyHitInfoData hit) {
    const DerbyConstants& constants = _derbyGame.derbyConstants();
    // Only home runs strictly beyond the bonus distance count. The first plays a sound, the second
    // plays it too and earns the time, and later ones in the turn just raise the counter.
    if (hit.hitResult == HitResult::HomeRun && hit.distance > constants.BonusTimeHRDistance) {
        ++timeBonusReceived;
        if (timeBonusReceived == 2) {
            timeBonusBall = hit.vozazeziObject;
            // The ball is stored before the event so listeners can read it. The timer's handler
            // stops its ticks during the event, and the time is added straight after, before the
            // countdown looks at the clock again.
            DerbyGame::Events().DerbyTimeBonus.Raise();
            _derbyGame.SetDerbyGameTimeRemaining(_derbyGame.DerbyGameTimeRemaining() + constants.BonusTimeHRTimeAdded);
        }
        if (timeBonusReceived == 1 || timeBonusReceived == 2) {
            engine::Global<engine::Audio>().Play("sfx_ui_achievement");
        }
    }
    // Every result is added, whether or not it is a home run.
    if (const std::shared_ptr<DerbyData> settings = _derbyGame.settings()) {
        settings->AddHit(hit);
    }
}

void DerbyTurnHandler::OnBallHitGround(bool contact) {
    if (DerbyAudioManager* audio = _derbyGame.derbyAudioManager()) {
        audio->OnBallHitGround(contact);
    }
    const DerbyConstants& constants = _derbyGame.derbyConstants();
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    // Each landing restarts both waits, so the reset belonging to an earlier ball cannot cut short
    // the camera or the display of a later one.
    cameraResetRoutine.Stop();
    cameraResetRoutine = _derbyGame.WaitASecond(constants.CameraResetTime, [derby] {
        if (derby && derby->cameraManager() != nullptr) {
            derby->cameraManager()->SetCameraPositionForBallTrajectory(nullptr);
        }
    });
    UIResetRoutine.Stop();
    UIResetRoutine = _derbyGame.WaitASecond(constants.AddedUITime, [derby] {
        if (derby && derby->derbyUI() != nullptr) {
            derby->derbyUI()->HideHitResultUI();
        }
    });
}

// The music is stopped as soon as the call above returns; it does not depend on the screens being
// ready.
void DerbyTurnHandler::OnTurnOver(engine::Ref<DerbyBatter> /*batter*/, engine::Ref<DerbyPitcher> /*pitcher*/) {
    OnTurnOverInternal(false);
    DerbyGame::Events().DerbyMusic.Raise(_derbyGame, DerbyMusicCue::Stop);
}

// Runs in two passes. The first, with false, only asks the screens to report when they are ready;
// the second does the work. Both test isExiting, so leaving the derby during the wait ends the
// flow here.
void DerbyTurnHandler::OnTurnOverInternal(bool uiClearToContinue) {
    IDerbyScreens* screens = _derbyGame.derbyUI();
    if (_derbyGame.isExiting || screens == nullptr) {
        return;
    }
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    if (!uiClearToContinue) {
        screens->NotifyOnReady([this, derby] {
            if (derby) {
                OnTurnOverInternal(true);
            }
        });
        return;
    }
    DerbyExitHandler::ClearCurrentTeam(_derbyGame.currentTeam);
    if (DerbyInputManager* input = _derbyGame.derbyInputManager()) {
        input->UnregisterAll();
    }
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    // The winner is worked out before the look ahead and before any screen, so that both see the
    // finished match.
    settings->CalculateMatchWinner(_derbyGame.derbyConstants());
    bool userInMatch = false;
    for (const std::shared_ptr<DerbyTeamData>& participant : settings->GetCurrentMatchParticipants()) {
        userInMatch = userInMatch || IsUser(participant.get());
    }
    // The end-of-match screen appears only if a person took part and turns remain. The next turn
    // is merely peeked at, because CheckIfShouldPlay advances the derby itself and a second
    // advance would skip a turn.
    if (settings->PeekNextTurn() != DerbyTurnIncrementResult::eDerbyFinished && userInMatch) {
        screens->ShowUI(
            [this, derby] {
                if (derby) {
                    CheckIfShouldPlay();
                }
            },
            IDerbyScreens::Screen::EndOfMatch);
    } else {
        CheckIfShouldPlay();
    }
    // The screens are fetched again because CheckIfShouldPlay can run on as far as the end of the
    // derby before it returns.
    if (IDerbyScreens* stillThere = _derbyGame.derbyUI()) {
        stillThere->HideInGameHUD();
    }
}

// The bracket's two callbacks split the work: its ready report starts the simulation, its closing
// carries the derby on. Without screens both follow at once, in that order.
void DerbyTurnHandler::ShowBracketAndSimUntilUserTurn(DerbyTurnIncrementResult result,
                                                      std::shared_ptr<DerbyTeamData> participant) {
    IDerbyScreens* screens = _derbyGame.derbyUI();
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    if (screens == nullptr) {
        SimulateRounds(result, std::move(participant));
        OnBracketClose(result);
        return;
    }
    // Shared, because the callback may be copied and all copies must see the same flag.
    const auto simulated = std::make_shared<bool>(false);
    screens->ShowDerbyBracketUI(
        [this, derby, result] {
            if (derby) {
                OnBracketClose(result);
            }
        },
        [this, derby, result, participant, simulated] {
            // A bracket that reports twice that it is ready simulates once.
            if (derby && !*simulated) {
                *simulated = true;
                SimulateRounds(result, participant);
            }
        },
        -1);
}

// Plays computer turns one after another until a person is up, no participant is left or the derby
// is finished. The caller has already advanced to the first of them, so each pass simulates first
// and advances afterwards.
void DerbyTurnHandler::SimulateRounds(DerbyTurnIncrementResult result, std::shared_ptr<DerbyTeamData> participant) {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    bool finished = result == DerbyTurnIncrementResult::eDerbyFinished;
    std::vector<DerbyTurnResult> noted;
    std::vector<RoundMatchTurn> positions;
    while (true) {
        if (finished || !participant) {
            if (finished) {
                if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
                    screens->SetSkipFinalBracketScreen(true);
                }
            }
            break;
        }
        if (IsUser(participant.get())) {
            break;
        }
        SimulateRound(*participant);
        // The position must be noted before StartNextTurn moves it. The data's numbers are raised
        // by 1 for the lookup, so 0, 0, 0 becomes round 1, match 1, turn 1.
        positions.push_back(
            {settings->currentRoundNum + 1, settings->currentMatchNum() + 1, settings->currentTurnNum() + 1});
        finished = settings->StartNextTurn() == DerbyTurnIncrementResult::eDerbyFinished;
        participant = settings->GetCurrentTurnParticipant();
    }
    // Results are read after the loop, when all simulated turns are entered, so a match with two
    // computer turns is looked up complete. Positions without a result are left out.
    for (const RoundMatchTurn& position : positions) {
        if (std::optional<DerbyTurnResult> turnResult =
                settings->GetResultsOfTurn(position.roundNum, position.matchNum, position.turnNum, true)) {
            noted.push_back(*turnResult);
        }
    }
    if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
        screens->SendSimulatedResultsToBracketScreen(noted);
    }
}

// Takes the same data steps as a played turn: match started, hits added, winner calculated. Hits
// go straight to AddHit without a ball, so no hit events, sounds or clock changes arise; the
// simulator has already counted any bonus. The caller has checked that settings exist.
void DerbyTurnHandler::SimulateRound(const DerbyTeamData& participant) {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    settings->MatchStarted();
    if (participant.batterData) {
        const DerbySimRoundResults results =
            DerbyRoundSimulator::SimulateRound(*participant.batterData, *settings, _derbyGame.derbyConstants());
        for (const float distance : results.hrDistances) {
            settings->AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, distance));
        }
    }
    settings->CalculateMatchWinner(_derbyGame.derbyConstants());
}

// The result passed in dates from before the simulation. A derby decided by the simulated turns is
// therefore recognised by winningDerbyTeam, not by result.
void DerbyTurnHandler::OnBracketClose(DerbyTurnIncrementResult result) {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    if (result == DerbyTurnIncrementResult::eDerbyFinished) {
        OnEndGameReceived(DerbyTurnIncrementResult::eDerbyFinished);
        return;
    }
    if (settings->winningDerbyTeam) {
        OnEndGameReceived(result);
        return;
    }
    IDerbyScreens* screens = _derbyGame.derbyUI();
    if (screens == nullptr) {
        OnNextTurnResultReceived();
        return;
    }
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    screens->ShowUI(
        [this, derby] {
            if (derby) {
                OnNextTurnResultReceived();
            }
        },
        IDerbyScreens::Screen::StartOfMatch);
}

void DerbyTurnHandler::OnEndGameReceived(DerbyTurnIncrementResult result) {
    const std::shared_ptr<DerbyData> settings = _derbyGame.settings();
    if (!settings) {
        return;
    }
    // If a winner is known but result is not the finished one, the derby is advanced once more,
    // and the screens receive that newer result.
    const DerbyTurnIncrementResult next = result == DerbyTurnIncrementResult::eDerbyFinished
                                              ? DerbyTurnIncrementResult::eDerbyFinished
                                              : settings->StartNextTurn();
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    // Pausing is switched off before the end is announced. If the derby has gone by then, the
    // event is still raised, with null settings.
    const auto endAction = [derby] {
        DerbyPauseMenuManager::canPause = false;
        DerbyGame::Events().DerbyGameEnd.Raise(false, derby ? derby->settings() : nullptr);
    };
    if (IDerbyScreens* screens = _derbyGame.derbyUI()) {
        screens->ProcessNextTurnResult(next, endAction);
    } else {
        endAction();
    }
}

}  // namespace game
