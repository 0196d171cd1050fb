#pragma once

#include <map>
#include <string>

#include "game/ui/framework/elements/button_view.h"

namespace game {

class MenuUIController;

/// The base of a screen template's script. A subclass that overrides `OnStart` or `OnDestroy` calls this one's.
class MenuUIView : public ButtonView {
public:
    ENGINE_NESTED_ENUM(eMenuAnimationList, Idle, Intro, Outro, Focus, Unfocus);

    /// Shared by all menu views.
    static engine::Event<eMenuAnimationList>& OnAnimationFinished();

    using UIElement::Init;
    void Init(UIScreenView* view) override;

    MenuUIController* MenuController() const;
    /// The nodes whose selection the online opponent drives, by network name.
    const std::map<std::string, engine::Ref<engine::Node>>& SyncedGameObjects() const { return _syncedGameObjects; }

    /// A device that is not local has the nodes registered for the opponent instead.
    void SetControllerIndex(Device device);
    void SetControllerIndexForButtons(Device device);
    void UseForNetworkSynching(engine::KeyNavigation& keyNav, Device device);

    /// Picks the button that a popup interrupted, else the one last hit here, else the first.
    virtual void ResetButtonSelection(Device device);
    /// At the end of the frame, and only if the screen has not put the selection on one of its own nodes by then.
    void SelectButton(eElementID id, Device device);
    void SelectObject(engine::Node* obj, Device device);
    void RememberSelection(Device device);
    /// Throws when there is none.
    engine::Node* GetButtonByName(std::string_view name) const;

    virtual void OnAnimationCallback(int animationId);
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    virtual void PlayCloseViewAnim() {}

    void OnStart() override;
    void OnDestroy() override;

    /// Off for a screen that starts without a selection, or makes its own later.
    bool selectsFirstButton = true;

private:
    ENGINE_DESCRIBED(MenuUIView);

    void HandOver(const std::vector<engine::KeyNavigation*>& navigations, Device device);
    engine::Routine SelectIfNothingIs(engine::Ref<engine::Node> wanted, Device device);

    std::map<std::string, engine::Ref<engine::Node>> _syncedGameObjects;
    engine::Ref<engine::Node> _interruptedSelection;
};

/// A menu that closes itself on back.
class TemporaryMenuUIView : public MenuUIView {
public:
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnStart() override;

private:
    ENGINE_DESCRIBED(TemporaryMenuUIView);
};

/// Makes menus from their templates, on the menu layer.
class MenuUIViewManager {
public:
    static MenuUIViewManager& Instance();

    MenuUIView* Instantiate(eElementID id, bool initiallyActive);
};

}  // namespace game
