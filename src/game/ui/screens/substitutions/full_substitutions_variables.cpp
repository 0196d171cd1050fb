/*
 * Runs the lists of the full substitutions screen: lineup, mound, bench and bullpen. Init fills
 * the rows from player records, and after that cursor moves, clicks and buttons settle on a
 * highlighted row, which is passed to RequestSwap. The view decides whether a swap may start or
 * finish, while this class limits which lists can be picked and redraws the rows afterwards. The
 * highlighted, selected and remembered rows are shared by nearly all of these steps. Popups and
 * leaving the screen suspend input, and the handlers check for that before they act.
 */
#include "game/ui/screens/substitutions/full_substitutions_variables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/full_substitutions_view.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/theming/match_team_logo.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

/// How far the list that a narrow screen does not show is put away.
constexpr float kOffscreenRaise = 1000.0f;

}  // namespace

// The three methods are registered under text names, so renaming one of them in the class leaves
// its registered name as it was unless the string is changed as well.
ENGINE_TYPE(FullSubstitutionsVariables, SubstitutionBaseVariables) {
    ENGINE_FIELD(_teamName);
    ENGINE_FIELD(_lineupRowTemplate);
    ENGINE_FIELD(_benchRowTemplate);
    ENGINE_FIELD(_bullpenRowTemplate);
    ENGINE_FIELD(_onTheMoundRowTemplate);
    ENGINE_FIELD(_lineupListTitle);
    ENGINE_FIELD(_benchListTitle);
    ENGINE_FIELD(_lineupRootMobile);
    ENGINE_FIELD(_moundRootMobile);
    ENGINE_FIELD(_benchRootMobile);
    ENGINE_FIELD(_bullpenRootMobile);
    ENGINE_FIELD(navBar);
    ENGINE_FIELD(_animationController);
    type.Method("ToggleLineupMoundMobile", &FullSubstitutionsVariables::ToggleLineupMoundMobile);
    type.Method("ToggleBenchBullpenMobile", &FullSubstitutionsVariables::ToggleBenchBullpenMobile);
    type.Method("OnAnimationCallback", &FullSubstitutionsVariables::OnAnimationCallback);
}

// The title bar is optional: without an anchor nothing is created, and Init runs only when
// Instantiate has returned a bar.
void FullSubstitutionsVariables::OnCreate() {
    SubstitutionBaseVariables::OnCreate();
    if (_titleBarAnchor) {
        if (auto* titleBar = SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar,
                                                                                        _titleBarAnchor)) {
            titleBar->Init("TitlebarPauseFullSubstitutions", true);
        }
    }
}

// Works out the two places of each narrow-screen list, then connects the input. The view has to be
// fetched before its receivers are added, as they are bound to that very object; without a view
// only the back input is connected.
void FullSubstitutionsVariables::OnStart() {
    SubstitutionBaseVariables::OnStart();
    if (_lineupRootMobile && _benchRootMobile) {
        onScreenTargetLeft = _lineupRootMobile->LocalPosition();
        onScreenTargetRight = _benchRootMobile->LocalPosition();
        // The mound shares the lineup's place and the bullpen shares the bench's. Only the height
        // differs: a list shown at y = 200 is put away at y = 1200, with x and z unchanged.
        offscreenTargetLeft = onScreenTargetLeft + engine::Vec3{0.0f, kOffscreenRaise, 0.0f};
        offscreenTargetRight = onScreenTargetRight + engine::Vec3{0.0f, kOffscreenRaise, 0.0f};
        // The lists that are put away stay active too, because the toggles hide a list by moving
        // it and do not switch its node on or off.
        for (engine::Node* root :
             {_lineupRootMobile.Get(), _moundRootMobile.Get(), _benchRootMobile.Get(), _bullpenRootMobile.Get()}) {
            MenuUtils::SetActive(root, true);
        }
        if (_moundRootMobile) {
            _moundRootMobile->SetLocalPosition(offscreenTargetLeft);
        }
        if (_bullpenRootMobile) {
            _bullpenRootMobile->SetLocalPosition(offscreenTargetRight);
        }
    }
    View = UIScreenFactory::FullSubstitutionsViewInstance();
    Input().AddEventReceiver(UIInputType::BACK, this, &FullSubstitutionsVariables::HandleBackInput);
    if (View) {
        Input().AddEventReceiver(UIInputType::ACTION_ONE, View.Get(), &FullSubstitutionsView::HandleActionOneInput);
        Input().AddEventReceiver(UIInputType::ACTION_TWO, View.Get(), &FullSubstitutionsView::HandleActionTwoInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, View.Get(), &FullSubstitutionsView::HandleTriggerLeftInput);
        Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, View.Get(),
                                 &FullSubstitutionsView::HandleTriggerRightInput);
        Input().AddEventReceiver(UIInputType::BUMPER_LEFT, View.Get(), &FullSubstitutionsView::HandleBumperLeftInput);
        Input().AddEventReceiver(UIInputType::BUMPER_RIGHT, View.Get(), &FullSubstitutionsView::HandleBumperRightInput);
    }
    SubscribeToCursor();
    _subscriptions.Add(App::M().Popup().Data().View().OnValueChanged, this,
                       &FullSubstitutionsVariables::OnPopupCurrentViewChanged);
}

