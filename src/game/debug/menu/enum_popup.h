#pragma once

#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "game/debug/menu/base_control.h"

namespace game::debug {

/// A caption and a button that steps through an enumeration's names and writes each chosen one into a member. It
/// starts at the first name, whatever the member holds, and keeps the size it was given.
class EnumPopup : public BaseControl {
public:
    static constexpr float kCaptionWidth = 100.0f;
    static constexpr float kButtonWidth = 100.0f;

    EnumPopup(float x, float y, float width, float height, std::string name, const engine::EnumInfo& enumType,
              engine::BoundField member);

    const std::string& CurrentName() const { return _enumNames.at(_currentItem); }
    /// Steps on as a press of the button does.
    void ToggleMobile();
    /// Opens or closes the picker for steps up and down.
    void OnEnter() override;
    bool OnUp() override;
    bool OnDown() override;

protected:
    void DoRender() override;

private:
    void Choose(size_t item);

    std::string _title;
    bool _isVisible = false;
    /// In ascending order of their values.
    std::vector<std::string> _enumNames;
    size_t _currentItem = 0;
    float _regHeight;
    engine::BoundField _member;
};

}  // namespace game::debug
