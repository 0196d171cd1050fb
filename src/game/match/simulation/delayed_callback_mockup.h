#pragma once

#include <functional>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class SimulationManager;

/// Calls back once after a delay of match time, which stands still while the match is paused.
class DelayedCallbackMockup : public engine::Trackable {
public:
    DelayedCallbackMockup(float delay, std::function<void()> callback);
    ~DelayedCallbackMockup() override;

    /// Stops without calling back.
    void Dispose();

private:
    void Tick(float deltaTime);

    engine::Ref<SimulationManager> _executer;
    float _delay;
    std::function<void()> _onDone;
    /// The executer's handler, until Dispose.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
