// The multiplayer manager's session: hosting, joining and leaving a match between two devices, and the popups, roster
// updates, loading icon and results that these lead to on the screens. What it asks of the platform, the screens and
// the match's configuration goes through what they install (SessionPlatform, SessionScreens, SessionMatch); the link's
// questions, its end and the booking of a ranked result stand beside it (online/multiplayer_manager_link.cpp).

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/environment.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/localization/ui_localization.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/ranked_match.h"
#include "game/online/session_match.h"
#include "game/online/session_platform.h"
#include "game/online/session_screens.h"
#include "game/online/skill_rating.h"
#include "game/online/state_sync_network_view.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

/// The platform's own overlay closes before the game takes an invitation up.
constexpr float kInvitationDelaySeconds = 1.0f;
constexpr int kLeastOnlineAge = 6;
constexpr const char* kNetworkUserName = "Opponent";

// Installed from static initialisers in other files, so they must be set before any of them runs.
constinit const SessionPlatform* g_sessionPlatform = nullptr;
constinit const SessionScreens* g_sessionScreens = nullptr;
constinit const SessionMatch* g_sessionMatch = nullptr;

}  // namespace

void SessionPlatform::Install(const SessionPlatform* platform) {
    g_sessionPlatform = platform;
}

const SessionPlatform* SessionPlatform::Installed() {
    return g_sessionPlatform;
}

void SessionScreens::Install(const SessionScreens* screens) {
    g_sessionScreens = screens;
}

const SessionScreens* SessionScreens::Installed() {
    return g_sessionScreens;
}

void SessionMatch::Install(const SessionMatch* match) {
    g_sessionMatch = match;
}

const SessionMatch* SessionMatch::Installed() {
    return g_sessionMatch;
}

int MultiplayerManager::RosterVersion() {
    const SessionPlatform* platform = SessionPlatform::Installed();
    return GlobalData::IsValid() && platform != nullptr ? platform->RosterVersion() : 0;
}

void MultiplayerManager::HostFriendlyMatch() {
    StartRoutine(HostMatch(false));
}

void MultiplayerManager::HostRankedMatch() {
    StartRoutine(HostMatch(true));
}

engine::Routine MultiplayerManager::HostMatch(bool ranked) {
    co_await TerminateHostingProcess();
    Host(static_cast<unsigned>(_mainUserDevice), ranked);
}

void MultiplayerManager::Host(unsigned userIndex, bool ranked) {
    std::shared_ptr<Networking::Server>& server = Shared().HostConnection;
    if (server) {
        return;
    }
    server = std::make_shared<Networking::Server>();
    if (!server->Init(_enginePort, _proxyPort, userIndex, ranked, MainPlayerSR, GameVersion(), RosterVersion())) {
        // The menu that asked to host waits for one answer or the other.
        OnHostFailed(0);
    }
}

void MultiplayerManager::SetHostTerminating() {
    if (Shared().HostConnection) {
        Shared().HostConnection->IsTerminating = true;
    }
}

void MultiplayerManager::StartRankedMatch(unsigned userIndex, unsigned minSr, unsigned maxSr) {
    StartRoutine(FindOpponent(userIndex, minSr, maxSr));
}

engine::Routine MultiplayerManager::FindOpponent(unsigned userIndex, unsigned minSr, unsigned maxSr) {
    co_await TerminateHostingProcess();
    Shared().matching = std::make_shared<Networking::Matching>(userIndex, minSr, maxSr, GameVersion(), RosterVersion());
    // With no matchmaking service, the opponent is the peer of the settings, if he hosts, or else whoever joins.
    const std::optional<PeerAddress> peer = PeerAddress::Parse(
        engine::Global<engine::Settings>().GetString(PeerAddress::kRankedPeerSetting), PeerAddress::ConfiguredPort());
    if (!peer) {
        Host(userIndex, true);
        co_return;
    }
    Shared().matching->SetPeer(*peer);
    auto& guest = Shared().GuestConnection;
    guest = std::make_shared<Networking::Client>();
    guest->Init(*peer, _proxyPort, userIndex, true, GameVersion(), RosterVersion());
}

