/*
 * Lets the main user choose between classic and touch input, saves the choice and asks for the
 * in-game context. A released action button becomes a view event in HandleActionInput, and the
 * component, subscribed in Enter, acts on it in OnUICallback. The view reports itself left only
 * once its Outro clip has finished, so with an animator Hide returns before the screen is gone. On
 * the way out, Leave creates the initialization task and Run drives it.
 */
#include "game/ui/screens/controls/mobile_choose_controls_context.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/initialization_task.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"

namespace game {

ENGINE_TYPE(MobileChooseControlsVariables, MenuUIView) {}
ENGINE_TYPE(MobileChooseControlsView, UIScreenView) {}

void MobileChooseControlsVariables::OnStart() {
    MenuUIView::OnStart();
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &MobileChooseControlsVariables::HandleActionInput);
    Input().AddEventReceiver(UIInputType::ACTION_TWO, this, &MobileChooseControlsVariables::HandleActionInput);
}

// Acts on release only, so a press or a hold chooses nothing. Both actions share this handler:
// ACTION_ONE sends eClassicInput and the other registered type, ACTION_TWO, sends eTouchInput,
// with the device that chose.
bool MobileChooseControlsVariables::HandleActionInput(UIElement*, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::UP) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect);
    UIScreenFactory::MobileChooseControlsMenuViewInstance()->DispatchEvent(
        type == UIInputType::ACTION_ONE ? UIEventID::eClassicInput : UIEventID::eTouchInput, device);
    return true;
}

void MobileChooseControlsView::Show() {
    UIScreenView::Show();
    uiObject->GetComponent<MobileChooseControlsVariables>()->OnAnimationFinished.Add(
        this, &MobileChooseControlsView::OnAnimationFinished);
    PlayAnimation(uiObject->GetComponent<engine::Animator>(),
                  engine::ToInt(MobileChooseControlsVariables::eAnimationList::Intro));
    OnEntered();
}

void MobileChooseControlsView::Hide() {
    constexpr auto kOutro = MobileChooseControlsVariables::eAnimationList::Outro;
    // Without an animator no clip would report its end, so the handler for the end of Outro is
    // called directly and the view still closes.
    if (engine::Animator* animator = uiObject->GetComponent<engine::Animator>()) {
        PlayAnimation(animator, engine::ToInt(kOutro));
    } else {
        OnAnimationFinished(kOutro);
    }
}

void MobileChooseControlsView::OnAnimationFinished(MobileChooseControlsVariables::eAnimationList clip) {
    // The end of Intro or Initial changes nothing, so playing Initial below cannot close the view
    // a second time.
    if (clip == MobileChooseControlsVariables::eAnimationList::Outro) {
        // Back to the first pose, for the next time it is shown.
        PlayAnimation(uiObject->GetComponent<engine::Animator>(),
                      engine::ToInt(MobileChooseControlsVariables::eAnimationList::Initial));
        UIScreenView::Hide();
        OnLeft();
    }
}

framework::GFAsyncTaskPtr MobileChooseControlsComponent::Enter(std::uint32_t) {
    UIScreenFactory::MobileChooseControlsMenuViewInstance()->OnUIScreenViewEvent.Add(
        this, &MobileChooseControlsComponent::OnUICallback);
    return DoneTask();
}

framework::GFAsyncTaskPtr MobileChooseControlsComponent::Leave(std::uint32_t) {
    // The task is both returned to the caller and kept, because Run has to drive it.
    _initialization = std::make_shared<InitializationTask>(AsyncTaskMgr(), "SceneInitialization");
    return _initialization;
}

void MobileChooseControlsComponent::Run(float) {
    // Empty until Leave, so nothing runs here while the user is still choosing.
    if (_initialization) {
        _initialization->Run();
    }
}

void MobileChooseControlsComponent::OnUICallback(UIEventID eventId, const std::any& device) {
    if (eventId != UIEventID::eClassicInput && eventId != UIEventID::eTouchInput) {
        return;
    }
    User& user = *UISession::MainUser();
    const bool isTouch = eventId == UIEventID::eTouchInput;
    user.Options()->SetMobileControlType(isTouch ? eMobileControlType::Natural : eMobileControlType::Hardcore);
    // Touch also switches fielding to automatic; the classic choice leaves the stored fielding
    // type as it was.
    if (isTouch) {
        user.Options()->SetFieldingControlType(eFielderControlType::Automatic);
    }
    user.Options()->HasChoosenMobileInputType = true;
    // Saved before the transition is requested, and after the flag is set, so that the flag is
    // stored with the choice.
    user.SaveOptionsData();
    ContextMgr().RequestContextTransition(eGameFlowContext::eInGameContext, {}, device);
}

MobileChooseControlsContext::MobileChooseControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                         std::string_view uiLayerName, UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<MobileChooseControlsComponent>();
}

}  // namespace game
