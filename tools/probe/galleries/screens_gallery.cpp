/*
 * Drives the game from boot through its menus and one short match with simulated keys, clicks and
 * mouse moves, and saves a picture at every stop. ScreenTour::Run sets the order: the menu visits
 * repeat for five languages, then the mouse visit and the match run once. Each visit starts on the
 * main menu and ends there, so the next one can follow. All pictures go through Shoot, which also
 * checks that the texts fit, and an exception from it ends the tour. The constant at the bottom
 * registers the tour as a gallery.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "probe/gallery.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/text_fit.h"

namespace probe {
namespace {

using namespace game;
using engine::Key;

/// Walks through the menus and takes each screen's picture.
class ScreenTour {
public:
    ScreenTour(Harness& harness, engine::Path folder) : _harness(harness), _folder(std::move(folder)) {}

    // The start screen is shot before any language is set, so its file name takes the initial
    // value of _language. The list of squeezed texts is written last and covers the whole tour; an
    // exception on the way skips it.
    void Run() {
        BootToStartScreen(_harness);
        Shoot("start");
        _harness.Press(Key::Enter);
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
        // English stands last on purpose: the mouse visit and the match come after the loop and
        // run in the language it leaves behind.
        for (const SystemLanguage language : {SystemLanguage::French, SystemLanguage::Spanish, SystemLanguage::German,
                                              SystemLanguage::Japanese, SystemLanguage::English}) {
            LocalizationManager::Instance()->SetOverrideLanguage(language);
            _language = engine::EnumName(language);
            VisitMatchPreparation();
            VisitOptions();
            VisitScreensWithoutButtons();
            Shoot("main_menu");
        }
        VisitWithTheMouse();
        VisitMatchScreens();
        _squeezed.Write(_folder / "squeezed_screens.txt");
    }

private:
    // Goes forward from the clubs to the pitchers and the lineups, then back one screen per
    // Escape. Each step waits for its context, so the way back is tested as well as the way in.
    void VisitMatchPreparation() {
        Open("Exhibition", eGameFlowContext::eExhibitionModeContext, "teams");
        _harness.Press(Key::Z);
        _harness.Press(Key::C);
        Shoot("match_options");
        _harness.Press(Key::Escape);
        // This step names no context to wait for, so a fixed pause lets the options go before
        // Enter is pressed.
        _harness.RunSeconds(kSettleSeconds);
        Follow(Key::Enter, eGameFlowContext::eExhibitionChoosePitcherContext);
        Shoot("starting_pitchers");
        Follow(Key::Enter, eGameFlowContext::eExhibitionModifyLineupContext);
        _harness.Press(Key::Z);
        Shoot("lineups");
        Follow(Key::Escape, eGameFlowContext::eExhibitionChoosePitcherContext);
        Follow(Key::Escape, eGameFlowContext::eExhibitionModeContext);
        GoBackToMainMenu();

        JumpToScreen(_harness, eGameFlowContext::eSetFavoriteTeamContext);
        _harness.Press(Key::Down);
        _harness.Press(Key::Enter);
        Shoot("favorite_team");
        GoBackToMainMenu();
    }

    // Waiting for the context keeps the next key from reaching the screen that is being left.
    void Follow(Key key, eGameFlowContext context) {
        _harness.Press(key);
        WaitForScreen(_harness, context);
    }

    void VisitOptions() {
        Open("Options/Settings", eGameFlowContext::eSettingsContext, "settings");
        ClickNode(_harness, "More/Credits");
        Shoot("credits");
        _harness.Press(Key::Escape);
        _harness.RunSeconds(kSettleSeconds);
        // Opened from the settings, not from the main menu, so it needs the Escape above to have
        // closed the credits first.
        Open("ViewControls", eGameFlowContext::eControlsContext, "controls_batting");
        // Each T turns one page. The names only label the pictures, so their order here must match
        // the order of the pages.
        for (const char* page : {"controls_pitching", "controls_fielding", "controls_running"}) {
            _harness.Press(Key::T);
            Shoot(page);
        }
        // The controls opened from the settings go back to them.
        Follow(Key::Escape, eGameFlowContext::eSettingsContext);
        GoBackToMainMenu();
    }

    /// A player on the mouse is shown buttons to click rather than keys.
    void VisitWithTheMouse() {
        _harness.MoveMouse({0.5f, 0.05f});
        Shoot("main_menu_mouse");
        Open("Exhibition", eGameFlowContext::eExhibitionModeContext, "teams_mouse");
        // The club screen is left through its clickable text, while the settings below are left
        // with the key.
        ClickText(_harness, "Back");
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
        Open("Options/Settings", eGameFlowContext::eSettingsContext, "settings_mouse");
        GoBackToMainMenu();
    }

    // Most of these screens are reached by a jump to their context, without a click on a button.
    void VisitScreensWithoutButtons() {
        JumpToScreen(_harness, eGameFlowContext::eLeaderboardContext);
        _harness.Press(Key::Right);
        _harness.Press(Key::Right);
        Shoot("leaderboard");
        GoBackToMainMenu();
        JumpToScreen(_harness, eGameFlowContext::eOptionsScreenSizeContext);
        Shoot("screen_size");
        GoBackToMainMenu();
        // The tiles of the modes, each opened as a click opens it.
        for (const char* tile : {"NewFranchise", "NewPostseason", "Online", "Rosters"}) {
            ClickNode(_harness, tile);
            // No context is awaited for these tiles, only time: 2 seconds here and another 0.5 in
            // Shoot. The tile's node name also names the picture, so "Online" in the German round
            // becomes screen_Online_German.png.
            _harness.RunSeconds(kModeOpeningSeconds);
            Shoot(tile);
            GoBackToMainMenu();
        }
    }

    /// A one-inning exhibition started as a person starts one: the clubs, the pitchers and the lineups the screens
    /// offer, and the keyboard on the side that the club screen gives it.
    void VisitMatchScreens() {
        constexpr float kOpeningSeconds = 20.0f;
        constexpr int kMostPresses = 2000;
        // Open would take a picture as well, and the club screen already has its own from the
        // language loop.
        ClickNode(_harness, "Exhibition");
        WaitForScreen(_harness, eGameFlowContext::eExhibitionModeContext);
        Follow(Key::Enter, eGameFlowContext::eExhibitionChoosePitcherContext);
        Follow(Key::Enter, eGameFlowContext::eExhibitionModifyLineupContext);
        // Has to be set before P starts the match, and keeps it short enough to be played to its
        // end below.
        GameSetup::Current().SetNbInnings(1);
        _harness.Press(Key::P);
        _harness.RunFrames(kLoadingFrames);
        Shoot("loading");
        // The model must exist before the next wait, whose condition goes through Instance().
        _harness.RunUntil([] { return BallGameModel::IsValid(); }, "the match");
        _harness.RunSeconds(kOpeningSeconds);
        // The last argument counts frames, so 60 seconds are multiplied by the frame rate.
        _harness.RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); },
                          "a moment between pitches", 60 * kFramesPerSecond);
        Shoot("hud");
        _harness.MoveMouse({0.5f, 0.5f});
        Shoot("hud_mouse");
        OpenThePauseMenu();
        Shoot("pause");
        _harness.MoveMouse({0.5f, 0.05f});
        Shoot("pause_mouse");
        // The entry is picked by its position, one step down. Another order of entries in the
        // pause menu would change what the next pictures show.
        _harness.Press(Key::Down);
        _harness.Press(Key::Enter);
        Shoot("quick_substitution");
        _harness.Press(Key::Z);
        Shoot("full_substitutions");
        _harness.Press(Key::Enter);
        _harness.Press(Key::Right);
        Shoot("full_substitutions_pick");
        _harness.Press(Key::Escape);
        _harness.Press(Key::T);
        Shoot("full_substitutions_opponent");
        _harness.Press(Key::T);
        _harness.Press(Key::Escape);
        _harness.RunSeconds(kSettleSeconds);

        // One key plays the rest: it pitches, swings and closes the final scoreboard.
        for (int press = 0; press < kMostPresses && UIScreenFactory::Get(UIScreenID::ePostGameStats) == nullptr;
             ++press) {
            _harness.Press(Key::Space);
            _harness.RunSeconds(1.3f);
        }
        Shoot("box_score");
        _harness.Press(Key::Enter);
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
    }

    /// The pitch that the pictures above waited through may be under way: the key is pressed again between pitches, as
    /// a person would, until the menu opens.
    void OpenThePauseMenu() {
        constexpr int kMostTries = 5;
        // The menu is looked for before each press, so Escape is not sent again to a menu that is
        // already open. Each try waits for its moment, presses once and gives the menu half a
        // second to appear.
        for (int tries = 0; tries < kMostTries && UIScreenFactory::Get(UIScreenID::ePauseMenu) == nullptr; ++tries) {
            _harness.RunUntil(
                [] {
                    const BallGameModel& match = *BallGameModel::Instance();
                    // All three conditions must hold in the same frame, as the key is pressed
                    // right after the wait.
                    return match.IsValidSubstitutionTiming() && match.IsValidPauseTiming() &&
                           match.IsPauseButtonPressAllowed();
                },
                "a moment to pause", 60 * kFramesPerSecond);
            _harness.Press(Key::Escape);
            _harness.RunSeconds(kSettleSeconds);
        }
        // The loop ends both on success and when the tries run out, and this tells the two apart.
        // Without it the pause pictures would show the match instead.
        if (UIScreenFactory::Get(UIScreenID::ePauseMenu) == nullptr) {
            throw std::runtime_error("The pause menu never opened");
        }
    }

    // Clicks a node, given by name or by a path such as "Options/Settings", and takes the picture
    // only once the context has arrived.
    void Open(std::string_view button, eGameFlowContext context, std::string_view name) {
        ClickNode(_harness, button);
        WaitForScreen(_harness, context);
        Shoot(name);
    }

    // Sends a single Escape, so it works only from a screen one step below the main menu. Deeper
    // screens have to be stepped back from first, as the lineups are.
    void GoBackToMainMenu() {
        _harness.Press(Key::Escape);
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
    }

    /// Throws if a text on the screen does not fit.
    void Shoot(std::string_view name) {
        _harness.RunSeconds(kSettleSeconds);
        // Name and language together make the file name: "teams" in the French round gives
        // screen_teams_French.png. A name must therefore be used once per language, or the later
        // picture replaces the earlier one.
        _harness.SaveScreenshot(_folder / fmt::format("screen_{}_{}.png", name, _language));
        _squeezed.Note(_language, name);
        // The check comes after the picture is saved, so the screen that fails can be looked at.
        // The first label that overflows ends the tour, and the message gives its text and its
        // path.
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            if (label->Overflows()) {
                throw std::runtime_error(fmt::format("\"{}\" does not fit {}", label->Text(), label->GetNode().Path()));
            }
        }
    }

    // Used before every picture and after keys that have no context to wait for.
    static constexpr float kSettleSeconds = 0.5f;
    /// Long enough for a mode's first screen to come in after its tile is clicked.
    static constexpr float kModeOpeningSeconds = 2.0f;
    /// Long enough for the wipe to pass and the loading screen to show its chart of the controls.
    static constexpr int kLoadingFrames = 80;

    // Held by reference, so the harness must outlive the tour.
    Harness& _harness;
    engine::Path _folder;
    std::string _language = "English";
    SqueezedTextList _squeezed;
};

// Constructing this constant registers the gallery. The lambda captures nothing, which lets it
// convert to the plain function pointer that Gallery stores, and the tour lives just for the one
// call to Run.
const Gallery kScreensGallery("screens",
                              [](Harness& harness, const engine::Path& folder) { ScreenTour(harness, folder).Run(); });

}  // namespace
}  // namespace probe
