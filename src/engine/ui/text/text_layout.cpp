/*
 * Turns a string with markup into positioned lines of glyphs. MarkupReader first makes one flat
 * run in which each glyph has its face, size, colour and advance; FillLine then cuts that run into
 * lines and sets the x positions. LayOutText drives both and derives the vertical measures. A
 * symbol with a cap calls LayOutText again to measure its caption.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/core/text/unicode.h"
#include "engine/ui/drawing/theme.h"

namespace engine {
namespace {

constexpr float kSymbolCapPadding = 0.3f;
constexpr float kBareSymbolWidth = 0.9f;
constexpr std::size_t kLongestTag = 32;
constexpr char32_t kFirstIdeographicBlock = 0x3000;
constexpr std::u32string_view kNeverStartsALine = U"、。，．！？）」』ー・ゃゅょっャュョッァィゥェォ";

/// Turns marked-up text into one run of measured glyphs.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : _style(style), _bold(style.bold) {}

    // Serves one text per reader, since the glyphs are moved out at the end. Positions count code
    // points of the source with its tags: in "[b]A" the A has position 3. Whatever is not a valid
    // tag loses only its first character per round, so an unknown "[foo]" is printed as written.
    std::vector<PlacedGlyph> Read(std::u32string_view text) {
        const std::size_t length = text.size();
        while (!text.empty()) {
            _at = length - text.size();
            const std::size_t tagLength = _style.markup && text.front() == U'[' ? ReadTag(text) : 0;
            if (tagLength == 0) {
                AddCharacter(text.front());
            }
            text.remove_prefix(std::max<std::size_t>(tagLength, 1));
        }
        return std::move(_glyphs);
    }

private:
    /// Gives the length of the tag at the start of the text, or 0 when it is none.
    std::size_t ReadTag(std::u32string_view text) {
        // The closing bracket must be among the first 32 code points, both brackets included, so a
        // stray '[' does not cause a search through the whole text.
        const std::size_t end = text.substr(0, kLongestTag).find(U']');
        if (end == std::u32string_view::npos) {
            return 0;
        }
        return ApplyTag(ToLower(ToUtf8(text.substr(1, end - 1)))) ? end + 1 : 0;
    }

    // Tests run in order, so a symbol whose name is also a style tag or parses as a colour cannot
    // be reached. Colours nest, and "-" returns to the one before, doing nothing if there is none.
    // Bold and italic do not nest: one closing tag ends several openings, though "/b" leaves a
    // bold style bold.
    bool ApplyTag(const std::string& tag) {
        if (tag == "-") {
            _colors.resize(_colors.empty() ? 0 : _colors.size() - 1);
        } else if (tag == "b" || tag == "/b") {
            _bold = _style.bold || tag == "b";
        } else if (tag == "i" || tag == "/i") {
            _italic = tag == "i";
        } else if (const std::optional<Color> color = Color::Parse(tag)) {
            _colors.push_back(*color);
        } else if (const TextSymbol* symbol = Theme::Get().FindSymbol(tag)) {
            AddSymbol(*symbol);
        } else {
            return false;
        }
        return true;
    }

    // The reference holds only until the next glyph is added, since the vector may then move its
    // contents.
    PlacedGlyph& AddGlyph() {
        PlacedGlyph& glyph = _glyphs.emplace_back();
        glyph.size = _style.size;
        glyph.source = _at;
        glyph.italic = _italic;
        if (!_colors.empty()) {
            glyph.color = _colors.back();
        }
        return glyph;
    }

    void AddCharacter(char32_t character) {
        // Dropping the carriage return makes "\r\n" a single line break.
        if (character == U'\r') {
            return;
        }
        const Font& font = *_style.font;
        PlacedGlyph& glyph = AddGlyph();
        glyph.character = character == U'\t' ? U' ' : character;
        glyph.face = _bold && font.bold ? font.bold.get() : font.regular.get();
        // A line break is never drawn nor measured: looking for it in the fallbacks would only open them, whole, when
        // the face lacks it, as most do.
        if (character != U'\n' && !glyph.face->HasGlyph(glyph.character)) {
            const auto hasIt = [character](const auto& face) { return face->HasGlyph(character); };
            // The first fallback that has the character wins. If none has it, the glyph keeps its
            // first face and takes the width of that face's missing-glyph shape.
            if (const auto fallback = std::ranges::find_if(font.fallbacks, hasIt); fallback != font.fallbacks.end()) {
                glyph.face = fallback->get();
                glyph.size *= font.fallbackScale;
            }
        }
        glyph.advance = glyph.face->Advance(glyph.character) * glyph.size;
    }

    void AddSymbol(const TextSymbol& symbol) {
        // A symbol with neither cap nor picture stands for nothing on the device in use, and takes no room.
        if (symbol.cap == TextSymbol::Cap::None && symbol.sprite.empty()) {
            return;
        }
        float width = kBareSymbolWidth;
        if (symbol.cap != TextSymbol::Cap::None) {
            // Markup is off for the caption, so a caption cannot contain symbols and the recursion
            // ends after one level. Widths here are fractions of the font size: a caption 1.0 wide
            // needs 1.0 + 2 * 0.3 = 1.6, or 51.2 pixels at size 32, unless the cap's height is
            // more.
            const TextStyle caption{.font = &Theme::Get().SymbolFont(), .size = kSymbolCaptionSize, .markup = false};
            width = std::max(kSymbolCapHeight, LayOutText(symbol.caption, caption).size.x + 2.0f * kSymbolCapPadding);
        }
        PlacedGlyph& glyph = AddGlyph();
        glyph.symbol = symbol;
        glyph.advance = width * _style.size;
    }

    const TextStyle& _style;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Color> _colors;
    std::size_t _at = 0;
    bool _bold = false;
    bool _italic = false;
};

// A space is never put at the start of a wrapped line; the break comes after it. From 0x3000 up, a
// character on either side allows a break without a space, except before the listed marks: "a。"
// stays together, while "。a" may be split.
bool MayBreakBetween(const PlacedGlyph& before, const PlacedGlyph& after) {
    if (after.character == U' ' || kNeverStartsALine.find(after.character) != std::u32string_view::npos) {
        return false;
    }
    return before.character == U' ' || before.character >= kFirstIdeographicBlock ||
           after.character >= kFirstIdeographicBlock;
}

float GapBetween(const PlacedGlyph& before, const PlacedGlyph& after, const TextStyle& style) {
    // Kerning is meaningful only within one face. The null test keeps two glyphs without a face
    // from passing as a match.
    const bool sameFace = before.face != nullptr && before.face == after.face;
    return style.spacing.x + (sameFace ? after.face->Kerning(before.character, after.character) * after.size : 0.0f);
}

/// Places glyphs from `first` on and gives the index at which the next line starts.
std::size_t FillLine(std::vector<PlacedGlyph>& glyphs, std::size_t first, const TextStyle& style, TextLine& line) {
    std::size_t end = first;
    std::size_t lastBreak = first;
    bool wrapped = false;
    for (; end < glyphs.size() && glyphs[end].character != U'\n'; ++end) {
        PlacedGlyph& glyph = glyphs[end];
        glyph.x = 0.0f;
        // The first glyph is never tested against the width, so each line takes at least one glyph
        // and the layout always advances.
        if (end == first) {
            continue;
        }
        const PlacedGlyph& before = glyphs[end - 1];
        glyph.x = before.x + before.advance + GapBetween(before, glyph, style);
        // Updated before the width test, so that the line may break right before the glyph that
        // overflows.
        lastBreak = MayBreakBetween(before, glyph) ? end : lastBreak;
        if (style.wrapWidth > 0.0f && glyph.character != U' ' && glyph.x + glyph.advance > style.wrapWidth) {
            // With glyphs 20 wide and a wrap width of 100, "aaa bbb" overflows at the second b
            // (100 + 20). The line goes back to the break at index 4, loses its trailing space and
            // is 60 wide. A word with no break before it is cut where it overflows.
            end = lastBreak > first ? lastBreak : end;
            wrapped = true;
            break;
        }
    }
    line.glyphs.assign(glyphs.begin() + std::ptrdiff_t(first), glyphs.begin() + std::ptrdiff_t(end));
    while (wrapped && !line.glyphs.empty() && line.glyphs.back().character == U' ') {
        line.glyphs.pop_back();
    }
    line.width = line.glyphs.empty() ? 0.0f : line.glyphs.back().x + line.glyphs.back().advance;
    // After a wrap, the glyph at `end` opens the next line; otherwise the line break there is
    // skipped. At the end of the text this gives one past the size, which stops the caller's loop.
    return wrapped ? end : end + 1;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs = MarkupReader(style).Read(ToUtf32(text));
    TextLayout layout;
    // The test includes the size itself, so an empty text still has one line, and a final line
    // break adds an empty one. The line count is therefore never 0 when 1 is subtracted from it
    // below.
    for (std::size_t next = 0; next <= glyphs.size();) {
        TextLine& line = layout.lines.emplace_back();
        next = FillLine(glyphs, next, style, line);
        layout.size.x = std::max(layout.size.x, line.width);
    }
    const float lineHeight = style.size * kTextLineHeight;
    layout.fontSize = style.size;
    layout.lineStep = lineHeight + style.spacing.y;
    layout.firstBaseline = (lineHeight + style.font->regular->CapHeight() * style.size) * 0.5f;
    layout.size.y = lineHeight + layout.lineStep * static_cast<float>(layout.lines.size() - 1);
    return layout;
}

}  // namespace engine
