#pragma once

#include <optional>
#include <string>

#include "engine/core/data/registry.h"
#include "game/debug/menu/base_control.h"

namespace game::debug {

/// A caption and a one-line field in which a number is typed. The field starts from the member's value and writes
/// into the member whenever an edit leaves a number in it; a text that is no number is shown and not written.
class FloatField : public BaseControl {
public:
    static constexpr float kCaptionWidth = 200.0f;
    static constexpr float kFieldWidth = 100.0f;

    FloatField(float x, float y, float width, float height, std::string text, engine::BoundField member);

    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _strValue; }
    float Value() const { return _value; }
    /// As if the user had typed this text into the field.
    void Edit(std::string text);

    /// Gives the field the keyboard, as a click on it does; Enter or Escape hands it back to the menu.
    void OnEnter() override;
    void OnUnfocus() override { SetHasFocus(false); }

protected:
    void DoRender() override;

private:
    float MemberValue() const;

    std::string _title;
    std::string _strValue;
    float _value = 0.0f;
    engine::BoundField _member;
    /// The frame of the Enter that asked for the keyboard; the field takes it from the next frame on, so that the
    /// same Enter does not end the typing at once.
    std::optional<int> _keyboardAskedInFrame;
};

}  // namespace game::debug
