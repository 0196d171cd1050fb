#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Takes the online opponent's calls for the screens before a match, beside the multiplayer manager. A call is dropped
/// when its screen is not up, or when a value in it is none that the screen could have sent; but the opponent's choice
/// of starter, which only comes once, is kept for the screen of starting pitchers.
class PreparationRemoteCalls : public engine::Component {
public:
    void RPC_UpdateSettings(int fieldingControlType, int ballHeightIndicator, int cpuDifficulty);
    void RPC_TeamSelection_UpdateDayGame(bool isDay);
    void RPC_TeamSelection_ReadyToSync_Remote();
    void RPC_TeamSelection_ReadyToSync_Ack();
    void RPC_TeamSelection_InitFriendOpponentTeamSide(int team);
    void RPC_TeamSelection_SetFriendOpponentGamerTag(const std::string& name);
    void RPC_TeamSelection_SetFriendOpponentUniformSelection(int uniformType);
    void RPC_TeamSelection_SetFriendOpponentState(int state, bool animate);
    void RPC_TeamSelection_SetFriendOpponentTeamSelection(int team);
    void RPC_TeamSelection_SetFriendOpponentTeamFocus(int team);
    void RPC_TeamSelection_SetFriendOpponentTeamSideChange(bool isFriendHome, bool isInitialCall);
    void RPC_TeamSelection_UpdateGameOptions(int rosterSize, int numInnings, bool useMercyRule, bool isDayGame,
                                             int stadium);
    void RPC_TeamSelection_OnlineSynced();
    void RPC_TeamSelection_SetRankedOpponentTeamSelection(int team, const std::string& name, int uniformType);
    void RPC_TeamSelection_DisplayPopupFriendlySessionTerminated(bool terminatedByHost);
    void RPC_TeamSelection_SetFriendOpponentInningChange(int innings);
    void RPC_TeamSelection_SetFriendRosterType(int rosterType);
    void RPC_UpdateHead(int figure, int side, int team);
    void RPC_UpdateUniformType(int figure, int team, int uniform, int side);
    void RPC_UpdatePlayerVisibility(bool enabled);
    void RPC_ChoosePitcher_ItemSelected(int highlightIndex, bool useBullpen);
    void RPC_ChoosePitcher_SetUnready();
    void RPC_ChoosePitcherSetAttributesPanel(bool attributesActive);
    void RPC_ChoosePitcher_UpdateRankedTimer(int secondsRemaining);
    void RPC_ChoosePitcher_RankedTimerFinished();
    void RPC_ChoosePitcherRostersInited();
    void RPC_ChoosePitcher_UpdateOpponentRosterData(const std::string& positions, const std::string& playerIds);
    void RPC_ChoosePitcher_DisplayPopupSessionTerminated(bool terminatedByHost);
    void RPC_ModifyLineup_StartLineupSwap(const std::string& networkName);
    void RPC_ModifyLineup_FinishLineupSwap(const std::string& networkName);
    void RPC_ModifyLineup_CancelLineupSwap();
    void RPC_ModifyLineup_FieldingSwap(const std::string& networkName);
    void RPC_ModifyLineup_BackPressed();
    void RPC_ModifyLineup_SetSideReady();
    void RPC_ModifyLineupSetAttributesPanel(bool attributesActive);
    void RPC_ModifyLineup_UpdateRankedTimer(int secondsRemaining);
    void RPC_ModifyLineup_RankedTimerFinished();
    void RPC_ModifyLineup_DisplayPopupSessionTerminated(bool terminatedByHost);
    void RPC_ModifyLineup_Advance();
    void RPC_ModifyLineup_ScrollBench(int direction) {}
    /// The opponent's highlight and choice in his lineup change nothing here: his swaps and readiness say it all.
    void RPC_ModifyLineup_ItemSelected(int highlightedIndex) {}
    void RPC_ModifyLineup_ItemFocused(int highlightedIndex) {}

private:
    ENGINE_DESCRIBED(PreparationRemoteCalls);
};

}  // namespace game
