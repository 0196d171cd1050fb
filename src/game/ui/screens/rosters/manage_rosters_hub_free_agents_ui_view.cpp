/*
 * Builds the two lists of the free agents screen, keeps track of the row under the cursor and
 * turns input into events for the view. The view hands in records through InitReserves and
 * InitFreeAgents; both go to FillList, which prepares the first row and lets FillRows make the
 * rest over several frames. Select and row clicks meet in RequestSwap, which changes no roster
 * itself but dispatches a release or signing event. The steppers write to the shared position and
 * pool models, and SyncSteppers copies the models back into the steppers. The flag set by
 * EnableButtonColliders closes the lists, the steppers, Back and the triggers while input is off.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_ui_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/device.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_view.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/screens/season_transition/season_settings_models.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(ManageRostersHubFreeAgentsUIView, SubstitutionBaseVariables) {
    ENGINE_FIELD(_teamTitle);
    ENGINE_FIELD(_reservesListTitle);
    ENGINE_FIELD(_freeAgentsListTitle);
    ENGINE_FIELD(_reservesHeader);
    ENGINE_FIELD(_freeAgentsHeader);
    ENGINE_FIELD(_reservesRowTemplate);
    ENGINE_FIELD(_freeAgentsRowTemplate);
    ENGINE_FIELD(_positionStepper);
    ENGINE_FIELD(_freeAgentStepper);
}

ENGINE_TYPE(ManageRostersHubFreeAgentsUIController, MenuUIController) {}

// The order of this start and the first filling of the lists is not fixed, so the code below
// checks what is already there instead of assuming an empty screen.
void ManageRostersHubFreeAgentsUIView::OnStart() {
    SubstitutionBaseVariables::OnStart();
    if (_titleBarAnchor) {
        if (auto* titleBar = SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar,
                                                                                        _titleBarAnchor)) {
            titleBar->InitWithPath("TitlebarManageRosters", "TitlebarManageRostersHubFreeAgents");
        }
    }
    if (_songBarAnchor) {
        SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    ShowRightAttributeCard();
    const Device primary = App::M().Device().Primary();
    SetControllerIndexForButtons(primary);
    ResetButtonSelection(primary);
    // The handlers are bound to the controller of this screen; with a controller of another type
    // none of these five inputs is registered here.
    if (auto* controller = dynamic_cast<ManageRostersHubFreeAgentsUIController*>(Controller())) {
        using C = ManageRostersHubFreeAgentsUIController;
        Input().AddEventReceiver(UIInputType::SELECT, controller, &C::HandleSelectInput);
        Input().AddEventReceiver(UIInputType::BACK, controller, &C::HandleBackInput);
        Input().AddEventReceiver(UIInputType::ACTION_ONE, controller, &C::HandleActionOneInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, controller, &C::HandleTriggerLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, controller, &C::HandleTriggerRightInput);
    }
    // Until the lists are filled their template rows are hidden.
    for (auto [rowTemplate, isFilled] : {std::pair{_reservesRowTemplate.Get(), _reservesInitialized},
                                         std::pair{_freeAgentsRowTemplate.Get(), _freeAgentsInitialized}}) {
        // The template doubles as row 0 of a filled list, so hiding it after an early Init call
        // would take the first player off the screen.
        if (rowTemplate != nullptr && !isFilled) {
            rowTemplate->GetNode().SetActive(false);
        }
    }
    // Both steppers start from the models, which live outside this screen, and so open on the
    // values the models currently hold.
    TeamPositionModel& positions = App::M().TeamPosition();
    FreeAgentsModel& pools = App::M().FreeAgents();
    for (auto [stepper, data, index] :
         {std::tuple{_positionStepper.Get(), positions.GetCommonDataArray(), positions.GetValueIndex()},
          std::tuple{_freeAgentStepper.Get(), pools.GetCommonDataArray(), pools.GetValueIndex()}}) {
        if (stepper == nullptr) {
            continue;
        }
        stepper->SetData(std::move(data));
        stepper->SetIsLooping(true);
        stepper->Init(_view.Get());
        // A negative index, as from a model without a current value, is shown as entry 0.
        stepper->SetValue(std::max(index, 0), false);
        stepper->handleAnyInput = true;
    }
    // The handlers are added after the starting values are set, so an event raised while setting
    // them cannot reach the models.
    if (_positionStepper) {
        _subscriptions.Add(_positionStepper->OnStepperEvent, this,
                           &ManageRostersHubFreeAgentsUIView::HandlePositionStep);
    }
    if (_freeAgentStepper) {
        _subscriptions.Add(_freeAgentStepper->OnStepperEvent, this,
                           &ManageRostersHubFreeAgentsUIView::HandleFreeAgentStep);
        // The arrows show once the pools are there.
        _freeAgentStepper->ShowTriggers(_view && _view->IsDataLoaded());
    }
    if (UICameraController* cursor = UIKitExtensions::GetController(ControllerIndex())) {
        _subscriptions.Add(cursor->OnCurrentSelectionChanged, this,
                           &ManageRostersHubFreeAgentsUIView::HandleCurrentSelectionChanged);
    }
}

void ManageRostersHubFreeAgentsUIView::OnDestroy() {
    // The handlers hold a pointer to this object, so they go before the base class takes its part
    // down.
    _subscriptions.Clear();
    SubstitutionBaseVariables::OnDestroy();
}

// Covers the case where OnStart ran before the pools were built; PrepareScreen calls this once
// they are there.
void ManageRostersHubFreeAgentsUIView::ShowSteppers() {
    if (_freeAgentStepper) {
        _freeAgentStepper->ShowTriggers(true);
    }
}

// Steps are refused without a view, while the lists are closed, while input is suspended and while
// the popup for a lost controller is open.
bool ManageRostersHubFreeAgentsUIView::StepsAllowed() {
    return _view && _buttonCollidersEnabled && !Input().Suspended() && !_view->IsControllerDisconnected();
}

void ManageRostersHubFreeAgentsUIView::HandlePositionStep(StepperEvent event) {
    if (event == StepperEvent::NONE) {
        return;
    }
    // A step while a question is open would change the list under it; the stepper then shows the model again.
    if (StepsAllowed()) {
        App::M().TeamPosition().HandleStepperEvent(event);
        // The position is read from the model when the list is filtered, so the model has to be
        // stepped before the refresh.
        _view->RefreshFreeAgents();
    }
    StartRoutine(SyncSteppers());
}

void ManageRostersHubFreeAgentsUIView::HandleFreeAgentStep(StepperEvent event) {
    if (event == StepperEvent::NONE) {
        return;
    }
    if (StepsAllowed()) {
        FreeAgentsModel& pools = App::M().FreeAgents();
        pools.HandleStepperEvent(event);
        // Unlike the position, the pool type is also kept in the component, and RefreshFreeAgents
        // reads it from there. Stepping the model alone would leave the list on the old pool.
        if (ManageRostersHubFreeAgentsComponent* component = _view->FreeAgentsComponent()) {
            component->SetCurrentFreeAgentsType(pools.GetValue());
        }
    }
    StartRoutine(SyncSteppers());
}

// Makes the models the authority over what the steppers show. If a step from entry 2 to 3 is
// refused, the stepper may stand on 3 while the model still says 2; a frame later it is put back
// on 2. After an accepted step both agree and the call changes nothing visible.
engine::Routine ManageRostersHubFreeAgentsUIView::SyncSteppers() {
    // After the stepper's own step, whichever of the two listeners came first.
    co_await engine::NextFrame();
    if (_positionStepper) {
        _positionStepper->SetValue(std::max(App::M().TeamPosition().GetValueIndex(), 0), false);
    }
    if (_freeAgentStepper) {
        _freeAgentStepper->SetValue(std::max(App::M().FreeAgents().GetValueIndex(), 0), false);
    }
}

// The view passes true while the cursor is in the free agents list. Both steppers belong to that
// list, so both light up together.
void ManageRostersHubFreeAgentsUIView::FocusTypeStepper(bool focused) const {
    for (UIButtonStepper* stepper : {_positionStepper.Get(), _freeAgentStepper.Get()}) {
        if (stepper != nullptr) {
            stepper->SetIndicatorState(StepperEvent::NEXT, focused ? UIButtonStepper::StepperIndicatorState::eActive
                                                                   : UIButtonStepper::StepperIndicatorState::eInactive);
        }
    }
}

// The numbers come from the view's records and not from the rows, so a pool of 320 reads 320 even
// while its first rows are still being made.
void ManageRostersHubFreeAgentsUIView::ShowCounts(int reserves, int freeAgents) const {
    SetLabel(_reservesListTitle, fmt::format("{} ({})", engine::Localize("ManageRostersReservesListTitle"), reserves));
    SetLabel(_freeAgentsListTitle, fmt::format("{} ({})", engine::Localize("SignablePlayersTitle"), freeAgents));
}

// Replaces the rows of one list. The earlier fill is stopped first, since it would go on adding
// rows for the old records to the new list. The cursor's place is noted before the rows go,
// because the pointer to the old row is cleared and cannot be asked afterwards.
void ManageRostersHubFreeAgentsUIView::FillList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records) {
    // The list is told by its address, so callers must pass one of the two member lists
    // themselves; a copy would be taken for the free agents.
    const bool isReserves = &rows == &_reservesRows;
    (isReserves ? _reservesFill : _freeAgentsFill).Stop();
    StoreControllerIndex(engine::ToInt(App::M().Device().Primary()));
    const bool wasHere = HoldsRow(rows, CurrentHighlightedRow);
    // Selection changes caused by removing and making rows are ignored while this is set, so the
    // panels do not follow half-built lists.
    _buildingRows = true;
    // The rows are made anew: nothing may point at the old ones.
    if (wasHere) {
        CurrentHighlightedRow = nullptr;
    }
    // The template stands as the first row; the others go.
    InstantiateRows(rowTemplate, rows, records, 1);
    // The template node outlives an empty list, but it is hidden and dropped from the rows, so
    // that neither the cursor nor a row lookup can land on a player who is no longer listed.
    if (records.empty()) {
        rowTemplate.GetNode().SetActive(false);
        rows.clear();
    } else {
        rowTemplate.GetNode().SetActive(true);
        StartRoutine(ResetListScrolling(&rowTemplate));
        (isReserves ? _reservesFill : _freeAgentsFill) = StartRoutine(FillRows(isReserves, records));
    }
    // Cleared before the default row is chosen below, because SelectDefaultListItem skips the
    // panel update while rows are being built.
    _buildingRows = false;
    ResetButtons();
    // New rows take over the current state, so a refill while the lists are closed does not open
    // them.
    EnableButtonColliders(_buttonCollidersEnabled, false);
    // Refilling the list the cursor is not in leaves the cursor alone. After a signing the free
    // agents are refilled first and the cursor goes to their first row; the reserves refilled next
    // do not pull it away.
    if (wasHere || CurrentHighlightedRow == nullptr) {
        SelectDefaultListItem(isReserves ? eListSide::Left : eListSide::Right);
    }
}

// The records are taken by value because the routine lives on after the call that started it,
// while the view clears and refills its own vector for the next list.
engine::Routine ManageRostersHubFreeAgentsUIView::FillRows(bool isReserves, Records records) {
    // A pool holds hundreds of players: five rows are made a frame, the first five at once.
    for (std::size_t index = 0; index < records.size(); ++index) {
        Rows& rows = isReserves ? _reservesRows : _freeAgentsRows;
        // Checked on each round, since the list or its first row may have gone during a wait;
        // without that row there is nothing to copy from.
        if (rows.empty() || !rows.front()) {
            co_return;
        }
        RosterRowInfo& rowTemplate = *rows.front();
        // Record 0 uses the template itself. The later ones get a copy placed by index, so record
        // 7 sits seven row offsets from the start and row and record numbers stay equal.
        if (index > 0) {
            RosterRowInfo* made = InstantiateRow(rowTemplate, static_cast<float>(index) * rowOffset);
            NameRow(*made, rowTemplate, static_cast<int>(index));
            rows.emplace_back(made);
            buttons.emplace_back(&made->GetNode());
        }
        RosterRowInfo& row = *rows.back();
        row.SetData(records[index], index % 2 == 0, false);
        // The player stays visible in the list, but his row cannot be pressed.
        if (!records[index]->Enabled) {
            MenuUtils::EnableAllButtonsForObject(&row.GetNode(), false);
        }
        if (auto* navigation = row.GetComponent<engine::KeyNavigation>()) {
            navigation->SetController(ControllerIndex());
        }
        row.SetSwapping(false);
        // The condition is evaluated at the click, so a row made while the lists were open still
        // refuses clicks once they are closed.
        ConnectRowClick(row, [this](const RosterRowInfo& clicked) { return clicked.data && _buttonCollidersEnabled; });
        // EnableButtonColliders may have run before this row existed, so the row picks up the
        // current state itself.
        if (auto* hitArea = row.GetComponent<engine::HitArea>()) {
            hitArea->SetEnabled(_buttonCollidersEnabled);
        }
        // With 12 records the routine waits after indices 4 and 9 and then makes the last two.
        // With 10 it waits after index 4 only, because no rows are left to make after index 9.
        if (index % 5 == 4 && index + 1 < records.size()) {
            co_await engine::NextFrame();
            // Neighbours worked out during the wait do not know the rows about to be added;
            // keeping them would stop the cursor at the end of the last batch.
            ForgetCachedNeighbours();
        }
    }
    // Rows made after a wait were appended behind those of both lists. Rebuilding puts the buttons
    // back in list order, reserves first.
    ResetButtons();
}

void ManageRostersHubFreeAgentsUIView::InitReserves(const Records& rows) {
    if (_reservesRowTemplate) {
        FillList(*_reservesRowTemplate, _reservesRows, rows);
    }
    // Set after the filling, and also when there are no records or no template: it says that the
    // list has had its turn, not that it has rows. Selection changes are ignored until both lists
    // have this flag.
    _reservesInitialized = true;
}

void ManageRostersHubFreeAgentsUIView::InitFreeAgents(const Records& rows) {
    if (_freeAgentsRowTemplate) {
        FillList(*_freeAgentsRowTemplate, _freeAgentsRows, rows);
    }
    _freeAgentsInitialized = true;
}

// Rebuilds the common button list from the two row lists, which decide what is on screen. The
// cached neighbours are dropped with it because they may name rows that are gone.
void ManageRostersHubFreeAgentsUIView::ResetButtons() {
    buttons.clear();
    for (const Rows* rows : {&_reservesRows, &_freeAgentsRows}) {
        for (RosterRowInfo* row : *rows) {
            buttons.emplace_back(&row->GetNode());
        }
    }
    ForgetCachedNeighbours();
}

void ManageRostersHubFreeAgentsUIView::SelectDefaultListItem(eListSide side) {
    const Rows& wanted = side == eListSide::Left ? _reservesRows : _freeAgentsRows;
    const Rows& other = side == eListSide::Left ? _freeAgentsRows : _reservesRows;
    // Releasing or signing can empty a list, and the cursor then falls to the other one. If both
    // are empty the highlight is cleared, which the view reads as nobody chosen.
    const Rows& rows = !wanted.empty() ? wanted : other;
    if (rows.empty()) {
        CurrentHighlightedRow = nullptr;
        return;
    }
    // The highlight is set before the cursor moves, so whoever reacts to the move already finds
    // the new row.
    CurrentHighlightedRow = rows.front();
    UIKitExtensions::SetSelectedObject(&rows.front()->GetNode(), ControllerIndex());
    // The view is told directly because HandleCurrentSelectionChanged still ignores the cursor
    // until both lists have been filled once.
    if (_view && !_buildingRows) {
        _view->UpdatePlayerSelection();
    }
}

// The flag starts out false, so the lists take no input until the view's EnableInput opens them.
// It is stored as well as applied, because rows made later and the input handlers read it.
void ManageRostersHubFreeAgentsUIView::EnableButtonColliders(bool enable, bool /*refocus*/) {
    _buttonCollidersEnabled = enable;
    for (UIButtonStepper* stepper : {_positionStepper.Get(), _freeAgentStepper.Get()}) {
        if (stepper != nullptr && stepper->hasInput()) {
            if (enable) {
                stepper->Input().Resume();
            } else {
                stepper->Input().Suspend();
            }
        }
    }
    EnableButtonCollidersForSection(_reservesRows, enable, false);
    EnableButtonCollidersForSection(_freeAgentsRows, enable, false);
}

