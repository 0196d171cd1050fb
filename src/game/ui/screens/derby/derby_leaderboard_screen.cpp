/*
 * Runs the derby standings board, before a derby as the hub that starts a tournament and after one
 * as a results page. StartRetrieval launches one routine at a time, and its answer comes back
 * through SetLeaderboardMenu, which either rebuilds the rows or falls back to the offline state.
 * Input moves a highlight over the sorting columns and, in the hub, over the start button as well;
 * _startTournamentHovered and _sortingColumn record where it stands. The controller handles
 * starting and leaving, and needs the component that DerbyLeaderboardComponent places on the view.
 * OnStart must set the column before the first retrieval, because that call reads it.
 */
#include "game/ui/screens/derby/derby_leaderboard_screen.h"

#include <algorithm>
#include "framework/context/gf_context_mgr.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Ties the context class to its flow id and its screen id. As a namespace-scope constant it is
// built during static initialisation.
const auto kDerbyLeaderboardEntry = GameFlowContextEntry::Of<DerbyLeaderboardContext>(
    eGameFlowContext::eDerbyLeaderboardContext, UIScreenID::eDerbyLeaderboard);

using LoadingIconOperationIDs::DERBY_LOADING_ICON_TASK_ID;

// Positions in promptBars. The bars come from outside this class, so code that swaps both first
// checks that the size exceeds kColumnHints, the higher of the two.
constexpr size_t kStartTournamentHints = 0;
constexpr size_t kColumnHints = 1;
constexpr int kLeaderboardRows = 15;
// Passed as the delay of the follow-up retrieval that the results page makes after its first
// answer.
constexpr float kSecondRetrievalDelay = 3.0f;

// The handlers for select, start, back, refresh and direction all refuse input while this holds,
// so a press meant for the disconnect popup does not also act on the board.
bool DisconnectAlertOpen() {
    return App::M().Popup().IsControllerDisconnectPopupOpen();
}

}  // namespace

// Only the fields set up from outside are described here. Running state such as _sortingColumn,
// loading and _startTournamentHovered is left out.
ENGINE_TYPE(DerbyLeaderboardVariables, LeaderboardBaseVariables) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_standeeAnchor);
    ENGINE_FIELD(NameTitle);
    ENGINE_FIELD(WinsTitle);
    ENGINE_FIELD(HomeRunsTitle);
    ENGINE_FIELD(TotalDistanceTitle);
    ENGINE_FIELD(stringsToClearOnAwake);
    ENGINE_FIELD(startTournamentButton);
    ENGINE_FIELD(isStartTournamentScreen);
    ENGINE_FIELD(animations);
}

ENGINE_TYPE(DerbyLeaderboardMenuUIController, MenuUIController) {}

ENGINE_TYPE(DerbyLeaderboardView, MenuBaseView) {}

// ---- the script -----------------------------------------------------------------------------------------------------

void DerbyLeaderboardVariables::OnCreate() {
    // Clearing comes before the titles are set, so a label that is both in this list and a column
    // title still ends up with its title.
    for (const auto& label : stringsToClearOnAwake) {
        if (label != nullptr) {
            label->SetText("");
        }
    }
    firstDerbyRetrievalPostGame = true;
    const auto title = [](const engine::Ref<engine::Label>& label, std::string_view key) {
        if (label != nullptr) {
            label->SetText(engine::Localize(key));
        }
    };
    title(NameTitle, "HomeRunDerbyName");
    title(WinsTitle, "HomeRunDerbyWins");
    title(HomeRunsTitle, "HomeRunDerbyHRs");
    title(TotalDistanceTitle, "HomeRunDerbyDistance");
    MenuUtils::SetActive(_offlineIndicator, false);
    if (LoadingIndicatorAnchor() != nullptr) {
        App::V().Segment().Instantiate(eElementID::SegmentLoadingWheel, LoadingIndicatorAnchor(), true);
    }
    if (_titleBarAnchor != nullptr) {
        App::V()
            .Segment()
            .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)
            ->Init("TitlebarDerbyMode", false);
    }
    // Either anchor may be missing from a layout, in which case that segment is simply not
    // created.
    for (const auto& [id, anchor] : {std::pair{eElementID::SegmentSongBar, _songBarAnchor.Get()},
                                     std::pair{eElementID::SegmentStandee, _standeeAnchor.Get()}}) {
        if (anchor != nullptr) {
            App::V().Segment().Instantiate(id, anchor, true);
        }
    }
}

