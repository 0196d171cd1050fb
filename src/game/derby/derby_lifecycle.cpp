/*
 * Reacts to events from outside the derby: a held-up application, a lost controller, and the
 * online session. DerbyPLM turns the first two into calls on the pause menu manager and follows
 * the start and end events to know whether a game is running. DerbyMultiplayerManager ends the
 * derby when an online connection is made and raises a refusal event when one fails; its Init has
 * to run before it hears anything.
 */
#include "game/derby/derby_lifecycle.h"

#include "framework/core/game_hooks.h"
#include "framework/io/profile_collection.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/records/popup_transition.h"

namespace game {

// Without a profile collection there is no lost-controller dialog to follow, and only the game's
// start and end are heard.
DerbyPLM::DerbyPLM(DerbyGame& /*derbyGame*/, DerbyPauseMenuManager* manager) : pauseMenuManager(manager) {
    if (framework::IProfileCollection* profiles = Session::Current().ProfileCollection()) {
        _subscriptions.Add(profiles->OnControllerLostDialogDisplayed, this, &DerbyPLM::OnControllerLostDialogDisplayed);
    }
    _subscriptions.Add(DerbyGame::Events().DerbyGameStart, this, &DerbyPLM::OnGameStart);
    _subscriptions.Add(DerbyGame::Events().DerbyGameEnd, this, &DerbyPLM::OnGameEnd);
}

// The dialog pauses without opening the pause menu. When it closes, play resumes only if that menu
// is not showing, so a game the player had paused stays paused.
void DerbyPLM::OnControllerLostDialogDisplayed(framework::Device /*lostDevice*/, bool isShown) {
    DerbyPauseMenuManager* pause = pauseMenuManager.Get();
    if (pause == nullptr) {
        return;
    }
    if (isShown) {
        pause->ForcePause(false);
    } else if (!pause->IsPauseMenuShown()) {
        pause->ForceUnpause();
    }
}

// Nothing happens without settings or once the derby has a winner, as there is no play left to
// hold up.
void DerbyPLM::Constraining(bool amConstrained, const DerbyData* settings, DerbyPauseMenuManager* pauseMenuManager) {
    if (settings == nullptr || settings->winningDerbyTeam || pauseMenuManager == nullptr) {
        return;
    }
    if (amConstrained) {
        pauseMenuManager->ForcePause(true);
    } else if (IDerbyPauseMenu* menu = pauseMenuManager->PauseMenu()) {
        // Resuming goes through the menu's own resume choice, which needs a local device: a
        // primary device that is no local user is replaced by LocalPadDevice1.
        const framework::Device primary = framework::GameHooks::Get().primaryDevice();
        menu->SelectResume(framework::DeviceExt::IsLocalUser(primary) ? primary : framework::Device::LocalPadDevice1);
    }
}

void DerbyPLM::Resuming(double /*secondsSuspended*/, DerbyPauseMenuManager* pauseMenuManager) {
    if (pauseMenuManager != nullptr) {
        pauseMenuManager->ForcePause(true);
    }
}

void DerbyPLM::OnPS4HomeButton(bool paused, bool /*comeFromPauseMenu*/, const DerbyData* settings,
                               DerbyPauseMenuManager* manager) {
    // Before the start event and after the end event the button has no effect on the derby.
    if (gameStarted) {
        Constraining(paused, settings, manager);
    }
}

DerbyMultiplayerManager::~DerbyMultiplayerManager() {
    OnExitDerby();
}

void DerbyMultiplayerManager::Init() {
    MultiplayerManager* multiplayer = MultiplayerManager::Instance();
    if (multiplayer == nullptr) {
        return;
    }
    // Old subscriptions are dropped first, so calling Init again on a reused derby does not make
    // each event arrive twice.
    OnExitDerby();
    _subscriptions.Add(multiplayer->onConnectedToServer, this, &DerbyMultiplayerManager::ExitingGameForInvite);
    _subscriptions.Add(multiplayer->onPlayerConnected, this, &DerbyMultiplayerManager::ExitingGameForInvite);
    _subscriptions.Add(MultiplayerManager::Shared().onFailedToConnect, this, &DerbyMultiplayerManager::FailedToConnect);
    _subscriptions.Add(multiplayer->onFailedToJoin, this, &DerbyMultiplayerManager::FailedToJoin);
}

void DerbyMultiplayerManager::OnExitDerby() {
    _subscriptions.Clear();
}

// The flag and the Friendly mode are set before the events are raised, so their handlers already
// find them. The end is raised before the exit, the same order as the pause menu's exit button.
void DerbyMultiplayerManager::ExitingGameForInvite() {
    _derbyGame.inviteAccepted = true;
    GameSetup::Current().SetGameMode(eGameMode::Friendly);
    DerbyGame::Events().DerbyGameEnd.Raise(true, _derbyGame.settings());
    DerbyGame::Events().DerbyExit.Raise();
}

void DerbyMultiplayerManager::FailedToJoin(ConnectionError error) {
    FailedToConnect(error);
}

void DerbyMultiplayerManager::FailedToConnect(ConnectionError error) {
    DerbyGame::Events().DerbyFriendlySessionRefused.Raise(
        error == ConnectionError::TooManyConnectedPlayers ? ePopupTransition::FriendlySessionIsFull
                                                          : ePopupTransition::FriendlySessionUnavailableAutoDecline);
}

}  // namespace game
