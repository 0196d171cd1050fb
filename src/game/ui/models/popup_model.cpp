/*
 * Tracks the popups on show, with the latest at the back of `_shown` and the current one in
 * `View`. When one is withdrawn, the latest that remains becomes current again. An alert instead
 * gives way to the stashed view.
 */
#include "game/ui/models/popup_model.h"

#include "game/derby/derby_game.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

PopupModel::PopupModel() {
    DerbyEvents& derby = DerbyGame::Events();
    _subscriptions.Add(derby.DerbyLeft, this, &PopupModel::CloseOnDerbyLeft);
    _subscriptions.Add(derby.DerbyFriendlySessionRefused, this, &PopupModel::ShowDerbyFriendlySessionRefused);
}

void PopupModel::CloseOnDerbyLeft() {
    if (PopupUIView* popup = View()) {
        if (PopupUIController* controller = popup->PopupController()) {
            controller->Close();
        }
    }
}

void PopupModel::ShowDerbyFriendlySessionRefused(ePopupTransition popup) {
    GenericPopup::Instanciate(popup, framework::Device::Invalid, nullptr, nullptr, {});
}

void PopupModel::SetView(PopupUIView* view) {
    if (view != nullptr) {
        // Erased first, so that a popup shown again moves to the back and is listed once.
        std::erase(_shown, view);
        _shown.push_back(view);
    }
    _data.View().SetValue(view);
}

void PopupModel::SetViewSilent(PopupUIView* view) {
    _data.View().SetValueSilent(view);
}

void PopupModel::SetStashView(PopupUIView* view) {
    _data.StashView().SetValue(view);
}

void PopupModel::Clear() {
    engine::StartRoutine(*this, ClearPopupModelAsync());
}

engine::Routine PopupModel::ClearPopupModelAsync() {
    co_await engine::EndOfFrame();
    // Read before the flag is cleared, as the choice below depends on it.
    const bool wasAlert = IsAlert();
    SetIsAlert(false);
    if (wasAlert && StashView() != nullptr) {
        // Set silently, so subscribers are not told of the stashed view as if it were new.
        SetViewSilent(StashView());
    } else {
        Withdraw(nullptr);
    }
}

void PopupModel::Withdraw(const PopupUIView* view) {
    // Destroyed popups go too, so null just tidies the list. With A, B and C shown, withdrawing C
    // makes B current; withdrawing A leaves C.
    std::erase_if(_shown, [view](const PopupUIView* shown) { return shown == nullptr || shown == view; });
    SetView(_shown.empty() ? nullptr : _shown.back().Get());
}

std::string PopupModel::GetLocalization(eElementID id) const {
    return id == eElementID::OnlinePopup ? "TODO OnlinePopup" : "";
}

}  // namespace game
