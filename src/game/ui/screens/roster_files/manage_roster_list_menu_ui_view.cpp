/*
 * Builds the visible rows of the roster file list and keeps three things in step: the cursor, the
 * row last touched, and the roster name remembered in the menu model. OnStart wires select, back
 * and action input straight to ManageRosterListView, while vertical input goes to the controller
 * at the end, which moves the cursor by one row. The list screen calls Init with its entries once
 * they are known; rows are then made, filled and given a selection. Highlighting or pressing a row
 * sets mobileSelectedRoster, and that is what the list screen reads when a choice arrives. Popups
 * and lost controllers store the selection by name before they take the input, so that it can be
 * found again afterwards.
 */
#include "game/ui/screens/roster_files/manage_roster_list_menu_ui_view.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/match/records/game_mode.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

// Only the parts of the template and the row spacing are listed; the rows, the default selection
// and the subscriptions are made at run time and stay out.
ENGINE_TYPE(ManageRosterListMenuUIView, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(ScreenTitle);
    ENGINE_FIELD(rowOffset);
    ENGINE_FIELD(_dataLine);
    ENGINE_FIELD(_animatorController);
    ENGINE_FIELD(_mobileNavBarLoadDelete);
    ENGINE_FIELD(_mobileNavBarSelect);
    ENGINE_FIELD(_mobileReadyButton);
    ENGINE_FIELD(_hint);
    ENGINE_FIELD(_hintIcon);
}

ENGINE_TYPE(ManageRosterListMenuUIController, MenuUIController) {}

namespace {

Device RosterListPrimaryDevice() {
    return App::M().Device().Primary();
}

// Accepts null and nodes without a row component, so a selection can be passed in unchecked; both
// give null.
RosterDataRenderer* RosterRowOf(engine::Node* node) {
    return node != nullptr ? node->GetComponent<RosterDataRenderer>() : nullptr;
}

}  // namespace

// Asked for anew on each use and not kept, as the list screen may not be there; callers test the
// result for null.
ManageRosterListView* ManageRosterListMenuUIView::ListView() const {
    return UIScreenFactory::ManageRosterListViewInstance();
}

void ManageRosterListMenuUIView::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    // The menu starts with its input suspended. ManageRosterListView::EnableInput resumes it when
    // the intro animation has ended, so no row can be chosen while the list is still moving in.
    Input().FullManualSuspension = true;
    Input().Suspend();
    // Covers a mode that was set before this menu started; a later change comes through
    // SetCurrentScreenMode, which calls the same method.
    ApplyScreenMode();
    if (ManageRosterListView* list = ListView()) {
        Input().AddEventReceiver(SELECT, list, &ManageRosterListView::HandleSelectInput);
        Input().AddEventReceiver(BACK, list, &ManageRosterListView::HandleBackInput);
        Input().AddEventReceiver(ACTION_ONE, list, &ManageRosterListView::HandleActionOneInput);
    }
    // The controller is initialised with this view before its handlers are added. The stick uses
    // the repeating receiver, so holding it keeps moving the cursor, while the directional pad
    // goes through the plain one.
    if (UIController* controller = Controller()) {
        controller->Init(this, nullptr, nullptr);
        if (auto* listController = dynamic_cast<ManageRosterListMenuUIController*>(controller)) {
            AddRepeatingDirectionalInputEventReceiver(ANALOG_VERTICAL, listController,
                                                      &ManageRosterListMenuUIController::HandleDirectionalInput);
            Input().AddEventReceiver(DPAD_VERTICAL, listController,
                                     &ManageRosterListMenuUIController::HandleDirectionalInput);
        }
    }
    _subscriptions.Add(App::M().Popup().Data().View().OnValueChanged, this,
                       &ManageRosterListMenuUIView::HandlePopupViewChanged);
    // Looked up once, at the start: without a camera controller for the primary device at this
    // moment, highlighting does not update mobileSelectedRoster and only presses and the selection
    // methods do.
    if (UICameraController* selection = UIKitExtensions::GetController(RosterListPrimaryDevice())) {
        _subscriptions.Add(selection->OnCurrentSelectionChanged, this,
                           &ManageRosterListMenuUIView::HandleSelectionChanged);
    }
}

