/*
 * Draws the two lists of the lineups editor, the shown lineup or rotation above and the bench
 * below, and turns the user's input into swaps, page steps and events. The view object builds its
 * rows from the records given to Init, tracks the highlighted and the selected row, and asks the
 * screen view behind it whether a swap is allowed. The controller class filters raw input, then
 * calls the view object or sends an event for a change of club or an import. A player swap and a
 * position swap share the one selected row, so neither may start while the other runs.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/device.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Row limit of the upper list, whatever its length. The bench passes its own size instead: 14
// records there give a limit of 14.
constexpr int kVisibleLineupRows = 9;

// True for the two reserved ids, the pitcher's batting entry and the empty slot, which take no
// part in position swaps. A null row or one without data is not special, so callers test for those
// themselves.
bool IsSpecialRecord(const RosterRowInfo* row) {
    return row != nullptr && row->data &&
           (row->data->PlayerId == ZarvoTeam::kPitcherBatterEntryId ||
            row->data->PlayerId == SubstitutionsBaseView::kEmptyLineupSlotPlayerId);
}

// Reports a step to the tutorial. Without an onboarding manager it does nothing, so callers
// needn't ask whether a tutorial runs.
void CompleteInstruction(eManageRostersInstruction instruction) {
    if (const auto onboarding = UIOnboardingManager::Instance()) {
        onboarding->CompleteInstruction(instruction);
    }
}

}  // namespace

ENGINE_TYPE(ManageRostersHubLineupsUIView, SubstitutionBaseVariables) {
    using Script = ManageRostersHubLineupsUIView;
    ENGINE_FIELD(_teamTitle);
    ENGINE_FIELD(_lineupListTitle);
    ENGINE_FIELD(_benchListTitle);
    ENGINE_FIELD(_pageTitle);
    ENGINE_FIELD(_lineupHeader);
    ENGINE_FIELD(_benchHeader);
    ENGINE_FIELD(_lineupRowTemplate);
    ENGINE_FIELD(_benchRowTemplate);
    ENGINE_FIELD(_rightStickStepper);
    ENGINE_FIELD(DeactivateOnClose);
    type.Method("ToggleDetails", &Script::ToggleDetails);
    type.Method("DestroyThisObject", &Script::DestroyThisObject);
}

ENGINE_TYPE(ManageRostersHubLineupsUIController, MenuUIController) {}

void ManageRostersHubLineupsUIView::OnStart() {
    SubstitutionBaseVariables::OnStart();
    if (_titleBarAnchor) {
        if (auto* titleBar = SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar,
                                                                                        _titleBarAnchor)) {
            // Reached from a franchise's or a postseason's hub, the path is the mode's, as it is on the franchise's
            // reserves.
            if (const eGameMode mode = GameSetup::Current().GameMode();
                mode == eGameMode::Franchise || mode == eGameMode::Postseason) {
                titleBar->Init("TitlebarManageRostersHubLineups", true);
            } else {
                titleBar->InitWithPath("TitlebarManageRosters", "TitlebarManageRostersHubLineups");
            }
        }
    }
    if (_songBarAnchor) {
        SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    const Device primary = App::M().Device().Primary();
    SetControllerIndexForButtons(primary);
    ResetButtonSelection(primary);
    HideRightAttributeCard();
    if (_rightStickStepper) {
        _rightStickStepper->InitWithoutModel(nullptr);
        _rightStickStepper->handleAnyInput = true;
        _subscriptions.Add(_rightStickStepper->OnStepperEvent, this, &ManageRostersHubLineupsUIView::OnPageStep);
    }
    if (auto* controller = dynamic_cast<ManageRostersHubLineupsUIController*>(Controller())) {
        using C = ManageRostersHubLineupsUIController;
        Input().AddEventReceiver(UIInputType::BACK, controller, &C::HandleBackInput);
        Input().AddEventReceiver(UIInputType::ACTION_ONE, controller, &C::HandleActionOneInput);
        Input().AddEventReceiver(UIInputType::ACTION_TWO, controller, &C::HandleActionTwoInput);
        Input().AddEventReceiver(UIInputType::BUMPER_LEFT, controller, &C::HandleBumperLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, controller, &C::HandleTriggerLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, controller, &C::HandleTriggerRightInput);
    }
    if (UICameraController* cursor = UIKitExtensions::GetController(ControllerIndex())) {
        _subscriptions.Add(cursor->OnCurrentSelectionChanged, this,
                           &ManageRostersHubLineupsUIView::HandleCurrentSelectionChanged);
    }
}

void ManageRostersHubLineupsUIView::OnDestroy() {
    // Dropped before the base class tears down, so that no stepper or cursor event calls into an
    // object half taken apart.
    _subscriptions.Clear();
    SubstitutionBaseVariables::OnDestroy();
}

// A page can't change while input is suspended, the rows are switched off or a row is selected,
// since a new page would replace the rows that a running swap points at.
void ManageRostersHubLineupsUIView::OnPageStep(StepperEvent event) {
    if (event == StepperEvent::NONE || !_view || Input().Suspended() || !_buttonCollidersEnabled || _selectedRow) {
        return;
    }
    _view->HandlePageStep(event == StepperEvent::PREV ? -1 : 1);
    // The change of page first, then the page reached: a tutorial that waits for either goes on.
    constexpr eManageRostersInstruction kPages[] = {
        eManageRostersInstruction::LineupTypeLHnoDH, eManageRostersInstruction::LineupTypeLHwDH,
        eManageRostersInstruction::LineupTypeRHnoDH, eManageRostersInstruction::LineupTypeRHwDH,
        eManageRostersInstruction::LineupTypeRotation};
    CompleteInstruction(eManageRostersInstruction::LineupTypeChanged);
    // The table is indexed by the page's enum value, so its order must follow that enum: value 0
    // completes LineupTypeLHnoDH, 4 completes LineupTypeRotation, and -1 or 5 completes nothing.
    if (const int page = engine::ToInt(_view->CurLineupType()); page >= 0 && page < std::ssize(kPages)) {
        CompleteInstruction(kPages[page]);
    }
}

void ManageRostersHubLineupsUIView::ShowPage(const std::string& title, bool isRotation) const {
    SetLabel(_pageTitle, title);
    // The page's name stands on the stepper: the upper list carries no title of its own.
    SetLabel(_lineupListTitle, "");
    for (ManageRosterStats* header : {_lineupHeader.Get(), _benchHeader.Get()}) {
        if (header != nullptr) {
            header->SetPitcherOrBatterMode(isRotation);
        }
    }
}

// An empty list still goes through InstantiateRows, with a limit of 1; then the template is hidden
// and the list emptied, so that later loops find no row. Otherwise the template is switched on
// first, since an earlier empty list may have hidden it.
void ManageRostersHubLineupsUIView::BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records,
                                              int maxRows) {
    if (records.empty()) {
        InstantiateRows(rowTemplate, rows, records, 1);
        rowTemplate.GetNode().SetActive(false);
        rows.clear();
        return;
    }
    rowTemplate.GetNode().SetActive(true);
    InstantiateRows(rowTemplate, rows, records, maxRows);
    StartRoutine(ResetListScrolling(&rowTemplate));
}

// Rebuilds both lists. While _buildingRows is set, HandleCurrentSelectionChanged ignores the
// cursor, which may move as old rows go and new ones come; otherwise a half-built list would be
// searched.
void ManageRostersHubLineupsUIView::Init(const Records& lineup, const Records& bench) {
    StoreControllerIndex(engine::ToInt(App::M().Device().Primary()));
    _buildingRows = true;
    // The rows are made anew: nothing may point at the old ones.
    if (_selectedRow) {
        SetSelectedRow(nullptr);
    }
    _swapType = SwapType::None;
    CurrentHighlightedRow = nullptr;
    BuildList(*_lineupRowTemplate, _lineupRows, lineup, kVisibleLineupRows);
    BuildList(*_benchRowTemplate, _benchRows, bench, static_cast<int>(bench.size()));
    const int device = ControllerIndex();
    SetDataForRows(_lineupRows, lineup, device);
    SetDataForRows(_benchRows, bench, device);
    for (const Rows* rows : {&_lineupRows, &_benchRows}) {
        for (RosterRowInfo* row : *rows) {
            row->SetSwapping(false);
            ConnectRow(*row);
        }
    }
    _buildingRows = false;
    // The building flag is down again by now, but on the first build _initialized is still false,
    // so the selection handler ignores the row that ResetButtons selects.
    ResetButtons();
    _initialized = true;
    // Repeats the stored state for the new rows: lists rebuilt while the rows are switched off
    // stay switched off.
    EnableButtonColliders(_buttonCollidersEnabled, false);
}

// The test reads the switch and the row's data when it is called, not when the row is connected,
// so later changes count.
void ManageRostersHubLineupsUIView::ConnectRow(RosterRowInfo& row) {
    ConnectRowClick(row, [this](const RosterRowInfo& clicked) {
        return _buttonCollidersEnabled && clicked.data && clicked.data->Enabled;
    });
}

// Rebuilds the list of selectable rows, then puts the cursor on the first lineup row. Separators
// are left out, so the cursor has no stop on them; with no lineup rows it stays where it is.
void ManageRostersHubLineupsUIView::ResetButtons() {
    buttons.clear();
    for (const Rows* rows : {&_lineupRows, &_benchRows}) {
        for (RosterRowInfo* row : *rows) {
            if (row->data && !row->data->IsSeparator()) {
                buttons.emplace_back(&row->GetNode());
            }
        }
    }
    ForgetCachedNeighbours();
    if (!_lineupRows.empty()) {
        UIKitExtensions::SetSelectedObject(&_lineupRows.front()->GetNode(), ControllerIndex());
        CurrentHighlightedRow = _lineupRows.front();
    }
}

void ManageRostersHubLineupsUIView::EnableButtonColliders(bool isEnabled, bool /*refocus*/) {
    _buttonCollidersEnabled = isEnabled;
    EnableButtonCollidersForSection(_lineupRows, isEnabled, false);
    EnableButtonCollidersForSection(_benchRows, isEnabled, true);
    if (_rightStickStepper) {
        // The stepper is kept visible in either state; only its hit areas follow the switch.
        _rightStickStepper->GetNode().SetActive(true);
        for (engine::HitArea* area : _rightStickStepper->GetNode().GetComponentsInChildren<engine::HitArea>()) {
            area->SetEnabled(isEnabled);
        }
    }
}

