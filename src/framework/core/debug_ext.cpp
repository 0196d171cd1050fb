/*
 * Draws debug marks through the global engine::DebugLines; a point is three calls to DrawLine.
 */
#include "framework/core/debug_ext.h"

#include "engine/core/global.h"
#include "engine/render/effects/debug_lines.h"

namespace framework::DebugExt {

void DrawLine(engine::Vec3 from, engine::Vec3 to, engine::Color color, float duration) {
    engine::Global<engine::DebugLines>().Line(from, to, color, duration);
}

void DrawPoint(engine::Vec3 point, float size, engine::Color color, float duration) {
    for (const engine::Vec3& axis : {engine::kRight, engine::kUp, engine::kForward}) {
        // Half the size to either side, so a size of 1 gives lines of length 1 centred on the
        // point.
        DrawLine(point + axis * (size / 2.0f), point - axis * (size / 2.0f), color, duration);
    }
}

}  // namespace framework::DebugExt
