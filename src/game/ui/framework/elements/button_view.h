#pragma once

#include <map>
#include <vector>

#include "framework/async/gf_async_task.h"
#include "game/ui/framework/elements/ui_view.h"

namespace engine {
class HitArea;
class KeyNavigation;
}  // namespace engine

namespace game {

/// What menu views and popup views share: a list of buttons, found by their ids and handed to a device together.
class ButtonView : public UIView, public framework::GFAsyncTask::IEventHandler {
public:
    /// A template may leave it empty: every selectable node below the view then counts, as they are at the time.
    std::vector<engine::Ref<engine::Node>> buttons;

    /// Those that exist.
    std::vector<engine::Node*> Buttons() const;
    engine::Node* GetButton(eElementID id) const;
    engine::Node* FirstActiveButton() const;
    void EnableButtons(bool enabled);

    void OnTaskStatusChanged(framework::GFAsyncTask& task) override { HandleTaskStatusChanged(task); }
    virtual void HandleTaskStatusChanged(framework::GFAsyncTask& task) {}
    virtual void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) = 0;

protected:
    std::vector<engine::KeyNavigation*> ButtonNavigations() const;
    /// Only the first call subscribes.
    void ListenForLostControllers();

private:
    ENGINE_DESCRIBED(ButtonView);

    bool ctrlDisconnectCBAdded = false;
};

/// The device to which a node's navigation belongs; `Invalid` for null and for a node without one.
Device NavigationDevice(const engine::Node* node);

/// Makes a node its device's selection at once, with the look and the notice of a hover.
void HoverAndSelect(engine::Node& node, Device device);

}  // namespace game
