#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/input/zones/input_controller.h"
#include "game/input/zones/zone_buttons.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eState = TouchInfo::eState;

class TouchZones : public EngineTest {
protected:
    static constexpr engine::Vec2 kCentre{960.0f, 540.0f};
    static constexpr engine::Vec2 kCorner{100.0f, 100.0f};

    TouchZones() {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        engine::CreateNode("Camera")->AddComponent<engine::Camera>();
        controller->mo_ClickableLayers = engine::LayerMask::All();
    }

    void Finger(engine::Vec2 position, bool down) {
        engine::Global<engine::Devices>().ReportFinger(1, position, down);
        RunFrame();
    }

    InputController* controller = engine::CreateNode("Controller")->AddComponent<InputController>();
};

TEST_F(TouchZones, ATouchIsHeldThenSwipesAndIsDroppedAFrameAfterItsRelease) {
    Finger(kCorner, true);
    ASSERT_EQ(controller->AssignedTouches().size(), 1u);
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    EXPECT_EQ(touch->GetState(), eState::ke_Pressed);
    RunFrames(9);
    EXPECT_EQ(touch->GetState(), eState::ke_Held);

    Finger(kCorner + engine::Vec2(100.0f, 0.0f), true);
    EXPECT_TRUE(touch->IsSwiped());
    EXPECT_EQ(touch->GetSwipeDirection(), engine::Vec2(1.0f, 0.0f));
    Finger(kCorner + engine::Vec2(200.0f, 0.0f), false);
    EXPECT_EQ(touch->GetState(), eState::ke_Released);
    EXPECT_TRUE(touch->IsStopped() && touch->WasHeld() && !touch->IsSwiped());
    RunFrame();
    EXPECT_TRUE(controller->GetTouchList().empty() && controller->AssignedTouches().empty());
}

TEST_F(TouchZones, AButtonIsPressedOnlyByATouchThatIsLiftedInsideIt) {
    engine::Node& node = *engine::CreateNode("Button");
    node.SetPosition({0.0f, 0.0f, 10.0f});
    node.AddComponent<engine::BoxCollider>();
    StandardButton& button = *node.AddComponent<StandardButton>();
    button.mb_TakeTouch = true;
    button.me_MappedButton = Buttons::eButtonID::ke_Back;

    for (const engine::Vec2& liftedAt : {kCorner, kCentre}) {
        Finger(kCentre, true);
        EXPECT_EQ(button.AssignedTouches().size(), 1u);
        EXPECT_TRUE(controller->AssignedTouches().empty());
        Finger(liftedAt, false);
        RunFrame();
        EXPECT_EQ(controller->IsButtonDown(Buttons::eButtonID::ke_Back), liftedAt == kCentre);
        RunFrame();
        EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Back));
    }
}

}  // namespace
}  // namespace game