// The cursor and popup handlers are removed before the base class tears down, so that neither can
// call into a half-destroyed screen.
void FullSubstitutionsVariables::OnDestroy() {
    UnsubscribeFromCursor();
    _subscriptions.Clear();
    SubstitutionBaseVariables::OnDestroy();
}

// OnStart, Init and the lost controller dialog all come through here. The Contains test keeps a
// second call from adding the handler twice, which would handle each cursor move twice.
void FullSubstitutionsVariables::SubscribeToCursor() {
    if (UICameraController* controller = UIKitExtensions::GetController(ControllerIndex())) {
        if (!controller->OnCurrentSelectionChanged.Contains(
                this, &FullSubstitutionsVariables::HandleCurrentSelectionChanged)) {
            controller->OnCurrentSelectionChanged.Add(this, &FullSubstitutionsVariables::HandleCurrentSelectionChanged);
        }
    }
}

// Goes through every listed controller and not just the current one, since the stored controller
// index may have changed after the handler was added.
void FullSubstitutionsVariables::UnsubscribeFromCursor() {
    for (UICameraController& controller : UIKitExtensions::Controllers()) {
        controller.OnCurrentSelectionChanged.RemoveAll(this);
    }
}

// Builds one list from its template row. With no records, one row is still requested, then the
// template is hidden and the list emptied, so an empty list means a hidden template. AddToList
// relies on this when it brings the template back.
void FullSubstitutionsVariables::BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records,
                                           int maxRows) {
    if (records.empty()) {
        InstantiateRows(rowTemplate, rows, records, 1);
        rowTemplate.GetNode().SetActive(false);
        rows.clear();
        return;
    }
    rowTemplate.GetNode().SetActive(true);
    InstantiateRows(rowTemplate, rows, records, maxRows);
}

// Rebuilds the whole screen for a team and drops any swap in progress. All four row templates must
// be set, as they are dereferenced without a test.
void FullSubstitutionsVariables::Init(const Records& lineup, const Records& bench, const Records& bullpen,
                                      const Records& onTheMound, Device fromDevice) {
    // The index comes first because SubscribeToCursor looks up the controller by it. Unsubscribing
    // in between takes the handler off the controller used before.
    StoreControllerIndex(engine::ToInt(fromDevice));
    UnsubscribeFromCursor();
    SubscribeToCursor();
    // While this is set, HandleCurrentSelectionChanged ignores cursor events, which could
    // otherwise highlight a row whose data is not in place yet.
    _buildingRows = true;
    if (_selectedRow) {
        SetSelectedRow(nullptr);
    }
    CurrentHighlightedRow = nullptr;
    _swapType = SwapType::None;

    // The lineup and the mound have a fixed number of rows, while the bench and the bullpen get
    // one row for each record, so 5 bench players ask for 5 rows.
    BuildList(*_lineupRowTemplate, _lineupRows, lineup, kNumberOfVisibleItems);
    BuildList(*_benchRowTemplate, _benchRows, bench, static_cast<int>(bench.size()));
    BuildList(*_bullpenRowTemplate, _bullpenRows, bullpen, static_cast<int>(bullpen.size()));
    BuildList(*_onTheMoundRowTemplate, _onTheMoundRows, onTheMound, kNumberOfVisibleOnTheMound);
    LinkBullpenNavigation();

    const int device = engine::ToInt(fromDevice);
    SetDataForRows(_lineupRows, lineup, device);
    SetDataForRows(_benchRows, bench, device);
    SetDataForRows(_bullpenRows, bullpen, device);
    SetDataForRows(_onTheMoundRows, onTheMound, device);
    for (const Rows* rows : {&_lineupRows, &_benchRows, &_bullpenRows, &_onTheMoundRows}) {
        for (RosterRowInfo* row : *rows) {
            row->SetSwapping(false);
        }
    }
    _buildingRows = false;
    _initialized = true;
    // Clicks are connected and lists made selectable only now, when the rows exist, hold their
    // data and are no longer marked as swapping.
    ConnectRows();
    SetListsSelectable(true, true, true, true);
    EnableButtonColliders(true);
}

