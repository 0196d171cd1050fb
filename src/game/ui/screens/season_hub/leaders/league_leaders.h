#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/players/positions.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/season_hub/statistics/stats_list_variables.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class LeagueLeadersView;
class UIButtonStepper;
class UISwipeMonitor;

/// Which league the leaders are drawn from: both together, or one.
ENGINE_ENUM(eLeagueToggle, None = -1, Vexa, American, National, Count);

namespace LeagueToggleExt {
constexpr bool IsValid(int value) {
    return value >= 0 && value < static_cast<int>(eLeagueToggle::Count);
}
eLeague ToLeague(eLeagueToggle toggle);
}  // namespace LeagueToggleExt

/// The league leaders: the fifty best of the competition by one statistic, for one league or both and one position,
/// with the rate statistics open only to the players who have played enough.
class LeagueLeadersVariables : public StatsListVariables {
public:
    static constexpr int kMaxDisplayItems = 50;
    static constexpr float kMinAtBatsAverage = 3.1f;
    /// A row's widget columns: rank, club, position and name, then the fifteen figures.
    static constexpr int kNonStatColCount = 0;
    static constexpr int kColIdx_Rank = 0;
    static constexpr int kColIdx_Team = 1;
    static constexpr int kColIdx_Pos = 2;
    static constexpr int kColIdx_Name = 3;
    static constexpr int kColIdx_COUNT = kColumnCount;

    /// The row's widget column that shows a statistic; anything but a figure's column falls on the first figure.
    static constexpr int GetColumnIndex(eBattingStat stat) {
        const int column = static_cast<int>(stat);
        return column >= 0 && column < kColIdx_COUNT ? column + kColIdx_Name + 1 : kColIdx_Name + 1;
    }
    /// The last sort column of the batting or the pitching view.
    int& operator[](ePlayerStatTypes kind) { return CachedSortColumn(kind); }

    /// The club's games so far, which the playing-time rule divides by.
    static int GamesOfClub(eTeam team);
    /// The player has batted, or pitched, enough per game of his club for the averages.
    bool Qualifies(const PlayerStatData& data) const;
    bool IsRateColumn(int column) const;

    void FillScrollList() override;
    void ChangeLeague(int delta);
    void ChangeLeagueNext() { ChangeLeague(1); }
    void ChangeLeaguePrevious() { ChangeLeague(-1); }
    void GotoNextPosition();
    void GotoPreviousPosition();
    void SetStatsFilterType(eLeagueToggle filterLeague);
    std::string GetLeagueString(eLeagueToggle toggle) const;

    eLeagueToggle CurLeague() const { return _curLeague; }
    eZarvoTeamPosition CurPosition() const { return _curPosition; }

    void OnViewShow() override;
    void OnViewHide() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(LeagueLeadersVariables);
    friend class LeagueLeadersView;

    void FollowSwipes(bool follow);
    void OnSwipeStarted(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);
    void OnSwipeEnded(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);

    void ToggleBattingPitching() override;
    void ChangeSet(int delta) override { ChangeLeague(delta); }
    void StepFilter() override { GotoNextPosition(); }
    void FollowPositionModel();
    void OnPositionModelChanged();
    void SetPosition(eZarvoTeamPosition position);
    void ShowPositionTitle();

    engine::Ref<engine::Label> LeagueTitle;
    engine::Ref<engine::Label> PositionTitle;
    /// Steps the position that every position filter shares; the swipes and the bumper step this list's own.
    engine::Ref<UIButtonStepper> PositionStepper;
    /// Swipes over the league's and the position's selectors step them.
    engine::Ref<UISwipeMonitor> LeagueSwipeMonitor;
    engine::Ref<UISwipeMonitor> PositionSwipeMonitor;
    float LeagueSwipeCache = 0.0f;
    float PositionSwipeCache = 0.0f;
    eLeagueToggle _curLeague = eLeagueToggle::Vexa;
    eZarvoTeamPosition _curPosition = eZarvoTeamPosition::StartingPitcher;
    eZarvoTeamPosition _cachedBatterPositionFilter = eZarvoTeamPosition::FirstBase;
    int _curYear = 0;
    bool _skipListPopulationOnPositionChange = false;
    std::array<std::string, 3> _sortingHeaders;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
    /// The swipes of its monitors, while it follows them.
    engine::Subscriptions _swipes;
};

ENGINE_ENUM(LeagueLeaderButtonsActions, NextLeague, PreviousLeague, NextPosition, PreviousPosition, SortGames,
            SortAtBat, SortRuns, SortHits, SortDoubles, SortTriples, SortHR, SortRunsBattedIn, SortBB, SortSO, SortSB,
            SortCS, SortAVG, SortOBP, SortOPS);

/// Marks a touch button of the leaders with what it does; the buttons' own clicks do it.
class LeagueLeadersButton : public engine::Component {
public:
    LeagueLeaderButtonsActions buttonId = LeagueLeaderButtonsActions::NextLeague;

private:
    ENGINE_DESCRIBED(LeagueLeadersButton);
};

class LeagueLeadersView : public StatsListView {
public:
    LeagueLeadersVariables* Variables() const { return dynamic_cast<LeagueLeadersVariables*>(_listVariables.Get()); }

    void Init() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    /// The screen has no intro of its own: a frame on, it counts as played.
    void PlayIntroAnim();

private:
    ENGINE_DESCRIBED(LeagueLeadersView);

    void OnAnimationFinished(LeagueLeadersVariables::eAnimationList clip);
};

class LeagueLeadersComponent : public StatsScreenComponent {
public:
    explicit LeagueLeadersComponent(eGameFlowContext prevContext);
};

class LeagueLeadersContext : public MainMenuScreenContext {
public:
    LeagueLeadersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                         eGameFlowContext prevContext);
};

}  // namespace game