RosterRowInfo* ManageRostersHubFreeAgentsUIView::FindRow(const engine::Node* node) const {
    return FindRowIn({&_reservesRows, &_freeAgentsRows}, node);
}

// Ignores cursor moves that come before both lists are ready, during a rebuild, while input is
// suspended, or when the view has another template in use. Otherwise the highlight is brought up
// to date first, since the view reads it to choose the panel.
void ManageRostersHubFreeAgentsUIView::HandleCurrentSelectionChanged(engine::Node* /*selection*/) {
    if (Input().Suspended() || !_reservesInitialized || !_freeAgentsInitialized || _buildingRows || !_view ||
        _view->UIView() != this) {
        return;
    }
    FindHighlightedRow();
    _view->UpdatePlayerSelection();
}

// Brings the highlight in line with the cursor. A row of these lists becomes the highlight and is
// saved for later; another button leaves the highlight as it was; an empty or unusable selection
// sends the cursor back to the saved row.
void ManageRostersHubFreeAgentsUIView::FindHighlightedRow() {
    const UICameraController* cursor = UIKitExtensions::GetController(ControllerIndex());
    if (cursor == nullptr) {
        return;
    }
    engine::Node* selection = cursor->CurrentSelection();
    if (RosterRowInfo* row = FindRow(selection)) {
        CurrentHighlightedRow = row;
        SaveButtonSelection(static_cast<Device>(ControllerIndex()));
        return;
    }
    // The cursor is on a row or button outside the two lists, which is a valid place, so it is not
    // pulled back.
    if (selection != nullptr &&
        (selection->GetComponent<RosterRowInfo>() != nullptr || selection->GetComponent<engine::Button>() != nullptr)) {
        return;
    }
    ResetButtonSelection(static_cast<Device>(ControllerIndex()));
}

