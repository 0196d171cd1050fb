/*
 * Lets each local player open a panel, change the control scheme in it and close it, then saves
 * the result when the screen is left. Enter binds the shared view to this component and listens
 * for SELECT, which HandleSelectInput passes to TogglePanel. Opening builds a segment whose
 * stepper reports changes back here; closing only lets go of the segment, which destroys itself
 * once the menu reports the end of the hide clip. A changed value sets _aSettingHasChanged, and
 * Leave writes the profiles only if that flag is set.
 */
#include "game/ui/screens/controls/controls_context.h"

#include "engine/animation/animator.h"
#include "game/save/session.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/controls/controls_debug_menu.h"
#include "game/ui/screens/options/gameplay_option_models.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

namespace {

/// The developers' page of the screen, while it is entered.
ControlsDebugMenu& ControlsPage() {
    // Made at the first call and kept until the program ends, so Enter and Leave work on the same
    // page.
    static ControlsDebugMenu page;
    return page;
}

}  // namespace

namespace {

const auto kControlsEntry =
    GameFlowContextEntry::Of<ControlsContext>(eGameFlowContext::eControlsContext, UIScreenID::eControls);

}  // namespace

ControlsContext::ControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                 UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ControlsComponent>();
}

ControlsInGameContext::ControlsInGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ControlsComponent>();
}

ControlsComponent::ControlsComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

Device ControlsComponent::GetDevice() {
    // Only the driving device may leave the screen, so it must be one that a player holds.
    const Device* given = Context().UserDataAs<Device>();
    // Absent user data and an invalid device both end in the device model's default.
    return given != nullptr && framework::DeviceExt::IsValid(*given) ? *given : App::M().Device().Default();
}

framework::GFAsyncTaskPtr ControlsComponent::Enter(std::uint32_t actionTaskUid) {
    View = UIScreenFactory::ControlsViewInstance();
    ControlsVariables& menu = *View->Menu();
    menu.Controller()->Init(&menu, this, View);
    // The menu stores this device and accepts BACK from it alone, so it has to be set on every
    // entry.
    menu.SetVariableData(GetDevice());
    // Opened from the pause menu of the second person at this machine, the screen is his, in his keys.
    HoldPromptsOf(*View, GetDevice());
    if (!framework::DeviceExt::IsValid(App::M().Device().Secondary())) {
        MenuUtils::PlayUnlessCurrent(menu.controlsPlayer2.prompt, "Lock");
    }
    ControlsPage().CreateDebugMenu();
    // Cleared on every entry, so that a change saved on an earlier visit does not cause another
    // save on leaving.
    _aSettingHasChanged = false;
    menu.Input().AddEventReceiver(UIInputType::SELECT, this, &ControlsComponent::HandleSelectInput);
    _rankedTimer.Start();
    return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr ControlsComponent::Leave(std::uint32_t actionTaskUid) {
    ControlsPage().DestroyDebugMenu();
    SaveSettings();
    LetGoOfPrompts(*View);
    ControlsVariables& menu = *View->Menu();
    MenuUtils::PlayUnlessCurrent(menu.controlsPlayer1.panel, "hide");
    if (framework::DeviceExt::IsValid(App::M().Device().Secondary())) {
        MenuUtils::PlayUnlessCurrent(menu.controlsPlayer2.panel, "hide");
    }
    _rankedTimer.Stop();
    return MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
}

// With no change made, neither the profiles nor the match are touched; users without a profile are
// passed over.
void ControlsComponent::SaveSettings() const {
    if (!_aSettingHasChanged) {
        return;
    }
    for (const std::shared_ptr<User>& user : Session::Current().Users()) {
        if (user->Profile()) {
            user->SaveOptionsData();
        }
    }
    FielderControlSchemeModel::ApplyToMatch();
}

// The result tells whether the player's panel is open afterwards: true after opening, false after
// closing, and as before if TogglePanel ignored the press. A device that is neither primary nor
// secondary is refused.
bool ControlsComponent::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || state != UIInputState::DOWN) {
        return false;
    }
    const bool isPlayerOne = framework::DeviceExt::IsPrimary(device);
    if (!isPlayerOne && !framework::DeviceExt::IsSecondary(device)) {
        return false;
    }
    engine::Ref<Segment>& segment = isPlayerOne ? p1ControlSegement : p2ControlSegement;
    TogglePanel(isPlayerOne ? View->Menu()->controlsPlayer1 : View->Menu()->controlsPlayer2, segment, device);
    return segment != nullptr;
}

void ControlsComponent::TogglePanel(const ControlsVariables::PlayerPanel& player, engine::Ref<Segment>& segment,
                                    Device device) {
    const bool isMoving = MenuUtils::IsInState(player.panel, "show") || MenuUtils::IsInState(player.panel, "hide");
    // A press during a running clip is dropped. With "show" at 0.4 of its length nothing happens;
    // at 1.0 or beyond the clip is over and the press closes the panel.
    if (isMoving && player.panel->GetComponent<engine::Animator>()->CurrentState().normalizedTime < 1.0f) {
        return;
    }
    if (segment) {
        // The mark must be set before the reference is cleared, because the segment stays in the
        // scene through the hide clip and removes itself at its end only if marked. Its stepper is
        // suspended at once, so it takes no input while closing.
        segment->PlayingCloseAnim = true;
        segment->controlChangeStepper->Input().Suspend();
        segment = nullptr;
    } else {
        segment = CreateControlPopupSegment(player.segmentAnchor, device);
    }
    MenuUtils::PlayUnlessCurrent(player.panel, segment ? "show" : "hide");
    UISound::Play(UISound::SoundType::eSelect);
}

ControlsComponent::Segment* ControlsComponent::CreateControlPopupSegment(engine::Node* anchor, Device device) {
    Segment* segment = App::V().Segment().Instantiate<Segment>(eElementID::ControlsMenuUserControlPopupSegment, anchor);
    segment->Initialize(framework::DeviceExt::IsPrimary(device));
    View->Menu()->OnUserControlPopupAnimFinished.Add(segment, &Segment::OnPanelAnimationFinished);

    UIButtonStepper& stepper = *segment->controlChangeStepper;
    UIController* controller = stepper.Controller();
    stepper.SetDevice(device);
    stepper.handleAnyInput = true;
    controller->SetUserDevice(device);
    controller->Init(&stepper, this, View);
    // Each change is saved through the controller at once, but the users' options data waits for
    // SaveSettings, which the flag enables.
    stepper.OnValueChanged.Add(controller, engine::Bind(this, [this, controller](const UIElementValue*) {
                                   _aSettingHasChanged = true;
                                   controller->Save();
                               }));
    return segment;
}

}  // namespace game
