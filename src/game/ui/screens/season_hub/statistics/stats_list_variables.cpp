/*
 * Drives a statistics list: it builds the rows from _statData, moves the selection by row and the
 * highlight by column, and fills the side panels for the highlighted player. StatsScreenComponent
 * gets the view on Enter, the view finds the list component and passes show and hide on to it, and
 * the list takes the device input itself. A refill runs BeginRows, then AddRow for entries 1
 * onward, then FinishRows. The order matters because the row template is itself row 0, so _rows
 * and _statData share their indices. A popup suspends the input and gives it back, with the
 * selected row, when it closes.
 */
#include "game/ui/screens/season_hub/statistics/stats_list_variables.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/context/gf_context_mgr.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/lists/scrolling.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

/// The states of the column highlight, named after the batting columns for both kinds.
constexpr const char* kColumnAnimatorNames[] = {"G",  "AB", "R",  "H",  "2B",  "3B",  "HR", "RBI",
                                                "BB", "SO", "SB", "CS", "AVG", "OBP", "OPS"};
constexpr int kOutsPerInning = 3;

/// A list filled anew starts at its top, where its focused first row stands, however far it was scrolled before.
engine::Routine ScrollListToTop(engine::Ref<engine::Node> list) {
    // The list is held by a Ref and tested again after the wait, because it can be destroyed
    // during that frame. The routine runs on a shared host, not on the list, so it does not end
    // with the screen.
    co_await engine::NextFrame();
    if (!list) {
        co_return;
    }
    if (auto* centring = list->GetComponent<CenterListOnHover>()) {
        centring->Reset();
    }
    if (auto* scroll = list->GetComponent<engine::ScrollView>()) {
        scroll->ResetPosition();
    }
}

}  // namespace

ENGINE_TYPE(StatsListVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_playerPanelAnchor);
    ENGINE_FIELD(_attributesAndStatsPanelAnchor);
    ENGINE_FIELD(RowTemplateBatting);
    ENGINE_FIELD(ColumnAnimator);
    ENGINE_FIELD(AnimationController);
    ENGINE_FIELD(MessageNoPlayers);
    ENGINE_FIELD(StatColumnHdrVariables);
    type.Method("HandleStatsColumnClick", &StatsListVariables::HandleStatsColumnClick);
    type.Method("OpenAttributesPanel", &StatsListVariables::OpenAttributesPanel);
}

ENGINE_TYPE(StatsListView, UIScreenView) {}

// Ties the two halves together: the view keeps the list to pass on show and hide, and the list
// gets the view so that HandleBack can report a back press to it.
void StatsListView::ResolveAssets() {
    _listVariables = uiObject->GetComponent<StatsListVariables>();
    if (_listVariables) {
        _listVariables->SetOwnView(this);
    }
}

void StatsListView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
    if (_listVariables) {
        _listVariables->OnViewShow();
    }
}

// Takes the steps of Show in reverse, so the list hears of the hiding while the view is still up.
void StatsListView::Hide() {
    if (_listVariables) {
        _listVariables->OnViewHide();
    }
    UIScreenView::Hide();
    OnLeft();
}

StatsScreenComponent::StatsScreenComponent(eGameFlowContext prevContext, UIScreenID screen)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _prevContext(prevContext),
      _screen(screen) {}

