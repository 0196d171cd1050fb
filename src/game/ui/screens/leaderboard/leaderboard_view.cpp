/*
 * Runs the ranked leaderboard screen, from the user's input to the rows, column highlight and
 * hints he sees. LeaderboardVariables turns presses on the primary device into calls on
 * LeaderboardView, which raises them as events unless a page is being fetched. Results come in
 * through the view's Set methods, which write to the script's labels and rows. The two hold each
 * other: the view finds the script in ResolveAssets, and the script finds the view in OnStart.
 * Focus lies either on the play button or on the rows, and the first page after Show starts the
 * intro.
 */
#include "game/ui/screens/leaderboard/leaderboard_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

struct LeaderboardColumnInfo {
    std::string_view highlightState;
    std::string_view titleKey;
    /// Marks the rates, which need a number of games.
    std::string_view footnote;
};

// Kept in the same order as LeaderboardView::SortingStatsAbbreviated, because PositionOf finds a
// column's place there and that place is the index here. StatStrikeouts stands at 2, which gives
// "SO". A column added or moved in one list must be changed in the other, and the title labels
// follow the same order.
constexpr LeaderboardColumnInfo kLeaderboardColumns[] = {
    {"W", "LeaderboardStatW", ""},      {"HR", "LeaderboardStatHr", ""},    {"SO", "LeaderboardStatSo", ""},
    {"AVG", "LeaderboardStatAvg", "*"}, {"SLG", "LeaderboardStatSLG", "*"}, {"ERA", "LeaderboardStatEra", "*"}};

constexpr int kColumnHighlightLayer = 1;
constexpr std::size_t kPlayButtonHints = 0;
constexpr std::size_t kRowHints = 1;

}  // namespace

ENGINE_TYPE(LeaderboardVariables, LeaderboardBaseVariables) {
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_standeeAnchor);
    ENGINE_FIELD(_currentBoardTitle);
    ENGINE_FIELD(_columnTitles);
    ENGINE_FIELD(leftTrigger);
    ENGINE_FIELD(rightTrigger);
    ENGINE_FIELD(_playRankedGameButton);
    type.Method("OnPlayRanked", &LeaderboardVariables::OnPlayRanked);
}

ENGINE_TYPE(LeaderboardView, UIScreenView) {}

void LeaderboardVariables::OnCreate() {
    OnRowsChanged.Add(this, &LeaderboardVariables::HandleRowsChanged);
    for (std::size_t column = 0; column < _columnTitles.size(); ++column) {
        // There may be no more title labels than entries in the table. The fourth label gets the
        // text of LeaderboardStatAvg with "*" after it.
        const LeaderboardColumnInfo& info = kLeaderboardColumns[column];
        _columnTitles[column]->SetText(engine::Localize(info.titleKey).append(info.footnote));
    }
}

void LeaderboardVariables::OnStart() {
    using enum UIInputType;
    LeaderboardBaseVariables::OnStart();
    for (const auto& [id, anchor] : {std::pair{eElementID::SegmentLoadingWheel, LoadingIndicatorAnchor()},
                                     std::pair{eElementID::SegmentSongBar, _songBarAnchor.Get()},
                                     std::pair{eElementID::SegmentStandee, _standeeAnchor.Get()}}) {
        if (anchor != nullptr) {
            App::V().Segment().Instantiate(id, anchor, true);
        }
    }
    const Device primary = App::M().Device().Primary();
    // The view has to be in place before the receivers below are added, since their handlers call
    // straight into it.
    view = UIScreenFactory::LeaderboardViewInstance();
    SetControllerIndex(primary);
    Init(view);
    // The selection is not listened to until further down, so this first highlight sets the hints
    // and the column's alpha through its own call to ShowFocusOnPlayButton.
    SetPlayRankedButtonHighlighted(true);

    for (const UIInputType button : {SELECT, BACK, START, ACTION_TWO, BUMPER_RIGHT, TRIGGER_LEFT, TRIGGER_RIGHT}) {
        Input().AddEventReceiver(button, this, &LeaderboardVariables::HandleButtonInput);
    }
    AddRepeatingDirectionalInputEventReceiver(ANALOG_HORIZONTAL, this, &LeaderboardVariables::HandleDirectionalInput);
    UIKitExtensions::GetController(primary)->OnCurrentSelectionChanged.Add(
        this, &LeaderboardVariables::HandleCurrentSelectionChanged);
}

void LeaderboardVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void LeaderboardVariables::ShowTriggers(bool show) const {
    MenuUtils::SetActive(leftTrigger, show);
    MenuUtils::SetActive(rightTrigger, show);
}

