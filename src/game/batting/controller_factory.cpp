#include "game/match/controller_factory.h"

#include <memory>

#include "framework/core/device.h"
#include "game/ball/vozazezi.h"
#include "game/batting/ai_batter_controller.h"
#include "game/batting/pitching/ai_pitcher_controller.h"
#include "game/batting/pitching/ball_controllers.h"
#include "game/batting/pitching/user_pitcher_controller.h"
#include "game/batting/user_batter_controller.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/control/fielder_dispatcher_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/controllers/runner_dispatcher_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"

namespace game {

namespace {

template <class Base, class Computer, class Network, class Person, class... Args>
std::unique_ptr<Base> ChooseController(framework::Device device, Args&... args) {
    if (device == framework::Device::Ai) {
        return std::make_unique<Computer>(args...);
    }
    if (BallGameModel::Instance()->IsNetworkObserver()) {
        return std::make_unique<Network>(args...);
    }
    return std::make_unique<Person>(args...);
}

}  // namespace

std::unique_ptr<BallController> ControllerFactory::CreateBallController(Vozazezi& ball, framework::Device device) {
    return ChooseController<BallController, AiBallController, NetworkBallController, UserBallController>(device);
}

std::unique_ptr<FielderController> ControllerFactory::CreateFielderController(Fielder& fielder,
                                                                              framework::Device device) {
    return std::make_unique<FielderController>(fielder, device);
}

std::unique_ptr<PitcherController> ControllerFactory::CreatePitcherController(Fielder& pitcher,
                                                                              framework::Device device) {
    return ChooseController<PitcherController, AiPitcherController, NetworkPitcherController, UserPitcherController>(
        device, pitcher);
}

std::unique_ptr<BatterController> ControllerFactory::CreateBatterController(Runner& batter, framework::Device device) {
    return ChooseController<BatterController, AiBatterController, NetworkBatterController, UserBatterController>(
        device, batter);
}

std::unique_ptr<RunnerController> ControllerFactory::CreateRunnerController(Runner& runner, framework::Device device) {
    return std::make_unique<RunnerController>(runner, device != framework::Device::Ai);
}

std::unique_ptr<FielderDispatcherController> ControllerFactory::CreateFielderDispatcherController(
    FielderDispatcher& dispatcher, framework::Device device) {
    if (device == framework::Device::Ai) {
        return std::make_unique<AiFielderDispatcherController>();
    }
    if (BallGameModel::Instance()->IsNetworkObserver()) {
        return std::make_unique<NetworkFielderDispatcherController>();
    }
    return std::make_unique<UserFielderDispatcherController>(device);
}

std::unique_ptr<RunnerDispatcherController> ControllerFactory::CreateRunnerDispatcherController(
    RunnerDispatcher& dispatcher, framework::Device device) {
    if (device == framework::Device::Ai) {
        return std::make_unique<AiRunnerDispatcherController>();
    }
    if (BallGameModel::Instance()->IsNetworkObserver()) {
        return std::make_unique<NetworkRunnerDispatcherController>();
    }
    return std::make_unique<UserRunnerDispatcherController>(device);
}

}  // namespace game