// Order matters: the column is chosen before the retrieval that reads it, and the controller is
// initialised before its handlers are registered. Two receivers listen for SELECT, but the
// script's own one refuses in the hub, while the controller's acts only when the start button is
// selected.
void DerbyLeaderboardVariables::OnStart() {
    using enum UIInputType;
    LeaderboardBaseVariables::OnStart();
    const Device primary = App::M().Device().Primary();
    if (PlayerDataManager::IsValid()) {
        PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
    }
    // In the hub the start button is hovered first, so only its hints show;
    // EnableStartTournamentButton swaps the two bars from then on.
    if (promptBars.size() > kColumnHints) {
        promptBars[kStartTournamentHints]->GetNode().SetActive(true);
        if (isStartTournamentScreen) {
            promptBars[kColumnHints]->GetNode().SetActive(false);
        }
    }
    // Assigned directly, since SetSortingColumn returns early when the column is unchanged, and
    // DerbyWins is already the default.
    _sortingColumn = eLeaderboardColumn::DerbyWins;
    StartRetrieval(0.0f);
    FocusColumn();
    Input().AddEventReceiver(SELECT, this, &DerbyLeaderboardVariables::HandleSelectInput);
    Input().AddEventReceiver(START, this, &DerbyLeaderboardVariables::HandleStartInput);
    Input().AddEventReceiver(BUMPER_RIGHT, this, &DerbyLeaderboardVariables::HandleBumperRightInput);
    AddRepeatingDirectionalInputEventReceiver(ANALOG_HORIZONTAL, this,
                                              &DerbyLeaderboardVariables::HandleDirectionalInput);
    if (auto* controller = GetComponent<DerbyLeaderboardMenuUIController>()) {
        DerbyLeaderboardView* screen = UIScreenFactory::DerbyLeaderboardView();
        // The screen may be absent. The controller then gets a null component, and its select
        // handler refuses while its back handler consumes the press without leaving.
        controller->Init(this, screen != nullptr ? screen->Component() : nullptr, screen);
        Input().AddEventReceiver(SELECT, controller, &DerbyLeaderboardMenuUIController::HandleSelectInput);
        Input().AddEventReceiver(BACK, controller, &DerbyLeaderboardMenuUIController::HandleBackInput);
    }
    if (isStartTournamentScreen) {
        EnableStartTournamentButton(true);
        UIKitExtensions::SetSelectedObject(startTournamentButton, primary);
        if (OnboardingManager::IsValid()) {
            OnboardingManager::Instance()->ProcessPopupTutorial(ePopupTutorialCondition::DerbyHub);
        }
    }
    // HandleDirectionalInput ignores movement until half a second after this moment.
    menuStartTime = engine::Time::Now();
}

// The routine is stopped before the base class tears down, so no answer arrives midway. The icon
// is hidden here too, because a refresh still in progress would otherwise leave it showing.
void DerbyLeaderboardVariables::OnDestroy() {
    derbyStatsRetrieval.Stop();
    if (App::V().IndependentMV() != nullptr) {
        App::V().IndependentMV()->HideLoadingIcon(DERBY_LOADING_ICON_TASK_ID);
    }
    LeaderboardBaseVariables::OnDestroy();
}

// Stops any retrieval in progress before starting the next, so at most one can deliver. The
// sorting column is read at the time of the call; a later column change does not affect a
// retrieval already started.
void DerbyLeaderboardVariables::StartRetrieval(float delay) {
    derbyStatsRetrieval.Stop();
    // The callbacks hold this reference instead of a bare this pointer and test it before each
    // use, since an answer can come much later than the call.
    const engine::Ref<DerbyLeaderboardVariables> self = this;
    derbyStatsRetrieval = StartRoutine(_leaderboardBehavior.RetrieveDerbyStats(
        _sortingColumn,
        [self](const LeaderboardData* own) {
            if (self != nullptr && own != nullptr && self->CurrentPlayerRenderer() != nullptr) {
                self->CurrentPlayerRenderer()->SetData(*own);
            }
        },
        [self](const GenericLeaderboardBehavior::Page* page) {
            if (self != nullptr) {
                self->SetLeaderboardMenu(page);
            }
        },
        delay));
}

// A column that is not in DerbySortingStats counts as position 0, so callers can index with the
// result without a check.
int DerbyLeaderboardVariables::ColumnPosition() const {
    const auto found = std::ranges::find(DerbySortingStats, _sortingColumn);
    return found == DerbySortingStats.end() ? 0 : static_cast<int>(found - DerbySortingStats.begin());
}

