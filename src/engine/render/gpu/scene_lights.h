#pragma once

#include <vector>

#include "engine/render/gpu/frame_uniforms.h"

namespace engine {

class Camera;
class Light;
class Material;
struct RenderQuality;

/// One shadow map, a tile of the shadow texture that covers one stretch of the camera's view.
struct ShadowCascade {
    Mat4 viewProjection;
    Rect pixels;
};

/// Works out the light in one camera's picture: which lights count, where shadow maps lie, and what shaders are told.
class SceneLights {
public:
    SceneLights() = default;
    SceneLights(const Camera& camera, const RenderQuality& quality, const Material& sky);

    /// Works out a picture's light afresh, in the room of the last one's lists.
    void Find(const Camera& camera, const RenderQuality& quality, const Material& sky);

    const FrameUniforms& Frame() const { return _frame; }
    /// Empty when there are no shadows.
    const std::vector<ShadowCascade>& Cascades() const { return _cascades; }
    glm::ivec2 ShadowTextureSize() const { return _shadowTextureSize; }
    int ExtraLightCount() const { return static_cast<int>(_extras.size()); }
    float SunMaskFor(int layer) const;
    Vec4 LightMaskFor(int layer) const;

private:
    void ChooseLights(const Camera& camera);
    void SetAmbientAndFog(const Material& sky);
    void SetGrading(const Camera& camera);
    void FitCascades(const Camera& camera, const RenderQuality& quality);
    void AddCascade(const Camera& camera, float from, float to, const Rect& pixels);

    FrameUniforms _frame{};
    const Light* _sun = nullptr;
    std::vector<const Light*> _extras;
    std::vector<ShadowCascade> _cascades;
    glm::ivec2 _shadowTextureSize{0};
    std::vector<Light*> _lights;
};

}  // namespace engine
