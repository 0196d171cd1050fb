#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Texture;

/// Points at the pointer that a widget or an atlas holds, for as long as one picture takes to make.
using UiTexture = const std::shared_ptr<Texture>*;

/// Colours are vectors here, since they are blended and interpolated like positions.
struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

struct UiTriangle {
    /// Null stands for the glyph page, whose corner is also the plain white that shapes use.
    UiTexture texture = nullptr;
    UiVertex corners[3];
};

/// Four corner colours, blended across a rectangle.
struct UiGradient {
    Vec4 bottomLeft{1.0f};
    Vec4 bottomRight{1.0f};
    Vec4 topLeft{1.0f};
    Vec4 topRight{1.0f};

    static UiGradient Flat(Vec4 color) { return {color, color, color, color}; }
    Vec4 At(const UiRect& rect, Vec2 point) const;
};

/// A rectangle with round corners, drawn from triangles alone, so it is sharp at any size.
struct UiShape {
    UiRect rect;
    float radius = 0.0f;
    /// How far the top edge is pushed to the right of the bottom edge.
    float slant = 0.0f;
    /// Above 0, only a ring this thick is drawn.
    float stroke = 0.0f;
    /// The width of the fading edge; it is never less than one pixel. Wide edges make shadows and glows.
    float softness = 0.0f;
};

/// The triangles of one widget, in its own units.
class UiMesh {
public:
    /// `pixelPhase` is where the widget's origin falls within a pixel, from 0 to 1; without it nothing snaps.
    void Begin(float pixelsPerUnit, std::optional<Vec2> pixelPhase);
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool Snaps() const { return _pixelPhase.has_value(); }
    /// The nearest point that lies on a pixel's corner.
    Vec2 SnapToPixel(Vec2 point) const;

    /// `uv` runs from the picture's bottom-left corner; `shear` pushes the top edge to the right.
    void AddQuad(UiTexture texture, const UiRect& rect, const UiRect& uv, const UiGradient& colors, float shear = 0.0f);
    void AddShape(const UiShape& shape, const UiGradient& colors);

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void KeepHalfPlane(Vec2 point, Vec2 normal);
    /// Keeps the slice that starts straight up from `center` and sweeps `turns` (0 to 1) around it.
    void KeepSector(Vec2 center, float turns, bool clockwise);

    const std::vector<UiTriangle>& Triangles() const { return _triangles; }
    std::vector<UiTriangle>& Triangles() { return _triangles; }

private:
    using Outline = std::vector<UiVertex>;

    void AddBand(const Outline& outer, const Outline& inner);

    std::vector<UiTriangle> _triangles;
    /// Room for the work of a shape or a cut, kept from one to the next rather than made anew for each.
    std::array<Outline, 3> _outlines;
    std::vector<UiTriangle> _kept;
    float _pixelsPerUnit = 1.0f;
    std::optional<Vec2> _pixelPhase;
};

}  // namespace engine
