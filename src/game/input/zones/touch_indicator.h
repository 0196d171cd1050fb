#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Puts an emitter under each touch that no zone has taken. It stands on a camera's node.
class TouchIndicator : public engine::Component {
public:
    /// The look of a single emitter, for the scene's author; the touches are shown by the list below.
    engine::Ref<engine::ParticleSystem> mo_touchIndicatorEffect;
    /// One for each touch that can be shown at a time.
    std::vector<engine::Ref<engine::ParticleSystem>> mto_touchIndicatorEffects;

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(TouchIndicator);

    /// The one on the indicator's node, which turns a touch into a point of the world.
    engine::Ref<engine::Camera> mo_camera;
    std::size_t _shownTouches = 0;
};

}  // namespace game
