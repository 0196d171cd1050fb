/*
 * Runs the online side of the team selection: the ranked search, the friendly session's popups,
 * and what follows when a connection comes or goes. In ranked, OnPlayerReadyRanked stores the
 * choice and starts the search; a connection callback then starts DelayConnection, which sends the
 * stored choice to the peer. Leaving goes from OnPopupFeedback through DelayDisconnection, which
 * delivers the last messages before the connection is destroyed. Flags such as
 * _acceptedInviteWhileOnRanked carry decisions from one callback to a later one, so the order in
 * which they are set and cleared matters.
 */
#include "engine/ui/text/text_table.h"
#include "framework/core/log.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

#include <algorithm>

namespace game {

namespace {

constexpr unsigned kLowestSkillRating = 0;
constexpr unsigned kHighestSkillRating = 100;
constexpr int kMinimalOnlineAge = 6;
constexpr float kRankedHandOverSeconds = 1.0f;

// OnPopupFeedback acts on answers to these popups alone, so a new session popup has no effect
// there until it is listed.
constexpr ePopupTransition kTeamSelectSessionPopups[] = {
    ePopupTransition::HostCloseFriendlySession,     ePopupTransition::FriendlySessionClosedByHost,
    ePopupTransition::GuestQuitFriendlySession,     ePopupTransition::FriendlySessionQuittedByGuest,
    ePopupTransition::FriendlySessionUnavailable,   ePopupTransition::FriendlySessionUnavailableAutoDecline,
    ePopupTransition::FriendlyJoinFailed,           ePopupTransition::FriendlyDualDisconnectionTeamSelect,
    ePopupTransition::RankedDisconnectionInFrontEnd};

bool IsMainUserSignedInLocally() {
    const User* user = Session::Current().MainUser();
    return user != nullptr && Core::IsUserSignedIn(user->Device(), false);
}

}  // namespace

void TeamSelectComponent::OnPlayerReadyRanked(const TeamSelectionData& p1Data) {
    // Stored before the search starts, because DelayConnection reads it once a connection exists
    // and sends nothing if it is empty.
    ReadyData(PlayingUser::Player1) = p1Data;
    View->BothPlayersReady = false;
    if (IsRanked()) {
        const auto userIndex = static_cast<unsigned>(Session::Current().MainUser()->Device());
        // A search that cannot host calls itself off at once, and must find itself shown by then.
        View->ToggleSearch_RankedOpponent();
        MultiplayerManager::Get().StartRankedMatch(userIndex, kLowestSkillRating, kHighestSkillRating);
    }
}

void TeamSelectComponent::StopRankedMatchProcess() {
    MultiplayerManager::Get().StopRankedMatch();
    View->EndSearch_RankedOpponent();
}

void TeamSelectComponent::OnRankedHostFailed() {
    // Waiting on would promise an opponent who can never join.
    if (View && View->PrefabVariables() != nullptr) {
        View->PrefabVariables()->CallOffTheRankedSearch();
    }
    StopRankedMatchProcess();
    DisplayPopUp(ePopupTransition::HostConnectionFailed, Device::Invalid, true);
}

void TeamSelectComponent::OnPlayerConnected() {
    framework::Log::Info("TeamSelectComponent OnPlayerConnected()");
    // Mirrors OnConnectedToServer: each machine calls its own user Player1, so Player2 here and
    // Player1 there name the same person as home.
    View->SetHomeUser(PlayingUser::Player2);
    engine::StartRoutine(*this, DelayConnection());
}

void TeamSelectComponent::OnConnectedToServer() {
    framework::Log::Info("TeamSelectComponent OnConnectedToServer()");
    View->SetHomeUser(PlayingUser::Player1);
    // Rearms ShouldCheckIfConnected, which answers true once and then stays false until this is
    // cleared again.
    _disconnectPopupSeen = false;
    engine::StartRoutine(*this, DelayConnection());
}

engine::Routine TeamSelectComponent::DelayConnection() {
    co_await engine::Seconds(kRankedHandOverSeconds);
    const std::optional<TeamSelectionData>& choice = ReadyData(PlayingUser::Player1);
    // Checked after the wait, since an invite can be accepted during that second; the ranked
    // opponent is then sent no team.
    if (!choice || _acceptedInviteWhileOnRanked) {
        framework::Log::Warning("DelayConnection break! PlayersDataReady: {0} _acceptedInviteWhileOnRanked:{1}",
                                choice.has_value(), _acceptedInviteWhileOnRanked);
        co_return;
    }
    View->PrefabVariables()->DisposePlayers();
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetRankedOpponentTeamSelection", choice->Team(),
                                MenuComponent::GetMainUserName(), choice->UniformSelectedIndex);
}

void TeamSelectComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) {
    if (button == nullptr || std::ranges::count(kTeamSelectSessionPopups, popup) == 0) {
        return;
    }
    if (button->Type == PopupButtonData::eButtonType::NegativeAnswer) {
        // Removing first keeps the handler registered just once, even if it was still attached
        // when the user chose to stay.
        View->OnUIScreenViewEvent.Remove(this, &TeamSelectComponent::OnUICallback);
        View->OnUIScreenViewEvent.Add(this, &TeamSelectComponent::OnUICallback);
        View->PrefabVariables()->SetFocused(true);
        View->PrefabVariables()->Input().Resume();
    } else if (IsPositive(button)) {
        // The flag sent to the peer is true for the host's closing popup and false for the others
        // listed.
        if (MultiplayerManager::IsOnlineGame() && View->ArePlayerSynced()) {
            MultiplayerManager::SendRPC("RPC_TeamSelection_DisplayPopupFriendlySessionTerminated",
                                        popup == ePopupTransition::HostCloseFriendlySession);
        }
        MultiplayerManager::Get().SetHostTerminating();
        // Started on GlobalData, not on this component as DelayConnection is; the screen may be
        // gone when the wait ends, which is why DelayDisconnection tests View.
        GlobalData::Instance()->StartRoutine(DelayDisconnection(MultiplayerManager::IsHost()));
    }
}

