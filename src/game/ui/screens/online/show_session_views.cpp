// The views of the match, the camera and the sound as the multiplayer manager's session sets and lets go their ids.

#include "game/audio/audio_scripts.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"
#include "game/online/session_views.h"

namespace game {
namespace {

/// Whichever of the match, the camera and the sound exists takes or forgets the id that the host gave it.
class ShowSessionViews final : public SessionViews {
public:
    void Set(engine::NetworkViewId game, engine::NetworkViewId camera, engine::NetworkViewId audio) const override {
        if (BallGameModel::IsValid()) {
            BallGameModel::Instance()->SetNetworkViewID(game);
        }
        if (CameraManager::IsValid()) {
            CameraManager::Instance()->SetNetworkViewID(camera);
        }
        if (AudioScripts::IsValid()) {
            AudioScripts::Instance()->SetNetworkViewID(audio);
        }
    }

    void Unset() const override {
        if (BallGameModel::IsValid()) {
            BallGameModel::Instance()->UnsetNetworkViewID();
        }
        if (CameraManager::IsValid()) {
            CameraManager::Instance()->UnsetNetworkViewID();
        }
        if (AudioScripts::IsValid()) {
            AudioScripts::Instance()->UnsetNetworkViewID();
        }
    }
};

const ShowSessionViews g_showSessionViews;
[[maybe_unused]] const bool kShowSessionViewsInstalled = (SessionViews::Install(&g_showSessionViews), true);

}  // namespace
}  // namespace game
