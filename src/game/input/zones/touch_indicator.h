#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Puts an emitter under each touch that no zone has taken. It stands on a camera's node.
class TouchIndicator : public engine::Component {
public:
    /// One for each touch that can be shown at a time.
    std::vector<engine::Ref<engine::ParticleSystem>> mto_touchIndicatorEffects;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(TouchIndicator);

    std::size_t _shownTouches = 0;
};

}  // namespace game
