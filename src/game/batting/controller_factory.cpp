/*
 * Builds the controllers of one match: for the ball, the fielders, the pitcher, the batter, the
 * runners and the two dispatchers. Where a role has separate classes for the computer, the network
 * and a person, the device is looked at first and the match second. Fielders and runners have a
 * single class each, which is told about the device instead. Every controller is handed over in a
 * unique_ptr, so the caller owns it, while the match and the players are passed on by reference.
 */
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

// Shared by the roles whose three classes take the same constructor arguments. Computer, Network
// and Person must derive from Base, or the returned pointer does not convert. The extra arguments
// stay lvalues, so a constructor that takes a Runner& binds to the caller's own object.
template <class Base, class Computer, class Network, class Person, class... Args>
std::unique_ptr<Base> ChooseController(framework::Device device, BallGameModel& match, Args&... args) {
    // The computer's device wins over observing: with Device::Ai on an observing match, the
    // Computer class is still the one built.
    if (device == framework::Device::Ai) {
        return std::make_unique<Computer>(match, args...);
    }
    if (match.IsNetworkObserver()) {
        return std::make_unique<Network>(match, args...);
    }
    // Reached with any device other than Ai on a match that is not observed.
    return std::make_unique<Person>(match, args...);
}

}  // namespace

std::unique_ptr<BallController> ControllerFactory::CreateBallController(BallGameModel& match, Vozazezi& ball,
                                                                        framework::Device device) {
    // No extra arguments here: the ball controllers find the ball through the match.
    return ChooseController<BallController, AiBallController, NetworkBallController, UserBallController>(device, match);
}

std::unique_ptr<FielderController> ControllerFactory::CreateFielderController(BallGameModel& match, Fielder& fielder,
                                                                              framework::Device device) {
    return std::make_unique<FielderController>(match, fielder, device);
}

std::unique_ptr<PitcherController> ControllerFactory::CreatePitcherController(BallGameModel& match, Fielder& pitcher,
                                                                              framework::Device device) {
    return ChooseController<PitcherController, AiPitcherController, NetworkPitcherController, UserPitcherController>(
        device, match, pitcher);
}

std::unique_ptr<BatterController> ControllerFactory::CreateBatterController(BallGameModel& match, Runner& batter,
                                                                            framework::Device device) {
    return ChooseController<BatterController, AiBatterController, NetworkBatterController, UserBatterController>(
        device, match, batter);
}

std::unique_ptr<RunnerController> ControllerFactory::CreateRunnerController(BallGameModel& match, Runner& runner,
                                                                            framework::Device device) {
    // The runner's class learns only whether a device other than the computer's controls it, not
    // which one.
    return std::make_unique<RunnerController>(match, runner, device != framework::Device::Ai);
}

std::unique_ptr<FielderDispatcherController> ControllerFactory::CreateFielderDispatcherController(
    BallGameModel& match, FielderDispatcher& dispatcher, framework::Device device) {
    // Written out instead of calling ChooseController, because the person's class needs the device
    // as well and the other two do not. The order of the tests must stay the same as there.
    if (device == framework::Device::Ai) {
        return std::make_unique<AiFielderDispatcherController>(match);
    }
    if (match.IsNetworkObserver()) {
        return std::make_unique<NetworkFielderDispatcherController>(match);
    }
    return std::make_unique<UserFielderDispatcherController>(match, device);
}

std::unique_ptr<RunnerDispatcherController> ControllerFactory::CreateRunnerDispatcherController(
    BallGameModel& match, RunnerDispatcher& dispatcher, framework::Device device) {
    // The same three-way choice as for the fielders' dispatcher, again with the device going to
    // the person's class alone.
    if (device == framework::Device::Ai) {
        return std::make_unique<AiRunnerDispatcherController>(match);
    }
    if (match.IsNetworkObserver()) {
        return std::make_unique<NetworkRunnerDispatcherController>(match);
    }
    return std::make_unique<UserRunnerDispatcherController>(match, device);
}

}  // namespace game