// Joins the bullpen to the bench for key navigation. With 4 bench rows and 3 bullpen rows, Up from
// the first bullpen row leads to the fourth bench row, and Down from the third gets no target. The
// links point at particular nodes, so they must be set again when either list gains or loses a
// row.
void FullSubstitutionsVariables::LinkBullpenNavigation() const {
    for (std::size_t index = 0; index < _bullpenRows.size(); ++index) {
        auto* navigation = _bullpenRows[index]->GetComponent<engine::KeyNavigation>();
        if (navigation == nullptr) {
            continue;
        }
        engine::Node* up = index > 0             ? &_bullpenRows[index - 1]->GetNode()
                           : !_benchRows.empty() ? &_benchRows.back()->GetNode()
                                                 : nullptr;
        engine::Node* down = index + 1 < _bullpenRows.size() ? &_bullpenRows[index + 1]->GetNode() : nullptr;
        navigation->SetTarget(engine::UiDirection::Up, up);
        navigation->SetTarget(engine::UiDirection::Down, down);
    }
}

// Rebuilds the list of buttons from nothing, so no node of an earlier set of rows stays in it. The
// order is lineup, mound, bench, bullpen.
void FullSubstitutionsVariables::ConnectRows() {
    buttons.clear();
    for (const Rows* rows : {&_lineupRows, &_onTheMoundRows, &_benchRows, &_bullpenRows}) {
        for (RosterRowInfo* row : *rows) {
            buttons.emplace_back(&row->GetNode());
            ConnectRow(*row);
        }
    }
}

void FullSubstitutionsVariables::ConnectRow(RosterRowInfo& row) {
    if (auto* button = row.GetComponent<engine::Button>()) {
        // A row can be connected more than once, for example a template that is reused. Removing
        // the earlier handler first keeps one click from requesting two swaps.
        button->OnClicked.RemoveAll(this);
        engine::Ref<RosterRowInfo> clicked = &row;
        button->OnClicked.Add(this, [this, clicked] {
            // Keys and buttons reach the rows through the receivers; only the pointer clicks.
            if (clicked && engine::UiInput::Get().CurrentPointer() != nullptr) {
                OnRowClicked(*clicked);
            }
        });
    }
}

// Unlike key input, a click names its row directly, so the highlight is set from it before the
// swap is requested. Clicks are dropped while input is suspended or a popup is open.
void FullSubstitutionsVariables::OnRowClicked(RosterRowInfo& row) {
    if (!View || Input().Suspended() || App::M().Popup().open()) {
        return;
    }
    CurrentHighlightedRow = &row;
    RequestSwap(&row);
    View->DisplayPlayerData();
}

// Moves the cursor and also sets the highlight itself. It can't leave that to the cursor's event,
// because HandleCurrentSelectionChanged ignores events while input is suspended or rows are being
// built.
void FullSubstitutionsVariables::SelectRow(const RosterRowInfo& row) {
    UIKitExtensions::SetSelectedObject(&row.GetNode(), ControllerIndex());
    CurrentHighlightedRow = const_cast<RosterRowInfo*>(&row);
    // Remembered, so that a reset of the selection comes back to him.
    if (row.data) {
        SaveButtonSelection(row.data->PlayerId);
        _rememberedRow = const_cast<RosterRowInfo*>(&row);
    }
}

// Adds a player to the bench or the bullpen; the data must not be null. A list that has rows gets
// another through AddToSection, and the returned row still has to be connected for clicks. An
// empty list has only its hidden template, which is set up by hand below.
void FullSubstitutionsVariables::AddToList(const std::shared_ptr<RostersPlayerData>& data, RosterRowInfo& rowTemplate,
                                           Rows& rows) {
    if (!rows.empty()) {
        ConnectRow(*AddToSection(data, rowTemplate, rows));
        return;
    }
    // The hidden template becomes the list's first row again: a copy beside it would leave it showing the man who
    // was there before.
    rowTemplate.GetNode().SetActive(true);
    rowTemplate.SetData(data, true, false);
    rows.emplace_back(&rowTemplate);
    buttons.emplace_back(&rowTemplate.GetNode());
    ConnectRow(rowTemplate);
    // The row's buttons follow the player's own Enabled flag, so a player who can't be used is
    // shown but can't be clicked.
    MenuUtils::EnableAllButtonsForObject(&rowTemplate.GetNode(), data->Enabled);
    MenuUtils::PlayUnlessCurrent(&rowTemplate.GetNode(), "HighlightOff");
    if (auto* navigation = rowTemplate.GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(ControllerIndex());
    }
}