// Moves the highlight only and fetches nothing; the new column is used by the next StartRetrieval.
// An unchanged column returns early without replaying its animation, so callers that need the
// replay call FocusColumn themselves.
void DerbyLeaderboardVariables::SetSortingColumn(eLeaderboardColumn column) {
    if (column == _sortingColumn) {
        return;
    }
    _sortingColumn = column;
    FocusColumn();
}

// The column's position selects the animation, so animations must follow the order of
// DerbySortingStats: DerbyHomeRuns is at position 2 and plays the third entry. A shorter list
// plays nothing for the missing positions, and an inactive or disabled animator is left alone.
void DerbyLeaderboardVariables::FocusColumn() {
    engine::Animator* animator = ColumnAnimator();
    if (animator == nullptr || !animator->GetNode().IsActiveInHierarchy() || !animator->IsEnabled()) {
        return;
    }
    const auto position = static_cast<size_t>(ColumnPosition());
    if (position < animations.size()) {
        animator->Play(animations[position], 1);
    }
}

// Looked up on first use and then cached. The result is null as long as there are no rows, so
// callers test it.
engine::Node* DerbyLeaderboardVariables::CurrentLeaderboardRow() {
    // The template's own row holds the first standing.
    if (_currentLeaderboardRow == nullptr && !Rows().empty() && Rows().front() != nullptr) {
        _currentLeaderboardRow = &Rows().front()->GetNode();
    }
    return _currentLeaderboardRow;
}

// Switches the hub between its button and its columns. The flag, the opacity of the column
// highlight and the two hint bars change together here, so go through this method instead of
// setting the flag alone. Switching off does not select anything else; the caller does that.
void DerbyLeaderboardVariables::EnableStartTournamentButton(bool on) {
    if (startTournamentButton == nullptr) {
        return;
    }
    _startTournamentHovered = on;
    if (on) {
        UIKitExtensions::SetSelectedObject(startTournamentButton, App::M().Device().Primary());
    }
    if (ColumnAnimator() != nullptr) {
        if (auto* widget = ColumnAnimator()->GetComponent<engine::Widget>()) {
            widget->SetAlpha(on ? 0.0f : 1.0f);
        }
    }
    if (promptBars.size() > kColumnHints) {
        promptBars[kStartTournamentHints]->GetNode().SetActive(on);
        promptBars[kColumnHints]->GetNode().SetActive(!on);
    }
}

// Confirms the results page and closes it. In the hub it returns false and leaves the press to the
// controller.
bool DerbyLeaderboardVariables::HandleSelectInput(UIElement*, Device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || DisconnectAlertOpen() || isStartTournamentScreen) {
        return false;
    }
    // The callback runs before the node is destroyed, while the script and its std::function are
    // still there.
    if (OnDerbyEndScreenDestroy) {
        OnDerbyEndScreenDestroy(true);
    }
    engine::Destroy(&GetNode());
    return true;
}

// Gives the pressing device a selection if it has none. A valid press is consumed even when there
// is no row to select.
bool DerbyLeaderboardVariables::HandleStartInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || DisconnectAlertOpen()) {
        return false;
    }
    if (UIKitExtensions::GetSelectedObject(device) == nullptr && CurrentLeaderboardRow() != nullptr) {
        UIKitExtensions::SetSelectedObject(CurrentLeaderboardRow(), device);
    }
    return true;
}

