/*
 * Walks the real menus to the lineup screen and measures the texts in its side panel, in each
 * supported language and on both pages. Faults gathers readable descriptions instead of stopping
 * at the first problem, so one failure lists all the offending labels of a page.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"
#include "game/boot/boot_manager.h"
#include "game/localization/localization_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

constexpr float kSmallestTextSize = 24.0f;
// FindNode looks the panel up by this path, so renaming a node along it makes the test report a
// missing panel.
constexpr const char* kSidePanel = "ModifyLineup/Content/LeftSide/Details/PlayerDetails";

class LineupSidePanel : public ScenarioTest {
protected:
    // Each key press waits for the screen it is meant for, since a press sent earlier could land
    // on the previous one.
    void OpenLineup() {
        probe::BootToMainMenu(*this);
        probe::ClickNode(*this, "Exhibition");
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModeContext);
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionChoosePitcherContext);
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModifyLineupContext);
    }

    /// The texts of the panel's shown page that are printed too small, spill out or leave the panel.
    std::vector<std::string> Faults() const {
        const engine::Node* panel = engine::FindNode(kSidePanel);
        if (panel == nullptr) {
            // Returned as a fault, so a missing panel fails the check instead of passing as an
            // empty list.
            return {"no side panel"};
        }
        const engine::UiRect room = panel->GetComponent<engine::Widget>()->WorldRect();
        std::vector<std::string> faults;
        for (const engine::Label* label : panel->GetComponentsInChildren<engine::Label>()) {
            if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty() || !OnShownPage(*label)) {
                continue;
            }
            const engine::UiRect box = label->WorldRect();
            // Touching an edge still counts as inside.
            const bool inside = box.min.x >= room.min.x && box.max.x <= room.max.x && box.min.y >= room.min.y &&
                                box.max.y <= room.max.y;
            if (label->Layout().fontSize < kSmallestTextSize || label->Overflows() || !inside) {
                faults.push_back(fmt::format("\"{}\" at {} ({} units{})", label->Text(), label->GetNode().Path(),
                                             label->Layout().fontSize, inside ? "" : ", outside the panel"));
            }
        }
        return faults;
    }

private:
    static bool OnShownPage(const engine::Label& label) {
        // Starts at the label's own node and climbs to the root, so a faded ancestor hides
        // everything under it. An alpha of exactly 0.5 counts as shown.
        for (const engine::Node* node = &label.GetNode(); node != nullptr; node = node->Parent()) {
            const engine::Widget* widget = node->GetComponent<engine::Widget>();
            if (widget != nullptr && widget->Alpha() < 0.5f) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(LineupSidePanel, BothPagesPrintEveryTextWholeAtFullSizeInsideThePanelInEveryLanguage) {
    OpenLineup();
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        for (const char* page : {"ratings", "statistics"}) {
            RunSeconds(0.5f);
            EXPECT_THAT(Faults(), ::testing::IsEmpty()) << engine::EnumName(language) << ", " << page;
            // Turns to the other page. Two presses per language lead back to the first, which
            // keeps the page names in the messages right.
            Press(engine::Key::Z);
        }
    }
}

}  // namespace
}  // namespace game
