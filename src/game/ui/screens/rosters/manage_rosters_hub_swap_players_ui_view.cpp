/*
 * Shows the two club lists of the swap players editor and turns input into swaps, club steps and
 * panel flips. The view passes records to InitLeftTeam and InitRightTeam, which build rows through
 * InitializeList and keep the cursor on a valid one. Cursor moves come back through
 * HandleCurrentSelectionChanged, which updates the highlighted row and then the view. The
 * controller checks that input is allowed before it calls the UI view or sends a step event. Both
 * lists share one highlighted row, one picked row and one button list, so rebuilding either side
 * has to repair all three.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_ui_view.h"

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
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_view.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_logo.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(ManageRostersHubSwapPlayersUIView, SubstitutionBaseVariables) {
    using Script = ManageRostersHubSwapPlayersUIView;
    ENGINE_FIELD(_leftTeamTitle);
    ENGINE_FIELD(_rightTeamTitle);
    ENGINE_FIELD(_leftHeader);
    ENGINE_FIELD(_rightHeader);
    ENGINE_FIELD(_leftRowTemplate);
    ENGINE_FIELD(_rightRowTemplate);
    ENGINE_FIELD(_rightTeamLogo);
    // These two are registered under a spelled-out name without the leading underscore. Renaming
    // the members leaves the strings as they are, and whatever looks the fields up by name depends
    // on them.
    type.Field("LeftTeamStepperPrompts", &Script::_leftTeamStepperPrompts);
    type.Field("RightTeamStepperPrompts", &Script::_rightTeamStepperPrompts);
    type.Method("IncrementLeftTeam", &Script::IncrementLeftTeam);
    type.Method("DecrementLeftTeam", &Script::DecrementLeftTeam);
    type.Method("IncrementRightTeam", &Script::IncrementRightTeam);
    type.Method("DecrementRightTeam", &Script::DecrementRightTeam);
    type.Method("ToggleDetails", &Script::ToggleDetails);
}

ENGINE_TYPE(ManageRostersHubSwapPlayersUIController, MenuUIController) {}

// The title and song bars are built only where their anchors exist. The buttons get the primary
// device's index before the selection is reset for that device.
void ManageRostersHubSwapPlayersUIView::OnStart() {
    SubstitutionBaseVariables::OnStart();
    if (_titleBarAnchor) {
        if (auto* titleBar = SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar,
                                                                                        _titleBarAnchor)) {
            titleBar->InitWithPath("TitlebarManageRosters", "TitlebarManageRostersHubSwapPlayers");
        }
    }
    if (_songBarAnchor) {
        SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    ShowRightAttributeCard();
    const Device primary = App::M().Device().Primary();
    SetControllerIndexForButtons(primary);
    ResetButtonSelection(primary);
    // The receivers are bound to methods of this controller type, so with a controller of another
    // type none of the four inputs is connected.
    if (auto* controller = dynamic_cast<ManageRostersHubSwapPlayersUIController*>(Controller())) {
        using C = ManageRostersHubSwapPlayersUIController;
        Input().AddEventReceiver(UIInputType::BACK, controller, &C::HandleBackInput);
        Input().AddEventReceiver(UIInputType::ACTION_ONE, controller, &C::HandleActionOneInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, controller, &C::HandleTriggerLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, controller, &C::HandleTriggerRightInput);
    }
    if (_view) {
        _view->ShowTeamStepperPrompts(true);
        _view->ShowBothPrompts(true);
    }
    // The cursor calls back into this object, so the subscription is kept in _subscriptions, which
    // OnDestroy clears before the base class is torn down.
    if (UICameraController* cursor = UIKitExtensions::GetController(ControllerIndex())) {
        _subscriptions.Add(cursor->OnCurrentSelectionChanged, this,
                           &ManageRostersHubSwapPlayersUIView::HandleCurrentSelectionChanged);
    }
}

void ManageRostersHubSwapPlayersUIView::OnDestroy() {
    _subscriptions.Clear();
    SubstitutionBaseVariables::OnDestroy();
}

// Gate for the on-screen steppers: a step is dropped without a sound while a swap animation runs,
// a position is being switched, input is suspended or the colliders are off. A missing controller
// does not block it, but one that is not ready does.
void ManageRostersHubSwapPlayersUIView::RaiseStep(UIEventID event) const {
    const MenuUIController* controller = dynamic_cast<MenuUIController*>(Controller());
    if (!_view || (controller != nullptr && !controller->ReadyForInput()) || _view->IsPlayerSwapAnimPlaying() ||
        _view->ScreenMode() != SubstitutionsBaseView::eScreenMode::Regular || IsSwitchingPosition() ||
        const_cast<ManageRostersHubSwapPlayersUIView*>(this)->Input().Suspended() || !_buttonCollidersEnabled) {
        return;
    }
    _view->DispatchEvent(event, _view->PrimaryDevice());
}

void ManageRostersHubSwapPlayersUIView::SetClubLogos(eTeam left, eTeam right) const {
    // Each logo is paired with its own club, and one that is not set is skipped without affecting
    // the other. The code name has to be in place before UpdateLogo.
    for (const auto& [logo, team] : {std::pair{_teamLogo.Get(), left}, std::pair{_rightTeamLogo.Get(), right}}) {
        if (logo != nullptr) {
            logo->teamName = eTeamExtension::GetCodeName(team);
            logo->UpdateLogo();
        }
    }
}

void ManageRostersHubSwapPlayersUIView::InitLeftTeam(const Records& data) {
    InitializeList(data, *_leftRowTemplate, _leftRows);
}

void ManageRostersHubSwapPlayersUIView::InitRightTeam(const Records& data) {
    InitializeList(data, *_rightRowTemplate, _rightRows);
}

void ManageRostersHubSwapPlayersUIView::InitializeList(const Records& data, RosterRowInfo& rowTemplate, Rows& rows) {
    StoreControllerIndex(engine::ToInt(App::M().Device().Primary()));
    // Noted before the rows are rebuilt, because afterwards it could no longer be told whether the
    // highlight was in this list or in the other one.
    const bool reselect = CurrentHighlightedRow &&
                          std::ranges::any_of(rows, [this](const auto& row) { return row == CurrentHighlightedRow; });
    // The copies of a template that starts selected would each take the cursor as they start.
    if (auto* navigation = rowTemplate.GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(ControllerIndex());
        navigation->SetStartsSelected(false);
    }
    // Selecting objects during the rebuild can raise selection changes;
    // HandleCurrentSelectionChanged ignores them while this flag is up, when rows may be half
    // built.
    _buildingRows = true;
    // A pick in this list is dropped, since its row is about to receive other data. A pick in the
    // other list survives.
    if (_selectedRow && std::ranges::any_of(rows, [this](const auto& row) { return row == _selectedRow; })) {
        SetSelectedRow(nullptr);
    }
    if (reselect) {
        CurrentHighlightedRow = nullptr;
    }
    rowTemplate.GetNode().SetActive(!data.empty());
    // At least one row is requested even for an empty list. With 0 records the template is
    // inactive, one row is asked for, and the list is then cleared, so no row of it can be
    // highlighted or clicked.
    InstantiateRows(rowTemplate, rows, data, std::max(static_cast<int>(data.size()), 1));
    if (data.empty()) {
        rows.clear();
    } else {
        SetDataForRows(rows, data, ControllerIndex());
        StartRoutine(ResetListScrolling(&rowTemplate));
    }
    for (RosterRowInfo* row : rows) {
        row->SetSwapping(false);
        ConnectRow(*row);
    }
    _buildingRows = false;
    ResetButtons();
    // If the highlight was in this list it moves to the new first row. If this list is now empty,
    // the highlight is null by this point and falls to the first left row. A highlight in the
    // other list is not touched.
    if (reselect && !rows.empty()) {
        UIKitExtensions::SetSelectedObject(&rows.front()->GetNode(), ControllerIndex());
        CurrentHighlightedRow = rows.front();
    } else if (!CurrentHighlightedRow && !_leftRows.empty()) {
        UIKitExtensions::SetSelectedObject(&_leftRows.front()->GetNode(), ControllerIndex());
        CurrentHighlightedRow = _leftRows.front();
    }
    _initialized = true;
    // Applies the remembered collider state to the new rows, so a list rebuilt while input is
    // disabled does not become clickable.
    EnableButtonColliders(_buttonCollidersEnabled, false);
}

void ManageRostersHubSwapPlayersUIView::ConnectRow(RosterRowInfo& row) {
    // The flag is read at the moment of the click, not when the row is connected, so turning the
    // colliders off later also stops rows that are already connected.
    ConnectRowClick(row, [this](const RosterRowInfo& clicked) { return _buttonCollidersEnabled; });
}

// Must run after any change to the rows: the list holds pointers to their nodes, and the cached
// neighbours used for moving between them would otherwise describe the old layout.
void ManageRostersHubSwapPlayersUIView::ResetButtons() {
    buttons.clear();
    for (const Rows* rows : {&_leftRows, &_rightRows}) {
        for (RosterRowInfo* row : *rows) {
            buttons.emplace_back(&row->GetNode());
        }
    }
    ForgetCachedNeighbours();
}

// The state is stored as well as applied, because clicks, stepper events, the back input and later
// rebuilds all consult it.
void ManageRostersHubSwapPlayersUIView::EnableButtonColliders(bool enable, bool /*refocus*/) {
    _buttonCollidersEnabled = enable;
    EnableButtonCollidersForSection(_leftRows, enable, false);
    EnableButtonCollidersForSection(_rightRows, enable, false);
}

