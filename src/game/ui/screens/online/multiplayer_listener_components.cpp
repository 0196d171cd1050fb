/*
 * Drives how a screen reacts to the online session, in two layers. The base layer polls: on each
 * frame Run looks at the global data, calls at most one virtual handler and then resets the flags.
 * The menu layer adds direct subscriptions to the manager's events and stops the global data's
 * in-game listening between its Enter and its Leave. Both answer through DisplayPopUp and
 * RequestGameFlow, and the user's reply to a popup comes back in GenericPopupFeedback. The input
 * lock and the disconnection flag carry state between these calls.
 */
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/main_flow.h"

#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/settings/settings_context.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

using MatchListener = MultiplayerGlobalDataListenerComponent;
using MenuListener = MultiplayerManagerCallbackListenerComponent;

// The cast is to a reference, so a context that is not a MenuContext throws std::bad_cast here
// instead of giving null.
PopupFeedbackComponent& PopupFeedbackOf(framework::GFContext& context) {
    return dynamic_cast<MenuContext&>(context).PopupUserFeedbackComponent();
}

bool IsDemoMode() {
    return GameSetup::Current().GameMode() == eGameMode::Demo;
}

}  // namespace

// What is bound here lasts until Leave. Without this call _enterWasDone stays false and Run
// returns at once on each frame.
framework::GFAsyncTaskPtr MatchListener::Enter(std::uint32_t actionTaskUid) {
    _enterWasDone = true;
    _disconnectionFromLiveDetected = false;
    _subscriptions.Add(PopupFeedbackOf(Context()).onTransitionCompleted, this, &MatchListener::GenericPopupFeedback);
    _subscriptions.Add(MultiplayerManager::Shared().OnDisplayPopup, this, &MatchListener::DisplayPopUp);
    // Leave puts null back, so the manager does not keep a pointer to a screen that has left.
    MultiplayerManager::Shared().CurrentContextComponent = this;
    return GFContextComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr MatchListener::Leave(std::uint32_t actionTaskUid) {
    _enterWasDone = false;
    _disconnectionFromLiveDetected = false;
    _subscriptions.Clear();
    MultiplayerManager::Shared().CurrentContextComponent = nullptr;
    return GFContextComponent::Leave(actionTaskUid);
}

// The tests form one chain and the first that holds wins: with a failure and a connection both
// flagged, only the failure is answered. The handlers are virtual, so a menu screen's overrides
// are reached from here as well.
void MatchListener::Run(float /*deltaTime*/) {
    if (!_enterWasDone) {
        return;
    }
    GlobalData& data = *GlobalData::Instance();
    if (data.ConnectionFailedWhileInGame()) {
        GenericOnFailedToConnect(ConnectionError::Unknown);
    } else if (data.ConnectedToServerWhileInGame()) {
        GenericConnectedToServer();
    } else if (data.PlayerConnectedWhileInGame()) {
        GenericPlayerConnected();
    } else if (data.InviteWasAcceptedWhileInGame()) {
        GenericOnInviteAccept();
    } else if (_isInputLocked && !IsSignedInOnline()) {
        // Reached while DeactivateInputs is in force, even on a screen whose
        // ShouldCheckIfConnected answers false. Without it the input lock and the loading icon
        // would outlast a lost sign-in.
        ReactivateInputDueToDisconnection();
        return;
    } else if (ShouldCheckIfConnected() && !_disconnectionFromLiveDetected && !IsSignedInOnline()) {
        // A screen opts in by overriding ShouldCheckIfConnected. The detected flag keeps this from
        // running again on each frame while the user stays signed out.
        HandleGenericDisconnection();
    }
    // Comes after the dispatch, so that an event already answered is not answered again on the
    // next frame.
    data.ResetIngameMultiplayerFlags();
}

bool MatchListener::IsSignedInOnline() {
    return Core::IsUserSignedIn(GetDevice(), true);
}

void MatchListener::RequestGameFlow(framework::GFId contextUid) {
    MainFlow::Get()->RequestContextTransition(contextUid, {}, GetDevice());
}

bool MatchListener::EndOpenPopup() {
    PopupFlowContextMgr& popups = ContextSystem().GetContextMgr<PopupFlowContextMgr>();
    const bool isOpen = popups.CurrentContext() != nullptr;
    if (isOpen) {
        popups.RequestContextEnd();
    }
    return isOpen;
}

// Both roster flags are stored before the test for None, so a call with None shows nothing yet
// still changes them. With the default arguments both become false, although
// _shouldForceRosterSelection starts out true.
void MatchListener::DisplayPopUp(ePopupTransition popup, Device device, bool forceRosterSelection,
                                 bool initialRosterCheck) {
    _shouldForceRosterSelection = forceRosterSelection;
    _initialRosterCheck = initialRosterCheck;
    if (popup == ePopupTransition::None) {
        return;
    }
    const auto transition = ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextTransition(
        PopupFlowContextMgr::ContextUid::eGenericPopupContext, popup, device == Device::Invalid ? GetDevice() : device);
    // Enter bound this component's onTransitionCompleted to GenericPopupFeedback, which is how the
    // pressed button gets back to this class.
    PopupFeedbackOf(Context()).RunTransition(transition, popup);
    OnSessionPopupShown();
}

// The choice also decides what follows: GenericPopupFeedback leads to the main menu after the
// auto-decline and join-failed popups, but has no branch for a full session, which leaves the user
// on this screen. Unknown, the error that Run passes, falls to the default.
ePopupTransition MatchListener::FailedJoinPopup(ConnectionError error) {
    switch (error) {
        case ConnectionError::TooManyConnectedPlayers:
            return ePopupTransition::FriendlySessionIsFull;
        case ConnectionError::AlreadyConnectedToServer:
        case ConnectionError::AlreadyConnectedToAnotherServer:
            return ePopupTransition::FriendlySessionUnavailableAutoDecline;
        default:
            return ePopupTransition::FriendlyJoinFailed;
    }
}

bool MatchListener::ShowPopupForConnectionError(ConnectionError error) {
    const bool isFull = error == ConnectionError::TooManyConnectedPlayers;
    if (isFull) {
        DisplayPopUp(ePopupTransition::FriendlySessionIsFull);
    }
    return isFull;
}

// A null button counts as a no, like any button that is not the positive one. For each invitation
// popup the test with isYes must come before the plain one, which takes whatever answers are left.
void MatchListener::GenericPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device /*device*/) {
    const bool isYes = button != nullptr && button->Type == PopupButtonData::eButtonType::PositiveAnswer;
    GlobalData& data = *GlobalData::Instance();
    if (popup == ePopupTransition::NoInternet || popup == ePopupTransition::NeedAccesToOnlineService) {
        DeconnectionForNoServices();
    } else if (popup == ePopupTransition::FriendlySessionUnavailableAutoDecline ||
               popup == ePopupTransition::FriendlyJoinFailed) {
        if (isYes) {
            EndOpenPopup();
        }
        if (MainFlow::Current() != eGameFlowContext::eTileMainMenuContext) {
            RequestGameFlow(eGameFlowContext::eTileMainMenuContext);
        }
    } else if (popup == ePopupTransition::FriendlyAcceptInvite && isYes) {
        // Input stays locked from here until a connection, a failure or a lost sign-in leads to
        // ReactivateInputs.
        data.DisconnectionStatus = GlobalData::eDisconnectionStatus::InviteAccepted;
        MultiplayerManager::Get().JoinSession();
        DeactivateInputs();
    } else if (popup == ePopupTransition::FriendlyAcceptInvite) {
        OnInviteDeclined();
    } else if (popup == ePopupTransition::FriendlyInviteAccepted && isYes) {
        // The barrier setting goes in before the handler asks for the next context. The handler is
        // virtual, so a menu screen takes its own way to friendly mode.
        MultiplayerManager::Get().SetSkipBarrier(true);
        GenericConnectedToServer();
    } else if (popup == ePopupTransition::FriendlyInviteAccepted) {
        data.DisconnectionStatus = GlobalData::eDisconnectionStatus::CancelConnection;
        MultiplayerManager::Get().StartDestroyConnection();
        OnInviteDeclined();
    }
}

