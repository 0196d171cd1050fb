#include "game/ui/framework/assets/menu_utils.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/ui_input.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(MenuButtonID, engine::Component) {
    ENGINE_FIELD(Section);
    ENGINE_FIELD(ID);
}

ENGINE_TYPE(MenuColors, engine::Component) {
    ENGINE_FIELD(_focusTextColor);
    ENGINE_FIELD(_unFocusTextColor);
}

void MenuUtils::SetAllButtonsForObject(const engine::Node* node, engine::ButtonLook state) {
    if (node != nullptr) {
        for (engine::Button* button : node->GetComponents<engine::Button>()) {
            button->SetState(state);
        }
    }
}

void MenuUtils::EnableAllButtonsForObject(const engine::Node* node, bool enabled) {
    if (node != nullptr) {
        for (engine::Button* button : node->GetComponents<engine::Button>()) {
            button->SetEnabled(enabled);
        }
    }
}

bool MenuUtils::IsInState(const engine::Node* node, std::string_view state) {
    const engine::Animator* animator = node != nullptr ? node->GetComponent<engine::Animator>() : nullptr;
    return animator != nullptr && animator->CurrentState().IsName(state);
}

bool MenuUtils::PlayUnlessCurrent(const engine::Node* node, std::string_view state) {
    engine::Animator* animator = node != nullptr ? node->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr || !animator->HasState(0, state) || IsInState(node, state)) {
        return false;
    }
    animator->Play(state);
    return true;
}

void MenuUtils::SetActive(engine::Node* node, bool isActive) {
    if (node != nullptr) {
        node->SetActive(isActive);
    }
}

bool MenuUtils::ClickSelection(Device device) {
    engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    if (selection == nullptr || NavigationDevice(selection) != device) {
        return false;
    }
    engine::UiInput::Notify(selection, "OnClick", true);
    return true;
}

}  // namespace game
