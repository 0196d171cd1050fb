/*
 * Runs a popup's life on screen: raising its panel, blocking the input behind it, choosing the
 * selected button, following one controlling device and closing. The view looks after nodes,
 * selection and prompts, while its controller takes select and back presses and enters the view in
 * the shared popup model. OnStart lets a view without a controller set itself up, and otherwise
 * initialises the controller and routes input to it. Close stops input before the node goes away,
 * and the controller's OnDestroy calls ExecutePopupClose and clears the model.
 */
#include "game/ui/popups/popup_ui_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/widgets/panel.h"
#include "framework/context/gf_context_component.h"
#include "game/audio/ui_sound.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/platform/trc_component.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/background_input_blocker.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

// Once one of these has been answered, OnPopupFeedback resets the focus of the controller's
// component, whichever button was pressed.
constexpr ePopupTransition kPopupsThatResetFocus[] = {ePopupTransition::NoInternet,
                                                      ePopupTransition::ParentalControlEnabled,
                                                      ePopupTransition::MissingPrivileges,
                                                      ePopupTransition::NeedAccesToOnlineService,
                                                      ePopupTransition::GameNotUpdated,
                                                      ePopupTransition::GenericConnectionError,
                                                      ePopupTransition::NonDescriptiveConnectivityError};

}  // namespace

ENGINE_TYPE(PopupUIView, ButtonView) {
    ENGINE_FIELD(UIKitDepthOverride);
    type.Method("OnButtonPressed", &PopupUIView::OnButtonPressed);
    type.Method("OnClick", &PopupUIView::OnClick);
    type.Method("DestroyPopup", &PopupUIView::DestroyPopup);
}

ENGINE_TYPE(PopupUIController, UIController) {
    ENGINE_FIELD(suppressBackInput);
    type.Method("Close", &PopupUIController::Close);
}

PopupUIView::PopupUIView() : _controllingDevice(App::M().Device().Default()) {}

// Null both when there is no controller and when it is of another kind, so callers have to test
// it.
PopupUIController* PopupUIView::PopupController() const {
    return dynamic_cast<PopupUIController*>(Controller());
}

void PopupUIView::RaisePanel() const {
    if (engine::Panel* panel = GetComponentInChildren<engine::Panel>()) {
        panel->SetDepth(UIKitDepthOverride);
    }
}

void PopupUIView::Init() {
    UIElement::Init();
    RaisePanel();
    BackgroundInputBlocker::Activate(*this);
    if (!App::M().Popup().IsAlert()) {
        ListenForLostControllers();
    }
    ResetButtonSelection();
}

void PopupUIView::OnEnable() {
    ResetButtonSelection();
}

void PopupUIView::OnStart() {
    if (Controller() == nullptr) {
        Init();
    } else {
        // A PopupUIController activates the input blocker and sets up the view in its own Init, so
        // that part of the view's Init is not repeated here.
        RaisePanel();
        StartController();
    }
    ListenForReturnToStart();
}

void PopupUIView::StartController() {
    UIController* controller = Controller();
    controller->Init(this, nullptr, View());
    Input().AddEventReceiver(UIInputType::SELECT, controller, &UIController::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::BACK, controller, &UIController::HandleBackInput);
}

void PopupUIView::ListenForReturnToStart() {
    _subscriptions.Add(App::M().Menu().OnReturningToStart, this, &PopupUIView::HandleReturningToStartMenu);
}

void PopupUIView::OnApplicationQuit() {
    // The game is closing, not the player answering: a popup destroyed with everything else must not run the
    // answer of its screen, whose data may already be gone.
    OnPopupClose.Clear();
    ButtonView::OnApplicationQuit();
}

void PopupUIView::OnDestroy() {
    LetGoOfPrompts(*this);
    // Handlers are dropped before the base class takes the view down, so that no event reaches a
    // view that is partly gone.
    _subscriptions.Clear();
    _controllingDevice.UnsubscribeValueChanged();
    UIView::OnDestroy();
    BackgroundInputBlocker::Deactivate(*this);
}

void PopupUIView::DestroyPopup() {
    engine::Destroy(&GetNode());
}

void PopupUIView::OnButtonPressed(eElementID id) {
    engine::Node* button = GetButton(id);
    DispatchViewEvent(UIEventID::eItemSelection, id, button, NavigationDevice(button));
}

void PopupUIView::ResetButtonSelection() {
    // Null stands for the first active button, which SelectionRoutine looks up when the frame
    // ends.
    SelectAtEndOfFrame(nullptr);
}

void PopupUIView::SelectButton(eElementID id) {
    // An unknown id leaves the selection alone. Passing its null on would select the first active
    // button instead.
    if (engine::Node* button = GetButton(id)) {
        SelectAtEndOfFrame(button);
    }
}

void PopupUIView::SelectAtEndOfFrame(engine::Node* button) {
    // Nothing is started for an inactive popup; OnEnable asks for a selection again when it
    // becomes active.
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(SelectionRoutine(button));
    }
}

engine::Routine PopupUIView::SelectionRoutine(engine::Ref<engine::Node> button) {
    co_await engine::EndOfFrame();
    // Tested after the wait, so the fallback sees the buttons as they are at the end of the frame,
    // including any shown or hidden during it. If there is no active button either, the selection
    // stays as it is.
    if (engine::Node* target = button ? button.Get() : FirstActiveButton()) {
        HoverAndSelect(*target, NavigationDevice(target));
    }
}