void LeaderboardVariables::HandleRowsChanged() {
    // The buttons point at the nodes of the rows, so the list is rebuilt whenever the rows change;
    // no pointer to a row of the former page may stay behind.
    buttons.clear();
    for (const LeaderboardRenderer* row : Rows()) {
        buttons.emplace_back(&row->GetNode());
    }
    SetControllerIndexForButtons(App::M().Device().Primary());
    _currentLeaderboardRow = FirstActiveButton();
    // The selected row may have gone with the old page.
    if (!_playRankedHighlighted) {
        UIKitExtensions::SetSelectedObject(_currentLeaderboardRow, App::M().Device().Primary());
    }
}

void LeaderboardVariables::SetPlayRankedButtonHighlighted(bool highlight) {
    UIKitExtensions::SetSelectedObject(highlight ? _playRankedGameButton : _currentLeaderboardRow,
                                       App::M().Device().Primary());
    ShowFocusOnPlayButton(highlight);
}

// Keeps the focus state right when the selection moves by other means than
// SetPlayRankedButtonHighlighted. Anything but the play button becomes the remembered row, so a
// null selection leaves no row to return to.
void LeaderboardVariables::HandleCurrentSelectionChanged(engine::Node* selection) {
    if (selection != _playRankedGameButton) {
        _currentLeaderboardRow = selection;
    }
    ShowFocusOnPlayButton(selection == _playRankedGameButton);
}

void LeaderboardVariables::ShowFocusOnPlayButton(bool isOnButton) {
    _playRankedHighlighted = isOnButton;
    ColumnAnimator()->GetComponent<engine::Widget>()->SetAlpha(isOnButton ? 0.0f : 1.0f);
    promptBars.at(kPlayButtonHints)->GetNode().SetActive(isOnButton);
    promptBars.at(kRowHints)->GetNode().SetActive(!isOnButton);
}

// Walks a ring made of the play button and the six columns. Right from the button asks for the
// first column, and right from the last, StatEra, returns to the button; left goes the other way
// round. Between columns only a request is sent: the focused column changes when
// SetLeaderboardSortingColumn is called.
bool LeaderboardVariables::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    const bool isRight = state == UIInputState::RIGHT;
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || !framework::DeviceExt::IsPrimary(device) ||
        (!isRight && state != UIInputState::LEFT)) {
        return false;
    }
    const auto& columns = LeaderboardView::SortingStatsAbbreviated;
    if (_playRankedHighlighted) {
        // With no row to select, the focus stays on the button, though the column is still asked
        // for.
        SetPlayRankedButtonHighlighted(!_currentLeaderboardRow);
        view->Request(isRight ? UIEventID::eLeaderboardSetColumnFirst : UIEventID::eLeaderboardSetColumnLast, device);
    } else if (view->FocusedColumn() == (isRight ? columns.back() : columns.front())) {
        SetPlayRankedButtonHighlighted(true);
    } else {
        view->Request(
            isRight ? UIEventID::eLeaderboardChangeColumnIncreased : UIEventID::eLeaderboardChangeColumnDecreased,
            device);
    }
    return true;
}

void LeaderboardVariables::OnPlayRanked() const {
    view->DispatchPlayRankedGame();
}

// START and ACTION_TWO end up here. The selection may be null or a node that is no row, such as
// the play button, and a row may be without data; in these cases nothing is reported to the view.
void LeaderboardVariables::ChooseSelectedRow(Device device) const {
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    const auto* row = selection != nullptr ? selection->GetComponent<LeaderboardRenderer>() : nullptr;
    if (row != nullptr && row->Data()) {
        view->OnItemSelected(*row->Data(), device);
    }
}

bool LeaderboardVariables::HandleButtonInput(UIElement*, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) ||
        App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    switch (type) {
        case UIInputType::SELECT:
            if (_playRankedHighlighted) {
                OnPlayRanked();
            }
            break;
        case UIInputType::BACK:
            view->OnBackSelected();
            break;
        case UIInputType::BUMPER_RIGHT:
            if (!_playRankedHighlighted) {
                view->Request(UIEventID::eLeaderboardSortingStats, device);
            }
            break;
        case UIInputType::TRIGGER_LEFT:
        case UIInputType::TRIGGER_RIGHT:
            // While a board is on its way the triggers leave the focus where it is.
            if (view->RetrievingStats) {
                break;
            }
            SetPlayRankedButtonHighlighted(true);
            view->Request(type == UIInputType::TRIGGER_LEFT ? UIEventID::eLeaderboardFilterTypeDecreased
                                                            : UIEventID::eLeaderboardFilterTypeIncreased,
                          device);
            break;
        default:
            ChooseSelectedRow(device);
    }
    return true;
}

