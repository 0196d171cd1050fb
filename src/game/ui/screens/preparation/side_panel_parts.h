#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/roster_row_info.h"

namespace game {

/// One list of a side's panel. Its first row is the template's, and the others are copies of that.
struct RosterSection {
    ENGINE_DESCRIBED(RosterSection);

    using Records = std::vector<std::shared_ptr<RostersPlayerData>>;

    /// Rows are named, for the peer too, by `nameRoot` and their index. With an `objectPrefix` the row objects are
    /// named by it and their index in two digits instead, while the peer keeps the first names. Without records the
    /// section is hidden.
    void Build(const Records& records, std::string_view nameRoot, Device device, std::string_view objectPrefix = {});
    /// -1 for a row that is not here.
    int IndexOf(const RosterRowInfo* row) const;
    bool Contains(const RosterRowInfo* row) const { return IndexOf(row) >= 0; }
    void SetSelectable(bool isSelectable) const;

    engine::Ref<engine::Node> root;
    engine::Ref<RosterRowInfo> rowTemplate;
    std::vector<engine::Ref<RosterRowInfo>> rows;
};

/// What one side's panels for starting pitchers and for lineups have in common: two lists, the cards that show the
/// highlighted player, and a banner for a side that is ready. The left side is the first player's.
struct SidePanelParts {
    ENGINE_DESCRIBED(SidePanelParts);

    bool IsLeft() const { return side == eListSide::Left; }
    game::PlayingUser PlayingUser() const;
    Device SideDevice() const;
    game::TeamSide TeamSide() const;
    eTeam Team() const;

    void CreateCards();
    /// Hands the rows of both lists to the view and its device. The pointer's clicks go to `onRowClicked`.
    void Connect(MenuUIView& view, const std::function<void(RosterRowInfo&)>& onRowClicked) const;
    /// All but the separators.
    std::vector<RosterRowInfo*> PlayerRows() const;
    /// Null while the side's device has selected something else.
    RosterRowInfo* SelectedRow() const;
    void Select(const RosterRowInfo& row) const;
    void ShowPlayer(const RosterRowInfo& row, eStatType statType);
    void ShowReady(bool isReady) const;
    void SetSelectable(bool isSelectable) const;

    // For a layout that has room for one list only, and for the card.
    void TogglePages();
    void ToggleDetails() const;

    eListSide side = eListSide::Left;
    RosterSection first;
    RosterSection second;
    engine::Ref<engine::Node> readyBanner;
    engine::Ref<engine::Node> detailsAnchor;
    engine::Ref<engine::Node> playerPanelAnchor;

    engine::Ref<AttributesAndStatsPanelSegmentView> details;
    engine::Ref<PlayerInfoPanelSidePanelVariables> playerPanel;
    int shownPlayerId = -1;
    bool isSecondShown = false;
};

}  // namespace game
