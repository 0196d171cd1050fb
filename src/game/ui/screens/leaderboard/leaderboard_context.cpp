/*
 * Turns the events of the ranked leaderboard screen into a choice of board and sort column, and
 * shows the matching page from a cache or from the leaderboard behavior. Enter resets that choice,
 * hooks up the listeners and requests the first page; Leave unhooks them. Board and column
 * together form the cache key, so both are set before a page is looked up. Going back and starting
 * ranked play stop the listeners first, so that a second press can't request another transition.
 */
#include "game/ui/screens/leaderboard/leaderboard_context.h"

#include <algorithm>

#include "game/boot/records/main_flow.h"
#include "game/input/global_speech_helper.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/elements/event_data.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/leaderboard/leaderboard_view.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"

namespace game {

namespace {

using LoadingIconOperationIDs::LEADERBOARD_COMPONENT_LOADING_ICON_TASK_ID;

const auto kLeaderboardEntry =
    GameFlowContextEntry::Of<LeaderboardContext>(eGameFlowContext::eLeaderboardContext, UIScreenID::eLeaderboard);

// Feedback from one of these popups makes OnPopupFeedback leave for the tile main menu; feedback
// from a popup that isn't listed is ignored there.
constexpr ePopupTransition kLeaderboardErrorPopups[] = {ePopupTransition::NoInternet,
                                                        ePopupTransition::FriendlySessionUnavailable,
                                                        ePopupTransition::HostConnectionFailed,
                                                        ePopupTransition::ParentalControlEnabled,
                                                        ePopupTransition::MissingPrivileges,
                                                        ePopupTransition::NeedAccesToOnlineService,
                                                        ePopupTransition::GameNotUpdated,
                                                        ePopupTransition::GenericConnectionError,
                                                        ePopupTransition::NonDescriptiveConnectivityError};

}  // namespace

LeaderboardContext::LeaderboardContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<LeaderboardComponent>();
}

LeaderboardComponent::LeaderboardComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

Device LeaderboardComponent::GetDevice() {
    return App::M().Device().Primary();
}

