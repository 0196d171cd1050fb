#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"
#include "probe/gallery.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"

namespace probe {
namespace {

using namespace game;
using engine::Key;

/// Walks through the menus and takes each screen's picture.
class ScreenTour {
public:
    ScreenTour(Harness& harness, engine::Path folder) : _harness(harness), _folder(std::move(folder)) {}

    void Run() {
        BootToStartScreen(_harness);
        Shoot("start");
        _harness.Press(Key::Enter);
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
        for (const SystemLanguage language : {SystemLanguage::French, SystemLanguage::Spanish, SystemLanguage::German,
                                              SystemLanguage::Japanese, SystemLanguage::English}) {
            LocalizationManager::Instance()->SetOverrideLanguage(language);
            _language = engine::EnumName(language);
            VisitMatchPreparation();
            VisitOptions();
            VisitScreensWithoutButtons();
            Shoot("main_menu");
        }
    }

private:
    void VisitMatchPreparation() {
        Open("Exhibition", eGameFlowContext::eExhibitionModeContext, "teams");
        _harness.Press(Key::Z);
        _harness.Press(Key::C);
        Shoot("match_options");
        _harness.Press(Key::Escape);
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
        Open("ViewControls", eGameFlowContext::eControlsContext, "controls_batting");
        for (const char* page : {"controls_pitching", "controls_fielding", "controls_running"}) {
            _harness.Press(Key::T);
            Shoot(page);
        }
        GoBackToMainMenu();
    }

    void VisitScreensWithoutButtons() {
        JumpToScreen(_harness, eGameFlowContext::eLeaderboardContext);
        _harness.Press(Key::Right);
        _harness.Press(Key::Right);
        Shoot("leaderboard");
        GoBackToMainMenu();
        JumpToScreen(_harness, eGameFlowContext::eOptionsScreenSizeContext);
        Shoot("screen_size");
        GoBackToMainMenu();
    }

    void Open(std::string_view button, eGameFlowContext context, std::string_view name) {
        ClickNode(_harness, button);
        WaitForScreen(_harness, context);
        Shoot(name);
    }

    void GoBackToMainMenu() {
        _harness.Press(Key::Escape);
        WaitForScreen(_harness, eGameFlowContext::eTileMainMenuContext);
    }

    /// Throws if a text on the screen does not fit.
    void Shoot(std::string_view name) {
        _harness.RunSeconds(kSettleSeconds);
        _harness.SaveScreenshot(_folder / fmt::format("screen_{}_{}.png", name, _language));
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            if (label->Overflows()) {
                throw std::runtime_error(fmt::format("\"{}\" does not fit {}", label->Text(), label->GetNode().Path()));
            }
        }
    }

    static constexpr float kSettleSeconds = 0.5f;

    Harness& _harness;
    engine::Path _folder;
    std::string _language = "English";
};

const Gallery kScreensGallery("screens",
                              [](Harness& harness, const engine::Path& folder) { ScreenTour(harness, folder).Run(); });

}  // namespace
}  // namespace probe
