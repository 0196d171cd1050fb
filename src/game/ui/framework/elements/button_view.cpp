/*
 * Gathers a view's buttons, from the template's list or by a search below the view, and runs the
 * lookups, the enabling and the navigation on that set. The set is built anew on each call, so
 * callers get the nodes as they are at that moment. The free functions tie a node to a device, by
 * reading the device from its navigation or by making the node that device's selection.
 */
#include "game/ui/framework/elements/button_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/widgets/button.h"
#include "framework/io/profile_collection.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(ButtonView, UIView) {
    ENGINE_FIELD(buttons);
}

std::vector<engine::Node*> ButtonView::Buttons() const {
    std::vector<engine::Node*> nodes;
    for (engine::Node* button : buttons) {
        if (button != nullptr) {
            nodes.push_back(button);
        }
    }
    // The test is on the template's list and not on the result: a list of three null entries gives
    // no buttons and does not fall back to the search.
    if (buttons.empty()) {
        for (const engine::KeyNavigation* navigation : GetComponentsInChildren<engine::KeyNavigation>(true)) {
            if (&navigation->GetNode() != &GetNode()) {
                nodes.push_back(&navigation->GetNode());
            }
        }
    }
    return nodes;
}

engine::Node* ButtonView::GetButton(eElementID id) const {
    engine::Node* found = nullptr;
    for (engine::Node* button : Buttons()) {
        // The loop does not stop at a match, so the last of several buttons with the same id wins.
        // `Unknown` finds nothing, because nodes without an id report that value too.
        found = id != eElementID::Unknown && UIElementID::Of(button) == id ? button : found;
    }
    return found;
}

engine::Node* ButtonView::FirstActiveButton() const {
    for (engine::Node* button : Buttons()) {
        const engine::HitArea* area = button->GetComponent<engine::HitArea>();
        // A button without a hit area of its own counts as usable; one whose area is disabled is
        // passed over.
        if (button->IsActiveInHierarchy() && (area == nullptr || area->IsEnabled())) {
            return button;
        }
    }
    return nullptr;
}

void ButtonView::EnableButtons(bool enabled) {
    for (const engine::Node* button : Buttons()) {
        if (engine::HitArea* area = button->GetComponentInChildren<engine::HitArea>()) {
            area->SetEnabled(enabled);
        }
    }
}

std::vector<engine::KeyNavigation*> ButtonView::ButtonNavigations() const {
    std::vector<engine::KeyNavigation*> navigations;
    for (const engine::Node* button : Buttons()) {
        if (auto* navigation = button->GetComponent<engine::KeyNavigation>()) {
            navigations.push_back(navigation);
        }
    }
    return navigations;
}

void ButtonView::ListenForLostControllers() {
    auto* profiles = dynamic_cast<framework::ProfileCollection*>(UISession::Profiles());
    if (profiles != nullptr && !ctrlDisconnectCBAdded) {
        // Set only once profiles of this type are found, so a call that comes too early changes
        // nothing and a later one can still subscribe.
        ctrlDisconnectCBAdded = true;
        profiles->OnControllerLostDialogDisplayed.Add(this, &ButtonView::OnControllerLostDialogDisplayed);
    }
}

Device NavigationDevice(const engine::Node* node) {
    const auto* navigation = node != nullptr ? node->GetComponent<engine::KeyNavigation>() : nullptr;
    return navigation != nullptr ? static_cast<Device>(navigation->Controller()) : Device::Invalid;
}

void HoverAndSelect(engine::Node& node, Device device) {
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        selection->SetCurrentSelection(&node);
    }
    auto* button = node.GetComponent<engine::Button>();
    // A disabled button keeps its look, but still becomes the selection and gets the hover notice.
    if (button != nullptr && button->State() != engine::ButtonLook::Disabled) {
        button->SetState(engine::ButtonLook::Hover);
    }
    engine::UiInput::Notify(&node, "OnHover", true);
}

}  // namespace game