// Sets the flag, counter, cache, board and column again, so that nothing carries over from an
// earlier visit. The view has to be fetched before SetSortingColumn and Fetch, which use it.
framework::GFAsyncTaskPtr LeaderboardComponent::Enter(std::uint32_t actionTaskUid) {
    _isEndContextForced = false;
    _subscriptions.Add(MainFlow::OnForceContextEnd(), this, &LeaderboardComponent::OnForceContextEnd);
    _view = UIScreenFactory::LeaderboardViewInstance();
    _view->OnUIScreenViewEvent.Add(this, &LeaderboardComponent::OnUICallback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    GlobalSpeechHelper::onBack().Add(this, &LeaderboardComponent::BackNavigation);
    _subscriptions.Add(Session::Current().ProfileCollection()->OnRefresh, this,
                       &LeaderboardComponent::OnProfileCollectionRefresh);
    static_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted.Add(
        this, &LeaderboardComponent::OnPopupFeedback);

    _loadingCounter = 0;
    _cachedData.clear();
    _filterType = eLeaderboardFilter::TopPerformers;
    _view->SetLeaderboardFilterType(_filterType);
    SetSortingColumn(eLeaderboardColumn::StatWins);
    // Passing false keeps this first page out of the cache, so a later return to the same board
    // and column retrieves it again and stores it then.
    Fetch(false);
    return DoneTask();
}

framework::GFAsyncTaskPtr LeaderboardComponent::Leave(std::uint32_t actionTaskUid) {
    // Must come before StopListening: when the count reaches zero, this hooks BackNavigation to
    // the spoken back command again, and StopListening then takes it off. In the other order the
    // handler would outlive the visit.
    HideLoadingScreen();
    StopListening();
    _leaderboardBehavior.ClearData();
    _subscriptions.Clear();
    static_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted.Remove(
        this, &LeaderboardComponent::OnPopupFeedback);
    return MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
}

void LeaderboardComponent::Run(float deltaTime) {
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
    // Fetch raises the flag and this poll lowers it once no retrieval is running, so the callbacks
    // for a page or a time-out needn't do it.
    if (_view && !_isEndContextForced && _leaderboardBehavior.RunningRetrievals() == 0) {
        _view->RetrievingStats = false;
    }
}

void LeaderboardComponent::StopListening() {
    _view->OnUIScreenViewEvent.RemoveAll(this);
    GlobalSpeechHelper::onBack().RemoveAll(this);
}

void LeaderboardComponent::GenericOnConnectedToSomeone() {
    StopListening();
    MultiplayerManagerCallbackListenerComponent::GenericOnConnectedToSomeone();
}

void LeaderboardComponent::BackNavigation() {
    StopListening();
    ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
}

void LeaderboardComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    switch (eventId) {
        case UIEventID::eItemSelection: {
            const auto* row = EventData::ItemSelectionData::From(obj)->ObjectAs<LeaderboardData>();
            _leaderboardBehavior.CurrentSelection = row != nullptr ? std::optional(*row) : std::nullopt;
            return;
        }
        case UIEventID::eNavBack:
            return BackNavigation();
        case UIEventID::eNavContinue:
            if (TileMainMenuComponent::CheckProfileOnlineAccess(GetDevice())) {
                engine::StartRoutine(*this, DelayTransitionToRanked());
            }
            return;
        case UIEventID::eLeaderboardFilterTypeDecreased:
            return SwitchBoard(-1);
        case UIEventID::eLeaderboardFilterTypeIncreased:
            return SwitchBoard(1);
        // Moving the column leaves the page as it is; this event loads the page for the column
        // reached.
        case UIEventID::eLeaderboardSortingStats:
            RetrieveStats();
            return UISound::Play(UISound::SoundType::eSelect);
        case UIEventID::eLeaderboardChangeColumnDecreased:
            return MoveColumn(-1);
        case UIEventID::eLeaderboardChangeColumnIncreased:
            return MoveColumn(1);
        case UIEventID::eLeaderboardSetColumnFirst:
            return SetSortingColumn(LeaderboardView::SortingStatsAbbreviated.front());
        case UIEventID::eLeaderboardSetColumnLast:
            return SetSortingColumn(LeaderboardView::SortingStatsAbbreviated.back());
        default:
            return;
    }
}

void LeaderboardComponent::SetSortingColumn(eLeaderboardColumn column) {
    _sortingColumn = column;
    _view->SetLeaderboardSortingColumn(column);
}

// Wraps round at both ends. Adding the size keeps the sum from going below zero: with six columns,
// a step of -1 from position 0 gives (0 - 1 + 6) % 6 = 5, and a step of 1 from position 5 gives 12
// % 6 = 0.
void LeaderboardComponent::MoveColumn(int step) {
    const auto& columns = LeaderboardView::SortingStatsAbbreviated;
    SetSortingColumn(
        columns[(LeaderboardView::PositionOf(_sortingColumn) + step + std::ssize(columns)) % columns.size()]);
}

