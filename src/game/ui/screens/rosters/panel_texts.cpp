/*
 * Both forms of Write end in one UIView call, so labels are treated alike for text and numbers.
 */
#include "game/ui/screens/rosters/panel_texts.h"

#include "engine/core/unicode.h"
#include "game/ui/framework/ui_view.h"

namespace game::PanelTexts {

void Write(engine::Label* label, const std::string& text) {
    UIView::SafeAssignUILabelText(label, text);
}

void Write(engine::Label* label, int number) {
    Write(label, std::to_string(number));
}

std::string ShortName(const std::string& firstName, const std::string& lastName) {
    // Without a first name there is no initial and no period.
    return firstName.empty() ? lastName : engine::Characters(firstName, 0, 1) + ". " + lastName;
}

}  // namespace game::PanelTexts
