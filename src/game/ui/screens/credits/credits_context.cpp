/*
 * Runs the credits screen and goes back when the roll ends or the user asks for it. Enter connects
 * the menu's controller to this component and subscribes to the view, Run advances the roll by one
 * step a call, and OnUICallback requests the back transition.
 */
#include "game/ui/screens/credits/credits_context.h"

#include "framework/context/gf_context_mgr.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/credits/credits_view.h"

namespace game {

namespace {

// Ties the flow id of the credits to their context class, their screen and the main menu's kind of
// settings.
const auto kCreditsEntry = GameFlowContextEntry::Of<CreditsContext>(
    eGameFlowContext::eCreditsContext, UIScreenID::eCredits, SettingsType::MainMenuSettings);

}  // namespace

CreditsContext::CreditsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                               UIScreenID uiScreenId, SettingsType /*settingsType*/)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<CreditsComponent>();
}

CreditsComponent::CreditsComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

Device CreditsComponent::GetDevice() {
    return UISession::MainUser()->Device();
}

framework::GFAsyncTaskPtr CreditsComponent::Enter(std::uint32_t actionTaskUid) {
    CreditsView* view = UIScreenFactory::CreditsViewInstance();
    view->Menu()->Controller()->Init(view->Menu(), this, view);
    view->OnUIScreenViewEvent.Add(this, &CreditsComponent::OnUICallback);
    return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
}

void CreditsComponent::Run(float deltaTime) {
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
    // The roll moves a fixed distance per call and takes no deltaTime, so its pace follows the
    // frame rate.
    UIScreenFactory::CreditsViewInstance()->Update();
}

void CreditsComponent::OnUICallback(UIEventID eventId, const std::any&) {
    if (eventId == UIEventID::eNavBack || eventId == UIEventID::eNavContinue) {
        // Unsubscribed first, because the view restarts the roll after its end, and a second event
        // would request another transition.
        UIScreenFactory::CreditsViewInstance()->OnUIScreenViewEvent.RemoveAll(this);
        ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
    }
}

}  // namespace game
