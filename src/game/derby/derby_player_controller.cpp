/*
 * Runs a batter's turn in the derby, from the opening camera move until the clock has run out and
 * the last ball is settled. TurnStarted launches PlayTurn, which asks for one pitch after another;
 * the pitcher's release calls OnRelease, whose callbacks pass on the hit and clear
 * vozazeziPitchedOrInAir. PlayTurn waits on that flag before the next pitch, and TurnEnd waits on
 * it before deciding whether the turn ends, earns a bonus period or goes on. StopTurn cuts all of
 * this short.
 */
#include "game/derby/derby_player_controller.h"

#include "engine/core/time/clocks.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_turn_handler.h"
#include "game/derby/derby_vozazezi.h"

namespace game {

namespace {

constexpr float kTurnStartDelay = 0.2f;
// The distance must exceed this; a ball of exactly 440 earns nothing.
constexpr float kLastSecondBonusDistance = 440.0f;
constexpr float kBonusTicksFrom = 19.0f;
// With less than this many seconds on the clock, TurnEnd closes the turn instead of restarting the
// timer.
constexpr float kShortestRestart = 1.0f;

void ShowRenderers(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    for (engine::Renderer* renderer : node->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetEnabled(true);
    }
}

}  // namespace

DerbyPlayerController::DerbyPlayerController(DerbyGame& derbyGame) : _derbyGame(derbyGame) {}

DerbyPlayerController::~DerbyPlayerController() {
    StopTurn();
}

// PlayTurn runs on the derby game and not on this controller, so StopAllRoutines here does not
// stand in for stopping its handle. Left running, it would go on using a destroyed controller,
// since the destructor relies on this method too.
void DerbyPlayerController::StopTurn() {
    turnInProgress = false;
    vozazeziPitchedOrInAir = false;
    turnRoutine.Stop();
    turnEndRoutine.Stop();
    engine::StopAllRoutines(*this);
    if (timerUI.derbyTimerUIObject) {
        engine::Destroy(timerUI.derbyTimerUIObject.Get());
    }
    timerUI.derbyTimerUIObject = nullptr;
    timerUI.derbyTimerBehaviour = nullptr;
}

void DerbyPlayerController::TurnStarted(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                                        engine::Ref<DerbyCatcher> catcher, std::shared_ptr<DerbyData> settings,
                                        std::function<void()> turnOverCallback,
                                        std::function<void(const DerbyHitInfoData&)> hitAttempt,
                                        std::function<void(bool)> onBallHitGroundCallback) {
    turnInProgress = true;
    // Kept as a member because the timer needs it twice: PlayTurn hands it over for the first run
    // of the clock, and TurnEnd again when it restarts the clock with time left.
    _turnOver = [this, turnOverCallback, settings] { WaitForTurnEnd(turnOverCallback, settings); };
    DerbyGame::Events().DerbyCameraSpline.Raise();
    hitResultCallback = std::move(hitAttempt);
    if (batter) {
        batter->OnTurnStart();
    }
    if (pitcher && batter) {
        // The pitcher needs the batter before the first pitch: his animation events tell the
        // batter to wind up, and his release aims the ball at him.
        pitcher->OnTurnStart(*batter);
    }
    if (catcher) {
        catcher->OnTurnStart();
    }
    turnRoutine.Stop();
    turnRoutine = _derbyGame.StartRoutine(PlayTurn(std::move(batter), std::move(pitcher), std::move(catcher),
                                                   std::move(onBallHitGroundCallback), std::move(settings), _turnOver));
}

// Shows the figures, waits for the camera, starts the clock and then pitches until the turn ends.
// The clock starts only after the camera move, so the move costs the batter no time.
engine::Routine DerbyPlayerController::PlayTurn(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                                                engine::Ref<DerbyCatcher> catcher,
                                                std::function<void(bool)> ballHitGroundCallback,
                                                std::shared_ptr<DerbyData> settings, std::function<void()> turnOver) {
    co_await engine::Seconds(kTurnStartDelay);
    vozazeziPitchedOrInAir = false;
    const IDerbyCamera* camera = _derbyGame.cameraManager();
    if (camera != nullptr && camera->CurrentState() == DerbyCameraState::HRDIntro && catcher) {
        ShowRenderers(&catcher->GetNode());
    }
    ShowRenderers(pitcher ? &pitcher->GetNode() : nullptr);
    ShowRenderers(batter ? &batter->GetNode() : nullptr);
    if (batter && batter->bat != nullptr) {
        batter->bat->SetActive(true);
    }
    while (_derbyGame.cameraSplineInProgress) {
        co_await engine::NextFrame();
    }
    timerUI.StartTurn(settings ? settings->startingTurnTime : DerbyConstants::regulationModeTimeLimit, turnOver,
                      settings.get());
    const DerbyConstants& constants = _derbyGame.derbyConstants();
    while (turnInProgress) {
        co_await engine::Seconds(constants.delayBeforePitch);
        // The figures may have been destroyed during the wait, so the references are tested again
        // after it.
        if (!pitcher || !batter) {
            co_return;
        }
        batter->DisarmHitAttempt();
        pitcher->PitchBall([this, batter, pitcher, ballHitGroundCallback](DerbyVozazezi& ball) {
            OnRelease(ball, batter, pitcher, ballHitGroundCallback);
        });
        // Set from the wind-up and not from the release, so a clock that runs out while the
        // pitcher is still throwing waits for that ball as well.
        vozazeziPitchedOrInAir = true;
        while (vozazeziPitchedOrInAir) {
            co_await engine::NextFrame();
        }
        if (batter) {
            batter->ReturnToIdle();
        }
        co_await engine::NextFrame();
    }
}

void DerbyPlayerController::OnRelease(DerbyVozazezi& ball, engine::Ref<DerbyBatter> batter,
                                      engine::Ref<DerbyPitcher> pitcher,
                                      std::function<void(bool)> ballHitGroundCallback) {
    if (!batter) {
        return;
    }
    batter->DisarmHitAttempt();
    StartRoutine(*this, MovePitcher(pitcher));
    // The previous ball's trail is cleared while currentVozazezi still points to it; after the
    // next assignment it could no longer be reached from here.
    if (currentVozazezi) {
        currentVozazezi->ClearTrail();
    }
    currentVozazezi = &ball;
    // The batter may hold these callbacks longer than the controller lives, so they carry a
    // reference they can test instead of a bare pointer.
    const engine::Ref<DerbyPlayerController> self(this);
    batter->PitchStarting(
        ball,
        [self](DerbyHitInfoData hit) {
            if (self && self->hitResultCallback) {
                self->hitResultCallback(hit);
            }
        },
        [self, ballHitGroundCallback](DerbyHitInfoData hit) {
            if (!self) {
                return;
            }
            if (ballHitGroundCallback) {
                // The listener gets true for a hit or a home run and false for any other result.
                ballHitGroundCallback(hit.hitResult == HitResult::Hit || hit.hitResult == HitResult::HomeRun);
            }
            self->vozazeziPitchedOrInAir = false;
        });
}

// Slides the animated body back to its parent's origin after a throw has carried it away. With
// delayBeforePitch at 2 seconds, a body 0.8 off is 0.6 off after half a second. A delay of zero
// skips the loop, so the division is never reached.
engine::Routine DerbyPlayerController::MovePitcher(engine::Ref<DerbyPitcher> pitcher) {
    const DerbyConstants& constants = _derbyGame.derbyConstants();
    co_await engine::Seconds(constants.pitcherSlideBackDelay);
    if (!pitcher) {
        co_return;
    }
    const engine::Ref<engine::Node> body = pitcher->AnimatedBody();
    if (!body) {
        co_return;
    }
    const engine::Vec3 start = body->LocalPosition();
    const float t0 = engine::Time::Now();
    while (engine::Time::Now() - t0 < constants.delayBeforePitch) {
        if (body) {
            body->SetLocalPosition(
                engine::Lerp(start, engine::kZero, (engine::Time::Now() - t0) / constants.delayBeforePitch));
        }
        co_await engine::NextFrame();
    }
}

// A new call replaces a wait still running, so one clock expiry cannot close the turn twice.
void DerbyPlayerController::WaitForTurnEnd(std::function<void()> turnOverCallback,
                                           std::shared_ptr<DerbyData> settings) {
    // It runs on the controller, which the derby's exit stops, and not on a runner that outlives the derby.
    turnEndRoutine.Stop();
    turnEndRoutine = StartRoutine(*this, TurnEnd(std::move(turnOverCallback), std::move(settings)));
}

// Decides whether the last ball opens a bonus period. It must have a hit result with a trajectory,
// be past its first bounce and have flown far enough; the checks below then tie it to the batter's
// bonus count.
bool DerbyPlayerController::LastBallEarnsBonus() const {
    const DerbyVozazezi* ball = currentVozazezi.Get();
    const std::shared_ptr<DerbyData>& settings = _derbyGame.settings();
    if (ball == nullptr || !ball->HasHitResult() || !ball->hitResult().VozazeziTrajectory() || !settings) {
        return false;
    }
    const DerbyHitInfoData& hit = ball->hitResult();
    if (engine::Time::Now() <= hit.VozazeziTrajectory()->FirstBounceTime() ||
        hit.distance <= kLastSecondBonusDistance) {
        return false;
    }
    // The period is the time that this very ball added to the clock. A turn earns it once: the bonus count stops at
    // two, so a later long ball at the buzzer would otherwise bat on for the whole period with the clock at 00:00.
    if (_derbyGame.derbyTurnHandler().timeBonusBall.Get() != &ball->GetNode()) {
        return false;
    }
    const std::shared_ptr<DerbyTeamData> batting = settings->GetCurrentTurnParticipant();
    const std::vector<std::shared_ptr<DerbyTeamData>> participants = settings->GetCurrentMatchParticipants();
    const bool first = batting && !participants.empty() && participants.front() &&
                       participants.front()->contestantUniqueID == batting->contestantUniqueID;
    // Index 0 belongs to the match's first participant and 1 to the other. The count must be
    // exactly 2.
    return settings->GetNumBonusCurrentMatch()[first ? 0 : 1] == 2;
}

engine::Routine DerbyPlayerController::TurnEnd(std::function<void()> turnOverCallback,
                                               std::shared_ptr<DerbyData> settings) {
    while (vozazeziPitchedOrInAir) {
        co_await engine::NextFrame();
    }
    if (LastBallEarnsBonus()) {
        const float period = _derbyGame.derbyConstants().BonusTimeHRTimeAdded;
        float elapsed = 0.0f;
        bool ticking = false;
        // The period is measured by its own sum of frame times, because the clock is held at zero
        // and could not tell when it is over. With a period of 30 seconds, the ticking would start
        // at 19 and cover the last 11.
        while (elapsed < period) {
            if (!ticking && elapsed >= kBonusTicksFrom) {
                ticking = true;
                _derbyGame.StartRoutine(DerbyTimerBehaviour::TickTimeCountDown());
            }
            _derbyGame.SetDerbyGameTimeRemaining(
                std::max(0.0f, _derbyGame.DerbyGameTimeRemaining() - engine::Time::Delta()));
            elapsed += engine::Time::Delta();
            co_await engine::NextFrame();
        }
        // PlayTurn keeps pitching through the bonus period, so another ball may be on its way when
        // it ends.
        while (vozazeziPitchedOrInAir) {
            co_await engine::NextFrame();
        }
    }
    if (_derbyGame.DerbyGameTimeRemaining() < kShortestRestart) {
        // The flag and the routine are dealt with before the callback. If the callback starts the
        // next turn, stopping afterwards would end that new turn.
        turnInProgress = false;
        turnRoutine.Stop();
        if (turnOverCallback) {
            turnOverCallback();
        }
        co_return;
    }
    // Time added by the last ball keeps the turn alive: 0.4 seconds left would have ended it
    // above, while 12 seconds restart the timer at 12, with the pitching routine still running.
    timerUI.StartTurn(_derbyGame.DerbyGameTimeRemaining(), _turnOver, settings.get());
}

}  // namespace game
