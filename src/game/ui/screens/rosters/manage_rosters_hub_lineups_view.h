#pragma once

#include <array>
#include <string>

#include "game/data/roster/roster_enums.h"
#include "game/ui/screens/rosters/roster_editor_view.h"

namespace game {

class ManageRostersHubLineupsComponent;
class ManageRostersHubLineupsUIView;
class PlayerInfoPanelSidePanelVariables;
class AttributesAndStatsPanelSegmentView;

/// The lineups and rotation editor: for one club at a time, one of its four batting lineups with its bench, or its
/// rotation with its bullpen. Two picks exchange two players; on a batting page a position swap exchanges the
/// fielding positions of two starters.
class ManageRostersHubLineupsView : public RosterEditorView {
public:
    using Records = SubstitutionBaseVariables::Records;
    using PageOrder = std::array<eLineupType, 5>;

    /// The pages of the stepper for a club with and without the designated hitter.
    static constexpr PageOrder kAlLineupTypes{eLineupType::RHwDH, eLineupType::RHnoDH, eLineupType::LHwDH,
                                              eLineupType::LHnoDH, eLineupType::Rotation};
    static constexpr PageOrder kNlLineupTypes{eLineupType::RHnoDH, eLineupType::RHwDH, eLineupType::LHnoDH,
                                              eLineupType::LHwDH, eLineupType::Rotation};

    static eDatabaseLineupOrder GetLineupOrderFromLineupType(eLineupType type);
    /// Where a page stands on the stepper of a club that does or does not use the designated hitter; -1 for none.
    static int GetStepperIndexFromLineupType(eLineupType type, bool usesDH);
    /// The name of a page on the stepper.
    static std::string GetLocalizationForLineupType(eLineupType type);

    ManageRostersHubLineupsUIView* UIView() const { return _uiView; }
    SubstitutionBaseVariables* Template() const override;
    ManageRostersHubLineupsComponent* LineupsComponent() const;
    eLineupType CurLineupType() const { return _curLineupType; }
    bool IsRotationPage() const { return _curLineupType == eLineupType::Rotation; }

    void PrepareScreen() override;
    bool ValidateShownRosters() const override { return ValidateCurrTeamRoster(); }
    void EnableInput(bool enable) override;
    void SetCurrentTeam(eTeam team);
    void UpdateTeamColorAndTitle() const;
    bool ValidateCurrTeamRoster() const;
    /// Drops every edit and copies the stored clubs again.
    void RefreshScreen();
    bool IsControllerDisconnected() const;

    // Pages, lists and swaps.
    eLineupType GetLineupTypeFromStepperIndex(int index) const;
    void HandlePageStep(int direction);
    void SetLineupFilterTypeInternal(eLineupType type);
    void UpdateScreen();
    /// Shows one more player under the bench, or one fewer; the club's roster is not changed by either.
    void AddPlayerToBench(int playerId);
    void RemovePlayerFromBench(int playerId);
    bool CanSwap(const RostersPlayerData& data, bool silently) const;
    bool CanStartSwap(const RostersPlayerData& data, bool silently) const { return CanSwap(data, silently); }
    /// Applies a swap; true when the rows are to exchange their records themselves.
    bool CanFinishSwap(const RostersPlayerData& data, bool silently);
    /// The last swap applied put a pitcher into the batting order.
    bool HasPitcherComeIn() const { return _hasPitcherComeIn; }
    /// The fielding positions of the pick and the highlighted row.
    bool DoPositionSwap();

    // Player panels.
    void DisplayPlayerData();
    void SetCurrentListHeader() const;
    void UpdatePlayerSelection();

    /// The relievers a batting page offers on its bench: none unless the club has more of them than two plus the
    /// position players of its rotation.
    static std::vector<int> BullpenPitchersForBench(const CompleteRosterData& roster);

    const Records& LineupRecords() const { return _lineup; }
    const Records& LowerRecords() const { return IsRotationPage() ? _bullpen : _bench; }

    void ResolveAssets() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubLineupsView);

    CompleteRosterData& CurrentRoster() const;
    bool UsesDH() const;
    void BuildBattingPage(const CompleteRosterData& roster);
    void BuildRotationPage(const CompleteRosterData& roster);
    void ShowInPanel(PlayerInfoPanelSidePanelVariables* panel, AttributesAndStatsPanelSegmentView* details,
                     const RosterRowInfo* row, eListSide side) const;
    void MarkChanged(bool closerLost);

    engine::Ref<ManageRostersHubLineupsUIView> _uiView;
    eLineupType _curLineupType = eLineupType::RHwDH;
    Records _lineup;
    Records _bench;
    Records _bullpen;
    bool _hasPitcherComeIn = false;
};

}  // namespace game
