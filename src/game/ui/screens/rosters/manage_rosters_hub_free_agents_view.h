#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/ui/screens/rosters/roster_editor_view.h"

namespace game {

class ManageRostersHubFreeAgentsComponent;
class ManageRostersHubFreeAgentsUIView;

/// The free agents screen of the roster hub: for one club at a time, its reserves on the left and, on the right, one
/// pool of the players whom no club holds, narrowed to a position. A free agent is signed into the reserves and a
/// reserve released into his pool, on copies of the thirty clubs that are written back only when the user saves.
class ManageRostersHubFreeAgentsView : public RosterEditorView {
public:
    using Records = SubstitutionBaseVariables::Records;

    ManageRostersHubFreeAgentsUIView* UIView() const { return _uiView; }
    SubstitutionBaseVariables* Template() const override;
    ManageRostersHubFreeAgentsComponent* FreeAgentsComponent() const;

    /// Copies the clubs, gathers the pools at once (nobody whom a club holds, on its disabled lists included) and
    /// shows the favourite club.
    void PrepareScreen() override;
    bool ValidateShownRosters() const override { return ValidateCurrTeamRoster(); }
    void EnableInput(bool enable) override;
    void SetCurrentTeam(eTeam team);
    void SetCurrentFreeAgentsType(eFreeAgentsType type);
    void UpdateTeamColorAndTitle() const;
    bool ValidateCurrTeamRoster() const;
    bool IsControllerDisconnected() const;

    /// Signs the highlighted free agent into the shown club's reserves.
    bool AddPlayerToTeamReserves();
    /// Releases the highlighted reserve into his pool; never the club's last one.
    bool ReleasePlayerFromTeam();
    /// The player of the highlighted row, or 0.
    int HighlightedPlayerId() const;
    bool IsReservesHighlighted() const;
    bool IsFreeAgentsHighlighted() const;

    void UpdatePlayerSelection();
    void RefreshFreeAgents();

    const Records& ReserveRecords() const { return _reserves; }
    const Records& FreeAgentRecords() const { return _freeAgents; }
    const FreeAgentPools& Pools() const { return _pools; }

    void ResolveAssets() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubFreeAgentsView);

    CompleteRosterData& CurrentRoster() const;
    void UpdateReserves();
    void UpdateFreeAgents(eFreeAgentsType type);
    void DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side);
    void SetCurrentListHeader() const;
    void AfterChange();

    engine::Ref<ManageRostersHubFreeAgentsUIView> _uiView;
    FreeAgentPools _pools;
    Records _reserves;
    Records _freeAgents;
    int _leftHighlightedPlayer = 0;
    int _rightHighlightedPlayer = 0;
    engine::RoutineHandle _leftPanelRefresh;
    engine::RoutineHandle _rightPanelRefresh;
};

}  // namespace game
