/*
 * Converts the pixel rectangles to texture fractions once, on loading, so that Find is a plain map
 * lookup, in another atlas while a replacement is set.
 */
#include "engine/ui/drawing/atlas.h"

#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_TYPE(Atlas, Asset) {
    type.Field("texture", &Atlas::_texture);
    type.Field("sprites", &Atlas::_rectangles);
}

void Atlas::OnLoaded() {
    if (!_texture) {
        throw ContentError("an atlas needs a texture");
    }
    const Vec2 whole(_texture->Width(), _texture->Height());
    for (const auto& [name, pixels] : _rectangles) {
        // Flips the rows: a sprite 32 high at y 16 in a texture 256 high starts 256 - 16 - 32 =
        // 208 from the bottom.
        const Vec2 bottomLeft(pixels.x, whole.y - pixels.y - pixels.height);
        const UiRect fractions{bottomLeft / whole, (bottomLeft + pixels.Size()) / whole};
        _sprites[name] = {&_texture, fractions, pixels.Size()};
    }
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    // Looks only at the other's own sprites, never at its replacement, so two atlases may replace
    // each other without an endless search.
    const auto& sprites = _replacement ? _replacement->_sprites : _sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

void Atlas::SetReplacement(std::shared_ptr<Atlas> replacement) {
    _replacement = replacement.get() == this ? nullptr : std::move(replacement);
}

}  // namespace engine
