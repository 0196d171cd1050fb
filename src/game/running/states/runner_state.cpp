/*
 * Gives runner states their shared links to the runner, his machine and his match; OnCreate must
 * run before the other methods, which follow _runner.
 */
#include "game/running/states/runner_state.h"

#include "engine/core/data/registry.h"
#include "game/match/play_recorder.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(RunnerState, utils::State) {}

void RunnerState::OnCreate() {
    _runner = GetComponent<Runner>();
    _machine = GetComponent<RunnerStateMachine>();
}

BallGameModel& RunnerState::Match() const {
    return _runner->Match();
}

void RunnerState::Record(PlayReplay::PlayerActionType action) const {
    // With no active recorder, nothing is noted.
    if (PlayRecorder* log = PlayRecorder::Active()) {
        log->AddRunnerRecord(_runner, action, -1);
    }
}

}  // namespace game
