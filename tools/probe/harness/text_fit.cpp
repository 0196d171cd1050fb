/*
 * Finds labels whose laid-out font came out too small, by share of the set size or by absolute
 * size, and gathers them into a text file. SqueezedTextList::Note runs both searches on the scene
 * as it stands, so it must be called while the screen in question is up; Write puts out what has
 * gathered.
 */
#include "probe/harness/text_fit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_root.h"

namespace probe {

std::vector<SqueezedText> FindSqueezedTexts(float leastShare) {
    std::vector<SqueezedText> squeezed;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        // The test for the font size also keeps the division below from dividing by zero.
        if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty() || label->FontSize() <= 0.0f) {
            continue;
        }
        // A label set at 40 and laid out at 30 keeps 0.75 and is listed for a least share of 0.85.
        if (const float share = label->Layout().fontSize / label->FontSize(); share < leastShare) {
            squeezed.push_back({label->Text(), label->GetNode().Path(), share, label->Layout().fontSize});
        }
    }
    return squeezed;
}

std::vector<SqueezedText> FindTextsSmallerThan(float units) {
    std::vector<SqueezedText> small;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty() || label->FontSize() <= 0.0f) {
            continue;
        }
        const engine::UiRoot* root = label->GetComponentInParent<engine::UiRoot>();
        // Labels without a root are skipped too, since their size cannot be taken as screen units.
        if (root == nullptr || root->Space() != engine::UiSpace::Screen) {
            continue;
        }
        if (const float size = label->Layout().fontSize; size < units) {
            small.push_back({label->Text(), label->GetNode().Path(), size / label->FontSize(), size});
        }
    }
    return small;
}

// A text can appear in both forms, once as a percentage and once in units. Identical lines are
// kept once, so noting the same screen again adds nothing new.
void SqueezedTextList::Note(std::string_view language, std::string_view screen) {
    const auto add = [this](std::string line) {
        if (std::ranges::find(_lines, line) == _lines.end()) {
            _lines.push_back(std::move(line));
        }
    };
    for (const SqueezedText& found : FindSqueezedTexts(kLeastShare)) {
        add(fmt::format("{} {:.0f}% \"{}\" ({}, {})", language, found.share * 100.0f, found.text, screen, found.path));
    }
    for (const SqueezedText& found : FindTextsSmallerThan(kLeastUnits)) {
        add(fmt::format("{} {:.1f} units \"{}\" ({}, {})", language, found.units, found.text, screen, found.path));
    }
}

void SqueezedTextList::Write(const engine::Path& file) const {
    std::string all;
    for (const std::string& line : _lines) {
        all += line + "\n";
    }
    engine::WriteTextFile(file, all);
}

}  // namespace probe
