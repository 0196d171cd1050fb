#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Atlas;
class Texture;
struct AtlasSprite;
struct UiGradient;

ENGINE_ENUM(SpriteFlip, None, Horizontal, Vertical, Both);
/// From the left, from the bottom, or clockwise from the top.
ENGINE_ENUM(SpriteFill, Horizontal, Vertical, Radial);

/// What sprites and pictures share: mirroring, a part shown by a fill amount, and shades across the colour.
class Graphic : public Widget {
public:
    SpriteFlip Flip() const { return _flip; }
    void SetFlip(SpriteFlip flip) { _flip = flip; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillDirection(SpriteFill direction, bool inverted);

    void Fill(UiMesh& mesh, Vec4 color) const override;

protected:
    virtual void FillWhole(UiMesh& mesh, const UiGradient& colors) const = 0;
    /// What the colour is multiplied by at each corner.
    virtual UiGradient CornerShades() const;
    UiRect Flipped(UiRect uv) const;

private:
    ENGINE_DESCRIBED(Graphic);

    SpriteFlip _flip = SpriteFlip::None;
    SpriteFill _fill = SpriteFill::Horizontal;
    float _fillAmount = 1.0f;
    bool _isFillInverted = false;
    Color _shadeLeft = kWhite;
    Color _shadeRight = kWhite;
    Color _shadeTop = kWhite;
    Color _shadeBottom = kWhite;
};

/// A named picture of an atlas or, without a name, a plain shape that may be rounded, slanted, hollow or soft.
class Sprite : public Graphic {
public:
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }
    /// Without one, the name is looked for in the theme's atlases.
    const std::shared_ptr<Atlas>& GetAtlas() const { return _atlas; }
    void SetAtlas(std::shared_ptr<Atlas> atlas) { _atlas = std::move(atlas); }
    /// Null for a shape, and for a name that no atlas has.
    const AtlasSprite* FindAtlasSprite() const;
    void UseNativeSize();

protected:
    void FillWhole(UiMesh& mesh, const UiGradient& colors) const override;

private:
    ENGINE_DESCRIBED(Sprite);

    void FillShape(UiMesh& mesh, const UiGradient& colors) const;
    void FillSliced(UiMesh& mesh, const AtlasSprite& sprite, const UiGradient& colors) const;

    std::string _spriteName;
    std::shared_ptr<Atlas> _atlas;
    /// So many pixels at each edge of the picture keep their size while the middle stretches.
    float _slice = 0.0f;
    float _radius = 0.0f;
    float _slant = 0.0f;
    float _stroke = 0.0f;
    float _softness = 0.0f;
    float _shadow = 0.0f;
    float _border = 0.0f;
    Color _borderColor{1.0f, 1.0f, 1.0f, 0.12f};
};

ENGINE_ENUM(PictureFit, Stretch, Contain, Cover);

/// A whole texture, such as a logo, a portrait or a camera's picture. Without one it draws nothing.
class Picture : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// The part shown, as fractions from the bottom-left corner.
    void SetRegion(const Rect& region) { _region = region; }
    void UseNativeSize();

protected:
    void FillWhole(UiMesh& mesh, const UiGradient& colors) const override;

private:
    ENGINE_DESCRIBED(Picture);

    std::shared_ptr<Texture> _texture;
    Rect _region{0.0f, 0.0f, 1.0f, 1.0f};
    PictureFit _fit = PictureFit::Contain;
};

}  // namespace engine
