#include "engine/render/lighting/light.h"

#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"

namespace engine {

ENGINE_TYPE(Light, Component) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("castShadows", &Light::castShadows);
    type.Field("shadowStrength", &Light::shadowStrength);
    type.Field("layerMask", &Light::layerMask);
}

void Light::OnEnable() {
    _ticket = Global<ActiveSet<Light>>().Add(this);
}

void Light::OnDisable() {
    Global<ActiveSet<Light>>().Remove(_ticket);
}

}  // namespace engine
