/*
 * Draws graphics in two steps: the derived class adds its whole picture to the mesh, then the base
 * class cuts away what the fill amount hides. Partial fills therefore need no code in sprites or
 * pictures. Colours travel as one value per corner, the side shades multiplied by the widget's
 * colour. Mirroring of textures happens in the texture coordinates, so the rectangle on screen
 * stays the same.
 */
#include "engine/ui/widgets/sprite.h"

#include <array>

#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/drawing/ui_mesh.h"

namespace engine {
namespace {

constexpr float kShadowAlpha = 0.45f;
constexpr float kShadowDrop = 0.25f;

}  // namespace

ENGINE_TYPE(Graphic, Widget) {
    type.Field("flip", &Graphic::_flip);
    type.Field("fill", &Graphic::_fill);
    type.Field("fillAmount", &Graphic::_fillAmount);
    type.Field("fillInverted", &Graphic::_isFillInverted);
    type.Field("shadeLeft", &Graphic::_shadeLeft);
    type.Field("shadeRight", &Graphic::_shadeRight);
    type.Field("shadeTop", &Graphic::_shadeTop);
    type.Field("shadeBottom", &Graphic::_shadeBottom);
}

ENGINE_TYPE(Sprite, Graphic) {
    type.Field("sprite", &Sprite::_spriteName);
    type.Field("atlas", &Sprite::_atlas);
    type.Field("slice", &Sprite::_slice);
    type.Field("radius", &Sprite::_radius);
    type.Field("slant", &Sprite::_slant);
    type.Field("stroke", &Sprite::_stroke);
    type.Field("softness", &Sprite::_softness);
    type.Field("shadow", &Sprite::_shadow);
    type.Field("border", &Sprite::_border);
    type.Field("borderColor", &Sprite::_borderColor);
}

ENGINE_TYPE(Picture, Graphic) {
    type.Field("texture", &Picture::_texture);
    type.Field("region", &Picture::_region);
    type.Field("fit", &Picture::_fit);
}

void Graphic::SetFillDirection(SpriteFill direction, bool inverted) {
    _fill = direction;
    _isFillInverted = inverted;
}

UiGradient Graphic::CornerShades() const {
    // Each corner multiplies the two sides that meet there: left and top shades of 0.5 make the
    // top left 0.25. The order is bottom left, bottom right, top left, top right.
    return {(_shadeBottom * _shadeLeft).ToVec4(), (_shadeBottom * _shadeRight).ToVec4(),
            (_shadeTop * _shadeLeft).ToVec4(), (_shadeTop * _shadeRight).ToVec4()};
}

UiRect Graphic::Flipped(UiRect uv) const {
    if (_flip == SpriteFlip::Horizontal || _flip == SpriteFlip::Both) {
        // Leaves min greater than max on purpose, so the texture is read backwards; `Flipped` must
        // come after any step that relies on their order.
        std::swap(uv.min.x, uv.max.x);
    }
    if (_flip == SpriteFlip::Vertical || _flip == SpriteFlip::Both) {
        std::swap(uv.min.y, uv.max.y);
    }
    return uv;
}

void Graphic::Fill(UiMesh& mesh, Vec4 color) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    const UiGradient shades = CornerShades();
    FillWhole(mesh,
              {shades.bottomLeft * color, shades.bottomRight * color, shades.topLeft * color, shades.topRight * color});
    if (_fillAmount >= 1.0f) {
        return;
    }
    if (_fill == SpriteFill::Radial) {
        mesh.KeepSector(LocalRect().Center(), _fillAmount, !_isFillInverted);
        return;
    }
    const Vec2 axis = _fill == SpriteFill::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Both coordinates get the same fraction, as the one across the axis does not matter. An
    // amount of 0.3 cuts at 0.3 and keeps what lies before it; inverted, it cuts at 0.7 and keeps
    // what lies beyond.
    const Vec2 edge = LocalRect().At(Vec2(_isFillInverted ? 1.0f - _fillAmount : _fillAmount));
    mesh.KeepHalfPlane(edge, _isFillInverted ? axis : -axis);
}

const AtlasSprite* Sprite::FindAtlasSprite() const {
    // An atlas of its own is the sole source: a name missing there is not looked for in the theme.
    return _atlas ? _atlas->Find(_spriteName) : Theme::Get().FindSprite(_spriteName);
}

void Sprite::UseNativeSize() {
    if (const AtlasSprite* sprite = FindAtlasSprite()) {
        SetSize(sprite->size);
    }
}

