// The manager's life on the device (its start, its frame, its focus and its end), which reaches the platform's
// services and the pause menu, and the views that the host hands to the match, the camera and the sound.

#include "engine/core/global.h"
#include "engine/render/graphics.h"
#include "game/audio/audio_scripts.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/state_sync_network_view.h"
#include "game/platform/core.h"
#include "game/ui/screens/pause/pause_component.h"

namespace game {

void MultiplayerManager::OnStart() {
    DisableSending();
    Core::OnInviteAccepted().Add(this, &MultiplayerManager::OnInviteAccepted);
    Core::Initialize();
}

void MultiplayerManager::OnUpdate() {
    UpdateBarriers();
    Core::Update();
    const SharedState& shared = Shared();
    if (shared.HostConnection) {
        shared.HostConnection->Update();
    } else if (shared.GuestConnection) {
        shared.GuestConnection->Update();
    } else {
        CheckForMainUserSignedInOnline();
        return;
    }
    Core::NotifyMultiplayerInUse();
}

void MultiplayerManager::OnApplicationFocus(bool focused) {
    // Two windows of an online match on one desktop would pause each other, and a run without a window has no focus
    // to lose.
    const bool hasWindow = engine::Global<engine::Graphics>().Mode() == engine::GraphicsMode::Window;
    if (!focused && hasWindow && !IsOnlineGame()) {
        PauseComponent::OnFocusPauseAttempt();
    }
}

void MultiplayerManager::DoDestroy() {
    Core::Destroy();
}

void MultiplayerManager::RPC_SetNetworkViewIDs(engine::NetworkViewId game, engine::NetworkViewId camera,
                                               engine::NetworkViewId audio, engine::NetworkViewId state) {
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->SetNetworkViewID(game);
    }
    if (CameraManager::IsValid()) {
        CameraManager::Instance()->SetNetworkViewID(camera);
    }
    if (AudioScripts::IsValid()) {
        AudioScripts::Instance()->SetNetworkViewID(audio);
    }
    _stateSyncNetworkView->SetNetworkViewID(state, BarrierId::SetStateSyncID);
}

}  // namespace game
