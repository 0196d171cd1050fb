#pragma once

#include "game/ui/screens/preparation/side_panel_parts.h"
#include "game/ui/screens/rosters/player_swap_behavior.h"

namespace game {

/// One side's batting order and bench, in which its user exchanges players and positions. Online, the left panel
/// tells the peer what it does, and the right one does what the peer tells it.
class ModifyLineupSideVariables : public PlayerSwapBehavior {
public:
    /// False once the starter has been put into the batting order.
    bool UseDH = false;

    void BuildLists();
    Device SideDevice() const { return _parts.SideDevice(); }
    game::TeamSide TeamSide() const { return _parts.TeamSide(); }
    bool IsSideReady() const { return _teamReadyToAdvance; }

    /// A press of the side's own device.
    bool HandlePress(UIInputType type);
    /// True when the press is left to the screen.
    bool OnBackInput();
    void DoFieldingSwap();
    void SetSideReady();
    void ForceSideReady();
    void RestoreDefaultState();
    /// Writes the batting order and the bench into the side's roster for the match.
    void SaveLineupsForGame() const;
    void EnableButtonColliders(bool enabled) const;

    /// One step of a swap, on the row that the peer knows by this name. An unknown name is ignored.
    void NetworkSwapStep(const std::string& networkName);
    /// One step of an exchange of positions, on the row that the peer knows by this name. An unknown name is ignored.
    void NetworkFieldingSwap(const std::string& networkName);
    void NetworkSetAttributesPanel(bool attributesShown) const;

    void TogglePagesMobile() { _parts.TogglePages(); }
    void OpenAttributesPanel() { _parts.ToggleDetails(); }

    void CancelSwap() override;
    bool CanFinishSwap(RosterRowInfo* row) override;
    void OnStartLineupSwap() override;
    void OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) override;
    void ResetButtonSelection(Device device) override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

    /// Select reaches the panel only through the screen.
    void OnStart() override { ListenForLostControllers(); }
    void OnUpdate() override;

    SidePanelParts _parts;

private:
    ENGINE_DESCRIBED(ModifyLineupSideVariables);

    int StarterId() const;
    bool IsInLineup(const RosterRowInfo* row) const { return _parts.first.Contains(row); }
    bool IsStartersLineupRow(const RosterRowInfo* row) const;
    bool MayBeChosen(const RosterRowInfo& row) const;
    /// Leaves within reach only the rows that the swap under way may end on.
    void RefreshRows() const;
    void FollowSelection();
    void OnButtonPressed(RosterRowInfo& row);
    void BringIntoLineup(RosterRowInfo& entering, RosterRowInfo& leaving);
    template <class... Args>
    void TellPeer(std::string_view call, const Args&... args) const;

    bool _teamReadyToAdvance = false;
};

}  // namespace game
