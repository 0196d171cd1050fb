#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "framework/core/device.h"
#include "framework/core/singleton.h"
#include "game/online/barrier_id.h"
#include "game/online/connection_error.h"
#include "game/online/peer_address.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Template;
}  // namespace engine

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

namespace Networking {
class Client;
class Connection;
class Matching;
class Server;
}  // namespace Networking

class GlobalData;
class NetworkInput;
class Session;
class StateSyncNetworkView;
class User;

/// The link to the other device of an online match: the session, the remote calls of the menus, and the barriers
/// that keep both devices in step. Offline matches pass the barriers too. Its source is split by topic.
class MultiplayerManager : public framework::ManagerSingleton<MultiplayerManager> {
    ENGINE_DESCRIBED(MultiplayerManager);

public:
    using BarrierId = game::BarrierId;
    using Device = framework::Device;

    enum class Group { Default, Game, Camera, Audio, StateSync, InputSync };

    /// What is known of the session without the object.
    struct SharedState {
        bool IsOnlineGame = false;
        bool IsConnected = false;
        bool HasSentUnansweredInvite = false;
        bool IsMainUserSignedInOnline = false;
        bool AutoJoin = true;
        bool CanJoin = false;
        /// The local user is quitting a friendly match.
        bool IsQuitting = false;
        bool PendingInvite = false;
        bool InviteFromWithinSession = false;
        /// The peer's game or roster is not this one's: the match cannot be played.
        bool IsVersionMismatch = false;
        std::shared_ptr<Networking::Server> HostConnection;
        std::shared_ptr<Networking::Client> GuestConnection;
        std::shared_ptr<Networking::Matching> matching;
        /// The screen that listens to the session.
        engine::Ref<framework::GFContextComponent> CurrentContextComponent;

        engine::Event<ConnectionError> onFailedToConnect;
        engine::Event<> onInviteAccepted;
        engine::Event<> onNewInviteAccepted;
        engine::Event<bool> OnMainUserSignedInOnline;
        engine::Event<> onMainUserChangeRequired;
        /// The popup, the device, whether to force the choice of a roster, and whether this is the first check.
        engine::Event<ePopupTransition, Device, bool, bool> OnDisplayPopup;
    };

    static constexpr int MAX_PLAYERS = 2;
    /// On the command line, before the address of the game to join.
    static constexpr const char* kJoinArgument = "--join";
    static constexpr const char* kToggleEnableRPCs = "Toggle enable RPCs";
    static constexpr const char* kLoadingIconId = "DISABLE_INPUT_FOR_LOADING_ICON_TASK_ID";

    /// The manager, which is made from online/multiplayer_manager.json if it is not there yet.
    static MultiplayerManager& Get();
    static SharedState& Shared() { return engine::Global<SharedState>(); }

    static bool IsOnlineGame() { return Shared().IsOnlineGame; }
    static bool IsConnected() { return Shared().IsConnected; }
    /// The peer is linked and has shown that he plays the same game, rosters and kind of match: the screens hear of
    /// him from then on, and only a peer they have heard of can be lost to them.
    static bool IsPeerAnnounced() { return IsConnected() && IsValid() && !Instance()->_areVersionsPending; }
    static bool IsHost();
    static bool IsGuest();
    /// A message sent to the peer is not yet known to have reached him.
    static bool IsDeliveringToPeer();
    static bool IsRankedGame();
    static bool HasConnection() { return Shared().HostConnection || Shared().GuestConnection; }
    static bool IsMainUserChangeRequired() { return false; }
    static int GameVersion();
    static int RosterVersion();
    static void ResetOnlineGameFlag() { Shared().IsOnlineGame = false; }

    // Barriers.
    /// Calls back in a later pass of the manager, once the peer has opened the same barrier or is not needed. Wrap
    /// the callback in `engine::Bind` unless its object is sure to last.
    static void NewBarrier(BarrierId id, std::function<void()> onComplete);
    void CancelBarrier(BarrierId id);
    /// While it is set, barriers complete without the peer.
    bool SkipBarrier() const { return _skipBarrier; }
    void SetSkipBarrier(bool skip) { _skipBarrier = skip; }
    /// The barriers and the peer's early notices as the frame began.
    int BarriersCount() const { return _barriersCount; }
    void UpdateBarriers();
    void RPC_Barrier_OnPeerIsReady(BarrierId barrierId);
    /// Tells the peer that this side has opened the barrier; nothing goes out without a link.
    static void SendRPC_Barrier_OnPeerIsReady(engine::RemoteCallMode mode, BarrierId barrierId);

