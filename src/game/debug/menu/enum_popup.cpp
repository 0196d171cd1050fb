/*
 * Draws a button that cycles through the names of an enumeration and writes the pick into a bound
 * member. The button, the steps up and down and ToggleMobile all end in Choose, the one place that
 * moves the index and writes.
 */
#include "game/debug/menu/enum_popup.h"

#include <stdexcept>

#include "engine/core/data/json.h"
#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {

EnumPopup::EnumPopup(float x, float y, float width, float height, std::string name, const engine::EnumInfo& enumType,
                     engine::BoundField member)
    : BaseControl(x, y, width, height), _title(std::move(name)), _regHeight(height), _member(member) {
    for (const int64_t value : enumType.Values()) {
        _enumNames.push_back(enumType.NameOf(value));
    }
}

// With no member bound only the index moves. Otherwise the name goes through a temporary of the
// member's type, which is then set on the object.
void EnumPopup::Choose(size_t item) {
    _currentItem = item;
    if (!_member) {
        return;
    }
    // The member's own type reads the name, whatever the size of its enumeration.
    const engine::ValueType& type = *_member.field->type;
    std::unique_ptr<void, void (*)(void*)> value(type.create(), type.destroy);
    engine::ReadContext context("an enumeration picker");
    type.read(value.get(), engine::Json(_enumNames.at(item)), context);
    _member.field->Set(_member.object, value.get());
}

void EnumPopup::ToggleMobile() {
    if (_enumNames.empty()) {
        return;
    }
    // Wraps round: with three names, index 2 is followed by 0. OnUp and OnDown stop at the ends
    // instead.
    Choose((_currentItem + 1) % _enumNames.size());
}

void EnumPopup::OnEnter() {
    _isVisible = !_isVisible;
}

bool EnumPopup::OnUp() {
    // False hands the step back to the caller, so a column can move its selection on; the test for
    // 0 also keeps the unsigned index from wrapping.
    if (!_isVisible || _currentItem == 0) {
        return false;
    }
    Choose(_currentItem - 1);
    return true;
}

bool EnumPopup::OnDown() {
    if (!_isVisible || _currentItem + 1 >= _enumNames.size()) {
        return false;
    }
    Choose(_currentItem + 1);
    return true;
}

void EnumPopup::DoRender() {
    if (_enumNames.empty()) {
        throw std::logic_error("An enumeration picker needs names to offer.");
    }
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    gui.Label({X(), Y(), kCaptionWidth, _regHeight}, _title);
    if (gui.Button({X() + kCaptionWidth, Y(), kButtonWidth, _regHeight}, CurrentName())) {
        ToggleMobile();
    }
}

}  // namespace game::debug
