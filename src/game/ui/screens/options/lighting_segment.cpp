#include "game/ui/screens/options/lighting_segment.h"

#include "engine/core/data/registry.h"
#include "engine/render/camera.h"

namespace game {

ENGINE_TYPE(LightingSegment, SegmentUIView) {
    type.Field("P1Camera", &LightingSegment::P1Camera);
    type.Field("P2Camera", &LightingSegment::P2Camera);
}

}  // namespace game
