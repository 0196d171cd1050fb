#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "game/boot/flow/screen_contexts.h"
#include "game/data/players/positions.h"
#include "game/online/multiplayer_listener_components.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/season_hub/statistics/stats_list_variables.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class LeagueLeadersView;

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
    void SetView(LeagueLeadersView* view) { _view = view; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(LeagueLeadersVariables);

    void ToggleBattingPitching() override;
    void ChangeSet(int delta) override { ChangeLeague(delta); }
    UIScreenView* OwnView() const override;
    void StepFilter() override { GotoNextPosition(); }
    void OnPositionModelChanged();
    void SetPosition(eZarvoTeamPosition position);

    engine::Ref<engine::Label> LeagueTitle;
    engine::Ref<engine::Label> PositionTitle;
    engine::Ref<LeagueLeadersView> _view;
    eLeagueToggle _curLeague = eLeagueToggle::Vexa;
    eZarvoTeamPosition _curPosition = eZarvoTeamPosition::StartingPitcher;
    eZarvoTeamPosition _cachedBatterPositionFilter = eZarvoTeamPosition::FirstBase;
    int _curYear = 0;
    bool _skipListPopulationOnPositionChange = false;
    std::array<std::string, 3> _sortingHeaders;
};

class LeagueLeadersView : public UIScreenView {
public:
    LeagueLeadersVariables* Variables() const { return _variables.Get(); }

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(LeagueLeadersView);

    engine::Ref<LeagueLeadersVariables> _variables;
};

class LeagueLeadersComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    explicit LeagueLeadersComponent(eGameFlowContext prevContext);
    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& obj);

    eGameFlowContext _prevContext;
    engine::Ref<LeagueLeadersView> _view;
};

class LeagueLeadersContext : public MainMenuScreenContext {
public:
    LeagueLeadersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                         eGameFlowContext prevContext);
};

}  // namespace game
