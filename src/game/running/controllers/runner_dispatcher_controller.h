#pragma once

#include "framework/core/device.h"
#include "game/match/controller.h"

namespace game {

/// Stands for whoever leads the side at bat. The dispatcher itself does the work for all three kinds.
class RunnerDispatcherController : public Controller {
public:
    virtual void Execute(float /*deltaTime*/) {}
};

class AiRunnerDispatcherController : public RunnerDispatcherController {};

class UserRunnerDispatcherController : public RunnerDispatcherController {
public:
    explicit UserRunnerDispatcherController(framework::Device /*device*/) {}
};

class NetworkRunnerDispatcherController : public RunnerDispatcherController {};

}  // namespace game
