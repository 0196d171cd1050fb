/*
 * Counts a delay down on the simulation's logic phase and calls back once, having let go of the
 * event first.
 */
#include "game/match/simulation/delayed_callback_mockup.h"

#include <functional>
#include <utility>

#include "game/match/simulation/simulation_manager.h"

namespace game {

DelayedCallbackMockup::DelayedCallbackMockup(float delay, std::function<void()> callback)
    : _executer(SimulationManager::Instance()), _delay(delay), _onDone(std::move(callback)) {
    _subscriptions.Add(_executer->OnLogic, this, &DelayedCallbackMockup::Tick);
}

DelayedCallbackMockup::~DelayedCallbackMockup() {
    Dispose();
}

void DelayedCallbackMockup::Dispose() {
    _subscriptions.Clear();
    _executer = nullptr;
}

void DelayedCallbackMockup::Tick(float deltaTime) {
    _delay -= deltaTime;
    if (_delay > 0.0f) {
        return;
    }
    // Done before the call, since no member may be touched after it; the callback is moved to a
    // local so that it outlives this object too.
    Dispose();
    // The callback may destroy this object.
    if (const auto onDone = std::exchange(_onDone, nullptr)) {
        onDone();
    }
}

}  // namespace game
