/*
 * Draws shapes, text, pictures and SVG documents through a Cairo context and reads the result back
 * as an Image. Shape methods extend the context's current path, and Fill, Stroke, Erase and Clip
 * consume it, so a path left unfinished joins the next one. Colour is straight in an Image but
 * premultiplied in Cairo: SurfaceOf converts on the way in and ToImage on the way out. Cairo
 * remembers a failure in the context instead of reporting it at the call, so ToImage checks for it
 * once at the end. A font file that does not exist or a bad SVG throws at once.
 */
#include "bake/common/canvas.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "engine/core/text/unicode.h"

namespace bake {
namespace {

using engine::Vec2;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

Surface CreateSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Cairo keeps a pixel as one premultiplied ARGB word, and at this format its rows have no padding.
std::uint32_t* WordsOf(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, so it has to be flushed before the pixels are touched
    // directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

// Copies straight RGBA bytes into a new surface that the caller owns.
Surface SurfaceOf(const Image& image) {
    Surface surface = CreateSurface(image.width, image.height);
    std::uint32_t* word = WordsOf(surface.get());
    const std::span<const std::uint8_t> pixels = image.pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const std::uint32_t alpha = pixels[at + 3];
        // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100.
        const auto scaled = [&](int channel) { return (pixels[at + channel] * alpha + 127) / 255; };
        *word++ = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
    }
    // The words were written behind Cairo's back, so it must be told to drop anything it cached
    // about the surface.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Measures with the font currently set on the context, so UseFont has to come first.
float Advance(cairo_t* cairo, char32_t character) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, engine::ToUtf8(character).c_str(), &extents);
    return static_cast<float>(extents.x_advance);
}

[[noreturn]] void ThrowSvgError(GError* error) {
    // The message is copied before the error that owns it is freed.
    const std::string message = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    throw std::runtime_error("Bad SVG: " + message);
}

}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    // The constructor leaves one placeholder stop, which the given stops replace below.
    Paint paint(engine::Color{});
    paint.kind = Kind::Linear;
    paint.from = from;
    paint.to = to;
    paint.stops = std::move(stops);
    return paint;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    // The radius is kept as the distance between the two points, from which UsePaint recovers it.
    Paint paint = Linear(centre, centre + Vec2(radius, 0.0f), std::move(stops));
    paint.kind = Kind::Radial;
    return paint;
}

Canvas::Canvas(int width, int height, engine::Color background) : Canvas(Image(width, height, background)) {}

// The context takes its own reference to the surface, so the temporary handle can go at the end of
// this expression.
Canvas::Canvas(const Image& background) : _context(cairo_create(SurfaceOf(background).get()), cairo_destroy) {
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);

    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, outlines and advances are not snapped to whole pixels, so text keeps its
    // proportions at any size or scale.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(Cairo(), options);
    cairo_font_options_destroy(options);
}

Image Canvas::ToImage() const {
    // A failed context ignores further drawing, so without this check the picture would come out
    // incomplete with no word of it.
    if (const cairo_status_t status = cairo_status(Cairo()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("Drawing failed: ") + cairo_status_to_string(status));
    }
    cairo_surface_t* surface = cairo_get_target(Cairo());
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const std::uint32_t* word = WordsOf(surface);
    const std::span<std::uint8_t> pixels = image.pixels;
    for (std::size_t at = 0; at < pixels.size(); at += 4, ++word) {
        const std::uint32_t alpha = *word >> 24;
        // Clear pixels skip the division, which would be by zero, and just get their alpha.
        for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
            const std::uint32_t value = *word >> (16 - 8 * channel) & 0xFF;
            // Undoes the premultiplying with rounding: 100 at alpha 128 gives (25500 + 64) / 128 =
            // 199. The 200 that SurfaceOf turned into 100 thus comes back one lower, as faint
            // pixels lose precision.
            pixels[at + channel] = std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha);
        }
        pixels[at + 3] = alpha;
    }
    return image;
}

