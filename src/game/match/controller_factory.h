#pragma once

#include <memory>

#include "framework/core/device.h"

namespace game {

class BallController;
class BatterController;
class Fielder;
class FielderController;
class FielderDispatcher;
class FielderDispatcherController;
class PitcherController;
class Runner;
class RunnerController;
class RunnerDispatcher;
class RunnerDispatcherController;
class Vozazezi;

/// Chooses a participant's controller: the computer's for the computer, the network's on a device that only observes,
/// and otherwise the user's. Declared with the match, which the roles read, and defined with batting, which stands
/// above the other roles (batting/controller_factory.cpp), since it makes the controllers of every role.
struct ControllerFactory {
    static std::unique_ptr<BallController> CreateBallController(Vozazezi& ball, framework::Device device);
    static std::unique_ptr<FielderController> CreateFielderController(Fielder& fielder, framework::Device device);
    static std::unique_ptr<PitcherController> CreatePitcherController(Fielder& pitcher, framework::Device device);
    static std::unique_ptr<BatterController> CreateBatterController(Runner& batter, framework::Device device);
    static std::unique_ptr<RunnerController> CreateRunnerController(Runner& runner, framework::Device device);
    static std::unique_ptr<FielderDispatcherController> CreateFielderDispatcherController(FielderDispatcher& dispatcher,
                                                                                          framework::Device device);
    static std::unique_ptr<RunnerDispatcherController> CreateRunnerDispatcherController(RunnerDispatcher& dispatcher,
                                                                                        framework::Device device);
};

}  // namespace game
