#pragma once

#include "game/ui/screens/preparation/side_panel_parts.h"

namespace game {

/// One side's rotation and bullpen. The side is ready once a starter has been written into the match's setup. Online,
/// the left panel tells the peer what it does, and the right one does what the peer tells it.
class ChoosePitcherSideVariables : public MenuUIView {
public:
    /// Raised when the pointer has chosen a starter.
    engine::Event<> OnChosenByPointer;

    void BuildLists();
    Device SideDevice() const { return _parts.SideDevice(); }
    bool IsSideReady() const { return _teamReadyToAdvance; }
    bool IsRosterInited() const { return _rosterInited; }
    void SetRosterInited() { _rosterInited = true; }

    /// With the highlighted pitcher.
    void SetSideReady();
    void SetSideUnready();
    /// With the first of the rotation, unless the side is ready.
    void ForceSideReady();
    void ToggleAttributesPanel() const;
    void EnableButtonColliders(bool isEnabled) const;
    void ResetButtonSelection(Device device) override;

    /// The index counts the rotation's rows and then the bullpen's. One that names no pitcher is ignored.
    void OnlineOpponentItemSelected(int highlightIndex, bool useBullpen);
    void NetworkSetAttributesPanel(bool peerAttributesActive) const;
    void SendRosterToOpponent() const;
    /// False, with nothing changed, unless the texts hold a batting order of this side's players.
    bool UpdateOpponentRosterData(const std::string& positions, const std::string& playerIds) const;

    void TogglePagesMobile() { _parts.TogglePages(); }
    void OpenAttributesPanel() { _parts.ToggleDetails(); }

    void OnUpdate() override;

    SidePanelParts _parts;

private:
    ENGINE_DESCRIBED(ChoosePitcherSideVariables);

    void OnButtonPressed(RosterRowInfo& row);
    void Highlight(RosterRowInfo& row);
    void ChooseAndTellPeer(RosterRowInfo& row);
    void Choose(RosterRowInfo& row);

    engine::Ref<RosterRowInfo> _highlightedRow;
    bool _teamReadyToAdvance = false;
    bool _rosterInited = false;
};

}  // namespace game
