#pragma once

#include "game/running/states/runner_state.h"

namespace game {

/// He stands with nothing to do, and watches a ball that may yet be caught.
class RunnerStateIdle : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateIdle);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;
};

/// He stands on his base, ready to go on the catch.
class RunnerStateTag : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateTag);

public:
    bool In() override;
    bool Execute() override;
};

/// He waits between two bases to see whether a fly ball is caught.
class RunnerStateWaitForCatch : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateWaitForCatch);

public:
    bool In() override;
    bool Execute() override;
};

}  // namespace game
