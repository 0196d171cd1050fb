/*
 * Registers the two player cameras as named fields of a type derived from SegmentUIView.
 */
#include "game/ui/screens/options/lighting_segment.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"

namespace game {

ENGINE_TYPE(LightingSegment, SegmentUIView) {
    ENGINE_FIELD(P1Camera);
    ENGINE_FIELD(P2Camera);
}

}  // namespace game
