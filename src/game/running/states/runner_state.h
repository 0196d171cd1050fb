#pragma once

#include "game/match/play_replay.h"
#include "game/running/runner_state_machine.h"
#include "utils/fsm/state.h"

namespace game {

class BallGameModel;

/// The base of a runner's states.
class RunnerState : public utils::State {
    ENGINE_DESCRIBED(RunnerState);

public:
    void OnCreate() override;

protected:
    using eTransitions = RunnerStateMachine::eTransitions;

    /// The match of the runner whose state this is.
    BallGameModel& Match() const;

    /// Notes in the developers' play log, if there is one, what he has started to do.
    void Record(PlayReplay::PlayerActionType action) const;

    engine::Ref<Runner> _runner;
    engine::Ref<RunnerStateMachine> _machine;
};

}  // namespace game
