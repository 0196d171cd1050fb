#pragma once

#include <functional>

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

/// The script on the context popup's template.
class GenericPopupVariables : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    ePopupTransition PopupId = ePopupTransition::None;

    game::PopupManager& PopupManager() const { return *_popupManager; }
    engine::Label& PopupTitle() const { return *_popupManager->title; }
    engine::Label& PopupDescription() const { return *_popupManager->text; }
    /// The one that plays the intro and the outro, or null.
    engine::Animator* FrontPanelAnimator() const;

    void OnButtonPressed(eElementID id) override;
    void OnPressButton1() { PressButton(0); }
    void OnPressButton2() { PressButton(1); }
    void OnPressButton3() { PressButton(2); }
    void OnAnimationCallback(int animationId) const;
    void ButtonTestClick() const;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Node> _prompts;

private:
    ENGINE_DESCRIBED(GenericPopupVariables);

    static void PressButton(int index);
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    engine::Ref<game::PopupManager> _popupManager;
    std::vector<engine::Ref<engine::Animator>> _animationController;
};

/// The screen that shows every context popup of the catalogue.
class GenericPopupView : public UIScreenView {
public:
    using TrcDone = std::function<void(Device)>;

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Reset() override;
    void Destroy() override;

    virtual void SetPopupWindow(const PopupData& data, Device device);
    /// The first button takes the selection, whatever the number.
    virtual void SetPopupFocus(int btnId);
    void OnButtonPressed(int buttonIndex, Device controllerIndex);
    /// The button that backing out presses: the cancel answer, else the negative one; -1 when there is neither.
    int BackButtonIndex() const;
    /// The callback runs at the end of the next outro.
    void OnTrcCloseRequested(Device device, TrcDone trcDone);

    GenericPopupVariables* MenuVariables() const { return _menuVariables; }
    const PopupManager::NavigationGroups& NavGroup() const { return _navGroup; }

private:
    ENGINE_DESCRIBED(GenericPopupView);

    void Play(GenericPopupVariables::eAnimationList clip);
    void OnAnimationFinished(GenericPopupVariables::eAnimationList clip);
    engine::Routine DoOutroFinished();

    engine::Ref<GenericPopupVariables> _menuVariables;
    PopupData _popupData;
    TrcDone onTrcDone;
    Device trcDevice = Device::Invalid;
    PopupManager::NavigationGroups _navGroup;
    /// The handlers that Destroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
