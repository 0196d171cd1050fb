/*
 * Checks the two halves of the derby's input: a handler that turns one controller's state into
 * callbacks once a frame, and a manager that points those callbacks at a registered listener. The
 * handler tests write values into the input table by name and then call UpdateInputs, in that
 * order for each simulated frame. The routing test calls the callbacks directly and needs no
 * table. In both, a Listener records what arrives.
 */
#include "game/derby/derby_input.h"

#include <initializer_list>
#include <vector>

#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using framework::Device;
using InputUtils::eInput;

/// Whoever listens to a controller in these tests: it counts what reaches it.
struct Listener : IDerbyInputInterpreter {
    void UiConfirm(float time) override { confirms.push_back(time); }
    void InterpretMove(engine::Vec2 moveDirection) override { moves.push_back(moveDirection); }
    void InterpretPauseButton(int controllerNumber) override { pauses.push_back(controllerNumber); }
    void InterpretButton1() override { ++swings; }
    void InterpretButton4() override { ++rerolls; }
    std::function<void(int)> PauseBinding() override {
        // The callback holds a bare pointer to this listener, so the listener has to outlive
        // whoever keeps the callback.
        return [this](int controllerNumber) { InterpretPauseButton(controllerNumber); };
    }

    std::vector<float> confirms;
    std::vector<engine::Vec2> moves;
    std::vector<int> pauses;
    int swings = 0;
    int rerolls = 0;
};

class DerbyControllerInput : public DatabaseTest {
protected:
    // The handler asks for its device through this lambda, so a test can change the field after
    // construction and the next update sees it.
    DerbyControllerInput() : handler([this] { return device; }) {
        handler.uiConfirmButton = [this](float time) { listener.UiConfirm(time); };
        handler.buttonOneHandler = [this] { listener.InterpretButton1(); };
        handler.buttonFourHandler = [this] { listener.InterpretButton4(); };
        handler.moveHandler = [this](engine::Vec2 direction) { listener.InterpretMove(direction); };
        handler.pauseButtonHandler = [this](int number) { listener.InterpretPauseButton(number); };
    }

    /// One frame in which these inputs of the handler's controller are down and its stick stands at `stick`.
    void Frame(std::initializer_list<eInput> down, engine::Vec2 stick = engine::Vec2(0.0f)) {
        RunFrame();
        // With an invalid device the inputs are still written, under the first pad's names. The
        // test without a controller thus shows that the handler ignores real input, and does not
        // pass merely because the table was empty.
        const Device named = device == Device::Invalid ? Device::LocalPadDevice1 : device;
        for (const eInput input : down) {
            table.AddInput(InputUtils::GetInputName(input, named), 1.0f);
        }
        // A centred stick writes no axis at all, while any other position writes both, even when
        // one of them is zero.
        if (stick != engine::Vec2(0.0f)) {
            table.AddInput(InputUtils::GetInputName(eInput::AnalogHorizontal, named), stick.x);
            table.AddInput(InputUtils::GetInputName(eInput::AnalogVertical, named), stick.y);
        }
        handler.UpdateInputs();
    }

    // Holds the same inputs for several frames. A button is released by leaving it out, so an
    // empty list between two calls makes the later one a new press.
    void Frames(int count, std::initializer_list<eInput> down, engine::Vec2 stick = engine::Vec2(0.0f)) {
        for (int frame = 0; frame < count; ++frame) {
            Frame(down, stick);
        }
    }

    // The second pad, so that a pause arrives with the number 1 and cannot be mistaken for a
    // default of zero.
    Device device = Device::LocalPadDevice2;
    Listener listener;
    DerbyBatterInputHandler handler;
    // Bound while the fixture is constructed, so the layer's instance has to exist by then.
    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
};

TEST_F(DerbyControllerInput, AHeldSwingIsOneSwingAndAHeldPauseOneRequestWithTheControllersNumber) {
    Frames(10, {eInput::Batting_Swing});
    EXPECT_EQ(listener.swings, 1);
    Frames(3, {});
    Frames(4, {eInput::Batting_Swing});
    EXPECT_EQ(listener.swings, 2) << "a second press is a second swing";

    Frames(120, {eInput::UI_Start});
    EXPECT_EQ(listener.pauses, std::vector<int>{1}) << "two seconds of pause are one request, from the second pad";

    Frames(3, {eInput::UI_Select});
    // This has to stop the test on failure, because the next check reads confirms[2].
    ASSERT_EQ(listener.confirms.size(), 3u) << "a held confirm reaches its listener every frame";
    EXPECT_LT(listener.confirms[0], listener.confirms[2]) << "with the time it has been held";
    Frames(2, {eInput::UI_Action2});
    EXPECT_EQ(listener.rerolls, 1);
}

