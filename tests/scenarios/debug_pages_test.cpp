#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/boot/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/page.h"
#include "game/debug/replay_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Every page that a match puts into the debug menu.
constexpr std::string_view kMatchPages[] = {"Ball game", "Camera",   "Replay",          "Metrics",
                                            "Ball",      "Injuries", "Batting Practice"};
/// "Home team wins" among the entries of the page "Ball game", counted from the first.
constexpr int kHomeTeamWinsEntry = 14;

/// The whole game with the debug switch on its command line, played from the main menu by keys.
class DebugPagesOfAMatch : public ScenarioTest {
protected:
    DebugPagesOfAMatch() : ScenarioTest({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}

    void StartExhibition() {
        for (const auto screen :
             {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
              eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(engine::Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        GameSetup::Current().SetNbInnings(1);
        Press(engine::Key::P);
        RunUntil([] { return ReplayManager::IsValid() && ReplayManager::Instance()->CurrentPlay() != nullptr; },
                 "the first play", 120 * probe::kFramesPerSecond);
    }

    static int TimesListed(std::string_view title) {
        int count = 0;
        debug::DebugMenu::Instance()->RootPage()->FindPage([&](const debug::Page& page) {
            count += page.Title() == title ? 1 : 0;
            return false;
        });
        return count;
    }

    void ExpectEachMatchPageOnce() {
        for (const std::string_view title : kMatchPages) {
            EXPECT_EQ(TimesListed(title), 1) << title;
        }
    }

    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }

    void Step(engine::Key key) {
        Press(key);
        RunFrames(20);
    }
};

TEST_F(DebugPagesOfAMatch, HomeTeamWinsFromTheMenuLeadsToTheBoxScoreAndASecondMatchListsEachPageOnce) {
    constexpr int kMostPresses = 40;
    probe::BootToMainMenu(*this);
    StartExhibition();
    ExpectEachMatchPageOnce();

    debug::DebugMenu& menu = *debug::DebugMenu::Instance();
    Step(engine::Key::F1);
    ASSERT_TRUE(menu.IsVisible());
    Step(engine::Key::Enter);
    ASSERT_EQ(menu.TopPage()->Title(), "Ball game");
    for (int entry = 0; entry < kHomeTeamWinsEntry; ++entry) {
        Step(engine::Key::Down);
    }
    Step(engine::Key::Enter);
    EXPECT_TRUE(BallGameModel::Instance()->IsGameOver());
    EXPECT_EQ(BallGameModel::Instance()->GetWinningTeam(), TeamSide::Home);
    // Back to the root, and the menu closes.
    Step(engine::Key::Backspace);
    Step(engine::Key::Backspace);
    EXPECT_FALSE(menu.IsVisible());

    for (int presses = 0; presses < kMostPresses && !IsShown(UIScreenID::ePostGameStats); ++presses) {
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
    }
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats)) << "the box score after the forced win";

    // The box score leads back to the main menu, and the next match puts its pages in again, once each.
    RunUntil(
        [this] {
            if (BallGameModel::IsValid()) {
                Press(engine::Key::Enter);
                RunSeconds(1.0f);
                return false;
            }
            return Observe("context") == "33";
        },
        "the main menu", 120 * probe::kFramesPerSecond);
    for (const std::string_view title : kMatchPages) {
        EXPECT_EQ(TimesListed(title), 0) << title << " outlives its match";
    }
    StartExhibition();
    ExpectEachMatchPageOnce();
}

TEST_F(DebugPagesOfAMatch, BackAndStartOnAControllerOpenTheMenuWithoutPausingTheMatchAndStartAlonePausesIt) {
    probe::BootToMainMenu(*this);
    StartExhibition();
    // Past the opening of the match, once the match has the controls and Start pauses it.
    RunSeconds(12.0f);
    debug::DebugMenu& menu = *debug::DebugMenu::Instance();

    Hold(engine::PadButton::Back);
    RunFrames(2);
    Press(engine::PadButton::Start);
    RunFrames(20);
    Hold(engine::PadButton::Back, false);
    RunFrames(20);
    ASSERT_TRUE(menu.IsVisible());
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << "the press that opened the menu also paused the match";

    // Closed with B from the root, the controller's Start is the game's again.
    Press(engine::PadButton::East);
    RunFrames(20);
    ASSERT_FALSE(menu.IsVisible());
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    Press(engine::PadButton::Start);
    RunFrames(20);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu));
}

}  // namespace
}  // namespace game
