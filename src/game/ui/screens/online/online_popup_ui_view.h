#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

/// The choice that the main menu's Online entry opens: host a friendly match, join one by its address, or go to the
/// ranked hub.
class OnlinePopupUIView : public PopupUIView {
public:
    /// What a click or a select on one of its buttons does.
    void Choose(eElementID element);
    /// A choice is being carried out; what comes after it is swallowed.
    bool IsChoosing() const { return _isChoosing; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(OnlinePopupUIView);

    void OnHostConnected();
    void OpenJoinScreen();

    bool _isChoosing = false;
    /// The handlers that OnDisable ends.
    engine::Subscriptions _subscriptions;
};

/// Takes select and back only from the main user's device.
class OnlinePopupUIController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(OnlinePopupUIController);
};

}  // namespace game