void LeaderboardComponent::SwitchBoard(int step) {
    constexpr int kBoardCount = static_cast<int>(eLeaderboardFilter::Count);
    // A newly chosen board starts sorted by wins. The column has to change before RetrieveStats,
    // which uses it in the cache key.
    SetSortingColumn(eLeaderboardColumn::StatWins);
    _view->LockTriggers();
    UISound::Play(UISound::SoundType::eSelect,
                  step < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    _filterType = static_cast<eLeaderboardFilter>((engine::ToInt(_filterType) + step + kBoardCount) % kBoardCount);
    _view->SetLeaderboardFilterType(_filterType);
    RetrieveStats();
}

// The selection belongs to the page being replaced, so it is dropped first. A cached page is shown
// at once, without raising RetrievingStats; a miss goes to Fetch, which stores the answer.
void LeaderboardComponent::RetrieveStats() {
    _leaderboardBehavior.CurrentSelection.reset();
    if (const auto cached = _cachedData.find({_filterType, _sortingColumn}); cached != _cachedData.end()) {
        _view->SetLeaderboardMenu(cached->second);
    } else {
        Fetch(true);
    }
}

// Doesn't look in the cache; keepsPage decides whether the answer is stored there. The page
// callback runs after a retrieval, so it captures the flag by value rather than a reference to the
// parameter.
void LeaderboardComponent::Fetch(bool keepsPage) {
    const auto showPage = [this, keepsPage](const GenericLeaderboardBehavior::Page& page) {
        if (keepsPage) {
            _cachedData[{_filterType, _sortingColumn}] = page;
        }
        _view->SetLeaderboardMenu(page);
    };
    LeaderboardView* view = _view;
    view->RetrievingStats = true;
    _leaderboardBehavior.RetrieveStats(_filterType, _sortingColumn,
                                       {.onOwnRecord = engine::Bind(view, &LeaderboardView::SetCurrentPlayerData),
                                        .onPage = engine::Bind(view, showPage),
                                        .onTimeOut = engine::Bind(view, &LeaderboardView::IndicateOfflineStatus)});
}

// The listeners go before the wait, so a back press during that frame can't begin a second
// transition. The game mode is set before the request, so it is in place when the ranked context
// is asked for.
engine::Routine LeaderboardComponent::DelayTransitionToRanked() {
    StopListening();
    co_await engine::NextFrame();
    GameSetup::Current().SetGameMode(eGameMode::Ranked);
    RequestGameFlow(eGameFlowContext::eRankedModeContext);
}

// A change of main user while the friends board is showing empties the whole cache, not just the
// friends pages, and retrieves the current column again without storing it.
void LeaderboardComponent::OnProfileCollectionRefresh(const framework::ProfileUpdates& updates) {
    for (const auto& [profile, update] : updates) {
        if (update == framework::eProfileUpdate::SWITCH_MAINUSER && _filterType == eLeaderboardFilter::Friends) {
            _cachedData.clear();
            Fetch(false);
        }
    }
}

void LeaderboardComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData*, Device) {
    if (std::ranges::find(kLeaderboardErrorPopups, popup) != std::end(kLeaderboardErrorPopups)) {
        InputManagerAbstractionLayer::Instance()->SetIsProcessingNetworkError(false);
        RequestGameFlow(eGameFlowContext::eTileMainMenuContext);
    }
}

void LeaderboardComponent::ShowLoadingScreen() {
    // The counter is tested before it grows, so a nested call adds to the count and changes
    // nothing else.
    if (_loadingCounter++ == 0) {
        App::V().IndependentMV()->ShowLoadingIcon(LEADERBOARD_COMPONENT_LOADING_ICON_TASK_ID,
                                                  IndependantMenuView::LoadingIconStatus::LOADING);
        InputManagerAbstractionLayer::Instance()->SetInputsEnabled(false);
        GlobalSpeechHelper::onBack().RemoveAll(this);
    }
}

// Two shows need two hides: the count goes from 2 to 1 to 0, and the last step restores input. The
// clamp lets a call without a matching show, as can happen in Leave, restore it too instead of
// reaching -1.
void LeaderboardComponent::HideLoadingScreen() {
    _loadingCounter = std::max(_loadingCounter - 1, 0);
    if (_loadingCounter == 0) {
        // Removing before adding keeps a single registration, even when no show had taken the
        // handler off.
        GlobalSpeechHelper::onBack().RemoveAll(this);
        GlobalSpeechHelper::onBack().Add(this, &LeaderboardComponent::BackNavigation);
        InputManagerAbstractionLayer::Instance()->SetInputsEnabled(true);
        App::V().IndependentMV()->HideLoadingIcon(LEADERBOARD_COMPONENT_LOADING_ICON_TASK_ID);
    }
}

}  // namespace game
