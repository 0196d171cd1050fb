#include "game/ui/framework/views/ui_screen_view_mgr.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_root.h"
#include "framework/core/log.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/selection/ui_focus_controller.h"

namespace game {
namespace {

engine::Routine HoldViewThroughFrame(std::shared_ptr<UIScreenView> view) {
    co_await engine::NextFrame();
}

}  // namespace

UIScreenViewMgr& UIScreenViewMgr::Instance() {
    return engine::Global<UIScreenViewMgr>();
}

void UIScreenViewMgr::CreateScreen(UIScreenID screenId, std::string_view UILayer) {
    if (UIScreenView* loaded = GetScreen(screenId)) {
        framework::Log::Warning("UIScreenViewMgr -- Screen not loaded because {0} is already loaded!", screenId);
        ++loaded->ScreenCount;
    } else if (auto view = UIScreenFactory::CreateScreenFromID(screenId, engine::FindWithTag(UILayer))) {
        loadedScreens[screenId] = std::move(view);
    }
}

void UIScreenViewMgr::DestroyScreen(UIScreenID screenId) {
    UIScreenView* view = GetScreen(screenId);
    if (view == nullptr) {
        return;
    }
    if (view->ScreenCount > 1) {
        --view->ScreenCount;
        return;
    }
    engine::StartRoutine(*this, HoldViewThroughFrame(view->shared_from_this()));
    view->Destroy();
    loadedScreens.erase(screenId);
    UIScreenFactory::DestroyScreenFromID(screenId);
}

void UIScreenViewMgr::EnterScreen(UIScreenID screenId, Device primaryDevice) {
    if (UIScreenView* view = GetScreen(screenId)) {
        view->SetPrimaryDevice(primaryDevice);
        view->Show();
        _visibleScreens.push_back(screenId);
    }
}

void UIScreenViewMgr::LeaveScreen(UIScreenID screenId) {
    if (UIScreenView* view = GetScreen(screenId)) {
        view->Hide();
        view->SetPrimaryDevice(Device::Invalid);
    }
    if (const auto found = std::ranges::find(_visibleScreens, screenId); found != _visibleScreens.end()) {
        _visibleScreens.erase(found);
    }
}

void UIScreenViewMgr::FocusScreen(UIScreenID screenId) {
    if (UIScreenView* view = GetScreen(screenId)) {
        view->Focus();
    }
}

void UIScreenViewMgr::UnfocusScreen(UIScreenID screenId) {
    if (UIScreenView* view = GetScreen(screenId)) {
        view->Unfocus();
    }
}

UIScreenView* UIScreenViewMgr::GetScreen(UIScreenID screenId) const {
    const auto found = loadedScreens.find(screenId);
    return found == loadedScreens.end() ? nullptr : found->second.get();
}

engine::Camera* UIScreenViewMgr::UIMainCamera() {
    if (const engine::Node* node = _mainCamera ? nullptr : engine::FindWithTag(UITags::kMainCamera)) {
        _mainCamera = node->GetComponent<engine::Camera>();
    }
    return _mainCamera;
}

void UIScreenViewMgr::SetUIMainCamera(engine::Camera* camera) {
    _mainCamera = camera;
}

UIFocusController* UIScreenViewMgr::FocusController() {
    if (!_focusController && UIConfig::HasUIFocusController && engine::UiRoot::Main() != nullptr) {
        _focusController = engine::UiRoot::Main()->GetComponent<UIFocusController>();
    }
    return _focusController;
}

void UIScreenViewMgr::SetFocusController(UIFocusController* controller) {
    _focusController = controller;
}

void UIScreenViewMgr::DispatchUIEventFromOpponent(UIEventID eventId, const std::any& payload) const {
    OnUIEventFromOpponent.Raise(eventId, payload);
}

}  // namespace game