// The popup model and the camera controller are not owned by this view, so its handlers must be
// taken off them here, or they would go on calling a destroyed view.
void ManageRosterListMenuUIView::OnDestroy() {
    MenuUIView::OnDestroy();
    _subscriptions.Clear();
}

// Title and navigation bars are refreshed even without a list screen or a mode; the hint and its
// icon are then left as they were.
void ManageRosterListMenuUIView::ApplyScreenMode() const {
    SetTitle();
    ShowNavBars();
    const ManageRosterListView* view = ListView();
    if (view == nullptr || view->CurrentScreenMode() == eRosterListMode::None) {
        return;
    }
    struct About {
        std::string_view hintKey;
        std::string_view icon;
    };
    // Indexed by the integer value of eRosterListMode, so the order of the entries has to follow
    // the enum, with None first. A new mode needs its own entry: with five entries, a value of 5
    // would wrap round to the empty one at 0.
    constexpr About kAbout[] = {{"", ""},
                                {"ManageRosterListHintLoadDelete", "list"},
                                {"ManageRosterListHintSave", "save"},
                                {"ManageRosterListHintSelectFranchise", "star"},
                                {"ManageRosterListHintInitialRosterCheck", "download"}};
    const About& about = kAbout[engine::ToInt(view->CurrentScreenMode()) % std::size(kAbout)];
    // A new franchise and a new postseason both choose their rosters here; the hint names the one being started.
    const bool isNewPostseason =
        view->CurrentScreenMode() == eRosterListMode::Select && UISession::GameMode() == eGameMode::Postseason;
    if (_hint) {
        _hint->SetKey(isNewPostseason ? "ManageRosterListHintSelectPostseason" : std::string(about.hintKey));
    }
    if (_hintIcon) {
        _hintIcon->SetSpriteName(std::string(about.icon));
    }
}

// The two bars exclude each other: LoadDelete shows its own, and anything else, including no list
// screen at all, shows the select bar.
void ManageRosterListMenuUIView::ShowNavBars() const {
    const ManageRosterListView* view = ListView();
    const bool isLoadDelete = view != nullptr && view->CurrentScreenMode() == eRosterListMode::LoadDelete;
    if (_mobileNavBarSelect) {
        _mobileNavBarSelect->GetNode().SetActive(!isLoadDelete);
    }
    if (_mobileNavBarLoadDelete) {
        _mobileNavBarLoadDelete->GetNode().SetActive(isLoadDelete);
    }
}

void ManageRosterListMenuUIView::SetTitle() const {
    const ManageRosterListView* view = ListView();
    if (!ScreenTitle || view == nullptr) {
        return;
    }
    // With showMode true and no game mode running, the title is built as a path under the roster
    // hub. InitialRosterCheck passes false and so gets the plain title in either case.
    const auto show = [this](std::string_view key, bool showMode) {
        // Outside every mode (the roster editor and its saving) the path leads through the roster hub; a mode's
        // name would leave the title empty there.
        if (showMode && UISession::GameMode() == eGameMode::None) {
            ScreenTitle->InitWithPath("TitlebarManageRosters", key);
        } else {
            ScreenTitle->Init(key, showMode);
        }
    };
    switch (view->CurrentScreenMode()) {
        case eRosterListMode::LoadDelete:
            return show("ManageRosterListLoadDeleteTitle", true);
        case eRosterListMode::Save:
            return show("ManageRosterListSaveTitle", true);
        case eRosterListMode::Select:
            return show("ManageRosterListSelectTitle", true);
        case eRosterListMode::InitialRosterCheck:
            return show("ManageRosterListSelectTitle", false);
        default:
            return;
    }
}

// Rows must exist before they are filled, and be filled before the selection is reset, because
// ResetButtonSelection finds its row by comparing the names in the row data.
void ManageRosterListMenuUIView::Init(const std::vector<RosterData>& rosterData, int numVisibleItems) {
    InstantiateRows(rosterData, numVisibleItems);
    SetDataForRows(rosterData);
    if (_mobileReadyButton) {
        _mobileReadyButton->SetActive(false);
    }
    const Device primary = RosterListPrimaryDevice();
    SetControllerIndexForButtons(primary);
    ResetButtonSelection(primary);
}

