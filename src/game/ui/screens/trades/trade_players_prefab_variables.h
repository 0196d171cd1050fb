#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/views/menu_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class AttributesAndStatsPanelSegmentView;
class ManageRosterStats;
class PlayerInfoPanelSidePanelVariables;
class PopupUIView;
class RosterRowInfo;
struct RostersPlayerData;

/// The trade screen over the franchise hub: the user's club on the left, another club on the right, up to three
/// players of each in their pending lists. START offers the exchange, which the other club accepts or declines.
class TradePlayersPrefabVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eActiveSide, Left, Right, Count);
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro);

    using Rows = std::vector<engine::Ref<RosterRowInfo>>;
    using Records = std::vector<std::shared_ptr<RostersPlayerData>>;

    /// At most this many players of a side change clubs in one trade.
    static constexpr std::size_t kMostPendingPlayers = 3;

    /// One side of the screen: its roster list, its pending list and its card.
    struct SideVariables {
        engine::Ref<RosterRowInfo> _rowTemplate;
        engine::Ref<RosterRowInfo> _pendingRowTemplate;
        engine::Ref<PlayerInfoPanelSidePanelVariables> _playerPanel;
        /// The card of ratings and statistics; its anchor's being active is its being shown.
        engine::Ref<engine::Node> _attributesAnchor;
        engine::Ref<AttributesAndStatsPanelSegmentView> _attributesPanel;
        engine::Ref<ManageRosterStats> _header;
        bool _attributesActive = true;
        /// Whom the card shows: a rebuilt list shows its first man, whatever row the highlight keeps.
        int _shownPlayerId = -1;
        Rows _rowList;
        Records _pendingPlayerDataList;
        Rows _selectedRows;
    };

    engine::Event<eAnimationList> OnAnimationFinished;

    eTeam UserTeam() const { return _userTeam; }
    eTeam SelectedTeam() const { return _selectedTeam; }
    const SideVariables& Side(eActiveSide side) const { return side == eActiveSide::Left ? _left : _right; }

    /// The players of a club, by surname, each with a statistics record.
    static Records GenerateTeamPlayerList(eTeam team, eRosterType rosterType, int rosterSize);

    // What the template's buttons call.
    void ChangeTeamRight();
    void ChangeTeamLeft();
    /// Shows or hides a side's card of ratings and statistics.
    void OpenAttributesPanelLeft();
    void OpenAttributesPanelRight();
    /// The highlighted side's card: shown with the ratings, then the statistics, then hidden again.
    void ToggleHighlightedPanel();
    void OnLeftPlayerClicked();
    void OnRightPlayerClicked();
    void PopulateLeftList();
    void PopulateRightList(bool resetSelection);
    /// Both lists anew from the stored clubs; the other club's offered players go with its list.
    void Populate();
    void EnableInput(bool enable);
    void ResetNav();
    /// Every row of both organisations back to its plain look, as no cursor or press had been on it.
    void ClearAllListButtonStates() const;
    // What the view's animation events call.
    void ResumeInput();
    /// The screen's own input and the rows' colliders, without the focus or the dispatcher.
    void EnableInputInternal();
    void DisableInput();
    void SetUIFocus(engine::Node* target);
    void ConfirmExecuteTrade();
    /// The other club's answer to the pending lists, and the popup that tells it.
    void TryExecuteTrade();

    void OnAnimationCallback(int animationId) override;
    void PlayCloseViewAnim() override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(TradePlayersPrefabVariables);

    SideVariables& SideOf(eActiveSide side) { return side == eActiveSide::Left ? _left : _right; }
    void PopulateList(eActiveSide side, eTeam team);
    engine::Routine BuildRosterRows(eActiveSide side, Records records);
    engine::Routine ScrollToTheTop(engine::Ref<RosterRowInfo> rowTemplate);
    void BuildRows(RosterRowInfo& rowTemplate, Rows& rows, const Records& records, float spacing);
    void ResetButtons();
    void ChoosePlayer(eActiveSide side);
    /// The side and row of the primary device's selection, and the card of that player.
    void TrackHighlight();
    /// A highlight on a list without rows moves to the first row of the other list.
    void LeaveAnEmptyList();
    void StepTeam(int direction);
    void ShowPlayer(eActiveSide side, const RostersPlayerData& data);
    void ShowResult(bool accepted);
    void SetRowCollidersEnabled(bool enable);
    void Close();
    bool HandleButton(UIElement* element, Device device, UIInputType type, UIInputState state);
    /// The triggers step the other club once per pull, and the panel button turns the card once per press.
    void ReadHeldInputs();
    float TriggerAxis() const;
    bool IsPanelButtonHeld() const;
    void TogglePanelVisibility(SideVariables& side);
    void OnPopupViewChanged();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _leftPlayerPanelAnchor;
    engine::Ref<engine::Node> _rightPlayerPanelAnchor;
    engine::Ref<engine::Node> _leftAttributesAndStatsPanelAnchor;
    engine::Ref<engine::Node> _rightAttributesAndStatsPanelAnchor;
    engine::Ref<engine::Label> _userTeamLabel;
    engine::Ref<engine::Label> _otherTeamLabel;
    engine::Ref<RosterRowInfo> _leftRowTemplate;
    engine::Ref<RosterRowInfo> _rightRowTemplate;
    engine::Ref<RosterRowInfo> _leftPendingRowTemplate;
    engine::Ref<RosterRowInfo> _rightPendingRowTemplate;
    engine::Ref<ManageRosterStats> _leftHeader;
    engine::Ref<ManageRosterStats> _rightHeader;
    /// Units between two rows of a roster list and of a pending list.
    float _rowSpacing = 40.0f;
    /// The distance between neighbouring rows of a side's offered players, in interface units.
    float _pendingRowSpacing = 40.0f;

    SideVariables _left;
    SideVariables _right;
    /// The routines that are still making the rows of each roster list.
    engine::RoutineHandle _leftPopulation;
    engine::RoutineHandle _rightPopulation;
    Device _primaryDevice = Device::Invalid;
    bool _menuInputEnabled = true;
    bool _otherTeamStepDebounce = false;
    bool _sidePanelToggleDebounce = false;
    bool _closing = false;
    std::vector<eTeam> _teamList;
    eTeam _userTeam = eTeam::None;
    eTeam _selectedTeam = eTeam::None;
    int _selectedTeamIndex = 0;
    bool _allSeasonsCompleted = false;
    eActiveSide _highlightedSide = eActiveSide::Left;
    int _highlightedRowIndex = 0;
    eRosterType _rosterType = eRosterType::Original;
    int _rosterSize = kFullRosterSize;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