bool ManageRostersHubLineupsUIView::IsUpperRow(const RosterRowInfo* row) const {
    return row != nullptr && std::ranges::any_of(_lineupRows, [row](const auto& each) { return each.Get() == row; });
}

RosterRowInfo* ManageRostersHubLineupsUIView::FindRow(const engine::Node* node) const {
    return FindRowIn({&_lineupRows, &_benchRows}, node);
}

void ManageRostersHubLineupsUIView::HandleCurrentSelectionChanged(engine::Node* /*selection*/) {
    // Skipped until the first Init is done, during a rebuild, and when the screen view points at
    // another UI object, whose rows would not be these.
    if (Input().Suspended() || !_initialized || _buildingRows || !_view || _view->UIView() != this) {
        return;
    }
    FindHighlightedRow();
    _view->UpdatePlayerSelection();
}

// Brings the highlighted row in line with the cursor. On a row, that row is taken and saved for
// the device. On some other button, the last row stays highlighted. On nothing, or on a node
// without a button, the saved selection is restored, so the cursor doesn't get lost.
void ManageRostersHubLineupsUIView::FindHighlightedRow() {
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
    if (selection != nullptr && selection->GetComponent<engine::Button>() != nullptr) {
        return;
    }
    ResetButtonSelection(static_cast<Device>(ControllerIndex()));
}

