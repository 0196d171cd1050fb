/*
 * Describes the two baked-light components to the type registry, field by field; neither has any
 * behaviour of its own here.
 */
#include "engine/render/lighting/baked_lighting.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_TYPE(LightmapPlacement, Component) {
    ENGINE_FIELD(index);
    ENGINE_FIELD(scaleAndOffset);
    ENGINE_FIELD(isPartOfStaticBatch);
}

ENGINE_TYPE(ReflectionProbe, Component) {
    ENGINE_FIELD(bakedTexture);
}

}  // namespace engine
