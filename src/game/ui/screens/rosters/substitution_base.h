#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/audio/ui_sound.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/rosters/player_swap_behavior.h"
#include "game/ui/screens/rosters/rosters_player_data.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

class AttributesAndStatsPanelSegmentView;
class AttributesPanelVariables;
class InjuryPanelVariables;
class MatchTeamColor;
class MatchTeamLogo;
class PlayerInfoPanelSidePanelVariables;
class RosterRowInfo;
class StatsPanelVariables;

/// The view of a screen of roster lists, with the flags that its component and its template share.
class SubstitutionsBaseView : public UIScreenView {
public:
    ENGINE_NESTED_ENUM(eScreenMode, Regular, Franchise, Count);

    /// The player id of an empty lineup slot.
    static constexpr int kEmptyLineupSlotPlayerId = -999;

    SubstitutionsBaseView();

    eScreenMode ScreenMode() const { return _screenMode; }
    void SetScreenMode(eScreenMode mode) { _screenMode = mode; }
    bool ShowingRightPlayerInfo() const { return _showingRightPlayerInfo; }
    void SetShowingRightPlayerInfo(bool showing) { _showingRightPlayerInfo = showing; }
    bool LineupDirty() const { return _lineupDirty; }
    void SetLineupDirty(bool dirty) { _lineupDirty = dirty; }
    int RosterSize() const { return _rosterSize; }
    bool IsIntroAnimFinished() const { return _isIntroAnimFinished; }
    bool IsPlayerSwapAnimPlaying() const { return _isPlayerSwapAnimPlaying; }
    void SetIsPlayerSwapAnimPlaying(bool playing) { _isPlayerSwapAnimPlaying = playing; }

protected:
    eScreenMode _screenMode = eScreenMode::Regular;
    bool _firstRun = true;
    bool _showingRightPlayerInfo = false;
    bool _lineupDirty = false;
    int _rosterSize = 0;
    eRosterType rosterType = eRosterType::Original;
    bool _isIntroAnimFinished = false;
    bool _isPlayerSwapAnimPlaying = false;

private:
    ENGINE_DESCRIBED(SubstitutionsBaseView);
};

/// The script of a template with roster lists: a player card and a details panel on each side, rows made from a
/// template row, and team colours. Row 0 of every list is its template row, which is never destroyed.
class SubstitutionBaseVariables : public PlayerSwapBehavior {
public:
    using Rows = std::vector<engine::Ref<RosterRowInfo>>;
    using Records = std::vector<std::shared_ptr<RostersPlayerData>>;

    /// Vertical distance between two rows of a list, in interface units.
    float rowOffset = 36.0f;

    /// The device whose cursor moves over the lists. Read while unset, it becomes the primary device.
    int ControllerIndex();
    void StoreControllerIndex(int index) { _controllerIndex = index; }

    /// Leaves min(records, maxVisibleRows) rows, and at least the template.
    void InstantiateRows(RosterRowInfo& rowTemplate, Rows& destination, const Records& dataList, int maxVisibleRows);
    /// A copy of the template under its parent, moved down by `yOffset`.
    RosterRowInfo* InstantiateRow(const RosterRowInfo& rowTemplate, float yOffset) const;
    /// The list must hold a record for every row.
    static void SetDataForRows(const Rows& destination, const Records& dataList, int fromDevice);
    RosterRowInfo* AddToSection(const std::shared_ptr<RostersPlayerData>& data, const RosterRowInfo& rowTemplate,
                                Rows& destination);
    /// Closes the gap that the player leaves. A player who is not there changes nothing.
    void RemoveFromSection(const RostersPlayerData& data, Rows& section);
    /// A row whose record is not enabled stays disabled.
    static void EnableAllButtons(const Rows& rows, bool enabled);
    static void EnableButtonCollidersForSection(const Rows& section, bool isEnabled, bool isBenchOrBullpen);

    void OpenAttributesPanelLeft();
    void OpenAttributesPanelRight();
    void ShowRightAttributeCard() const;
    void HideRightAttributeCard() const;
    /// Cancels a swap under way and answers false; without one, true: the caller goes on.
    bool OnBackInput();
    /// A right team of None colours both sides with the left one.
    void SetToTeamColor(eTeam newLeftSideTeam, eTeam newRightSideTeam) const;
    virtual void FindHighlightedRow() {}
    void FlipLeftPanel() {}
    void FlipBothPanels() {}
    /// The cards of both sides: closed, then the players' ratings, then their statistics, then closed again.
    void ToggleBothDetails();
    static bool HoldsRow(const Rows& rows, const RosterRowInfo* row);

