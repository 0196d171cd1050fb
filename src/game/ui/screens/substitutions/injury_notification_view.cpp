/*
 * Presents an injured player beside the proposed substitute and turns the answer into a navigation
 * event. Show and CompleteCreation each meet the online peer at a barrier, and buttons can answer
 * only after the second meeting. SetPlayerSelectionMenu takes the driving device from the request,
 * which decides whether buttons appear here at all. For a local user, a routine then waits for
 * released buttons before it subscribes to presses; a lost controller undoes that, and a returned
 * one takes the notice over.
 */
#include "game/ui/screens/substitutions/injury_notification_view.h"

#include <fmt/core.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_assets.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

ENGINE_TYPE(INGAME_InjuryInfoVariables, MenuUIView) {
    ENGINE_FIELD(description);
    ENGINE_FIELD(injuredName);
    ENGINE_FIELD(subName);
    ENGINE_FIELD(injuredPortrait);
    ENGINE_FIELD(injuredTeamLogo);
    ENGINE_FIELD(subPortrait);
    ENGINE_FIELD(subTeamLogo);
    ENGINE_FIELD(buttonsContainer);
    ENGINE_FIELD(promptBar);
    type.Method("OnAcceptButtonPress", &INGAME_InjuryInfoVariables::OnAcceptButtonPress);
    type.Method("OnRejectButtonPress", &INGAME_InjuryInfoVariables::OnRejectButtonPress);
}

ENGINE_TYPE(InGameInjuryNotificationView, UIScreenView) {}

void InGameInjuryNotificationView::ResolveAssets() {
    // SetPlayerSelectionMenu and TakeOverBy use Variables unchecked, so this has to find the
    // component before either runs.
    Variables = uiObject->GetComponent<INGAME_InjuryInfoVariables>();
}

void InGameInjuryNotificationView::Show() {
    UIScreenView::Show();
    HoldPromptsOf(*this, DrivingDevice);
    // Cleared on each showing, so that a controller change before the second meeting cannot arm
    // the buttons early.
    _isReadyForInput = false;
    // Read once and kept, so that both barriers of one showing are met or skipped alike.
    _skipMultiplayerBarriers = !PauseFlow::IsShownOnBothPeers();
    PauseFlow::MeetPeer(*this, BarrierId::ShowMenu, _skipMultiplayerBarriers, [this] { OnEntered(); });
}

void InGameInjuryNotificationView::CompleteCreation() {
    // The notice has no intro to wait for.
    PauseFlow::MeetPeer(*this, BarrierId::InitializeMenuInput, _skipMultiplayerBarriers, [this] {
        // DrivingDevice is read when the peers have met, not when the wait began, so a takeover in
        // between is respected.
        _isReadyForInput = true;
        if (framework::DeviceExt::IsLocalUser(DrivingDevice)) {
            _enableInput = engine::StartRoutine(*this, EnableInputOnceReleased());
        }
    });
}

void InGameInjuryNotificationView::Hide() {
    LetGoOfPrompts(*this);
    UIScreenView::Hide();
    OnLeft();
}

// The request must carry both players, as they are dereferenced at once. The device stored here
// also decides who may answer.
void InGameInjuryNotificationView::SetPlayerSelectionMenu(const SubstitutionRequest& injury, eTeam team,
                                                          eZarvoTeamPosition injuredPosition) {
    const PlayerData& injured = *injury.Injured;
    const PlayerData& sub = *injury.SuggestedSub;
    DrivingDevice = injury.device;
    HoldPromptsOf(*this, DrivingDevice);
    SetCommonBackgroundVisibility(false);
    // A player without an injury record leaves the description label untouched.
    if (const std::shared_ptr<PlayerInjury> hurt =
            Setup().GetPlayerInjury(Match().GetPlayerSide(injured.Id()), injured.Id())) {
        SetLabel(Variables->description, hurt->GetShortGeneralDescription());
    }
    SetLabel(Variables->injuredName,
             fmt::format("{} {} {}", ZarvoTeamPositionExt::GetPositionShortName(injuredPosition), injured.FirstName(),
                         injured.LastName()));
    SetLabel(Variables->subName, sub.FirstName() + " " + sub.LastName());
    SetPicture(Variables->injuredPortrait, TeamAssets::GetPlayerPictureFor(injured.Id(), team));
    SetPicture(Variables->subPortrait, TeamAssets::GetPlayerPictureFor(sub.Id(), team));
    SetPicture(Variables->injuredTeamLogo, ClubLogo(team));
    SetPicture(Variables->subTeamLogo, ClubLogo(team));
    SetShown(Variables->buttonsContainer, framework::DeviceExt::IsLocalUser(DrivingDevice));
    SetShown(Variables->promptBar, framework::DeviceExt::IsLocalUser(DrivingDevice));
    PressBarFor(DrivingDevice);
    // Only a notice driven by a local user listens for lost and returned controllers.
    if (framework::DeviceExt::IsLocalUser(DrivingDevice)) {
        Variables->Controller()->SetUserDevice(DrivingDevice);
        Variables->Controller()->Init(Variables, nullptr, this);
        Variables->OnControllerLost.Add(this, &InGameInjuryNotificationView::DisableInput);
        Variables->OnControllerReturned.Add(this, &InGameInjuryNotificationView::TakeOverBy);
    }
}

