#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/data/registry.h"
#include "engine/input/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/core/game_hooks.h"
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

    /// A zone across the middle of the screen.
    template <class Button>
    Button& PlaceButton() {
        engine::Node& node = *engine::CreateNode("Button");
        node.SetPosition({0.0f, 0.0f, 10.0f});
        node.AddComponent<engine::BoxCollider>();
        Button& button = *node.AddComponent<Button>();
        button.mb_TakeTouch = true;
        return button;
    }

    /// Puts a finger on the zone, lifts it, and gives the lift a frame to be seen.
    void Tap() {
        Finger(kCentre, true);
        Finger(kCentre, false);
        RunFrame();
    }

    InputController* controller = engine::CreateNode("Controller")->AddComponent<InputController>();
};

/// A zone that says whether it counts as active, as a zone type that honours the modes would ask.
class ModalZone : public InputControl {
public:
    bool IsActiveNow() const { return IsInActiveMode(); }

private:
    ENGINE_DESCRIBED(ModalZone);
};

ENGINE_TYPE(ModalZone, InputControl) {}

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

TEST_F(TouchZones, AMouseButtonIsFollowedLikeAFingerUnderItsNegatedNumber) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    struct Case {
        const char* press;
        int heldFrames;
        eState ended;
    };
    // A rest of 0.1 s, six frames, makes a touch held.
    const Case cases[] = {{"click", 0, eState::ke_Tapped}, {"hold", 8, eState::ke_Released}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        devices.ReportMouseMove(kCorner);
        devices.ReportMouseButton(engine::MouseButton::Right, true);
        RunFrame();
        MouseTouch touch(engine::MouseButton::Right);
        EXPECT_EQ(touch.GetId(), -1);
        EXPECT_EQ(touch.GetStartPosition(), kCorner);
        for (int frame = 0; frame <= c.heldFrames; ++frame) {
            RunFrame();
            touch.Update();
        }
        EXPECT_EQ(touch.WasHeld(), c.heldFrames > 0);
        devices.ReportMouseButton(engine::MouseButton::Right, false);
        RunFrame();
        touch.Update();
        EXPECT_EQ(touch.GetState(), c.ended);
        RunFrame();
        touch.Update();
        EXPECT_FALSE(touch.Exists());
    }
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

TEST_F(TouchZones, TwoFingersLiftedTogetherPressNothingAndAButtonWaitsOutASceneLoad) {
    StandardButton& button = PlaceButton<StandardButton>();
    button.me_MappedButton = Buttons::eButtonID::ke_Back;
    int callbacks = 0;
    button.SetButtonCallback([&callbacks] { ++callbacks; });
    engine::Devices& devices = engine::Global<engine::Devices>();
    bool isLoading = false;
    framework::GameHooks::Get().isSceneLoading = [&isLoading] { return isLoading; };

    devices.ReportFinger(1, kCentre, true);
    devices.ReportFinger(2, kCentre, true);
    RunFrame();
    ASSERT_EQ(button.AssignedTouches().size(), 2u);
    devices.ReportFinger(1, kCentre, false);
    devices.ReportFinger(2, kCentre, false);
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
        EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Back)) << frame;
    }
    EXPECT_EQ(callbacks, 0);

    // Once the fingers have gone the button is up again, so a single tap presses it.
    Tap();
    EXPECT_TRUE(controller->IsButtonDown(Buttons::eButtonID::ke_Back));
    EXPECT_EQ(callbacks, 1);
    RunFrame();

    // A tap that ends while a scene loads is held over, and presses once the load is done.
    isLoading = true;
    Finger(kCentre, true);
    Finger(kCentre, false);
    RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    isLoading = false;
    RunFrame();
    EXPECT_EQ(callbacks, 1) << "the finger left while the button stood still, so the press is dropped";
    Tap();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TouchZones, ALevelButtonAsksForItsSceneAFrameAfterItsTapAndAToggleButtonShowsEachNewState) {
    auto& level = PlaceButton<LoadLevelButton>();
    level.msz_level = "Stadium";
    level.msz_loadingScreenPrefabResource = "Loading/Night";
    std::vector<std::string> asked;
    framework::GameHooks::Get().loadScene = [&asked](const std::string& scene, const std::string& loadingScreen) {
        asked.push_back(scene + " " + loadingScreen);
    };
    Finger(kCentre, true);
    Finger(kCentre, false);
    EXPECT_TRUE(asked.empty()) << "the lift is seen in this frame, the load is asked for in the next";
    RunFrame();
    EXPECT_THAT(asked, testing::ElementsAre("Stadium Loading/Night"));
    RunFrames(3);
    EXPECT_EQ(asked.size(), 1u);
    engine::Destroy(&level.GetNode());
    RunFrame();

    auto& value = *engine::CreateNode("Value")->AddComponent<ToggleableValue>();
    value.mtsz_ToggleStates = {"Off", "Low", "High"};
    auto& toggle = PlaceButton<ToggleButton>();
    toggle.mo_ToggleableValue = &value;
    toggle.mo_Text = engine::CreateNode("Text")->AddComponent<engine::Label>();
    RunFrame();
    EXPECT_EQ(toggle.mo_Text->Text(), "Off");
    std::vector<std::string> shown;
    for (int tap = 0; tap < 3; ++tap) {
        Tap();
        shown.push_back(toggle.mo_Text->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("Low", "High", "Off"));

    // A refused step leaves the state and its text.
    value.RegisterCallback([](int next) { return next != 1; });
    Tap();
    EXPECT_EQ(value.GetToggleState(), 0);
    EXPECT_EQ(toggle.mo_Text->Text(), "Off");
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

TEST_F(TouchZones, AZoneIsActiveInTheModesThatItListedAsItWasMadeAndNeverBeforeAModeIsSet) {
    using eMode = InputControl::eControlMode;
    struct Case {
        std::vector<eMode> listed;
        eMode current;
        bool isActive;
    };
    const Case cases[] = {
        {{eMode::ke_Normal, eMode::ke_Pause}, eMode::ke_Pause, true},
        {{eMode::ke_Normal, eMode::ke_Pause}, eMode::ke_Cutscene, false},
        {{}, eMode::ke_Normal, false},
        {{eMode::ke_Normal}, eMode::ke_None, false},
        {{eMode::ke_None}, eMode::ke_None, false},
    };
    for (const Case& c : cases) {
        engine::Node& node = *engine::CreateNode("Zone");
        node.SetActive(false);
        ModalZone& zone = *node.AddComponent<ModalZone>();
        zone.mte_ActiveControlModes = c.listed;
        node.SetActive(true);
        controller->SetCurrentMode(c.current);
        EXPECT_EQ(zone.IsActiveNow(), c.isActive) << engine::ToInt(c.current);
        // The list is read once, as the zone is made.
        zone.mte_ActiveControlModes.push_back(c.current);
        EXPECT_EQ(zone.IsActiveNow(), c.isActive);
    }
}

}  // namespace
}  // namespace game
