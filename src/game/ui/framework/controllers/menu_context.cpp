#include "game/ui/framework/controllers/menu_context.h"
#include "game/boot/records/main_flow.h"

#include <utility>

#include "engine/core/data/value_type.h"
#include "framework/core/log.h"
#include "game/localization/ui_localization.h"
#include "game/platform/core.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/popups/popup_feedback_component.h"

namespace game {
namespace {

void EndViewTask(framework::GFMasterAsyncTaskPtr& slot) {
    if (const framework::GFMasterAsyncTaskPtr task = std::exchange(slot, nullptr)) {
        task->TerminateTask(true);
    }
}

}  // namespace

MenuComponent::MenuComponent(std::string_view uiLayerName, UIScreenID uiScreenId)
    : GFContextComponent({0, 0, 1, 1, 1, 1}), _screenId(uiScreenId), mUILayerName(uiLayerName) {}

UIScreenView* MenuComponent::View() const {
    return UIScreenViewMgr::Instance().GetScreen(_screenId);
}

std::string MenuComponent::GetContextDescription() const {
    return fmt::format("#{} ScreenID: {}  mUILayerName: {}", InstanceSerialNumber(), _screenId, mUILayerName);
}

std::string MenuComponent::GetUserName(const User* user) {
    return user != nullptr && user->Profile() ? user->Profile()->Name() : std::string();
}

std::string MenuComponent::GetDeviceName(Device device) {
    return GetUserName(UISession::Current() != nullptr ? UISession::Current()->FindUser(device) : nullptr);
}

std::string MenuComponent::GetMainUserName() {
    return GetUserName(UISession::MainUser());
}

framework::GFAsyncTaskPtr MenuComponent::Enter(std::uint32_t actionTaskUid) {
    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    try {
        screens.CreateScreen(_screenId, mUILayerName);
    } catch (const engine::ContentError& error) {
        framework::Log::Error("The screen {0} cannot be made: {1}", _screenId, error.what());
    }
    if (UIScreenView* view = View()) {
        _subscriptions.Add(view->OnUIScreenViewEvent, this, &MenuComponent::OnUICallback);
    } else if (UIScreenFactory::HasView(_screenId)) {
        engine::StartRoutine(*this, LeaveUnmadeScreen());
    }
    screens.EnterScreen(_screenId, ModelMgr::Instance().Device().Primary());
    return GFContextComponent::Enter(actionTaskUid);
}

engine::Routine MenuComponent::LeaveUnmadeScreen() {
    // Without its screen the player could neither see nor leave the context: he is told, and taken back as a press
    // of back would take him, once the context has entered.
    Core::MessageBox(UILocalization::kDataCorrupted_Title(), UILocalization::kDataCorrupted_PleaseExit());
    co_await engine::Until([this] { return Context().EnterStatus() == framework::GFContextEnterStatus::eEntered; });
    framework::GFContextMgr& manager = ContextMgr();
    if (manager.BackTransitionContextUid() != 0) {
        manager.RequestContextBackTransition();
    } else if (&manager != MainFlow::Get()) {
        manager.RequestContextEnd();
    } else if (_screenId != UIScreenID::eStartMenu) {
        MainFlow::GoToStartMenu();
    } else {
        MainFlow::Abort(fmt::format("the screen {} cannot be made", _screenId));
    }
}

framework::GFAsyncTaskPtr MenuComponent::AwaitView(framework::GFMasterAsyncTaskPtr& slot) {
    if (View() == nullptr) {
        return DoneTask();
    }
    slot = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    return slot;
}

framework::GFAsyncTaskPtr MenuComponent::Leave(std::uint32_t actionTaskUid) {
    GFContextComponent::Leave(actionTaskUid);
    const framework::GFAsyncTaskPtr task = AwaitView(mLeaveTask);
    UIScreenViewMgr::Instance().LeaveScreen(_screenId);
    return task;
}

framework::GFAsyncTaskPtr MenuComponent::Unfocus(std::uint32_t actionTaskUid) {
    const framework::GFAsyncTaskPtr task = AwaitView(mUnfocusTask);
    UIScreenViewMgr::Instance().UnfocusScreen(_screenId);
    return task;
}

framework::GFAsyncTaskPtr MenuComponent::Focus(std::uint32_t actionTaskUid) {
    const framework::GFAsyncTaskPtr task = AwaitView(mFocusTask);
    UIScreenViewMgr::Instance().FocusScreen(_screenId);
    return task;
}

void MenuComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    if (eventId == UIEventID::eScreenLeft && mLeaveTask) {
        OnLeaveCompleted();
    } else if (eventId == UIEventID::eScreenFocused) {
        EndViewTask(mFocusTask);
    } else if (eventId == UIEventID::eScreenUnfocused) {
        EndViewTask(mUnfocusTask);
    }
}

void MenuComponent::OnLeaveCompleted() {
    _subscriptions.Clear();
    UIScreenViewMgr::Instance().DestroyScreen(_screenId);
    EndViewTask(mLeaveTask);
    // A focus change that the view never answered must not hold up the context for ever.
    EndViewTask(mFocusTask);
    EndViewTask(mUnfocusTask);
}

MenuContext::MenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId)
    : GFContext(asyncTaskMgr),
      _menuComponent(AddContextComponent<game::MenuComponent>(uiLayerName, uiScreenId)),
      _popupFeedback(AddContextComponent<PopupFeedbackComponent>()) {
    AddContextComponentDependency(framework::GFContextAction::eEnter, _popupFeedback, _menuComponent);
    AddContextComponentDependency(framework::GFContextAction::eLeave, _menuComponent, _popupFeedback);
}

}  // namespace game
