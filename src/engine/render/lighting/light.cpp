/*
 * Describes a light's fields to the type registry, and keeps each enabled light in the global
 * active set.
 */
#include "engine/render/lighting/light.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"

namespace engine {

ENGINE_TYPE(Light, Component) {
    ENGINE_FIELD(kind);
    ENGINE_FIELD(color);
    ENGINE_FIELD(intensity);
    ENGINE_FIELD(range);
    ENGINE_FIELD(castShadows);
    ENGINE_FIELD(shadowStrength);
    ENGINE_FIELD(layerMask);
}

void Light::OnEnable() {
    _ticket = Global<ActiveSet<Light>>().Add(this);
}

// Needs the ticket from OnEnable, since removal goes by ticket, not by pointer.
void Light::OnDisable() {
    Global<ActiveSet<Light>>().Remove(_ticket);
}

}  // namespace engine
