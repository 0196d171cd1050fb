#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/time/date_time.h"
#include "game/data/stats/player_stat_data.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/records/element_id.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class AttributesAndStatsPanelSegmentView;
class InjuryPanelVariables;
class PlayerInfoPanelSidePanelVariables;
class PlayerStatColumnHdrVariables;
class PlayerStats;
class PlayerStatsRowInfo;
class PromptManager;
class SeasonHubView;
class TitleBarView;
class UISwipeMonitor;

/// How the winter's player lists order their rows: by the figure in the sort column, the best first. Figures are
/// compared as numbers; for the pitching averages, where lower is better, a pitcher with no outs recorded and one whose
/// average is "INF" come after every pitcher with outs.
struct RolloverSort {
    struct Row {
        std::string text;
        /// Only read for the pitching averages.
        std::string inningsPitched;
        int gamesPlayed = 0;
    };

    /// True when `x` comes before `y`. A strict weak order, so that a sort may rely on it.
    static bool Before(const Row& x, const Row& y, bool pitching, int column, bool defaultOrder);
    /// A figure as text: a count, an average such as ".305", an innings count "12.2"; "INF" is the largest of all.
    static double ParseFigure(std::string_view text);
    static bool IsLowerBetter(bool pitching, int column);
    /// Outs in an innings-pitched text "whole.rest".
    static int Outs(std::string_view inningsPitched);
};

