#pragma once

#include <cstdint>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

ENGINE_ENUM(LightKind, Directional, Point);

/// A light; a directional one shines along its node's forward axis. Of the lights on a camera's layers, the brightest
/// directional one that casts shadows (or else the brightest) is the sun, and up to four more add to it without
/// shadows.
class Light : public Component {
public:
    ENGINE_DESCRIBED(Light);

    LightKind kind = LightKind::Directional;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    /// Where a point light has faded to nothing.
    float range = 10.0f;
    bool castShadows = false;
    float shadowStrength = 1.0f;
    LayerMask layerMask = LayerMask::All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _ticket = 0;
};

}  // namespace engine
