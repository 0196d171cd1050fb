#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/elements/common_button_data.h"
#include "game/ui/framework/elements/event_data.h"
#include "game/ui/records/element_id.h"

namespace game {

class MenuUIView;
class PopupUIView;
class UIElementID;

/// The base of a screen's controller: select clicks the device's selection, and the screen is deaf under a popup. A
/// subclass that overrides `OnDestroy` calls this one's.
class MenuUIController : public UIController {
public:
    UIEvent OnButtonPressedEvent;

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    /// The popup is null when the last one has closed.
    virtual void HandlePopupViewChanged(PopupUIView* popup);
    virtual void HandlePopupViewControllingDeviceChanged(PopupUIView* popup, Device device) {}
    /// Whether any popup is open now.
    virtual void HandlePopupViewChanged(bool open);

    /// What a template's buttons are bound to, with their own `UIElementID` as the argument.
    virtual void OnButtonHit(UIElementID* button);
    virtual void DispatchButtonHit(const CommonButtonData& buttonData);
    void ExecuteButtonPressedEvent(UIEventID evt, const std::any& obj) const { OnButtonPressedEvent.Raise(evt, obj); }

    template <class T, class Method>
    void SubscribeButtonPressedEvent(T* owner, Method handler) {
        if (!OnButtonPressedEvent.Contains(owner, handler)) {
            OnButtonPressedEvent.Add(owner, handler);
        }
    }

    template <class T, class Method>
    void UnubscribeButtonPressedEvent(T* owner, Method handler) {
        OnButtonPressedEvent.Remove(owner, handler);
    }

    virtual void Open(UIElement* element, bool addToStack);
    virtual void Close(bool popMenuStack);

    MenuUIView* MenuView() const { return _menuView; }
    engine::Node* GetButton(eElementID id) const;
    /// At the end of the frame. `Invalid` stands for the main user's device.
    void SelectButton(engine::Node* button, Device device);
    void ResetSelectButton(Device device) {}
    engine::Routine ResetSelectButtonAsync(Device device);

    void OnDestroy() override;

protected:
    engine::Ref<MenuUIView> _menuView;
    bool _menuViewWasFocused = true;

private:
    ENGINE_DESCRIBED(MenuUIController);

    engine::Routine SelectAtEndOfFrame(engine::Ref<engine::Node> button, Device device);

    bool _isUnderPopup = false;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
