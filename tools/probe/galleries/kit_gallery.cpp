/*
 * Walks the interface kit through screen sizes, favorite teams, languages, popups and a screen
 * wipe, saving a PNG of each state to one folder. The steps share global state (screen size, user
 * options, language override, current input device), so each picture depends on what ran before
 * it. DrawKit fixes that order, and the gallery object at the end ties it to the name "kit".
 */
#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "game/localization/localization_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/theming/team_follower.h"
#include "probe/gallery.h"
#include "probe/harness/bare_interface.h"
#include "probe/harness/harness.h"

namespace probe {
namespace {

using namespace game;

// The sheet template must already be on screen. It isn't reloaded between sizes, so the Right
// presses add up to three by the last picture. The 1280x720 entry has to stay last, because
// DrawKit's next two pictures carry that size in their fixed names.
void DrawKitSheets(Harness& harness, const engine::Path& folder) {
    const struct {
        int width;
        int height;
        eTeam favorite;
    } kSheets[] = {{2560, 1080, eTeam::KNG}, {1440, 900, eTeam::SOL}, {1280, 720, eTeam::HRB}};
    for (const auto& sheet : kSheets) {
        engine::Global<engine::Screen>().ReportSize(sheet.width, sheet.height);
        Session::Current().MainUser()->Options()->SetFavoriteTeam(sheet.favorite);
        // Comes after the new favorite is stored, so the followers refresh against this sheet's
        // team and not the previous one.
        TeamFollower::RefreshAll();
        harness.Press(engine::Key::Right);
        harness.RunSeconds(0.5f);
        harness.SaveScreenshot(folder / fmt::format("kit_{}x{}.png", sheet.width, sheet.height));
    }
}

// Each sweep runs 6 x 4 = 24 frames with a picture after every fourth, giving 12 in the strip.
// Outro starts from wherever Closed has got to after its 24 frames.
void DrawWipeStrip(Harness& harness, const engine::Path& folder) {
    constexpr int kPicturesPerSweep = 6;
    ContactSheet strip(kPicturesPerSweep / 2, 640, 360);
    for (const auto state : {BladeScreenWipe::eWipeState::Closed, BladeScreenWipe::eWipeState::Outro}) {
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, state);
        for (int picture = 0; picture < kPicturesPerSweep; ++picture) {
            harness.RunFrames(4);
            strip.Add(harness.Screenshot());
        }
    }
    strip.Save(folder / "kit_wipe.png");
}

/// A question with two answers and a notice with one, at the narrowest and the widest screens, in both scripts.
void DrawPopups(Harness& harness, const engine::Path& folder) {
    // Two languages, two sizes and two popups give eight pictures, with all three values in the
    // file name so none overwrites another.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2560, 1080)}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            for (const auto& [name, id] : {std::pair("question", ePopupTransition::SaveAndQuitGame),
                                           std::pair("notice", ePopupTransition::ImportRosterComplete)}) {
                App::V().Popup().Instantiate(id, {})->GetNode().SetActive(true);
                harness.RunSeconds(0.5f);
                harness.SaveScreenshot(
                    folder / fmt::format("kit_popup_{}_{}_{}x{}.png", name, engine::EnumName(language), width, height));
                App::C().ClosePopup();
                // Gives the closed popup half a second before the next one is created, keeping it
                // out of the next picture.
                harness.RunSeconds(0.5f);
            }
        }
    }
    // Only the language is put back; the screen stays at 2560x1080, the last size in the loop.
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
}

void DrawKit(Harness& harness, const engine::Path& folder) {
    StartBareInterface(harness);
    // Taken before the template is shown, so it holds the background alone.
    harness.SaveScreenshot(folder / "kit_background.png");
    ShowTemplate(harness, "UI/kit/sheet.json");
    DrawKitSheets(harness, folder);
    // The prompts show the controller's buttons once it is used.
    harness.Press(engine::PadButton::Down);
    harness.RunSeconds(0.5f);
    harness.SaveScreenshot(folder / "kit_controller_1280x720.png");
    // The override stays Japanese until DrawPopups sets its own.
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::Japanese);
    harness.RunSeconds(0.5f);
    harness.SaveScreenshot(folder / "kit_Japanese_1280x720.png");
    DrawPopups(harness, folder);
    DrawWipeStrip(harness, folder);
}

const Gallery kKitGallery("kit", DrawKit);

}  // namespace
}  // namespace probe
