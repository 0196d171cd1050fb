/*
 * Opens a popup of the catalogue and links its view to the caller's two listeners. The view gets
 * its data first, because its button count comes from there; then the listeners are attached, and
 * the node is made active last.
 */
#include "game/ui/popups/generic_popup.h"

#include "framework/core/log.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/popups/popup_ui_view_factory.h"

namespace game {

std::shared_ptr<GenericPopup> GenericPopup::Instanciate(ePopupTransition popupType, Device device,
                                                        LeftListener leftListener, FeedbackListener feedbackListener,
                                                        const std::any& userData) {
    // User data that is just a Device is replaced by an empty value before the catalogue sees it.
    const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(
        popupType, device, userData.type() == typeid(Device) ? std::any() : userData);
    if (!data) {
        framework::Log::Error("The popup {0} cannot be shown", popupType);
        return nullptr;
    }
    const auto popup = std::make_shared<GenericPopup>(popupType);
    auto* view = dynamic_cast<GenericPopupUIView*>(App::V().Popup().Instantiate(UIElementID::Popup::eID::Generic));
    view->SetData(*data);
    // The lambdas share ownership of popup, so it lives on for them even if the caller drops the
    // returned pointer.
    view->OnPopupClose.Add(view, [popup, leftListener] {
        if (leftListener) {
            leftListener(*popup, popup->_popupType, popup->SelectedButton());
        }
    });
    for (int number = 1; number <= view->ButtonCount(); ++number) {
        // Buttons count from 1, the data from 0. The button is copied because data ends with this
        // function, while the listener runs later.
        const PopupButtonData button = data->Data[static_cast<std::size_t>(number - 1)];
        view->ButtonEvent(number).Add(view, [popup, view, button, feedbackListener](Device) {
            view->PopupController()->Close();
            popup->_selectedButtonData = button;
            if (feedbackListener) {
                feedbackListener(popup->_popupType, popup->SelectedButton());
            }
        });
    }
    view->Init();
    view->SetControllerIndexForButtons(device);
    view->GetNode().SetActive(true);
    return popup;
}

}  // namespace game
