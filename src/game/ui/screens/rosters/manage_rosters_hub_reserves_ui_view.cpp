/*
 * Shows a club's roster and its reserves as two lists of rows and turns the cursor and buttons
 * into swaps, flipped player panels, changes of club and leaving. Init builds both lists from
 * records and wires each row for clicks, after which rows can be added to or taken from the
 * reserves list one at a time. Cursor changes find the highlighted row and pass on to the screen's
 * view, while the controller checks its conditions before it calls the menu or dispatches an
 * event. The row lists, the button list and the highlighted row describe the same rows, so code
 * that changes one has to keep the others in step.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_ui_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/device.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(ManageRostersHubReservesUIView, SubstitutionBaseVariables) {
    using Script = ManageRostersHubReservesUIView;
    ENGINE_FIELD(_teamTitle);
    ENGINE_FIELD(_rosterListTitle);
    ENGINE_FIELD(_reservesListTitle);
    ENGINE_FIELD(_rosterHeader);
    ENGINE_FIELD(_reservesHeader);
    ENGINE_FIELD(_rosterRowTemplate);
    ENGINE_FIELD(_reservesRowTemplate);
    type.Method("ToggleDetails", &Script::ToggleDetails);
    type.Method("UpdateScreen", &Script::UpdateScreen);
}

ENGINE_TYPE(ManageRostersHubReservesUIController, MenuUIController) {}

void ManageRostersHubReservesUIView::OnStart() {
    SubstitutionBaseVariables::OnStart();
    if (_titleBarAnchor) {
        if (auto* titleBar = SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar,
                                                                                        _titleBarAnchor)) {
            // Reached from a franchise's hub, the path is the franchise's.
            if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
                titleBar->Init("TitlebarManageRostersHubReserves", true);
            } else {
                titleBar->InitWithPath("TitlebarManageRosters", "TitlebarManageRostersHubReserves");
            }
        }
    }
    if (_songBarAnchor) {
        SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    ShowRightAttributeCard();
    const Device primary = App::M().Device().Primary();
    SetControllerIndexForButtons(primary);
    ResetButtonSelection(primary);
    // The receivers are bound to the concrete controller's methods, so they are added only when
    // the controller really is of this type.
    if (auto* controller = dynamic_cast<ManageRostersHubReservesUIController*>(Controller())) {
        using C = ManageRostersHubReservesUIController;
        Input().AddEventReceiver(UIInputType::BACK, controller, &C::HandleBackInput);
        Input().AddEventReceiver(UIInputType::ACTION_ONE, controller, &C::HandleActionOneInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, controller, &C::HandleTriggerLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, controller, &C::HandleTriggerRightInput);
    }
    // Without a cursor for this controller index nothing is subscribed, and highlight changes do
    // not reach the view through this handler.
    if (UICameraController* cursor = UIKitExtensions::GetController(ControllerIndex())) {
        _subscriptions.Add(cursor->OnCurrentSelectionChanged, this,
                           &ManageRostersHubReservesUIView::HandleCurrentSelectionChanged);
    }
}

void ManageRostersHubReservesUIView::OnDestroy() {
    // Ended before the base class tears down, so that a late cursor change cannot call into a
    // half-destroyed script.
    _subscriptions.Clear();
    SubstitutionBaseVariables::OnDestroy();
}

// An empty list still asks for one row, then hides the template and clears the list: 0 records
// leave 0 rows and a hidden template, while 12 records ask for 12 rows. Code elsewhere can
// therefore take an empty list to mean that nothing is shown.
void ManageRostersHubReservesUIView::BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records) {
    if (records.empty()) {
        InstantiateRows(rowTemplate, rows, records, 1);
        rowTemplate.GetNode().SetActive(false);
        rows.clear();
        return;
    }
    // An earlier empty build may have hidden the template, so it is shown again before rows are
    // made from it.
    rowTemplate.GetNode().SetActive(true);
    InstantiateRows(rowTemplate, rows, records, static_cast<int>(records.size()));
    StartRoutine(ResetListScrolling(&rowTemplate));
}

// Rebuilds both lists from scratch and may run more than once. The order matters: old references
// are dropped, rows are built, filled and connected, and only then are the buttons collected and
// the cursor placed.
void ManageRostersHubReservesUIView::Init(const Records& rosterData, const Records& reservesData) {
    // Stored first because the template's navigation, the row data and the cursor placement below
    // all read the controller index.
    StoreControllerIndex(engine::ToInt(App::M().Device().Primary()));
    // The copies of a template that starts selected would each take the cursor as they start.
    auto* firstNavigation = _rosterRowTemplate->GetComponent<engine::KeyNavigation>();
    const bool startsSelected = firstNavigation != nullptr && firstNavigation->StartsSelected();
    if (firstNavigation != nullptr) {
        firstNavigation->SetController(ControllerIndex());
        firstNavigation->SetStartsSelected(false);
    }
    // While this is set, HandleCurrentSelectionChanged returns at once, so a cursor change during
    // the build cannot look up rows that are only partly made.
    _buildingRows = true;
    // The rows are made anew: nothing may point at the old ones.
    if (_selectedRow) {
        SetSelectedRow(nullptr);
    }
    // Cleared along with the pick, since it could otherwise still point at a row of the previous
    // build until ResetButtons chooses a new one.
    CurrentHighlightedRow = nullptr;
    BuildList(*_rosterRowTemplate, _rosterRows, rosterData);
    BuildList(*_reservesRowTemplate, _reservesRows, reservesData);
    const int device = ControllerIndex();
    SetDataForRows(_rosterRows, rosterData, device);
    SetDataForRows(_reservesRows, reservesData, device);
    for (const Rows* rows : {&_rosterRows, &_reservesRows}) {
        for (RosterRowInfo* row : *rows) {
            row->SetSwapping(false);
            ConnectRow(*row);
        }
    }
    // Lowered before ResetButtons moves the cursor. On the first build _initialized is still
    // false, so a selection change raised there is ignored; on later builds it can go through to
    // the view.
    _buildingRows = false;
    if (firstNavigation != nullptr) {
        // The template gets its own setting back, so the next Init reads the original value and
        // not the false set above.
        firstNavigation->SetStartsSelected(startsSelected);
    }
    ResetButtons();
    _initialized = true;
    // New rows do not know the collider state chosen earlier, so the stored one is applied to
    // them. It starts as false, which leaves the rows closed to clicks until it is enabled.
    EnableButtonColliders(_buttonCollidersEnabled, false);
}

void ManageRostersHubReservesUIView::ConnectRow(RosterRowInfo& row) {
    // The condition runs at each click and reads the flag through this, so turning the colliders
    // off also stops rows that were connected earlier. A row without data does not accept clicks.
    ConnectRowClick(row, [this](const RosterRowInfo& clicked) { return clicked.data && _buttonCollidersEnabled; });
}

// Collects the buttons again, roster rows before reserves rows, and puts the cursor on the first
// row there is. With an empty roster and 3 reserves that is the first reserve; with both lists
// empty the selection and the highlighted row stay as they were.
void ManageRostersHubReservesUIView::ResetButtons() {
    buttons.clear();
    for (const Rows* rows : {&_rosterRows, &_reservesRows}) {
        for (RosterRowInfo* row : *rows) {
            buttons.emplace_back(&row->GetNode());
        }
    }
    // The neighbours remembered for cursor movement belong to the old set of rows and must be
    // worked out again.
    ForgetCachedNeighbours();
    RosterRowInfo* first = !_rosterRows.empty()     ? _rosterRows.front().Get()
                           : !_reservesRows.empty() ? _reservesRows.front().Get()
                                                    : nullptr;
    if (first != nullptr) {
        UIKitExtensions::SetSelectedObject(&first->GetNode(), ControllerIndex());
        CurrentHighlightedRow = first;
    }
}

void ManageRostersHubReservesUIView::EnableButtonColliders(bool enable, bool /*refocus*/) {
    // The flag is kept besides being applied to the rows, because the click condition, Init and
    // the back input read it later.
    _buttonCollidersEnabled = enable;
    EnableButtonCollidersForSection(_rosterRows, enable, false);
    EnableButtonCollidersForSection(_reservesRows, enable, false);
}

