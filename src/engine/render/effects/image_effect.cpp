/*
 * Adds bloom and a vignette to a camera's finished picture. OnRenderImage has Glow build a small
 * blurred picture of the bright parts first, then combines it with the source in one last blit
 * into the destination.
 */
#include "engine/render/effects/image_effect.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"

namespace engine {
namespace {

/// The glow is worked out on a picture this many times smaller each way.
constexpr int kGlowReduction = 4;
// Distances between blur samples, in pixels of the small picture. The second, wider round spreads
// what the first has already smoothed.
constexpr float kGlowBlurWidths[] = {1.0f, 2.2f};

}  // namespace

ENGINE_TYPE(ImageEffect, Component) {}

ENGINE_TYPE(PostProcess, ImageEffect) {
    ENGINE_FIELD(toneMapping);
    ENGINE_FIELD(exposure);
    ENGINE_FIELD(tint);
    ENGINE_FIELD(saturation);
    ENGINE_FIELD(contrast);
    ENGINE_FIELD(bloomIntensity);
    ENGINE_FIELD(bloomThreshold);
    ENGINE_FIELD(vignette);
}

void PostProcess::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    const std::shared_ptr<Material> combine = Material::Create("bloom");
    combine->SetFloat("_Intensity", bloomIntensity);
    combine->SetFloat("_Vignette", vignette);
    // With only a vignette, the glow passes are skipped and the combining material gets no glow
    // texture.
    if (bloomIntensity > 0.0f) {
        combine->SetTexture("_GlowTex", Glow(source));
    }
    Global<Graphics>().Blit(source, destination, combine.get());
}

// A 1920 by 1080 source gives a 480 by 270 glow. Each blur round goes sideways into `across` and
// then upright back into `glow`, since a pass cannot read the texture it writes; the result
// therefore always ends in `glow`.
std::shared_ptr<RenderTexture> PostProcess::Glow(const std::shared_ptr<RenderTexture>& source) const {
    Graphics& graphics = Global<Graphics>();
    const auto glow = graphics.TemporaryTexture(source->Width() / kGlowReduction, source->Height() / kGlowReduction);
    const auto across = graphics.TemporaryTexture(glow->Width(), glow->Height());

    const std::shared_ptr<Material> pass = Material::Create("bloom");
    pass->EnableKeyword("BRIGHT");
    pass->SetFloat("_Threshold", bloomThreshold);
    // This pass reads the full-size source, so its step is one source pixel; the blur steps below
    // are in pixels of the glow.
    pass->SetVector("_Step", {1.0f / source->Width(), 1.0f / source->Height(), 0.0f, 0.0f});
    graphics.Blit(source, *glow, pass.get());

    // One material serves all the passes, so the first keyword must go before the blur starts.
    pass->DisableKeyword("BRIGHT");
    pass->EnableKeyword("BLUR");
    for (const float width : kGlowBlurWidths) {
        pass->SetVector("_Step", {width / glow->Width(), 0.0f, 0.0f, 0.0f});
        graphics.Blit(glow, *across, pass.get());
        pass->SetVector("_Step", {0.0f, width / glow->Height(), 0.0f, 0.0f});
        graphics.Blit(across, *glow, pass.get());
    }
    return glow;
}

}  // namespace engine