void MultiplayerManager::JoinSession() {
    if (std::exchange(Shared().CanJoin, false)) {
        _joinRoutine = StartRoutine(JoinRoutine());
    }
}

void MultiplayerManager::AcceptInvitation(const PeerAddress& host) {
    _invitingHost = host;
    if (const SessionPlatform* platform = SessionPlatform::Installed()) {
        platform->OnInviteAccepted().Raise();
    }
}

void MultiplayerManager::TakeCommandLineInvitation() {
    if (std::exchange(_hasTakenCommandLineInvitation, true)) {
        return;
    }
    const std::vector<std::string>& arguments = engine::GetEnvironment().arguments;
    const auto join = std::ranges::find(arguments, std::string(kJoinArgument));
    if (join == arguments.end() || join + 1 == arguments.end()) {
        return;
    }
    if (const std::optional<PeerAddress> host = PeerAddress::Parse(*(join + 1), PeerAddress::ConfiguredPort())) {
        AcceptInvitation(*host);
    } else {
        framework::Log::Error("There is no game to join at \"{0}\"", *(join + 1));
    }
}

void MultiplayerManager::OnInviteAccepted() {
    if (const SessionMatch* match = SessionMatch::Installed()) {
        match->SetIsFriendlyLobbyCreator(false);
    }
    StartRoutine(InvitationRoutine());
}

engine::Routine MultiplayerManager::InvitationRoutine() {
    co_await engine::RealSeconds(kInvitationDelaySeconds);
    CommonOnInviteAcceptedFlow();
}

void MultiplayerManager::CommonOnInviteAcceptedFlow() {
    DisableInputForLoading(true);
    SharedState& shared = Shared();
    const bool isInMatch = GlobalData::IsValid() && GlobalData::Instance()->GamePhase == eGamePhase::IN_GAME;
    shared.PendingInvite = isInMatch && shared.IsOnlineGame;
    shared.InviteFromWithinSession = !shared.PendingInvite && IsAlreadyInALobbyAsGuest() && shared.IsOnlineGame;
    const SessionScreens* screens = SessionScreens::Installed();
    if (!shared.CurrentContextComponent || screens == nullptr) {
        // Nobody is there to carry the invitation on; the loading icon must not stay up for good.
        DisableInputForLoading(false);
        AbandonInvitation();
        return;
    }
    if (const SessionMatch* match = SessionMatch::Installed()) {
        match->SetRosterDownloadCompletePoupupString(UILocalization::kRosterUpdateResultRosterUpdated());
    }
    screens->RequestRosterUpdate(*shared.CurrentContextComponent,
                                 engine::Bind(this, &MultiplayerManager::RosterUpdateCallback));
}

void MultiplayerManager::RosterUpdateCallback() {
    if (hasUpdatedRoster) {
        CompleteCommonOnInviteAcceptedFlow();
        return;
    }
    DisableInputForLoading(false);
    AbandonInvitation();
}

void MultiplayerManager::AbandonInvitation() {
    InviteAcceptedOnIIS = false;
    _isInviteInProcess = false;
    Shared().CanJoin = true;
}

void MultiplayerManager::CompleteCommonOnInviteAcceptedFlow() {
    if (!Shared().AutoJoin) {
        _isInviteInProcess = true;
        Shared().CanJoin = true;
    } else if (const SessionPlatform* platform = SessionPlatform::Installed();
               platform != nullptr && platform->IsVersionUpdated() &&
               !platform->IsRestrictedByParentalControl(kLeastOnlineAge)) {
        _isInviteInProcess = true;
        _joinRoutine = StartRoutine(JoinRoutine());
    } else {
        DisableInputForLoading(false);
    }
    Shared().onInviteAccepted.Raise();
}

void MultiplayerManager::KillJoiningProcess() {
    _joinRoutine.Stop();
    IsProcessingJoin = false;
}