void ManageRostersHubLineupsUIView::SaveButtonSelection(Device device) const {
    SaveRowSelection(device);
}

void ManageRostersHubLineupsUIView::ResetButtonSelection(Device device) {
    RestoreRowSelection(device, {&_lineupRows, &_benchRows}, _lineupRows);
}

// The base class handles the press itself. When no row is selected afterwards, the buttons are
// rebuilt, which also moves the cursor back to the first lineup row.
void ManageRostersHubLineupsUIView::RequestSwap(RosterRowInfo* row) {
    SubstitutionBaseVariables::RequestSwap(row);
    if (!_selectedRow) {
        ResetButtons();
    }
    if (_view) {
        _view->DisplayPlayerData();
    }
}

void ManageRostersHubLineupsUIView::OnStartLineupSwap() {
    SubstitutionBaseVariables::OnStartLineupSwap();
    CompleteInstruction(eManageRostersInstruction::StartSwapPlayer);
}

// With either row null no exchange is shown: the screen and the tutorial are left alone, and only
// the buttons of both lists come back on.
void ManageRostersHubLineupsUIView::OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) {
    SubstitutionBaseVariables::OnFinishLineupSwap(first, second);
    if (first != nullptr && second != nullptr && _view) {
        _view->UpdateScreen();
    }
    EnableAllButtons(_lineupRows, true);
    EnableAllButtons(_benchRows, true);
    if (first != nullptr && second != nullptr) {
        CompleteInstruction(eManageRostersInstruction::FinishSwapPlayer);
        if (_view && _view->HasPitcherComeIn()) {
            CompleteInstruction(eManageRostersInstruction::MovePitcher);
        }
    }
}

