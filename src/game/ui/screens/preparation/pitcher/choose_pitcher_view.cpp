/*
 * Runs the screen on which both starters are picked: it builds the two sides, sends each device's
 * input to its side and raises the continue event once both are ready. Presses, the countdown and
 * the opponent's picks all end in ChoosePitcherView::ContinueIfReady, whose latch lets the event
 * through once. Calls about the opponent act on the right side, while the left one is this
 * device's own when online. After continuing, the view also reports to the flow when both rosters
 * are set up and when they are synced.
 */
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"

#include <optional>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_component.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"

namespace game {

namespace {

constexpr int kPitcherCountdownSeconds = 15;

/// The opponent's choice of starter, made before this side's screen was up.
struct KeptOpponentChoice {
    // The row index, counted through rotation and bullpen, and whether it lies in the bullpen. It
    // is held globally because it can arrive before there is a view to take it; a later choice
    // replaces an earlier one.
    std::optional<std::pair<int, bool>> row;
};

}  // namespace

ENGINE_TYPE(ChoosePitcherMenuUIView, RosterVariables) {
    ENGINE_FIELD(_leftVariables);
    ENGINE_FIELD(_rightVariables);
}

ENGINE_TYPE(ChoosePitcherMenuUIController, MenuUIController) {}
ENGINE_TYPE(ChoosePitcherView, MenuBaseView) {}

// The left side is tried first, so it wins if both report the same device.
ChoosePitcherSideVariables* ChoosePitcherMenuUIView::GetSide(Device device) const {
    for (ChoosePitcherSideVariables* side : {_leftVariables, _rightVariables}) {
        if (side->SideDevice() == device) {
            return side;
        }
    }
    return nullptr;
}

// A computer's side is ready from BuildLists on, so against one only the player's choice is
// awaited.
bool ChoosePitcherMenuUIView::ReadyToAdvance() const {
    return _leftVariables->IsSideReady() && _rightVariables->IsSideReady();
}

void ChoosePitcherMenuUIView::OnEnable() {
    GlobalData::Instance()->ClearAutoFranchiseTimer();
}

void ChoosePitcherMenuUIView::BuildSides() {
    AddBars("ChoosePitcherScreenTitle");
    for (ChoosePitcherSideVariables* side : {_leftVariables, _rightVariables}) {
        side->BuildLists();
        side->OnChosenByPointer.Add(this, &ChoosePitcherMenuUIView::ContinueIfReady);
    }
    Input().AddEventReceiver(UIInputType::SELECT, this, &ChoosePitcherMenuUIView::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &ChoosePitcherMenuUIView::HandleActionOneInput);
    // Back goes to the controller, unlike the two inputs above, so the controller must be
    // initialised before the sides are built.
    Input().AddEventReceiver(UIInputType::BACK, Controller(), &UIController::HandleBackInput);
    // Set last, because OnUpdate and IsUp take it to mean that the rows exist and can be chosen.
    _isBuilt = true;
}

// With the automatic franchise on, both sides take their selected or highlighted pitcher without
// any input. The test of _isBuilt comes first, since there are no rows to take before that.
void ChoosePitcherMenuUIView::OnUpdate() {
    if (_isBuilt && !ReadyToAdvance() && GlobalData::Instance()->CheckConfigAutoFranchise(true)) {
        _leftVariables->SetSideReady();
        _rightVariables->SetSideReady();
        ContinueIfReady();
    }
}

// Asks the factory for the view and does nothing if there is none.
void ChoosePitcherMenuUIView::ContinueIfReady() const {
    if (ChoosePitcherView* view = UIScreenFactory::ChoosePitcherViewInstance()) {
        view->ContinueIfReady();
    }
}

bool ChoosePitcherMenuUIView::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                UIInputState state) {
    ChoosePitcherSideVariables* side = GetSide(device);
    if (state != UIInputState::DOWN || side == nullptr) {
        return false;
    }
    // Readiness is set before the check below, so the press that completes the pair also
    // continues.
    side->SetSideReady();
    ContinueIfReady();
    return true;
}

bool ChoosePitcherMenuUIView::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    const ChoosePitcherSideVariables* side = GetSide(device);
    if (state != UIInputState::DOWN || side == nullptr) {
        return false;
    }
    side->ToggleAttributesPanel();
    return true;
}

void ChoosePitcherMenuUIView::StartRankedTimer() {
    StartCountdown(kPitcherCountdownSeconds, "RPC_ChoosePitcher_");
}

// Only this device's side is forced. The right side becomes ready when the opponent's own choice
// arrives.
void ChoosePitcherMenuUIView::ForceSideReady() {
    _leftVariables->ForceSideReady();
}

void ChoosePitcherMenuUIView::EnableButtonColliders(bool isEnabled) const {
    _leftVariables->EnableButtonColliders(isEnabled);
    _rightVariables->EnableButtonColliders(isEnabled);
}

void ChoosePitcherMenuUIView::AskToQuit(Device device) {
    OfferToQuit(device, "RPC_ChoosePitcher_DisplayPopupSessionTerminated");
}