RosterRowInfo* ManageRostersHubReservesUIView::FindRow(const engine::Node* node) const {
    return FindRowIn({&_rosterRows, &_reservesRows}, node);
}

void ManageRostersHubReservesUIView::HandleCurrentSelectionChanged(engine::Node* /*selection*/) {
    // Changes are ignored while input is suspended, before the first build ends, during a rebuild,
    // and when the view is showing a different script than this one.
    if (Input().Suspended() || !_initialized || _buildingRows || !_view || _view->UIView() != this) {
        return;
    }
    FindHighlightedRow();
    _view->UpdatePlayerSelection();
}

// Brings CurrentHighlightedRow in line with the cursor, with three outcomes: a row under the
// cursor is taken and saved, an object that may hold the cursor leaves the last row highlighted,
// and anything else sends the cursor back to a row.
void ManageRostersHubReservesUIView::FindHighlightedRow() {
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
    // Here the highlighted row is deliberately left alone, so it can differ from what the cursor
    // is on.
    if (KeepsCursorOff(selection)) {
        return;
    }
    ResetButtonSelection(static_cast<Device>(ControllerIndex()));
}

void ManageRostersHubReservesUIView::SaveButtonSelection(Device device) const {
    SaveRowSelection(device);
}

void ManageRostersHubReservesUIView::ResetButtonSelection(Device device) {
    RestoreRowSelection(device, {&_rosterRows, &_reservesRows}, _rosterRows);
}

