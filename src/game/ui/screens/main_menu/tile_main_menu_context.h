#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class RateMyAppPopup;
class TileMainMenuUIController;
class TileMainMenuVariables;
class TileMainMenuView;

/// Puts the game back to "no mode" when the main menu is entered, and answers the menu's popups and online events.
class TileMainMenuComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    /// The next enter asks for a new stand-alone postseason, as if its tile had been chosen.
    bool AutoSelectNewStandalonePostSeason;
    static Device& AutoSelectNewStandalonePostSeasonDevice();

    explicit TileMainMenuComponent(bool autoSelectNewStandalonePostSeason);
    ~TileMainMenuComponent() override;

    Device GetDevice() override;
    std::string GetContextDescription() const override { return "TileMainMenuComponent"; }
    PopupFeedbackComponent& PopupFeedback() const;
    /// Once a tile has asked for the next screen, nothing more may be chosen.
    void StopListening();

    static bool CheckProfileOnlineAccess(Device device);
    void TransitionToFriendlyMode(Device device);
    void ShowRankedHubLeaderboards(Device device);
    void HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid,
                                  int deviceId, int rosterVersion, bool forceRosterSelection);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void GenericOnConnectedToSomeone() override;
    void OnSessionPopupShown() override;
    void OnInviteDeclined() override;

private:
    TileMainMenuVariables& Menu() const;
    TileMainMenuUIController& Controller() const;
    void ResetForMenus();
    engine::Routine AutoSelectNewPostSeason();

    void HandleFocusChanged(bool focus);
    engine::Routine ListenOnceSelectIsReleased();
    void SetListening(bool isListening);

    void OnUICallback(UIEventID eventId, const std::any& obj);
    void OnPopupFeedback(ePopupTransition id, const PopupButtonData* answer, Device device);
    void FinishHandleConnectionErrorPopup();

    void FinishHosting();
    void OnHostCreationDone();
    void OnHostFailed();
    void HandleInternetDisconnectionOnOnlineSection();

    engine::Ref<TileMainMenuView> View;
    engine::RoutineHandle _delayedReenable;
    std::unique_ptr<RateMyAppPopup> _rateMyApp;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class TileMainMenuContext : public MainMenuScreenContext {
public:
    TileMainMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                        bool autoSelectNewStandalonePostSeason);

    TileMainMenuComponent& TileMenuComponent() const { return _tileMainMenuComponent; }

private:
    TileMainMenuComponent& _tileMainMenuComponent;
};

}  // namespace game
