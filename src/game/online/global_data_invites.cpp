// The members of the global data that follow the multiplayer manager: the invitations and connections that happen while
// no menu listens. They stand with the peer they hear, so that the record itself stays on the records floor.

#include <utility>

#include "game/boot/records/global_data.h"
#include "game/online/connection_error.h"
#include "game/online/multiplayer_manager.h"

namespace game {

bool GlobalData::HasReceivedOutgameInvite() {
    MultiplayerManager::Shared().onInviteAccepted.Remove(this, &GlobalData::OnInviteAcceptedOnBoot);
    return _hasOutgameInvite;
}

void GlobalData::StartIngameMultiplayerListening() {
    if (std::exchange(_isListening, true)) {
        return;
    }
    ResetIngameMultiplayerFlags();
    MultiplayerManager& manager = MultiplayerManager::Get();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    _inGameInviteEvents.Add(shared.onInviteAccepted, this, &GlobalData::OnInGameInviteAccepted);
    _inGameInviteEvents.Add(manager.onConnectedToServer, this, &GlobalData::OnInGameConnectedToServer);
    _inGameInviteEvents.Add(manager.onPlayerConnected, this, &GlobalData::OnInGamePlayerConnected);
    const auto connectionFailed = [this](ConnectionError /*error*/) { _inGameNews.connectionFailed = true; };
    _inGameInviteEvents.Add(manager.onFailedToJoin, this, connectionFailed);
    _inGameInviteEvents.Add(shared.onFailedToConnect, this, connectionFailed);
    shared.AutoJoin = false;
    ResetDisconnectionType();
}

void GlobalData::StopIngameMultiplayerListening() {
    _isListening = false;
    MultiplayerManager& manager = MultiplayerManager::Get();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    manager.SetSkipBarrier(false);
    _inGameInviteEvents.Clear();
    shared.AutoJoin = true;
    ResetDisconnectionType();
}

void GlobalData::OnInGameConnectedToServer() {
    _inGameNews.connectedToServer = true;
    if (_isListening) {
        MultiplayerManager::Get().SetSkipBarrier(true);
    }
}

}  // namespace game