bool MultiplayerManager::IsAlreadyInALobbyAsGuest() {
    if (MainFlow::Get() == nullptr) {
        return false;
    }
    const eGameFlowContext context = MainFlow::Current();
    return (context == eGameFlowContext::eRankedModeContext || context == eGameFlowContext::eFriendlyModeContext) &&
           IsGuest();
}

engine::Routine MultiplayerManager::JoinRoutine() {
    Shared().CanJoin = false;
    while (IsProcessingJoin) {
        co_await engine::NextFrame();
    }
    IsProcessingJoin = true;
    co_await TerminateHostingProcess();
    while (!GlobalData::IsValid() || !Session::Current().IsReady()) {
        co_await engine::NextFrame();
    }
    const SessionPlatform* platform = SessionPlatform::Installed();
    const bool isAllowed = platform != nullptr && platform->IsMultiplayerAllowed(Device::Invalid);
    IsProcessingJoin = false;
    if (!isAllowed) {
        Shared().CanJoin = true;
        DisableInputForLoading(false);
        co_return;
    }
    ConnectToInvitingHost();
}

void MultiplayerManager::ConnectToInvitingHost() {
    if (!_invitingHost) {
        // An invitation that named nobody to join.
        DisableInputForLoading(false);
        DispatchOnFailedToJoin(ConnectionError::EmptyConnectTarget);
        return;
    }
    auto& guest = Shared().GuestConnection;
    guest = std::make_shared<Networking::Client>();
    guest->Init(*_invitingHost, _proxyPort, static_cast<unsigned>(std::max(_mainUserDevice, 0)), false, GameVersion(),
                RosterVersion());
}

void MultiplayerManager::OnServerInitialized() {
    Shared().HasSentUnansweredInvite = true;
    Shared().IsOnlineGame = true;
    onServerInitialized.Raise();
    // The server listens: as far as this platform goes, the session is hosted.
    OnHostSucceeded();
}

void MultiplayerManager::OnPlayerConnected() {
    const std::shared_ptr<Networking::Server> server = Shared().HostConnection;
    if (!server || server->IsTerminating) {
        engine::Network::Get().Disconnect();
        return;
    }
    Shared().HasSentUnansweredInvite = false;
    Shared().IsVersionMismatch = false;
    ClientStarts();
    DisableSending();
    engine::Network::Get().Instantiate(*_multiplayerManagerNVTemplate, engine::kZero, engine::kNoRotation,
                                       engine::ToInt(Group::Default));
    // Players travel as ids, so both games must hold the same database before anything else is said.
    _areVersionsPending = true;
    SendRPC("RPC_CompareVersions", GameVersion(), RosterVersion(), IsRankedGame());
    SendRPC("RPC_CompareVersions", GameVersion(), RosterVersion());
}

void MultiplayerManager::OnConnectedToServer() {
    Shared().HasSentUnansweredInvite = false;
    Shared().IsVersionMismatch = false;
    InviteAcceptedOnIIS = false;
    _isInviteInProcess = false;
    ClientStarts();
    DisableSending();
    // The menus hear of the host once he has shown that he plays the same game and rosters.
    _areVersionsPending = true;
}

void MultiplayerManager::RPC_CompareVersions(int gameVersion, int rosterVersion, bool isRanked) {
    if (!std::exchange(_areVersionsPending, false)) {
        return;
    }
    if (IsGuest()) {
        SendRPC("RPC_CompareVersions", GameVersion(), RosterVersion(), IsRankedGame());
    }
    if (gameVersion != GameVersion() || rosterVersion != RosterVersion()) {
        framework::Log::Error("The peer plays game {0} with rosters {1}, this game is {2} with rosters {3}",
                              gameVersion, rosterVersion, GameVersion(), RosterVersion());
        RefuseVersions();
        return;
    }
    // A friend who types the address of a player looking for a ranked match, or a ranked player whose opponent of
    // the settings hosts a friendly, would each wait on a screen of his own kind for good.
    if (isRanked != IsRankedGame()) {
        framework::Log::Network("The peer looks for a {0} match, this game for a {1} one",
                                isRanked ? "ranked" : "friendly", IsRankedGame() ? "ranked" : "friendly");
        RefuseKind();
        return;
    }
    FinishConnecting();
}

