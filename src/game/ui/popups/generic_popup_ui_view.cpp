/*
 * Shows a popup with up to three buttons and turns input into its answers. The view maps element
 * ids to button numbers and raises one event per number; the controller decides whether a select
 * press closes the popup, raises such an event or is left to others. Both treat the lost
 * controller's alert apart, through the popup model's IsTrc flag or the controller's own settings.
 * AlertUIController builds that alert from the same template, and the order of its steps matters,
 * since SetData and Init read what was set before.
 */
#include "game/ui/popups/generic_popup_ui_view.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/panel.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr int kAlertSortingOrder = 2000;

}  // namespace

ENGINE_TYPE(GenericPopupUIView, PopupUIView) {
    ENGINE_FIELD(_popupManager);
    ENGINE_FIELD(_defaultButton);
    type.Method("OnAnimationCallback", &GenericPopupUIView::OnAnimationCallback);
}

ENGINE_TYPE(GenericPopupUIController, PopupUIController) {
    ENGINE_FIELD(button1OnAnyDevice);
}

// The layouts have buttons of their own, so several ids share a number. Zero means that the id is
// none of them.
int GenericPopupUIView::ButtonNumber(eElementID id) {
    switch (id) {
        case eElementID::GenericPopup_Layout1_Button1:
        case eElementID::GenericPopup_Layout2_Button1:
        case eElementID::GenericPopup_Layout3_Button1:
            return 1;
        case eElementID::GenericPopup_Layout2_Button2:
        case eElementID::GenericPopup_Layout3_Button2:
            return 2;
        case eElementID::GenericPopup_Layout3_Button3:
            return 3;
        default:
            return 0;
    }
}

// The number must be 1 to 3: at() throws for others, and 0 wraps round to a huge index. The array
// is a temporary, but the reference returned is to a member, so it stays valid.
engine::Event<Device>& GenericPopupUIView::ButtonEvent(int number) {
    return *std::array{&OnButton1Pressed, &OnButton2Pressed, &OnButton3Pressed}.at(
        static_cast<std::size_t>(number - 1));
}

void GenericPopupUIView::SetData(const PopupData& data) {
    PopupTitle().SetText(data.PopupTitle);
    PopupDescription().SetText(data.PopupDescription);
    const Device device = Controller()->UserDevice();
    // A popup without a user's device listens to the default one.
    _popupManager->SetControllerIndex(engine::ToInt(device == Device::Invalid ? App::M().Device().Default() : device));
    // Zero is a valid count: HandleSelectInput then takes a select press as the wish to close.
    _buttonCount = static_cast<int>(data.Data.size());
    buttons = _popupManager->AllButtons();
    _navGroup = _popupManager->ShowButtons(data.Data);
}

void GenericPopupUIView::OnStart() {
    StartController();
    ListenForReturnToStart();
    if (_defaultButton) {
        SelectAtEndOfFrame(_defaultButton);
    }
}

void GenericPopupUIView::OnButtonPressed(eElementID id) {
    // Ids that are not buttons must stop here, as ButtonEvent throws for number 0.
    if (ButtonNumber(id) > 0) {
        ButtonEvent(ButtonNumber(id)).Raise(NavigationDevice(GetButton(id)));
    }
}

void GenericPopupUIView::OnAnimationCallback(int animationId) const {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void GenericPopupUIView::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    PopupUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    engine::UiInput::Get().SetIgnoresControllerInput(isShown);
}

void GenericPopupUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                    UIScreenView* screenView) {
    PopupUIController::Init(element, component, screenView);
    _genericPopupView = _popupView.As<GenericPopupUIView>();
    // Comes before the first button is selected below, because that selection is made for the
    // controlling device.
    if (App::M().Popup().IsTrc()) {
        _popupView->ControllingDevice().SetValue(Device::Invalid);
    }
    _popupView->Input().AddEventReceiver(UIInputType::ANALOG_HORIZONTAL, this,
                                         &GenericPopupUIController::HandleDirectionalInput);
    if (engine::Node* first = _popupView->FirstActiveButton()) {
        UIKitExtensions::SetSelectedObject(first, _popupView->ControllingDevice().Value());
    }
    engine::UiInput::Get().SetIgnoresControllerInput(true);
}

bool GenericPopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                 UIInputState state) {
    // Acts on the press alone, not on the hold or release, and leaves the input to others while
    // another popup is on top.
    if (state != UIInputState::DOWN || !IsOnTop()) {
        return false;
    }
    device = device == Device::Invalid ? App::M().Device().Default() : device;
    const bool isAlert = App::M().Popup().IsTrc();
    // Tested before button1OnAnyDevice, so that flag counts only for a popup that has buttons. The
    // device that closes the popup is recorded first: on the view for an alert, otherwise as the
    // user's device.
    if (_genericPopupView->ButtonCount() == 0) {
        if (isAlert) {
            _popupView->ControllingDevice().SetValue(device);
        } else {
            SetUserDevice(device);
        }
        Close();
        return true;
    }
    if (button1OnAnyDevice) {
        _genericPopupView->ExecuteButton1Pressed(Device::Invalid);
        return true;
    }
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    const int number = GenericPopupUIView::ButtonNumber(UIElementID::Of(selection));
    // The number is tested first, so IsInside is asked only of a node with a button's id. Generic
    // popups share these ids, so the node must also lie inside this popup. An alert's first button
    // is not answered here.
    if (number == 0 || (number == 1 && isAlert) || !selection->IsInside(_popupView->GetNode())) {
        return false;
    }
    _genericPopupView->ButtonEvent(number).Raise(device);
    return true;
}

bool GenericPopupUIController::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                      UIInputState state) {
    return _popupView->MoveSelectionSideways(device, state);
}

void GenericPopupUIController::OnDestroy() {
    // Undoes what Init switched on, or controller input would stay ignored after the popup has
    // gone.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    PopupUIController::OnDestroy();
}

// Throws if the template cannot be instantiated, or if it is not a generic popup with its own
// controller, since the casts are to references.
PopupUIView* AlertUIController::RequestDisconnectionPopup(Device device) {
    PopupUIView* instance = App::V().Popup().Instantiate(UIElementID::Popup::eID::Generic);
    if (instance == nullptr) {
        throw std::logic_error("the lost controller's alert needs the generic popup template");
    }
    auto& popup = dynamic_cast<GenericPopupUIView&>(*instance);
    auto& controller = dynamic_cast<GenericPopupUIController&>(*popup.Controller());
    // Must be set before the controller's Init, which reads it to clear the controlling device.
    App::M().Popup().SetIsTrc(true);
    // Must come before SetData, which takes the device from the controller.
    controller.SetUserDevice(device);
    controller.button1OnAnyDevice = true;
    popup.SetData({.PopupTitle = engine::Localize("LostController_Title_ConsoleA"),
                   .PopupDescription = engine::Localize("LostControllerDescription"),
                   .DefaultFocus = 1,
                   .SortingType = ePopupButtonSorting::Horizontal});
    popup.Init();
    if (engine::Panel* panel = popup.GetComponent<engine::Panel>()) {
        panel->SetSortingOrder(kAlertSortingOrder);
    }
    popup.GetNode().SetActive(true);
    if (engine::Animator* animator = popup.GetComponent<engine::Animator>()) {
        // The animation then runs on even while the game's time is slowed or stopped.
        animator->SetUsesUnscaledTime(true);
    }
    popup.SetControllerIndex(device);
    return &popup;
}

}  // namespace game
