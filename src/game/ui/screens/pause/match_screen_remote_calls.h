/*
 * Declares the methods one device calls on the other by name, with screens, players and bases
 * passed as plain numbers, so that both can show matching pause, substitution and injury screens.
 */
#pragma once

#include "engine/scene/component.h"

namespace game {

/// Receives the online peer's calls about the screens of a match, on the multiplayer manager's node. A call whose
/// numbers name nothing in this match is dropped.
class MatchScreenRemoteCalls : public engine::Component {
public:
    // PauseComponent sends this name as a string, so a rename here must be made in its SendRPC
    // call too.
    void RPC_OnPauseAttempt(int device);
    void RPC_OnForcePause(int device);
    void RPC_OnSubstitutionAttempt(int device);
    // The sender has already flipped isLocalPause: a pause made on its own device arrives as
    // false.
    void RPC_PauseComponent_OpenPauseMenu(int device, bool isLocalPause);
    void RPC_PauseComponent_OpenPauseLocalMenu(int device, bool isLocalPause);
    void RPC_PauseComponent_OpenPlayerSubstitutionMenu(int device, bool isPitcher, bool isLocal);
    void RPC_PauseComponent_OpenInjuryQuickSubMenu(int context, int injuredId, int battingPosition, int base,
                                                   int rosterType);
    void RPC_PauseComponent_OpenInjuryNotificationMenu(int context, int injuredId, int battingPosition, int base,
                                                       int suggestedId, int rosterType);
    void RPC_PauseMenuComponent_ClosePauseMenu();
    void RPC_PauseMenuComponent_OpponentLeft();
    void RPC_PauseMenuComponent_OpenPlayerSubstitution(bool pitcherSelection);
    void RPC_PlayerSubstitution_SetFriendlyOpponentSelection(int row);
    void RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu);

    void RPC_PlayerSubstitution_OpponentLeft() { RPC_PauseMenuComponent_OpponentLeft(); }

    void RPC_InGameInjuryNotificaton_AcceptedSuggestion();

    // Closing the notice takes the same path as accepting the suggestion, whatever goToPauseMenu
    // says.
    void RPC_InjuryNotification_CloseInjuryNotification(bool goToPauseMenu) {
        RPC_InGameInjuryNotificaton_AcceptedSuggestion();
    }

    void RPC_PlayHomeRunSequence(int cutsceneType, int track, int batterId);
    void RPC_SkipHomeRunSequence();

private:
    ENGINE_DESCRIBED(MatchScreenRemoteCalls);
};

}  // namespace game
