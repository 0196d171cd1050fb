#pragma once

#include <memory>

#include "framework/core/device.h"

namespace game {

class BallController;
class BallGameModel;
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
/// and otherwise the user's. Each controller is handed the match that it serves. Declared with the match, which the
/// roles read, and defined with batting, which stands above the other roles (batting/controller_factory.cpp), since it
/// makes the controllers of every role.
struct ControllerFactory {
    static std::unique_ptr<BallController> CreateBallController(BallGameModel& match, Vozazezi& ball,
                                                                framework::Device device);
    static std::unique_ptr<FielderController> CreateFielderController(BallGameModel& match, Fielder& fielder,
                                                                      framework::Device device);
    static std::unique_ptr<PitcherController> CreatePitcherController(BallGameModel& match, Fielder& pitcher,
                                                                      framework::Device device);
    static std::unique_ptr<BatterController> CreateBatterController(BallGameModel& match, Runner& batter,
                                                                    framework::Device device);
    static std::unique_ptr<RunnerController> CreateRunnerController(BallGameModel& match, Runner& runner,
                                                                    framework::Device device);
    static std::unique_ptr<FielderDispatcherController> CreateFielderDispatcherController(BallGameModel& match,
                                                                                          FielderDispatcher& dispatcher,
                                                                                          framework::Device device);
    static std::unique_ptr<RunnerDispatcherController> CreateRunnerDispatcherController(BallGameModel& match,
                                                                                        RunnerDispatcher& dispatcher,
                                                                                        framework::Device device);
};

}  // namespace game