void ManageRostersHubFreeAgentsUIView::SaveButtonSelection(Device device) const {
    SaveRowSelection(device);
}

void ManageRostersHubFreeAgentsUIView::ResetButtonSelection(Device device) {
    RestoreRowSelection(device, {&_reservesRows, &_freeAgentsRows},
                        !_reservesRows.empty() ? _reservesRows : _freeAgentsRows);
}

// Checks the request and passes it on; the lists change later, when the view's
// AddPlayerToTeamReserves or ReleasePlayerFromTeam succeeds. The gate is checked here as well
// because clicks arrive without passing through the controller.
void ManageRostersHubFreeAgentsUIView::RequestSwap(RosterRowInfo* row) {
    if (row == nullptr || !row->data || !_view || !_buttonCollidersEnabled || Input().Suspended()) {
        return;
    }
    const ManageRostersHubFreeAgentsComponent* component = _view->FreeAgentsComponent();
    if (component == nullptr || component->IsBundleLoadInProgress()) {
        return;
    }
    // A click may hit a row the cursor was not on. The view takes the player's id from the
    // highlighted row, so without this another player could be signed or released.
    CurrentHighlightedRow = row;
    if (HoldsRow(_reservesRows, row)) {
        // The last reserve stays: a club keeps at least one.
        if (_reservesRows.size() < 2) {
            UISound::Play(UISound::SoundType::eError);
            return;
        }
        UISound::Play(UISound::SoundType::eSelect);
        _view->DispatchEvent(UIEventID::eManageRostersReleaseReserve, _view->PrimaryDevice());
    } else if (HoldsRow(_freeAgentsRows, row)) {
        UISound::Play(UISound::SoundType::eSelect);
        _view->DispatchEvent(UIEventID::eManageRostersAddFreeAgent, _view->PrimaryDevice());
    }
}

void ManageRostersHubFreeAgentsUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                                  UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    // The cast gives null for an element of another type, and the handlers below then refuse their
    // input.
    _menu = dynamic_cast<ManageRostersHubFreeAgentsUIView*>(element);
}

bool ManageRostersHubFreeAgentsUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                               UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() || _menu->Input().Suspended()) {
        return false;
    }
    const ManageRostersHubFreeAgentsComponent* component = _menu->View()->FreeAgentsComponent();
    if (component == nullptr || component->IsBundleLoadInProgress()) {
        return false;
    }
    // A second arrival of the same press finds the lists already waiting for the answer.
    _menu->FindHighlightedRow();
    _menu->RequestSwap(_menu->CurrentHighlightedRow);
    return true;
}

bool ManageRostersHubFreeAgentsUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                             UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->Input().Suspended()) {
        return false;
    }
    ManageRostersHubFreeAgentsView& view = *_menu->View();
    // Leaving is refused during a swap animation and while the lists are closed, so Back cannot
    // leave the screen underneath an open question.
    if (view.IsControllerDisconnected() || view.IsPlayerSwapAnimPlaying() || !_menu->ButtonCollidersEnabled()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    // When OnBackInput returns false the screen stays open, but the press still counts as handled.
    if (!_menu->OnBackInput()) {
        return true;
    }
    view.OnBackSelected(static_cast<UIScreenView*>(&view));
    return true;
}

