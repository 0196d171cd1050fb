#include "engine/camera/post_effects.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"

namespace engine {

ENGINE_TYPE(PostEffectSetting) {
    type.Field("kind", &PostEffectSetting::kind);
    type.Field("enabled", &PostEffectSetting::enabled);
    type.Field("amount", &PostEffectSetting::amount);
}

ENGINE_TYPE(PostProfile, Asset) {
    type.Field("settings", &PostProfile::settings);
}

ENGINE_TYPE(ShotPostEffects, Component) {
    type.Field("profile", &ShotPostEffects::profile);
}

ENGINE_TYPE(PostVolume, Component) {
    type.Field("priority", &PostVolume::priority);
    type.Field("sharedProfile", &PostVolume::sharedProfile);
}

ENGINE_TYPE(AmbientOcclusionEffect, Component) {}

ENGINE_TYPE(ContactShadowsEffect, Component) {}

PostEffectSetting* PostProfile::Find(PostEffectKind kind) {
    const auto found = std::ranges::find(settings, kind, &PostEffectSetting::kind);
    return found == settings.end() ? nullptr : &*found;
}

PostVolume* PostVolume::Foremost(LayerMask layers) {
    PostVolume* foremost = nullptr;
    for (PostVolume* volume : FindComponents<PostVolume>()) {
        if (volume->IsEnabled() && layers.Contains(volume->GetNode().Layer()) &&
            (foremost == nullptr || volume->priority > foremost->priority)) {
            foremost = volume;
        }
    }
    return foremost;
}

}  // namespace engine
