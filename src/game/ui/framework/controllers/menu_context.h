#pragma once

#include <string>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

class PopupFeedbackComponent;
class User;

/// Ties a context's actions to its screen: the view exists exactly while the context is entered.
class MenuComponent : public framework::GFContextComponent {
public:
    static constexpr float kMinDelayBeforeLeaving = 0.0f;

    MenuComponent(std::string_view uiLayerName, UIScreenID uiScreenId);

    UIScreenID ScreenID() const { return _screenId; }
    void SetScreenID(UIScreenID id) { _screenId = id; }
    UIScreenView* View() const;
    std::string GetContextDescription() const override;

    // Empty where there is no such user, or he has no profile.
    static std::string GetUserName(const User* user);
    static std::string GetGamerTag(const User* user) { return GetUserName(user); }
    static std::string GetDeviceName(Device device);
    static std::string GetMainUserName();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Unfocus(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Focus(std::uint32_t actionTaskUid) override;

private:
    /// The task that the view's event will end.
    framework::GFAsyncTaskPtr AwaitView(framework::GFMasterAsyncTaskPtr& slot);
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnLeaveCompleted();
    engine::Routine LeaveUnmadeScreen();

    UIScreenID _screenId;
    std::string mUILayerName;
    framework::GFMasterAsyncTaskPtr mFocusTask;
    framework::GFMasterAsyncTaskPtr mUnfocusTask;
    framework::GFMasterAsyncTaskPtr mLeaveTask;
    /// The handlers that OnLeaveCompleted ends.
    engine::Subscriptions _subscriptions;
};

/// The context of a screen. A subclass adds the screen's own components, and their order to `MenuComponent()`.
class MenuContext : public framework::GFContext {
public:
    MenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);

    game::MenuComponent& MenuComponent() const { return _menuComponent; }
    PopupFeedbackComponent& PopupUserFeedbackComponent() const { return _popupFeedback; }

    /// Lets a controller subscribe to the popup answers only once for each context.
    bool hasRegisteredOnTransitionComplete = false;

private:
    game::MenuComponent& _menuComponent;
    PopupFeedbackComponent& _popupFeedback;
};

}  // namespace game
