/*
 * Turns a laid-out text into quads and shapes of a mesh. PaintText walks the lines from the top
 * down, settles each glyph's colour and hands it to the character or the symbol path. A symbol on
 * a cap lays out its caption as a small text of its own and goes back through PaintText, with
 * markup off so that a caption opens no tags.
 */
#include "engine/ui/text/text_painter.h"

#include <cmath>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/glyph_page.h"

namespace engine {
namespace {

// Sideways shift per unit of height above the baseline: a point 20 units up leans 4 to the right.
constexpr float kItalicShear = 0.2f;
constexpr float kKeyCornerRadius = 0.22f;
constexpr float kSpriteOnCapScale = 0.72f;

void PaintCharacter(UiMesh& mesh, const PlacedGlyph& glyph, Vec2 pen, Vec4 color, const TextPaint& paint) {
    const float pixelSize = glyph.size * mesh.PixelsPerUnit();
    const GlyphPage::Entry& entry = GlyphPage::Get().Find(*glyph.face, glyph.character, pixelSize);
    // An entry without width has nothing to draw; its advance is already in the positions of the
    // glyphs after it.
    if (entry.box.Size().x <= 0.0f) {
        return;
    }
    // Near its rasterised size a glyph keeps its rows on the screen's rows; only its width follows the layout.
    const bool keepsRows = mesh.Snaps() && std::abs(entry.pixelSize - pixelSize) <= 0.5f;
    // The entry's box is in pixels of its own raster size. At size 32 and 1.5 pixels per unit, 48
    // pixels are wanted; an entry of 48.4 is near enough, so each of its rows covers exactly one
    // screen row, while its width still shrinks by 32 / 48.4.
    const Vec2 scale(glyph.size / entry.pixelSize,
                     keepsRows ? 1.0f / mesh.PixelsPerUnit() : glyph.size / entry.pixelSize);
    UiRect rect{pen + entry.box.min * scale, pen + entry.box.max * scale};

    const float capHeight = glyph.face->CapHeight() * glyph.size;
    // Runs from the baseline to the top of the capitals. The clamp gives whatever hangs below or
    // rises above that span the nearer end's colour.
    const auto colorAt = [&](float y) {
        return color * glm::mix(paint.gradientBottom, paint.gradientTop, glm::clamp((y - pen.y) / capHeight, 0.f, 1.f));
    };
    const Vec4 bottom = colorAt(rect.min.y);
    const Vec4 top = colorAt(rect.max.y);
    const float shear = glyph.italic ? kItalicShear : 0.0f;
    // The slant pivots on the baseline. A box from 5 below it to 20 above moves by -1 as a whole,
    // and the skew of 5 brings its top to 4.
    rect = rect.Moved({shear * (rect.min.y - pen.y), 0.0f});
    mesh.AddQuad(nullptr, rect, entry.uv, {bottom, bottom, top, top}, shear * rect.Size().y);
}

// A name that the theme does not know draws nothing.
void PaintSymbolSprite(UiMesh& mesh, const std::string& name, Vec2 center, float side, Vec4 color) {
    if (const AtlasSprite* sprite = Theme::Get().FindSprite(name)) {
        const UiRect rect = UiRect{center, center}.Grown(Vec2(side * 0.5f));
        mesh.AddQuad(sprite->texture, rect, sprite->uv, UiGradient::Flat(color));
    }
}

void PaintSymbol(UiMesh& mesh, const PlacedGlyph& glyph, Vec2 center, Vec4 color, const TextPaint& paint) {
    const TextSymbol& symbol = *glyph.symbol;
    if (symbol.cap == TextSymbol::Cap::None) {
        // Without a cap the sprite is a square as wide as the advance, takes the text's colour and
        // also appears in effect passes.
        PaintSymbolSprite(mesh, symbol.sprite, center, glyph.advance, color);
        return;
    }
    if (paint.isEffect) {
        return;
    }
    // A cap keeps its own colours; only the text's translucency reaches it, so that it fades along
    // with the text.
    const Vec4 fade(1.0f, 1.0f, 1.0f, color.a);
    const Vec4 ink = symbol.inkColor.ToVec4() * fade;
    const float height = kSymbolCapHeight * glyph.size;
    const UiRect cap = UiRect{center, center}.Grown(Vec2(glyph.advance, height) * 0.5f);
    const float radius = symbol.cap == TextSymbol::Cap::Round ? height : kKeyCornerRadius * glyph.size;
    mesh.AddShape({.rect = cap, .radius = radius}, UiGradient::Flat(symbol.capColor.ToVec4() * fade));
    PaintSymbolSprite(mesh, symbol.sprite, center, height * kSpriteOnCapScale, ink);

    const TextStyle style{.font = &Theme::Get().SymbolFont(), .size = kSymbolCaptionSize * glyph.size, .markup = false};
    const TextLayout caption = LayOutText(symbol.caption, style);
    // The box is exactly the caption's size, so its top edge lies half the caption's height above
    // the centre.
    PaintText(mesh, caption, UiRect{center, center}.Grown(caption.size * 0.5f), 0.5f, {.color = ink});
}

}  // namespace

void PaintText(UiMesh& mesh, const TextLayout& layout, const UiRect& box, float alignment, const TextPaint& paint) {
    float baseline = box.max.y - layout.firstBaseline;
    // Symbols are centred on the line, not on the baseline. At font size 32 the middle is 19.2
    // below the line's top; with a first baseline of 30 that is 10.8 above the baseline.
    const float middleAboveBaseline = layout.firstBaseline - kTextLineHeight * layout.fontSize * 0.5f;
    for (const TextLine& line : layout.lines) {
        // Only the start of the line is snapped, so the spacing inside it stays as laid out. A
        // line of 120 in a box of 200 starts 40 in at alignment 0.5; one wider than the box sticks
        // out.
        const Vec2 start = mesh.SnapToPixel({box.min.x + (box.Size().x - line.width) * alignment, baseline});
        for (const PlacedGlyph& glyph : line.glyphs) {
            const bool isRecolored = glyph.color && !paint.isEffect;
            // A markup colour replaces the text's colour but is still multiplied by its alpha, or
            // coloured words would stay visible while the rest fades.
            const Vec4 color = isRecolored ? glyph.color->ToVec4() * Vec4(1, 1, 1, paint.color.a) : paint.color;
            if (glyph.symbol) {
                PaintSymbol(mesh, glyph, start + Vec2(glyph.x + glyph.advance * 0.5f, middleAboveBaseline), color,
                            paint);
            } else {
                PaintCharacter(mesh, glyph, start + Vec2(glyph.x, 0.0f), color, paint);
            }
        }
        baseline -= layout.lineStep;
    }
}

}  // namespace engine