    // Remote calls.
    /// Calls a method of the peer's manager; false when there is no peer.
    template <class... Args>
    static bool SendRPC(std::string_view name, const Args&... args) {
        return SendPackedRPC(name, engine::RemoteCallMode::Others, engine::MakeRemoteArguments(args...));
    }
    /// The same, and runs it here too.
    template <class... Args>
    static bool SendRPCToAll(std::string_view name, const Args&... args) {
        return SendPackedRPC(name, engine::RemoteCallMode::All, engine::MakeRemoteArguments(args...));
    }
    static bool SendPackedRPC(std::string_view name, engine::RemoteCallMode mode, engine::RemoteArguments arguments);
    static void EnableSending(Group group);
    static void DisableSending();
    void ToggleEnableRPCs();
    void RPC_SetNetworkViewIDs(engine::NetworkViewId game, engine::NetworkViewId camera, engine::NetworkViewId audio,
                               engine::NetworkViewId state);
    void RPC_SetInputSyncViewID(engine::NetworkViewId input);
    /// Tells the peer which device the local user holds.
    static void SyncControllerInput(Device device) { SendRPC("RPC_SyncClientServerControllerData", device); }
    void RPC_SyncClientServerControllerData(int deviceId);
    /// Each side tells the other its game and roster versions, and whether it plays a ranked or a friendly match, as
    /// they connect; the guest answers the host.
    void RPC_CompareVersions(int gameVersion, int rosterVersion, bool isRanked);
    /// The same words without the kind of match, as the games of version 1 say them and understand nothing else: the
    /// host says them after its own, so that such a guest hears that the games differ, and a guest answers a host
    /// who says only these in the same words. A game that says only these is sent away as of another version.
    void RPC_CompareVersionsWithoutTheKind(int gameVersion, int rosterVersion);

    game::StateSyncNetworkView& StateSyncNetworkView() const { return *_stateSyncNetworkView; }
    game::StateSyncNetworkView& InputSyncNetworkView() const { return *_inputSyncNetworkView; }
    game::NetworkInput& NetworkInput() const { return *_networkInput; }
    engine::NetworkView& View() const { return *_view; }
    void SetManagerNV(engine::Node* relay) { _multiplayerManagerNVInstance = relay; }

    // The session.
    void HostFriendlyMatch();
    void HostRankedMatch();
    void StartRankedMatch(unsigned userIndex, unsigned minSr, unsigned maxSr);
    void StopFriendlyMatch() { StartDestroyConnection(); }
    void StopRankedMatch() { StartDestroyConnection(); }
    void StartDestroyConnection();
    /// Before this side ends the link on purpose: only what it has said still goes out, and the routine ends once the
    /// peer has it, or after a few seconds. A goodbye that comes with unread messages makes the peer's end of the link
    /// drop them, and he would see the link lost rather than why this side left.
    static engine::Routine DeliverLastWords();
    engine::Routine TerminateHostingProcess();
    void Host(unsigned userIndex, bool ranked);
    void SetHostTerminating();
    void JoinSession();
    /// An invitation to the match hosted at this address, as a person gives it on the join screen or the command line.
    void AcceptInvitation(const PeerAddress& host);
    /// Once, on the first main menu: the address given with --join on the command line.
    void TakeCommandLineInvitation();
    void KillJoiningProcess();
    static bool IsAlreadyInALobbyAsGuest();
    void ClearInviteUserIndex() {}
    void CheckForMainUserSignedInOnline();
    bool ProcessingStopRoutine() const { return _processingStopRoutine; }
    bool IsInviteInProcess() const { return _isInviteInProcess; }
    int MainUserDevice() const { return _mainUserDevice; }
    void ConnectedToServer() const { onConnectedToServer.Raise(); }
    void PlayerConnected() const { onPlayerConnected.Raise(); }

    /// Shows a popup on whichever screen is listening.
    static void DisplayPopUp(ePopupTransition popup, bool forceRosterSelection = false,
                             bool initialRosterCheck = false);
    static void DisableInputForLoading(bool disable);

    // This platform has no profile cards.
    static void ShowProfileCard(Device /*device*/, const std::string& /*opponentId*/) {}
    static void ShowOpponentProfileCard();
    static std::string GetOpponentID(Device /*device*/) { return {}; }

    // What a session service reports.
    void OnHostSucceeded() const { onHostConnected.Raise(); }
    void OnHostFailed(unsigned errorCode);
    void DispatchOnFailedToJoin(ConnectionError errorCode);
    void OnFailedToMatch(int /*errorCode*/) { StartDestroyConnection(); }
    void OnInviteSent() { Shared().IsOnlineGame = true; }
    void ClientStarts();

    // Ranked matches.
    /// Where this player's rating is kept between runs.
    static constexpr const char* kSkillRatingSetting = "SkillRating";
    /// Moves both players' ratings by the result of a ranked match; each device books its own end of the match.
    void BookRankedResult(bool isLocalHome, int homeRuns, int awayRuns);
    void RPC_SetOpponentSkillRating(int rating);