// The view is held only between Enter and Leave; outside that span the answer falls back to the
// primary device.
Device StatsScreenComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr StatsScreenComponent::Enter(std::uint32_t actionTaskUid) {
    _view = UIScreenFactory::Get(_screen);
    _subscriptions.Add(_view->OnUIScreenViewEvent, this, &StatsScreenComponent::OnUICallback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr StatsScreenComponent::Leave(std::uint32_t actionTaskUid) {
    // The subscription is dropped before the view pointer, so no view event can reach OnUICallback
    // once the component has left.
    _subscriptions.Clear();
    _view = nullptr;
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

void StatsScreenComponent::OnUICallback(UIEventID eventId, const std::any&) {
    if (eventId != UIEventID::eNavBack || !_view) {
        return;
    }
    // The device is read before the transition is requested, since Leave clears _view.
    const Device device = _view->PrimaryDevice();
    // Ending the subscription first means a second back event cannot request the transition again.
    _subscriptions.End(_view->OnUIScreenViewEvent);
    ContextMgr().RequestContextTransition(_prevContext, {}, device, true);
}

// Turns a printed statistic into a number to sort by. "INF" sorts above every finite value, ".250"
// gives 0.25, and text that does not start with a number, such as "-" or an empty string, counts
// as 0. Parsing stops at the first character that does not fit, so anything after the number is
// ignored.
double StatsListVariables::SortValue(const std::string& text) {
    if (text == "INF") {
        return std::numeric_limits<double>::infinity();
    }
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Averages print without their leading zero (".250"), which the parser takes as they stand.
    const auto [at, error] = std::from_chars(begin, end, value);
    return error == std::errc() ? value : 0.0;
}

// Counts outs from innings text, where the digit after the point is a number of outs and not a
// decimal fraction: "6.2" is 6 * 3 + 2 = 20 outs, and "7" is 21. Sorting such text as a plain
// decimal would space the values unevenly.
int StatsListVariables::OutsOfInnings(const std::string& text) {
    int innings = 0;
    int outs = 0;
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    // When the whole part is missing, nothing is parsed and innings stays 0, so ".1" gives 1 out.
    std::from_chars(whole.data(), whole.data() + whole.size(), innings);
    if (point != std::string::npos && point + 1 < text.size()) {
        outs = text[point + 1] - '0';
    }
    // The clamp covers characters that are not valid outs: "5.9" gives 15 + 2 = 17, and a
    // character below '0' adds none.
    return innings * kOutsPerInning + std::clamp(outs, 0, kOutsPerInning - 1);
}

// One column index is cast to either enum, so the values of both enums have to follow the order of
// the columns on screen.
std::string StatsListVariables::ColumnText(const PlayerStatData& data, int column) const {
    return _showPitchingStats ? data.GetPitchingStats(static_cast<ePitchingStat>(column))
                              : data.GetBattingStats(static_cast<eBattingStat>(column));
}

// Each anchor is optional, and a screen without one goes without that segment. The panel pointers
// then stay unset, which is why UpdatePanels and ToggleAttributesFace test them before use.
void StatsListVariables::CreateSegments(std::string_view titleKey, MatchTeamColor::UIColorSource colors) {
    SegmentUIViewManager& segments = App::V().Segment();
    if (_titleBarAnchor) {
        if (auto* title = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)) {
            title->Init(titleKey, true);
        }
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    if (_playerPanelAnchor) {
        _playerPanel =
            segments.Instantiate<PlayerInfoPanelSidePanelVariables>(eElementID::HeaderSelectedLeft, _playerPanelAnchor);
        if (_playerPanel) {
            _playerPanel->ChangeColorTheme(colors);
        }
    }
    if (_attributesAndStatsPanelAnchor) {
        if (auto* details = segments.Instantiate<AttributesAndStatsPanelSegmentView>(
                eElementID::SegmentAttributesAndStatsPanel, _attributesAndStatsPanelAnchor)) {
            details->ChangeColorTheme(colors);
            _attributesAnimator = details->AttributesAnimator();
            _attributesPanel = details->AttributesPanel();
            _statsPanel = details->StatsPanel();
            _injuryPanel = details->InjuryPanel();
        }
    }
}

// Connects the list to its inputs and to the popup model. Vertical moves repeat while held only
// with _holdsToRunTheList, which also adds the right stick for columns; horizontal moves repeat
// either way.
void StatsListVariables::RegisterListInputs() {
    using enum UIInputType;
    for (const UIInputType input : {ACTION_ONE, ACTION_TWO, TRIGGER_LEFT, TRIGGER_RIGHT, BUMPER_LEFT, BUMPER_RIGHT}) {
        Input().AddEventReceiver(input, this, &StatsListVariables::HandleButtons);
    }
    Input().AddEventReceiver(BACK, this, &StatsListVariables::HandleBack);
    for (const UIInputType input : {ANALOG_VERTICAL, DPAD_VERTICAL}) {
        if (_holdsToRunTheList) {
            AddRepeatingDirectionalInputEventReceiver(input, this, &StatsListVariables::HandleDirections);
        } else {
            Input().AddEventReceiver(input, this, &StatsListVariables::HandleDirections);
        }
    }
    if (_holdsToRunTheList) {
        Input().AddEventReceiver(RIGHT_STICK_HORIZONTAL, this, &StatsListVariables::HandleDirections);
    }
    for (const UIInputType input : {ANALOG_HORIZONTAL, DPAD_HORIZONTAL}) {
        AddRepeatingDirectionalInputEventReceiver(input, this, &StatsListVariables::HandleDirections);
    }
    // OnDestroy undoes this subscription and the setting below, so the two methods have to be
    // changed together.
    App::M().Popup().Data().View().OnValueChanged.Add(this, &StatsListVariables::OnPopupCurrentViewChanged);
    // The list moves its own selection, up and down by row and sideways by column.
    engine::UiInput::Get().SetIgnoresControllerInput(true);
}

void StatsListVariables::OnPopupCurrentViewChanged(PopupUIView*) {
    // Under a popup the rows take no touch and the list no press.
    const bool open = App::M().Popup().open();
    EnableInput(!open);
    const Device device = App::M().Device().Primary();
    if (open) {
        // The popup takes the selection for its own buttons and leaves none behind when it goes. One popup after
        // another finds the first one's buttons selected, and the row stays the one to give back.
        engine::Node* selected = UIKitExtensions::GetSelectedObject(device);
        // Only a row is remembered. If something else is selected, such as a button of an earlier
        // popup, the row stored before is kept.
        if (std::ranges::any_of(_rows, [selected](const engine::Ref<PlayerStatsRowInfo>& row) {
                return row && &row->GetNode() == selected;
            })) {
            _selectionUnderPopup = selected;
        }
    }
    // Input that is already suspended, for instance by HandleBack, is left alone and the flag
    // stays false. Closing the popup then resumes only a suspension made here, and the exchange
    // makes sure that happens once.
    if (open && !Input().Suspended()) {
        Input().Suspend();
        _suspendedForPopup = true;
    } else if (!open && std::exchange(_suspendedForPopup, false)) {
        Input().Resume();
    }
    SetFocused(!open);
    if (!open) {
        // Only noted here; RetakeNavigationFromPopup turns the controller setting back on when it
        // next runs with no popup open.
        _retakeNavigation = true;
        // A list filled anew under the popup has its own first row selected already.
        if (engine::Node* row = _selectionUnderPopup.Get()) {
            SelectObject(row, device);
        }
    }
}

// Reaches only the rows present at the time of the call; empty references and rows without a hit
// area are skipped.
void StatsListVariables::EnableInput(bool enable) {
    for (const engine::Ref<PlayerStatsRowInfo>& row : _rows) {
        if (auto* collider = row ? row->GetComponent<engine::HitArea>() : nullptr) {
            collider->SetEnabled(enable);
        }
    }
}

void StatsListVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void StatsListVariables::EnablePrompts(bool enable) const {
    if (auto* prompts = GetNode().GetComponentInChildren<NavbarManager>(true)) {
        prompts->SetEnabled(enable);
    }
}

void StatsListVariables::OnDestroy() {
    // The popup model does not belong to this list, so a handler left behind would be called on a
    // destroyed object.
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    // The setting is shared by the whole UI input, so it has to be handed back when the list goes.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    MenuUIView::OnDestroy();
}

// Fills the list in one go from _statData, which must be complete and in its final order. With
// three entries, AddRow makes rows 1 and 2, and FinishRows puts entry 0 into the template.
void StatsListVariables::ShowRows(engine::DateTime date) {
    if (!BeginRows()) {
        return;
    }
    for (std::size_t index = 1; index < _statData.size(); ++index) {
        AddRow(index, date);
    }
    FinishRows(date);
}

// The same fill spread over frames. It reads _statData and adds to _rows after each wait, so
// neither may be refilled by anything else until the routine ends. An empty list returns before it
// is hidden, so it is never left hidden.
engine::Routine StatsListVariables::ShowRowsOverFrames(engine::DateTime date) {
    if (!BeginRows()) {
        co_return;
    }
    // The list stays hidden until it is whole.
    engine::Node* list = RowTemplateBatting->GetNode().Parent();
    SetShown(list, false);
    for (std::size_t index = 1; index < _statData.size(); ++index) {
        AddRow(index, date);
        // Counting starts at 1, so the first wait comes after a full batch: with 4 rows per frame,
        // rows 1 to 4 are made, then 5 to 8.
        if (index % kRowsPerFrame == 0) {
            co_await engine::NextFrame();
        }
    }
    SetShown(list, true);
    FinishRows(date);
}

// Clears the old rows and prepares the template for copying. It returns false when there is no
// template or no data, and the caller must then add no rows and skip FinishRows.
bool StatsListVariables::BeginRows() {
    HighlightColumn(_highlightedColumn);
    // Row 0 is the template and has to survive, or there would be nothing left to copy.
    for (std::size_t index = 1; index < _rows.size(); ++index) {
        if (_rows[index]) {
            engine::DestroyNow(&_rows[index]->GetNode());
        }
    }
    _rows.clear();
    // The highlighted row may just have been destroyed. While this is null, UpdatePanels leaves
    // the panels as they are.
    _highlightedRow = nullptr;
    if (!RowTemplateBatting) {
        return false;
    }
    engine::Node& rowTemplate = RowTemplateBatting->GetNode();
    if (auto* navigation = rowTemplate.GetComponent<engine::KeyNavigation>()) {
        // Cleared before any copy is made, so that the copies do not each ask to start selected.
        navigation->SetStartsSelected(false);
    }
    // The template stays inactive while it is copied, and AddRow activates each copy. With no data
    // it simply stays hidden and leaves the place to the message.
    rowTemplate.SetActive(false);
    const bool empty = _statData.empty();
    SetShown(MessageNoPlayers.Get(), empty);
    if (ColumnAnimator) {
        ColumnAnimator->SetBool("show", !empty);
    }
    if (empty) {
        // The old buttons point to rows that were destroyed above.
        buttons.clear();
        return false;
    }
    _rows.emplace_back(RowTemplateBatting);
    return true;
}

// Needs a BeginRows that returned true, and calls in rising index order, because the row is
// appended and its place in _rows must equal its index in _statData.
void StatsListVariables::AddRow(std::size_t index, engine::DateTime date) {
    engine::Node& rowTemplate = RowTemplateBatting->GetNode();
    engine::Node* copy = engine::Instantiate(rowTemplate, rowTemplate.Parent());
    copy->SetActive(true);
    auto* row = copy->GetComponent<PlayerStatsRowInfo>();
    // The last argument alternates by row: true for even indices, which matches the true that
    // FinishRows passes for row 0.
    row->SetData(_statData[index], date, _showPitchingStats, index % 2 == 0);
    _rows.emplace_back(row);
}

// Must run after the last AddRow and with at least one entry, since it reads _statData[0]. The
// template becomes visible only now, as the first row.
void StatsListVariables::FinishRows(engine::DateTime date) {
    engine::Node& rowTemplate = RowTemplateBatting->GetNode();
    rowTemplate.SetActive(true);
    RowTemplateBatting->SetData(_statData[0], date, _showPitchingStats, true);
    buttons.clear();
    for (const auto& row : _rows) {
        buttons.emplace_back(&row->GetNode());
    }
    // The first row is made the highlighted one, the current selection and the one with the hover
    // look together, so the panels and the picture agree from the start.
    _highlightedRow = RowTemplateBatting;
    if (UICameraController* camera = UIKitExtensions::GetController(0)) {
        camera->SetCurrentSelection(&rowTemplate);
    }
    if (auto* button = rowTemplate.GetComponent<engine::Button>()) {
        button->SetState(engine::ButtonLook::Hover, true);
    }
    engine::StartRoutine(UIKitExtensions::RoutineHost(), ScrollListToTop(rowTemplate.Parent()));
}

// Remembers the column and shows it. An index out of range, such as -1 for no column, is
// remembered too, but plays no animator state and, in the header without an animator, leaves every
// title in the plain colour.
void StatsListVariables::HighlightColumn(int column) {
    _highlightedColumn = column;
    if (ColumnAnimator && column >= 0 && column < kColumnCount) {
        ColumnAnimator->Play(kColumnAnimatorNames[column]);
    }
    // A header without the animator shows the highlighted column in the focus colour itself.
    if (!StatColumnHdrVariables || ColumnAnimator) {
        return;
    }
    for (int index = 0; index < kColumnCount; ++index) {
        // Titles are looked up by node name, "Column0" onward; a missing node or label is passed
        // over.
        if (engine::Node* title = StatColumnHdrVariables->GetNode().Find("Column" + std::to_string(index))) {
            if (auto* label = title->GetComponent<engine::Label>()) {
                label->SetColor(engine::Color::FromRgb(index == column ? 0xFFC629 : 0x9FB0C8));
            }
        }
    }
}

// Steps around the ends: from column 0, a delta of -1 gives kColumnCount - 1. Adding kColumnCount
// first keeps the remainder from going negative. With no column highlighted the step counts from
// column 0, so a step right lands on column 1.
void StatsListVariables::StepColumn(int delta) {
    HighlightColumn(((_highlightedColumn < 0 ? 0 : _highlightedColumn) + delta + kColumnCount) % kColumnCount);
}

void StatsListVariables::SetColumnFocus(int columnIdx) {
    UISound::Play(UISound::SoundType::eHighlight);
    HighlightColumn(columnIdx);
}

// Choosing another column sorts by it and keeps the current order setting; choosing the same
// column again flips the order. With didPitchingToggle the column is only set, never flipped.
void StatsListVariables::UpdateSortColumn(int columnIdx, bool didPitchingToggle) {
    if (didPitchingToggle || columnIdx != _sortColumn) {
        _sortColumn = columnIdx;
    } else {
        _useDefaultSortOrder = !_useDefaultSortOrder;
    }
    // Stored separately for each kind, so batting and pitching can each keep their own column.
    CachedSortColumn(ShownKind()) = _sortColumn;
    FillScrollList();
}

void StatsListVariables::HandleStatsColumnClick(eElementID id) {
    // Relies on the column ids being consecutive in eElementID: column01 gives 0, and the id two
    // after it gives 2. Ids outside the columns are ignored.
    const int column = static_cast<int>(id) - static_cast<int>(eElementID::PlayerStatsMenu_column01);
    if (column < 0 || column >= kColumnCount) {
        return;
    }
    UpdateSortColumn(column, _showPitchingStats);
    // Comes after the sort, because a refill through BeginRows plays the previously highlighted
    // column again.
    SetColumnFocus(column);
}

void StatsListVariables::OpenAttributesPanel() {
    if (_attributesAndStatsPanelAnchor) {
        _attributesAndStatsPanelAnchor->SetActive(!_attributesAndStatsPanelAnchor->IsActive());
    }
}

void StatsListVariables::ToggleAttributesFace() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    if (_attributesAnimator) {
        // The flag still holds the face being left, so the animator plays the opposite one; the
        // flag flips afterwards, even without an animator.
        _attributesAnimator->Play(_attributesActive ? "Stats" : "Attributes");
    }
    _attributesActive = !_attributesActive;
}

void StatsListVariables::RetakeNavigationFromPopup() {
    if (_retakeNavigation && !App::M().Popup().open()) {
        _retakeNavigation = false;
        engine::UiInput::Get().SetIgnoresControllerInput(true);
    }
}

// Brings _highlightedRow in line with the current selection and so belongs before UpdatePanels. If
// the selection is not a row, the last highlighted row stays.
void StatsListVariables::FollowSelection() {
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(0);
    for (const auto& row : _rows) {
        if (row && &row->GetNode() == selected) {
            _highlightedRow = row;
        }
    }
}

// Redraws the side panels for the highlighted row. With teamFromRow the club comes from the row
// itself and the statistics panel gets -1 instead of the year; otherwise the given club and year
// are used.
void StatsListVariables::UpdatePanels(eTeam team, int year, bool teamFromRow) {
    if (!_highlightedRow || !_playerPanel) {
        return;
    }
    const PlayerStatData& data = _highlightedRow->Data();
    const std::shared_ptr<PlayerData> player =
        data.StatsObj ? PlayerDataManager::Instance()->GetPlayerData(data.StatsObj->Id()) : nullptr;
    // When the player cannot be found, the panels keep showing the previous one.
    if (!player) {
        return;
    }
    _playerPanel->UpdateAndRedraw(player.get(), eListSide::Left,
                                  _showPitchingStats ? eStatType::Natural : eStatType::Batting,
                                  teamFromRow ? data.PlayerTeam : team, data.Position, false, year);
    if (_attributesPanel) {
        _attributesPanel->UpdateAttributes(player.get());
    }
    if (_statsPanel) {
        _statsPanel->UpdateData(player.get(), player->Team(), teamFromRow ? -1 : year);
    }
    if (_injuryPanel) {
        _injuryPanel->SetData(player.get());
    }
}

bool StatsListVariables::HandleBack(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || device != App::M().Device().Primary() || !_initialized) {
        return false;
    }
    // Suspending first keeps a second press from being handled while the screen is being left.
    // OnPopupCurrentViewChanged does not undo this, since it did not make the suspension.
    Input().Suspend();
    if (UIScreenView* view = OwnView()) {
        view->OnBackSelected(view, true);
    }
    return true;
}

// Acts only on the press, from the primary device, once the list is initialized. The result does
// not tell whether a button did something: only flipping the panel returns true, while the other
// buttons act and return false.
bool StatsListVariables::HandleButtons(UIElement*, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN || device != App::M().Device().Primary() || !_initialized) {
        return false;
    }
    switch (type) {
        case UIInputType::ACTION_ONE:
            // The panel can be flipped only while it is actually visible, including its parents.
            if (!_attributesAndStatsPanelAnchor || !_attributesAndStatsPanelAnchor->IsActiveInHierarchy()) {
                return false;
            }
            ToggleAttributesFace();
            return true;
        case UIInputType::ACTION_TWO:
            ToggleBattingPitching();
            return false;
        case UIInputType::TRIGGER_LEFT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eDecrease);
            ChangeSet(-1);
            return false;
        case UIInputType::TRIGGER_RIGHT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
            ChangeSet(1);
            return false;
        case UIInputType::BUMPER_LEFT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
            StepFilter();
            return false;
        case UIInputType::BUMPER_RIGHT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric);
            // Sorts by the column that the highlight stands on; pressing again on the same column
            // reverses the order.
            UpdateSortColumn(_highlightedColumn, false);
            return false;
        default:
            return false;
    }
}

// The direction is read from the state and not from the input type, so the sticks and the pad
// share one handler. Up and down move the selected row, left and right the highlighted column.
bool StatsListVariables::HandleDirections(UIElement*, Device device, UIInputType, UIInputState state) {
    if (device != App::M().Device().Primary() || !_initialized) {
        return false;
    }
    switch (state) {
        case UIInputState::UP:
        case UIInputState::DOWN:
            if (UICameraController* camera = UIKitExtensions::GetController(0)) {
                // With no further row, the controller gives null or the current selection, and
                // then neither the selection changes nor a sound plays.
                if (engine::Node* next = camera->GetSelection(state);
                    next != nullptr && next != camera->CurrentSelection()) {
                    camera->SetCurrentSelection(next);
                    UISound::Play(UISound::SoundType::eHighlight);
                }
            }
            break;
        case UIInputState::LEFT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eDecrease);
            StepColumn(-1);
            break;
        case UIInputState::RIGHT:
            UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
            StepColumn(1);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace game