/// The winter's page of new free agents, with their statistics, in a table sorted by any column and shown by batting
/// or pitching; the highlighted player fills the side panel. Its confirmation hands the winter back to the hub.
class FranchiseRolloverPlayerListVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);
    ENGINE_NESTED_ENUM(ePlayerStatTypes, Batting, Pitching);

    static constexpr int kDefaultBatterSortCol = 12;
    static constexpr int kDefaultPitcherSortCol = 8;

    engine::Event<eAnimationList> OnAnimationFinished;

    /// Called by the hub right after it has made the page.
    virtual void OnViewInitialize();
    void OnAnimationCallback(int animationId) override;
    void DestroyThisObject();
    void HandleStatsColumnClick(eElementID id);
    void SetColumnFocus(int index);
    void OpenAttributesPanel();
    /// The club before or after the one shown, as the triggers step it; also the clicks on their marks.
    void GotoPreviousTeam();
    void GotoNextTeam();
    virtual void OnLocalize();

    eTeam CurTeam() const;
    int SortColumn() const { return _sortColumn; }
    bool UseDefaultSortOrder() const { return _useDefaultSortOrder; }
    bool ShowPitchingStats() const { return _showPitchingStats; }
    const std::vector<PlayerStatData>& StatData() const { return _statData; }
    int RowCount() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    virtual int ColumnCount() const;
    virtual int DefaultSortColumn(bool pitching) const;
    virtual std::string_view ColumnStateName(int column) const;
    /// The header whose column titles show the highlight, and the name of a column's title in it.
    virtual engine::Node* ColumnHeader() const;
    /// The node of the animator with a state a column and the "show" parameter.
    virtual engine::Node* ColumnAnimatorNode() const { return ColumnAnimator.Get(); }
    virtual std::string ColumnHeaderName(int column) const;
    /// The figure that the table shows in a column, as the sort reads it.
    virtual std::string SortText(const PlayerStatData& row, int column) const;
    virtual std::vector<PlayerStatData> Source();
    virtual engine::DateTime AgeDate() const;
    virtual PlayerStatsRowInfo* RowTemplate() const;
    virtual std::vector<engine::Ref<PlayerStatsRowInfo>>& Rows() { return _rows; }
    virtual void SetTitle();
    virtual void OnEmptyList(bool empty);
    virtual void ToggleView();
    virtual bool TriggersChangeTeam() const;

    void FillScrollList();
    void UpdateSortColumn(int column, bool didPitchingToggle);
    void HighlightColumn(bool withSound);
    void SelectTeam(int index);
    void UpdatePlayerPanel();
    void EnableInput(bool enable);
    void Close();

    /// Whether the page answers its keys: not while it closes, nor under a popup.
    bool TakesInput() const;
    bool HandleSelect(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOne(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwo(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerLeft(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerRight(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperRight(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleColumnStep(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnCurrentSelectionChanged(engine::Node* selected);
    void OnSwipeStarted(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);
    void OnSwipeEnded(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _playerPanelAnchor;
    engine::Ref<engine::Node> _attributesAndStatsPanelAnchor;
    engine::Ref<engine::Node> promptBar;
    engine::Ref<engine::Label> TeamTitle;
    engine::Ref<PlayerStatsRowInfo> RowTemplateBatting;
    engine::Ref<engine::Node> ColumnAnimator;
    engine::Ref<engine::Node> TeamToggleGroup;
    engine::Ref<engine::Node> YearToggleGroup;
    /// Swipes over the team's selector step the team; those over the year's are not followed.
    engine::Ref<UISwipeMonitor> TeamSwipeMonitor;
    engine::Ref<UISwipeMonitor> YearSwipeMonitor;
    engine::Ref<engine::Node> MessageNoRetirees;
    engine::Ref<InjuryPanelVariables> _injuryPanel;
    engine::Ref<engine::Node> _pageAnimator;

    engine::Ref<SeasonHubView> View;
    /// The hub shows the new free agents; otherwise a team's retirees.
    bool _freeAgentsShowing = true;
    int CurYear = 0;
    std::vector<eTeam> TeamInfoList;
    int TeamIndex = 0;
    std::vector<PlayerStatData> _statData;
    std::vector<engine::Ref<PlayerStatsRowInfo>> _rows;
    engine::Ref<PlayerStatsRowInfo> HighlightedRow;
    bool _showPitchingStats = false;
    int HighlightedColumn = -1;
    int _sortColumn = -1;
    bool _useDefaultSortOrder = true;
    std::array<int, 2> CachedSortingColumns{kDefaultBatterSortCol, kDefaultPitcherSortCol};
    bool AttributesActive = true;
    bool IsInputEnabled = false;
    float TeamSwipeCache = 0.0f;
    bool _dismissed = false;
    bool _closing = false;
    bool _started = false;

    engine::Ref<PlayerInfoPanelSidePanelVariables> _playerPanel;
    engine::Ref<AttributesAndStatsPanelSegmentView> _details;
    engine::Ref<PlayerStatColumnHdrVariables> StatColumnHdrVariables;
    engine::Ref<TitleBarView> _titleBar;

private:
    ENGINE_DESCRIBED(FranchiseRolloverPlayerListVariables);
};

/// The column header of the retirees' table: name, age, years and eight batting or pitching totals.
class RetireeStatColumnHdrVariables : public engine::Component {
public:
    void SetLabels() const;
    void OnCreate() override { SetLabels(); }

private:
    ENGINE_DESCRIBED(RetireeStatColumnHdrVariables);

    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _age;
    engine::Ref<engine::Label> _years;
    std::vector<engine::Ref<engine::Label>> _batting;
    std::vector<engine::Ref<engine::Label>> _pitching;
};

/// The winter's first page: team by team, the players who retired at the end of the season with their career totals.
class FranchiseRetireePlayerListVariables : public FranchiseRolloverPlayerListVariables {
public:
    static constexpr int kRetireeColumnCount = 10;
    static constexpr int kRetireeDefaultSortCol = 8;

    void OnViewInitialize() override;
    void OnLocalize() override;
    void OnAnimationCallback(int animationId) override;
    void EnablePitchingWidgets() const;

    void OnCreate() override;

protected:
    int ColumnCount() const override { return kRetireeColumnCount; }
    int DefaultSortColumn(bool) const override { return kRetireeDefaultSortCol; }
    std::string_view ColumnStateName(int column) const override;
    engine::Node* ColumnHeader() const override;
    engine::Node* ColumnAnimatorNode() const override { return ColumnHeader(); }
    std::string ColumnHeaderName(int column) const override;
    std::string SortText(const PlayerStatData& row, int column) const override;
    std::vector<PlayerStatData> Source() override;
    engine::DateTime AgeDate() const override;
    PlayerStatsRowInfo* RowTemplate() const override;
    std::vector<engine::Ref<PlayerStatsRowInfo>>& Rows() override;
    void SetTitle() override {}
    void OnEmptyList(bool empty) override;
    void ToggleView() override;
    bool TriggersChangeTeam() const override { return true; }

private:
    ENGINE_DESCRIBED(FranchiseRetireePlayerListVariables);

    engine::Ref<PlayerStatsRowInfo> RowTemplatePitching;
    engine::Ref<engine::Node> ScrollViewBatting;
    engine::Ref<engine::Node> ScrollViewPitching;
    engine::Ref<RetireeStatColumnHdrVariables> HeadersBatting;
    engine::Ref<RetireeStatColumnHdrVariables> HeadersPitching;
    std::vector<engine::Ref<PlayerStatsRowInfo>> RowsPitching;
    eTeam CareerDataCacheTeam = eTeam::None;
    std::map<int, std::shared_ptr<PlayerStats>> CareerDataCache;
};

}  // namespace game
