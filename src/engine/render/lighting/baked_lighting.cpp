#include "engine/render/lighting/baked_lighting.h"

#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_TYPE(LightmapPlacement, Component) {
    type.Field("index", &LightmapPlacement::index);
    type.Field("scaleAndOffset", &LightmapPlacement::scaleAndOffset);
    type.Field("isPartOfStaticBatch", &LightmapPlacement::isPartOfStaticBatch);
}

ENGINE_TYPE(ReflectionProbe, Component) {
    type.Field("bakedTexture", &ReflectionProbe::bakedTexture);
}

}  // namespace engine
