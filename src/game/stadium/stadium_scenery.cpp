#include "engine/core/lifetime/subscriptions.h"
#include "game/camera/scenery.h"
#include "game/match/ball_game_model.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/stadium/quality_manager.h"

namespace game {
namespace {

/// The park as the cameras film it: the quality manager sets how far its shadows reach from each view, and the
/// match's day and night lighting holds its rigs of lights.
class StadiumScenery final : public Scenery::Park {
public:
    void FollowCameraModes(engine::Subscriptions& handlers, engine::Event<CameraMode>& modes) override {
        if (QualityManager* quality = QualityManager::Instance()) {
            handlers.Add(modes, quality, &QualityManager::OnCameraModeChanged);
        }
    }

    void OnFieldingModeEnabled(bool enabled) override { QualityManager::OnFieldingModeEnabled(enabled); }

    void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) override {
        QualityManager::OnVirtualCameraActivatedEvent(camera);
    }

    std::optional<Scenery::LightRigs> Lights() override {
        const BallGameModel* match = BallGameModel::Instance();
        const ChangeTimeOfDay* lighting = match != nullptr ? match->ChangeTimeOfDay().Get() : nullptr;
        if (lighting == nullptr) {
            return std::nullopt;
        }
        return Scenery::LightRigs{.lit = lighting->LitRig(),
                                  .day = lighting->dayLightingObject.Get(),
                                  .night = lighting->nightLightingObject.Get()};
    }
};

StadiumScenery g_stadiumScenery;
[[maybe_unused]] const bool kStadiumSceneryInstalled = (Scenery::Install(&g_stadiumScenery), true);

}  // namespace
}  // namespace game