void FullSubstitutionsVariables::AddToBench(const std::shared_ptr<RostersPlayerData>& data) {
    AddToList(data, *_benchRowTemplate, _benchRows);
    LinkBullpenNavigation();
}

void FullSubstitutionsVariables::AddToBullpen(const std::shared_ptr<RostersPlayerData>& data) {
    AddToList(data, *_bullpenRowTemplate, _bullpenRows);
    LinkBullpenNavigation();
}

// The last player of a list is a special case. His row is taken to be the template, which is
// hidden and kept, so that AddToList can show it again. Its node also leaves the buttons list, as
// AddToList will add it anew.
void FullSubstitutionsVariables::RemoveFromBench(const RostersPlayerData& data) {
    if (_benchRows.size() == 1 && _benchRows.front()->data && _benchRows.front()->data->PlayerId == data.PlayerId) {
        _benchRowTemplate->GetNode().SetActive(false);
        std::erase(buttons, &_benchRowTemplate->GetNode());
        _benchRows.clear();
        return;
    }
    RemoveFromSection(data, _benchRows);
    LinkBullpenNavigation();
}

// Works as RemoveFromBench does, on the bullpen's template and rows. Players are compared by id,
// so the data passed in need not be the same object as the row's.
void FullSubstitutionsVariables::RemoveFromBullpen(const RostersPlayerData& data) {
    if (_bullpenRows.size() == 1 && _bullpenRows.front()->data &&
        _bullpenRows.front()->data->PlayerId == data.PlayerId) {
        _bullpenRowTemplate->GetNode().SetActive(false);
        std::erase(buttons, &_bullpenRowTemplate->GetNode());
        _bullpenRows.clear();
        return;
    }
    RemoveFromSection(data, _bullpenRows);
    LinkBullpenNavigation();
}

// Puts a pitcher on the mound, showing the template again if the mound was empty. The flags are
// written to the shared record itself, so whoever else holds that record sees them too.
void FullSubstitutionsVariables::SetMoundPitcher(const std::shared_ptr<RostersPlayerData>& data) {
    data->ShowPForPitcher = true;
    if (_onTheMoundRows.empty()) {
        _onTheMoundRowTemplate->GetNode().SetActive(true);
        _onTheMoundRows.emplace_back(_onTheMoundRowTemplate.Get());
        buttons.emplace_back(&_onTheMoundRowTemplate->GetNode());
        ConnectRow(*_onTheMoundRowTemplate);
    }
    const bool anyInBullpen =
        std::ranges::any_of(_bullpenRows, [](const RosterRowInfo* row) { return row->data && row->data->Enabled; });
    // A pitcher on the mound can only be exchanged for one from the bullpen. If no enabled pitcher
    // is left there, his record is disabled and IsPickable refuses the row, even though
    // SetSelectable is called on it below.
    if (!anyInBullpen) {
        data->Enabled = false;
    }
    RosterRowInfo& row = *_onTheMoundRows.front();
    row.SetData(data, true, false);
    row.GetNode().SetActive(true);
    row.SetSelectable(true);
}

// Hides the template and empties the list, which is the state SetMoundPitcher looks for when it
// next puts someone on the mound.
void FullSubstitutionsVariables::RemoveMoundPitcher() {
    if (_onTheMoundRows.empty()) {
        return;
    }
    _onTheMoundRowTemplate->GetNode().SetActive(false);
    std::erase(buttons, &_onTheMoundRowTemplate->GetNode());
    _onTheMoundRows.clear();
}

void FullSubstitutionsVariables::SelectMoundPitcher() const {
    if (!_onTheMoundRows.empty()) {
        const_cast<FullSubstitutionsVariables*>(this)->SelectRow(*_onTheMoundRows.front());
    }
}

void FullSubstitutionsVariables::SetListsSelectable(bool lineup, bool mound, bool bench, bool bullpen) const {
    EnableAllButtons(_lineupRows, lineup);
    EnableAllButtons(_onTheMoundRows, mound);
    EnableAllButtons(_benchRows, bench);
    EnableAllButtons(_bullpenRows, bullpen);
    // This has to come last: enabling the list in which the selected row stands would otherwise
    // let the same row be picked again as its own partner.
    if (_selectedRow) {
        MenuUtils::EnableAllButtonsForObject(&_selectedRow->GetNode(), false);
    }
}

// Starts an exchange of fielding positions from the highlighted row, and does nothing without one.
// Only the lineup stays selectable, since both players must come from it.
void FullSubstitutionsVariables::StartPositionSwap() {
    if (!CurrentHighlightedRow) {
        return;
    }
    SetSelectedRow(CurrentHighlightedRow);
    MenuUtils::EnableAllButtonsForObject(&CurrentHighlightedRow->GetNode(), false);
    if (View) {
        View->DisplayPlayerData();
    }
    SetListsSelectable(true, false, false, false);
    OnStartFieldingSwap();
}