    MatchTeamLogo* TeamLogo() const { return _teamLogo; }
    PlayerInfoPanelSidePanelVariables* LeftPlayerInfoPanelVariables() const { return _leftPlayerInfoPanelVariables; }
    PlayerInfoPanelSidePanelVariables* RightPlayerInfoPanelVariables() const { return _rightPlayerInfoPanelVariables; }
    AttributesPanelVariables* LeftAttributesPanel() const { return _leftAttributesPanel; }
    StatsPanelVariables* LeftStatsPanel() const { return _leftStatsPanel; }
    InjuryPanelVariables* LeftInjuryPanel() const { return _leftInjuryPanel; }
    AttributesPanelVariables* RightAttributesPanel() const { return _rightAttributesPanel; }
    StatsPanelVariables* RightStatsPanel() const { return _rightStatsPanel; }
    InjuryPanelVariables* RightInjuryPanel() const { return _rightInjuryPanel; }
    AttributesAndStatsPanelSegmentView* LeftPlayerAttributes() const { return _leftPlayerAttributes; }
    AttributesAndStatsPanelSegmentView* RightPlayerAttributes() const { return _rightPlayerAttributes; }

    void OnCreate() override;
    void OnStart() override;

protected:
    using Sections = std::initializer_list<const Rows*>;

    /// The title bar is the subclass's; these are the cards and panels of both sides.
    void CreatePanels();
    void ForgetCachedNeighbours();
    static RosterRowInfo* FindRowIn(Sections sections, const engine::Node* node);
    /// A row of another list, a button or an on-screen pad key: the user is at something that is not one of the
    /// screen's rows, and the cursor stays where it is.
    static bool KeepsCursorOff(const engine::Node* selection);
    /// Remembers, under the template's id, the player of the row that the device's cursor is on.
    void SaveRowSelection(Device device) const;
    /// Puts the cursor on the remembered player's row; with nobody remembered, on the first of `firstRows`.
    void RestoreRowSelection(Device device, Sections sections, const Rows& firstRows);
    /// A click of the pointer on the row is a pick, while `accepts` agrees; keys and buttons pick through the inputs.
    void ConnectRowClick(RosterRowInfo& row, std::function<bool(const RosterRowInfo&)> accepts);
    /// Scrolls a list back to its top once the rows made this frame have been placed.
    static engine::Routine ResetListScrolling(engine::Ref<RosterRowInfo> rowTemplate);
    /// A copy is named after its template and its index in the list.
    static void NameRow(RosterRowInfo& row, const RosterRowInfo& rowTemplate, int index);

    engine::Ref<MatchTeamLogo> _teamLogo;
    engine::Ref<engine::Node> LeftPlayerPanelAnchor;
    engine::Ref<engine::Node> RightPlayerPanelAnchor;
    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<MatchTeamColor> RefColor;
    engine::Ref<MatchTeamColor> RefColorRight;
    engine::Ref<engine::Node> LeftAttributesAndStatsPanelAnchor;
    engine::Ref<engine::Node> RightAttributesAndStatsPanelAnchor;

    engine::Ref<PlayerInfoPanelSidePanelVariables> _leftPlayerInfoPanelVariables;
    engine::Ref<PlayerInfoPanelSidePanelVariables> _rightPlayerInfoPanelVariables;
    engine::Ref<engine::Animator> _leftAttributeAnimator;
    engine::Ref<AttributesPanelVariables> _leftAttributesPanel;
    engine::Ref<StatsPanelVariables> _leftStatsPanel;
    engine::Ref<InjuryPanelVariables> _leftInjuryPanel;
    engine::Ref<engine::Animator> _rightAttributeAnimator;
    engine::Ref<StatsPanelVariables> _rightStatsPanel;
    engine::Ref<AttributesPanelVariables> _rightAttributesPanel;
    engine::Ref<InjuryPanelVariables> _rightInjuryPanel;
    engine::Ref<AttributesAndStatsPanelSegmentView> _leftPlayerAttributes;
    engine::Ref<AttributesAndStatsPanelSegmentView> _rightPlayerAttributes;
    int _controllerIndex = -1;

private:
    ENGINE_DESCRIBED(SubstitutionBaseVariables);

    void TogglePanel(engine::Node* anchor);
    /// The right details describe the right card's player: they are open while the left ones are and that card shows.
    void FitRightDetailsToCard() const;
};

/// Sounds and animates the row under the cursor of a roster template, and lets a click put the cursor on a row.
class SubstitutionBaseMenuUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    void OnDestroy() override;

    void HandleRowClick(RosterRowInfo* row) const;
    void HandleCurrentSelectionChanged(engine::Node* selection) const;
    void PlayHoverSound() const;
    void PlayLockedSound() const;

private:
    ENGINE_DESCRIBED(SubstitutionBaseMenuUIController);

    engine::Ref<SubstitutionBaseVariables> _menu;
    UISound::SoundEvent _highlightSound = UISound::SoundEvent::eGeneric;
    /// The online peer hears the screen's sounds too.
    bool _syncSound = true;
    int _subscribedIndex = -1;
};

}  // namespace game
