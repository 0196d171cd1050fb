#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/ui/screens/rosters/roster_editor_view.h"

namespace game {

class ManageRostersHubSwapPlayersComponent;
class ManageRostersHubSwapPlayersUIView;
class ManageRosterStats;
class PlayerInfoPanelSidePanelVariables;

/// The swap players editor: two clubs side by side, each as one list of all its players. A pick in each list sends
/// each of the two players to the other club.
class ManageRostersHubSwapPlayersView : public RosterEditorView {
public:
    using Records = SubstitutionBaseVariables::Records;

    ManageRostersHubSwapPlayersUIView* UIView() const { return _uiView; }
    SubstitutionBaseVariables* Template() const override;
    ManageRostersHubSwapPlayersComponent* SwapComponent() const;

    void PrepareScreen() override;
    bool ValidateShownRosters() const override { return ValidateTeamRosters(); }
    void EnableInput(bool enable) override;
    bool ValidateTeamRosters() const;
    bool ValidateTeamRoster(eTeam team) const;
    void Setup(Device /*device*/) {}

    void UpdateLeftTeam();
    void UpdateRightTeam();
    bool CanSwap(const RostersPlayerData& data, bool silently) const;
    bool CanStartSwap(const RostersPlayerData& data, bool silently) const { return CanSwap(data, silently); }
    /// Carries out an exchange, or refuses it; never lets the rows exchange their records by themselves.
    bool CanFinishSwap(const RostersPlayerData& data, bool silently);
    void DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side);
    void UpdatePlayerSelection();
    /// The titles of the list that holds the highlighted row follow that row: for pitchers or for batters.
    void SetCurrentListHeader() const;
    static void SetListHeaders(const ManageRosterStats* header, bool isPitcherLineup);

    bool IsLeftTeamHighlighted() const;
    bool IsRightTeamHighlighted() const;
    bool IsControllerDisconnected() const;
    void ShowTeamStepperPrompts(bool showLeft) const;
    void ShowBothPrompts(bool show) const;

    const Records& LeftRecords() const { return _leftPlayerList; }
    const Records& RightRecords() const { return _rightPlayerList; }

    void ResolveAssets() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubSwapPlayersView);

    Records UpdateTeamList(eTeam team) const;
    void ColourBothSides() const;

    engine::Ref<ManageRostersHubSwapPlayersUIView> _uiView;
    Records _leftPlayerList;
    Records _rightPlayerList;
    int _leftHighlightedPlayerId = 0;
    int _rightHighlightedPlayerId = 0;
    engine::RoutineHandle _leftPanelRefresh;
    engine::RoutineHandle _rightPanelRefresh;
};

}  // namespace game
