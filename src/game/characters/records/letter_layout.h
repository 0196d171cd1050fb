#pragma once

// Rows of letters as textured quads. Lengths are shares of the font's atlas: a glyph as wide as the atlas is 1 wide.

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace game {

/// A bitmap font for the lettering of uniforms.
class LetteringFont : public engine::Asset {
public:
    /// The material is shared, so this changes every row in the font.
    void SetTexture(std::shared_ptr<engine::Texture> texture) const;
    /// Whether there is a picture to cut letters from; a font without one lays out like no font.
    bool HasBitmap() const;

    std::shared_ptr<engine::Material> material;
    /// The size of the font's picture in pixels, which the glyphs' rectangles divide by.
    engine::Vec2 atlasSize{1.0f};
    /// By code point; in pixels from the top left.
    std::map<int, engine::Rect> glyphs;

private:
    ENGINE_DESCRIBED(LetteringFont);
};

struct Letter {
    int index = 0;
    engine::Vec2 center{0.0f};
    engine::Vec2 size{0.0f};
    engine::Vec2 up{0.0f, 1.0f};
    engine::Vec2 uvMin{0.0f};
    engine::Vec2 uvMax{0.0f};
};

struct LetterRow {
    /// One letter for each code point, from x = 0 to the right. A space or an unknown letter has no size.
    static LetterRow SetupLetters(std::string_view text, const LetteringFont* font, float gap, float spaceWidth);

    /// Moves the middle of the row to the origin, spreads the letters, and enlarges each about its own centre.
    void Center(float size, float spread = 1.0f);
    /// Lays the row along the top of a circle.
    void Bend(float radius);
    std::shared_ptr<engine::Mesh> ConstructMesh() const;

    std::vector<Letter> letters;
    float length = 0.0f;
};

}  // namespace game
