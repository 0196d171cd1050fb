/*
 * Walks through the menus to the exhibition's pitcher and lineup screens and measures their texts
 * in each supported language. A test opens a screen, switches the language, lets the game run for
 * a moment and then expects Faults to return an empty list. The faults come back as readable
 * strings, so a failure names the text, its node and its size.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"
#include "game/boot/boot_manager.h"
#include "game/localization/localization_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// A text laid out at exactly this size passes; anything smaller is a fault.
constexpr float kSmallestTextSize = 24.0f;
constexpr const char* kLineupSidePanel = "ModifyLineup/Content/LeftSide/Details/PlayerDetails";
constexpr const char* kPitcherSidePanel = "ChoosePitcher/Content/LeftSide/Details/PlayerDetails";
constexpr const char* kRotationHeader = "ChoosePitcher/Content/LeftSide/Lists/List/Rows/First/Header";

/// The texts of the exhibition's pitcher and lineup screens, in every language.
class RosterScreenText : public ScenarioTest {
protected:
    // Each step waits for its screen before the next input, since a key pressed too early would go
    // to the screen before it.
    void OpenPitchers() {
        probe::BootToMainMenu(*this);
        probe::ClickNode(*this, "Exhibition");
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModeContext);
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionChoosePitcherContext);
    }

    // The lineup screen is reached through the pitcher screen, so this starts from there and
    // confirms once more.
    void OpenLineup() {
        OpenPitchers();
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModifyLineupContext);
    }

    /// The shown texts under a node whose names contain `only`, that are printed too small, spill out or leave it.
    static std::vector<std::string> Faults(std::string_view path, std::string_view only = "") {
        const engine::Node* panel = engine::FindNode(path);
        if (panel == nullptr) {
            // A missing panel is returned as a fault; an empty list would let a wrong path pass as
            // a screen without faults.
            return {fmt::format("no {}", path)};
        }
        const engine::UiRect room = panel->GetComponent<engine::Widget>()->WorldRect();
        std::vector<std::string> faults;
        for (const engine::Label* label : panel->GetComponentsInChildren<engine::Label>()) {
            const std::string where = label->GetNode().Path();
            // Inactive, empty and faded labels are passed over, as is any label whose path does
            // not contain the filter. The match is against the whole path, so the name of a parent
            // node counts too.
            if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty() || !IsShown(*label) ||
                where.find(only) == std::string::npos) {
                continue;
            }
            const engine::UiRect box = label->WorldRect();
            // Touching the panel's edge still counts as inside. Both rectangles are in world
            // space, so they can be compared directly.
            const bool inside = box.min.x >= room.min.x && box.max.x <= room.max.x && box.min.y >= room.min.y &&
                                box.max.y <= room.max.y;
            if (label->Layout().fontSize < kSmallestTextSize || label->Overflows() || !inside) {
                faults.push_back(fmt::format("\"{}\" at {} ({} units{})", label->Text(), where,
                                             label->Layout().fontSize, inside ? "" : ", outside"));
            }
        }
        return faults;
    }

    /// Both pages of a player's side panel, in every language.
    void ExpectBothPagesWhole(std::string_view panel) {
        for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
            LocalizationManager::Instance()->SetOverrideLanguage(language);
            for (const char* page : {"ratings", "statistics"}) {
                // Gives the new language or page half a second to settle before anything is
                // measured.
                RunSeconds(0.5f);
                EXPECT_THAT(Faults(panel), ::testing::IsEmpty()) << engine::EnumName(language) << ", " << page;
                // The key turns to the other page. Two presses per language bring the panel back
                // to the first one, so the page names in the messages stay right for the next
                // language.
                Press(engine::Key::Z);
            }
        }
    }

private:
    static bool IsShown(const engine::Label& label) {
        // Climbs from the label to the root, because a faded parent hides its children too. One
        // widget below 0.5 is enough, and each alpha is judged by itself, not multiplied with the
        // others. This is how the texts of the page not on view are left out.
        for (const engine::Node* node = &label.GetNode(); node != nullptr; node = node->Parent()) {
            const engine::Widget* widget = node->GetComponent<engine::Widget>();
            if (widget != nullptr && widget->Alpha() < 0.5f) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(RosterScreenText, BothPagesOfTheLineupsSidePanelPrintEveryTextWholeAtFullSizeInsideIt) {
    OpenLineup();
    ExpectBothPagesWhole(kLineupSidePanel);
}

TEST_F(RosterScreenText, BothPagesOfThePitchersSidePanelPrintEveryTextWholeAtFullSizeInsideIt) {
    OpenPitchers();
    ExpectBothPagesWhole(kPitcherSidePanel);
}

TEST_F(RosterScreenText, ThePitchersStaminaColumnIsTitledAtFullSize) {
    OpenPitchers();
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        RunSeconds(0.5f);
        // The filter limits the check to labels with "Stamina" in their path, so other titles in
        // the header are not measured.
        EXPECT_THAT(Faults(kRotationHeader, "Stamina"), ::testing::IsEmpty()) << engine::EnumName(language);
    }
}

}  // namespace
}  // namespace game