void FullSubstitutionsVariables::FinishPositionSwap() {
    // The selection is cleared before the lists are enabled, because SetListsSelectable disables
    // whichever row is still selected.
    if (_selectedRow) {
        SetSelectedRow(nullptr);
    }
    SetListsSelectable(true, true, true, true);
    OnFinishFieldingSwap();
}

void FullSubstitutionsVariables::EnableButtonColliders(bool enabled) const {
    EnableButtonCollidersForSection(_lineupRows, enabled, false);
    EnableButtonCollidersForSection(_onTheMoundRows, enabled, false);
    EnableButtonCollidersForSection(_benchRows, enabled, true);
    EnableButtonCollidersForSection(_bullpenRows, enabled, true);
}

// Switches the lineup's colliders only, then disables the selected row again so that it can't be
// picked twice.
void FullSubstitutionsVariables::EnableButtonCollidersLineupSwap(bool enabled) const {
    EnableButtonCollidersForSection(_lineupRows, enabled, false);
    if (_selectedRow) {
        MenuUtils::EnableAllButtonsForObject(&_selectedRow->GetNode(), false);
    }
}

// Finds which user plays the given side, then sets names, logo and colors for that side. If the
// side is on offense and the offense belongs to Player1, the player1 colors and logo type are
// used; any other user gets those of player2.
void FullSubstitutionsVariables::ActiveTeamChanged(TeamSide side) {
    const GameSetup& setup = GameSetup::Current();
    const bool isBatting = side == setup.GetOffenseTeamSide();
    const PlayingUser user = isBatting ? setup.GetPlayingUserOffense() : setup.GetPlayingUserDefense();
    const bool isFirst = user == PlayingUser::Player1;
    const eTeam team = setup.GetTeam(side);
    if (_teamLogo) {
        _teamLogo->type = isFirst ? MatchTeamLogo::logoType::Player1 : MatchTeamLogo::logoType::Player2;
        _teamLogo->teamName = eTeamExtension::GetCodeName(team);
    }
    SetLabel(_teamName, engine::ToUpper(eTeamExtension::GetTeamName(team)));
    using enum MatchTeamColor::UIColorSource;
    for (MatchTeamColor* color : GetNode().GetComponentsInChildren<MatchTeamColor>(true)) {
        color->colorSource = isFirst ? player1Selection : player2Selection;
        color->SetToTeam(team);
    }
    SetToTeamColor(team, eTeam::None);
    // The logo is refreshed only after its type and team name have been set above.
    if (_teamLogo) {
        _teamLogo->UpdateLogo();
    }
}

// Returns false for input that isn't meant for this screen: another state than DOWN, another
// controller, or suspended input. During the intro animation or a position swap it returns true
// without acting.
bool FullSubstitutionsVariables::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    if (state != UIInputState::DOWN || engine::ToInt(device) != ControllerIndex() || Input().Suspended()) {
        return false;
    }
    if (!View || !View->IsIntroAnimFinished() || IsSwitchingPosition()) {
        return true;
    }
    // The highlight is read again from the cursor, as it may be out of date when earlier cursor
    // events were ignored.
    FindHighlightedRow();
    if (CurrentHighlightedRow) {
        RequestSwap(CurrentHighlightedRow);
        View->DisplayPlayerData();
    }
    return true;
}

// Back undoes one step at a time. A plain pick or position swap is cancelled here; otherwise the
// view's own handler gets its turn, and the screen is left only if that returns false.
bool FullSubstitutionsVariables::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                 UIInputState state) {
    if (state != UIInputState::DOWN || !View || device != View->FromDevice() || Input().Suspended()) {
        return false;
    }
    const eSwitchStates switchState = View->CurSwitchState();
    const bool plainPick = switchState == eSwitchStates::None ||
                           switchState == eSwitchStates::FielderToDesignatedHitter ||
                           switchState == eSwitchStates::DesignatedHitterToFielder;
    // StartPositionSwap also sets the selected row, so the position swap is tested first; a
    // selected row alone means an ordinary swap to cancel.
    if (plainPick && (_selectedRow || IsSwitchingPosition())) {
        if (IsSwitchingPosition()) {
            FinishPositionSwap();
        } else {
            CancelSwap();
        }
        View->CancelDesignatedHitterSwitch();
        View->DisplayPlayerData();
        return true;
    }
    if (View->HandleBackInput(element, device, type, state)) {
        return true;
    }
    // The screen's entry has not finished: leave without committing anything.
    View->DispatchEvent(UIEventID::eNavBack, static_cast<UIScreenView*>(View.Get()));
    // With input suspended, a second press of back fails the test at the top and can't send the
    // event again.
    Input().Suspend();
    return true;
}

