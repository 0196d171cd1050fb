/*
 * Stores whether the main user plays with touch or classic controls, then goes on to the match.
 * The view's event leads to OnUICallback, which saves the options and requests the in-game
 * context. The match is set up on the way out: Leave returns the initialization task and Run
 * drives it.
 */
#include "game/boot/flow/mobile_choose_controls_context.h"

#include "framework/context/gf_context_mgr.h"
#include "game/boot/initialization_task.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/controls/mobile_choose_controls_view.h"

namespace game {

framework::GFAsyncTaskPtr MobileChooseControlsComponent::Enter(std::uint32_t) {
    UIScreenFactory::MobileChooseControlsMenuViewInstance()->OnUIScreenViewEvent.Add(
        this, &MobileChooseControlsComponent::OnUICallback);
    return DoneTask();
}

framework::GFAsyncTaskPtr MobileChooseControlsComponent::Leave(std::uint32_t) {
    _initialization = std::make_shared<InitializationTask>(AsyncTaskMgr(), "SceneInitialization");
    return _initialization;
}

void MobileChooseControlsComponent::Run(float) {
    if (_initialization) {
        _initialization->Run();
    }
}

void MobileChooseControlsComponent::OnUICallback(UIEventID eventId, const std::any& device) {
    // The view reports other events through the same callback; only the two choices count.
    if (eventId != UIEventID::eClassicInput && eventId != UIEventID::eTouchInput) {
        return;
    }
    User& user = *UISession::MainUser();
    const bool isTouch = eventId == UIEventID::eTouchInput;
    user.Options()->SetMobileControlType(isTouch ? eMobileControlType::Natural : eMobileControlType::Hardcore);
    // Touch gives Natural controls and automatic fielding. Classic gives Hardcore and keeps the
    // fielding setting as it was.
    if (isTouch) {
        user.Options()->SetFieldingControlType(eFielderControlType::Automatic);
    }
    user.Options()->HasChoosenMobileInputType = true;
    user.SaveOptionsData();
    // The device is passed on unopened, as the next context's user data.
    ContextMgr().RequestContextTransition(eGameFlowContext::eInGameContext, {}, device);
}

MobileChooseControlsContext::MobileChooseControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                         std::string_view uiLayerName, UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<MobileChooseControlsComponent>();
}

}  // namespace game
