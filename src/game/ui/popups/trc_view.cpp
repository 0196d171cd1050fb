/*
 * Follows the base view's show and hide with OnEntered and OnLeft, and holds the TrcVariables
 * found under uiObject from ResolveAssets until Destroy.
 */
#include "game/ui/popups/trc_view.h"

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_TYPE(TrcVariables, engine::Component) {}

ENGINE_TYPE(TrcView, UIScreenView) {}

void TrcView::ResolveAssets() {
    _variables = uiObject->GetComponentInChildren<TrcVariables>(true);
}

void TrcView::Show() {
    UIScreenView::Show();
    OnEntered();
}

void TrcView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void TrcView::Destroy() {
    _variables = nullptr;
    UIScreenView::Destroy();
}

}  // namespace game
