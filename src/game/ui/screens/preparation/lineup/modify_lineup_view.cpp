/*
 * Joins the two side panels into one screen and decides when it gives way to the match. Show sets
 * up the controller, has both sides build their lists and only then registers the input receivers;
 * each press is passed to the side that owns the device. When both sides are ready, either the
 * update or a message from the online opponent calls Advance, which lets the screen go on just
 * once. Hide then plays the way out, behind a closed wipe if the match comes next.
 */
#include "game/ui/screens/preparation/lineup/modify_lineup_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_side_variables.h"
#include "game/ui/screens/preparation/preparation_component.h"

namespace game {

namespace {

constexpr int kLineupCountdownSeconds = 30;
constexpr float kLineupOutroSeconds = 0.5f;

}  // namespace

ENGINE_TYPE(ModifyLineupVariables, RosterVariables) {
    ENGINE_FIELD(_leftVariables);
    ENGINE_FIELD(_rightVariables);
}

ENGINE_TYPE(ModifyLineupUIController, MenuUIController) {}
ENGINE_TYPE(ModifyLineupView, UIScreenView) {}

bool ModifyLineupVariables::ReadyToAdvance() const {
    return _leftVariables->IsSideReady() && _rightVariables->IsSideReady();
}

// The lists are built before the receivers are added, so that a press always finds rows to act on.
void ModifyLineupVariables::BuildSides() {
    using enum UIInputType;
    AddBars("ModifyLineupScreenTitle");
    _leftVariables->BuildLists();
    _rightVariables->BuildLists();
    GlobalData::Instance()->ClearAutoFranchiseTimer();
    for (const UIInputType input : {SELECT, START, ACTION_ONE, ACTION_TWO}) {
        Input().AddEventReceiver(input, this, &ModifyLineupVariables::HandleInput);
    }
    Input().AddEventReceiver(BACK, this, &ModifyLineupVariables::HandleBackInput);
}

// Both sides stay ready after the screen has begun to leave, so Advance may be called on many
// updates; its own flag lets only the first one through.
void ModifyLineupVariables::OnUpdate() {
    if (GlobalData::Instance()->CheckConfigAutoFranchise(true)) {
        _leftVariables->ForceSideReady();
        _rightVariables->ForceSideReady();
    }
    ModifyLineupView* view = UIScreenFactory::ModifyLineupViewInstance();
    if (view != nullptr && ReadyToAdvance()) {
        view->Advance();
    }
}

// The left side is asked first and wins if both report the same device. A device that plays
// neither side gets null, and its presses are ignored.
ModifyLineupSideVariables* ModifyLineupVariables::SideOf(Device device) const {
    for (ModifyLineupSideVariables* side : {_leftVariables, _rightVariables}) {
        if (side->SideDevice() == device) {
            return side;
        }
    }
    return nullptr;
}

bool ModifyLineupVariables::HandleInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    ModifyLineupSideVariables* side = SideOf(device);
    return state == UIInputState::DOWN && side != nullptr && side->HandlePress(type);
}

bool ModifyLineupVariables::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    ModifyLineupSideVariables* side = SideOf(device);
    // OnBackInput comes last because it acts as well as answers: it may undo readiness or a swap,
    // which must not happen on a release or behind the disconnect popup.
    if (state != UIInputState::DOWN || side == nullptr || App::M().Popup().IsControllerDisconnectPopupOpen() ||
        !side->OnBackInput()) {
        return false;
    }
    // Online, the controller answers the primary device with the offer to quit; in all other cases
    // the screen simply goes back.
    if (!Controller()->HandleBackInput(this, device, type, state)) {
        View()->OnBackSelected();
    }
    return true;
}

void ModifyLineupVariables::StartRankedTimer() {
    StartCountdown(kLineupCountdownSeconds, "RPC_ModifyLineup_");
}

// Only the left side is forced. Online, the right one belongs to the opponent and becomes ready
// through SetSideReadyForOnlineOpponent.
void ModifyLineupVariables::ForceSideReady() {
    _leftVariables->ForceSideReady();
}

