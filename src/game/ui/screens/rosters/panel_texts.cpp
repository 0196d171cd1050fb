#include "game/ui/screens/rosters/panel_texts.h"

#include "game/ui/framework/ui_view.h"

namespace game::PanelTexts {

void Write(engine::Label* label, const std::string& text) {
    UIView::SafeAssignUILabelText(label, text);
}

void Write(engine::Label* label, int number) {
    Write(label, std::to_string(number));
}

std::string ShortName(const std::string& firstName, const std::string& lastName) {
    // The initial may take several bytes of UTF-8.
    std::size_t length = 1;
    while (length < firstName.size() && (firstName[length] & 0xC0) == 0x80) {
        ++length;
    }
    return firstName.empty() ? lastName : firstName.substr(0, length) + ". " + lastName;
}

}  // namespace game::PanelTexts
