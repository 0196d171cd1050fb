#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/debug/console/diagnostics.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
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
constexpr std::string_view kMatchPages[] = {"Ball game", "Camera",   "Replay",           "Metrics",
                                            "Ball",      "Injuries", "Batting Practice", "Hud"};
/// "Inc number outs" and "Home team wins" among the entries of the page "Ball game", counted from the first.
constexpr int kIncNumberOutsEntry = 10;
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

    static const debug::MemberValueCtrl& Row(const debug::BaseControl& control) {
        return dynamic_cast<const debug::MemberValueCtrl&>(control);
    }

    /// The rows of a reflection page, or of an object shown inside one.
    static const std::vector<std::shared_ptr<debug::BaseControl>>& Rows(const debug::BaseControl& column) {
        return dynamic_cast<const debug::ObjectCtrl&>(column).Controls();
    }

    static std::vector<std::string> Names(const std::vector<std::shared_ptr<debug::BaseControl>>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(Row(*row).NameLabel().Text());
        }
        return names;
    }

    /// The ball's page lists what the ball is doing, its pitch first, shown by the pitch's own values.
    void ExpectTheBallPageToShowThePitch() {
        const BallGameModel& model = *BallGameModel::Instance();
        RunUntil([&model] { return model.Vozazezi() && model.Vozazezi()->PitchData() != nullptr; }, "the first pitch",
                 60 * probe::kFramesPerSecond);
        const auto page = debug::DebugMenu::Instance()->RootPage()->FindPage(
            [](const debug::Page& candidate) { return candidate.Title() == "Ball"; });
        ASSERT_NE(page, nullptr);
        const auto& rows = Rows(*page->List()->Controls().front());
        EXPECT_EQ(Names(rows),
                  (std::vector<std::string>{"PitchData", "CurrentState", "IsPitched", "IsHit", "IsCaught", "IsThrown",
                                            "WasPitched", "WasHit", "WasCaught", "WasThrown", "CatchCount"}));
        auto& pitchRow = dynamic_cast<debug::MemberValueCtrl&>(*rows.front());
        pitchRow.Refresh(&*model.Vozazezi());
        const auto& pitch = dynamic_cast<const debug::ObjectCtrl&>(*pitchRow.ValueControl());
        EXPECT_EQ(pitch.Value().object, model.Vozazezi()->PitchData().get());
        const std::vector<std::string> values = Names(Rows(pitch));
        EXPECT_NE(std::ranges::find(values, "Speed"), values.end());
        EXPECT_NE(std::ranges::find(values, "HUDSpeed"), values.end());
    }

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
    ExpectTheBallPageToShowThePitch();

    debug::DebugMenu& menu = *debug::DebugMenu::Instance();
    Step(engine::Key::F1);
    ASSERT_TRUE(menu.IsVisible());
    Step(engine::Key::Enter);
    ASSERT_EQ(menu.TopPage()->Title(), "Ball game");
    for (int entry = 0; entry < kIncNumberOutsEntry; ++entry) {
        Step(engine::Key::Down);
    }
    const int outs = BallGameModel::Instance()->Outs();
    Step(engine::Key::Enter);
    EXPECT_EQ(BallGameModel::Instance()->Outs(), outs + 1) << "the match cheat behind the entry";
    for (int entry = kIncNumberOutsEntry; entry < kHomeTeamWinsEntry; ++entry) {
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

TEST_F(DebugPagesOfAMatch,
       BackAndStartOnAControllerInEitherOrderOpenTheMenuWithoutPausingTheMatchAndStartAlonePausesIt) {
    probe::BootToMainMenu(*this);
    StartExhibition();
    // Past the opening of the match, once the match has the controls and Start pauses it.
    RunSeconds(12.0f);
    debug::DebugMenu& menu = *debug::DebugMenu::Instance();

    for (const auto [first, second] : {std::pair{engine::PadButton::Back, engine::PadButton::Start},
                                       std::pair{engine::PadButton::Start, engine::PadButton::Back}}) {
        const std::string order = first == engine::PadButton::Back ? "Back, then Start" : "Start, then Back";
        Hold(first);
        RunFrames(2);
        Press(second);
        RunFrames(20);
        Hold(first, false);
        RunFrames(20);
        ASSERT_TRUE(menu.IsVisible()) << order;
        EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << order << ": the press that opened the menu also paused";

        // Closed with B from the root, the controller's Start is the game's again.
        Press(engine::PadButton::East);
        RunFrames(20);
        ASSERT_FALSE(menu.IsVisible()) << order;
        EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << order;
    }
    Press(engine::PadButton::Start);
    RunFrames(20);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu));
}

/// The same game in its menus.
using DebugPagesOfTheMenus = DebugPagesOfAMatch;

TEST_F(DebugPagesOfTheMenus, ThePeerAndTheTutorialsPutUpTheirPagesAndTheControlsTheirOwnWhileTheScreenIsOpen) {
    probe::BootToMainMenu(*this);
    for (const std::string_view title : {"Network", "Gameplay Onboarding", "UI Onboarding", "Network Disconnection",
                                         "Log Manager", "Character Viewer", "Console Overlay"}) {
        EXPECT_EQ(TimesListed(title), 1) << title;
    }
    EXPECT_EQ(TimesListed("Controls"), 0);

    probe::ClickNode(*this, "Options/Controls");
    probe::WaitForScreen(*this, eGameFlowContext::eControlsContext);
    EXPECT_EQ(TimesListed("Controls"), 1);
    Press(engine::Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EXPECT_EQ(TimesListed("Controls"), 0);
}

// The page over the global data opens the character viewer, and the frame rate shows beside the menu.
TEST_F(DebugPagesOfTheMenus, TheGlobalDatasPageOpensTheCharacterViewer) {
    probe::BootToMainMenu(*this);
    // Without the configuration's own switch the display is there but off, and it counts nothing.
    const debug::HUDFPS* display = engine::FindComponent<debug::HUDFPS>();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->FpsLabel().enabled);
    EXPECT_TRUE(display->FpsLabel().text.empty());
    EXPECT_EQ(display->avgFps(), 0.0f);
    GlobalData::Instance()->OpenCharacterViewer();
    probe::WaitForScreen(*this, eGameFlowContext::eCharacterViewerContext);
}

}  // namespace
}  // namespace game
