/*
 * Holds the scene side of the controls screen: the menu with its steppers and inputs, the view
 * that shows and hides it, and the segment a player opens to choose a scheme. OnStart registers
 * the inputs, and SetVariableData names the device that may leave the screen. Ends of clips arrive
 * at the menu as numbers and are raised as an event, by which a closing segment learns when to
 * destroy itself. BACK picks its destination from whichever flow currently has the controls open.
 */
#include "game/ui/screens/controls/controls_view.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/main_flow.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

using ControlsPlayerPanel = ControlsVariables::PlayerPanel;

ENGINE_TYPE(ControlsPlayerPanel) {
    ENGINE_FIELD(panel);
    ENGINE_FIELD(segmentAnchor);
    ENGINE_FIELD(prompt);
}

ENGINE_TYPE(ControlsVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_tabSteppers);
    ENGINE_FIELD(_pageSteppers);
    ENGINE_FIELD(LtPrompt);
    ENGINE_FIELD(RtPrompt);
    ENGINE_FIELD(controlsPlayer1);
    ENGINE_FIELD(controlsPlayer2);
}

ENGINE_TYPE(ControlsMenuUserControlPopupSegmentView, SegmentUIView) {
    ENGINE_FIELD(controlChangeStepper);
    ENGINE_FIELD(playerLabel);
    ENGINE_FIELD(playerNumberLabel);
}

ENGINE_TYPE(ControlInformation, engine::Component) {
    ENGINE_FIELD(index);
    ENGINE_FIELD(Platform);
    ENGINE_FIELD(Scheme);
    ENGINE_FIELD(ControlType);
}

ENGINE_TYPE(M_ControlsVariables, engine::Component) {
    ENGINE_FIELD(controlPages);
    ENGINE_FIELD(controlPageHighlights);
    ENGINE_FIELD(ResetBreadcrumbTrail);
    type.Method("ActivatePage", &M_ControlsVariables::ActivatePage);
}

ENGINE_TYPE(ControlsView, UIScreenView) {}
ENGINE_TYPE(ControlsStepper, TabStepperUIView) {}

void ControlsVariables::OnCreate() {
    // The title bar is optional: without an anchor none is built, and the steppers are still set
    // up.
    if (_titleBarAnchor) {
        App::V()
            .Segment()
            .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)
            ->Init("TitlebarControls", UISession::GameMode() != eGameMode::None);
    }
    for (TabStepperUIView* tabs : _tabSteppers) {
        tabs->handleAnyInput = true;
    }
    for (UIButtonStepper* pages : _pageSteppers) {
        pages->InitWithoutModel(nullptr);
        pages->handleAnyInput = true;
    }
}

void ControlsVariables::OnStart() {
    MenuUIView::OnStart();
    Init(UIScreenFactory::ControlsViewInstance());
    Input().AddEventReceiver(UIInputType::BACK, this, &ControlsVariables::HandleBackInput);
    Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, this, &ControlsVariables::HandleTriggerInput);
    Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, this, &ControlsVariables::HandleTriggerInput);
}

void ControlsVariables::SetVariableData(Device device) {
    // Kept for HandleBackInput, which turns away every other device; the steppers are given the
    // same device so that both agree on who drives the screen.
    _drivingDevice = device;
    for (TabStepperUIView* tabs : _tabSteppers) {
        tabs->SetDevice(device);
    }
    for (UIButtonStepper* pages : _pageSteppers) {
        pages->SetDevice(device);
    }
}

// Puts every page stepper back to its first value, 0; ActivatePage calls this when it switches
// pages.
void ControlsVariables::ResetBreadcrumbs() const {
    for (UIButtonStepper* pages : _pageSteppers) {
        pages->SetValue(0, true);
    }
}

void ControlsVariables::OnAnimationCallback(int id) {
    // The id is cast unchecked, so the numbers set in the animation clips must match the values of
    // eUserControlPopupAnimationList. Listeners are told before the base class handles the
    // callback.
    OnUserControlPopupAnimFinished.Raise(static_cast<eUserControlPopupAnimationList>(id));
    MenuUIView::OnAnimationCallback(id);
}

