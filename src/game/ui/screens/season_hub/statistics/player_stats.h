#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/season_hub/statistics/stats_list_variables.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class PlayerStats;
class PlayerStatsView;
class UISwipeMonitor;

/// One club's player statistics, batting or pitching, for a season of the franchise or for the postseason.
class PlayerStatsVariables : public StatsListVariables {
public:
    /// The postseason in the list of years.
    static constexpr int kPostseasonYear = -1;

    void FillScrollList() override;
    void GotoNextTeam();
    void GotoPreviousTeam();
    void GotoNextYear();
    void GotoPreviousYear();

    eTeam CurTeam() const;
    int CurYear() const { return _curYear; }
    const std::vector<int>& Years() const { return _years; }
    const std::vector<eTeam>& Teams() const { return _teams; }

    /// The selectors that come in with the screen; the years' only when there is more than one year.
    void ShowTransitionElements(bool show, bool resetColHilight);
    void EnableInput(bool enable) override;
    void UpdateTeamInPanel() { FillScrollList(); }
    void OnClick() const;
    bool ContextFocusing() const { return _contextFocusing; }
    void SetContextFocusing(bool focusing) { _contextFocusing = focusing; }

    void OnViewShow() override;
    void OnViewHide() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(PlayerStatsVariables);

    void FollowSwipes(bool follow);
    void OnSwipeStarted(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);
    void OnSwipeEnded(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);

    void BuildTeamList();
    void BuildYears();
    void ShowYear();
    std::vector<std::shared_ptr<PlayerStats>> RecordsOfYear() const;
    void SortStatData();
    void ToggleBattingPitching() override;
    /// The data of the shown club, year and kind, sorted; gives the date that the rows' ages are counted to.
    engine::DateTime BuildStatData();
    /// The batting and pitching switch fills the rows over a few frames, with the input held meanwhile.
    engine::Routine FillAndShowOtherKind();
    void ChangeSet(int delta) override;
    void StepFilter() override { GotoNextYear(); }
    void StepYear(int delta);

    engine::Ref<engine::Label> TeamTitle;
    engine::Ref<engine::Label> YearTitle;
    engine::Ref<engine::Node> YearToggleGroup;
    std::vector<engine::Ref<engine::Node>> TransitionElements;
    /// Swipes over the club's and the year's selectors step them.
    engine::Ref<UISwipeMonitor> TeamSwipeMonitor;
    engine::Ref<UISwipeMonitor> YearSwipeMonitor;
    float TeamSwipeCache = 0.0f;
    float YearSwipeCache = 0.0f;
    std::vector<eTeam> _teams;
    std::vector<int> _years;
    std::size_t _teamIndex = 0;
    std::size_t _yearIndex = 0;
    int _curYear = 0;
    bool _isPlayoffs = false;
    bool _isStandalonePS = false;
    bool _toggling = false;
    bool _contextFocusing = false;
    /// The swipes of its monitors, while it follows them.
    engine::Subscriptions _swipes;
};

/// A touch button of the club statistics: the clubs, the years, or a column to sort by.
ENGINE_ENUM(PlayerStatsButtons, NextTeam, PreviousTeam, NextYear, PreviousYear, SortGames, SortAtBat, SortRuns,
            SortHits, SortDoubles, SortTriples, SortHR, SortRunsBattedIn, SortBB, SortSO, SortSB, SortCS, SortAVG,
            SortOBP, SortOPS);

class PlayerStatsButton : public engine::Component {
public:
    /// The column that the button sorts by, or the action it takes.
    PlayerStatsButtons buttonId = PlayerStatsButtons::NextTeam;

    void OnClick() const;

private:
    ENGINE_DESCRIBED(PlayerStatsButton);
};

class PlayerStatsView : public StatsListView {
public:
    PlayerStatsVariables* Variables() const { return dynamic_cast<PlayerStatsVariables*>(_listVariables.Get()); }

    void Show() override;
    void Hide() override;
    void Destroy() override;
    /// The screen has no intro of its own: it counts as played at once.
    void PlayIntroAnim();
    /// The same, a frame on.
    void DoIntroFinished();
    void SetContextFocusing(bool focusing);

private:
    ENGINE_DESCRIBED(PlayerStatsView);

    void OnAnimationFinished(StatsListVariables::eAnimationList clip);
};

class PlayerStatsComponent : public StatsScreenComponent {
public:
    explicit PlayerStatsComponent(eGameFlowContext prevContext);
};

class PlayerStatsContext : public MainMenuScreenContext {
public:
    PlayerStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                       eGameFlowContext prevContext);
};

}  // namespace game