void MatchListener::DeconnectionForNoServices() {
    RequestGameFlow(eGameFlowContext::eStartMenuContext);
}

void MatchListener::DeactivateInputs() {
    _isInputLocked = true;
    App::V().IndependentMV()->ShowLoadingIcon(MultiplayerManager::kLoadingIconId,
                                              IndependantMenuView::LoadingIconStatus::LOADING);
}

// Uses the same icon id as DeactivateInputs. Handlers call it without first testing whether input
// was locked.
void MatchListener::ReactivateInputs() {
    _isInputLocked = false;
    App::V().IndependentMV()->HideLoadingIcon(MultiplayerManager::kLoadingIconId);
}

// The flag is set first, which stops Run from starting this again. If a popup was open, it is
// ended and neither a new popup nor the start menu follows from here. Otherwise a user who still
// counts as signed in when asked with false gets NoInternet, and one who does not gets
// NeedAccesToOnlineService.
void MatchListener::HandleGenericDisconnection() {
    _disconnectionFromLiveDetected = true;
    DisconnectedFromLive();
    if (EndOpenPopup()) {
        return;
    }
    DisplayPopUp(Core::IsUserSignedIn(GetDevice(), false) ? ePopupTransition::NoInternet
                                                          : ePopupTransition::NeedAccesToOnlineService);
    RequestGameFlow(eGameFlowContext::eStartMenuContext);
}

