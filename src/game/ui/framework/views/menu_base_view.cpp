/*
 * Puts off a menu's hiding to the end of the frame, and turns the primary device's press of back
 * into OnBackSelected.
 */
#include "game/ui/framework/views/menu_base_view.h"

#include "engine/core/data/registry.h"
#include "framework/context/gf_context_component.h"

namespace game {

ENGINE_TYPE(MenuBaseView, UIScreenView) {}

void MenuBaseView::SetComponent(framework::GFContextComponent* component) {
    _component = component;
}

void MenuBaseView::Hide() {
    engine::StartRoutine(*this, HideAtEndOfFrame());
}

engine::Routine MenuBaseView::HideAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Named with its class, since a plain Hide() would only start another routine. OnLeft comes
    // after the base's hiding.
    UIScreenView::Hide();
    OnLeft();
}

bool MenuBaseView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    OnBackSelected();
    return true;
}

}  // namespace game
