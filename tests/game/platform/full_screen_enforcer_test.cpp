/*
 * Drives the enforcer from windowed to full screen and back by flipping the flag on the shared
 * Screen, and reads the outcome from the shared render scale. The saved options hold the
 * resolution choices, so they are set before the component is added and the first frames run.
 */
#include "game/platform/full_screen_enforcer.h"

#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using FullScreen = DatabaseTest;

TEST_F(FullScreen, GoingBackToFullScreenPutsTheChosenResolutionBackOnceAndWindowedChangesNothing) {
    SignIn();
    engine::Screen& screen = engine::Global<engine::Screen>();
    float& renderScale = engine::Global<engine::RenderQuality>().renderScale;
    screen.fullScreen = false;
    MainUser().Options()->SetWindowMode(eWindowMode::Fullscreen);
    MainUser().Options()->SetResolutionSelection(0, eWindowMode::Fullscreen);
    MainUser().Options()->SetResolutionSelection(1, eWindowMode::Windowed);
    engine::CreateNode("Display")->AddComponent<FullScreenEnforcer>();
    RunFrames(2);
    EXPECT_EQ(renderScale, 1.0f);

    screen.fullScreen = true;
    RunFrames(1);
    const glm::ivec2 smallest = screen.Resolutions().front();
    EXPECT_LT(renderScale, 1.0f);
    // The larger of the two ratios counts: a choice of 960x720 on a 1920x1080 screen would give
    // max(0.5, 0.667), so 0.667.
    EXPECT_FLOAT_EQ(renderScale, std::max(smallest.x / screen.Size().x, smallest.y / screen.Size().y));

    // The player picks another size while full screen: it stays until the next switch.
    renderScale = 1.0f;
    RunFrames(3);
    EXPECT_EQ(renderScale, 1.0f);
    screen.fullScreen = false;
    RunFrames(2);
    EXPECT_EQ(renderScale, 1.0f);
}

}  // namespace
}  // namespace game
