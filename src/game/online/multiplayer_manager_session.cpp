#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/audio/audio_scripts.h"
#include "game/boot/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/ball_game_model.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/skill_rating.h"
#include "game/online/state_sync_network_view.h"
#include "game/platform/core.h"
#include "game/platform/downloads/roster_info.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"

namespace game {

bool MultiplayerManager::IsHost() {
    return engine::Network::Get().IsServer();
}

bool MultiplayerManager::IsGuest() {
    return engine::Network::Get().IsClient();
}

bool MultiplayerManager::IsRankedGame() {
    if (IsHost() && Shared().HostConnection) {
        return Shared().HostConnection->Ranked;
    }
    return IsGuest() && Shared().GuestConnection && Shared().GuestConnection->Ranked;
}

int MultiplayerManager::GameVersion() {
    return GlobalData::IsValid() ? GlobalData::Instance()->GameVersion() : 0;
}

int MultiplayerManager::RosterVersion() {
    return GlobalData::IsValid() ? GameContentAcessibilityManager::Instance().RosterVersion() : 0;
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
}

void MultiplayerManager::JoinSession() {
    // TODO(online-play): join the host of the accepted invitation.
}

void MultiplayerManager::OnInviteAccepted() {
    // TODO(online-play): complete the invitation.
}

void MultiplayerManager::StartDestroyConnection() {
    StartRoutine(TerminateHostingProcess());
}

engine::Routine MultiplayerManager::TerminateHostingProcess() {
    while (_processingStopRoutine) {
        co_await engine::NextFrame();
    }
    _processingStopRoutine = true;
    co_await engine::Until(&AreConnectionsIdle);
    EndingConnections();
    co_await engine::Until(&AreConnectionsIdle);
    DisposingConnections();
    _processingStopRoutine = false;
}

std::vector<std::shared_ptr<Networking::Connection>> MultiplayerManager::Connections() {
    std::vector<std::shared_ptr<Networking::Connection>> all{Shared().matching, Shared().HostConnection,
                                                             Shared().GuestConnection};
    std::erase(all, nullptr);
    return all;
}

bool MultiplayerManager::AreConnectionsIdle() {
    return std::ranges::all_of(Connections(), &Networking::Connection::IsIdle);
}

void MultiplayerManager::EndingConnections() {
    for (const auto& connection : Connections()) {
        connection->End();
    }
    Cleanup();
    engine::Network::Get().Disconnect();
}

void MultiplayerManager::DisposingConnections() {
    for (const auto& connection : Connections()) {
        connection->Dispose();
    }
    Shared().matching = nullptr;
    Shared().HostConnection = nullptr;
    Shared().GuestConnection = nullptr;
    DisableSending();
}

void MultiplayerManager::Cleanup() {
    DisableSending();
    Shared().IsConnected = false;
    Shared().HasSentUnansweredInvite = false;
    _earlyNotices.clear();
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->UnsetNetworkViewID();
    }
    if (CameraManager::IsValid()) {
        CameraManager::Instance()->UnsetNetworkViewID();
    }
    if (AudioScripts::IsValid()) {
        AudioScripts::Instance()->UnsetNetworkViewID();
    }
    _stateSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetStateSyncID);
    _inputSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetInputSyncID);
    _view->SetViewId({});
    engine::Destroy(_multiplayerManagerNVInstance.Get());
}

void MultiplayerManager::OnServerInitialized() {
    Shared().HasSentUnansweredInvite = true;
    Shared().IsOnlineGame = true;
    onServerInitialized.Raise();
}

void MultiplayerManager::OnPlayerConnected() {
    const std::shared_ptr<Networking::Server> server = Shared().HostConnection;
    if (!server || server->IsTerminating) {
        engine::Network::Get().Disconnect();
        return;
    }
    Shared().HasSentUnansweredInvite = false;
    ClientStarts();
    DisableSending();
    engine::Network::Get().Instantiate(*_multiplayerManagerNVTemplate, engine::kZero, engine::kNoRotation,
                                       engine::ToInt(Group::Default));
    server->Start();
    PlayerConnected();
}

void MultiplayerManager::OnConnectedToServer() {
    Shared().HasSentUnansweredInvite = false;
    InviteAcceptedOnIIS = false;
    _isInviteInProcess = false;
    ClientStarts();
    DisableSending();
    if (Shared().GuestConnection) {
        Shared().GuestConnection->Start();
    }
    ConnectedToServer();
}

void MultiplayerManager::OnPeerLost() {
    if (std::exchange(Shared().IsConnected, false)) {
        StartDestroyConnection();
        onDisconnected.Raise();
    }
}

void MultiplayerManager::OnFailedToConnect(engine::NetworkError error) {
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
    const bool isSignedIn = Core::IsUserSignedIn(static_cast<unsigned>(_mainUserDevice), true);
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
    IndependantMenuView* overlay = App::V().IndependentMV();
    if (overlay != nullptr && disable) {
        overlay->ShowLoadingIcon(kLoadingIconId, IndependantMenuView::LoadingIconStatus::LOADING);
    } else if (overlay != nullptr) {
        overlay->HideLoadingIcon(kLoadingIconId);
    }
}

void MultiplayerManager::ShowOpponentProfileCard() {
    const Device device = App::M().Device().Primary();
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
