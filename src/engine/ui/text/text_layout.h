#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/font.h"

namespace engine {

struct TextStyle {
    const Font* font = nullptr;
    float size = 32.0f;
    /// Extra units between characters and between lines.
    Vec2 spacing{0.0f};
    /// Lines wrap at this width; 0 never wraps.
    float wrapWidth = 0.0f;
    bool markup = true;
    bool bold = false;
};

/// One character or symbol of a laid-out text.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    char32_t character = 0;
    std::optional<TextSymbol> symbol;
    /// The colour that the markup gave it, if any.
    std::optional<Color> color;
    float size = 0.0f;
    /// Where it starts in the text that was laid out, in characters; a symbol starts at its tag.
    std::size_t source = 0;
    /// From the start of its line.
    float x = 0.0f;
    float advance = 0.0f;
    bool italic = false;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;
};

/// A text broken into lines and measured, in interface units. It needs no renderer.
struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size{0.0f};
    float fontSize = 0.0f;
    /// From one baseline to the next.
    float lineStep = 0.0f;
    /// From the top of the text to the first baseline. Capitals are centred in their line.
    float firstBaseline = 0.0f;
};

/// Markup: "[RRGGBB]" or "[RRGGBBAA]" pushes a colour and "[-]" pops it; "[b]", "[i]" and their "[/b]", "[/i]";
/// "[name]" for a symbol of the theme. Case does not matter, and anything else in brackets is printed.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

/// The height of a line and the proportions of a symbol's cap, as fractions of the font size.
inline constexpr float kTextLineHeight = 1.2f;
inline constexpr float kSymbolCapHeight = 1.25f;
inline constexpr float kSymbolCaptionSize = 0.75f;

}  // namespace engine
