#pragma once

#include <any>

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

class PopupUIController;

/// The base of a popup that a screen opens by itself. A subclass that overrides a hook calls this one's.
class PopupUIView : public ButtonView {
public:
    /// Raised when the popup is destroyed, at the end of its closing.
    engine::Event<> OnPopupClose;
    /// The drawing depth of the popup's panel, above the screens beneath it.
    int UIKitDepthOverride = 4001;

    PopupUIView();

    using UIElement::Init;
    void Init() override;

    Property<Device>& ControllingDevice() { return _controllingDevice; }
    PopupUIController* PopupController() const;
    void SetControllerIndex(Device device);
    void SetControllerIndexForButtons(Device device);

    /// Reports `eItemSelection` through the view's event.
    virtual void OnButtonPressed(eElementID id);
    virtual void OnClick() {}
    /// Both select at the end of the frame.
    void ResetButtonSelection();
    void SelectButton(eElementID id);

    virtual void HandleReturningToStartMenu(bool returning);
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void ExecutePopupClose() const { OnPopupClose.Raise(); }
    /// What the end of the "close" clip calls.
    void DestroyPopup();

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

protected:
    /// Initialises the controller, and hands it select and back.
    void StartController();
    void ListenForReturnToStart();
    /// A null button stands for the first one that is active then.
    void SelectAtEndOfFrame(engine::Node* button);
    /// Moves the controlling device's selection left or right.
    bool MoveSelectionSideways(Device device, UIInputState state);

private:
    ENGINE_DESCRIBED(PopupUIView);
    friend class GenericPopupUIController;

    void RaisePanel() const;
    void HandOver(const std::vector<engine::KeyNavigation*>& navigations, Device device);
    engine::Routine SelectionRoutine(engine::Ref<engine::Node> button);

    Property<Device> _controllingDevice;
    bool _focusedOnDeviceLost = true;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// Publishes its popup in the popup model, clicks on select and closes on back.
class PopupUIController : public UIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    /// Plays the state "close", whose end destroys the popup; one without that state goes at once.
    virtual void Close();
    bool IsClosing() const { return _isClosing; }
    void OnPopupFeedback(ePopupTransition id, const PopupButtonData* button, Device device);

    void OnDestroy() override;

    /// Back does not close the popup.
    bool suppressBackInput = true;

protected:
    /// False while another popup lies over this one.
    bool IsOnTop() const;

    engine::Ref<PopupUIView> _popupView;

private:
    ENGINE_DESCRIBED(PopupUIController);

    bool _isClosing = false;
};

}  // namespace game
