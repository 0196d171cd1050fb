/*
 * Puts a UIController on a node of its own and checks when it begins to accept input, which pad it
 * answers for, and on which platforms an option is offered.
 */
#include <gtest/gtest.h>

#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Controller : public EngineTest {
protected:
    UIController& controller = *engine::CreateNode("Screen")->AddComponent<UIController>();
};

TEST_F(Controller, InputIsReadyOnlyAfterItsDelayOfRealTimeHasPassed) {
    // Scaled time stands still, so a delay counted in it would never end. The checks at 0.9 and
    // 1.1 seconds put the end of the real delay between them.
    engine::Time::SetScale(0.0f);
    controller.Init(nullptr, nullptr, nullptr);
    RunSeconds(0.9f);
    EXPECT_FALSE(controller.ReadyForInput());
    RunSeconds(0.2f);
    EXPECT_TRUE(controller.ReadyForInput());
    engine::Time::SetScale(1.0f);
}

TEST_F(Controller, ItServesThePadThatWasPrimaryWhenItWasFirstAskedUnlessAScreenSetsAnother) {
    DeviceModel& devices = ModelMgr::Instance().Device();
    devices.SetPrimary(Device::LocalPadDevice2);
    // This first question is what fixes the pad. Asked only after the next change of primary, the
    // controller would answer with pad 1.
    EXPECT_EQ(controller.UserDevice(), Device::LocalPadDevice2);
    devices.SetPrimary(Device::LocalPadDevice1);
    EXPECT_EQ(controller.UserDevice(), Device::LocalPadDevice2);
    controller.SetUserDevice(Device::LocalPadDevice3);
    EXPECT_EQ(controller.UserDevice(), Device::LocalPadDevice3);
    // No user stands behind this pad, and the lookups answer with null, Invalid and false.
    EXPECT_EQ(controller.User(), nullptr);
    EXPECT_EQ(controller.PlayingUser(), PlayingUser::Invalid);
    EXPECT_FALSE(controller.IsMainUser());
}

TEST_F(Controller, AnOptionIsOfferedOnlyOnThePlatformsItIsMarkedFor) {
    using Platform = UIController::Platform;
    // These answers are those of a desktop run.
    EXPECT_TRUE(UIController::GetPlatformCompatibility(Platform::Desktop));
    EXPECT_TRUE(UIController::GetPlatformCompatibility(Platform::All));
    EXPECT_FALSE(UIController::GetPlatformCompatibility(Platform::Mobile));
    EXPECT_FALSE(UIController::GetPlatformCompatibility(Platform::Console));
    EXPECT_TRUE(controller.IsPlatformCompatible());
}

}  // namespace
}  // namespace game