void Sprite::FillWhole(UiMesh& mesh, const UiGradient& colors) const {
    // No name means a shape, while a name that is not found draws nothing.
    if (_spriteName.empty()) {
        FillShape(mesh, colors);
    } else if (const AtlasSprite* sprite = FindAtlasSprite()) {
        if (_slice > 0.0f) {
            FillSliced(mesh, *sprite, colors);
        } else {
            mesh.AddQuad(sprite->texture, LocalRect(), Flipped(sprite->uv), colors);
        }
    }
}

void Sprite::FillShape(UiMesh& mesh, const UiGradient& colors) const {
    // Mirroring once turns the slant round; mirroring both ways brings it back, so `Both` keeps
    // the sign.
    const bool isMirrored = Flip() == SpriteFlip::Horizontal || Flip() == SpriteFlip::Vertical;
    const UiShape shape{LocalRect(), _radius, isMirrored ? -_slant : _slant, _stroke, _softness};
    // Shadow and border take just the alpha of the colour, so they fade with the shape without
    // being tinted by it.
    const Vec4 fade(1.0f, 1.0f, 1.0f, colors.topLeft.a);
    if (_shadow > 0.0f) {
        UiShape shadow = shape;
        // A shadow of 8 drops by 2 units and gets a softness of 16. It is added before the shape
        // so as to lie beneath it.
        shadow.rect = shape.rect.Moved({0.0f, -_shadow * kShadowDrop});
        shadow.softness = _shadow * 2.0f;
        mesh.AddShape(shadow, UiGradient::Flat(Vec4(0.0f, 0.0f, 0.0f, kShadowAlpha) * fade));
    }
    mesh.AddShape(shape, colors);
    if (_border > 0.0f) {
        UiShape border = shape;
        border.stroke = _border;
        mesh.AddShape(border, UiGradient::Flat(_borderColor.ToVec4() * fade));
    }
}

void Sprite::FillSliced(UiMesh& mesh, const AtlasSprite& sprite, const UiGradient& colors) const {
    const UiRect rect = LocalRect();
    const UiRect uv = Flipped(sprite.uv);
    // Stops opposite edges from crossing: a slice of 20 in a width of 30 becomes 15. The texture
    // side keeps the full slice, so corners are squeezed and not cropped.
    const Vec2 edge = glm::min(Vec2(_slice), rect.Size() * 0.5f);
    const Vec2 uvEdge = Vec2(_slice) / sprite.size;
    const std::array<Vec2, 4> lines{rect.min, rect.min + edge, rect.max - edge, rect.max};
    // `At` counts from the flipped min, so the slices follow the mirroring.
    const std::array<Vec2, 4> uvLines{uv.min, uv.At(uvEdge), uv.At(1.0f - uvEdge), uv.max};
    for (std::size_t y = 0; y + 1 < lines.size(); ++y) {
        for (std::size_t x = 0; x + 1 < lines.size(); ++x) {
            const UiRect part{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            const UiRect partUv{{uvLines[x].x, uvLines[y].y}, {uvLines[x + 1].x, uvLines[y + 1].y}};
            // Samples the gradient at the part's place in the whole rectangle, so that it runs
            // unbroken across all nine parts.
            const auto colorAt = [&](float across, float up) { return colors.At(rect, part.At({across, up})); };
            mesh.AddQuad(sprite.texture, part, partUv, {colorAt(0, 0), colorAt(1, 0), colorAt(0, 1), colorAt(1, 1)});
        }
    }
}

void Picture::UseNativeSize() {
    if (_texture) {
        SetSize(Vec2(_texture->Width(), _texture->Height()) * _region.Size());
    }
}

void Picture::FillWhole(UiMesh& mesh, const UiGradient& colors) const {
    UiRect rect = LocalRect();
    // An empty rectangle would make a ratio of 0, by which the fits below divide.
    if (!_texture || rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) {
        return;
    }
    UiRect region{_region.Min(), _region.Max()};
    const Vec2 ratio = rect.Size() / glm::max(Vec2(_texture->Width(), _texture->Height()) * region.Size(), Vec2(1.0f));
    if (_fit == PictureFit::Contain) {
        // A texture of 200 by 100 in a square of 100 has ratios 0.5 and 1; the height shrinks by
        // 25 at both ends to 50.
        rect = rect.Grown(rect.Size() * (std::min(ratio.x, ratio.y) / ratio - 1.0f) * 0.5f);
    } else if (_fit == PictureFit::Cover) {
        // The same texture keeps the square full and shows its middle half, from 0.25 to 0.75
        // across.
        region = region.Grown(region.Size() * (ratio / std::max(ratio.x, ratio.y) - 1.0f) * 0.5f);
    }
    mesh.AddQuad(&_texture, rect, Flipped(region), colors);
}

}  // namespace engine
