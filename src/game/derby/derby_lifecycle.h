#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/core/device.h"
#include "game/online/connection_error.h"

namespace game {

class DerbyData;
class DerbyGame;
class DerbyPauseMenuManager;

/// Pauses the derby when the application is held up or a controller is lost.
class DerbyPLM : public engine::Trackable {
public:
    DerbyPLM(DerbyGame& derbyGame, DerbyPauseMenuManager* pauseMenuManager);

    static void Constraining(bool amConstrained, const DerbyData* settings, DerbyPauseMenuManager* pauseMenuManager);
    static void Resuming(double secondsSuspended, DerbyPauseMenuManager* pauseMenuManager);
    void OnPS4HomeButton(bool paused, bool comeFromPauseMenu, const DerbyData* settings,
                         DerbyPauseMenuManager* pauseMenuManager);
    virtual void OnControllerLostDialogDisplayed(framework::Device lostDevice, bool isShown);

    bool gameStarted = false;

private:
    void OnGameStart() { gameStarted = true; }
    void OnGameEnd(bool, std::shared_ptr<DerbyData>) { gameStarted = false; }

    engine::Ref<DerbyPauseMenuManager> pauseMenuManager;
    /// The handlers go with the derby manager that owns this, no later than the pause menu they address.
    engine::Subscriptions _subscriptions;
};

/// Leaves the derby when an invite to a two-player session is accepted, and says so when joining fails.
class DerbyMultiplayerManager : public engine::Trackable {
public:
    explicit DerbyMultiplayerManager(DerbyGame& derbyGame) : _derbyGame(derbyGame) {}
    ~DerbyMultiplayerManager() override;

    void Init();
    void OnExitDerby();
    void ExitingGameForInvite();
    void FailedToJoin(ConnectionError error);
    void FailedToConnect(ConnectionError error);

private:
    DerbyGame& _derbyGame;
    /// The handlers that OnExitDerby ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
