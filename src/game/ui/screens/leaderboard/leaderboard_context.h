#pragma once

#include <map>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/io/profile_collection.h"
#include "game/platform/leaderboards/generic_leaderboard_behavior.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class LeaderboardView;

/// Fetches the ranked board and column that the user picks, keeps them for the visit, and starts ranked play.
class LeaderboardComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    LeaderboardComponent();

    Device GetDevice() override;
    eLeaderboardFilter FilterType() const { return _filterType; }
    eLeaderboardColumn SortingColumn() const { return _sortingColumn; }

    /// Calls nest: the icon goes with the last hide.
    void ShowLoadingScreen();
    void HideLoadingScreen();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void GenericOnConnectedToSomeone() override;
    /// The boards answer a missing service themselves, with the main menu.
    void DeconnectionForNoServices() override {}

private:
    void StopListening();
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void SetSortingColumn(eLeaderboardColumn column);
    void MoveColumn(int step);
    void SwitchBoard(int step);
    void RetrieveStats();
    void Fetch(bool keepsPage);
    void BackNavigation();
    engine::Routine DelayTransitionToRanked();
    void OnProfileCollectionRefresh(const framework::ProfileUpdates& updates);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    void OnForceContextEnd() { _isEndContextForced = true; }

    engine::Ref<LeaderboardView> _view;
    eLeaderboardFilter _filterType = eLeaderboardFilter::TopPerformers;
    eLeaderboardColumn _sortingColumn = eLeaderboardColumn::StatWins;
    std::map<std::pair<eLeaderboardFilter, eLeaderboardColumn>, GenericLeaderboardBehavior::Page> _cachedData;
    int _loadingCounter = 0;
    /// The screen is being torn down, so its view is left alone.
    bool _isEndContextForced = false;
    GenericLeaderboardBehavior _leaderboardBehavior;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class LeaderboardContext : public MainMenuScreenContext {
public:
    LeaderboardContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