void ManageRostersHubReservesUIView::RequestSwap(RosterRowInfo* row) {
    SubstitutionBaseVariables::RequestSwap(row);
}

void ManageRostersHubReservesUIView::OnStartLineupSwap() {
    SubstitutionBaseVariables::OnStartLineupSwap();
}

void ManageRostersHubReservesUIView::OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) {
    SubstitutionBaseVariables::OnFinishLineupSwap(first, second);
    // Only a call with two rows counts as an edit. If either is null nothing is marked as changed,
    // but the buttons below are still enabled and collected again.
    if (first != nullptr && second != nullptr && _view) {
        _view->SetLineupDirty(true);
        _view->CurrentTeamDirty = true;
    }
    EnableAllButtons(_rosterRows, true);
    EnableAllButtons(_reservesRows, true);
    // This also moves the cursor to the first row, whichever rows were swapped.
    ResetButtons();
}

bool ManageRostersHubReservesUIView::CanStartSwap(RosterRowInfo* row) {
    // The checks run from left to right, so the record is dereferenced only once the view, the row
    // and its data are known to exist. A missing one means no swap.
    return _view && row != nullptr && row->data && _view->CanStartSwap(*row->data, false);
}

bool ManageRostersHubReservesUIView::CanFinishSwap(RosterRowInfo* row) {
    return _view && row != nullptr && row->data && _view->CanFinishSwap(*row->data, false);
}

void ManageRostersHubReservesUIView::ToggleDetails() {
    ToggleBothDetails();
}

void ManageRostersHubReservesUIView::AddToReserves(const std::shared_ptr<RostersPlayerData>& data) {
    if (!data || !_reservesRowTemplate) {
        return;
    }
    // The position is changed on a copy, so the record that the caller holds keeps the position it
    // had. A shortstop listed as designated hitter, for example, shows as a shortstop among the
    // reserves.
    std::shared_ptr<RostersPlayerData> record = data->Copy();
    record->Position = record->NaturalPosition;
    // With at least one row present the shared code appends another, and the new row needs its
    // click connected just like those from Init.
    if (!_reservesRows.empty()) {
        ConnectRow(*AddToSection(record, *_reservesRowTemplate, _reservesRows));
        return;
    }
    // The hidden template of an emptied list becomes its first row again.
    RosterRowInfo& row = *_reservesRowTemplate;
    // BuildList or RemoveFromReserves hid the template when the list became empty, so it has to be
    // shown before it can serve as a row.
    row.GetNode().SetActive(true);
    row.SetData(record, true, false);
    _reservesRows.emplace_back(&row);
    // The template's node is not in the button list while the reserves are empty, so it is added
    // here; otherwise the row would be visible but missing from the buttons.
    buttons.emplace_back(&row.GetNode());
    ConnectRow(row);
    // A record that is not enabled still gets a row, but its buttons are off.
    MenuUtils::EnableAllButtonsForObject(&row.GetNode(), record->Enabled);
    MenuUtils::PlayUnlessCurrent(&row.GetNode(), "HighlightOff");
    if (auto* navigation = row.GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(ControllerIndex());
    }
    // The row appeared without a call to ResetButtons, so remembered neighbours would not include
    // it.
    ForgetCachedNeighbours();
}

// With one row that holds the player, the template is hidden and the list emptied. With several
// rows, or one row of somebody else, the shared removal handles it.
void ManageRostersHubReservesUIView::RemoveFromReserves(const RostersPlayerData& data) {
    // The last row is the template, which the next build of the lists needs: it is hidden, not destroyed.
    if (_reservesRows.size() == 1 && _reservesRows.front()->data &&
        _reservesRows.front()->data->PlayerId == data.PlayerId) {
        _reservesRowTemplate->GetNode().SetActive(false);
        // Taken out of the buttons too, so that the hidden row is not left among them;
        // AddToReserves puts it back.
        std::erase(buttons, &_reservesRowTemplate->GetNode());
        _reservesRows.clear();
        ForgetCachedNeighbours();
        return;
    }
    RemoveFromSection(data, _reservesRows);
}

void ManageRostersHubReservesUIView::UpdateScreen() const {
    if (GameSetup::Current().GameMode() != eGameMode::Postseason) {
        return;
    }
    if (const auto* prompts = GetNode().GetComponentInChildren<NavbarManager>()) {
        prompts->LockNavbar(InputUtils::eInput::UI_LeftBumper);
    }
}

void ManageRostersHubReservesUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                                UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    // The cast gives null for an element of another type, and the handlers that use _menu then
    // return false.
    _menu = dynamic_cast<ManageRostersHubReservesUIView*>(element);
}

bool ManageRostersHubReservesUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                             UIInputState state) {
    if (!IsReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() || _menu->Input().Suspended()) {
        return false;
    }
    const ManageRostersHubReservesComponent* component = _menu->View()->ReservesComponent();
    // No swap is requested while a bundle is loading or before a row has been highlighted. The
    // component is tested for null first because the next check calls it.
    if (component == nullptr || component->IsBundleLoadInProgress() || !_menu->CurrentHighlightedRow) {
        return false;
    }
    // Looked up again at the press, so the request uses the row now under the cursor and not one
    // left from an earlier selection change.
    _menu->FindHighlightedRow();
    _menu->RequestSwap(_menu->CurrentHighlightedRow);
    // The press counts as handled even if the swap is then refused, because RequestSwap returns
    // nothing.
    return true;
}

bool ManageRostersHubReservesUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                           UIInputState state) {
    if (!IsReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->Input().Suspended()) {
        return false;
    }
    ManageRostersHubReservesView& view = *_menu->View();
    // Leaving is held back while a swap animation plays or the colliders are off, so the screen
    // does not close in the middle of a change.
    if (view.IsControllerDisconnected() || view.IsPlayerSwapAnimPlaying() || !_menu->ButtonCollidersEnabled()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    if (!_menu->OnBackInput()) {
        // The press went on calling off the pick; leaving takes another one.
        return false;
    }
    view.OnBackSelected(static_cast<UIScreenView*>(&view));
    return true;
}

bool ManageRostersHubReservesUIController::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                                  UIInputState state) {
    // The cursor moves by itself between the rows; nothing more is needed here.
    return false;
}

// Flips both player panels and toggles their ratings together, provided that the rows concerned
// hold real players.
bool ManageRostersHubReservesUIController::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                                UIInputState state) {
    if (!IsReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->View()->IsPlayerSwapAnimPlaying()) {
        return false;
    }
    // The pitcher's batting entry and an empty slot are rows with data but no player behind them,
    // so having a record is not enough.
    const auto isPlayer = [](const RosterRowInfo* row) {
        return row != nullptr && row->data && row->data->PlayerId != ZarvoTeam::kPitcherBatterEntryId &&
               row->data->PlayerId != SubstitutionsBaseView::kEmptyLineupSlotPlayerId;
    };
    // The highlighted row must be a player, while a picked row matters only if there is one. A
    // player under the cursor with nothing picked passes; the same player with an empty slot
    // picked does not.
    if (!isPlayer(_menu->CurrentHighlightedRow) ||
        (_menu->SelectedRow() != nullptr && !isPlayer(_menu->SelectedRow()))) {
        return false;
    }
    _menu->FlipBothPanels();
    _menu->ToggleDetails();
    // The tutorial manager may not exist, in which case the panels flip without completing an
    // instruction.
    if (const auto onboarding = UIOnboardingManager::Instance()) {
        onboarding->CompleteInstruction(eManageRostersInstruction::FlipAttributesCard);
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    return true;
}

// Shared by both triggers, which differ only in the event they pass. The event goes through the
// view to the component, which steps the club.
bool ManageRostersHubReservesUIController::HandleTrigger(Device device, UIInputState state, UIEventID event) {
    if (!IsReadyForInput() || state != UIInputState::DOWN || !_menu || !_menu->View() ||
        !framework::DeviceExt::IsPrimary(device) || _menu->View()->IsPlayerSwapAnimPlaying() ||
        _menu->Input().Suspended()) {
        return false;
    }
    ManageRostersHubReservesView& view = *_menu->View();
    // A change of club in the middle of a pick would replace the rows being swapped, so the event
    // is sent only in regular mode with no player or position switch under way. Otherwise the
    // press is still reported as handled but does nothing.
    if (view.ScreenMode() == SubstitutionsBaseView::eScreenMode::Regular && !_menu->IsSwitchingPlayer() &&
        !_menu->IsSwitchingPosition()) {
        view.DispatchEvent(event, view.PrimaryDevice());
    }
    return true;
}

bool ManageRostersHubReservesUIController::HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type,
                                                                  UIInputState state) {
    // Ends in a step of -1 in the component; the right trigger ends in a step of 1.
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamDecreased);
}

bool ManageRostersHubReservesUIController::HandleTriggerRightInput(UIElement* element, Device device, UIInputType type,
                                                                   UIInputState state) {
    return HandleTrigger(device, state, UIEventID::eManageRostersTeamIncreased);
}

}  // namespace game
