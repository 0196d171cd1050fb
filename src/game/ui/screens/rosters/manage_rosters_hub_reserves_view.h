#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/ui/screens/rosters/roster_editor_view.h"

namespace game {

class ManageRostersHubReservesComponent;
class ManageRostersHubReservesUIView;
class PlayerInfoPanelSidePanelVariables;

/// The reserves editor: for one club at a time, its active side (lineups, staff and disabled lists) on the left and
/// its reserves on the right. A pick in each list exchanges the two players.
class ManageRostersHubReservesView : public RosterEditorView {
public:
    using Records = SubstitutionBaseVariables::Records;

    ManageRostersHubReservesUIView* UIView() const { return _uiView; }
    SubstitutionBaseVariables* Template() const override;
    ManageRostersHubReservesComponent* ReservesComponent() const;

    void PrepareScreen() override;
    bool ValidateShownRosters() const override { return ValidateCurrTeamRoster(); }
    void EnableInput(bool enable) override;
    /// Shows a club from its copy.
    void SetCurrentTeam(eTeam team);
    void UpdateTeamColorAndTitle() const;
    bool ValidateCurrTeamRoster() const;
    bool IsControllerDisconnected() const;
    void Setup(Device /*device*/) {}

    // The lists and the moves.
    void UpdateScreen(CompleteRosterData& roster);
    void PopulateScreen();
    bool CanStartSwap(const RostersPlayerData& data, bool silently) const;
    bool CanSwap(const RostersPlayerData& data, bool silently) const;
    /// Carries out a move, or refuses it; never lets the rows exchange their records by themselves.
    bool CanFinishSwap(const RostersPlayerData& data, bool silently);
    void DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side);
    void UpdatePlayerSelection();
    void SetCurrentListHeader() const;

    const Records& RosterRecords() const { return _roster; }
    const Records& ReserveRecords() const { return _reserves; }

    void ResolveAssets() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubReservesView);

    CompleteRosterData& CurrentRoster() const;
    bool IsInRosterList(const RosterRowInfo* row) const;
    bool IsInReservesList(const RosterRowInfo* row) const;

    engine::Ref<ManageRostersHubReservesUIView> _uiView;
    Records _roster;
    Records _reserves;
    int _leftHighlightedPlayer = 0;
    int _rightHighlightedPlayer = 0;
    engine::RoutineHandle _leftPanelRefresh;
    engine::RoutineHandle _rightPanelRefresh;
};

}  // namespace game
