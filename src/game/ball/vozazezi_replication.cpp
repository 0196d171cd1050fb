/*
 * Carries the ball between machines in two ways: a stream record that is written and read in one
 * layout, and remote calls that change its state, owner, bounce points or wobble. A received
 * record does not simply place the ball. It sets the two ends of a blend, which Interpolate then
 * walks as time passes. Handlers that use numeric arguments check them before a member changes.
 */
#include "game/ball/vozazezi.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "game/ball/ball_stream_record.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/match_link.h"
#include "game/match/setup/game_setup.h"
#include "game/match/setup/player_factory.h"
#include "game/online/binary_stream.h"
#include "game/online/rpc_manager.h"
#include "game/online/state_sync_network_view.h"
#include "game/online/stream_fields.h"

namespace game {

bool Vozazezi::IsNetworkObserver() const {
    return _match && _match->IsNetworkObserver();
}

bool Vozazezi::IsMultiplayer() const {
    // The validity test short-circuits, so the current setup is not asked for while the global
    // data is invalid, and the answer is then false.
    return GlobalData::IsValid() && GameSetup::Current().IsMultiplayer();
}

void Vozazezi::SendPackedRPC(std::string_view name, const engine::RemoteArguments& arguments) {
    // Without a connection the call is dropped, not queued, and nothing here applies it locally.
    if (MatchLink::IsConnected()) {
        RPCManager::SendRPC(*GetComponent<engine::NetworkView>(), eRPCType::Vozazezi, name,
                            engine::RemoteCallMode::Others, arguments);
    }
}

void Vozazezi::OnNetworkInstantiate() {
    PlayerFactory::Instance()->OnNetworkInstanceCreated(*this);
}

void Vozazezi::SerializeNetworkView(BinaryWriter& writer) {
    // Each scale travels as its x alone, so a non-uniform scale would be lost on the way.
    WriteStreamRecord(writer, BallStreamRecord{
                                  .position = GetPosition(),
                                  .batVelocity = _lastBatVelocity,
                                  .meshTurn = engine::ToEuler(_mesh->Rotation()),
                                  .scale = GetNode().LocalScale().x,
                                  .meshScale = _mesh->LocalScale().x,
                                  .shadowScale = _shadow->LocalScale().x,
                                  .outside = _outside,
                                  .ownerPosition = StreamedOwnerPosition(),
                                  .ownerHand = StreamedOwnerHand(),
                              });
}

void Vozazezi::FlushStreamData(BinaryReader& reader) {
    // The record is read and discarded, which moves the reader past it and keeps whatever follows
    // aligned.
    ReadStreamRecord<BallStreamRecord>(reader);
}

void Vozazezi::DeserializeNetworkView(BinaryReader& reader, int /*number*/) {
    const auto payload = ReadStreamRecord<BallStreamRecord>(reader);
    _syncLatestPosition = payload.position;
    // A gap above the threshold makes both ends of the blend equal, so the ball jumps; a smaller
    // gap blends from where it stands now.
    _syncPreviousPosition =
        engine::Distance(payload.position, GetPosition()) > _syncThreshold ? payload.position : GetPosition();
    _syncTime = 0.0f;
    _lastBatVelocity = payload.batVelocity;
    _outside = payload.outside;
    GetNode().SetLocalScale(engine::Vec3(payload.scale));
    _mesh->SetRotation(engine::FromEuler(payload.meshTurn));
    _mesh->SetLocalScale(engine::Vec3(payload.meshScale));
    _shadow->SetLocalScale({payload.shadowScale, payload.shadowScale, 1.0f});
    ApplyStreamedOwner(payload.ownerPosition, payload.ownerHand);
}

void Vozazezi::Interpolate(float deltaTime) {
    // The blend runs from 0 to 1. With a factor of 1 and an interval of 0.1, a step of 0.02 adds
    // 0.2; the cap keeps the ball from running past the latest position.
    _syncTime =
        std::min(1.0f, _syncTime + deltaTime * StateSyncNetworkView::kLatencyDelayFactor / MatchLink::StreamInterval());
    SetPosition(_syncPreviousPosition + (_syncLatestPosition - _syncPreviousPosition) * _syncTime);
}

void Vozazezi::RPC_Vozazezi_ChangeCurrentState(int newState) {
    // Both bounds are tested before the cast. An enumerator placed after HitBatter would be
    // ignored here until the bound moves.
    if (newState >= 0 && newState <= static_cast<int>(BallState::HitBatter)) {
        SetCurrentState(static_cast<BallState>(newState));
    }
}

void Vozazezi::RPC_Pitch(float /*rubberRatio*/) {
    SetOwner(nullptr);
}

void Vozazezi::RPC_Throw(engine::Vec3 /*origin*/, engine::Vec3 /*velocity*/, float /*startTime*/) {
    SetOwner(nullptr);
}

void Vozazezi::RPC_Vozazezi_SetFirstBounceAndEndPos(engine::Vec3 firstBounce, engine::Vec3 endPosition) {
    // One test covers six components: NaN or infinity in one of them spoils the sum, and squares
    // cannot cancel out. A huge finite component such as 1e20 is refused too, as its square
    // overflows a float.
    if (std::isfinite(engine::SqrLength(firstBounce) + engine::SqrLength(endPosition))) {
        _networkFirstBounce = firstBounce;
        _networkEndPosition = endPosition;
    }
}

void Vozazezi::RPC_StartWobble(engine::Vec3 direction, float amplitude, float frequency, float currentTime) {
    if (std::isfinite(engine::SqrLength(direction) + amplitude + frequency + currentTime)) {
        _wobbleEffect.Start(direction, amplitude, frequency, currentTime);
    }
}

}  // namespace game