Canvas& Canvas::MoveTo(Vec2 point) {
    cairo_move_to(Cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::LineTo(Vec2 point) {
    cairo_line_to(Cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // cairo_arc raises the end angle by full turns until it passes the start, so 90 to 0 would
    // sweep 270 degrees the long way. The negative variant sweeps back by 90.
    const auto arc = toDegrees >= fromDegrees ? cairo_arc : cairo_arc_negative;
    arc(Cairo(), centre.x, centre.y, radius, fromDegrees * kRadiansPerDegree, toDegrees * kRadiansPerDegree);
    return *this;
}

Canvas& Canvas::Close() {
    cairo_close_path(Cairo());
    return *this;
}

Canvas& Canvas::Polygon(const std::vector<Vec2>& corners) {
    // With no current point the first LineTo acts as a MoveTo, so the polygon is not joined to
    // whatever was drawn before.
    cairo_new_sub_path(Cairo());
    for (const Vec2& corner : corners) {
        LineTo(corner);
    }
    return Close();
}

Canvas& Canvas::Rect(Vec2 topLeft, Vec2 size) {
    cairo_rectangle(Cairo(), topLeft.x, topLeft.y, size.x, size.y);
    return *this;
}

Canvas& Canvas::RoundedRect(Vec2 topLeft, Vec2 size, float radius) {
    // Keeps opposite corners from overlapping: a 240 by 112 box with radius 80 gets 56.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 low = topLeft + radius;
    const Vec2 high = topLeft + size - radius;
    cairo_new_sub_path(Cairo());
    // Arc joins itself to the current point with a straight line, so the four corners alone also
    // produce the sides.
    Arc({high.x, low.y}, radius, -90, 0);
    Arc(high, radius, 0, 90);
    Arc({low.x, high.y}, radius, 90, 180);
    Arc(low, radius, 180, 270);
    return Close();
}

Canvas& Canvas::Ellipse(Vec2 centre, Vec2 radii) {
    // A scale of zero cannot be inverted and would put the whole context into its error state, so
    // an empty ellipse adds nothing.
    if (radii.x <= 0.0f || radii.y <= 0.0f) {
        return *this;
    }
    Save();
    Translate(centre);
    Scale(radii);
    cairo_new_sub_path(Cairo());
    Arc({0, 0}, 1, 0, 360);
    // Points are fixed in place as they are added, so the scale can be undone here. A later Stroke
    // then has an even width instead of one stretched with the radii.
    Restore();
    return Close();
}

Canvas& Canvas::Text(std::string_view text, Vec2 position, const TextStyle& style) {
    // Measuring also selects the font, which the extents and glyph outlines below depend on.
    const float width = TextWidth(text, style);
    cairo_text_extents_t capital;
    cairo_text_extents(Cairo(), "H", &capital);

    Save();
    Translate(position);
    // Squeezes the width and leaves the height. At width 1600 and limit 1380 the factor is 0.8625,
    // and a centred start of -800 lands at -690, so the anchor still holds.
    if (style.maxWidth > 0.0f && width > style.maxWidth) {
        Scale({style.maxWidth / width, 1.0f});
    }
    // The bearing of a capital is negative, as its top is above the baseline. At -70 the baseline
    // goes 35 below the position, which centres the capitals on it.
    Vec2 pen(0.0f, -capital.y_bearing / 2);
    if (style.anchor != TextAnchor::Left) {
        pen.x = style.anchor == TextAnchor::Centre ? -width / 2 : -width;
    }
    for (const char32_t character : engine::ToUtf32(text)) {
        // Letters are placed one at a time to fit the spacing in, with the same advances that
        // TextWidth adds up.
        MoveTo(pen);
        cairo_text_path(Cairo(), engine::ToUtf8(character).c_str());
        pen.x += Advance(Cairo(), character) + style.spacing;
    }
    Restore();
    return *this;
}

float Canvas::TextWidth(std::string_view text, const TextStyle& style) {
    UseFont(style);
    // Starts one gap short because spacing belongs between letters: three letters spaced by 8 get
    // 16, not 24.
    float width = text.empty() ? 0.0f : -style.spacing;
    for (const char32_t character : engine::ToUtf32(text)) {
        width += Advance(Cairo(), character) + style.spacing;
    }
    return width;
}

void Canvas::Fill(const Paint& paint) {
    UsePaint(paint);
    cairo_fill(Cairo());
}

void Canvas::Stroke(const Paint& paint, float width) {
    UsePaint(paint);
    cairo_set_line_width(Cairo(), width);
    cairo_stroke(Cairo());
}

void Canvas::FillOutlined(const Paint& fill, const Paint& outline, float outlineWidth) {
    UsePaint(outline);
    // A stroke straddles the path, so it is made twice as wide and an opaque fill then covers its
    // inner half. The path is preserved for that fill, which uses it up.
    cairo_set_line_width(Cairo(), 2 * outlineWidth);
    cairo_stroke_preserve(Cairo());
    Fill(fill);
}

void Canvas::Erase() {
    Save();
    // The operator is part of the saved state, so Restore brings normal drawing back.
    cairo_set_operator(Cairo(), CAIRO_OPERATOR_CLEAR);
    cairo_fill(Cairo());
    Restore();
}

void Canvas::Clip() {
    // Narrows the clip already in force. It cannot be widened again except by Restore, so call
    // Save first.
    cairo_clip(Cairo());
}

void Canvas::DrawImage(const Image& image, Vec2 topLeft, Vec2 size, float opacity) {
    Save();
    Translate(topLeft);
    Scale(size / Vec2(image.width, image.height));
    // The clip bounds the paint call below, which would otherwise cover the whole canvas with
    // padded edge pixels.
    Rect({0, 0}, Vec2(image.width, image.height)).Clip();
    cairo_set_source_surface(Cairo(), SurfaceOf(image).get(), 0, 0);
    // Repeats the border pixels outwards, so that scaling does not blend the picture's edges with
    // clear surroundings.
    cairo_pattern_set_extend(cairo_get_source(Cairo()), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(Cairo(), opacity);
    Restore();
}

void Canvas::DrawSvg(std::string_view svg, Vec2 topLeft, Vec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle box{topLeft.x, topLeft.y, size.x, size.y};
    // Rendering is tried only after loading succeeded, so the error slot holds at most one error.
    if (!document || !rsvg_handle_render_document(document.get(), Cairo(), &box, &error)) {
        ThrowSvgError(error);
    }
}

void Canvas::Save() {
    cairo_save(Cairo());
}

void Canvas::Restore() {
    cairo_restore(Cairo());
}

void Canvas::Translate(Vec2 offset) {
    cairo_translate(Cairo(), offset.x, offset.y);
}

void Canvas::Rotate(float degrees) {
    cairo_rotate(Cairo(), degrees * kRadiansPerDegree);
}

void Canvas::Scale(Vec2 factors) {
    cairo_scale(Cairo(), factors.x, factors.y);
}

// Gradient points are read in the coordinates in force now, so a paint moves with any Translate,
// Rotate or Scale made before the fill.
void Canvas::UsePaint(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        // A solid paint keeps its colour in its first stop, so the list must not be empty.
        const engine::Color color = paint.stops.front().color;
        cairo_set_source_rgba(Cairo(), color.r, color.g, color.b, color.a);
        return;
    }
    const Vec2 from = paint.from;
    cairo_pattern_t* gradient =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, paint.to));
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(Cairo(), gradient);
    // The context holds its own reference to the gradient by now.
    cairo_pattern_destroy(gradient);
}

void Canvas::UseFont(const TextStyle& style) {
    // Checked first so that the error names the font, rather than showing up as a failed context
    // in ToImage.
    if (!std::filesystem::exists(style.font)) {
        throw std::runtime_error("The font " + style.font + " is not installed.");
    }
    // Naming the file keeps the machine's font settings out of the choice.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(style.font.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_set_font_face(Cairo(), face);
    cairo_set_font_size(Cairo(), style.size);
    // The context keeps the face alive, so both local handles can be released.
    cairo_font_face_destroy(face);
    FcPatternDestroy(pattern);
}

Image RenderSvg(std::string_view svg, int width, int height) {
    Canvas canvas(width, height);
    canvas.DrawSvg(svg, {0, 0}, Vec2(width, height));
    return canvas.ToImage();
}

}  // namespace bake