bool ChoosePitcherMenuUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                    UIInputState state) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    auto* screen = GetComponent<ChoosePitcherMenuUIView>();
    ChoosePitcherSideVariables* side = screen->GetSide(device);
    // A first press after choosing withdraws the choice and a second one leaves. Once the side's
    // roster is set up the choice can no longer be withdrawn, so Back goes straight on to leaving
    // or to the question, as it does for a device without a side.
    if (side != nullptr && side->IsSideReady() && !side->IsRosterInited()) {
        side->SetSideUnready();
        return true;
    }
    _screenView->OnBackSelected();
    if (MultiplayerManager::IsOnlineGame()) {
        screen->AskToQuit(device);
    } else {
        // The cast is to a reference and throws std::bad_cast if the screen is run by any other
        // component.
        dynamic_cast<ChoosePitcherComponent&>(*_component).RequestPrevContext();
    }
    return true;
}

void ChoosePitcherView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<ChoosePitcherMenuUIView>();
}

// The order matters: Init prepares the controller that BuildSides registers for Back, and
// BuildSides creates the rows that a kept choice is applied to.
void ChoosePitcherView::Display() {
    SetCommonBackgroundVisibility(true);
    _goingIntoGame = false;
    _menuVariables->Controller()->Init(_menuVariables, Component(), this);
    _menuVariables->BuildSides();
    OnEntered();
    if (RosterVariables::IsRankedHost()) {
        // The handler is added before the countdown starts, so its end cannot be missed.
        _menuVariables->OnTimerElapsed.Add(this, &ChoosePitcherView::OnRankedTimerElapsed);
        _menuVariables->StartRankedTimer();
    }
    // Taken out and cleared even when the game is not online, so an old choice cannot turn up on a
    // later display. A kept {7, true} with 5 rotation rows picks the third bullpen row and may
    // continue at once.
    const std::optional<std::pair<int, bool>> kept = std::exchange(engine::Global<KeptOpponentChoice>().row, {});
    if (kept && MultiplayerManager::IsOnlineGame()) {
        OnlineOpponentItemSelected(kept->first, kept->second);
    }
}

void ChoosePitcherView::Hide() {
    if (!_goingIntoGame) {
        MenuBaseView::Hide();
        return;
    }
    // On the way into the game the base class's Hide is handed to the wipe as its callback. The
    // qualified name matters: a plain Hide() would call this override again and start another
    // wipe.
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed,
                                                            engine::Bind(this, [this] { MenuBaseView::Hide(); }));
}

void ChoosePitcherView::KeepOpponentChoice(int highlightIndex, bool useBullpen) {
    engine::Global<KeptOpponentChoice>().row = {highlightIndex, useBullpen};
}

void ChoosePitcherView::ForgetOpponentChoice() {
    engine::Global<KeptOpponentChoice>().row.reset();
}

void ChoosePitcherView::ContinueIfReady() {
    // The latch is set only when both sides are ready, because && skips the exchange otherwise; an
    // early call costs nothing. It then stays set until AllowContinue.
    if (_menuVariables->ReadyToAdvance() && !std::exchange(_hasContinued, true)) {
        OnContinueSelected();
    }
}

// If the opponent's choice is still on its way, nothing continues here; its arrival makes the
// check again.
void ChoosePitcherView::OnRankedTimerElapsed() {
    Report(UIEventID::eClosePopups);
    ContinueIfReady();
}

// Only the ranked host starts a countdown in Display; here a value counted elsewhere is just
// shown.
void ChoosePitcherView::SetRankedTimerValue(int secondsRemaining) const {
    _menuVariables->SetRankedTimerVisibility(true);
    _menuVariables->SetRankedTimerValue(secondsRemaining);
}

void ChoosePitcherView::OnRankedTimerFinished() {
    // Forcing comes first, so that this side already counts as ready when the elapsed handler
    // checks.
    _menuVariables->ForceSideReady();
    OnRankedTimerElapsed();
}

void ChoosePitcherView::OnlineOpponentItemSelected(int highlightIndex, bool useBullpen) {
    // After continuing, a late pick is dropped: it would change the starter in the setup when the
    // rosters may already be built around the earlier one.
    if (!_hasContinued) {
        _menuVariables->RightVariables().OnlineOpponentItemSelected(highlightIndex, useBullpen);
        ContinueIfReady();
    }
}

// Reports only if the left side is set up as well; otherwise just the right side's flag is set.
void ChoosePitcherView::OpponentRostersInited() {
    _menuVariables->RightVariables().SetRosterInited();
    if (_menuVariables->LeftVariables().IsRosterInited()) {
        Report(UIEventID::eOnlineRostersInited);
    }
}

void ChoosePitcherView::UpdateOpponentRosterData(const std::string& positions, const std::string& playerIds) {
    if (!_menuVariables->RightVariables().UpdateOpponentRosterData(positions, playerIds)) {
        // The two devices would play different matches.
        DisplayPopupSessionTerminated();
        return;
    }
    // The synced event is reported from the barrier's callback, not as soon as this device has
    // taken the lineup.
    MultiplayerManager::NewBarrier(BarrierId::ChoosePitcherSyncRoster,
                                   engine::Bind(this, [this] { Report(UIEventID::eOnlineRostersSynced); }));
}

void ChoosePitcherView::DisplayPopupSessionTerminated() {
    Report(UIEventID::eOnlineWarningPopup);
    PreparationComponent::StopFriendlyConnection(GlobalData::eDisconnectionStatus::RequestedByHost);
}

}  // namespace game