RosterRowInfo* ManageRostersHubSwapPlayersUIView::FindRow(const engine::Node* node) const {
    return FindRowIn({&_leftRows, &_rightRows}, node);
}

void ManageRostersHubSwapPlayersUIView::HandleCurrentSelectionChanged(engine::Node* /*selection*/) {
    // Changes are ignored until a list has been built, and also when the view is tied to another
    // UI view than this one.
    if (Input().Suspended() || !_initialized || _buildingRows || !_view || _view->UIView() != this) {
        return;
    }
    // The highlighted row is brought up to date first, so that the view does not work from the row
    // the cursor has just left.
    FindHighlightedRow();
    _view->UpdatePlayerSelection();
}

// There are three outcomes: a selection on a row becomes the highlight and is saved, one that
// KeepsCursorOff accepts leaves the old highlight standing, and anything else sends the cursor
// back to a row.
void ManageRostersHubSwapPlayersUIView::FindHighlightedRow() {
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
    if (KeepsCursorOff(selection)) {
        return;
    }
    ResetButtonSelection(static_cast<Device>(ControllerIndex()));
}

void ManageRostersHubSwapPlayersUIView::SaveButtonSelection(Device device) const {
    SaveRowSelection(device);
}

void ManageRostersHubSwapPlayersUIView::ResetButtonSelection(Device device) {
    RestoreRowSelection(device, {&_leftRows, &_rightRows}, _leftRows);
}

