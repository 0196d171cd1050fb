#include <functional>
#include <set>
#include <string>

#include "engine/scene/scene.h"
#include "game/match/setup/game_setup.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

// A whole exhibition, from the start screen to the box score and back to the main menu, played with one device and
// nothing else: the match's length too is chosen on the options of the club selection, as a person would.
class WholeMatchByDevice : public ScenarioTest, public engine::Trackable {
protected:
    struct Hand {
        std::function<void()> start;       // leaves the start screen
        std::function<void()> exhibition;  // picks the exhibition on the main menu
        std::function<void()> options;     // opens the options of the club selection
        std::function<void()> shorter;     // steps the selected option one value down
        std::function<void()> close;       // closes the options
        std::function<void()> acceptClubs;
        std::function<void()> acceptPitcher;
        std::function<void()> startMatch;  // leaves the lineup for the match
        std::function<void()> play;        // pitches, swings or goes on
        std::function<void()> leave;       // leaves the box score
    };

    static constexpr int kMostPresses = 2000;

    WholeMatchByDevice() {
        OnFrameRun.Add(this, [this](double) { NoteTutorial(); });
    }

    /// The tutorials that the panel beside the play has shown.
    void NoteTutorial() {
        const OnboardingPanel* panel = OnboardingPanel::IsValid() ? OnboardingPanel::Instance() : nullptr;
        if (panel != nullptr && panel->CurrentTutorial() != nullptr) {
            _tutorials.insert(panel->CurrentTutorial()->Title);
        }
    }
    static constexpr int kLongestMatchFrames = 60 * 60 * probe::kFramesPerSecond;

    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }

    static bool HasAutosave() {
        const std::shared_ptr<AutosaveGameType> record = UISession::MainUser()->GameProgress()->ActiveAutosaveGame();
        return record && record->HasGameInProgress();
    }

    void PlayOneInning(const Hand& hand) {
        probe::BootToStartScreen(*this);
        hand.start();
        probe::WaitForScreen(*this, eTileMainMenuContext);
        hand.exhibition();
        probe::WaitForScreen(*this, eExhibitionModeContext);

        hand.options();
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
        RunSeconds(1.0f);
        // The length comes first; from nine innings, eight steps down give one.
        for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
            hand.shorter();
            RunFrames(4);
        }
        hand.close();
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; },
                 "the options to close");
        ASSERT_EQ(GameSetup::Current().NbInnings(), 1);

        RunSeconds(1.0f);
        hand.acceptClubs();
        probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
        hand.acceptPitcher();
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
        // A new player's first match teaches him to bat and to pitch.
        EXPECT_TRUE(_tutorials.contains("OnboardingBattingTitle"));
        EXPECT_TRUE(_tutorials.contains("OnboardingPitchingTitle"));
        RunSeconds(2.0f);
        hand.leave();
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_FALSE(HasAutosave()) << "a finished match is no longer offered";
    }

private:
    std::set<std::string> _tutorials;
};

TEST_F(WholeMatchByDevice, TheControllerAlonePlaysAnInningThroughItsBoxScore) {
    const auto press = [this](PadButton button) { return [this, button] { Press(button); }; };
    PlayOneInning({.start = press(PadButton::South),
                   .exhibition = press(PadButton::South),
                   .options = press(PadButton::North),
                   .shorter = press(PadButton::Left),
                   .close = press(PadButton::East),
                   .acceptClubs = press(PadButton::South),
                   .acceptPitcher = press(PadButton::South),
                   .startMatch = press(PadButton::Start),
                   .play = press(PadButton::South),
                   .leave = press(PadButton::South)});
}

TEST_F(WholeMatchByDevice, TheKeyboardAlonePlaysAnInningThroughItsBoxScore) {
    const auto press = [this](Key key) { return [this, key] { Press(key); }; };
    PlayOneInning({.start = press(Key::Enter),
                   .exhibition = press(Key::Enter),
                   .options = press(Key::C),
                   .shorter = press(Key::Left),
                   .close = press(Key::Escape),
                   .acceptClubs = press(Key::Enter),
                   .acceptPitcher = press(Key::Enter),
                   .startMatch = press(Key::P),
                   .play = press(Key::Space),
                   .leave = press(Key::Enter)});
}

TEST_F(WholeMatchByDevice, TheMouseAlonePlaysAnInningThroughItsBoxScore) {
    const auto clickNode = [this](const char* node) { return [this, node] { probe::ClickNode(*this, node); }; };
    const auto clickText = [this](const char* text) { return [this, text] { probe::ClickText(*this, text); }; };
    // Whatever the match waits for, one of the buttons on the screen answers it: a throw to first, a pitch, a swing,
    // or going on.
    const auto clickWhatIsThere = [this] {
        for (const char* node : {"PanelThrowing/First", "PanelPitching/Buttons/Pitch", "PanelBatting/Swing",
                                 "ContinuePrompt/Prompts/Navbar_NewsPaperContinue", "Navbar_NewsPaperContinue"}) {
            if (engine::FindNode(node) != nullptr) {
                probe::ClickNode(*this, node);
                return;
            }
        }
    };
    PlayOneInning({.start = clickNode("StartMenu/StartButton"),
                   .exhibition = clickNode("Exhibition"),
                   .options = clickText("Options"),
                   .shorter = clickNode("Innings/Prev"),
                   .close = clickNode("Done"),
                   .acceptClubs = clickText("Next"),
                   .acceptPitcher = clickText("Select"),
                   .startMatch = clickText("Start Game"),
                   .play = clickWhatIsThere,
                   .leave = clickNode("Navbar_NewsPaperContinue")});
}

}  // namespace
}  // namespace game
