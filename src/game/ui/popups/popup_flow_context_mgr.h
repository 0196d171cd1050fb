#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// The flow of the contexts that open over a screen.
class PopupFlowContextMgr : public framework::GFContextMgr {
public:
    ENGINE_NESTED_ENUM(ContextUid, eGenericPopupContext = 1, eGameOptionsPopupContext, ePauseSettingsPopupContext,
                       ePauseControlsPopupContext, eHomeRunSequencePopupContext);

    explicit PopupFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

/// Fills the generic popup from the catalogue, and stores the answer. The context's user data is nothing, a `Device`,
/// or a `std::vector<std::any>` whose second element is the popup's text.
class GenericPopupComponent : public framework::GFContextComponent {
public:
    GenericPopupComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}) {}

    std::string GetContextDescription() const override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void InitScreen();
    void StopListening();
    void OnUICallback(UIEventID eventId, const std::any& obj);

    ePopupTransition _popupTransitionId = ePopupTransition::None;
    /// The handlers that StopListening ends.
    engine::Subscriptions _subscriptions;
};

class GenericPopupContext : public MenuContext {
public:
    GenericPopupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
