#include "game/running/states/runner_state.h"

#include "engine/core/data/registry.h"
#include "game/debug/replay_manager.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(RunnerState, utils::State) {}

void RunnerState::OnCreate() {
    _runner = GetComponent<Runner>();
    _machine = GetComponent<RunnerStateMachine>();
}

void RunnerState::Record(PlayReplay::PlayerActionType action) const {
    if (ReplayManager::IsValid()) {
        ReplayManager::Instance()->AddRunnerRecord(_runner, action, -1);
    }
}

}  // namespace game
