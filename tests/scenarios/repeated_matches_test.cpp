#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "probe/harness/menu_walk.h"
#include "support/game/live_objects.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

// A match that has ended leaves nothing of itself behind: the main menu after a second exhibition holds what it held
// after the first, so that a player who plays on in one sitting does not carry a match more each time.
class RepeatedMatches : public ScenarioTest {
protected:
    static constexpr int kMostPresses = 2000;
    static constexpr int kLongestMatchFrames = 60 * 60 * probe::kFramesPerSecond;

    /// One inning of an exhibition from the main menu through its box score, and back on the main menu.
    LiveObjects PlayOneInning() {
        for (const auto screen :
             {eExhibitionModeContext, eExhibitionChoosePitcherContext, eExhibitionModifyLineupContext}) {
            Press(Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        GameSetup::Current().SetNbInnings(1);
        Press(Key::P);
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kLongestMatchFrames);
        for (int presses = 0; presses < kMostPresses && UIScreenFactory::Get(UIScreenID::ePostGameStats) == nullptr;
             ++presses) {
            Press(Key::Space);
            RunSeconds(1.3f);
        }
        EXPECT_NE(UIScreenFactory::Get(UIScreenID::ePostGameStats), nullptr) << "the match never reached its box score";
        RunSeconds(2.0f);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        RunSeconds(3.0f);
        return LiveObjects::Now();
    }
};

TEST_F(RepeatedMatches, TheMainMenuAfterASecondExhibitionHoldsWhatItHeldAfterTheFirst) {
    probe::BootToMainMenu(*this);
    const LiveObjects first = PlayOneInning();
    const LiveObjects second = PlayOneInning();
    EXPECT_EQ(second.trackables, first.trackables);
    EXPECT_EQ(second.nodes, first.nodes);
}

}  // namespace
}  // namespace game