void INGAME_InjuryInfoVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    MenuUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    if (isShown) {
        OnControllerLost.Raise();
    } else {
        // When the dialog closes, the argument is the device that carries on, and TakeOverBy makes
        // it the driving one.
        OnControllerReturned.Raise(lostDevice);
    }
}

engine::Routine InGameInjuryNotificationView::EnableInputOnceReleased() {
    // All conditions must hold in the same check. If Select is still down from the press that
    // opened the notice, the wait goes on until it is up, and only a new press counts.
    co_await engine::Until([this] {
        using InputUtils::eInput;
        const InputManagerAbstractionLayer* input = InputManagerAbstractionLayer::Instance();
        return Variables && uiObject->IsActiveInHierarchy() && input != nullptr &&
               !input->GetButton(InputUtils::GetInputName(eInput::UI_Select, DrivingDevice)) &&
               !input->GetButton(InputUtils::GetInputName(eInput::UI_Back, DrivingDevice));
    });
    // Removing first keeps a single subscription however often input is armed, so one press
    // dispatches one event.
    Variables->OnButtonPress.RemoveAll(this);
    Variables->OnButtonPress.Add(this, &InGameInjuryNotificationView::OnButtonPress);
}

void InGameInjuryNotificationView::DisableInput() {
    // The wait is stopped as well as the subscription, or it could finish later and subscribe
    // again.
    _enableInput.Stop();
    if (Variables) {
        Variables->OnButtonPress.RemoveAll(this);
    }
}

void InGameInjuryNotificationView::TakeOverBy(Device device) {
    // A notice driven by the opponent or the AI cannot be taken over here, nor can a local one
    // pass to a device that is not local.
    if (!framework::DeviceExt::IsLocalUser(DrivingDevice) || !framework::DeviceExt::IsLocalUser(device)) {
        return;
    }
    // Ends any wait on the old device's buttons before the device changes.
    DisableInput();
    DrivingDevice = device;
    HoldPromptsOf(*this, device);
    PressBarFor(device);
    SetPrimaryDevice(device);
    Variables->Controller()->SetUserDevice(device);
    Variables->SetControllerIndex(device);
    Variables->ResetButtonSelection(device);
    // Before the peers have met, nothing is armed here; the callback in CompleteCreation does it
    // for the new device.
    if (_isReadyForInput) {
        _enableInput = engine::StartRoutine(*this, EnableInputOnceReleased());
    }
}

void InGameInjuryNotificationView::PressBarFor(Device device) const {
    // The bar's prompt answers as the key of the person who answers the notice, who need not be the main user.
    if (NavbarManager* bar =
            Variables->promptBar ? Variables->promptBar->GetComponentInChildren<NavbarManager>(true) : nullptr) {
        bar->PressFor(device);
    }
}

void InGameInjuryNotificationView::CloseInjuryNotification() {
    // Raises the event that a local acceptance raises. With a local or AI driver the call does
    // nothing.
    if (DrivingDevice == Device::NetworkDevice) {
        DispatchEvent(UIEventID::eNavContinue, DrivingDevice);
    }
}

}  // namespace game