TEST_F(DerbyControllerInput, AHandlerWithoutAControllerCallsNothingNotEvenTheMove) {
    device = Device::Invalid;
    // The stick is pushed fully right so that there is a move to report. With a valid device the
    // move handler is called in every frame, even for a centred stick, so an empty list means the
    // call itself was left out.
    Frames(5, {eInput::Batting_Swing, eInput::UI_Start, eInput::UI_Select}, engine::Vec2(1.0f, 0.0f));
    EXPECT_TRUE(listener.moves.empty());
    EXPECT_EQ(listener.swings, 0);
    EXPECT_TRUE(listener.pauses.empty());
    EXPECT_TRUE(listener.confirms.empty());
}

TEST_F(DerbyControllerInput, ASmallTiltMovesTheBatterUnderHardcoreControlsButNotUnderNatural) {
    SignIn();
    const engine::Vec2 smallTilt(0.2f, 0.0f);
    // Guards the premise: were 0.2 outside the dead zone, the natural controls would rightly
    // report it and the last check would test nothing.
    ASSERT_LT(engine::Length(smallTilt), InputUtils::kJoystickDeadZone);
    MainUser().Options()->SetMobileControlType(eMobileControlType::Hardcore);
    Frame({}, smallTilt);
    // Hardcore controls still have a floor of their own: 0.2 arrives unchanged, while 0.005 is
    // written to the table but arrives as exactly zero.
    Frame({}, engine::Vec2(0.005f, 0.0f));
    MainUser().Options()->SetMobileControlType(eMobileControlType::Natural);
    Frame({}, smallTilt);
    ASSERT_EQ(listener.moves.size(), 3u) << "the move is called every frame";
    EXPECT_EQ(listener.moves[0], smallTilt);
    EXPECT_EQ(listener.moves[1], engine::Vec2(0.0f)) << "a tilt of almost nothing is none";
    EXPECT_EQ(listener.moves[2], engine::Vec2(0.0f)) << "the dead zone holds for natural controls";
}

class DerbyInputRouting : public EngineTest {
protected:
    DerbyInputRouting() : manager(*engine::CreateNode("DerbyInputManager")->AddComponent<DerbyInputManager>()) {}

    DerbyInputManager& manager;
};

TEST_F(DerbyInputRouting, EitherControllerPausesTheListenerAndThePauseOutlastsTheUnregistering) {
    Listener batter;
    // Player2 belongs to controller index 1, so only that controller gets the four buttons, while
    // the pause is bound on both.
    manager.RegisterInputHandler(eDerbyPlayerType::Player2, batter);
    DerbyBatterInputHandler& first = manager.Controller(0);
    DerbyBatterInputHandler& second = manager.Controller(1);
    EXPECT_FALSE(first.buttonOneHandler || first.moveHandler || first.uiConfirmButton || first.buttonFourHandler)
        << "the first controller's buttons are not the second player's";
    // Calling an empty std::function throws, so the test has to stop here if one of them was not
    // bound.
    ASSERT_TRUE(second.buttonOneHandler && second.moveHandler && second.uiConfirmButton && second.buttonFourHandler);
    second.buttonOneHandler();
    EXPECT_EQ(batter.swings, 1);
    ASSERT_TRUE(first.pauseButtonHandler && second.pauseButtonHandler);
    first.pauseButtonHandler(0);
    second.pauseButtonHandler(1);
    EXPECT_EQ(batter.pauses, (std::vector<int>{0, 1}));

    // Only the four buttons are cleared. The pause bindings still point at the batter, so a
    // listener has to live on after it is unregistered.
    manager.UnregisterAll();
    for (DerbyBatterInputHandler* controller : {&first, &second}) {
        EXPECT_FALSE(controller->buttonOneHandler || controller->moveHandler || controller->uiConfirmButton ||
                     controller->buttonFourHandler);
        EXPECT_TRUE(controller->IsBeingListenedTo()) << "its pause still listens";
    }
    first.pauseButtonHandler(0);
    EXPECT_EQ(batter.pauses.size(), 3u) << "a pause between two turns reaches the last listener";
}

}  // namespace
}  // namespace game