// The list of the first pick decides where the second may come from. A lineup player needs someone
// from the bench or bullpen, and a mound pitcher needs someone from the bullpen. The row itself is
// compared and not the player, because a pitcher who bats stands in both the lineup and the mound.
void FullSubstitutionsVariables::OnStartLineupSwap() {
    SubstitutionBaseVariables::OnStartLineupSwap();
    RosterRowInfo* first = _selectedRow;
    const auto holds = [first](const Rows& rows) { return IsRowOf(rows, first); };
    if (holds(_lineupRows)) {
        SetListsSelectable(false, false, true, true);
    } else if (holds(_benchRows)) {
        // Without a designated hitter the pitcher whom a bench player is to replace may be picked in the order or on
        // the mound; with one, the bench player can only come in for a man of the order.
        SetListsSelectable(true, View && !View->UseDesignatedHitter(), false, false);
    } else if (holds(_bullpenRows)) {
        SetListsSelectable(true, true, false, false);
    } else if (holds(_onTheMoundRows)) {
        SetListsSelectable(false, false, false, true);
    }
    if (View) {
        View->DisplayPlayerData();
    }
}

// A null row belongs to no list, so callers may pass a swap partner that is missing.
bool FullSubstitutionsVariables::IsRowOf(const Rows& rows, const RosterRowInfo* row) {
    return row != nullptr && std::ranges::any_of(rows, [row](const auto& each) { return each.Get() == row; });
}

// Disables the player in the given row and moves him down past the enabled players below him. Only
// the data moves; the row objects keep their places. With A, B, C enabled and D disabled,
// disabling A gives B, C, A, D. Nothing happens if the row isn't in the list or has no data.
void FullSubstitutionsVariables::ShuffleDisabledPlayerToBottom(Rows& rows, const RosterRowInfo* row) const {
    auto at = std::ranges::find_if(rows, [row](const auto& each) { return each.Get() == row; });
    if (at == rows.end() || !(*at)->data) {
        return;
    }
    (*at)->data->Enabled = false;
    (*at)->Redraw((*at)->data);
    // The walk stops at the first disabled player, so those already at the bottom keep their order
    // and the newest one lands just above them.
    for (auto next = at + 1; next != rows.end() && (*next)->data && (*next)->data->Enabled; ++at, ++next) {
        // A copy of the pointer is kept because the next redraw gives this row the data of its
        // neighbor.
        std::shared_ptr<RostersPlayerData> sinking = (*at)->data;
        (*at)->Redraw((*next)->data);
        (*next)->Redraw(sinking);
    }
}

// After the base class has finished the swap, the bench or bullpen row that took part is disabled
// and sunk to the bottom of its list. Rows in the lineup or on the mound match neither list and
// are left alone.
void FullSubstitutionsVariables::OnFinishLineupSwap(RosterRowInfo* swap1, RosterRowInfo* swap2) {
    SubstitutionBaseVariables::OnFinishLineupSwap(swap1, swap2);
    UnlockTriggerPrompts();
    for (Rows* rows : {&_benchRows, &_bullpenRows}) {
        for (const RosterRowInfo* row : {swap1, swap2}) {
            if (IsRowOf(*rows, row)) {
                ShuffleDisabledPlayerToBottom(*rows, row);
            }
        }
    }
    SetListsSelectable(true, true, true, true);
    if (View) {
        View->SetLineupNumbers();
        View->SetDisplayFormats();
        View->DisplayPlayerData();
    }
}

// A row counts as pickable only if its node is active and it has an enabled player. A row without
// a button passes the last test, as there is nothing to disable it.
bool FullSubstitutionsVariables::IsPickable(const RosterRowInfo& row) {
    // The cursor of the keys and pads may rest on a row that the swap has made unselectable: only the mouse's click
    // is stopped by the row's own buttons.
    const auto* button = row.GetComponent<engine::Button>();
    return row.GetNode().IsActive() && row.data && row.data->Enabled && (button == nullptr || button->IsEnabled());
}

// The order of the tests matters: IsPickable makes sure that the row has data before it is
// dereferenced for the view, which has the final say.
bool FullSubstitutionsVariables::CanStartSwap(RosterRowInfo* row) {
    return View && row && IsPickable(*row) && View->CanStartSwap(*row->data, false);
}

