#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/match/game_mode.h"
#include "game/match/match_enums.h"
#include "game/match/team_side.h"

namespace game {

/// Receives, beside the multiplayer manager, what the peer's pause screens, cutscenes and menus send. A call for a
/// screen or a match that does not exist is ignored.
class MenuRemoteCalls : public engine::Component {
    ENGINE_DESCRIBED(MenuRemoteCalls);

    // The pause component hears these as events from the opponent, with the arguments as a `std::vector<std::any>`.
    void RPC_OnPauseAttempt(int device);
    void RPC_OnForcePause(int device);
    void RPC_OnSubstitutionAttempt(int device);
    void RPC_PauseComponent_OpenPauseMenu(int device, bool isLocalPause);
    void RPC_PauseComponent_OpenPauseLocalMenu(int device, bool isLocalPause);
    void RPC_PauseComponent_OpenPlayerSubstitutionMenu(int device, bool isPitcherSubstitution, bool isLocal);
    void RPC_PauseComponent_OpenInjuryQuickSubMenu(int pauseContext, int injuredPlayerId, int batterPosition,
                                                   int runnerBase, int rosterType);
    void RPC_PauseComponent_OpenInjuryNotificationMenu(int pauseContext, int injuredPlayerId, int batterPosition,
                                                       int runnerBase, int suggestedPlayerId, int rosterType);

    // These raise the manager's events.
    void OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung);
    void RPC_PauseMenuComponent_ClosePauseMenu();
    void RPC_PauseMenuComponent_OpenPlayerSubstitution(bool pitcherSelection);
    void OnOpponentLeft();
    void RPC_IndependantMenu_UpdateRankedOpponentTimer(int seconds);
    void RPC_IndependantMenu_RankedOpponentTimerOver();

    void RPC_PlayerSubstitution_SetFriendlyOpponentSelection(int playerIndex);
    void RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu);
    void CloseInjuryNotification();
    void RPC_GameStatistic_SetGameOverType(eGameOverType gameOverType, eForfeitType forfeitType);
    void RPC_GameStatistic_SetWinningTeamSide(TeamSide winningTeam);
    void RPC_SetHostFlyBallIndicatorSetting(bool flyBallIndicatorOn);

    void RPC_PlayIntroCutscene(CutsceneType cutsceneType, int track);
    void RPC_SkipIntroCutscene();
    void RPC_ConfirmSkipIntroCutscene();
    void RPC_SkipCutscene();
    void RPC_PlayHomeRunSequence(CutsceneType cutsceneType, int track, int batterId);
    void RPC_SkipHomeRunSequence();
    void RPC_ConfirmSkipHomeRunSequence() {}

    void RPC_Loading_SetOpponentGamerTag(PlayingUser playingUser, std::string name);
    void RPC_SetSelectedObject(std::string objectName);
};

}  // namespace game
