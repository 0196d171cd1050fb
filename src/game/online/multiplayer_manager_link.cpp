// The multiplayer manager's link: which end of it this device holds, whether the match is ranked, the game's version
// that it tells the peer, and the ending of every connection. They read only the network, the connections and the
// records, so the match, the screens and the session may each call them; the views of the match, the camera and the
// sound, which the session gave their ids, are let go through the views that it installs (SessionViews).

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/session_views.h"
#include "game/online/state_sync_network_view.h"
#include "game/save/session.h"

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const SessionViews* g_sessionViews = nullptr;

}  // namespace

void SessionViews::Install(const SessionViews* views) {
    g_sessionViews = views;
}

const SessionViews* SessionViews::Installed() {
    return g_sessionViews;
}

bool MultiplayerManager::IsHost() {
    return engine::Network::Get().IsServer();
}

bool MultiplayerManager::IsDeliveringToPeer() {
    return engine::Network::Get().IsDelivering();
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
    if (GlobalData::IsValid()) {
        Session::Current().RemoveGuestUser(Device::NetworkDevice);
    }
    Shared().IsConnected = false;
    Shared().HasSentUnansweredInvite = false;
    _earlyNotices.clear();
    if (const SessionViews* views = SessionViews::Installed()) {
        views->Unset();
    }
    _stateSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetStateSyncID);
    _inputSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetInputSyncID);
    _view->SetViewId({});
    engine::Destroy(_multiplayerManagerNVInstance.Get());
}

}  // namespace game
