#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Material;
class RenderTexture;

/// A component beside a camera that reworks its picture. The enabled ones run in the order of the node's components.
class ImageEffect : public Component {
public:
    ENGINE_DESCRIBED(ImageEffect);

    /// An effect with nothing to do says so here, which spares a copy of the picture.
    virtual bool IsNeeded() const { return true; }
    /// Must fill `destination`, usually with `Graphics::Blit`.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) = 0;
};

/// The look of one camera's picture: exposure, colour grading, bloom and a vignette. Grading costs nothing, since it
/// is applied as each surface is drawn; bloom and the vignette take passes of their own.
class PostProcess : public ImageEffect {
public:
    ENGINE_DESCRIBED(PostProcess);

    bool toneMapping = true;
    float exposure = 1.0f;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float saturation = 1.0f;
    float contrast = 1.0f;
    float bloomIntensity = 0.0f;
    /// The brightness on the screen, from 0 to 1, at which things begin to glow.
    float bloomThreshold = 0.85f;
    float vignette = 0.0f;

    bool IsNeeded() const override { return bloomIntensity > 0.0f || vignette > 0.0f; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

private:
    std::shared_ptr<RenderTexture> Glow(const std::shared_ptr<RenderTexture>& source) const;
};

}  // namespace engine