// Fetches the standings again, for the primary device only. It is refused while the start button
// is hovered or a refresh is still running.
bool DerbyLeaderboardVariables::HandleBumperRightInput(UIElement* element, Device device, UIInputType,
                                                       UIInputState state) {
    if (state != UIInputState::DOWN || DisconnectAlertOpen() || _startTournamentHovered || loading || element != this ||
        !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    SetOnlineStatus(true);
    MenuUtils::SetActive(_offlineIndicator, false);
    // Blocks further refreshes until SetLeaderboardMenu clears it, which happens for a failed
    // answer as well as for a full one.
    loading = true;
    if (App::V().IndependentMV() != nullptr) {
        App::V().IndependentMV()->ShowLoadingIcon(DERBY_LOADING_ICON_TASK_ID,
                                                  IndependantMenuView::LoadingIconStatus::LOADING);
    }
    StartRetrieval(0.0f);
    FocusColumn();
    return true;
}

// On the results page the columns form a ring. In the hub the start button is one more stop
// between the last column and the first: going right gives button, wins, distance, home runs, then
// button again.
bool DerbyLeaderboardVariables::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (DisconnectAlertOpen() || UIKitExtensions::GetController(device) == nullptr ||
        engine::Time::Now() - menuStartTime < kMenuReceiveInputTimeThreshold) {
        return false;
    }
    const bool right = state == UIInputState::RIGHT;
    if (!right && state != UIInputState::LEFT) {
        return true;
    }
    const int count = static_cast<int>(DerbySortingStats.size());
    const int position = ColumnPosition();
    const auto sound = [right] {
        UISound::Play(UISound::SoundType::eSelect,
                      right ? UISound::SoundEvent::eIncrease : UISound::SoundEvent::eDecrease);
    };
    if (!isStartTournamentScreen) {
        // Stepping left adds count - 1 instead of subtracting 1, which keeps the sum from going
        // negative. From position 0 of 3, left gives (0 + 2) % 3 = 2, the last column.
        SetSortingColumn(DerbySortingStats[static_cast<size_t>((position + (right ? 1 : count - 1)) % count)]);
        sound();
        return true;
    }
    if (_startTournamentHovered) {
        if (CurrentLeaderboardRow() != nullptr) {
            UIKitExtensions::SetSelectedObject(CurrentLeaderboardRow(), device);
        }
        EnableStartTournamentButton(false);
        SetSortingColumn(right ? DerbySortingStats.front() : DerbySortingStats.back());
        // Needed because the column may not have changed. Going right past the last column onto
        // the button and then left again returns to the same column, for which SetSortingColumn
        // does nothing.
        FocusColumn();
        sound();
        return true;
    }
    if ((right && position == count - 1) || (!right && position == 0)) {
        EnableStartTournamentButton(true);
        return true;
    }
    SetSortingColumn(DerbySortingStats[static_cast<size_t>(position + (right ? 1 : -1))]);
    sound();
    return true;
}

// Takes the answer of a retrieval. A null or empty page keeps the rows already shown but switches
// to the offline state; a page with named players replaces them.
void DerbyLeaderboardVariables::SetLeaderboardMenu(const GenericLeaderboardBehavior::Page* records) {
    const Device primary = App::M().Device().Primary();
    if (!isStartTournamentScreen && firstDerbyRetrievalPostGame) {
        // Cleared before the second retrieval starts, so that its answer does not schedule a
        // third.
        firstDerbyRetrievalPostGame = false;
        StartRetrieval(kSecondRetrievalDelay);
    }
    loading = false;
    if (App::V().IndependentMV() != nullptr) {
        App::V().IndependentMV()->HideLoadingIcon(DERBY_LOADING_ICON_TASK_ID);
    }
    std::vector<LeaderboardData> present;
    if (records != nullptr && !records->empty()) {
        // A page of rows that hold nobody replaces the standings shown before it, as any other page does.
        DestroyInstantiatedRows();
        std::ranges::copy_if(*records, std::back_inserter(present),
                             [](const LeaderboardData& row) { return !row.GamerTag.empty(); });
    }
    // Tests the filtered rows, not the page, so a page in which every GamerTag is empty also ends
    // in the offline state.
    if (present.empty()) {
        LeaderboardTimeoutOrEmptyOrNull();
    } else {
        InstantiateRows(present, kLeaderboardRows, primary);
        if (!isStartTournamentScreen) {
            FocusColumn();
        }
        SetControllerIndex(primary);
        // Holds for firstTime 0, 1 and 2, so the first three filled pages put the hub back on its
        // button. Later pages leave the person where they are.
        if (firstTime <= 2) {
            if (isStartTournamentScreen) {
                EnableStartTournamentButton(true);
            }
            ++firstTime;
        }
        // The earlier entries may point to rows that were just destroyed, so the list is rebuilt
        // before ResetButtonSelection falls back on its first entry.
        buttons.clear();
        for (const LeaderboardRenderer* row : Rows()) {
            buttons.emplace_back(&row->GetNode());
        }
    }
    ResetButtonSelection(primary);
}

void DerbyLeaderboardVariables::LeaderboardTimeoutOrEmptyOrNull() {
    // Picks the bar whose refresh hint is locked. In the hub a refresh works only away from the
    // button, when the column bar is showing; the results page uses the first bar.
    const size_t bar = isStartTournamentScreen ? kColumnHints : kStartTournamentHints;
    if (promptBars.size() > bar) {
        promptBars[bar]->LockPrompt(PromptManager::ButtonHint::b_R1, true);
    }
    SetOnlineStatus(false);
    MenuUtils::SetActive(_offlineIndicator, true);
    SetFocused(true);
    MenuUtils::SetActive(LoadingIndicatorAnchor(), false);
    if (isStartTournamentScreen) {
        EnableStartTournamentButton(true);
    }
}

