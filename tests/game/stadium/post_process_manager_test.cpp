/*
 * Drives menu post-processing through the requests raised by two overlay classes and reads the
 * outcome from the engine's effect component. A request switches that component on within the
 * call, while the bloom is written only as frames run. The fixture builds the effect and its
 * manager from a template, so each test starts with the effects off and no fade begun. The order
 * is therefore raise, run frames, then read.
 */
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/effects/image_effect.h"
#include "engine/scene/node.h"
#include "game/stadium/effects/post_process_manager.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/theming/match_team_background.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The bloom's intensity follows the fade's progress, and its threshold falls as the progress rises.
class MenuEffects : public ContentTest {
protected:
    MenuEffects() {
        // The effect starts at 7 for both bloom values, which the manager's curves, running
        // between 0 and 1, cannot produce. A reading of 7 therefore proves that no fade has
        // written yet.
        WriteResource("effects.json", R"({
          "type": "Template", "name": "Effects",
          "components": [
            {"type": "PostProcess", "bloomIntensity": 7, "bloomThreshold": 7},
            {"type": "PostProcessManager", "bloomIntensity": [[0, 0], [1, 1]], "bloomThreshhold": [[0, 1], [1, 0]]}]
        })");
        WriteResource("delayed.json", R"({
          "type": "Template", "name": "Delayed",
          "components": [{"type": "PostProcess", "enabled": false}, {"type": "PostProcessDelayedActivation"}]
        })");
        root = engine::InstantiateTemplate("effects.json");
        effects = root->GetComponent<engine::PostProcess>();
    }

    /// Runs frames until the bloom stops changing, and says how many frames changed it.
    int FramesOfFade() {
        int written = 0;
        for (float last = effects->bloomIntensity;; last = effects->bloomIntensity) {
            RunFrame();
            if (effects->bloomIntensity == last && written > 0) {
                return written;
            }
            ++written;
            // A bloom that keeps changing would hold the loop for ever, so it gives up with 101,
            // which no expected count matches.
            if (written > 100) {
                return written;
            }
        }
    }

    engine::Node* root = nullptr;
    engine::PostProcess* effects = nullptr;
};

TEST_F(MenuEffects, AreOffUntilAskedForThenFadeTheBloomInOverTwentyFrames) {
    EXPECT_FALSE(effects->IsEnabled());
    RunFrames(3);
    EXPECT_EQ(effects->bloomIntensity, 7.0f);

    BladeScreenWipe::ShowPostProcess().Raise(true);
    EXPECT_TRUE(effects->IsEnabled());
    RunFrame();
    EXPECT_EQ(effects->bloomIntensity, 0.0f);
    EXPECT_EQ(effects->bloomThreshold, 1.0f);
    // The fade writes 0 on its first frame and 0.05 more on each later one, so twenty writes end
    // at 0.95. The first was spent above, which leaves 19. The frame that ends this count changes
    // nothing.
    EXPECT_EQ(FramesOfFade(), 19);
    EXPECT_NEAR(effects->bloomIntensity, 0.95f, 1e-4f);
    EXPECT_NEAR(effects->bloomThreshold, 0.05f, 1e-4f);

    // A finished fade starts again from the beginning.
    MatchTeamBackground::ShowPostProcess().Raise(true);
    RunFrame();
    EXPECT_EQ(effects->bloomIntensity, 0.0f);
}

TEST_F(MenuEffects, ARequestDuringAFadeDoesNotRestartItAndSwitchingOffLetsItFinish) {
    BladeScreenWipe::ShowPostProcess().Raise(true);
    RunFrames(10);
    EXPECT_NEAR(effects->bloomIntensity, 0.45f, 1e-4f);

    BladeScreenWipe::ShowPostProcess().Raise(true);
    RunFrame();
    EXPECT_NEAR(effects->bloomIntensity, 0.5f, 1e-4f);

    MatchTeamBackground::ShowPostProcess().Raise(false);
    EXPECT_FALSE(effects->IsEnabled());
    // Eleven of the twenty writes are done, so these frames outlast the fade. It reaches 0.95
    // although the effect is off, and finishing does not switch the effect back on.
    RunFrames(20);
    EXPECT_NEAR(effects->bloomIntensity, 0.95f, 1e-4f);
    EXPECT_FALSE(effects->IsEnabled());
}

TEST_F(MenuEffects, AManagerThatIsSwitchedOffIgnoresTheRequests) {
    root->GetComponent<PostProcessManager>()->SetEnabled(false);
    BladeScreenWipe::ShowPostProcess().Raise(true);
    RunFrames(5);
    EXPECT_FALSE(effects->IsEnabled());
    EXPECT_EQ(effects->bloomIntensity, 7.0f);
}

TEST_F(MenuEffects, DelayedActivationLeavesTheEffectsOnOnceItsSwitchingIsDone) {
    engine::Node* delayed = engine::InstantiateTemplate("delayed.json");
    RunSeconds(0.1f);
    EXPECT_TRUE(delayed->GetComponent<engine::PostProcess>()->IsEnabled());
}

}  // namespace
}  // namespace game
