#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Spinner : public EngineTest {
protected:
    /// The ball that turns in the game's spinner, three hundred degrees a second.
    static engine::Node& Ball(engine::Node& spinner) { return *spinner.FindDescendant("Ball"); }

    static float Angle(engine::Node& spinner) { return Ball(spinner).LocalEulerAngles().z; }
};

TEST_F(Spinner, ShowsTheAngleOfTheGamesClockHoweverManyFramesItWasHidden) {
    engine::Node& shown = *engine::InstantiateTemplate("UI/kit/spinner.json");
    engine::Node& hidden = *engine::InstantiateTemplate("UI/kit/spinner.json");
    RunFrames(3);
    const float before = Angle(shown);
    // A sixth of a second: fifty degrees.
    RunFrames(10);
    EXPECT_NEAR(std::remainder(Angle(shown) - before + 50.0f, 360.0f), 0.0f, 0.01f);

    // As the saving icon is, when the disk takes a few frames more in one run than in another.
    hidden.SetActive(false);
    RunFrames(7);
    hidden.SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(std::remainder(Angle(hidden) - Angle(shown), 360.0f), 0.0f, 0.01f);
}

}  // namespace
}  // namespace game