engine::Routine TeamSelectComponent::DelayDisconnection(bool isHost) {
    using enum GlobalData::eDisconnectionStatus;
    const auto status = isHost ? RequestedByHost : RequestedByGuest;
    // From the choice on, the link's end is this side's own, even when the peer, who has the news, ends it first.
    GlobalData::Instance()->DisconnectionStatus = status;
    co_await MultiplayerManager::DeliverLastWords();
    framework::Log::Warning("TeamSelectComponent StopFriendlyConnection() status: {0}", status);
    // Written again because the status may have changed during the wait, when the peer can end the
    // link first.
    GlobalData::Instance()->DisconnectionStatus = status;
    MultiplayerManager::Get().StartDestroyConnection();
    if (!View) {
        co_return;
    }
    MarkQuitting();
    if (IsMainUserSignedInLocally()) {
        AbandonScreen();
    }
}

void TeamSelectComponent::AbandonScreen() {
    BeginExit();
    ReturnToPreviousContext();
    GameSetup::Current().ResetTeamSelectionData();
}

void TeamSelectComponent::WatchConnection() {
    // The exchange consumes the error, so one error gives one popup however often this runs.
    if (std::exchange(_shouldLeaveDueToError, false)) {
        ClosePopUp();
        _disconnected = true;
        DisplayPopup(Core::IsUserSignedIn(GetDevice(), true) ? ePopupTransition::FriendlySessionUnavailable
                                                             : ePopupTransition::NeedAccesToOnlineService);
    }
    // Once a peer has been announced this stays true, so its later absence counts as a loss;
    // before that, NoticeLostConnection is not even asked.
    _hasClientConnected = _hasClientConnected || MultiplayerManager::IsPeerAnnounced();
    if (_hasClientConnected && NoticeLostConnection()) {
        HandleDisconnection();
    }
}

void TeamSelectComponent::HandleDisconnection() {
    PopupFlow().RequestContextEnd();
    const ePopupTransition popup = LostConnectionPopup();
    // When the view holds word of a terminated session, a more exact popup replaces the dual
    // disconnection one. The flag is consumed only in that case; with another popup it stays set.
    // If TerminatedByHost is false, the user reads that the guest quit.
    if (popup == ePopupTransition::FriendlyDualDisconnectionTeamSelect &&
        std::exchange(View->ShowFriendlySessionTerminatedPopup, false)) {
        DisplayPopup(View->TerminatedByHost ? ePopupTransition::FriendlySessionClosedByHost
                                            : ePopupTransition::FriendlySessionQuittedByGuest);
    } else {
        DisplayPopUp(popup, Device::Invalid, true, false);
    }
}

// Asking has a side effect: the last test marks the popup as seen. It stands last so that a call
// made before setup has finished returns false without using up the one true answer; the first
// call after that gets true, the next ones false.
bool TeamSelectComponent::ShouldCheckIfConnected() {
    return IsOnlineMode() && View && View->SetupFinished() && !std::exchange(_disconnectPopupSeen, true);
}

void TeamSelectComponent::HandleGenericDisconnection() {
    if (IsRanked()) {
        StopRankedMatchProcess();
        ClosePopUp();
    }
    if (IsOnlineMode() && IsMainUserSignedInLocally()) {
        Core::MessageBox(engine::Localize("OnlineDisabled_Title"), engine::Localize("Ranked_Disconnected_TeamSelect"));
        AbandonScreen();
    }
}

void TeamSelectComponent::DeconnectionForNoServices() {
    MarkQuitting();
    GoTo(eGameFlowContext::eTileMainMenuContext, GetDevice());
}

void TeamSelectComponent::GenericOnConnectedToSomeone() {
    // A ranked match is handed over by DelayConnection, and a friendly host does not go on from
    // here. A friendly guest passes straight to the base class, while a user who took an invite
    // during ranked first has this screen marked as quitting.
    if ((IsRanked() && !_acceptedInviteWhileOnRanked) || (IsFriendly() && MultiplayerManager::IsHost())) {
        return;
    }
    if (!IsFriendly()) {
        framework::Log::Info("TeamSelectComponent FinishGenericOnConnectedToSomeone()");
        MarkQuitting();
    }
    PreparationComponent::GenericOnConnectedToSomeone();
}

void TeamSelectComponent::GenericOnFailedToConnect(ConnectionError error) {
    if (IsRanked()) {
        // The invite came to nothing, so DelayConnection may send the ranked choice again.
        _acceptedInviteWhileOnRanked = false;
        return;
    }
    ReactivateInputs();
    DisplayPopUp(FailedJoinPopup(error), Device::Invalid, true);
}

void TeamSelectComponent::GenericOnInviteAccept() {
    if (!IsRanked()) {
        PreparationComponent::GenericOnInviteAccept();
        return;
    }
    if (Core::IsVersionUpdated()) {
        if (Core::IsRestrictedByParentalControl(kMinimalOnlineAge)) {
            DisplayPopUp(ePopupTransition::ParentalControlEnabled);
        } else if (Core::IsMultiplayerAllowed(Device::Invalid)) {
            // Returning here keeps the invite's user index. The call at the end clears it for each
            // ranked refusal, including the one that shows the parental control popup.
            _acceptedInviteWhileOnRanked = true;
            return;
        }
    }
    MultiplayerManager::Get().ClearInviteUserIndex();
}

}  // namespace game