void ModifyLineupVariables::EnableButtonColliders(bool enabled) const {
    _leftVariables->EnableButtonColliders(enabled);
    _rightVariables->EnableButtonColliders(enabled);
}

void ModifyLineupVariables::AskToQuit(Device device) {
    OfferToQuit(device, "RPC_ModifyLineup_DisplayPopupSessionTerminated");
}

bool ModifyLineupUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                               UIInputState state) {
    if (!framework::DeviceExt::IsPrimary(device) || !MultiplayerManager::IsOnlineGame()) {
        return false;
    }
    GetComponent<ModifyLineupVariables>()->AskToQuit(device);
    return true;
}

void ModifyLineupView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<ModifyLineupVariables>();
}

void ModifyLineupView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    // Cleared on every showing, or a screen that had once gone into a match could not advance
    // again and would leave through the wipe even when going back.
    _goingIntoGame = false;
    _menuVariables->Controller()->Init(_menuVariables, nullptr, this);
    _menuVariables->BuildSides();
    OnEntered();
    // Only the ranked host runs the countdown here.
    if (RosterVariables::IsRankedHost()) {
        _menuVariables->OnTimerElapsed.Add(this, &ModifyLineupView::OnRankedTimerElapsed);
        _menuVariables->StartRankedTimer();
    }
}

// Input stops first, so no press reaches the sides during the way out. Going back starts the outro
// at once; going into the match starts it from the wipe's callback.
void ModifyLineupView::Hide() {
    _menuVariables->Input().Suspend();
    if (!_goingIntoGame) {
        engine::StartRoutine(*this, FinishOutro());
        return;
    }
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(
        0.0f, BladeScreenWipe::eWipeState::Closed,
        engine::Bind(this, [this] { engine::StartRoutine(*this, FinishOutro()); }));
}

// OnLeft comes last, after the half second of outro and the base class's Hide, so the departure is
// not reported while the screen is still leaving.
engine::Routine ModifyLineupView::FinishOutro() {
    co_await engine::Seconds(kLineupOutroSeconds);
    UIScreenView::Hide();
    OnLeft();
}

void ModifyLineupView::Advance() {
    // The exchange returns the old value: the first call sees false and continues, and later ones
    // see true and do nothing.
    if (!std::exchange(_goingIntoGame, true)) {
        OnContinueSelected();
    }
}

// The message goes out before this end starts to leave, so both move on together.
void ModifyLineupView::AdvanceTogetherIfReady() {
    if (_menuVariables->ReadyToAdvance()) {
        MultiplayerManager::SendRPC("RPC_ModifyLineup_Advance");
        Advance();
    }
}

void ModifyLineupView::SaveLineupsForGame() const {
    _menuVariables->LeftVariables().SaveLineupsForGame();
    _menuVariables->RightVariables().SaveLineupsForGame();
}

void ModifyLineupView::OnRankedTimerElapsed() {
    DispatchEvent(UIEventID::eClosePopups, static_cast<UIScreenView*>(this));
}

void ModifyLineupView::SetSideReadyForOnlineOpponent() {
    _menuVariables->RightVariables().SetSideReady();
    AdvanceTogetherIfReady();
}

void ModifyLineupView::SetRankedTimerValue(int secondsRemaining) const {
    _menuVariables->SetRankedTimerVisibility(true);
    _menuVariables->SetRankedTimerValue(secondsRemaining);
}

// Popups are closed first, then this user's side is made ready. If the opponent is not ready yet,
// nothing more happens until his readiness arrives.
void ModifyLineupView::OnRankedTimerFinished() {
    OnRankedTimerElapsed();
    _menuVariables->ForceSideReady();
    AdvanceTogetherIfReady();
}

void ModifyLineupView::DisplayPopupSessionTerminated() {
    DispatchEvent(UIEventID::eOnlineWarningPopup, static_cast<UIScreenView*>(this));
    PreparationComponent::StopFriendlyConnection(GlobalData::eDisconnectionStatus::RequestedByHost);
}

}  // namespace game
