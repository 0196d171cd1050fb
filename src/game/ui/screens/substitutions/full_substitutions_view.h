#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace game {

class FullSubstitutionsVariables;
class LineupCard;
class PlayerData;
class UIElement;

/// The steps of a switch that takes more than one pick, or waits for an answer.
ENGINE_ENUM(eSwitchStates, None, FielderToPitcher, BullpenPitcherToFielder, PitcherToFielderPhase1,
            BenchFielderToPitcherPhase1, ThreePhaseSwitchPhase2, DesignatedHitterToFielder, FielderToDesignatedHitter,
            DesignatedHitterToPitcher, AddPitcherToDesignatedHitterTeam);

/// Shows either team's lineup, bench, bullpen and mound during a match, and lets the user of the device that opened it
/// rework his own under the substitution rules. Exchanges of field positions reach the match at once; replacements
/// of players when the user leaves.
class FullSubstitutionsView : public SubstitutionsBaseView {
public:
    using Rows = SubstitutionBaseVariables::Rows;
    using Records = SubstitutionBaseVariables::Records;

    static constexpr int kNullPlayerId = -1;

    void Init() override;
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    // Opening.
    void SetFromDevice(Device device) { _fromDevice = device; }
    void SetScreenMode();
    void SetUserTeam();
    void SetActiveTeamData();
    void UpdateScreen();
    void PopulateScreen(bool setFocus);
    void MarkEntryFinished() { _isIntroAnimFinished = true; }

    void ChangeActiveTeam();
    void BackupLists();
    void RestoreLists();
    void SetLineupNumbers() const;
    void SetDisplayFormats() const;
    /// Ends the first pick as a completed swap, and renumbers.
    void ClearSwap();
    std::vector<eZarvoTeamPosition> GetFieldPositions() const;
    void DisplayPlayerData();
    /// The narrow layout has room for the left card alone, and only its side panel.
    void DisplayPlayerDataInPanelMobile(const RosterRowInfo* row) const;

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwoInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerPressed();

    eSwitchStates CurSwitchState() const { return _curSwitchState; }
    FullSubstitutionsVariables* MenuVariables() const { return _menuVariables; }
    Device FromDevice() const { return _fromDevice; }
    bool UseDesignatedHitter() const { return _useDesignatedHitter; }
    bool ViewingOwnTeam() const { return _userTeamSide == _activeTeamSide; }
    TeamSide UserTeamSide() const { return _userTeamSide; }

    // The rules of a swap.
    bool CanSwap(const RostersPlayerData& playerData, bool silently);
    bool CanStartSwap(const RostersPlayerData& playerData, bool silently);
    bool CanFinishSwap(const RostersPlayerData& playerData, bool silently);
    bool CheckDoubleSwitch(bool isSourcePitcher, bool isTargetPitcher);
    void DoDoubleSwitch();
    void CancelDoubleSwitch();
    void DoDesignatedHitterSwitch();
    void CancelDesignatedHitterSwitch();
    void SwitchPosition();
    /// Writes the user's replacements into the match, slot by slot and then the pitcher.
    void MakeSwaps();
    /// The fielding side has lost its pitcher and nobody has taken the mound.
    bool MustChoosePitcher() const;

    static int GetNumEnabledPlayersInNavBlock(const Rows& rows);
    bool IsUserOnOffense() const;
    int GetDesignatedHitterIndexFromLineup() const;
    eBaseType GetCurrentBaseForPlayer(int playerId) const;

private:
    ENGINE_DESCRIBED(FullSubstitutionsView);

    Rows& LineupRows() const;
    Rows& BenchRows() const;
    Rows& BullpenRows() const;
    Rows& OnTheMoundRows() const;
    RosterRowInfo* Selected() const;
    RosterRowInfo* Highlighted() const;
    bool InLineup(const RosterRowInfo* row) const;
    bool InBench(const RosterRowInfo* row) const;
    bool InBullpen(const RosterRowInfo* row) const;
    bool InMound(const RosterRowInfo* row) const;
    RosterRowInfo* MoundRow() const;

    void UpdateList(const std::vector<std::shared_ptr<PlayerData>>& srcPlayers, Records& tgtDataList,
                    bool isPitcherList, bool useNaturalPosition, bool enableListItems,
                    const std::vector<eZarvoTeamPosition>& slotPositions = {});
    std::shared_ptr<RostersPlayerData> MakeRecord(const PlayerData& player, eZarvoTeamPosition position,
                                                  bool isPitcherList, bool enabled, int lineupNumber) const;
    const LineupCard& ShownCard() const;
    LineupCard& FieldingCard() const;
    void Raise(UIEventID eventId);
    /// The first pick goes back, and nothing stays marked.
    void CancelPick();
    /// After a switch is done: no pick, every list selectable, no state.
    void EndSwitch();
    /// A player who has left the game for the rest of it, at the end of his list.
    void Leaves(const std::shared_ptr<RostersPlayerData>& record);
    static std::shared_ptr<RostersPlayerData> Copy(const RostersPlayerData& record);
    void PlaySwapSound(bool isOutOfPosition) const;

    void KeepThePitcherWhoBatsOnTheMound(const RosterRowInfo& leavingRow, const RostersPlayerData& incoming);
    void StartMoveBullpenPitcherToPitcher(RosterRowInfo& bullpenRow);
    void StartDoubleSwitchBullpenPitcherToFielder();
    void FinishTwoPhaseDoubleSwitch();
    void StartThreePhaseDoubleSwitch();
    void FinishThreePhaseDoubleSwitch();
    void DoPinchHitterSwap();
    void DoPinchHitterPitcherSwap(RosterRowInfo& hitterRow, RosterRowInfo& pitcherRow);
    void DoFielderToDesignatedHitterSwitch();
    /// The designated hitter takes the fielder's place in the field, the fielder leaves, and the pitcher on the mound
    /// bats in his slot: the team plays on without a designated hitter. `finishesPositionSwap` when the fielder was
    /// picked with the position swap.
    void SendDesignatedHitterToTheField(RosterRowInfo& hitterRow, RosterRowInfo& fielderRow,
                                        const RosterRowInfo& moundRow, bool finishesPositionSwap);
    void DoDesignatedHitterToPitcherSubstitution();
    void DoDesignatedHitterToFielderSwitch();
    void DoAddPitcherToDesignatedHitterTeam();
    void FinishSwitchPosition();
    void ShowInPanel(PlayerInfoPanelSidePanelVariables* panel, AttributesAndStatsPanelSegmentView* details,
                     const RosterRowInfo* row, eListSide side) const;
    void OnAnimationFinished(int clip);

    engine::Ref<FullSubstitutionsVariables> _menuVariables;
    Device _fromDevice = Device::Invalid;
    eTeam _curTeamId = eTeam::None;
    TeamSide _userTeamSide = TeamSide::Home;
    TeamSide _activeTeamSide = TeamSide::Home;
    bool _useDesignatedHitter = false;
    eSwitchStates _curSwitchState = eSwitchStates::None;
    eZarvoTeamPosition DoubleSwitchFielderPosition = eZarvoTeamPosition::None;
    engine::Ref<RosterRowInfo> ThreePhaseLineupRowInfo;

    Records _lineup;
    Records _bench;
    Records _bullpen;
    Records _onTheMound;
    Records _lineupBackup;
    Records _benchBackup;
    Records _bullpenBackup;
    Records _onTheMoundBackup;
    std::vector<eZarvoTeamPosition> _fieldPositionsBackup;
};

}  // namespace game
