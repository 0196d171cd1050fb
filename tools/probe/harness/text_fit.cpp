#include "probe/harness/text_fit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"

namespace probe {

std::vector<SqueezedText> FindSqueezedTexts(float leastShare) {
    std::vector<SqueezedText> squeezed;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty() || label->FontSize() <= 0.0f) {
            continue;
        }
        if (const float share = label->Layout().fontSize / label->FontSize(); share < leastShare) {
            squeezed.push_back({label->Text(), label->GetNode().Path(), share});
        }
    }
    return squeezed;
}

void SqueezedTextList::Note(std::string_view language, std::string_view screen) {
    for (const SqueezedText& found : FindSqueezedTexts(kLeastShare)) {
        std::string line =
            fmt::format("{} {:.0f}% \"{}\" ({}, {})", language, found.share * 100.0f, found.text, screen, found.path);
        if (std::ranges::find(_lines, line) == _lines.end()) {
            _lines.push_back(std::move(line));
        }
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