// The pattern row is itself the first row and is never destroyed; only the copies after it are
// removed and made again. With 3 entries and room for 8, the loop runs for index 1 and 2 and gives
// three rows in all. An empty list still leaves the pattern row in place.
void ManageRosterListMenuUIView::InstantiateRows(const std::vector<RosterData>& dataList, int maxVisibleRows) {
    if (_rosterDataRows.empty()) {
        _rosterDataRows.push_back(_dataLine);
    } else {
        while (_rosterDataRows.size() > 1) {
            if (RosterDataRenderer* row = _rosterDataRows.back()) {
                engine::Destroy(&row->GetNode());
            }
            _rosterDataRows.pop_back();
        }
    }
    for (int index = 1; index < maxVisibleRows && index < std::ssize(dataList); ++index) {
        // Offsets count from the pattern and not from the row before: at the default spacing of
        // 55, the third row (index 2) sits 110 units below it.
        _rosterDataRows.emplace_back(InstantiateRow(*_dataLine, static_cast<float>(index) * rowOffset));
    }
    // The button list is rebuilt along with the rows, since the old entries point at nodes that
    // have just been destroyed.
    buttons.clear();
    for (const RosterDataRenderer* row : _rosterDataRows) {
        buttons.emplace_back(&row->GetNode());
    }
    // A row that was touched may have gone with the old rows.
    if (mobileSelectedRoster && mobileSelectedRoster != _dataLine &&
        std::ranges::find(_rosterDataRows, mobileSelectedRoster) == _rosterDataRows.end()) {
        mobileSelectedRoster = nullptr;
    }
}

RosterDataRenderer* ManageRosterListMenuUIView::InstantiateRow(const RosterDataRenderer& pattern, float yOffset) const {
    RosterDataRenderer* row = engine::Instantiate(pattern, pattern.GetNode().Parent());
    // The copy shares the pattern's parent, so both local positions are in the same space and
    // subtracting along the up axis moves the copy down.
    row->GetNode().SetLocalPosition(pattern.GetNode().LocalPosition() - engine::kUp * yOffset);
    // A copy of the highlighted pattern would start highlighted without its focus showing, and then never show it
    // when the cursor comes to it.
    if (auto* button = row->GetComponent<engine::Button>();
        button != nullptr && button->State() != engine::ButtonLook::Disabled) {
        button->SetState(engine::ButtonLook::Normal, true);
    }
    return row;
}

// Fills as many rows as there are both rows and entries. The default selection is the first row
// unless an entry is marked as the current roster; if several were, the last would win. An empty
// list changes nothing, so the rows keep their earlier data.
void ManageRosterListMenuUIView::SetDataForRows(const std::vector<RosterData>& dataList) {
    if (dataList.empty() || _rosterDataRows.empty()) {
        return;
    }
    _defaultSelection = _rosterDataRows.front();
    for (std::size_t index = 0; index < _rosterDataRows.size() && index < dataList.size(); ++index) {
        _rosterDataRows[index]->SetData(dataList[index]);
        if (dataList[index].CurrentRoster()) {
            _defaultSelection = _rosterDataRows[index];
        }
    }
}

// The step is added to the row's index and the result checked against both ends. With three rows,
// going down from index 2 gives 3 and so null; going up from 0 gives -1 and so null. The cursor
// does not wrap. A node that is not one of the rows, or null, gives null too.
RosterDataRenderer* ManageRosterListMenuUIView::NeighbourOf(const engine::Node* row, int step) const {
    const auto found = std::ranges::find_if(
        _rosterDataRows, [row](const RosterDataRenderer* one) { return one != nullptr && &one->GetNode() == row; });
    if (found == _rosterDataRows.end()) {
        return nullptr;
    }
    const std::ptrdiff_t index = (found - _rosterDataRows.begin()) + step;
    return index >= 0 && index < std::ssize(_rosterDataRows) ? _rosterDataRows[index].Get() : nullptr;
}

