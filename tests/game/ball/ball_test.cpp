#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/graphics_quality.h"
#include "game/match/simulation/simulation_manager.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

class TheBall : public FirstPitchTest {};

TEST_F(TheBall, OnAPhoneOrATabletIsMadeLargerByItsMobileFactorAndElsewhereKeepsTheSizeOfItsTemplate) {
    struct Case {
        BuildPlatform platform;
        float factor;
        float grows;
    };
    const Case cases[] = {
        {BuildPlatform::Windows, 1.3f, 1.0f}, {BuildPlatform::Linux, 1.3f, 1.0f},  {BuildPlatform::PhoneA, 1.3f, 1.3f},
        {BuildPlatform::PhoneB, 1.3f, 1.3f},  {BuildPlatform::PhoneA, 1.0f, 1.0f},
    };
    constexpr float kTemplateScale = 0.085f;
    GraphicsQuality::Choice& chosen = GraphicsQuality::Chosen();
    const BuildPlatform platform = chosen.currentPlatform;
    engine::BoundField factor = engine::Reflected::Of(Ball()).FindField("_mobileInitialScale");
    EXPECT_EQ(factor.Get<float>(), 1.0f) << "the shipped ball keeps the size of its template everywhere";
    const float shipped = factor.Get<float>();
    // The ball is set up again, loose, as a fresh one from its template.
    Ball().GetNode().SetParent(nullptr);
    for (const Case& c : cases) {
        chosen.currentPlatform = c.platform;
        factor.Set(c.factor);
        Ball().GetNode().SetLocalScale(engine::Vec3(kTemplateScale));
        Ball().Dispose();
        Ball().Init(*SimulationManager::Instance());
        Ball().SetScale(false);
        EXPECT_NEAR(Ball().GetNode().LocalScale().x, kTemplateScale * c.grows, 1e-5f)
            << engine::EnumName(c.platform) << " " << c.factor;
    }
    chosen.currentPlatform = platform;
    factor.Set(shipped);
}

}  // namespace
}  // namespace game
