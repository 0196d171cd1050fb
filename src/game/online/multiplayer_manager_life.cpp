// The manager's life on the device (its start, its frame, its focus and its end), which reaches the platform's
// services and the pause through what they install (SessionPlatform, SessionScreens), and the views that the host
// hands to the match, the camera and the sound, through the views that the show installs (SessionViews).

#include "engine/core/global.h"
#include "engine/render/graphics.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/session_platform.h"
#include "game/online/session_screens.h"
#include "game/online/session_views.h"
#include "game/online/state_sync_network_view.h"

namespace game {

void MultiplayerManager::OnStart() {
    DisableSending();
    // Without a platform no invitation is ever taken up.
    if (const SessionPlatform* platform = SessionPlatform::Installed()) {
        platform->OnInviteAccepted().Add(this, &MultiplayerManager::OnInviteAccepted);
        platform->Initialize();
    }
}

void MultiplayerManager::OnUpdate() {
    _barriersCount = static_cast<int>(_barriers.size() + _earlyNotices.size());
    UpdateBarriers();
    const SessionPlatform* platform = SessionPlatform::Installed();
    if (platform != nullptr) {
        platform->Update();
    }
    const SharedState& shared = Shared();
    if (shared.HostConnection) {
        shared.HostConnection->Update();
    } else if (shared.GuestConnection) {
        shared.GuestConnection->Update();
    } else {
        CheckForMainUserSignedInOnline();
        return;
    }
    if (platform != nullptr) {
        platform->NotifyMultiplayerInUse();
    }
}

void MultiplayerManager::OnApplicationFocus(bool focused) {
    // Two windows of an online match on one desktop would pause each other, and a run without a window has no focus
    // to lose.
    const bool hasWindow = engine::Global<engine::Graphics>().Mode() == engine::GraphicsMode::Window;
    const SessionScreens* screens = SessionScreens::Installed();
    if (!focused && hasWindow && !IsOnlineGame() && screens != nullptr) {
        screens->PauseOnFocusLost();
    }
}

void MultiplayerManager::DoDestroy() {
    if (const SessionPlatform* platform = SessionPlatform::Installed()) {
        platform->Destroy();
    }
}

void MultiplayerManager::RPC_SetNetworkViewIDs(engine::NetworkViewId game, engine::NetworkViewId camera,
                                               engine::NetworkViewId audio, engine::NetworkViewId state) {
    if (const SessionViews* views = SessionViews::Installed()) {
        views->Set(game, camera, audio);
    }
    _stateSyncNetworkView->SetNetworkViewID(state, BarrierId::SetStateSyncID);
}

}  // namespace game
