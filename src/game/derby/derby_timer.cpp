/*
 * Runs a turn's clock as a routine that takes each frame's time off the remaining time held by
 * DerbyGame. Because that value is read again every frame, a time bonus added elsewhere lengthens
 * the running countdown. The controller creates the timer object on demand, hands it the turn
 * length, and drops it before passing the end of the turn on to its caller.
 */
#include "game/derby/derby_timer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_input.h"

namespace game {

namespace {

constexpr int kTicks = 10;
constexpr float kTickAudioBelow = 11.0f;
constexpr float kOneMinute = 60.0f;
constexpr float kShortestTurnWithOneMinuteSignal = 180.0f;
constexpr float kDebugRoundLength = 15.0f;

}  // namespace

ENGINE_TYPE(DerbyTimerBehaviour, engine::Component) {}

void DerbyTimerBehaviour::OnCreate() {
    _subscriptions.Add(DerbyGame::Events().DerbyTimeBonus, this, &DerbyTimerBehaviour::OnTimeBonus);
}

void DerbyTimerBehaviour::OnDestroy() {
    _subscriptions.Clear();
}

// The bonus silences ticks already under way and clears the flag, so Countdown starts all ten
// again once the lengthened time is below the threshold.
void DerbyTimerBehaviour::OnTimeBonus() {
    if (timerTickRoutine.IsRunning()) {
        timerTickRoutine.Stop();
    }
    tickAudioCountdownStarted = false;
}

void DerbyTimerBehaviour::ResetTimer(float roundLength, std::function<void()> roundOver) {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (derby && derby->derbyConstants().TenSecondAutoWin && DerbyGame::DebugFlag()) {
        roundLength = kDebugRoundLength;
    }
    countdownRoutine = StartRoutine(Countdown(roundLength, std::move(roundOver)));
}

engine::Routine DerbyTimerBehaviour::Countdown(float roundLength, std::function<void()> done) {
    tickAudioCountdownStarted = false;
    // Turns shorter than 180 seconds count the one-minute signal as already given, so they do not
    // raise it.
    bool minuteLeftPlayed = roundLength < kShortestTurnWithOneMinuteSignal;
    bool halfOver = false;
    engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (derby) {
        derby->SetDerbyGameTimeRemaining(roundLength);
    }
    while (true) {
        // The derby may be gone after a wait; the countdown then ends without calling done.
        derby = DerbyGame::Instance();
        if (!derby) {
            co_return;
        }
        float remaining = derby->DerbyGameTimeRemaining();
        if (remaining <= 0.0f) {
            if (done) {
                done();
            }
            co_return;
        }
        // Taking off no more than what is left stops the clock at exactly 0. The end is noticed on
        // the next frame, so a bonus that arrives in between still keeps the turn alive.
        remaining -= std::min(engine::Time::Delta(), remaining);
        derby->SetDerbyGameTimeRemaining(remaining);
        // Half is measured against the starting length, without bonus time: a 120 second turn
        // signals below 60, and only once.
        if (!halfOver && remaining < roundLength * 0.5f) {
            DerbyGame::Events().DerbyHalfWayPoint.Raise();
            halfOver = true;
        }
        if (!minuteLeftPlayed && remaining < kOneMinute) {
            DerbyGame::Events().DerbyOneMinuteLeft.Raise();
            minuteLeftPlayed = true;
        }
        if (remaining < kTickAudioBelow && !tickAudioCountdownStarted) {
            timerTickRoutine.Stop();
            timerTickRoutine = StartRoutine(TickTimeCountDown());
            tickAudioCountdownStarted = true;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine DerbyTimerBehaviour::TickTimeCountDown() {
    engine::Audio& audio = engine::Global<engine::Audio>();
    for (int tick = 0; tick < kTicks; ++tick) {
        audio.Play("sfx_ui_ready");
        co_await engine::Seconds(1.0f);
    }
    audio.Play("sfx_ui_mainmenu_banner_hit_light");
}

void DerbyTimerUIController::StartTurn(float roundLength, std::function<void()> roundOverCallback,
                                       const DerbyData* /*settings*/) {
    if (!derbyTimerBehaviour) {
        engine::Node* parent = DerbyGame::Instance() ? &DerbyGame::Instance()->GetNode() : nullptr;
        engine::Node* timer = nullptr;
        if (const auto found = engine::FindResource<engine::Template>(DerbyTimerBehaviour::kResourcePath)) {
            timer = found->Instantiate(parent);
        } else {
            timer = engine::CreateNode("DerbyTimerUI", parent);
        }
        derbyTimerUIObject = timer;
        derbyTimerBehaviour = timer->GetComponent<DerbyTimerBehaviour>();
        if (!derbyTimerBehaviour) {
            derbyTimerBehaviour = timer->AddComponent<DerbyTimerBehaviour>();
        }
    }
    derbyTimerBehaviour->ResetTimer(roundLength, [this, callback = std::move(roundOverCallback)] {
        if (derbyTimerUIObject) {
            engine::Destroy(derbyTimerUIObject.Get());
        }
        // Both references are cleared before the callback runs, so a StartTurn made from inside it
        // builds a new timer.
        derbyTimerUIObject = nullptr;
        derbyTimerBehaviour = nullptr;
        if (callback) {
            callback();
        }
    });
}

}  // namespace game
