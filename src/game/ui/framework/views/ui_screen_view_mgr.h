#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/framework/views/ui_screen_view.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class UIFocusController;

/// Holds the loaded screens, one view for each id, and counts the contexts that use each.
class UIScreenViewMgr : public engine::Trackable {
public:
    static UIScreenViewMgr& Instance();

    UIEvent OnUIEventFromOpponent;

    /// `UILayer` is the tag of the node under which the template is placed.
    void CreateScreen(UIScreenID screenId, std::string_view UILayer);
    /// The view's memory lasts until the frame ends, as it may be destroyed from inside one of its own operations.
    void DestroyScreen(UIScreenID screenId);
    void EnterScreen(UIScreenID screenId, Device primaryDevice);
    void LeaveScreen(UIScreenID screenId);
    void FocusScreen(UIScreenID screenId);
    void UnfocusScreen(UIScreenID screenId);
    UIScreenView* GetScreen(UIScreenID screenId) const;
    /// The top-most comes last.
    std::vector<UIScreenID> VisibleScreens() const { return _visibleScreens; }

    engine::Camera* UIMainCamera();
    void SetUIMainCamera(engine::Camera* camera);
    UIFocusController* FocusController();
    void SetFocusController(UIFocusController* controller);

    void DispatchUIEventFromOpponent(UIEventID eventId, const std::any& payload = {}) const;

private:
    std::map<UIScreenID, std::shared_ptr<UIScreenView>> loadedScreens;
    std::vector<UIScreenID> _visibleScreens;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<UIFocusController> _focusController;
};

}  // namespace game
