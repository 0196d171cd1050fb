/*
 * Gives the screens before a match one way to leave an online game, to raise and close popups, and
 * to tell a dropped link from one ended on purpose. That last distinction rests on the shared
 * DisconnectionStatus: the quitting methods write a reason before the link goes, and
 * NoticeLostConnection later reads it, clears it and reports a loss only if there was none.
 * LostConnectionPopup and SessionEndedPopup then choose what the user is told.
 */
#include "game/ui/screens/preparation/preparation_component.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/main_flow.h"

#include "framework/context/gf_context.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

PreparationComponent::PreparationComponent(eGameFlowContext prevContext, framework::GFContextRunScope runScope)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, runScope), _prevContext(prevContext) {}

// Static, with its arguments taken by value: the coroutine touches no member, so it can go on
// after the screen that asked for it is gone.
engine::Routine PreparationComponent::QuitOnlineMatch(Device device, bool isHost) {
    using enum GlobalData::eDisconnectionStatus;
    const GlobalData::eDisconnectionStatus status = isHost ? RequestedByHost : RequestedByGuest;
    // From the choice on, the link's end is this side's own, even when the peer, who has the news, ends it first.
    if (MultiplayerManager::IsConnected()) {
        GlobalData::Instance()->DisconnectionStatus = status;
    }
    // Awaited while the link still stands, since the teardown in the next step would cut off a
    // message sent just before quitting.
    co_await MultiplayerManager::DeliverLastWords();
    // If the peer has ended the link during the wait, this does nothing, and the status written
    // above still gives the reason.
    StopFriendlyConnection(status);
    MainFlow::Get()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {}, device);
}

void PreparationComponent::StopFriendlyConnection(GlobalData::eDisconnectionStatus status) {
    if (MultiplayerManager::IsConnected()) {
        // Set before the teardown starts, so that the reason is already there when
        // NoticeLostConnection finds the link gone.
        GlobalData::Instance()->DisconnectionStatus = status;
        MultiplayerManager::Get().StartDestroyConnection();
    }
}

bool PreparationComponent::IsOnlineMode() const {
    return _prevContext == eGameFlowContext::eRankedModeContext ||
           _prevContext == eGameFlowContext::eFriendlyModeContext;
}

void PreparationComponent::GoTo(eGameFlowContext context, Device device) const {
    ContextMgr().RequestContextTransition(context, {}, device);
}

PopupFlowContextMgr& PreparationComponent::PopupFlow() {
    return MainFlow::System().GetContextMgr<PopupFlowContextMgr>();
}

PopupFeedbackComponent& PreparationComponent::PopupFeedback() const {
    return dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent();
}

void PreparationComponent::RunPopup(ePopupTransition popup, const std::any& userData) const {
    PopupFeedback().RunTransition(PopupFlow().RequestGenericPopupTransition(popup, userData), popup);
}

void PreparationComponent::ClosePopUp() {
    PopupFlow().RequestContextEnd();
    PopupModel& popups = App::M().Popup();
    // A popup about a lost controller is left open. The view is asked for only once a popup is
    // known to be open.
    if (popups.open() && !popups.IsControllerDisconnectPopupOpen() && popups.View()->PopupController() != nullptr) {
        popups.View()->PopupController()->Close();
    }
}

bool PreparationComponent::NoticeLostConnection() {
    if (_leaving || _disconnected || !MultiplayerManager::IsOnlineGame() || MultiplayerManager::IsConnected()) {
        return false;
    }
    // Latched on the first loss seen, so later calls return false at the check above.
    _disconnected = true;
    GlobalData& globalData = *GlobalData::Instance();
    if (globalData.DisconnectionStatus == GlobalData::eDisconnectionStatus::DisconnectedByQoS) {
        QualityOfServiceManager::Instance()->ProcessDisconnection();
    }
    // Read before the reset below wipes it. RequestedByGuest makes the method return false, None
    // makes it return true; DisconnectedByQoS also gives false, having been dealt with just above.
    const bool wasAskedFor = globalData.DisconnectionStatus != GlobalData::eDisconnectionStatus::None;
    globalData.ResetDisconnectionType();
    return !wasAskedFor;
}

ePopupTransition PreparationComponent::LostConnectionPopup() {
    // A user who passes only the check with false gets NoInternet; one who fails both gets
    // NeedAccesToOnlineService. The choice by mode is for a user who passes the first.
    if (!Core::IsUserSignedIn(GetDevice(), true)) {
        return Core::IsUserSignedIn(GetDevice(), false) ? ePopupTransition::NoInternet
                                                        : ePopupTransition::NeedAccesToOnlineService;
    }
    return _prevContext == eGameFlowContext::eFriendlyModeContext
               ? ePopupTransition::FriendlyDualDisconnectionTeamSelect
               : ePopupTransition::RankedDisconnectionInFrontEnd;
}

ePopupTransition PreparationComponent::SessionEndedPopup() const {
    return _prevContext == eGameFlowContext::eFriendlyModeContext ? ePopupTransition::FriendlySessionClosedByHost
                                                                  : ePopupTransition::RankedDisconnectionInFrontEnd;
}

// Covers both results of SessionEndedPopup and the two by mode of LostConnectionPopup, but not its
// two sign-in popups.
bool PreparationComponent::EndsSession(ePopupTransition popup) {
    using enum ePopupTransition;
    return popup == FriendlyDualDisconnectionTeamSelect || popup == CouldntRetrieveSR ||
           popup == RankedDisconnectionInFrontEnd || popup == FriendlySessionQuittedByGuest ||
           popup == FriendlySessionClosedByHost;
}

// No button counts as a refusal.
bool PreparationComponent::IsPositive(const PopupButtonData* button) {
    return button != nullptr && button->Type == PopupButtonData::eButtonType::PositiveAnswer;
}

}  // namespace game
