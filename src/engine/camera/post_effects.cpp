/*
 * Describes the data of the picture effects and answers two lookups: a profile's setting for one
 * kind of effect, and the volume that governs a set of layers.
 */
#include "engine/camera/post_effects.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"

namespace engine {

ENGINE_TYPE(PostEffectSetting) {
    ENGINE_FIELD(kind);
    ENGINE_FIELD(enabled);
    ENGINE_FIELD(amount);
}

ENGINE_TYPE(PostProfile, Asset) {
    ENGINE_FIELD(settings);
}

ENGINE_TYPE(ShotPostEffects, Component) {
    ENGINE_FIELD(profile);
}

ENGINE_TYPE(PostVolume, Component) {
    ENGINE_FIELD(priority);
    ENGINE_FIELD(sharedProfile);
}

ENGINE_TYPE(AmbientOcclusionEffect, Component) {}

ENGINE_TYPE(ContactShadowsEffect, Component) {}

// Gives the first setting of that kind, switched on or not. The pointer goes into `settings`, so
// adding or removing entries can invalidate it.
PostEffectSetting* PostProfile::Find(PostEffectKind kind) {
    const auto found = std::ranges::find(settings, kind, &PostEffectSetting::kind);
    return found == settings.end() ? nullptr : &*found;
}

PostVolume* PostVolume::Foremost(LayerMask layers) {
    PostVolume* foremost = nullptr;
    for (PostVolume* volume : FindComponents<PostVolume>()) {
        // Only a strictly higher priority displaces the one found, so among equals the first met
        // stays.
        if (volume->IsEnabled() && layers.Contains(volume->GetNode().Layer()) &&
            (foremost == nullptr || volume->priority > foremost->priority)) {
            foremost = volume;
        }
    }
    return foremost;
}

}  // namespace engine