void MultiplayerManager::RPC_CompareVersionsWithoutTheKind(int gameVersion, int rosterVersion) {
    // A game that knows the kind of match says it first, and has been heard by the time these words follow.
    if (!std::exchange(_areVersionsPending, false)) {
        return;
    }
    if (IsGuest()) {
        SendRPC("RPC_CompareVersions", GameVersion(), RosterVersion());
    }
    framework::Log::Error(
        "The peer plays game {0} with rosters {1} and does not say which kind of match it looks for, "
        "this game is {2} with rosters {3}",
        gameVersion, rosterVersion, GameVersion(), RosterVersion());
    RefuseVersions();
}

void MultiplayerManager::RPC_SetOpponentSkillRating(int rating) {
    // A rating from the peer is only believed within the scale.
    const RankedMatch* match = RankedMatch::Installed();
    if (match != nullptr && rating >= SkillRatingCalculator::kMinSR && rating <= SkillRatingCalculator::kMaxSR) {
        match->SetOpponentSkillRating(rating);
    }
}

void MultiplayerManager::FinishConnecting() {
    // The peer plays as the user of the network device, on this side, for as long as the link lasts.
    if (GlobalData::IsValid()) {
        Session::Current().AddGuestUser(Device::NetworkDevice, kNetworkUserName);
    }
    if (const RankedMatch* match = RankedMatch::Installed()) {
        match->SetOpponentSkillRating(0);
    }
    if (IsRankedGame()) {
        SendRPC("RPC_SetOpponentSkillRating", static_cast<int>(MainPlayerSR));
    }
    if (IsHost()) {
        if (Shared().HostConnection) {
            Shared().HostConnection->Start();
        }
        PlayerConnected();
        return;
    }
    DisableInputForLoading(false);
    if (Shared().GuestConnection) {
        Shared().GuestConnection->Start();
    }
    ConnectedToServer();
}

void MultiplayerManager::RefuseVersions() {
    Shared().IsVersionMismatch = true;
    Shared().IsConnected = false;
    DisableInputForLoading(false);
    InputManagerAbstractionLayer::Instance()->SetIsProcessingNetworkError(false);
    DisplayPopUp(ePopupTransition::FriendlyRosterMismatch, true);
    if (IsHost() && Shared().HostConnection) {
        // The host goes on waiting for a guest who has the same game.
        Cleanup();
        engine::Network::Get().DropPeer();
        Shared().HasSentUnansweredInvite = true;
        return;
    }
    StartRoutine(LeaveAfterTheAnswer());
}

engine::Routine MultiplayerManager::LeaveAfterTheAnswer() {
    // The guest's answer tells the host why he goes; a goodbye said at once would overtake it.
    co_await DeliverLastWords();
    StartDestroyConnection();
}

void MultiplayerManager::RefuseKind() {
    Shared().IsConnected = false;
    if (IsHost() && Shared().HostConnection) {
        // Nobody has been told of the guest yet: the host waits on as if he had never come.
        Cleanup();
        engine::Network::Get().DropPeer();
        Shared().HasSentUnansweredInvite = true;
        return;
    }
    DisableInputForLoading(false);
    InputManagerAbstractionLayer::Instance()->SetIsProcessingNetworkError(false);
    DisplayPopUp(IsRankedGame() ? ePopupTransition::FriendlySessionUnavailable : ePopupTransition::FriendlyJoinFailed,
                 true);
    StartRoutine(LeaveAfterTheAnswer());
}

void MultiplayerManager::OnPeerLost() {
    const bool wasAnnounced = !std::exchange(_areVersionsPending, false);
    if (!std::exchange(Shared().IsConnected, false)) {
        return;
    }
    if (!wasAnnounced && IsHost() && Shared().HostConnection) {
        // Nobody was told of a guest who goes before the versions are compared: the host waits on for another.
        Cleanup();
        Shared().HasSentUnansweredInvite = true;
        return;
    }
    StartDestroyConnection();
    onDisconnected.Raise();
}

