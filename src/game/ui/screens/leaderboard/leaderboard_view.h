#pragma once

#include <array>

#include "game/platform/leaderboards/generic_leaderboard_behavior.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/leaderboard/leaderboard_rows.h"

namespace game {

class LeaderboardView;

/// The script of the ranked leaderboard. Left and right go from the play button through the columns and back to it.
class LeaderboardVariables : public LeaderboardBaseVariables {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Init, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;

    engine::Label* CurrentBoardTitle() const { return _currentBoardTitle; }
    bool IsPlayRankedHighlighted() const { return _playRankedHighlighted; }
    void SetPlayRankedButtonHighlighted(bool highlight);
    void ShowTriggers(bool show) const;
    /// What the play button's click is bound to.
    void OnPlayRanked() const;

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void OnAnimationCallback(int animationId) override;
    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(LeaderboardVariables);

    bool HandleButtonInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void ChooseSelectedRow(Device device) const;
    void HandleRowsChanged();
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void ShowFocusOnPlayButton(bool isOnButton);

    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _standeeAnchor;
    engine::Ref<engine::Label> _currentBoardTitle;
    std::vector<engine::Ref<engine::Label>> _columnTitles;
    engine::Ref<engine::Node> leftTrigger;
    engine::Ref<engine::Node> rightTrigger;
    engine::Ref<engine::Node> _playRankedGameButton;
    bool _playRankedHighlighted = true;
    engine::Ref<engine::Node> _currentLeaderboardRow;
    engine::Ref<LeaderboardView> view;
};

/// Shows a page of a ranked board, and reports what the user asks for.
class LeaderboardView : public UIScreenView {
public:
    using eFilterType = eLeaderboardFilter;
    using eSortingStats = eLeaderboardColumn;

    static constexpr int kNumberOfVisibleItems = 15;
    static constexpr std::array SortingStatsAbbreviated{eSortingStats::StatWins,       eSortingStats::StatHomeRuns,
                                                        eSortingStats::StatStrikeouts, eSortingStats::StatBattingAvg,
                                                        eSortingStats::StatSlugging,   eSortingStats::StatEra};

    /// While a page is on its way, no other is asked for.
    bool RetrievingStats = false;

    static int PositionOf(eSortingStats column);
    LeaderboardVariables* MenuVariables() const { return menuVariables; }
    eSortingStats FocusedColumn() const { return _focusedColumn; }

    void SetLeaderboardMenu(const GenericLeaderboardBehavior::Page& list);
    void SetCurrentPlayerData(const LeaderboardData& row);
    void SetLeaderboardFilterType(eFilterType filter);
    void SetLeaderboardSortingColumn(eSortingStats column);
    void IndicateOfflineStatus();
    void LockTriggers() const { menuVariables->ShowTriggers(false); }
    void UnlockTriggers() const { menuVariables->ShowTriggers(true); }
    /// Play ranked game.
    void DispatchPlayRankedGame() { OnContinueSelected(); }
    /// Raises an event about boards or columns, unless a page is on its way.
    void Request(UIEventID eventId, Device device);

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Reset() override;

private:
    ENGINE_DESCRIBED(LeaderboardView);

    void PlayScreenAnimation(LeaderboardVariables::eAnimationList animation) const;
    void OnAnimationFinished(LeaderboardVariables::eAnimationList clip);

    engine::Ref<LeaderboardVariables> menuVariables;
    eSortingStats _focusedColumn = eSortingStats::StatWins;
    bool _waitingForData = false;
    bool _isIntroDone = false;
};

}  // namespace game
