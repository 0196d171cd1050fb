/*
 * Turns a text into a row of textured quads. SetupLetters measures the glyphs and sets them side
 * by side, Center moves the row around the origin, Bend may curve it, and ConstructMesh builds the
 * geometry from the result. The steps work in place on the same letters, so their order matters:
 * Bend reads the x positions that Center leaves.
 */
#include "game/characters/records/letter_layout.h"

#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "framework/core/log.h"

namespace game {

ENGINE_TYPE(LetteringFont, engine::Asset) {
    ENGINE_FIELD(material);
    ENGINE_FIELD(atlasSize);
    ENGINE_FIELD(glyphs);
}

bool LetteringFont::HasBitmap() const {
    return atlasSize.x > 0.0f && atlasSize.y > 0.0f;
}

void LetteringFont::SetTexture(std::shared_ptr<engine::Texture> texture) const {
    if (material) {
        material->SetMainTexture(std::move(texture));
    }
}

// An empty text is laid out as a single space, so the row still has a letter.
LetterRow LetterRow::SetupLetters(std::string_view text, const LetteringFont* font, float gap, float spaceWidth) {
    LetterRow row;
    for (const char32_t codePoint : engine::ToUtf32(text.empty() ? " " : text)) {
        row.letters.push_back({.index = static_cast<int>(codePoint)});
    }
    // A font whose picture has no area has no glyphs to measure: its letters take no room.
    if (font == nullptr || !font->HasBitmap()) {
        return row;
    }
    for (Letter& letter : row.letters) {
        const bool isLast = &letter == &row.letters.back();
        const auto glyph = font->glyphs.find(letter.index);
        if (letter.index == ' ') {
            row.length += isLast ? 0.0f : spaceWidth;
        } else if (glyph == font->glyphs.end()) {
            framework::Log::Info("Unrecognized character index in Uniform Lettering: {0}", letter.index);
        } else {
            // Glyph rectangles count from the top left, texture coordinates from the bottom left,
            // hence the flip. In a 512 by 256 atlas, a glyph at (128, 64) sized 64 by 128 has
            // corner (0.25, 0.25) and size (0.125, 0.5), giving uvMin (0.25, 0.25) and uvMax
            // (0.375, 0.75).
            const engine::Vec2 corner = glyph->second.Min() / font->atlasSize;
            letter.size = glyph->second.Size() / font->atlasSize;
            letter.center.x = row.length + letter.size.x / 2.0f;
            letter.uvMin = {corner.x, 1.0f - corner.y - letter.size.y};
            letter.uvMax = letter.uvMin + letter.size;
            row.length += letter.size.x + (isLast ? 0.0f : gap);
        }
    }
    return row;
}

// Call it once per row: length stays as measured, so a second call would shift the letters again.
void LetterRow::Center(float size, float spread) {
    for (Letter& letter : letters) {
        letter.center.x = (letter.center.x - length / 2.0f) * spread;
        letter.size *= size;
    }
}

// Treats x as arc length: at radius 1, a letter at 0.5 turns by 0.5 radians and lands near (0.48,
// -0.12). A negative radius raises the ends instead.
void LetterRow::Bend(float radius) {
    if (radius == 0.0f) {
        return;
    }
    for (Letter& letter : letters) {
        const float angle = letter.center.x / radius;
        letter.up = {std::sin(angle), std::cos(angle)};
        letter.center = letter.up * radius - engine::Vec2(0.0f, radius);
    }
}

std::shared_ptr<engine::Mesh> LetterRow::ConstructMesh() const {
    engine::MeshData mesh;
    std::vector<std::uint32_t>& indices = mesh.submeshes.emplace_back();
    for (const Letter& letter : letters) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const engine::Vec2 right(letter.up.y, -letter.up.x);
        for (const engine::Vec2& corner :
             {engine::Vec2(0, 0), engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(1, 1)}) {
            const engine::Vec2 reach = (corner - 0.5f) * letter.size;
            mesh.positions.emplace_back(letter.center + right * reach.x + letter.up * reach.y, 0.0f);
            mesh.uvs.push_back(letter.uvMin + (letter.uvMax - letter.uvMin) * corner);
        }
        // Corners run bottom left, bottom right, top left, top right; both triangles wind
        // clockwise.
        indices.insert(indices.end(), {first + 1, first, first + 2, first + 3, first + 1, first + 2});
    }
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

}  // namespace game
