#include <functional>

#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/ui_screen_factory.h"
#include "game/ui/framework/ui_session.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

// A whole exhibition, from the start screen to the box score and back to the main menu, played with one device and
// nothing else: the match's length too is chosen on the options of the club selection, as a person would.
class WholeMatchByDevice : public ScenarioTest {
protected:
    struct Hand {
        std::function<void()> forward;     // accepts what a screen offers
        std::function<void()> options;     // opens the options of the club selection
        std::function<void()> shorter;     // steps the selected option one value down
        std::function<void()> back;        // closes the options
        std::function<void()> startMatch;  // leaves the lineup for the match
        std::function<void()> play;        // pitches, swings or goes on
    };

    static constexpr int kMostPresses = 2000;
    static constexpr int kLongestMatchFrames = 60 * 60 * probe::kFramesPerSecond;

    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }

    static bool HasAutosave() {
        const std::shared_ptr<AutosaveGameType> record = UISession::MainUser()->GameProgress()->ActiveAutosaveGame();
        return record && record->HasGameInProgress();
    }

    void PlayOneInning(const Hand& hand) {
        probe::BootToStartScreen(*this);
        hand.forward();
        probe::WaitForScreen(*this, eTileMainMenuContext);
        hand.forward();
        probe::WaitForScreen(*this, eExhibitionModeContext);

        hand.options();
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
        RunSeconds(1.0f);
        // The length comes first; from nine innings, eight steps down give one.
        for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
            hand.shorter();
            RunFrames(4);
        }
        hand.back();
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; },
                 "the options to close");
        ASSERT_EQ(GameSetup::Current().NbInnings(), 1);

        RunSeconds(1.0f);
        hand.forward();
        probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
        hand.forward();
        probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
        hand.startMatch();
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kLongestMatchFrames);

        bool wasSaved = false;
        for (int presses = 0; presses < kMostPresses && !IsShown(UIScreenID::ePostGameStats); ++presses) {
            hand.play();
            RunSeconds(1.3f);
            wasSaved |= HasAutosave();
        }
        ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats)) << "the match never reached its box score";
        EXPECT_TRUE(wasSaved) << "the match in progress was saved as it went";
        RunSeconds(2.0f);
        hand.forward();
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_FALSE(HasAutosave()) << "a finished match is no longer offered";
    }
};

TEST_F(WholeMatchByDevice, TheControllerAlonePlaysAnInningThroughItsBoxScore) {
    const auto press = [this](PadButton button) { return [this, button] { Press(button); }; };
    PlayOneInning({.forward = press(PadButton::South),
                   .options = press(PadButton::North),
                   .shorter = press(PadButton::Left),
                   .back = press(PadButton::East),
                   .startMatch = press(PadButton::Start),
                   .play = press(PadButton::South)});
}

TEST_F(WholeMatchByDevice, TheKeyboardAlonePlaysAnInningThroughItsBoxScore) {
    const auto press = [this](Key key) { return [this, key] { Press(key); }; };
    PlayOneInning({.forward = press(Key::Enter),
                   .options = press(Key::C),
                   .shorter = press(Key::Left),
                   .back = press(Key::Escape),
                   .startMatch = press(Key::P),
                   .play = press(Key::Space)});
}

}  // namespace
}  // namespace game