// The lock must go first: its branch in Run does not look at the detected flag, so a lock left in
// place would bring Run back here on each frame.
void MatchListener::ReactivateInputDueToDisconnection() {
    ReactivateInputs();
    HandleGenericDisconnection();
}

void MatchListener::GenericOnFailedToConnect(ConnectionError error) {
    ReactivateInputs();
    if (!ShowPopupForConnectionError(error)) {
        DisplayPopUp(ePopupTransition::FriendlySessionUnavailable);
    }
}

void MatchListener::GenericConnectedToServer() {
    ReactivateInputs();
    if (OnboardingManager* tutorials = OnboardingManager::Instance()) {
        tutorials->ExitOnboarding(false, true);
    }
    RequestGameFlow(IsDemoMode() ? eGameFlowContext::eStartMenuContext : eGameFlowContext::eFriendlyModeContext);
}

// Outside demo mode nobody is moved yet. The popup asks, and GenericPopupFeedback goes on to
// friendly mode on a yes or takes the connection down on any other answer.
void MatchListener::GenericPlayerConnected() {
    if (IsDemoMode()) {
        RequestGameFlow(eGameFlowContext::eStartMenuContext);
    } else {
        DisplayPopUp(ePopupTransition::FriendlyInviteAccepted);
    }
}

void MatchListener::CompleteGenericOnInviteAccept() {
    if (GameSetup::Current().GameMode() == eGameMode::Ranked && MultiplayerManager::IsConnected()) {
        DisplayPopUp(ePopupTransition::FriendlyAcceptInvite);
    } else {
        GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::InviteAccepted;
    }
    MultiplayerManager::Get().JoinSession();
    GlobalData::Instance()->ResetOutgameInviteFlag();
}

bool MatchListener::CanCheckForDevice() {
    return !IsDemoMode();
}

// The events go into a container of this class's own, apart from the base's, so each Leave clears
// just what its own Enter added.
framework::GFAsyncTaskPtr MenuListener::Enter(std::uint32_t actionTaskUid) {
    GlobalData::Instance()->StopIngameMultiplayerListening();
    MultiplayerManager& manager = MultiplayerManager::Get();
    _menuEvents.Add(manager.onConnectedToServer, this, &MenuListener::GenericOnConnectedToSomeone);
    _menuEvents.Add(manager.onPlayerConnected, this, &MenuListener::GenericOnConnectedToSomeone);
    _menuEvents.Add(manager.onFailedToJoin, this, &MenuListener::GenericOnFailedToJoin);
    _menuEvents.Add(manager.onDisconnected, this, &MenuListener::GenericOnDisconnected);
    _menuEvents.Add(MultiplayerManager::Shared().onFailedToConnect, this, &MenuListener::GenericOnFailedToConnect);
    _menuEvents.Add(MultiplayerManager::Shared().onInviteAccepted, this, &MenuListener::GenericOnInviteAccept);
    return MatchListener::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr MenuListener::Leave(std::uint32_t actionTaskUid) {
    _menuEvents.Clear();
    GlobalData::Instance()->StartIngameMultiplayerListening();
    return MatchListener::Leave(actionTaskUid);
}

// Also serves a failed join, through GenericOnFailedToJoin. Unlike the base, it tells an existing
// connection apart from other failures.
void MenuListener::GenericOnFailedToConnect(ConnectionError error) {
    ReactivateInputs();
    DisplayPopUp(FailedJoinPopup(error));
}

void MenuListener::GenericOnInviteCancelled() {
    DisplayPopUp(ePopupTransition::FriendlySessionInGameLostByHost);
}

// The popup and settings flows are ended before the main flow moves, so that neither is left open
// over friendly mode.
void MenuListener::GenericOnConnectedToSomeone() {
    ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextEnd();
    ContextSystem().GetContextMgr<SettingsFlowContextMgr>().RequestContextEnd();
    ReactivateInputs();
    RequestGameFlow(eGameFlowContext::eFriendlyModeContext);
}

}  // namespace game