bool FullSubstitutionsVariables::CanFinishSwap(RosterRowInfo* row) {
    return View && row && IsPickable(*row) && View->CanFinishSwap(*row->data, false);
}

// Looks a row up by the address of its node and returns null when the cursor rests on something
// else, such as a control outside the lists.
RosterRowInfo* FullSubstitutionsVariables::FindRow(const engine::Node* node) const {
    for (const Rows* rows : {&_lineupRows, &_benchRows, &_bullpenRows, &_onTheMoundRows}) {
        for (RosterRowInfo* row : *rows) {
            if (&row->GetNode() == node) {
                return row;
            }
        }
    }
    return nullptr;
}

// The id is stored as text, so player 42 becomes "42". ResetButtonSelection compares ids in the
// same form.
void FullSubstitutionsVariables::SaveButtonSelection(int playerId) const {
    App::M().Menu().SetButtonHitByName(eElementID::FullSubstitutionsMenu, std::to_string(playerId));
}

void FullSubstitutionsVariables::HandleCurrentSelectionChanged(engine::Node* selection) {
    // Leaving commits the changes and shows the own team again, which moves the cursor at the end of the frame: by
    // then the screen may be gone, and its view holds this template no more.
    if (Input().Suspended() || !_initialized || _buildingRows || !View || View->MenuVariables() != this) {
        return;
    }
    // If the cursor moves to something that isn't a row, the last highlighted row stays
    // highlighted.
    if (RosterRowInfo* row = FindRow(selection)) {
        CurrentHighlightedRow = row;
        if (row->data) {
            SaveButtonSelection(row->data->PlayerId);
            _rememberedRow = row;
        }
        View->DisplayPlayerData();
    }
}

// Keeps the old highlight when the cursor isn't on a row, so a caller must still test the
// highlight for null.
void FullSubstitutionsVariables::FindHighlightedRow() {
    if (!_initialized) {
        return;
    }
    if (RosterRowInfo* row = FindRow(UIKitExtensions::GetSelectedObject(ControllerIndex()))) {
        CurrentHighlightedRow = row;
    }
}

// Tries three choices in turn: the row last selected, the first row with the remembered player id,
// and the top of the lineup. An invalid device means the stored controller index. The remembered
// row is checked against the id because swaps change the data that a row holds.
void FullSubstitutionsVariables::ResetButtonSelection(Device device) {
    const int index = device == Device::Invalid ? ControllerIndex() : engine::ToInt(device);
    const std::string remembered = App::M().Menu().GetButtonHitByName(eElementID::FullSubstitutionsMenu);
    // A pitcher who bats stands in two rows: the one last selected is meant.
    if (_rememberedRow && _rememberedRow->GetNode().IsActiveInHierarchy() && _rememberedRow->data &&
        std::to_string(_rememberedRow->data->PlayerId) == remembered) {
        UIKitExtensions::SetSelectedObject(&_rememberedRow->GetNode(), index);
        CurrentHighlightedRow = _rememberedRow;
        return;
    }
    // The lineup is searched first, so a batting pitcher is found there and not on the mound if
    // his remembered row can't be used.
    for (const Rows* rows : {&_lineupRows, &_onTheMoundRows, &_benchRows, &_bullpenRows}) {
        for (RosterRowInfo* row : *rows) {
            if (!remembered.empty() && row->data && std::to_string(row->data->PlayerId) == remembered) {
                UIKitExtensions::SetSelectedObject(&row->GetNode(), index);
                CurrentHighlightedRow = row;
                return;
            }
        }
    }
    if (!_lineupRows.empty()) {
        UIKitExtensions::SetSelectedObject(&_lineupRows.front()->GetNode(), index);
        CurrentHighlightedRow = _lineupRows.front();
        if (_lineupRows.front()->data) {
            SaveButtonSelection(_lineupRows.front()->data->PlayerId);
        }
    }
}

// Acts when the dialog closes, not when it opens. The index is stored before subscribing again, so
// that the cursor handler ends up on the controller of the given device, and the selection starts
// over at the top of the lineup.
void FullSubstitutionsVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    if (isShown) {
        return;
    }
    StoreControllerIndex(engine::ToInt(lostDevice));
    UnsubscribeFromCursor();
    SubscribeToCursor();
    if (!_lineupRows.empty()) {
        SelectRow(*_lineupRows.front());
    }
}

