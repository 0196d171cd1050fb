#pragma once

#include "engine/scene/component.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Draws a trail after a drag that began on its widget, while the main user bats.
class MouseLineDrawer : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> Trail;
    /// The trail ends when the pointer leaves it.
    engine::Ref<engine::Node> ToleranceZone;

    void OnUpdate() override;
    void OnDisable() override { _canRender = false; }

private:
    ENGINE_DESCRIBED(MouseLineDrawer);

    bool IsFingerStillActive() const;
    void Reset();

    bool _canRender = false;
};

}  // namespace game
