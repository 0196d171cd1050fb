/*
 * Drives inputs by program through AutomationManager and checks when they show, in the manager
 * itself or in the input table that the game reads. SetAxis arms a record with a strength, a
 * device, a delay and a duration in seconds, and the frames that follow start and end it. Expected
 * values are counted in frames of 1/60 s, so a change of the frame length would move them. The
 * last tests cover inputs outside the table and the manager's state as the game quits.
 */
#include "game/input/automation_manager.h"

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Automation = EngineTest;

TEST_F(Automation, ANudgeReachesTheInputTableBetweenItsDelayAndItsEnd) {
    constexpr auto kAxis = InputUtils::eInput::AnalogVertical;
    // Frames add up from call to call, so the three readings fall at frames 25, 35 and 100. The
    // nudge runs from 0.5 s to 1.5 s, which is frames 30 to 90.
    const auto axisAfter = [&](int frames) {
        RunFrames(frames);
        return InputManagerAbstractionLayer::Instance()->GetAxis(InputUtils::GetInputName(kAxis, 0));
    };
    AutomationManager::Get().SetAxis(kAxis, -1.0f, 0, 0.5f, 1.0f);
    EXPECT_EQ(axisAfter(25), 0.0f);
    EXPECT_EQ(axisAfter(10), -1.0f);
    EXPECT_EQ(axisAfter(65), 0.0f);
}

TEST_F(Automation, AnArmedRecordHoldsForItsDurationAndNotWithoutOne) {
    constexpr auto kButton = InputUtils::eInput::UI_Select;
    const std::string& name = InputUtils::GetInputName(kButton, 0);
    AutomationManager& driver = AutomationManager::Get();
    struct Case {
        float delay;
        float duration;
        // Holds the axis expected after each frame; its length also sets how many frames the case
        // runs.
        std::vector<float> framesHeld;
    };
    // A frame lasts 1/60 s: a shorter press still holds for one whole frame.
    const Case cases[] = {
        {0.0f, 0.005f, {1.0f, 0.0f, 0.0f}}, {-1.0f, 0.0f, {0.0f, 0.0f}}, {0.02f, 0.03f, {0, 1, 1, 0}}};
    for (const Case& test : cases) {
        // In the last case the delay of 0.02 s is 1.2 frames, so the first frame shows nothing,
        // and 0.03 s is 1.8 frames, which holds for two.
        driver.SetAxis(kButton, 1.0f, 0, test.delay, test.duration);
        std::vector<float> held;
        for (std::size_t frame = 0; frame < test.framesHeld.size(); ++frame) {
            RunFrames(1);
            held.push_back(driver.GetAxis(name));
        }
        EXPECT_EQ(held, test.framesHeld) << test.delay << " " << test.duration;
    }
}

TEST_F(Automation, ArmingAHeldRecordAgainKeepsItHeldAtTheNewStrengthForTheNewDuration) {
    constexpr auto kButton = InputUtils::eInput::UI_Back;
    const std::string& name = InputUtils::GetInputName(kButton, 0);
    AutomationManager& driver = AutomationManager::Get();
    driver.SetAxis(kButton, 1.0f, 0, 0.0f, 0.02f);
    RunFrames(1);
    ASSERT_EQ(driver.GetAxis(name), 1.0f);

    // The delay of a record that is already held waits for nothing; the new strength holds at once.
    driver.SetAxis(kButton, -0.3f, 0, 5.0f, 0.04f);
    // The first reading comes before any frame has run. The new 0.04 s is 2.4 frames, so two more
    // frames hold and the third reads zero.
    std::vector<float> held{driver.GetAxis(name)};
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        held.push_back(driver.GetAxis(name));
    }
    EXPECT_EQ(held, (std::vector<float>{-0.3f, -0.3f, -0.3f, 0.0f}));
}

TEST_F(Automation, APressMadeAfterTheReadersOfAFrameIsSeenAsNewInTheNextFrame) {
    constexpr auto kButton = InputUtils::eInput::UI_Start;
    const std::string& name = InputUtils::GetInputName(kButton, 0);
    RunFrames(1);
    AutomationManager::SetButtonDown(kButton, 0);
    AutomationManager::SetButtonDown(kButton, 0);
    RunFrames(1);
    EXPECT_TRUE(InputManagerAbstractionLayer::Instance()->GetButtonDown(name));
    RunFrames(1);
    EXPECT_FALSE(InputManagerAbstractionLayer::Instance()->GetButtonDown(name)) << "one press, not two";
    EXPECT_TRUE(InputManagerAbstractionLayer::Instance()->GetButtonUp(name));
}

TEST_F(Automation, InputsOutsideTheTableAreNeverHeldAndNoInputsAreAllHeld) {
    const AutomationManager& driver = AutomationManager::Get();
    EXPECT_FALSE(driver.GetButtonDown(static_cast<InputUtils::eInput>(InputUtils::kInputCount)));
    EXPECT_FALSE(driver.GetButtonDown(static_cast<InputUtils::eInput>(-1)));
    // With no inputs to check, none can fail the test, so the answer is true.
    EXPECT_TRUE(driver.GetButtonsDown({}));
}

/// Made after the manager, so it goes first as the run ends, and notes whether the manager had heard of the quit.
class QuitWitness : public engine::Component {
    ENGINE_DESCRIBED(QuitWitness);

public:
    void OnDestroy() override { *managerWasShuttingDown = AutomationManager::Instance()->IsShuttingDown(); }

    // Points at a flag of the test; it must be set before the node is destroyed, and the flag must
    // outlive that.
    bool* managerWasShuttingDown = nullptr;
};

ENGINE_TYPE(QuitWitness, engine::Component) {}

TEST_F(Automation, TheManagerIsShuttingDownOnceTheGameQuitsLikeEveryManager) {
    AutomationManager::Get();
    bool wasShuttingDown = false;
    engine::CreateNode("Witness")->AddComponent<QuitWitness>()->managerWasShuttingDown = &wasShuttingDown;
    EXPECT_FALSE(AutomationManager::Instance()->IsShuttingDown());
    // Ends the run inside the test body, while the flag that the witness writes to is still in
    // scope.
    Stop();
    EXPECT_TRUE(wasShuttingDown);
}

}  // namespace
}  // namespace game
