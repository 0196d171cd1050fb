#pragma once

#include <cstdint>

#include "engine/core/data/enum.h"
#include "utils/fsm/state_machine.h"

namespace framework {
class Kelm_EventReceiver;
}

namespace game {

class Runner;

/// Chooses among a runner's states. It is stepped by the runner alone, after his controller.
class RunnerStateMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(RunnerStateMachine);

public:
    ENGINE_NESTED_FLAGS(eTransitions, Bat = 1, Swing = 2, AvoidPitch = 4, HitByPitch = 8, Run = 16, ApproachBase = 32,
                        Tag = 64, WaitForCatch = 128, Idle = 256, ReturnToDugout = 512, All = 65535);

    const engine::Ref<game::Runner>& Runner() const { return _runner; }
    /// Tries these transitions, the lowest first, until one fires.
    bool Try(eTransitions mask) { return ExecuteTransitions(static_cast<std::uint32_t>(mask)); }

    void OnCreate() override;
    void Execute(float deltaTime) override;

private:
    void CreateTransitions() override;
    bool CheckAndExecuteTransition(int transitionId) override;

    engine::Ref<framework::Kelm_EventReceiver> _eventReceiver;
    engine::Ref<game::Runner> _runner;
};

}  // namespace game
