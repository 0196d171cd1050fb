#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/ui/text/font_face.h"

namespace engine {

/// A typeface with its bold cut and the faces that supply the characters it lacks.
struct Font {
    ENGINE_DESCRIBED(Font);

    std::shared_ptr<FontFace> regular;
    std::shared_ptr<FontFace> bold;
    std::vector<std::shared_ptr<FontFace>> fallbacks;
    /// Fallback glyphs are drawn at this fraction of the size, to sit well beside a narrow face.
    float fallbackScale = 1.0f;
};

/// What a label draws for "[name]": a sprite, a key cap or round button with a caption, or a sprite on such a cap.
struct TextSymbol {
    ENGINE_DESCRIBED(TextSymbol);
    ENGINE_NESTED_ENUM(Cap, None, Key, Round);

    Cap cap = Cap::None;
    std::string caption;
    /// A sprite of the theme's atlases. Without a cap it takes the colour of the text around it.
    std::string sprite;
    Color capColor{0.96f, 0.97f, 0.98f, 1.0f};
    Color inkColor{0.04f, 0.11f, 0.2f, 1.0f};
};

}  // namespace engine