// Stores the name and not the position, so the selection survives a rebuilt or reordered list. If
// the selected object is not a row with data, such as a popup's button, the earlier memory stays.
void ManageRosterListMenuUIView::SaveButtonSelection(Device device) const {
    if (const RosterDataRenderer* row = RosterRowOf(UIKitExtensions::GetSelectedObject(device)); row && row->Data()) {
        ModelMgr::Instance().Menu().SetButtonHitByName(id(), row->Data()->RosterName());
    }
}

void ManageRosterListMenuUIView::ResetButtonSelection(Device device) {
    // An invalid device stands for the default one. Without a camera controller for the device
    // there is no cursor to place, and nothing changes.
    const Device owner = device == Device::Invalid ? App::M().Device().Default() : device;
    if (UIKitExtensions::GetController(owner) == nullptr) {
        return;
    }
    const std::string remembered = ModelMgr::Instance().Menu().GetButtonHitByName(id());
    if (!remembered.empty()) {
        for (RosterDataRenderer* row : _rosterDataRows) {
            if (row->Data() && row->Data()->RosterName() == remembered) {
                UIKitExtensions::SetSelectedObject(&row->GetNode(), owner);
                // Set here directly because the selection event arrives later, and a choice made
                // before it would still act on the old row.
                mobileSelectedRoster = row;
                return;
            }
        }
        // The row remembered is not in this list (the modes share the memory: "New Roster" of saving, a deleted
        // file). Left where it is, the cursor would rest on none of the rows and no key could act.
    }
    SelectFirstRow(owner);
}

void ManageRosterListMenuUIView::SelectFirstRow(Device device) {
    RosterDataRenderer* first = RosterRowOf(FirstActiveButton());
    if (first == nullptr) {
        return;
    }
    UIKitExtensions::SetSelectedObject(&first->GetNode(), device);
    mobileSelectedRoster = first;
    // The selection moves at the end of the frame: the row is remembered by its own name.
    if (first->Data()) {
        ModelMgr::Instance().Menu().SetButtonHitByName(id(), first->Data()->RosterName());
    }
}

// Has three outcomes: a row inside this menu is returned; another button, such as one in a popup,
// gives null and keeps its focus; with anything else the cursor is put back on a row. That last
// case also returns null, as the selection moves only at the end of the frame, so the row is found
// by a later call.
RosterDataRenderer* ManageRosterListMenuUIView::FindHighlightedRow() {
    engine::Node* selection = UIKitExtensions::GetSelectedObject(RosterListPrimaryDevice());
    if (RosterDataRenderer* row = RosterRowOf(selection); row != nullptr && selection->IsInside(GetNode())) {
        return row;
    }
    if (selection != nullptr && selection->GetComponent<engine::Button>() != nullptr) {
        return nullptr;
    }
    ResetButtonSelection(RosterListPrimaryDevice());
    return nullptr;
}

void ManageRosterListMenuUIView::HandleSelectionChanged(engine::Node* selection) {
    // A focus marks the row as surely as a touch, so that keys and pads act on what they highlight.
    if (RosterDataRenderer* row = RosterRowOf(selection); row != nullptr && selection->IsInside(GetNode())) {
        mobileSelectedRoster = row;
    }
}

// Runs each frame, but acts only in LoadDelete mode, where the action prompt must follow the
// cursor: it is revealed on the user's own files and locked on other entries, which
// HandleActionOneInput refuses to delete. If the cursor is on none of the rows, the prompt keeps
// its last state.
void ManageRosterListMenuUIView::OnUpdate() {
    const ManageRosterListView* view = ListView();
    if (view == nullptr || view->CurrentScreenMode() != eRosterListMode::LoadDelete || !_mobileNavBarLoadDelete) {
        return;
    }
    engine::Node* selection = UIKitExtensions::GetSelectedObject(RosterListPrimaryDevice());
    const RosterDataRenderer* row =
        selection != nullptr && selection->IsInside(GetNode()) ? RosterRowOf(selection) : nullptr;
    if (row == nullptr || !row->Data()) {
        return;
    }
    const bool isUserFile = row->Data()->Type() == eRosterGroupType::UserRosters;
    if (isUserFile) {
        // Revealing is repeated each frame, while locking is done only when the prompt is not
        // locked yet.
        _mobileNavBarLoadDelete->RevealNavbar(InputUtils::eInput::UI_Action1);
    } else if (!_mobileNavBarLoadDelete->IsLocked(InputUtils::eInput::UI_Action1)) {
        _mobileNavBarLoadDelete->LockNavbar(InputUtils::eInput::UI_Action1);
    }
}

