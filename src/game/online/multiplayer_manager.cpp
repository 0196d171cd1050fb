#include "game/online/multiplayer_manager.h"

#include <algorithm>
#include <set>

#include "engine/assets/template.h"
#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/global_data_events.h"
#include "game/online/connection.h"
#include "game/online/network_input.h"
#include "game/online/rpc_manager.h"
#include "game/online/skill_rating.h"
#include "game/online/state_sync_network_view.h"
#include "game/save/session.h"

namespace game {

/// The object that the host creates on both devices, so that their managers share the id of its view.
class MultiplayerManagerNV : public engine::Component, public engine::NetworkInstantiateListener {
    ENGINE_DESCRIBED(MultiplayerManagerNV);

public:
    void OnNetworkInstantiate() override {
        // Only the host makes the relay: one that a guest sends would take the session's view from its owner.
        if (!GetComponent<engine::NetworkView>()->IsMine() && MultiplayerManager::IsHost()) {
            engine::Destroy(&GetNode());
            return;
        }
        MultiplayerManager& manager = MultiplayerManager::Get();
        manager.View().SetViewId(GetComponent<engine::NetworkView>()->ViewId());
        GetNode().SetParent(&manager.GetNode());
        manager.SetManagerNV(&GetNode());
    }
};

ENGINE_TYPE(MultiplayerManagerNV, engine::Component) {}

ENGINE_TYPE(MultiplayerManager, engine::Component) {
    ENGINE_FIELD(_multiplayerManagerNVTemplate);
    ENGINE_FIELD(_stateSyncNetworkView);
    ENGINE_FIELD(_inputSyncNetworkView);
    ENGINE_FIELD(_networkInput);
    ENGINE_FIELD(_view);
    ENGINE_FIELD(_clientPort);
    ENGINE_FIELD(_enginePort);
    ENGINE_FIELD(_proxyPort);
    ENGINE_DEBUG_FIELD(_barriersCount).Inspect("Barriers");
    type.Method("DebugMenuJoin", &MultiplayerManager::DebugMenuJoin).Invoke("Join");
    type.Method("DebugMenuHost", &MultiplayerManager::DebugMenuHost).Invoke("Host");
    type.Method("DebugMenuRankedMatch", &MultiplayerManager::DebugMenuRankedMatch).Invoke("Ranked Match");
    type.Method("DebugMenuSetDefaultSR", &MultiplayerManager::DebugMenuSetDefaultSR).Invoke("Set Default SR");
    type.Method("ToggleEnableRPCs", &MultiplayerManager::ToggleEnableRPCs).Invoke(kToggleEnableRPCs, true);
    type.Method("RPC_Barrier_OnPeerIsReady", &MultiplayerManager::RPC_Barrier_OnPeerIsReady);
    type.Method("RPC_SetNetworkViewIDs", &MultiplayerManager::RPC_SetNetworkViewIDs);
    type.Method("RPC_SetInputSyncViewID", &MultiplayerManager::RPC_SetInputSyncViewID);
    type.Method("RPC_SyncClientServerControllerData", &MultiplayerManager::RPC_SyncClientServerControllerData);
    type.Method("RPC_CompareVersions", &MultiplayerManager::RPC_CompareVersions);
    type.Method("RPC_CompareVersions", &MultiplayerManager::RPC_CompareVersionsWithoutTheKind);
    type.Method("RPC_SetOpponentSkillRating", &MultiplayerManager::RPC_SetOpponentSkillRating);
    // The calls of the menus and the match screens are taken by the components beside this one on its view.
}

MultiplayerManager& MultiplayerManager::Get() {
    if (!IsValid()) {
        engine::InstantiateTemplate("online/multiplayer_manager.json");
    }
    return *Instance();
}

void MultiplayerManager::Init() {
    engine::KeepAcrossLoads(GetNode());
    _enginePort = PeerAddress::ConfiguredPort();
    MainPlayerSR = static_cast<unsigned>(
        std::max(engine::Global<engine::Settings>().GetInt(kSkillRatingSetting, SkillRatingCalculator::kInitialSR),
                 SkillRatingCalculator::kMinSR));
    _stateSyncNetworkView->SetGroup(engine::ToInt(Group::StateSync));
    _inputSyncNetworkView->SetGroup(engine::ToInt(Group::InputSync));
    if (GlobalData::IsValid()) {
        ListenToSession(*GlobalData::Instance(), Session::Current());
    } else {
        // At boot the manager is made before the global data, whose session it hears of as it is made: otherwise it
        // would never learn who the main user is, and the watch on his sign-in would never run.
        OnGlobalDataSessionMade().Add(this, &MultiplayerManager::ListenToSession);
    }
    engine::Network& network = engine::Network::Get();
    network.OnServerStarted.Add(this, &MultiplayerManager::OnServerInitialized);
    network.OnPeerConnected.Add(this, &MultiplayerManager::OnPlayerConnected);
    network.OnPeerDisconnected.Add(this, &MultiplayerManager::OnPeerLost);
    network.OnConnectedToServer.Add(this, &MultiplayerManager::OnConnectedToServer);
    network.OnDisconnected.Add(this, [this](engine::NetworkDisconnection /*how*/) { OnPeerLost(); });
    network.OnFailedToConnect.Add(this, &MultiplayerManager::OnFailedToConnect);
    if (GlobalData::IsValid()) {
        GlobalData::Instance()->CreateNetworkDebugMenu();
    }
}

void MultiplayerManager::ListenToSession(GlobalData& /*owner*/, Session& session) {
    session.OnNewAddUser.Add(this, &MultiplayerManager::OnAddNewUser);
    session.OnSessionEnded.Add(this, &MultiplayerManager::OnSessionEnded);
    Shared().onMainUserChangeRequired.Add(&session, &Session::OnMainUserChangeRequired);
}

void MultiplayerManager::NewBarrier(BarrierId id, std::function<void()> onComplete) {
    Get().OpenBarrier(id, std::move(onComplete));
}

void MultiplayerManager::OpenBarrier(BarrierId id, std::function<void()> onComplete) {
    const auto notices = _earlyNotices.find(id);
    const bool isPeerAhead = notices != _earlyNotices.end();
    if (isPeerAhead && --notices->second == 0) {
        _earlyNotices.erase(notices);
    }
    _barriers.push_back(std::make_shared<Barrier>(
        Barrier{id, std::move(onComplete), engine::Time::Real(), isPeerAhead || !IsOnlineGame()}));
    if (IsOnlineGame() && !_skipBarrier) {
        SendRPC_Barrier_OnPeerIsReady(engine::RemoteCallMode::Others, id);
    }
}

void MultiplayerManager::SendRPC_Barrier_OnPeerIsReady(engine::RemoteCallMode mode, BarrierId barrierId) {
    SendPackedRPC("RPC_Barrier_OnPeerIsReady", mode, engine::MakeRemoteArguments(barrierId));
}

void MultiplayerManager::CancelBarrier(BarrierId id) {
    _earlyNotices.erase(id);
    for (const auto& barrier : _barriers) {
        barrier->IsOver = barrier->IsOver || barrier->id == id;
    }
}

void MultiplayerManager::RPC_Barrier_OnPeerIsReady(BarrierId barrierId) {
    // Each notice answers one opening, so one for the next use of an id is never taken for a repeat of the last.
    const auto waiting = std::ranges::find_if(_barriers, [&](const auto& barrier) {
        return barrier->id == barrierId && !barrier->IsPeerReady && !barrier->IsOver;
    });
    if (waiting != _barriers.end()) {
        (*waiting)->IsPeerReady = true;
    } else {
        ++_earlyNotices[barrierId];
    }
}

void MultiplayerManager::UpdateBarriers() {
    // What a handler opens waits for the next pass, unless the peer was there first: then the two sides are already
    // in step, and it may pass at once.
    std::set<BarrierId> reachedByThePeer;
    for (const auto& notice : _earlyNotices) {
        reachedByThePeer.insert(notice.first);
    }
    const std::size_t count = _barriers.size();
    for (std::size_t i = 0; i < _barriers.size(); ++i) {
        // A handler may open more barriers, which moves the list but not the barrier.
        const std::shared_ptr<Barrier> barrier = _barriers[i];
        if (i < count || reachedByThePeer.contains(barrier->id)) {
            UpdateBarrier(*barrier);
        }
    }
    std::erase_if(_barriers, [](const auto& barrier) { return barrier->IsOver; });
}

void MultiplayerManager::UpdateBarrier(Barrier& barrier) {
    if (barrier.IsOver) {
        return;
    }
    if (barrier.HasExpired) {
        // Found expired on the last pass, its handler not run through: it goes now, and a notice of the peer's that
        // came since was for this opening and goes with it.
        barrier.IsOver = true;
        framework::Log::Error("Removing expired barrier: {0}", barrier.id);
        return;
    }
    // Real time: a paused match stops game time, and the peer may be waiting all the same.
    barrier.HasExpired = engine::Time::Real() - barrier.Time > Barrier::ExpireDelta;
    if (barrier.IsPeerReady || !IsConnected() || _skipBarrier) {
        // A handler that fails leaves the barrier open, and it runs again on the next pass.
        barrier.Complete();
        barrier.IsOver = true;
    }
}

bool MultiplayerManager::SendPackedRPC(std::string_view name, engine::RemoteCallMode mode,
                                       engine::RemoteArguments arguments) {
    if (!IsConnected()) {
        return false;
    }
    RPCManager::SendRPC(Get().View(), eRPCType::MultiplayerManager, name, mode, std::move(arguments));
    return true;
}

void MultiplayerManager::EnableSending(Group group) {
    engine::Network::Get().SetSendingEnabled(engine::ToInt(group), true);
}

void MultiplayerManager::DisableSending() {
    for (const Group group : {Group::Game, Group::Camera, Group::Audio, Group::StateSync, Group::InputSync}) {
        engine::Network::Get().SetSendingEnabled(engine::ToInt(group), false);
    }
}

void MultiplayerManager::ToggleEnableRPCs() {
    RPCManager::Instance()->Enabled = !RPCManager::Instance()->Enabled;
}

void MultiplayerManager::RPC_SetInputSyncViewID(engine::NetworkViewId input) {
    _inputSyncNetworkView->SetNetworkViewID(input, BarrierId::SetInputSyncID);
}

void MultiplayerManager::RPC_SyncClientServerControllerData(int deviceId) {
    _networkInput->SetInputNamesForNetworkUser(deviceId);
}

}  // namespace game