bool ControlsVariables::HandleTriggerInput(UIElement*, Device, UIInputType type, UIInputState state) {
    const bool isLeft = type == UIInputType::TRIGGER_LEFT;
    // The click animation belongs to the release; any other state plays the sounds instead. The
    // input counts as handled either way.
    if (state == UIInputState::UP) {
        MenuUtils::PlayUnlessCurrent(isLeft ? LtPrompt : RtPrompt, "Click");
    } else {
        UISound::Play(UISound::SoundType::eSelect,
                      isLeft ? UISound::SoundEvent::eIncrease : UISound::SoundEvent::eDecrease);
        UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric);
    }
    return true;
}

bool ControlsVariables::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    using PauseContext = PauseMenuFlowContextMgr::ContextUid;
    // Only a fresh press by the driving device counts, and not while the controller-disconnect
    // popup is open. If player one drives, BACK from player two returns false here and changes
    // nothing.
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || state != UIInputState::DOWN || device != _drivingDevice) {
        return false;
    }
    PauseMenuFlowContextMgr& pauseFlow = MainFlow::System().GetContextMgr<PauseMenuFlowContextMgr>();
    if (MainFlow::Current() == eGameFlowContext::eControlsContext) {
        // Opened from the settings, the controls give the player back to them; from the hub, to the hub.
        const bool isFromSettings = MainFlow::Get()->PreviousContextUid() == eGameFlowContext::eSettingsContext;
        // The main flow is asked first, and the pause flow only if the main flow is not in the
        // controls context. If neither has the controls open, the method returns false before
        // input is suspended.
        MainFlow::Get()->RequestContextTransition(
            isFromSettings ? eGameFlowContext::eSettingsContext : eGameFlowContext::eTileMainMenuContext, {}, device);
    } else if (pauseFlow.CurrentContextUid() == PauseContext::eControlsInGameContext) {
        pauseFlow.RequestContextTransition(PauseContext::ePauseMenuContext, {}, device);
        // The flag is raised only if a pause component exists at this moment; otherwise it is set
        // to false, which also clears an earlier true.
        PauseComponent::SkipPauseEntryBarrier() = PauseComponent::Instance() != nullptr;
    } else {
        return false;
    }
    View()->OnBackSelected();
    // A transition has been requested by now, so input stops here to keep a second press from
    // requesting another.
    Input().Suspend();
    return true;
}

void ControlsView::Show() {
    UIScreenView::Show();
    // The common background appears only while a game mode is set, whereas Hide turns it off
    // whatever the mode.
    SetCommonBackgroundVisibility(UISession::GameMode() != eGameMode::None);
    OnEntered();
}

void ControlsView::Hide() {
    SetCommonBackgroundVisibility(false);
    UIScreenView::Hide();
    OnLeft();
}

void ControlsMenuUserControlPopupSegmentView::Initialize(bool isPlayerOne) {
    // Must be false from the start, or the end of a hide clip could destroy a segment that has
    // just opened.
    PlayingCloseAnim = false;
    playerLabel->SetKey(isPlayerOne ? "PLAYER_1" : "PLAYER_2");
    playerNumberLabel->SetKey(isPlayerOne ? "P1" : "P2");
}

void ControlsMenuUserControlPopupSegmentView::OnPanelAnimationFinished(
    ControlsVariables::eUserControlPopupAnimationList clip) {
    // The menu raises one event for all its listeners, so the clip alone is not enough: a segment
    // that is still open ignores a Hide that ends on the other player's panel.
    if (PlayingCloseAnim && clip == ControlsVariables::eUserControlPopupAnimationList::Hide) {
        engine::Destroy(&GetNode());
    }
}

void M_ControlsVariables::ActivatePage(PageType page) const {
    // Exactly the page whose index equals the value is left on. With three pages and a value of 1,
    // pages 0 and 2 go off and 1 comes on, and the highlights follow. A value beyond the last page
    // turns them all off.
    for (int index = 0; index < std::ssize(controlPages); ++index) {
        controlPages[index]->SetActive(index == engine::ToInt(page));
        // Read with at(), so there must be at least as many highlights as pages.
        controlPageHighlights.at(index)->SetActive(index == engine::ToInt(page));
    }
    if (ResetBreadcrumbTrail) {
        ResetBreadcrumbTrail->ResetBreadcrumbs();
    }
}

}  // namespace game