// Gives 0 for StatWins up to 5 for StatEra. A column that is not listed would give 6, which is
// past the end of kLeaderboardColumns, so callers must pass a listed one.
int LeaderboardView::PositionOf(eSortingStats column) {
    return static_cast<int>(std::ranges::find(SortingStatsAbbreviated, column) - SortingStatsAbbreviated.begin());
}

void LeaderboardView::ResolveAssets() {
    menuVariables = uiObject->GetComponent<LeaderboardVariables>();
    menuVariables->OnAnimationFinished.Add(this, &LeaderboardView::OnAnimationFinished);
}

void LeaderboardView::Show() {
    // Request drops events while this is set, so a fetch left over from an earlier visit must not
    // block the new one.
    RetrievingStats = false;
    UIScreenView::Show();
    _waitingForData = true;
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

// Leaves by way of the outro, whose end closes the screen in OnAnimationFinished. If no intro has
// finished yet, that closing step is run at once. Clearing _waitingForData keeps a page that
// arrives late from starting the intro on a screen that is going away.
void LeaderboardView::Hide() {
    _waitingForData = false;
    if (_isIntroDone) {
        PlayScreenAnimation(LeaderboardVariables::eAnimationList::Outro);
    } else {
        OnAnimationFinished(LeaderboardVariables::eAnimationList::Outro);
    }
}

void LeaderboardView::PlayScreenAnimation(LeaderboardVariables::eAnimationList animation) const {
    if (!menuVariables->AnimationController().empty()) {
        PlayAnimation(menuVariables->AnimationController().front(), engine::ToInt(animation));
    }
}

void LeaderboardView::OnAnimationFinished(LeaderboardVariables::eAnimationList clip) {
    if (clip == LeaderboardVariables::eAnimationList::Intro) {
        _isIntroDone = true;
    } else if (clip == LeaderboardVariables::eAnimationList::Outro) {
        UIScreenView::Hide();
        OnLeft();
    }
}

void LeaderboardView::Reset() {
    UnlockTriggers();
    menuVariables->DestroyInstantiatedRows();
}

// Reset shows the triggers again and clears the old rows before the new ones are made. The first
// page after Show takes _waitingForData, so the intro plays for that page and later ones just
// replace the rows.
void LeaderboardView::SetLeaderboardMenu(const GenericLeaderboardBehavior::Page& list) {
    Reset();
    menuVariables->InstantiateRows(list, kNumberOfVisibleItems, App::M().Device().Primary());
    // Coming on line shows the user's own row again, but while he has no rank on this board it is not drawn.
    if (LeaderboardRenderer* own = menuVariables->CurrentPlayerRenderer(); !own->Data()) {
        MenuUtils::SetActive(&own->GetNode(), false);
    }
    if (std::exchange(_waitingForData, false)) {
        PlayScreenAnimation(LeaderboardVariables::eAnimationList::Intro);
    }
}

void LeaderboardView::SetCurrentPlayerData(const LeaderboardData& row) {
    LeaderboardRenderer& own = *menuVariables->CurrentPlayerRenderer();
    // A user without a rank on this board has no row on it, and what the row showed of another board must go.
    if (row.Rank == 0) {
        own.SetEmptyStats();
        return;
    }
    own.SetData(row);
}

void LeaderboardView::SetLeaderboardFilterType(eFilterType filter) {
    // The text keys are numbered one above the filter's value, so value 0 gives
    // LeaderboardFilterType1.
    menuVariables->CurrentBoardTitle()->SetKey(fmt::format("LeaderboardFilterType{}", engine::ToInt(filter) + 1));
}

void LeaderboardView::SetLeaderboardSortingColumn(eSortingStats column) {
    _focusedColumn = column;
    UISound::Play(UISound::SoundType::eHighlight);
    menuVariables->ColumnAnimator()->Play(kLeaderboardColumns[PositionOf(column)].highlightState,
                                          kColumnHighlightLayer);
}

// If a fetch was under way, clearing RetrievingStats lets Request raise events again, and the
// loading indicator has to be put away here as well.
void LeaderboardView::IndicateOfflineStatus() {
    RetrievingStats = false;
    menuVariables->SetOnlineStatus(false);
    menuVariables->SetPlayRankedButtonHighlighted(true);
    MenuUtils::SetActive(menuVariables->LoadingIndicatorAnchor(), false);
}

// An event refused here is dropped, not kept for later, so the user has to ask again once the page
// is there.
void LeaderboardView::Request(UIEventID eventId, Device device) {
    if (!RetrievingStats) {
        DispatchEvent(eventId, device);
    }
}

}  // namespace game
