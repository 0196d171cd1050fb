#include <stdexcept>

#include "engine/input/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/input/zones/input_controller.h"
#include "game/input/zones/touch_indicator.h"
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

TEST_F(TouchZones, ALiftOrALostFingerEndsATapFromRestAndAReleaseFromAMoveASwipeOrAHold) {
    struct Case {
        const char* before;
        int restFrames;
        float step;
        bool isLost;
        eState reached;
        eState ended;
    };
    // On a screen 1080 high a move needs more than 10.8 pixels, a swipe more than 32.4, both fast enough.
    const Case cases[] = {
        {"pressed", 0, 0.0f, false, eState::ke_Pressed, eState::ke_Tapped},
        {"idle", 1, 0.0f, false, eState::ke_Idle, eState::ke_Tapped},
        {"idle, lost", 1, 0.0f, true, eState::ke_Idle, eState::ke_Tapped},
        {"held", 10, 0.0f, false, eState::ke_Held, eState::ke_Released},
        {"held, lost", 10, 0.0f, true, eState::ke_Held, eState::ke_Released},
        {"moving", 2, 20.0f, false, eState::ke_Move, eState::ke_Released},
        {"swiping", 2, 100.0f, false, eState::ke_Swiping, eState::ke_Released},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Finger(kCorner, true);
        const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
        RunFrames(c.restFrames);
        const engine::Vec2 liftedAt = kCorner + engine::Vec2(c.step, 0.0f);
        if (c.step != 0.0f) {
            Finger(liftedAt, true);
        }
        EXPECT_EQ(touch->GetState(), c.reached);
        if (c.isLost) {
            engine::Global<engine::Devices>().ReportFocusLost();
        } else {
            engine::Global<engine::Devices>().ReportFinger(1, liftedAt, false);
        }
        for (int frame = 0; frame < 3 && !touch->IsReleased(); ++frame) {
            RunFrame();
        }
        EXPECT_EQ(touch->GetState(), c.ended);
        RunFrames(2);
        EXPECT_TRUE(controller->GetTouchList().empty());
    }
}

TEST_F(TouchZones, AStateAskedForByNumberIsTakenAtTheNextUpdateAndANumberThatIsNoStateIsRefused) {
    Finger(kCorner, true);
    RunFrame();
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    ASSERT_EQ(touch->GetState(), eState::ke_Idle);
    for (const int wrong : {-1, 8, 99}) {
        EXPECT_THROW(touch->SM_ChangeState(wrong), std::out_of_range) << wrong;
    }
    touch->SM_ChangeState(4);
    EXPECT_EQ(touch->GetState(), eState::ke_Idle);
    RunFrame();
    EXPECT_EQ(touch->GetState(), eState::ke_Held);
    EXPECT_TRUE(touch->WasHeld()) << "the held state was entered";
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

TEST_F(TouchZones, TheIndicatorShowsOneEffectUnderEachTouchThatNoZoneTook) {
    engine::Node& eye = engine::FindComponent<engine::Camera>()->GetNode();
    TouchIndicator& indicator = *eye.AddComponent<TouchIndicator>();
    for (int i = 0; i < 3; ++i) {
        auto& effect = *engine::CreateNode("Effect")->AddComponent<engine::ParticleSystem>();
        effect.settings.playOnEnable = false;
        indicator.mto_touchIndicatorEffects.emplace_back(&effect);
    }
    engine::Node& zone = *engine::CreateNode("Zone");
    zone.SetPosition({0.0f, 0.0f, 10.0f});
    zone.AddComponent<engine::BoxCollider>();
    zone.AddComponent<TouchPad>()->mb_TakeTouch = true;

    Finger(kCentre, true);
    RunFrame();
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[0]->IsPlaying());
    Finger(kCentre, false);
    RunFrames(2);
    Finger(kCorner, true);
    RunFrame();
    EXPECT_TRUE(indicator.mto_touchIndicatorEffects[0]->IsPlaying());
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[1]->IsPlaying());
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[2]->IsPlaying());
    const engine::Vec3 place = indicator.mto_touchIndicatorEffects[0]->GetNode().Position();
    const engine::Vec3 underTheFinger = eye.GetComponent<engine::Camera>()->ScreenToWorldPoint({kCorner, 0.0f});
    EXPECT_EQ(place, engine::Vec3(underTheFinger.x, underTheFinger.y, 75.0f));
}

}  // namespace
}  // namespace game