void MultiplayerManager::OnFailedToConnect(engine::NetworkError error) {
    const std::shared_ptr<Networking::Matching> matching = Shared().matching;
    if (matching && matching->Peer() && Shared().GuestConnection) {
        // The ranked peer of the settings is not hosting: this game hosts for him instead.
        framework::Log::Network("No ranked game at {0}: hosting one", matching->Peer()->ToString());
        Shared().GuestConnection = nullptr;
        matching->SetPeer(std::nullopt);
        Host(static_cast<unsigned>(std::max(_mainUserDevice, 0)), true);
        return;
    }
    InviteAcceptedOnIIS = false;
    _isInviteInProcess = false;
    Shared().IsConnected = false;
    StartDestroyConnection();
    DisableInputForLoading(false);
    Shared().onFailedToConnect.Raise(NetworkConnectionErrorExt::AsGameConnectionError(error));
}

void MultiplayerManager::OnHostFailed(unsigned /*errorCode*/) {
    if (const auto server = std::exchange(Shared().HostConnection, nullptr)) {
        server->Dispose();
    }
    onHostFailed.Raise();
}

void MultiplayerManager::DispatchOnFailedToJoin(ConnectionError errorCode) {
    InviteAcceptedOnIIS = false;
    _isInviteInProcess = false;
    onFailedToJoin.Raise(errorCode);
}

void MultiplayerManager::ClientStarts() {
    Shared().IsOnlineGame = true;
    Shared().IsConnected = true;
}

void MultiplayerManager::OnAddNewUser(User& user, bool isMainUser) {
    if (isMainUser) {
        _mainUserDevice = engine::ToInt(user.Device());
    }
}

void MultiplayerManager::OnSessionEnded() {
    ResetOnlineGameFlag();
    _mainUserDevice = -1;
}

void MultiplayerManager::CheckForMainUserSignedInOnline() {
    if (_mainUserDevice == -1) {
        return;
    }
    const SessionPlatform* platform = SessionPlatform::Installed();
    const bool isSignedIn =
        platform != nullptr && platform->IsUserSignedIn(static_cast<unsigned>(_mainUserDevice), true);
    if (isSignedIn == std::exchange(Shared().IsMainUserSignedInOnline, isSignedIn)) {
        return;
    }
    if (!isSignedIn) {
        StartDestroyConnection();
    }
    Shared().OnMainUserSignedInOnline.Raise(isSignedIn);
}

void MultiplayerManager::DisplayPopUp(ePopupTransition popup, bool forceRosterSelection, bool initialRosterCheck) {
    Shared().OnDisplayPopup.Raise(popup, Device::Invalid, forceRosterSelection, initialRosterCheck);
}

void MultiplayerManager::DisableInputForLoading(bool disable) {
    InputManagerAbstractionLayer::Instance()->SetInputsEnabled(!disable);
    const SessionScreens* screens = SessionScreens::Installed();
    if (screens != nullptr && disable) {
        screens->ShowLoadingIcon();
    } else if (screens != nullptr) {
        screens->HideLoadingIcon();
    }
}

void MultiplayerManager::ShowOpponentProfileCard() {
    const SessionScreens* screens = SessionScreens::Installed();
    const Device device = screens != nullptr ? screens->PrimaryDevice() : Device::Invalid;
    ShowProfileCard(device, GetOpponentID(device));
}

void MultiplayerManager::DebugMenuHost() {
    framework::Log::Network("Debug Host");
    HostFriendlyMatch();
}

void MultiplayerManager::DebugMenuRankedMatch() {
    StartRankedMatch(0, SkillRatingCalculator::kMinSR, SkillRatingCalculator::kMaxSR);
}

void MultiplayerManager::DebugMenuSetDefaultSR() {
    MainPlayerSR = SkillRatingCalculator::kInitialSR;
}

}  // namespace game