// Rows without data and disabled rows are turned down here, before the screen view is asked;
// CanFinishSwap does the same for the second row.
bool ManageRostersHubLineupsUIView::CanStartSwap(RosterRowInfo* row) {
    return _view && row != nullptr && row->data && row->data->Enabled && _view->CanStartSwap(*row->data, false);
}

bool ManageRostersHubLineupsUIView::CanFinishSwap(RosterRowInfo* row) {
    return _view && row != nullptr && row->data && row->data->Enabled && _view->CanFinishSwap(*row->data, false);
}

// Handles one press of a position swap. The first press on a lineup row picks it; a second press
// on the same row calls the swap off, and one on another lineup row swaps the two. Say row 2 is
// picked: pressing on row 5 trades the positions of 2 and 5, pressing on row 2 again cancels.
// Bench rows, the rotation page and a running player swap are refused.
void ManageRostersHubLineupsUIView::SwitchPosition() {
    RosterRowInfo* highlighted = CurrentHighlightedRow;
    if (IsSwitchingPlayer() || !IsUpperRow(highlighted) || !_view || _view->IsRotationPage()) {
        return;
    }
    if (_selectedRow == nullptr) {
        if (!IsSpecialRecord(highlighted)) {
            // Set before StartPositionSwap, which redraws the player data and should find the
            // right card open.
            _view->SetShowingRightPlayerInfo(true);
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome);
            StartPositionSwap();
        }
        return;
    }
    if (_selectedRow.Get() == highlighted) {
        FinishPositionSwap();
        return;
    }
    // If the partner is a reserved entry or the screen view refuses, the first row stays selected
    // and another partner can be tried.
    if (!IsSpecialRecord(highlighted) && _view->DoPositionSwap()) {
        SwapPositions();
        ClearSelection(false);
        FinishPositionSwap();
        _view->UpdateScreen();
    }
}

void ManageRostersHubLineupsUIView::StartPositionSwap() {
    SetSelectedRow(CurrentHighlightedRow);
    // The picked row and the whole bench lose their buttons, which leaves the other lineup rows as
    // partners.
    MenuUtils::EnableAllButtonsForObject(&_selectedRow->GetNode(), false);
    EnableAllButtons(_benchRows, false);
    OnStartFieldingSwap();
    CompleteInstruction(eManageRostersInstruction::StartSwapPosition);
    if (_view) {
        _view->DisplayPlayerData();
    }
}