// After the base class has run, the selection goes to the hovered start button, else to the
// current row, else to the first button. A device that is invalid or has no controller gets none.
void DerbyLeaderboardVariables::ResetButtonSelection(Device device) {
    LeaderboardBaseVariables::ResetButtonSelection(device);
    if (device == Device::Invalid || UIKitExtensions::GetController(device) == nullptr) {
        return;
    }
    if (_startTournamentHovered) {
        UIKitExtensions::SetSelectedObject(startTournamentButton, device);
        return;
    }
    if (CurrentLeaderboardRow() != nullptr) {
        UIKitExtensions::SetSelectedObject(CurrentLeaderboardRow(), device);
    } else if (!buttons.empty()) {
        UIKitExtensions::SetSelectedObject(buttons.front(), device);
    }
}

// ---- the controller -------------------------------------------------------------------------------------------------

void DerbyLeaderboardMenuUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                            UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    // Null when the element is some other type; the handlers test for that.
    _view = dynamic_cast<DerbyLeaderboardVariables*>(element);
    if (_view != nullptr) {
        _view->SetControllerIndexForButtons(App::M().Device().Primary());
    }
    menuStartTime = engine::Time::Now();
}

// Measured from Init, so a press carried over from the previous screen does not act at once. With
// Init at 10.0, a press at 10.3 is too early and one at 10.5 counts.
bool DerbyLeaderboardMenuUIController::Settled() const {
    return engine::Time::Now() - menuStartTime >= menuReceiveInputTimeThreshold;
}

// Opens the derby settings, but only if the pressing device has the start button selected. Any
// other press returns false.
bool DerbyLeaderboardMenuUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || DisconnectAlertOpen() || !Settled() || _view == nullptr ||
        _view->startTournamentButton == nullptr || OwningComponent() == nullptr ||
        UIKitExtensions::GetSelectedObject(device) != _view->startTournamentButton) {
        return false;
    }
    App::M().Settings().launchSettingsWithDefault = true;
    UISound::Play(UISound::SoundType::eSelect);
    OwningComponent()->ContextMgr().RequestContextTransition(eGameFlowContext::eDerbySettingsMenuContext, {}, device,
                                                             true);
    // Input stops once the transition is requested, so a second press cannot request it again.
    _view->Input().Suspend();
    return true;
}

// A press that comes too early, or without a component, is consumed without leaving. Presses from
// other devices, or under the disconnect popup, are passed on as unhandled.
bool DerbyLeaderboardMenuUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || DisconnectAlertOpen() || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    if (!Settled() || OwningComponent() == nullptr) {
        return true;
    }
    UISound::Play(UISound::SoundType::eBack);
    OwningComponent()->ContextMgr().RequestContextBackTransition({}, {}, device);
    if (_view != nullptr) {
        _view->Input().Suspend();
    }
    return true;
}

// ---- screen and context ---------------------------------------------------------------------------------------------

void DerbyLeaderboardView::ResolveAssets() {
    MenuBaseView::ResolveAssets();
    // Stays null when there is no object or it lacks the script, so users of MenuVariables() must
    // test it.
    _menuVariables = uiObject != nullptr ? uiObject->GetComponent<DerbyLeaderboardVariables>() : nullptr;
}

DerbyLeaderboardContext::DerbyLeaderboardContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                                 UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<DerbyLeaderboardComponent>();
}

DerbyLeaderboardComponent::DerbyLeaderboardComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

// Falls back on the primary device of the device model while the view does not exist.
Device DerbyLeaderboardComponent::GetDevice() {
    DerbyLeaderboardView* view = UIScreenFactory::DerbyLeaderboardView();
    return view != nullptr ? view->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr DerbyLeaderboardComponent::Enter(std::uint32_t actionTaskUid) {
    // The script's OnStart reads the component back from the view for its controller, which cannot
    // change context without it.
    if (DerbyLeaderboardView* view = UIScreenFactory::DerbyLeaderboardView()) {
        view->SetComponent(this);
    }
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr DerbyLeaderboardComponent::Leave(std::uint32_t actionTaskUid) {
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

}  // namespace game
