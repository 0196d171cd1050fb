/*
 * Follows the popup model's view from construction on and keeps the controller behind it, so that
 * a request to close reaches the popup that was announced last.
 */
#include "game/ui/framework/controllers/ui_controller_mgr.h"

#include "engine/core/global.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"

namespace game {

UIControllerMgr& UIControllerMgr::Instance() {
    return engine::Global<UIControllerMgr>();
}

UIControllerMgr::UIControllerMgr() {
    ModelMgr::Instance().Popup().Data().View().OnValueChanged.Add(this, &UIControllerMgr::HandlePopupViewChanged);
}

AlertUIController& UIControllerMgr::Alert() {
    return engine::Global<AlertUIController>();
}

void UIControllerMgr::ClosePopup() {
    if (_popup) {
        _popup->Close();
    }
}

void UIControllerMgr::HandlePopupViewChanged(engine::Ref<PopupUIView> value) {
    // A null view clears the controller, which turns `ClosePopup` into a no-op.
    _popup = value ? value->PopupController() : nullptr;
}

}  // namespace game