// Ends the swap whether it was carried out or called off: Back, a second press on the same row and
// a completed swap share this path. The selection may be gone already, as after ClearSelection,
// hence the test.
void ManageRostersHubLineupsUIView::FinishPositionSwap() {
    if (_selectedRow) {
        SetSelectedRow(nullptr);
    }
    EnableAllButtons(_lineupRows, true);
    EnableAllButtons(_benchRows, true);
    OnFinishFieldingSwap();
    ResetButtons();
    CloseRightCard();
    CompleteInstruction(eManageRostersInstruction::FinishSwapPosition);
}

void ManageRostersHubLineupsUIView::ShowImportHint(bool isShown) const {
    const auto* prompts = GetNode().GetComponentInChildren<NavbarManager>();
    if (prompts == nullptr) {
        return;
    }
    if (isShown) {
        prompts->RevealNavbar(InputUtils::eInput::UI_LeftBumper);
    } else {
        prompts->RemoveNavbar(InputUtils::eInput::UI_LeftBumper);
    }
    // Showing the prompt unlocks it.
    UpdateScreen();
}

// Locks the left bumper's prompt in the postseason; in other modes the prompts stay as they are.
void ManageRostersHubLineupsUIView::UpdateScreen() const {
    if (GameSetup::Current().GameMode() != eGameMode::Postseason) {
        return;
    }
    if (const auto* prompts = GetNode().GetComponentInChildren<NavbarManager>()) {
        prompts->LockNavbar(InputUtils::eInput::UI_LeftBumper);
    }
}

void ManageRostersHubLineupsUIView::AddToBench(const std::shared_ptr<RostersPlayerData>& data) {
    if (!data || !_benchRowTemplate) {
        return;
    }
    // A copy is changed, not the caller's record: a natural shortstop now listed at second base
    // joins the bench as a shortstop, while the original keeps second base.
    std::shared_ptr<RostersPlayerData> record = data->Copy();
    record->Position = record->NaturalPosition;
    AddToSection(record, *_benchRowTemplate, _benchRows);
}

void ManageRostersHubLineupsUIView::RemoveFromBench(const RostersPlayerData& data) {
    RemoveFromSection(data, _benchRows);
}

// The flag works once. After OpenNewPlayersPage has set it, the first close only hides the node
// and clears the flag; the next close destroys the node.
void ManageRostersHubLineupsUIView::DestroyThisObject() {
    if (DeactivateOnClose) {
        DeactivateOnClose = false;
        GetNode().SetActive(false);
        return;
    }
    engine::Destroy(&GetNode());
}

void ManageRostersHubLineupsUIView::CloseRightCard() {
    if (_view) {
        _view->SetShowingRightPlayerInfo(false);
        _view->DisplayPlayerData();
    }
}

void ManageRostersHubLineupsUIView::ToggleDetails() {
    ToggleBothDetails();
}

void ManageRostersHubLineupsUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                               UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    UIView = dynamic_cast<ManageRostersHubLineupsUIView*>(element);
}

// Gate for the button handlers: it passes only a fresh press on the primary device, with no swap
// animation playing and input not suspended. Once it returns true, UIView and its View() are known
// to be set, so the handlers use both without testing again.
bool ManageRostersHubLineupsUIController::IsPlainPress(Device device, UIInputState state) const {
    return ReadyForInput() && state == UIInputState::DOWN && UIView && UIView->View() &&
           framework::DeviceExt::IsPrimary(device) && !UIView->View()->IsPlayerSwapAnimPlaying() &&
           !UIView->Input().Suspended();
}

// Dereferences UIView, so IsPlainPress must have passed first. The selected row counts as well as
// the highlighted one.
bool ManageRostersHubLineupsUIController::HasSpecialRow() const {
    return IsSpecialRecord(UIView->CurrentHighlightedRow) || IsSpecialRecord(UIView->SelectedRow());
}

bool ManageRostersHubLineupsUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                            UIInputState state) {
    // With the rows switched off (a tutorial's popup is up) the keys pick nobody, as the mouse does.
    if (!ReadyForInput() || state != UIInputState::DOWN || !UIView || !UIView->View() || UIView->Input().Suspended() ||
        !UIView->ButtonCollidersEnabled()) {
        return false;
    }
    const ManageRostersHubLineupsComponent* component = UIView->View()->LineupsComponent();
    if (component == nullptr || component->IsBundleLoadInProgress()) {
        return false;
    }
    // The cursor is read afresh, so that the press applies to the row it stands on now.
    UIView->FindHighlightedRow();
    if (!UIView->CurrentHighlightedRow || UIView->IsSwitchingPosition()) {
        return false;
    }
    UIView->RequestSwap(UIView->CurrentHighlightedRow);
    return true;
}

// Each press undoes one thing. A running position swap is ended first; failing that, an open right
// card closes if no row is selected; failing that, OnBackInput gets the press, and if it returns
// false only the player data is redrawn. The screen is left only when none of these took the
// press.
bool ManageRostersHubLineupsUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                          UIInputState state) {
    if (!IsPlainPress(device, state) || UIView->View()->IsControllerDisconnected() ||
        !UIView->ButtonCollidersEnabled()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    if (UIView->IsSwitchingPosition()) {
        UIView->FinishPositionSwap();
        return true;
    }
    if (UIView->View()->ShowingRightPlayerInfo() && UIView->SelectedRow() == nullptr) {
        UIView->CloseRightCard();
        return true;
    }
    if (!UIView->OnBackInput()) {
        UIView->View()->DisplayPlayerData();
        return true;
    }
    UIView->View()->OnBackSelected(static_cast<UIScreenView*>(UIView->View()));
    return true;
}

bool ManageRostersHubLineupsUIController::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                               UIInputState state) {
    if (!IsPlainPress(device, state) || !UIView->CurrentHighlightedRow || HasSpecialRow()) {
        return false;
    }
    UIView->FlipBothPanels();
    UIView->ToggleDetails();
    CompleteInstruction(eManageRostersInstruction::FlipAttributesCard);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    return true;
}

bool ManageRostersHubLineupsUIController::HandleActionTwoInput(UIElement* element, Device device, UIInputType type,
                                                               UIInputState state) {
    if (!IsPlainPress(device, state) || !UIView->CurrentHighlightedRow || HasSpecialRow()) {
        return false;
    }
    UIView->FindHighlightedRow();
    UIView->SwitchPosition();
    return true;
}

bool ManageRostersHubLineupsUIController::HandleBumperLeftInput(UIElement* element, Device device, UIInputType type,
                                                                UIInputState state) {
    if (!IsPlainPress(device, state)) {
        return false;
    }
    // During a swap the press is used up: it returns true but sends nothing. Otherwise the
    // component gets the event and opens the import popup only if an update is available.
    if (!UIView->IsSwitchingPlayer() && !UIView->IsSwitchingPosition()) {
        UIView->CloseRightCard();
        UIView->View()->DispatchEvent(UIEventID::eManageRostersImportRoster, UIView->View()->PrimaryDevice());
    }
    return true;
}

// Shared by both triggers. The club changes only in regular mode with no swap running, as another
// club would replace the rows being swapped; otherwise the press is used up without effect.
bool ManageRostersHubLineupsUIController::HandleTrigger(Device device, UIInputState state, UIEventID event) {
    if (!IsPlainPress(device, state)) {
        return false;
    }
    ManageRostersHubLineupsView& view = *UIView->View();
    if (view.ScreenMode() == SubstitutionsBaseView::eScreenMode::Regular && !UIView->IsSwitchingPlayer() &&
        !UIView->IsSwitchingPosition()) {
        UIView->CloseRightCard();
        view.DispatchEvent(event, view.PrimaryDevice());
    }
    return true;
}

// The component turns this event into StepClub(-1) and the right trigger's into StepClub(1).
bool ManageRostersHubLineupsUIController::HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type,
                                                                 UIInputState state) {
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamDecreased);
}

bool ManageRostersHubLineupsUIController::HandleTriggerRightInput(UIElement* element, Device device, UIInputType type,
                                                                  UIInputState state) {
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamIncreased);
}

}  // namespace game
