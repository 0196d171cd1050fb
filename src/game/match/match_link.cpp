#include "game/match/match_link.h"

#include "engine/core/lifetime/trackable.h"
#include "engine/core/time/clocks.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"
#include "game/online/state_sync_network_view.h"

namespace game {

bool MatchLink::IsConnected() {
    return MultiplayerManager::IsConnected();
}

bool MatchLink::IsOnlineGame() {
    return MultiplayerManager::IsOnlineGame();
}

bool MatchLink::SkipsBarriers() {
    return MultiplayerManager::Get().SkipBarrier();
}

void MatchLink::OpenBarrier(Barrier barrier, const engine::Trackable& owner, std::function<void()> onComplete) {
    MultiplayerManager::NewBarrier(barrier, engine::Bind(&owner, std::move(onComplete)));
}

void MatchLink::SendToMatch(std::string_view name, const engine::RemoteArguments& arguments) {
    RPCManager::SendRPC(*BallGameModel::Instance()->GetComponent<engine::NetworkView>(), eRPCType::BallGameModel, name,
                        engine::RemoteCallMode::Others, arguments);
}

void MatchLink::SendToSession(std::string_view name, const engine::RemoteArguments& arguments) {
    MultiplayerManager::SendPackedRPC(name, engine::RemoteCallMode::Others, arguments);
}

void MatchLink::GenerateViewIds(bool isObserver) {
    engine::Network& network = engine::Network::Get();
    if (isObserver) {
        MultiplayerManager::SendRPCToAll("RPC_SetInputSyncViewID", network.AllocateViewId());
        return;
    }
    const engine::NetworkViewId match = network.AllocateViewId();
    const engine::NetworkViewId camera = network.AllocateViewId();
    const engine::NetworkViewId audio = network.AllocateViewId();
    const engine::NetworkViewId state = network.AllocateViewId();
    MultiplayerManager::SendRPCToAll("RPC_SetNetworkViewIDs", match, camera, audio, state);
}

void MatchLink::ClearStreamViews() {
    MultiplayerManager::Get().StateSyncNetworkView().ClearNetworkView();
    MultiplayerManager::Get().InputSyncNetworkView().ClearNetworkView();
}

void MatchLink::AddToStateStream(IStateSyncedObject& object) {
    MultiplayerManager::Get().StateSyncNetworkView().AddStateSyncedObject(object);
}

void MatchLink::RemoveFromStateStream(IStateSyncedObject& object) {
    if (MultiplayerManager::IsValid()) {
        MultiplayerManager::Get().StateSyncNetworkView().RemoveStateSyncedObject(object);
    }
}

float MatchLink::StreamInterval() {
    return std::max(StateSyncNetworkView::AverageLatency(), engine::Time::RealDelta());
}

void MatchLink::BookResult(bool isLocalHome, int homeRuns, int awayRuns) {
    if (MultiplayerManager::IsValid()) {
        MultiplayerManager::Instance()->BookRankedResult(isLocalHome, homeRuns, awayRuns);
    }
}

void MatchLink::CloseAfterGameOver() {
    MultiplayerManager::Get().StartDestroyConnection();
}

}  // namespace game
