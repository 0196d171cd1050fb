#pragma once

#include "framework/core/device.h"
#include "game/match/controller.h"

namespace game {

/// Stands for whoever leads the side at bat. The dispatcher itself does the work for all three kinds.
class RunnerDispatcherController : public Controller {
public:
    using Controller::Controller;

    virtual void Execute(float /*deltaTime*/) {}
};

class AiRunnerDispatcherController : public RunnerDispatcherController {
public:
    using RunnerDispatcherController::RunnerDispatcherController;
};

class UserRunnerDispatcherController : public RunnerDispatcherController {
public:
    UserRunnerDispatcherController(BallGameModel& match, framework::Device /*device*/)
        : RunnerDispatcherController(match) {}
};

class NetworkRunnerDispatcherController : public RunnerDispatcherController {
public:
    using RunnerDispatcherController::RunnerDispatcherController;
};

}  // namespace game
