#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"

namespace game {

/// Receives, beside the multiplayer manager, what the peer's timers, results, intro and menus send. A call for a
/// screen or a match that does not exist is ignored.
class MenuRemoteCalls : public engine::Component {
    ENGINE_DESCRIBED(MenuRemoteCalls);

    // These raise the manager's events.
    void OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung);
    void RPC_InjuryNotification_OpponentLeft();
    void RPC_IndependantMenu_UpdateRankedOpponentTimer(int seconds);
    void RPC_IndependantMenu_RankedOpponentTimerOver();

    void RPC_GameStatistic_SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType);
    void RPC_GameStatistic_SetWinningTeamSide(TeamSide winningTeam);
    void RPC_SetHostFlyBallIndicatorSetting(bool flyBallIndicatorOn);

    void RPC_PlayIntroCutscene(CutsceneType cutsceneType, int track);
    void RPC_SkipIntroCutscene();
    void RPC_ConfirmSkipIntroCutscene();
    void RPC_SkipCutscene();
    void RPC_ConfirmSkipHomeRunSequence() {}

    void RPC_Loading_SetOpponentGamerTag(PlayingUser playingUser, std::string name);
    void RPC_SetSelectedObject(std::string objectName);
};

}  // namespace game