// Called with a popup when one is shown and with null when it closes. Opening saves the
// highlighted row and player and suspends input; closing resumes input and looks for the best row
// to return to.
void FullSubstitutionsVariables::OnPopupCurrentViewChanged(PopupUIView* popup) {
    if (popup != nullptr) {
        // The player is remembered by his id: two men may share an initial and a surname.
        if (CurrentHighlightedRow && CurrentHighlightedRow->data) {
            _nameBeforePopup = std::to_string(CurrentHighlightedRow->data->PlayerId);
            _rowBeforePopup = CurrentHighlightedRow;
        }
        Input().Suspend();
        return;
    }
    // Input has to resume before a row is selected, since HandleCurrentSelectionChanged drops
    // events while it is suspended.
    Input().Resume();
    const auto isSelectable = [](const RosterRowInfo& row) {
        const auto* button = row.GetComponent<engine::Button>();
        return row.GetNode().IsActive() && (button == nullptr || button->IsInteractable()) && row.data &&
               row.data->Enabled;
    };
    const auto isHis = [this](const RosterRowInfo& row) {
        return row.data && std::to_string(row.data->PlayerId) == _nameBeforePopup;
    };
    // The exchange clears the saved row as it is read, so a later closing can't return to a row
    // from an earlier popup. The row is used only if it still holds the same player and can be
    // selected.
    if (const engine::Ref<RosterRowInfo> before = std::exchange(_rowBeforePopup, nullptr);
        before && isHis(*before) && isSelectable(*before)) {
        SelectRow(*before);
        return;
    }
    const std::array<const Rows*, 4> lists{&_lineupRows, &_onTheMoundRows, &_benchRows, &_bullpenRows};
    for (const Rows* rows : lists) {
        for (RosterRowInfo* row : *rows) {
            // A switch may have moved him, or left his list out of reach, while the question was up.
            if (isHis(*row) && isSelectable(*row)) {
                SelectRow(*row);
                return;
            }
        }
    }
    // His row itself may be out of reach, as the designated hitter's is while the fielder whose place he takes is
    // chosen: the nearest row of his list that can be chosen takes the selection, so that the pad has something to
    // move.
    for (const Rows* rows : lists) {
        for (std::size_t at = 0; at < rows->size(); ++at) {
            if (!isHis(*(*rows)[at])) {
                continue;
            }
            // Searches outward from his row, trying the lower neighbor before the upper. In a list
            // of 5 with his row at index 2, the order is 2, 3, 1, 4, 0.
            for (std::size_t step = 0; step < rows->size(); ++step) {
                // The indexes are unsigned, so at - step wraps to a huge number when step is
                // larger: 0 - 1 gives the greatest size_t. The test against the list's size
                // rejects it along with indexes past the end.
                for (const std::size_t near : {at + step, at - step}) {
                    if (near < rows->size() && isSelectable(*(*rows)[near])) {
                        SelectRow(*(*rows)[near]);
                        return;
                    }
                }
            }
        }
    }
}

// Exchanges the lineup and the mound between the shown place and the raised one, so one of them is
// visible at a time. Both places come from OnStart. The two lists share one title, which is
// changed to match.
void FullSubstitutionsVariables::ToggleLineupMoundMobile() {
    if (!_lineupRootMobile || !_moundRootMobile) {
        return;
    }
    _isMoundShown = !_isMoundShown;
    _lineupRootMobile->SetLocalPosition(_isMoundShown ? offscreenTargetLeft : onScreenTargetLeft);
    _moundRootMobile->SetLocalPosition(_isMoundShown ? onScreenTargetLeft : offscreenTargetLeft);
    SetLabel(_lineupListTitle,
             _isMoundShown ? UILocalization::kFullSubstitutionsMoundListTitle() : UILocalization::kLineupHeaderTitle());
}

// Does the same on the right side for the bench and the bullpen. It has its own flag, so the two
// sides switch independently.
void FullSubstitutionsVariables::ToggleBenchBullpenMobile() {
    if (!_benchRootMobile || !_bullpenRootMobile) {
        return;
    }
    _isBullpenShown = !_isBullpenShown;
    _benchRootMobile->SetLocalPosition(_isBullpenShown ? offscreenTargetRight : onScreenTargetRight);
    _bullpenRootMobile->SetLocalPosition(_isBullpenShown ? onScreenTargetRight : offscreenTargetRight);
    SetLabel(_benchListTitle, _isBullpenShown ? UILocalization::kManageRostersBullpenListTitle()
                                              : UILocalization::kManageRostersBenchListTitle());
}

void FullSubstitutionsVariables::OnAnimationCallback(int animationId) {
    // The number is checked before it is cast, so values such as -1 raise no event.
    // HideRightPlayer serves as the upper end of the range: an animation numbered above it would
    // be ignored until this test is changed.
    if (animationId >= 0 && animationId <= engine::ToInt(eAnimationList::HideRightPlayer)) {
        OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
    }
}

}  // namespace game
