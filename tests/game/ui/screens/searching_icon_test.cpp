#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The searching sign of the team selection: eight bars, three of them lit, one step each 0.12 s.
class SearchingIcon : public EngineTest {
protected:
    engine::Node& icon = *engine::InstantiateTemplate("UI/kit/searching_icon.json");

    const engine::Color& BarColour(int index) const {
        return icon.FindDescendant("Bar" + std::to_string(index))->GetComponent<engine::Sprite>()->GetColor();
    }

    /// The bars lit, as a string of 0 and 1 in ring order; the lit colour is that of the first bar as it starts.
    std::string Lit(const engine::Color& lit) const {
        std::string bars;
        for (int index = 0; index < 8; ++index) {
            bars += BarColour(index) == lit ? '1' : '0';
        }
        return bars;
    }
};

TEST_F(SearchingIcon, ARunOfThreeLitBarsMovesOneBarOnAtEachStepAroundTheRingAndStandsWithTheGamesClock) {
    const engine::Color lit = BarColour(0);
    ASSERT_NE(lit, BarColour(7));
    EXPECT_EQ(Lit(lit), "11100000");

    // 0.12 s is not yet a step; a frame more is.
    RunFrames(7);
    EXPECT_EQ(Lit(lit), "11100000");
    RunFrames(1);
    EXPECT_EQ(Lit(lit), "01110000");
    for (int step = 0; step < 6; ++step) {
        RunFrames(8);
    }
    EXPECT_EQ(Lit(lit), "11000001");

    engine::Time::SetScale(0.0f);
    RunFrames(40);
    EXPECT_EQ(Lit(lit), "11000001");
    engine::Time::SetScale(1.0f);
    RunFrames(16);
    EXPECT_EQ(Lit(lit), "01110000");
}

}  // namespace
}  // namespace game
