// What the peer does for the global data beneath it: the global data hears the invitations and connections that happen
// while no menu listens through the multiplayer manager, and sets the manager's automatic joining and barrier skipping.

#include "engine/core/lifetime/subscriptions.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/global_data_peer.h"
#include "game/online/connection_error.h"
#include "game/online/multiplayer_manager.h"

namespace game {
namespace {

class PeerOfTheGlobalData final : public GlobalDataPeer {
public:
    void HearBootInvite(GlobalData& data, bool hear) const override {
        engine::Event<>& accepted = MultiplayerManager::Shared().onInviteAccepted;
        if (hear) {
            accepted.Add(&data, &GlobalData::OnInviteAcceptedOnBoot);
        } else {
            accepted.Remove(&data, &GlobalData::OnInviteAcceptedOnBoot);
        }
    }

    void HearMatchNews(GlobalData& data, engine::Subscriptions& events) const override {
        MultiplayerManager& manager = MultiplayerManager::Get();
        MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
        events.Add(shared.onInviteAccepted, &data, &GlobalData::OnInGameInviteAccepted);
        events.Add(manager.onConnectedToServer, &data, &GlobalData::OnInGameConnectedToServer);
        events.Add(manager.onPlayerConnected, &data, &GlobalData::OnInGamePlayerConnected);
        const auto connectionFailed = [&data](ConnectionError /*error*/) { data.OnInGameConnectionFailed(); };
        events.Add(manager.onFailedToJoin, &data, connectionFailed);
        events.Add(shared.onFailedToConnect, &data, connectionFailed);
    }

    void SetAutoJoin(bool on) const override { MultiplayerManager::Shared().AutoJoin = on; }

    void SetSkipBarrier(bool skip) const override { MultiplayerManager::Get().SetSkipBarrier(skip); }
};

constinit const PeerOfTheGlobalData g_peerOfTheGlobalData;
[[maybe_unused]] const bool kPeerOfTheGlobalDataInstalled = (GlobalDataPeer::Install(&g_peerOfTheGlobalData), true);

}  // namespace
}  // namespace game