// True means that the press is used up, even if the selection had nowhere to go. Other directions,
// and devices that do not control the popup, give false.
bool PopupUIView::MoveSelectionSideways(Device device, UIInputState state) {
    if ((state != UIInputState::LEFT && state != UIInputState::RIGHT) || device != _controllingDevice.Value()) {
        return false;
    }
    const UICameraController* selection = UIKitExtensions::GetController(device);
    engine::Node* next = selection != nullptr ? selection->GetSelection(state) : nullptr;
    // Without this test, a sideways press at the edge could move the selection to a button of the
    // screen underneath.
    if (next != nullptr && next->IsInside(GetNode())) {
        UIKitExtensions::SetSelectedObject(next, device);
    }
    return true;
}

void PopupUIView::SetControllerIndex(Device device) {
    HandOver(GetComponentsInChildren<engine::KeyNavigation>(), device);
}

// Hands over the navigation of the buttons alone, whereas SetControllerIndex takes every
// navigation found in the popup.
void PopupUIView::SetControllerIndexForButtons(Device device) {
    HandOver(ButtonNavigations(), device);
}

void PopupUIView::HandOver(const std::vector<engine::KeyNavigation*>& navigations, Device device) {
    _controllingDevice.SetValue(device);
    HoldPromptsOf(*this, device);
    for (engine::KeyNavigation* navigation : navigations) {
        // For a device that is not a local user the navigations keep their controller, although
        // the controlling device and the prompts have already changed.
        if (framework::DeviceExt::IsLocalUser(device)) {
            navigation->SetController(engine::ToInt(device));
        }
    }
}

void PopupUIView::HandleReturningToStartMenu(bool returning) {
    if (returning && PopupController() != nullptr) {
        PopupController()->Close();
    }
    // The pause is lifted even when there is no popup controller to close.
    if (returning && SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPause(false);
    }
}

void PopupUIView::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    if (isShown) {
        // Remembered so that a popup that had no focus before the dialog does not gain it
        // afterwards. The calls are expected in pairs, shown and then hidden, because hiding
        // restores what the last showing saved.
        _focusedOnDeviceLost = focused();
        SetFocused(false);
    } else {
        SetFocused(_focusedOnDeviceLost);
        ResetButtonSelection();
    }
}

void PopupUIView::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eScreenFocused || eventId == UIEventID::eScreenUnfocused) {
        SetFocused(eventId == UIEventID::eScreenFocused);
    }
}

void PopupUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) {
    UIController::Init(element, component, screenView);
    _popupView = dynamic_cast<PopupUIView*>(element);
    // The other methods rely on the view, so an element of another kind is refused here rather
    // than failing at the first press.
    if (!_popupView) {
        throw std::invalid_argument(GetNode().Name() + ": a popup controller needs a popup view");
    }
    BackgroundInputBlocker::Activate(*_popupView);
    _popupView->Init(nullptr);

    PopupModel& popups = App::M().Popup();
    if (popups.IsControllerDisconnectPopupOpen()) {
        // The current view is stashed before it is replaced; in the other order the stash would
        // hold the new view and the old one would be lost.
        popups.SetStashView(popups.View());
        popups.SetViewSilent(_popupView);
    } else {
        popups.SetView(_popupView);
    }
}

bool PopupUIController::IsOnTop() const {
    const PopupUIView* top = App::M().Popup().View();
    // With no view in the model, nothing can lie above this popup, so it counts as being on top.
    return top == nullptr || top == _popupView;
}

bool PopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || !IsOnTop()) {
        return false;
    }
    // The base handler runs first and for each state, so its result counts even if no button is
    // clicked below.
    const bool baseResult = UIController::HandleSelectInput(element, device, type, state);
    // The selection may still lie on the screen underneath.
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    const bool isMine = selection != nullptr && _popupView && selection->IsInside(_popupView->GetNode());
    // The order of the tests matters: ClickSelection acts, so it must not be reached for a release
    // or for a selection outside this popup.
    return (state == UIInputState::DOWN && isMine && MenuUtils::ClickSelection(device)) || baseResult;
}

bool PopupUIController::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // Back closes on the press, not the release, and just for this controller's own element. A TRC
    // popup does not close this way.
    if (state != UIInputState::DOWN || !_element || element->id() != _element->id() || App::M().Popup().IsTrc() ||
        !IsOnTop()) {
        return false;
    }
    Close();
    return true;
}

void PopupUIController::Close() {
    // The exchange sets the flag and tells whether it was set before, so a second call while the
    // popup is closing does nothing. Without a view the flag is left unset.
    if (!_popupView || std::exchange(_isClosing, true)) {
        return;
    }
    // Input goes first, so that no button can be pressed while the popup is still visible in its
    // close state.
    _popupView->Input().Destroy();
    _popupView->EnableButtons(false);
    const engine::Node& node = _popupView->GetNode();
    // An inactive node cannot play its way out and is destroyed at once, as is one where "close"
    // neither starts nor is already the current state. Otherwise the node stays, because
    // destroying it now would cut that state short.
    if (!node.IsActiveInHierarchy() ||
        (!MenuUtils::PlayUnlessCurrent(&node, "close") && !MenuUtils::IsInState(&node, "close"))) {
        _popupView->DestroyPopup();
    }
    UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric, true);
}

void PopupUIController::OnPopupFeedback(ePopupTransition id, const PopupButtonData* button, Device device) {
    if (_component && std::ranges::count(kPopupsThatResetFocus, id) > 0) {
        _component->ResetFocus();
    }
}

void PopupUIController::OnDestroy() {
    if (App::M().Popup().IsTrc()) {
        TrcComponent::OnTrcClosed(UserDevice());
    }
    if (_popupView) {
        _popupView->ExecutePopupClose();
    }
    // The model is cleared last: IsTrc above reads it, and ExecutePopupClose runs while it is
    // still filled.
    App::M().Popup().Clear();
}

}  // namespace game
