#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/match/records/game_mode.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class AutosaveGameType;
class GameProgress;

/// Starts a new session, waits for a press, and then offers the unfinished match that was saved last.
class StartMenuComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    /// False when the start-up data are loaded, true when the user has pressed start.
    engine::Event<bool> OnStartSelected;

    StartMenuComponent();

    /// `None` when no mode has one. Of equal times the exhibition wins, then the franchise.
    static eGameMode FindLatestGameInProgress(const GameProgress& progress);

    Device GetDevice() override { return _mainDevice; }
    void TransitionToRosterOrScreenSize();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

    bool CanCheckForDevice() override { return _mainDevice != Device::Invalid; }
    void DeactivateInputs() override {}
    void ReactivateInputs() override {}
    void GenericOnFailedToConnect(ConnectionError error) override;
    void GenericOnConnectedToSomeone() override;

private:
    void StartSession();
    void WatchForIdleness();
    void StartDemo();
    void LoadStartupData();
    void OnUICallback(UIEventID eventId, const std::any& argument);
    engine::Routine SignInMainDevice();
    void ShowGameInProgressPopup(eGameMode mode);
    engine::Routine ContinueGame(eGameMode mode, Device device);
    void GoToNextMenu(eGameFlowContext next);
    void FollowOutsideInvitation(eGameFlowContext next);
    void Hold(eGameFlowContext next);
    void Release(eGameFlowContext next);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);

    bool _startButtonDisplayed = false;
    /// Real time since the last input while the title waits for start.
    float _quietSeconds = 0.0f;
    Device _mainDevice = Device::Invalid;
    bool _isStartupDataLoaded = false;
    /// Held back while an invitation is dealt with.
    eGameFlowContext _storedNextContext = eGameFlowContext::eNoContext;
    /// The start menu's handler, until Leave.
    engine::Subscriptions _subscriptions;
};

class StartMenuContext : public MainMenuScreenContext {
public:
    StartMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);

private:
    void OnStartSelected(bool started);
};

}  // namespace game
