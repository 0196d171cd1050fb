#pragma once

#include <functional>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game {

class DerbyData;

/// The clock of one countdown of a player's turn, on the timer's own screen object. It counts the derby manager's time
/// remaining down, raises the half-way and one-minute signals and ticks over the last ten seconds.
class DerbyTimerBehaviour : public engine::Component {
public:
    static constexpr std::string_view kResourcePath = "HomeRunDerby/DerbyTimerUI";

    void ResetTimer(float roundLength, std::function<void()> roundOver);
    /// The ten ticks and the closing sound of the last seconds.
    static engine::Routine TickTimeCountDown();

    engine::RoutineHandle countdownRoutine;
    engine::RoutineHandle timerTickRoutine;
    bool tickAudioCountdownStarted = false;

private:
    ENGINE_DESCRIBED(DerbyTimerBehaviour);

    void OnCreate() override;
    void OnDestroy() override;
    void OnTimeBonus();
    engine::Routine Countdown(float roundLength, std::function<void()> done);
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// Makes a timer for every countdown of a turn and removes it when the countdown is over.
class DerbyTimerUIController {
public:
    void StartTurn(float roundLength, std::function<void()> roundOverCallback, const DerbyData* settings);

    engine::Ref<DerbyTimerBehaviour> derbyTimerBehaviour;
    engine::Ref<engine::Node> derbyTimerUIObject;
};

}  // namespace game
