#pragma once

#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// How one pass of a text is coloured.
struct TextPaint {
    Vec4 color{1.0f};
    /// Multiplied in from the top of the capitals down to the baseline.
    Vec4 gradientTop{1.0f};
    Vec4 gradientBottom{1.0f};
    /// A shadow or outline pass: it ignores the markup's colours and leaves key caps out.
    bool isEffect = false;
};

/// Adds the glyphs of a text. Its top edge is at `box.max.y`; `alignment` places each line in the box's width, from
/// 0 (left) to 1 (right).
void PaintText(UiMesh& mesh, const TextLayout& layout, const UiRect& box, float alignment, const TextPaint& paint);

}  // namespace engine
