#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "framework/context/gf_context_component.h"
#include "framework/core/device.h"
#include "game/online/connection_error.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// The base of the screens of a match. Every frame it looks at what the global data has heard from the network, and
/// it shows the session's popups. Its context is a MenuContext. A screen that overrides Enter, Leave or Run calls
/// this class's too.
class MultiplayerGlobalDataListenerComponent : public framework::GFContextComponent {
public:
    using Device = framework::Device;
    using GFContextComponent::GFContextComponent;

    /// The device whose user the screen serves.
    virtual Device GetDevice() = 0;

    /// An invalid device stands for the screen's own.
    void DisplayPopUp(ePopupTransition popup, Device device = Device::Invalid, bool forceRosterSelection = false,
                      bool initialRosterCheck = false);
    bool ShowPopupForConnectionError(ConnectionError error);
    /// What a menu says when joining a friend failed: a full game, a game that this one is already in, or, for every
    /// other failure, that no game answered at the address.
    static ePopupTransition FailedJoinPopup(ConnectionError error);
    bool ShouldForceRosterSelection() const { return _shouldForceRosterSelection; }
    void SetShouldForceRosterSelection(bool force) { _shouldForceRosterSelection = force; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

    /// A popup has closed. The button may be null.
    virtual void GenericPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    virtual void DeconnectionForNoServices();
    virtual void DeactivateInputs();
    virtual void ReactivateInputs();
    virtual void HandleGenericDisconnection();
    virtual void ReactivateInputDueToDisconnection();
    virtual void DisconnectedFromLive() {}
    virtual bool ShouldCheckIfConnected() { return false; }
    virtual void GenericOnFailedToConnect(ConnectionError error);
    virtual void GenericConnectedToServer();
    virtual void GenericPlayerConnected();
    virtual void GenericOnInviteAccept() { CompleteGenericOnInviteAccept(); }
    virtual bool CanCheckForDevice();

    /// The main menu, and the screens of lineups and starting pitchers, keep the pointer off their buttons under a
    /// popup.
    virtual void OnSessionPopupShown() {}
    /// The user has turned an invitation down, and stays on this screen.
    virtual void OnInviteDeclined() {}

    void CompleteGenericOnInviteAccept();
    /// A context of the main flow, for the screen's device.
    void RequestGameFlow(framework::GFId contextUid);
    /// Whether there was one to end.
    bool EndOpenPopup();

    bool _enterWasDone = false;
    bool _disconnectionFromLiveDetected = false;
    bool _isInputLocked = false;
    bool _shouldForceRosterSelection = true;
    bool _initialRosterCheck = false;

private:
    bool IsSignedInOnline();
    /// The handlers from Enter to Leave.
    engine::Subscriptions _subscriptions;
};

/// The base of the menus' screens, which hear of the session at once.
class MultiplayerManagerCallbackListenerComponent : public MultiplayerGlobalDataListenerComponent {
public:
    using MultiplayerGlobalDataListenerComponent::MultiplayerGlobalDataListenerComponent;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

    void GenericOnFailedToConnect(ConnectionError error) override;
    void GenericConnectedToServer() override { GenericOnConnectedToSomeone(); }
    void GenericPlayerConnected() override { GenericOnConnectedToSomeone(); }
    virtual void GenericOnFailedToJoin(ConnectionError error) { GenericOnFailedToConnect(error); }
    virtual void GenericOnInviteCancelled();
    virtual void GenericOnConnectedToSomeone();
    virtual void GenericOnDisconnected() {}

private:
    /// The handlers of the connection, from Enter to Leave.
    engine::Subscriptions _menuEvents;
};

}  // namespace game
