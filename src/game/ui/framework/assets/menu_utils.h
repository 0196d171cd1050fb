#pragma once

#include "engine/ui/widgets/button.h"
#include "framework/core/device.h"
#include "framework/core/singleton.h"

namespace game {

/// Small jobs on the buttons and the animator of one node. A null node is ignored.
namespace MenuUtils {

void SetAllButtonsForObject(const engine::Node* node, engine::ButtonLook state);
void EnableAllButtonsForObject(const engine::Node* node, bool enabled);

/// False without an animator.
bool IsInState(const engine::Node* node, std::string_view state);
/// Tells whether the state was started.
bool PlayUnlessCurrent(const engine::Node* node, std::string_view state);
void SetActive(engine::Node* node, bool isActive);
/// Sends "OnClick" to the device's selection, if that belongs to the device.
bool ClickSelection(framework::Device device);

}  // namespace MenuUtils

/// What a main-menu button stands for.
class MenuButtonID : public engine::Component {
public:
    /// A section of the main menu, by number.
    int Section = 0;
    /// The button's own number within its section.
    int ID = 0;

private:
    ENGINE_DESCRIBED(MenuButtonID);
};

class MenuColors : public framework::ManagerSingleton<MenuColors> {
public:
    const engine::Color& FocusTextColor() const { return _focusTextColor; }
    const engine::Color& UnFocusTextColor() const { return _unFocusTextColor; }

private:
    ENGINE_DESCRIBED(MenuColors);

    engine::Color _focusTextColor{0.08984375f, 0.23046875f, 0.4921875f, 1.0f};
    engine::Color _unFocusTextColor{0.9921875f, 0.9921875f, 0.9921875f, 0.5f};
};

}  // namespace game
