#pragma once

#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class PopupFeedbackComponent;
class PopupFlowContextMgr;

/// What the flows of the screens before a match share: where they came from, their popups, and the loss of the peer.
class PreparationComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    PreparationComponent(eGameFlowContext prevContext, framework::GFContextRunScope runScope);

    std::string GetContextDescription() const override { return {}; }

    /// Leaves an online match that the user has quit. It outlives the screen.
    static engine::Routine QuitOnlineMatch(Device device, bool isHost);
    /// Does nothing without a connection.
    static void StopFriendlyConnection(GlobalData::eDisconnectionStatus status);

protected:
    bool IsOnlineMode() const;
    void GoTo(eGameFlowContext context, Device device) const;

    static PopupFlowContextMgr& PopupFlow();
    PopupFeedbackComponent& PopupFeedback() const;
    /// Its answer comes through `PopupFeedback()`.
    void RunPopup(ePopupTransition popup, const std::any& userData) const;
    /// Ends the popup flow's context, and closes a popup that a screen has opened in place.
    static void ClosePopUp();

    /// True once a visit, when the connection has gone and nobody asked for that.
    bool NoticeLostConnection();
    ePopupTransition LostConnectionPopup();
    ePopupTransition SessionEndedPopup() const;
    static bool EndsSession(ePopupTransition popup);
    static bool IsPositive(const PopupButtonData* button);

    const eGameFlowContext _prevContext;
    bool _disconnected = false;
    bool _leaving = false;
};

}  // namespace game
