/*
 * Runs the screen that asks for classic or touch input, from its opening clip to its closing one.
 * The script turns a released action button into an event of the view, and passes the end of each
 * clip back to it. Show starts Intro and counts the screen as entered at once, while Hide only
 * starts Outro and leaves the rest to OnAnimationFinished.
 */
#include "game/ui/screens/controls/mobile_choose_controls_view.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "game/ui/framework/views/ui_screen_factory.h"

namespace game {

ENGINE_TYPE(MobileChooseControlsVariables, MenuUIView) {}
ENGINE_TYPE(MobileChooseControlsView, UIScreenView) {}

void MobileChooseControlsVariables::OnStart() {
    MenuUIView::OnStart();
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &MobileChooseControlsVariables::HandleActionInput);
    Input().AddEventReceiver(UIInputType::ACTION_TWO, this, &MobileChooseControlsVariables::HandleActionInput);
}

bool MobileChooseControlsVariables::HandleActionInput(UIElement*, Device device, UIInputType type, UIInputState state) {
    // Only a release counts; other states return false and send nothing.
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
    if (engine::Animator* animator = uiObject->GetComponent<engine::Animator>()) {
        PlayAnimation(animator, engine::ToInt(kOutro));
    } else {
        // With no animator there is no clip to wait for, so closing finishes at once.
        OnAnimationFinished(kOutro);
    }
}

void MobileChooseControlsView::OnAnimationFinished(MobileChooseControlsVariables::eAnimationList clip) {
    if (clip == MobileChooseControlsVariables::eAnimationList::Outro) {
        // Back to the first pose, for the next time it is shown.
        PlayAnimation(uiObject->GetComponent<engine::Animator>(),
                      engine::ToInt(MobileChooseControlsVariables::eAnimationList::Initial));
        // The base Hide waits until here so that the Outro can be seen first.
        UIScreenView::Hide();
        OnLeft();
    }
}

}  // namespace game
