#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

/// ThreeColor blends sky, equator and ground by a surface's tilt; Flat uses the sky colour all round; Skybox takes the
/// three colours from the sky's material.
ENGINE_ENUM(AmbientMode, Skybox, ThreeColor, Flat);

/// The ambient light, fog and sky of the world: `Global<RenderSettings>()`. The defaults are a fair day.
struct RenderSettings {
    ENGINE_DESCRIBED(RenderSettings);

    AmbientMode ambientMode = AmbientMode::ThreeColor;
    Color ambientSkyColor{0.66f, 0.73f, 0.85f, 1.0f};
    Color ambientEquatorColor{0.63f, 0.65f, 0.69f, 1.0f};
    Color ambientGroundColor{0.47f, 0.48f, 0.41f, 1.0f};
    float ambientIntensity = 1.0f;

    bool fog = false;
    Color fogColor{0.76f, 0.88f, 0.98f, 1.0f};
    float fogStart = 100.0f;
    float fogEnd = 900.0f;
    /// How much of a thing beyond `fogEnd` the fog hides, from 0 to 1.
    float fogStrength = 0.8f;

    /// Null for the "sky" shader's own day.
    std::shared_ptr<Material> skybox;
};

/// Lets a scene file give the render settings. They hold from when it is enabled until another takes over or it goes.
class SceneLighting : public Component {
public:
    ENGINE_DESCRIBED(SceneLighting);

    RenderSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _ticket = 0;
};

/// What the player's machine can afford: `Global<RenderQuality>()`.
struct RenderQuality {
    /// The share of the window's width and height at which the 3D picture is drawn.
    float renderScale = 1.0f;
    /// Samples a pixel; 1 switches multisampling off.
    int samples = 4;
    /// How far from the camera shadows reach; 0 switches them off.
    float shadowDistance = 170.0f;
    /// From 1 to 4 shadow maps, each for a further part of the view.
    int shadowCascades = 2;
    /// Where each of four shadow maps hands over to the next, as shares of the shadow distance; without them the
    /// renderer chooses.
    std::optional<std::array<float, 3>> fourCascadeSplits;
    int shadowResolution = 2048;
    /// Scales how large level-of-detail groups seem, so a higher bias keeps more detail.
    float lodBias = 1.0f;
    /// 1, 2 or 4 bones a vertex.
    int skinWeights = 4;
};

}  // namespace engine
