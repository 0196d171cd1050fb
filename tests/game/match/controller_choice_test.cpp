/*
 * Checks which concrete controller types ControllerFactory hands out for a given device. One short
 * match runs until its first batter is up, which supplies the model, ball, fielder, runner and
 * dispatchers that the factory calls need. A table then pairs three devices with the watching flag
 * off and on, and every row sets the flag on the model before it asks for new controllers. KindOf
 * reduces the ball, pitcher, batter and two dispatcher controllers to a Kind for comparison with
 * the row, while fielder and runner controllers are compared by exact type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/device.h"
#include "game/ball/vozazezi.h"
#include "game/batting/ai_batter_controller.h"
#include "game/batting/pitching/ai_pitcher_controller.h"
#include "game/batting/pitching/ball_controllers.h"
#include "game/batting/pitching/user_pitcher_controller.h"
#include "game/batting/user_batter_controller.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/control/fielder_dispatcher_controller.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/controller_factory.h"
#include "game/match/types/match_enums.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/controllers/runner_dispatcher_controller.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class ControllerChoice : public ScenarioTest {};

enum class Kind { Computer, Network, Person };

// Callers name the three concrete types in the order computer, network, person, and Base is
// deduced from the pointer. The order matters because swapped arguments would still compile and
// report the wrong kind.
template <class Computer, class Network, class Person, class Base>
Kind KindOf(const std::unique_ptr<Base>& controller) {
    if (dynamic_cast<const Computer*>(controller.get()) != nullptr) {
        return Kind::Computer;
    }
    if (dynamic_cast<const Network*>(controller.get()) != nullptr) {
        return Kind::Network;
    }
    // This expectation does not stop the function, so a null or unrelated controller is reported
    // here and still comes back as Person. Without it, such a controller would pass unnoticed in
    // the rows that expect a person.
    EXPECT_NE(dynamic_cast<const Person*>(controller.get()), nullptr);
    return Kind::Person;
}

// The computer's device always gets the computer's controllers, also on the device that only watches an online match;
// any other device, a local pad or the network's, gets the person's on the simulating device and the network's on the
// watching one. Fielders and runners keep one kind of controller and only learn whether a person steers them.
TEST_F(ControllerChoice, TheComputerComesFirstThenTheWatchingDeviceThenThePerson) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    // The batter is dereferenced just below, so the wait asks for a current batter as well as the
    // Play state. The limit is a number of frames, 120 seconds' worth.
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first batter",
             120 * probe::kFramesPerSecond);
    Fielder& pitcher = *model.GetFielder(eDefensePosition::ke_Pitcher);
    Runner& batter = *model.CurrentBatter();

    using enum framework::Device;
    struct Case {
        framework::Device device;
        bool watching;
        Kind expected;
    };
    const Case cases[] = {
        {Ai, false, Kind::Computer},
        {Ai, true, Kind::Computer},
        {LocalPadDevice1, false, Kind::Person},
        {LocalPadDevice1, true, Kind::Network},
        {NetworkDevice, false, Kind::Person},
        {NetworkDevice, true, Kind::Network},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.device)) + (c.watching ? " watching" : " simulating"));
        // The factory calls take no watching argument, so the model has to carry the flag before
        // the first controller of the row is made.
        model.SetIsNetworkObserver(c.watching);
        // The extra parentheses around the KindOf call keep the preprocessor from splitting the
        // macro's arguments at the commas between the template arguments.
        EXPECT_EQ((KindOf<AiBallController, NetworkBallController, UserBallController>(
                      ControllerFactory::CreateBallController(model, *model.Vozazezi(), c.device))),
                  c.expected);
        EXPECT_EQ((KindOf<AiPitcherController, NetworkPitcherController, UserPitcherController>(
                      ControllerFactory::CreatePitcherController(model, pitcher, c.device))),
                  c.expected);
        EXPECT_EQ((KindOf<AiBatterController, NetworkBatterController, UserBatterController>(
                      ControllerFactory::CreateBatterController(model, batter, c.device))),
                  c.expected);
        EXPECT_EQ(
            (KindOf<AiFielderDispatcherController, NetworkFielderDispatcherController, UserFielderDispatcherController>(
                ControllerFactory::CreateFielderDispatcherController(model, *model.FielderDispatcher(), c.device))),
            c.expected);
        EXPECT_EQ(
            (KindOf<AiRunnerDispatcherController, NetworkRunnerDispatcherController, UserRunnerDispatcherController>(
                ControllerFactory::CreateRunnerDispatcherController(model, *model.RunnerDispatcher(), c.device))),
            c.expected);

        const auto fielder = ControllerFactory::CreateFielderController(model, pitcher, c.device);
        const FielderController& fielderController = *fielder;
        // typeid asks for exactly this type, where the casts in KindOf would also accept a class
        // derived from it.
        EXPECT_EQ(typeid(fielderController), typeid(FielderController));
        const auto runner = ControllerFactory::CreateRunnerController(model, batter, c.device);
        const RunnerController& runnerController = *runner;
        EXPECT_EQ(typeid(runnerController), typeid(RunnerController));
        // The watching flag plays no part here: NetworkDevice is expected to be user controllable
        // in both of its rows, and Ai in neither.
        EXPECT_EQ(runner->IsUserControllable(), c.device != Ai);
    }
    // The last row leaves the model watching, so the flag is cleared before the match is torn down
    // at the end of the scope.
    model.SetIsNetworkObserver(false);
}

}  // namespace
}  // namespace game
