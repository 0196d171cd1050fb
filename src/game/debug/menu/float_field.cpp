/*
 * Shows a float member as editable text. DoRender passes the text through the GUI's field on each
 * draw and hands the result to Edit, which parses it and writes the member only when the text has
 * changed and is a number.
 */
#include "game/debug/menu/float_field.h"

#include <charconv>

#include "engine/core/data/value_type.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {
namespace {

// The whole text must be a number: "1.5" passes, while "1.5x", "-" and an empty text give nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

FloatField::FloatField(float x, float y, float width, float height, std::string text, engine::BoundField member)
    : BaseControl(x, y, width, height), _title(std::move(text)), _member(member) {
    // The field starts from what the member holds, so that showing it changes nothing.
    _value = MemberValue();
    _strValue = engine::DebugText(_value);
}

// A missing member, or one that is not a float, shows as 0 and is never written by Edit.
float FloatField::MemberValue() const {
    if (!_member || !_member.field->type->Is<float>()) {
        return 0.0f;
    }
    return _member.Get<float>();
}

void FloatField::Edit(std::string text) {
    if (text == _strValue) {
        return;
    }
    _strValue = std::move(text);
    // With a half-typed text such as "-", _value and the member keep the last number.
    if (const std::optional<float> parsed = ParseNumber(_strValue)) {
        _value = *parsed;
        if (_member && _member.field->type->Is<float>()) {
            _member.Set(_value);
        }
    }
}

void FloatField::OnEnter() {
    _keyboardAskedInFrame = engine::Time::Frame();
}

void FloatField::DoRender() {
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    gui.Label({X(), Y(), kCaptionWidth, Height()}, _title);
    // Enter in frame 10 takes the keyboard at the first draw from frame 11 on; the request is then
    // cleared, so it is made once.
    const bool takeKeyboard = _keyboardAskedInFrame && engine::Time::Frame() > *_keyboardAskedInFrame;
    if (takeKeyboard) {
        _keyboardAskedInFrame.reset();
    }
    Edit(gui.TextField({X() + kCaptionWidth, Y(), kFieldWidth, Height()}, _strValue, takeKeyboard));
}

}  // namespace game::debug
