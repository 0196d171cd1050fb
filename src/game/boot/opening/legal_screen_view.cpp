/*
 * Finds the logo and the legal text by node name and keeps both hidden, on resolving and again on
 * Hide, until ShowLegalScreen or ShowZarvoLogo picks one, so Show alone brings up neither.
 */
#include "game/boot/opening/legal_screen_view.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(LegalScreenVariables, engine::Component) {}

ENGINE_TYPE(LegalScreenView, UIScreenView) {}

void LegalScreenView::ResolveAssets() {
    _logo = uiObject->FindDescendant("Logo");
    _legalText = uiObject->FindDescendant("LegalScreen");
    ShowParts(false, false);
}

void LegalScreenView::Show() {
    UIScreenView::Show();
    OnEntered();
}

void LegalScreenView::Hide() {
    UIScreenView::Hide();
    ShowParts(false, false);
    OnLeft();
}

void LegalScreenView::ShowParts(bool logo, bool legalText) const {
    _logo->SetActive(logo);
    _legalText->SetActive(legalText);
}

}  // namespace game
