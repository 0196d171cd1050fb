/*
 * Forwards the cameras' requests to one installed park. The pointer is not owned, so the park must
 * outlive its use here or be replaced through Install, which also accepts null.
 */
#include "game/camera/scenery.h"

namespace game {
namespace {

// Initialised at compile time, so no start-up order can overwrite an earlier Install.
constinit Scenery::Park* g_park = nullptr;

}  // namespace

void Scenery::Install(Park* park) {
    g_park = park;
}

void Scenery::FollowCameraModes(engine::Subscriptions& handlers, engine::Event<CameraMode>& modes) {
    if (g_park != nullptr) {
        g_park->FollowCameraModes(handlers, modes);
    }
}

void Scenery::OnFieldingModeEnabled(bool enabled) {
    if (g_park != nullptr) {
        g_park->OnFieldingModeEnabled(enabled);
    }
}

void Scenery::OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) {
    if (g_park != nullptr) {
        g_park->OnVirtualCameraActivatedEvent(camera);
    }
}

std::optional<Scenery::LightRigs> Scenery::Lights() {
    return g_park != nullptr ? g_park->Lights() : std::nullopt;
}

}  // namespace game