void ManageRosterListMenuUIView::OnButtonPressed(RosterDataRenderer* selected) {
    if (selected == nullptr) {
        return;
    }
    // Must come before HandleSelectInput, which takes its entry from mobileSelectedRoster and not
    // from the cursor.
    mobileSelectedRoster = selected;
    const Device primary = RosterListPrimaryDevice();
    ManageRosterListView* view = ListView();
    // In LoadDelete a press only marks the row, because the player still has to say whether to
    // load or delete it. In the other modes the press is the choice itself and is passed on as a
    // select press.
    if (view != nullptr && view->CurrentScreenMode() != eRosterListMode::LoadDelete) {
        view->HandleSelectInput(this, primary, UIInputType::SELECT, UIInputState::DOWN);
    }
    SaveButtonSelection(primary);
}

// Stops or allows touches on the rows only. Keys and pads are governed by the menu's input
// suspension, so blocking the list completely takes both.
void ManageRosterListMenuUIView::EnableButtonColliders(bool isEnabled) const {
    for (const RosterDataRenderer* row : _rosterDataRows) {
        if (auto* hitArea = row != nullptr ? row->GetComponent<engine::HitArea>() : nullptr) {
            hitArea->SetEnabled(isEnabled);
        }
    }
}

void ManageRosterListMenuUIView::HandlePopupViewChanged(PopupUIView* popup) {
    const Device primary = RosterListPrimaryDevice();
    if (UIKitExtensions::GetController(primary) == nullptr) {
        return;
    }
    // Null means that the popup has gone: the cursor returns to the remembered row, but the input
    // is not resumed here. That is left to whoever handles the popup's answer, for example through
    // ResetInputEvents.
    if (popup == nullptr) {
        ResetButtonSelection(primary);
        return;
    }
    // Saved as soon as the popup is reported, while the selection can still be a row of the list.
    SaveButtonSelection(primary);
    Input().Suspend();
}

// Unlike a popup, this dialog has no answer for the list to wait for, so the input is resumed here
// as soon as it closes, after the cursor is back on its row.
void ManageRosterListMenuUIView::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    if (UIKitExtensions::GetController(lostDevice) == nullptr) {
        return;
    }
    if (isShown) {
        SaveButtonSelection(lostDevice);
        Input().Suspend();
        return;
    }
    ResetButtonSelection(lostDevice);
    Input().Resume();
}

void ManageRosterListMenuUIView::OnAnimationCallback(int animationId) {
    // The id is cast without a check, so the animation has to report the values of
    // eManageRostersListTransitions, the same numbers with which the list screen starts its clips.
    OnAnimationFinished.Raise(static_cast<eManageRostersListTransitions>(animationId));
}

bool ManageRosterListMenuUIController::HandleDirectionalInput(UIElement* element, Device device, UIInputType,
                                                              UIInputState state) {
    // Both the device that owns the menu and the primary one may move the cursor; states other
    // than up and down are refused.
    if ((device != UserDevice() && !framework::DeviceExt::IsPrimary(device)) ||
        (state != UIInputState::UP && state != UIInputState::DOWN)) {
        return false;
    }
    auto* menu = dynamic_cast<ManageRosterListMenuUIView*>(element);
    if (menu == nullptr) {
        return false;
    }
    RosterDataRenderer* next =
        menu->NeighbourOf(UIKitExtensions::GetSelectedObject(device), state == UIInputState::UP ? -1 : 1);
    // At the first or last row there is no neighbour, and the input is reported as not handled.
    if (next == nullptr) {
        return false;
    }
    HoverAndSelect(next->GetNode(), device);
    return true;
}

}  // namespace game
