/*
 * Carries the camera manager's changes between two connected devices. The device that is not the
 * observer sends a mode change or a side camera switch as a remote call, picking the variant that
 * carries what the shot has to aim at. The receiving methods store that aim first and then apply
 * the change locally, without sending it on. The state stream also writes a small record of the
 * mode and the side cameras, which the reader consumes without applying.
 */
#include <cmath>

#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_stream_record.h"
#include "game/camera/virtual_camera_selector.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/match_link.h"
#include "game/match/setup/game_setup.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"
#include "game/online/stream_fields.h"

namespace game {
namespace {

constexpr int kCameraNetworkGroup = 2;

/// Towards centre field, for a fielding view that begins before the ball has a path.
constexpr engine::Vec3 kStandInHitVelocity{7.07f, 5.0f, 7.07f};

// Gives the first holder in the collection's order, or 0 when no fielder has the ball.
int IdOfFielderWithBall(const BallGameModel& match) {
    for (const Fielder* fielder : *match.FielderCollection()) {
        if (fielder->HasBall()) {
            return fielder->PlayerData()->Id();
        }
    }
    return 0;
}

}  // namespace

bool CameraManager::IsNetworkObserver() const {
    return Match().IsNetworkObserver();
}

void CameraManager::JoinNetwork() {
    GetNode().GetOrAddComponent<engine::NetworkView>()->SetGroup(kCameraNetworkGroup);
    MatchLink::AddToStateStream(*this);
}

void CameraManager::LeaveNetwork() {
    MatchLink::RemoveFromStateStream(*this);
}

// The gate for the calls sent from here: without a connection, outside multiplayer or on an
// observer, the call is dropped silently.
void CameraManager::SendPackedRPC(std::string_view name, engine::RemoteArguments arguments) {
    if (MultiplayerManager::IsConnected() && GameSetup::Current().IsMultiplayer() && !IsNetworkObserver()) {
        RPCManager::SendRPC(*GetComponent<engine::NetworkView>(), eRPCType::Camera, name,
                            engine::RemoteCallMode::Others, std::move(arguments));
    }
}

void CameraManager::SendModeRequest(CameraMode mode, float forceDelay) {
    if (!MultiplayerManager::IsConnected()) {
        return;
    }
    const BallGameModel& match = Match();
    if (mode == CameraMode::CurrentFielder || mode == CameraMode::OnGoingStealAttempt) {
        SendServerToClientRPC("RPC_ChangeMode_With_CurrentFielder", mode, forceDelay, IdOfFielderWithBall(match));
    } else if (mode == CameraMode::Fielding || mode == CameraMode::NoDoubter) {
        // Both shots are aimed along the hit. The no-doubter comes straight from the swing, with no fielding shot
        // before it: without the velocity the other side would aim it along whatever ball was fielded last.
        const auto& path = match.Vozazezi()->Trajectory();
        // Taken at the path's start time, so the other side gets the launch velocity however far
        // the ball has flown since.
        SendServerToClientRPC("RPC_ChangeMode_With_Vozazezi_Velocity", mode, forceDelay,
                              path ? path->GetVelocityAtTime(path->StartTime()) : kStandInHitVelocity);
    } else {
        SendServerToClientRPC("RPC_ChangeMode", mode, forceDelay);
    }
}

// `mode` is a number from the peer, so only values strictly between `None` and `Count` pass, and
// an infinite or NaN delay is refused before it reaches a timer. Unlike in ChangeMode, an explicit
// delay holds for any pair of modes: 0.5 from `Fielding` to `PopFoul` waits 0.5 here.
void CameraManager::RPC_ChangeMode(int mode, float delay) {
    const auto wanted = static_cast<CameraMode>(mode);
    if (wanted <= CameraMode::None || wanted >= CameraMode::Count || !std::isfinite(delay) || wanted == CurrentMode()) {
        return;
    }
    ChangeModeAfter(wanted, delay == kConfiguredDelay ? ConfiguredDelay(wanted).value_or(delay) : delay);
}

void CameraManager::RPC_ChangeMode_With_CurrentFielder(int mode, float delay, int currentFielderId) {
    // The id goes in before the change, so an immediate switch already finds the fielder to
    // follow.
    Selector().currentFielderId = currentFielderId;
    RPC_ChangeMode(mode, delay);
}

void CameraManager::RPC_ChangeMode_With_Vozazezi_Velocity(int mode, float delay, engine::Vec3 vozazeziVelocity) {
    Match().Vozazezi()->SetNetworkVelocity(vozazeziVelocity);
    RPC_ChangeMode(mode, delay);
}

// SwitchSideCamera ignores bases other than first and third, and sends nothing back.
void CameraManager::RPC_CameraManager_SetSideCameraActive(int location, bool isActive) {
    SwitchSideCamera(static_cast<eThrowLocation>(location), isActive);
}

void CameraManager::SetNetworkViewID(engine::NetworkViewId viewID) {
    SetNetworkViewID(viewID, static_cast<int>(MultiplayerManager::BarrierId::SetCameraViewID));
}

void CameraManager::UnsetNetworkViewID() {
    SetNetworkViewID({}, static_cast<int>(MultiplayerManager::BarrierId::UnsetCameraViewID));
}

// While connected, sending for the camera's group is switched on by the barrier's callback;
// otherwise that callback runs at once. Setting and unsetting differ only in the id and the
// barrier they pass.
void CameraManager::SetNetworkViewID(engine::NetworkViewId viewID, int barrierId) {
    GetComponent<engine::NetworkView>()->SetViewId(viewID);
    if (MultiplayerManager::IsConnected()) {
        MultiplayerManager::NewBarrier(static_cast<MultiplayerManager::BarrierId>(barrierId),
                                       engine::Bind(this, &CameraManager::OnSetNetworkViewIDBarrier));
    } else {
        OnSetNetworkViewIDBarrier();
    }
}

void CameraManager::OnSetNetworkViewIDBarrier() {
    engine::Global<engine::Network>().SetSendingEnabled(kCameraNetworkGroup, true);
}

void CameraManager::SerializeNetworkView(BinaryWriter& writer) {
    WriteStreamRecord(writer, CameraStreamRecord{
                                  .isThirdBaseCameraOn = IsSideCameraActive(eThrowLocation::ke_ThirdBase),
                                  .isFirstBaseCameraOn = IsSideCameraActive(eThrowLocation::ke_FirstBase),
                                  .mode = static_cast<int>(CurrentMode()) & CameraStreamRecord::kModeMask,
                              });
}

/// The mode and the side cameras arrive as remote calls, so the payload is only stepped over.
void CameraManager::DeserializeNetworkView(BinaryReader& reader, int /*number*/) {
    FlushStreamData(reader);
}

// Reading the record moves the reader past the fields that SerializeNetworkView writes, so both
// have to use the same record type. Being static, it can skip the payload without a camera
// manager.
void CameraManager::FlushStreamData(BinaryReader& reader) {
    ReadStreamRecord<CameraStreamRecord>(reader);
}

}  // namespace game
