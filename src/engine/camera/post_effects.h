#pragma once

// The switches of the optional picture effects. The renderer draws colour grading, bloom and the vignette, as the
// camera's `PostProcess` sets them; the other effects can be switched and tuned here but change no pixel.

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Light;

ENGINE_ENUM(PostEffectKind, AmbientOcclusion, AutoExposure, Bloom, ChromaticAberration, ColorGrading, DepthOfField,
            Grain, LensDistortion, MotionBlur, ScreenSpaceReflections, Vignette);

struct PostEffectSetting {
    ENGINE_DESCRIBED(PostEffectSetting);

    PostEffectKind kind = PostEffectKind::ColorGrading;
    bool enabled = true;
    float amount = 0.0f;  ///< For motion blur, the shutter angle in degrees.
};

/// A set of effects with their settings.
class PostProfile : public Asset {
    ENGINE_DESCRIBED(PostProfile);

public:
    std::vector<PostEffectSetting> settings;

    PostEffectSetting* Find(PostEffectKind kind);
};

/// Gives the virtual camera on its node effects of its own.
class ShotPostEffects : public Component {
    ENGINE_DESCRIBED(ShotPostEffects);

public:
    std::shared_ptr<PostProfile> profile;
};

/// Gives a whole scene its effects.
class PostVolume : public Component {
    ENGINE_DESCRIBED(PostVolume);

public:
    float priority = 0.0f;
    std::shared_ptr<PostProfile> sharedProfile;

    /// The enabled one of highest priority on these layers, or null.
    static PostVolume* Foremost(LayerMask layers);
};

/// Asks for darkened creases in the picture of the camera on its node.
class AmbientOcclusionEffect : public Component {
    ENGINE_DESCRIBED(AmbientOcclusionEffect);
};

/// Asks for fine shadows where things touch, in the picture of the camera on its node.
class ContactShadowsEffect : public Component {
    ENGINE_DESCRIBED(ContactShadowsEffect);

public:
    Ref<Light> mainDirectionalLight;
};

}  // namespace engine