// The button list is rebuilt after the base call, so that it follows the rows as that call leaves
// them.
void ManageRostersHubSwapPlayersUIView::RequestSwap(RosterRowInfo* row) {
    SubstitutionBaseVariables::RequestSwap(row);
    ResetButtons();
}

void ManageRostersHubSwapPlayersUIView::OnStartLineupSwap() {
    SubstitutionBaseVariables::OnStartLineupSwap();
}

void ManageRostersHubSwapPlayersUIView::OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) {
    SubstitutionBaseVariables::OnFinishLineupSwap(first, second);
    // Only a swap with both rows present marks the lineup and the team as changed. With either one
    // null there is nothing to record, yet the buttons below are still enabled again.
    if (first != nullptr && second != nullptr && _view) {
        _view->SetLineupDirty(true);
        _view->CurrentTeamDirty = true;
    }
    EnableAllButtons(_leftRows, true);
    EnableAllButtons(_rightRows, true);
    ResetButtons();
}

bool ManageRostersHubSwapPlayersUIView::CanStartSwap(RosterRowInfo* row) {
    return _view && row != nullptr && row->data && _view->CanStartSwap(*row->data, false);
}

// Called with the row that would complete the swap. A row without data is refused here, because
// the view's method takes a reference to the record.
bool ManageRostersHubSwapPlayersUIView::CanFinishSwap(RosterRowInfo* row) {
    return _view && row != nullptr && row->data && _view->CanFinishSwap(*row->data, false);
}

void ManageRostersHubSwapPlayersUIView::ToggleDetails() {
    ToggleBothDetails();
}

// UIView is null if the element is of another type, so the input handlers test it before they do
// anything else with it.
void ManageRostersHubSwapPlayersUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                                   UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    UIView = dynamic_cast<ManageRostersHubSwapPlayersUIView*>(element);
}

bool ManageRostersHubSwapPlayersUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                                UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !UIView || !UIView->View() || UIView->Input().Suspended()) {
        return false;
    }
    const ManageRostersHubSwapPlayersComponent* component = UIView->View()->SwapComponent();
    if (component == nullptr || component->IsBundleLoadInProgress()) {
        return false;
    }
    // The highlight is read again from the cursor at the press, so the swap request goes to the
    // row under the cursor now. A load in progress has already turned the press away.
    UIView->FindHighlightedRow();
    if (!UIView->CurrentHighlightedRow) {
        return false;
    }
    UIView->RequestSwap(UIView->CurrentHighlightedRow);
    return true;
}

bool ManageRostersHubSwapPlayersUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                              UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !UIView || !UIView->View() ||
        !framework::DeviceExt::IsPrimary(device) || UIView->Input().Suspended()) {
        return false;
    }
    ManageRostersHubSwapPlayersView& view = *UIView->View();
    if (view.IsControllerDisconnected() || view.IsPlayerSwapAnimPlaying() || !UIView->ButtonCollidersEnabled()) {
        return false;
    }
    // The sound plays for both uses of the button, calling off a pick and leaving the screen.
    // Presses refused above stay silent.
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    if (!UIView->OnBackInput()) {
        // The press went on calling off the pick; leaving takes another one.
        return false;
    }
    view.OnBackSelected(static_cast<UIScreenView*>(&view));
    return true;
}

bool ManageRostersHubSwapPlayersUIController::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                                   UIInputState state) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !UIView || !UIView->View() ||
        !framework::DeviceExt::IsPrimary(device) || UIView->View()->IsPlayerSwapAnimPlaying()) {
        return false;
    }
    const auto isPlayer = [](const RosterRowInfo* row) {
        return row != nullptr && row->data && row->data->PlayerId >= 0;
    };
    // The highlighted row must hold a player, and so must the picked row if there is one.
    // Highlighting player 5 with no pick passes; with a pick whose id is -1 the flip is refused.
    if (!isPlayer(UIView->CurrentHighlightedRow) ||
        (UIView->SelectedRow() != nullptr && !isPlayer(UIView->SelectedRow()))) {
        return false;
    }
    UIView->FlipBothPanels();
    UIView->ToggleDetails();
    if (const auto onboarding = UIOnboardingManager::Instance()) {
        onboarding->CompleteInstruction(eManageRostersInstruction::FlipAttributesCard);
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    return true;
}

// Outside the regular mode, or while a position is being switched, no step is sent, but the press
// still counts as handled and true is returned.
bool ManageRostersHubSwapPlayersUIController::HandleTrigger(Device device, UIInputState state, bool isNext) {
    if (!ReadyForInput() || state != UIInputState::DOWN || !UIView || !UIView->View() ||
        !framework::DeviceExt::IsPrimary(device) || UIView->View()->IsPlayerSwapAnimPlaying() ||
        UIView->Input().Suspended()) {
        return false;
    }
    ManageRostersHubSwapPlayersView& view = *UIView->View();
    if (view.ScreenMode() == SubstitutionsBaseView::eScreenMode::Regular && !UIView->IsSwitchingPosition()) {
        // The triggers step the club of the side that holds the highlight; with none, the right one.
        const bool isLeft = view.IsLeftTeamHighlighted();
        // With the highlight on the left, the right trigger gives eManageRostersLeftTeamIncreased,
        // which the component turns into a step of +1 for the left club.
        const UIEventID event =
            isLeft
                ? (isNext ? UIEventID::eManageRostersLeftTeamIncreased : UIEventID::eManageRostersLeftTeamDecreased)
                : (isNext ? UIEventID::eManageRostersRightTeamIncreased : UIEventID::eManageRostersRightTeamDecreased);
        view.DispatchEvent(event, view.PrimaryDevice());
    }
    return true;
}

bool ManageRostersHubSwapPlayersUIController::HandleTriggerLeftInput(UIElement* element, Device device,
                                                                     UIInputType type, UIInputState state) {
    return HandleTrigger(device, state, false);
}

// Takes the same path as the left trigger, with isNext true, so the club moves forwards instead of
// back.
bool ManageRostersHubSwapPlayersUIController::HandleTriggerRightInput(UIElement* element, Device device,
                                                                      UIInputType type, UIInputState state) {
    return HandleTrigger(device, state, true);
}

}  // namespace game
