#pragma once

#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

/// The widget popup that shows a record of the catalogue and answers through its three events.
class GenericPopupUIView : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<Device> OnButton1Pressed;
    engine::Event<Device> OnButton2Pressed;
    engine::Event<Device> OnButton3Pressed;
    engine::Event<eAnimationList> OnAnimationFinished;

    /// 1 to 3, or 0 for an id that is no button of a generic popup.
    static int ButtonNumber(eElementID id);
    engine::Event<Device>& ButtonEvent(int number);

    void SetData(const PopupData& data);
    int ButtonCount() const { return _buttonCount; }
    game::PopupManager& PopupManager() const { return *_popupManager; }
    engine::Label& PopupTitle() const { return *_popupManager->title; }
    engine::Label& PopupDescription() const { return *_popupManager->text; }
    const game::PopupManager::NavigationGroups& NavGroup() const { return _navGroup; }

    void OnButtonPressed(eElementID id) override;
    void ExecuteButton1Pressed(Device device) const { OnButton1Pressed.Raise(device); }
    void ExecuteButton2Pressed(Device device) const { OnButton2Pressed.Raise(device); }
    void ExecuteButton3Pressed(Device device) const { OnButton3Pressed.Raise(device); }
    void OnAnimationCallback(int animationId) const;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

    void OnStart() override;

private:
    ENGINE_DESCRIBED(GenericPopupUIView);

    engine::Ref<game::PopupManager> _popupManager;
    engine::Ref<engine::Node> _defaultButton;
    int _buttonCount = 0;
    game::PopupManager::NavigationGroups _navGroup;
};

class GenericPopupUIController : public PopupUIController {
public:
    /// Any select press then answers the first button.
    bool button1OnAnyDevice = false;

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(GenericPopupUIController);

    engine::Ref<GenericPopupUIView> _genericPopupView;
};

/// Builds the alert that says that a controller has been disconnected.
class AlertUIController {
public:
    PopupUIView* RequestDisconnectionPopup(Device device);
};

}  // namespace game
