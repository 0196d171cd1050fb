#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/platform/leaderboards/leaderboard_data.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/lists/ui_renderer.h"

namespace game {

class PromptManager;

/// One row of a leaderboard.
class LeaderboardRenderer : public UIRenderer<LeaderboardData> {
public:
    const std::optional<LeaderboardData>& Data() const { return _data; }
    const std::vector<engine::Ref<engine::Label>>& Stat() const { return stat; }

    /// A record without a rank is ignored.
    void SetData(const LeaderboardData& row) override;
    /// Also hides the row.
    void SetEmptyStats();

    /// W, HR, SO, AVG, SLG and ERA. The three rates are "--" until enough games have been decided.
    static std::vector<std::string> LimitedStats(const LeaderboardData& row);
    static std::vector<std::string> DerbyStats(const LeaderboardData& row);
    static std::string GetAverageToString(double value);

private:
    ENGINE_DESCRIBED(LeaderboardRenderer);

    void ShowClub(std::int64_t favorite) const;

    std::optional<LeaderboardData> _data;
    engine::Ref<engine::Label> rank;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Label> gamerTag;
    std::vector<engine::Ref<engine::Label>> stat;
    /// The row shows a derby's figures rather than a season's.
    bool isHomeRunDerby = false;
    engine::Ref<engine::Sprite> goldStrip;
    engine::Color goldColor;
    engine::Color regularColor;
};

/// The base of the scripts of the ranked and the derby leaderboard: it builds the rows of a page.
class LeaderboardBaseVariables : public MenuUIView {
public:
    engine::Event<> OnRowsChanged;

    engine::Label* ScreenTitle() const { return _screenTitle; }
    engine::Animator* ColumnAnimator() const { return _columnAnimator; }
    const std::vector<engine::Ref<engine::Animator>>& AnimationController() const { return _animationController; }
    LeaderboardRenderer* CurrentPlayerRenderer() const { return _currentPlayerRenderer; }
    engine::Node* LoadingIndicatorAnchor() const { return _loadingIndicatorAnchor; }
    /// The template's own row comes first.
    const std::vector<engine::Ref<LeaderboardRenderer>>& Rows() const { return leaderboardRows; }

    /// An entry without a name leaves its place empty.
    void InstantiateRows(std::span<const LeaderboardData> list, int numVisibleItems, Device device);
    static LeaderboardRenderer* InstantiateRow(const LeaderboardRenderer& rowTemplate, float yOffset);
    void DestroyInstantiatedRows();
    void SetOnlineStatus(bool isOnline) const;
    void EnableLeaderboardRows(bool enabled) const;

    void OnStart() override;

    engine::Ref<engine::Node> _offlineIndicator;

protected:
    std::vector<engine::Ref<PromptManager>> promptBars;

private:
    ENGINE_DESCRIBED(LeaderboardBaseVariables);

    engine::Ref<engine::Label> _screenTitle;
    /// The distance between neighbouring rows, in interface units.
    float rowOffset = 80.0f;
    engine::Ref<engine::Animator> _columnAnimator;
    engine::Ref<LeaderboardRenderer> _rowTemplate;
    std::vector<engine::Ref<engine::Animator>> _animationController;
    engine::Ref<LeaderboardRenderer> _currentPlayerRenderer;
    engine::Ref<engine::Node> _loadingIndicatorAnchor;
    std::vector<engine::Ref<engine::Node>> _disableWhenOffline;
    std::vector<engine::Ref<LeaderboardRenderer>> leaderboardRows;
};

}  // namespace game
