#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/image.h"

struct _cairo;

namespace bake {

/// Font files of the packages in packages.txt.
inline constexpr const char* kHeadingFont = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
inline constexpr const char* kBodyFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
inline constexpr const char* kBoldItalicFont =
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-BoldItalic.ttf";
inline constexpr const char* kBlackFont = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
inline constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";

struct ColorStop {
    float at = 0.0f;
    engine::Color color;
};

/// What a shape is filled or stroked with: a colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Paint(engine::Color color) : stops{{0.0f, color}} {}
    static Paint Linear(engine::Vec2 from, engine::Vec2 to, std::vector<ColorStop> stops);
    static Paint Radial(engine::Vec2 centre, float radius, std::vector<ColorStop> stops);

    Kind kind = Kind::Solid;
    engine::Vec2 from;
    engine::Vec2 to;
    std::vector<ColorStop> stops;
};

enum class TextAnchor { Left, Centre, Right };

struct TextStyle {
    std::string font = kHeadingFont;
    float size = 32.0f;
    TextAnchor anchor = TextAnchor::Centre;
    /// Added between letters.
    float spacing = 0.0f;
    /// Wider text is squeezed to this; 0 for no limit.
    float maxWidth = 0.0f;
};

/// Smooth vector drawing in pixels, y down, angles in degrees and clockwise. Shapes add to a path that Fill, Stroke,
/// Erase and Clip use up:
///
///     canvas.RoundedRect({8, 8}, {240, 112}, 12).Fill(navy);
///     canvas.Text("410", {128, 64}, {.size = 96}).FillOutlined(white, black, 3);
class Canvas {
public:
    Canvas(int width, int height, engine::Color background = {0, 0, 0, 0});
    explicit Canvas(const Image& background);

    Image ToImage() const;
    std::vector<std::uint8_t> EncodePng() const { return ToImage().EncodePng(); }

    Canvas& MoveTo(engine::Vec2 point);
    Canvas& LineTo(engine::Vec2 point);
    Canvas& Arc(engine::Vec2 centre, float radius, float fromDegrees, float toDegrees);
    Canvas& Close();
    Canvas& Line(engine::Vec2 from, engine::Vec2 to) { return MoveTo(from).LineTo(to); }
    Canvas& Polygon(const std::vector<engine::Vec2>& corners);
    Canvas& Rect(engine::Vec2 topLeft, engine::Vec2 size);
    Canvas& RoundedRect(engine::Vec2 topLeft, engine::Vec2 size, float radius);
    Canvas& Ellipse(engine::Vec2 centre, engine::Vec2 radii);
    Canvas& Circle(engine::Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    /// The outlines of one line of text, with the middle of its capitals at the height of `position`.
    Canvas& Text(std::string_view text, engine::Vec2 position, const TextStyle& style);
    float TextWidth(std::string_view text, const TextStyle& style);

    void Fill(const Paint& paint);
    /// With round ends and joins.
    void Stroke(const Paint& paint, float width);
    /// Fills, with an outline that lies wholly outside the shape.
    void FillOutlined(const Paint& fill, const Paint& outline, float outlineWidth);
    void Erase();
    /// Holds until the matching Restore.
    void Clip();

    void DrawImage(const Image& image, engine::Vec2 topLeft, engine::Vec2 size, float opacity = 1.0f);
    /// Fits an SVG document into the box, keeping its proportions. Throws when it is malformed.
    void DrawSvg(std::string_view svg, engine::Vec2 topLeft, engine::Vec2 size);

    void Save();
    void Restore();
    void Translate(engine::Vec2 offset);
    void Rotate(float degrees);
    void Scale(engine::Vec2 factors);

    /// For whatever else Cairo can do.
    _cairo* Cairo() const { return _context.get(); }

private:
    void UsePaint(const Paint& paint);
    void UseFont(const TextStyle& style);

    std::unique_ptr<_cairo, void (*)(_cairo*)> _context;
};

/// An SVG document on a clear background.
Image RenderSvg(std::string_view svg, int width, int height);

}  // namespace bake
