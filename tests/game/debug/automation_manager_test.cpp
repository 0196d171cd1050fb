/*
 * Checks that an axis value set through AutomationManager shows up in the input table only for its
 * time window.
 */
#include "game/debug/automation_manager.h"

#include "game/input/input_manager_abstraction_layer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Automation = EngineTest;

TEST_F(Automation, ANudgeReachesTheInputTableBetweenItsDelayAndItsEnd) {
    constexpr auto kAxis = InputUtils::eInput::AnalogVertical;
    // Frames add up over the calls, so the three looks fall after 25, 35 and 100 frames.
    const auto axisAfter = [&](int frames) {
        RunFrames(frames);
        return InputManagerAbstractionLayer::Instance()->GetAxis(InputUtils::GetInputName(kAxis, 0));
    };
    AutomationManager::Get().SetAxis(kAxis, -1.0f, 0, 0.5f, 1.0f);
    EXPECT_EQ(axisAfter(25), 0.0f);
    EXPECT_EQ(axisAfter(10), -1.0f);
    EXPECT_EQ(axisAfter(65), 0.0f);
}

}  // namespace
}  // namespace game
