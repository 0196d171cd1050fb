#pragma once

#include <array>
#include <string>
#include <vector>

#include <any>
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/time/date_time.h"
#include "game/data/stats/player_stat_data.h"

#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/theming/match_team_color.h"

namespace engine {
class Animator;
class Label;
class Node;
}  // namespace engine

namespace game {

class AttributesPanelVariables;
class InjuryPanelVariables;
class NavbarManager;
class PlayerInfoPanelSidePanelVariables;
class PlayerStatColumnHdrVariables;
class PlayerStatsRowInfo;
class PopupUIView;
class StatsPanelVariables;

/// What the league leaders and a club's player statistics share: a list of players' batting or pitching lines under
/// fifteen sortable columns, and the panels of the highlighted player beside it.
class StatsListVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(ePlayerStatTypes, Batting, Pitching);
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro);
    /// Raised by the template's animation events.
    engine::Event<eAnimationList> OnAnimationFinished;
    static constexpr int kColumnCount = 15;
    static constexpr int kDefaultBatterSortCol = 12;
    static constexpr int kDefaultPitcherSortCol = 8;
    /// Rows made in one frame when the list is filled over several.
    static constexpr std::size_t kRowsPerFrame = 4;

    /// A column's figure as a number to sort by; "INF", an average with no out behind it, is larger than any.
    static double SortValue(const std::string& text);
    /// Innings pitched read as outs: 12.1 is 37.
    static int OutsOfInnings(const std::string& text);
    /// The figures of column `column` of the kind shown.
    std::string ColumnText(const PlayerStatData& data, int column) const;

    /// Sorts by the column, or, when it is the sort column already and the kind did not change, turns the order.
    void UpdateSortColumn(int columnIdx, bool didPitchingToggle);
    void HandleStatsColumnClick(eElementID id);
    void SetColumnFocus(int columnIdx);
    void OpenAttributesPanel();

    virtual void FillScrollList() {}
    /// The view has been shown or is being hidden.
    virtual void OnViewShow() {}
    virtual void OnViewHide() {}

    const std::vector<PlayerStatData>& StatData() const { return _statData; }
    const std::vector<engine::Ref<PlayerStatsRowInfo>>& Rows() const { return _rows; }
    bool ShowPitchingStats() const { return _showPitchingStats; }
    int SortColumn() const { return _sortColumn; }
    int HighlightedColumn() const { return _highlightedColumn; }
    bool UseDefaultSortOrder() const { return _useDefaultSortOrder; }

    void OnAnimationCallback(int animationId) override;
    /// The bar of button hints answers, or waits while the screen comes in.
    void EnablePrompts(bool enable) const;
    /// Whether the rows take touches.
    virtual void EnableInput(bool enable);
    /// Its "Transition" plays the outro, where the template has one.
    engine::Animator* Animation() const { return AnimationController.Get(); }

    void OnDestroy() override;

protected:
    /// The title bar, the song bar, the side panel and the ratings and season panels, coloured for the mode.
    void CreateSegments(std::string_view titleKey, MatchTeamColor::UIColorSource colors);
    void RegisterListInputs();
    /// Makes one row per entry of the data, from the template down, and puts the focus on the first.
    void ShowRows(engine::DateTime date);
    /// The same, a few rows a frame, with the list hidden until it is whole.
    engine::Routine ShowRowsOverFrames(engine::DateTime date);
    void HighlightColumn(int column);
    void StepColumn(int delta);
    void ToggleAttributesFace();
    /// The highlighted row's player in the side, ratings and season panels.
    void UpdatePanels(eTeam team, int year, bool teamFromRow);
    void FollowSelection();
    /// A closed popup gives the kit its own key navigation back, which would move the rows a second time.
    void RetakeNavigationFromPopup();
    virtual void ToggleBattingPitching() {}
    virtual void ChangeSet(int delta) {}
    /// The screen view that back leaves.
    UIScreenView* OwnView() const { return _ownView.Get(); }
    void SetOwnView(UIScreenView* view) { _ownView = view; }
    /// The left bumper's filter, where the list has one.
    virtual void StepFilter() {}

    void OnPopupCurrentViewChanged(PopupUIView* view);
    /// Clears the old rows; false when there is nothing to show.
    bool BeginRows();
    void AddRow(std::size_t index, engine::DateTime date);
    void FinishRows(engine::DateTime date);
    bool HandleBack(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleButtons(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirections(UIElement* element, Device device, UIInputType type, UIInputState state);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _playerPanelAnchor;
    engine::Ref<engine::Node> _attributesAndStatsPanelAnchor;
    engine::Ref<PlayerStatsRowInfo> RowTemplateBatting;
    engine::Ref<engine::Animator> ColumnAnimator;
    engine::Ref<engine::Animator> AnimationController;
    engine::Ref<engine::Node> MessageNoPlayers;
    engine::Ref<PlayerStatColumnHdrVariables> StatColumnHdrVariables;
    engine::Ref<UIScreenView> _ownView;

    engine::Ref<PlayerInfoPanelSidePanelVariables> _playerPanel;
    engine::Ref<AttributesPanelVariables> _attributesPanel;
    engine::Ref<StatsPanelVariables> _statsPanel;
    engine::Ref<InjuryPanelVariables> _injuryPanel;
    engine::Ref<engine::Animator> _attributesAnimator;

    std::vector<PlayerStatData> _statData;
    std::vector<engine::Ref<PlayerStatsRowInfo>> _rows;
    engine::Ref<PlayerStatsRowInfo> _highlightedRow;
    int _highlightedColumn = -1;
    int _sortColumn = -1;
    bool _useDefaultSortOrder = true;
    std::array<int, 2> _cachedSortingColumns{kDefaultBatterSortCol, kDefaultPitcherSortCol};
    bool _showPitchingStats = false;
    bool _attributesActive = true;
    bool _initialized = false;
    bool _suspendedForPopup = false;
    /// A club's list is long enough to be run down with the stick held; it also steps its columns by the right stick.
    bool _holdsToRunTheList = false;
    /// The row that was selected when a popup opened over the list, given back when it closes.
    engine::Ref<engine::Node> _selectionUnderPopup;
    bool _retakeNavigation = false;

    int& CachedSortColumn(ePlayerStatTypes kind) { return _cachedSortingColumns[static_cast<std::size_t>(kind)]; }
    ePlayerStatTypes ShownKind() const {
        return _showPitchingStats ? ePlayerStatTypes::Pitching : ePlayerStatTypes::Batting;
    }

private:
    ENGINE_DESCRIBED(StatsListVariables);
    friend class StatsListView;
};

/// The view of a statistics screen: it finds the list's script on its template and shows it over the menus' background.
class StatsListView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

protected:
    engine::Ref<StatsListVariables> _listVariables;

private:
    ENGINE_DESCRIBED(StatsListView);
};

/// The context component of a statistics screen: back returns to the screen that opened it.
class StatsScreenComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    StatsScreenComponent(eGameFlowContext prevContext, UIScreenID screen);
    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& obj);

    eGameFlowContext _prevContext;
    UIScreenID _screen;
    engine::Ref<UIScreenView> _view;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
