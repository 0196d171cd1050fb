#pragma once

#include "engine/core/data/described.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/ball/types/ball_enums.h"

namespace game {

/// On a prop in foul ground: the ball bounces off it, and is foul if it had not yet landed.
class VozazeziCollisionDetector : public engine::Component, public engine::ContactListener {
    ENGINE_DESCRIBED(VozazeziCollisionDetector);

public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// The share of its horizontal speed that a ball keeps off this object, where the park's physics gives none.
    float restitutionH = 0.5f;
    /// The same for its vertical speed.
    float restitutionV = 0.5f;
    SurfaceType surfaceType = SurfaceType::None;
};

}  // namespace game
