#pragma once

#include "engine/scene/component.h"

namespace game {

/// Caps the particles of the effects on and below its node.
class FixParticles : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(FixParticles);
};

}  // namespace game