    // For the debug page.
    void DebugMenuJoin() {}
    void DebugMenuHost();
    void DebugMenuRankedMatch();
    void DebugMenuSetDefaultSR();

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

    engine::Event<> onServerInitialized;
    engine::Event<> onConnectedToServer;
    engine::Event<> onPlayerConnected;
    engine::Event<> onDisconnected;
    engine::Event<> onHostConnected;
    engine::Event<> onHostFailed;
    engine::Event<ConnectionError> onFailedToJoin;

    /// The offence event, the runners on base, and whether the batter has swung.
    engine::Event<int, int, bool> onOffenseEventUpdate;
    engine::Event<> onOpponentClosePauseMenu;
    /// Whether he is choosing a pitcher.
    engine::Event<bool> onOpponentTransitFromPauseToPlayerSubstitution;
    engine::Event<> onOpponentQuitGame;
    engine::Event<int> onRankedOpponentTimerUpdate;
    engine::Event<> onRankedOpponentTimerOver;

    unsigned MainPlayerSR = 0;
    bool IsProcessingJoin = false;
    /// An invitation was accepted on the start screen.
    bool InviteAcceptedOnIIS = false;
    bool IsInviteDuringOnlineLobby = false;
    bool hasUpdatedRoster = false;
    bool skipIntroCutscene = false;

protected:
    void Init() override;
    void DoDestroy() override;

private:
    /// One open meeting point.
    struct Barrier {
        static constexpr float ExpireDelta = 120.0f;

        BarrierId id;
        std::function<void()> Complete;
        float Time = 0.0f;
        bool IsPeerReady = false;
        bool HasExpired = false;
        bool IsOver = false;
    };

    void OpenBarrier(BarrierId id, std::function<void()> onComplete);
    void UpdateBarrier(Barrier& barrier);

    engine::Routine HostMatch(bool ranked);
    engine::Routine FindOpponent(unsigned userIndex, unsigned minSr, unsigned maxSr);
    static std::vector<std::shared_ptr<Networking::Connection>> Connections();
    static bool AreConnectionsIdle();
    void EndingConnections();
    void DisposingConnections();
    void Cleanup();
    /// Follows the session of local users: who the main user is, and when the session ends.
    void ListenToSession(GlobalData& owner, Session& session);
    void OnAddNewUser(User& user, bool isMainUser);
    void OnSessionEnded();
    void OnInviteAccepted();
    void OnServerInitialized();
    void OnPlayerConnected();
    void OnConnectedToServer();
    void OnPeerLost();
    void OnFailedToConnect(engine::NetworkError error);
    engine::Routine InvitationRoutine();
    void CommonOnInviteAcceptedFlow();
    void RosterUpdateCallback();
    void CompleteCommonOnInviteAcceptedFlow();
    void AbandonInvitation();
    engine::Routine JoinRoutine();
    void ConnectToInvitingHost();
    void FinishConnecting();
    void RefuseVersions();
    /// A guest who refuses the host's game leaves once his answer has reached the host.
    engine::Routine LeaveAfterTheAnswer();
    /// The peer looks for a match of the other kind: the host waits on for another guest, the guest is told that
    /// there is no such match to join.
    void RefuseKind();

    std::shared_ptr<engine::Template> _multiplayerManagerNVTemplate;
    engine::Ref<game::StateSyncNetworkView> _stateSyncNetworkView;
    engine::Ref<game::StateSyncNetworkView> _inputSyncNetworkView;
    engine::Ref<game::NetworkInput> _networkInput;
    engine::Ref<engine::NetworkView> _view;
    engine::Ref<engine::Node> _multiplayerManagerNVInstance;
    /// The guest's port. Not read.
    int _clientPort = 25200;
    /// The host's port; a configured address may give another.
    int _enginePort = 25000;
    /// The port of the relay between the two peers.
    int _proxyPort = 27000;

    /// In the order of opening.
    std::vector<std::shared_ptr<Barrier>> _barriers;
    /// How often the peer has opened each barrier ahead of this device.
    std::map<BarrierId, int> _earlyNotices;
    int _barriersCount = 0;
    bool _skipBarrier = false;
    int _mainUserDevice = -1;
    bool _processingStopRoutine = false;
    bool _isInviteInProcess = false;
    /// Where the accepted invitation leads.
    std::optional<PeerAddress> _invitingHost;
    bool _hasTakenCommandLineInvitation = false;
    /// The peer is linked but has not yet shown that it plays the same game and rosters.
    bool _areVersionsPending = false;
    engine::RoutineHandle _joinRoutine;
};

}  // namespace game