// Turning the cards moves no player, so this does not look at the collider flag as Back and the
// triggers do. It needs a highlighted row and no running swap animation.
bool ManageRostersHubFreeAgentsUIController::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                                  UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->View()->IsPlayerSwapAnimPlaying() ||
        _menu->CurrentHighlightedRow == nullptr) {
        return false;
    }
    _menu->FlipBothPanels();
    _menu->ToggleBothDetails();
    if (const auto onboarding = UIOnboardingManager::Instance()) {
        onboarding->CompleteInstruction(eManageRostersInstruction::FlipAttributesCard);
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    return true;
}

// Shared by both triggers, which differ just in the event they send. During a player or position
// switch, or outside the regular mode, the press is still reported as handled but the club does
// not change.
bool ManageRostersHubFreeAgentsUIController::HandleTrigger(Device device, UIInputState state, UIEventID event) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->View()->IsPlayerSwapAnimPlaying() ||
        _menu->Input().Suspended() || !_menu->ButtonCollidersEnabled()) {
        return false;
    }
    ManageRostersHubFreeAgentsView& view = *_menu->View();
    if (view.ScreenMode() == SubstitutionsBaseView::eScreenMode::Regular && !_menu->IsSwitchingPlayer() &&
        !_menu->IsSwitchingPosition()) {
        view.DispatchEvent(event, view.PrimaryDevice());
    }
    return true;
}

bool ManageRostersHubFreeAgentsUIController::HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type,
                                                                    UIInputState state) {
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamDecreased);
}

bool ManageRostersHubFreeAgentsUIController::HandleTriggerRightInput(UIElement* element, Device device,
                                                                     UIInputType type, UIInputState state) {
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamIncreased);
}

}  // namespace game
