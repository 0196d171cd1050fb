#include "game/ui/models/popup_model.h"

#include "game/ui/popups/popup_ui_view.h"

namespace game {

void PopupModel::SetView(PopupUIView* view) {
    if (view != nullptr) {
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
    const bool wasAlert = IsAlert();
    SetIsAlert(false);
    if (wasAlert && StashView() != nullptr) {
        SetViewSilent(StashView());
    } else {
        Withdraw(nullptr);
    }
}

void PopupModel::Withdraw(const PopupUIView* view) {
    std::erase_if(_shown, [view](const PopupUIView* shown) { return shown == nullptr || shown == view; });
    SetView(_shown.empty() ? nullptr : _shown.back().Get());
}

std::string PopupModel::GetLocalization(eElementID id) const {
    return id == eElementID::OnlinePopup ? "TODO OnlinePopup" : "";
}

}  // namespace game
