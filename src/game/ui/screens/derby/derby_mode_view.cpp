/*
 * Show and hide call the base view first and then reset or notify, while destroy resets before
 * calling the base.
 */
#include "game/ui/screens/derby/derby_mode_view.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(DerbyModeView, UIScreenView) {}

void DerbyModeView::Show() {
    UIScreenView::Show();
    Reset();
    OnEntered();
}

void DerbyModeView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void DerbyModeView::Destroy() {
    Reset();
    UIScreenView::Destroy();
}

}  // namespace game
