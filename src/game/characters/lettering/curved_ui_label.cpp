/*
 * Draws a label whose text can bend along a cubic Bezier curve set by four nodes, and answers
 * which character, word or link lies at a point. Fill lets the base label print its quads and then
 * bends those it added, while OnUpdate shifts the nodes as the text grows or shrinks. The lookups
 * and the caret work on the straight layout from PlaceCharacters, whose indices count drawn
 * characters; SourceIndex turns such an index into a byte offset in the text before a word or link
 * is cut out. Lettering with an outline and a shadow is built from several of these labels, styled
 * together.
 */
#include "game/characters/lettering/curved_ui_label.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>
#include <utility>

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/text_layout.h"
#include "framework/core/debug_ext.h"

namespace game {

ENGINE_TYPE(CurvedUILabel, engine::Label) {
    ENGINE_FIELD(overflowMethod);
    ENGINE_FIELD(b0);
    ENGINE_FIELD(b1);
    ENGINE_FIELD(b2);
    ENGINE_FIELD(b3);
    ENGINE_FIELD(curveOffset);
    ENGINE_FIELD(heightOffset);
    ENGINE_FIELD(invert);
    ENGINE_FIELD(keepCrispWhenShrunk);
}

CurvedUILabel::CurvedUILabel() {
    SetShrinks(false);
    SetFontSize(static_cast<float>(kDefaultFontSize));
    SetAlignment(engine::TextAlignment::Automatic);
    // Lettering that asks only for a shadow or an outline gets a solid black one, a unit away.
    SetEffect(engine::TextEffect::None, engine::kBlack, 1.0f);
}

void CurvedUILabel::SetTextSize(int size) {
    SetFontSize(static_cast<float>(std::clamp(size, 0, kLargestFontSize)));
}

void CurvedUILabel::ShowProgress(float value) {
    SetText(fmt::format("{:.2f}", value));
}

void CurvedUILabel::ShowPercent(float share) {
    // Rounds to the nearest whole percent and does not clamp: 0.996 shows 100% and 1.5 shows 150%.
    SetText(fmt::format("{}%", static_cast<int>(std::lround(share * 100.0f))));
}

void CurvedUILabel::ShowSelection(const std::string& value, bool isLocalized) {
    if (isLocalized) {
        SetKey(value);
    } else {
        SetText(value);
    }
}

namespace {

// A drawn character in the label's own space, where y grows upwards, before any bending.
struct PlacedCharacter {
    /// Where its advance starts, on its baseline.
    engine::Vec2 start{0.0f};
    float advance = 0.0f;
};

// How far a caret or a highlight reaches below the baseline and above it, as fractions of the font size.
constexpr float kOverlayBelow = 0.25f;
constexpr float kOverlayAbove = 0.95f;
constexpr float kCaretWidth = 0.08f;
// How far Home and End throw the point sideways before the nearest character is sought. It must
// exceed the widest line, or the character found may lie short of the line's end.
constexpr float kCaretMove = 1000.0f;

}  // namespace

// Lays the characters out as `Label::Fill` prints them.
static std::vector<PlacedCharacter> PlaceCharacters(const engine::Label& label, engine::Vec2* lineStart) {
    const engine::TextLayout& layout = label.Layout();
    engine::UiRect box = label.LocalRect();
    // The placement's numeric value weighs the free height: with a box 100 high and text 40 high,
    // 1 lowers the top by 30 and 2 by 60. The alignment below weighs the free width in the same
    // way.
    box.max.y -= (box.Size().y - layout.size.y) * 0.5f * static_cast<float>(label.Placement());
    const float alignment = 0.5f * static_cast<float>(label.Alignment());
    std::vector<PlacedCharacter> placed;
    float baseline = box.max.y - layout.firstBaseline;
    // An empty text has no character to put a caret at, so the caller can ask for the place where
    // the first line would start.
    if (lineStart) {
        *lineStart = {box.min.x + box.Size().x * alignment, baseline};
    }
    for (const engine::TextLine& line : layout.lines) {
        // Each line is aligned by its own width, so lines of different lengths start at different
        // x.
        const float start = box.min.x + (box.Size().x - line.width) * alignment;
        for (const engine::PlacedGlyph& glyph : line.glyphs) {
            placed.push_back({{start + glyph.x, baseline}, glyph.advance});
        }
        baseline -= layout.lineStep;
    }
    return placed;
}

std::vector<engine::Vec2> CurvedUILabel::CharacterPositions() const {
    std::vector<engine::Vec2> positions;
    for (const PlacedCharacter& character : PlaceCharacters(*this, nullptr)) {
        // The middle of the advance, so that a point between two characters goes to the one whose
        // middle is nearer.
        positions.push_back(character.start + engine::Vec2(character.advance * 0.5f, 0.0f));
    }
    return positions;
}

// What a character covers, and so what a caret or a highlight over it covers.
static engine::UiRect CharacterBox(engine::Vec2 start, float width, float fontSize) {
    // At font size 40 the box reaches from 10 below the baseline to 38 above it.
    return {start - engine::Vec2(0.0f, kOverlayBelow * fontSize),
            start + engine::Vec2(width, kOverlayAbove * fontSize)};
}

// The character whose box holds the point, else the one whose box is nearest it.
static int ExactIndex(const std::vector<PlacedCharacter>& placed, float fontSize, engine::Vec2 point) {
    const auto distance = [&](const PlacedCharacter& character) {
        const engine::UiRect box = CharacterBox(character.start, character.advance, fontSize);
        // On each axis at most one difference is positive, and only when the point is outside the
        // box, so the length is 0 for a point inside. On equal distances the earlier character
        // wins, as the comparison below is strict.
        return engine::Length(glm::max(glm::max(box.min - point, point - box.max), engine::Vec2(0.0f)));
    };
    int nearest = 0;
    for (int index = 1; index < std::ssize(placed); ++index) {
        if (distance(placed[static_cast<size_t>(index)]) < distance(placed[static_cast<size_t>(nearest)])) {
            nearest = index;
        }
    }
    return nearest;
}

// The nearest line first, then the nearest character on it, as a caret moves through text.
static int NearestIndex(const std::vector<engine::Vec2>& positions, engine::Vec2 point) {
    const auto distance = [&](int index) {
        const engine::Vec2 offset = glm::abs(positions[static_cast<size_t>(index)] - point);
        // Pairs compare y first and x only on a tie. Characters of one line share the very same
        // baseline value, so x decides among them.
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    for (int index = 1; index < std::ssize(positions); ++index) {
        if (distance(index) < distance(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

int CurvedUILabel::GetCharacterIndexAtPosition(engine::Vec2 localPoint, bool precise) const {
    if (!precise) {
        // Both searches return 0 for a label that draws nothing, so 0 does not prove that there is
        // a character there.
        return NearestIndex(CharacterPositions(), localPoint);
    }
    return ExactIndex(PlaceCharacters(*this, nullptr), Layout().fontSize, localPoint);
}

int CurvedUILabel::GetCharacterIndexAtWorldPosition(engine::Vec3 worldPoint, bool precise) const {
    return GetCharacterIndexAtPosition(engine::Vec2(GetNode().InverseTransformPoint(worldPoint)), precise);
}

int CurvedUILabel::GetCharacterIndex(int currentIndex, engine::Key key) const {
    const std::vector<engine::Vec2> positions = CharacterPositions();
    if (positions.empty()) {
        return 0;
    }
    // An index equal to the count is a caret behind the last character. It has no position to move
    // from, so it goes straight to the switch below.
    if (currentIndex >= 0 && currentIndex < std::ssize(positions)) {
        engine::Vec2 point = positions[static_cast<size_t>(currentIndex)];
        const float line = FontSize() + Spacing().y;
        bool moves = true;
        switch (key) {
            case engine::Key::Up:
                point.y += line;
                break;
            case engine::Key::Down:
                point.y -= line;
                break;
            case engine::Key::Home:
                point.x -= kCaretMove;
                break;
            case engine::Key::End:
                point.x += kCaretMove;
                break;
            default:
                moves = false;
                break;
        }
        if (moves) {
            // The point is moved in space and the nearest character sought again. On the first
            // line, Up finds no nearer line and comes back to the same character, which is the
            // sign that there is nowhere to go.
            const int index = NearestIndex(positions, point);
            if (index != currentIndex) {
                return index;
            }
        }
    }
    // Reached when the search did not move the caret: it then jumps to the start of the text, or
    // to the place behind the last character, which is the count and not a valid character index.
    switch (key) {
        case engine::Key::Up:
        case engine::Key::Home:
            return 0;
        case engine::Key::Down:
        case engine::Key::End:
            return static_cast<int>(positions.size());
        default:
            return currentIndex;
    }
}

static engine::TextStyle StyleOf(const engine::Label& label, bool markup, float wrapWidth) {
    return {&engine::Theme::Get().FindFont(label.FontName()), label.FontSize(), label.Spacing(), wrapWidth, markup};
}

// Where a drawn character starts in the text as it was set, which also holds line feeds and markup: the first end of
// the text that draws that many characters, the last of them the same one.
static std::optional<int> SourceIndex(const engine::Label& label, int drawn) {
    std::vector<char32_t> characters;
    for (const engine::TextLine& line : label.Layout().lines) {
        for (const engine::PlacedGlyph& glyph : line.glyphs) {
            characters.push_back(glyph.character);
        }
    }
    // Also turns away the 0 that the searches return for an empty label.
    if (drawn < 0 || drawn >= std::ssize(characters)) {
        return std::nullopt;
    }
    const std::string& text = label.Text();
    const engine::TextStyle style = StyleOf(label, true, 0.0f);
    // Each prefix is laid out anew, because only the layout knows which characters are markup. The
    // cost grows with the square of the text's length, so this suits a tap and not every frame.
    for (int first = 0; first < engine::CountCharacters(text); ++first) {
        const std::string prefix = engine::Characters(text, 0, first + 1);
        const engine::TextLayout layout = engine::LayOutText(prefix, style);
        int count = 0;
        char32_t last = 0;
        for (const engine::TextLine& line : layout.lines) {
            count += static_cast<int>(line.glyphs.size());
            if (!line.glyphs.empty()) {
                last = line.glyphs.back().character;
            }
        }
        // The count alone could also fit a prefix that ends inside a piece of markup, so the last
        // drawn character must agree too.
        if (count == drawn + 1 && last == characters[static_cast<size_t>(drawn)]) {
            // The loop counts characters but the result counts bytes, as the word and link lookups
            // index the string directly. In "éa" the drawn character 1 is "a", and the result is
            // 2.
            return static_cast<int>(engine::Characters(text, 0, first).size());
        }
    }
    return std::nullopt;
}

std::optional<std::string> CurvedUILabel::GetWordAtPosition(engine::Vec2 localPoint) const {
    // The precise search measures to the boxes of the characters. A point outside all of them
    // still gets the nearest one, so a caller that wants only hits on the text must test the point
    // first.
    const std::optional<int> index = SourceIndex(*this, GetCharacterIndexAtPosition(localPoint, true));
    return index ? GetWordAtCharacterIndex(*index) : std::nullopt;
}

std::optional<std::string> CurvedUILabel::GetWordAtWorldPosition(engine::Vec3 worldPoint) const {
    return GetWordAtPosition(engine::Vec2(GetNode().InverseTransformPoint(worldPoint)));
}

std::optional<std::string> CurvedUILabel::GetUrlAtPosition(engine::Vec2 localPoint) const {
    const std::optional<int> index = SourceIndex(*this, GetCharacterIndexAtPosition(localPoint, true));
    return index ? GetUrlAtCharacterIndex(*index) : std::nullopt;
}

std::optional<std::string> CurvedUILabel::GetUrlAtWorldPosition(engine::Vec3 worldPoint) const {
    return GetUrlAtPosition(engine::Vec2(GetNode().InverseTransformPoint(worldPoint)));
}

void CurvedUILabel::PrintOverlay(int start, int end, engine::UiMesh& caret, engine::UiMesh* highlight,
                                 engine::Color caretColor, engine::Color highlightColor) const {
    // Both meshes are emptied first, so an earlier caret or highlight does not remain when there
    // is nothing new to paint.
    caret.Triangles().clear();
    if (highlight) {
        highlight->Triangles().clear();
    }
    engine::Vec2 lineStart{0.0f};
    const std::vector<PlacedCharacter> placed = PlaceCharacters(*this, &lineStart);
    const float size = Layout().fontSize;
    const auto span = [&](engine::Vec2 from, float width) { return CharacterBox(from, width, size); };
    const auto paint = [&](engine::UiMesh& mesh, const engine::UiRect& rect, engine::Color color) {
        // The label's alpha scales the colour's own, so that the overlay fades with the text.
        mesh.AddQuad(nullptr, rect, engine::UiRect{},
                     engine::UiGradient::Flat(color.ToVec4() * engine::Vec4(1.0f, 1.0f, 1.0f, Alpha())));
    };

    const int count = static_cast<int>(placed.size());
    // The caret stands at the moving end of the selection: before the character at that index,
    // behind the last one when the index reaches the count, or at the start of the line when the
    // text is empty.
    const int at = std::clamp(end, 0, count);
    engine::Vec2 caretAt = lineStart;
    if (at < count) {
        caretAt = placed[static_cast<size_t>(at)].start;
    } else if (count > 0) {
        caretAt = placed.back().start + engine::Vec2(placed.back().advance, 0.0f);
    }
    // The caret is 3.2 wide at font size 40. Below 12.5 the fraction would give less than one
    // unit, so the minimum takes over.
    paint(caret, span(caretAt, std::max(1.0f, kCaretWidth * size)), caretColor);

    if (highlight && start != end) {
        // The ends may come in either order, and the later one is left out: 5 and 2 highlight the
        // characters 2, 3 and 4.
        for (int index = std::clamp(std::min(start, end), 0, count); index < std::clamp(std::max(start, end), 0, count);
             ++index) {
            const PlacedCharacter& character = placed[static_cast<size_t>(index)];
            paint(*highlight, span(character.start, character.advance), highlightColor);
        }
    }
}

int CurvedUILabel::CalculateOffsetToFit(std::string_view text) const {
    const engine::TextLayout layout = engine::LayOutText(text, StyleOf(*this, false, 0.0f));
    if (layout.lines.empty()) {
        return 0;
    }
    const engine::TextLine& line = layout.lines.front();
    const float room = LocalRect().Size().x;
    for (int index = 0; index < std::ssize(line.glyphs); ++index) {
        if (line.width - line.glyphs[static_cast<size_t>(index)].x <= room + 0.5f) {
            return index;
        }
    }
    // Not even the last character fits alone, so all of them are dropped.
    return static_cast<int>(line.glyphs.size());
}

bool CurvedUILabel::Wrap(std::string_view text, std::string& final, float height) const {
    const float width = LocalRect().Size().x;
    const engine::TextLayout layout = engine::LayOutText(text, StyleOf(*this, true, width));
    // The wrapped text is written in any case; the result only tells whether it fits the height
    // and the width, each with half a unit to spare.
    bool fits = layout.size.y <= height + 0.5f;
    for (const engine::TextLine& line : layout.lines) {
        fits = fits && line.width <= width + 0.5f;
    }

    // The text keeps its markup: where a line was wrapped, a line feed takes the place of the spaces between it and
    // the next, and the markup between them opens the next line.
    const std::u32string source = engine::ToUtf32(text);
    std::u32string wrapped;
    size_t copied = 0;
    std::optional<size_t> endOfLast;
    for (const engine::TextLine& line : layout.lines) {
        if (line.glyphs.empty()) {
            continue;
        }
        const size_t first = line.glyphs.front().source;
        // A line feed already in the source between the two lines ends the first by itself, so
        // nothing is added. When none is found, npos is larger than any index and the line counts
        // as wrapped. In "ab cd" broken after "b", the end is 2 and the next line starts at 3,
        // which gives "ab", a line feed and "cd".
        if (endOfLast && source.find(U'\n', *endOfLast) >= first) {
            wrapped.append(source, copied, *endOfLast - copied);
            wrapped += U'\n';
            std::ranges::copy_if(source.substr(*endOfLast, first - *endOfLast), std::back_inserter(wrapped),
                                 [](char32_t character) { return character != U' '; });
            copied = first;
        }
        const engine::PlacedGlyph& last = line.glyphs.back();
        // A symbol is one glyph for several source characters, so its end is behind the closing
        // bracket and not one past its start.
        endOfLast = last.symbol ? source.find(U']', last.source) + 1 : last.source + 1;
    }
    wrapped.append(source, copied);
    final = engine::ToUtf8(wrapped);
    return fits;
}

engine::Node* CurvedUILabel::ControlNode(int index) const {
    const std::array<const engine::Ref<engine::Node>*, 4> nodes{&b0, &b1, &b2, &b3};
    // Null both for an index outside 0 to 3 and for a node that is not set.
    return index >= 0 && index < std::ssize(nodes) ? nodes[static_cast<std::size_t>(index)]->Get() : nullptr;
}

bool CurvedUILabel::MustCurve() const {
    return overflowMethod == CurvedOverflow::CurveContent && b0 && b1 && b2 && b3 && Overflows();
}

void CurvedUILabel::OnEnable() {
    Label::OnEnable();
    FollowOverflow();
}

// A size left to the content is the size of the text.
void CurvedUILabel::FollowOverflow() {
    const engine::Pins pins = GetPins();
    const bool isPinnedAbove = pins.top && pins.bottom;
    // Pins on opposite edges fix the size, which then cannot follow the text. The method itself is
    // overwritten, so removing the pins later does not bring the resizing back.
    if ((overflowMethod == CurvedOverflow::ResizeFreely && isPinnedAbove && pins.left && pins.right) ||
        (overflowMethod == CurvedOverflow::ResizeHeight && isPinnedAbove)) {
        overflowMethod = CurvedOverflow::ShrinkContent;
    }
    if (overflowMethod == CurvedOverflow::ResizeFreely) {
        SetSize(engine::Vec2(0.0f));
    } else if (overflowMethod == CurvedOverflow::ResizeHeight) {
        SetHeight(0.0f);
    }
}

engine::Vec2 CurvedUILabel::NaturalSize() const {
    const engine::Vec2 size = Label::NaturalSize();
    if (overflowMethod != CurvedOverflow::ResizeFreely && overflowMethod != CurvedOverflow::ResizeHeight) {
        return size;
    }
    // Rounds up to an even number, which halves without a fraction: 31.2 becomes 32 and 33 becomes
    // 34.
    const auto even = [](float units) { return 2.0f * std::ceil(units / 2.0f); };
    return {even(size.x), even(size.y)};
}

void CurvedUILabel::OnUpdate() {
    FollowOverflow();
    if (!MustCurve()) {
        return;
    }
    const int size = engine::CountCharacters(Text());
    // The first update that curves has no earlier size, so it compares the size with itself and
    // moves nothing. Updates that do not curve return above and leave the stored size as it was.
    const int previous = std::exchange(lastSize, size).value_or(size);
    if (size == previous) {
        return;
    }
    // The step depends only on whether the text grew or shrank, not by how much: going from 5 to 8
    // characters in one update moves the nodes once. Growing spreads the outer two apart and lifts
    // the inner two; shrinking takes the same step back.
    const auto move = [&](engine::Node& point, float right, float up) {
        point.SetLocalPosition(point.LocalPosition() +
                               engine::Vec3(right, up + heightOffset, 0.0f) * (size > previous ? 1.0f : -1.0f));
    };
    move(*b0, -curveOffset, 0.0f);
    move(*b1, 0.0f, curveOffset);
    move(*b2, 0.0f, curveOffset);
    move(*b3, curveOffset, 0.0f);
}

void CurvedUILabel::Fill(engine::UiMesh& mesh, engine::Vec4 color) const {
    // The mesh may already hold other triangles, so the count is taken before printing and only
    // those added after it are bent.
    const size_t first = mesh.Triangles().size();
    Label::Fill(mesh, color);
    if (MustCurve()) {
        Bend(std::span(mesh.Triangles()).subspan(first),
             {engine::Vec2(b0->LocalPosition()), engine::Vec2(b1->LocalPosition()), engine::Vec2(b2->LocalPosition()),
              engine::Vec2(b3->LocalPosition())});
    }
}

void CurvedUILabel::Bend(std::span<engine::UiTriangle> triangles, const ControlPoints& points) const {
    // Two triangles make one glyph, so the base label must add them in pairs, in the corner order
    // that the loop relies on.
    const size_t glyphs = triangles.size() / 2;
    const int vertexCount = 4 * static_cast<int>(glyphs);
    for (size_t glyph = 0; glyph < glyphs; ++glyph) {
        // The first half holds the lower left, upper left and upper right corners, the second ends at the lower right.
        auto& first = triangles[2 * glyph].corners;
        auto& second = triangles[2 * glyph + 1].corners;
        Quad quad{first[0].position, first[1].position, first[2].position, second[2].position};
        TransformLetter(quad, static_cast<int>(glyph) + 1, vertexCount, points);
        first[0].position = quad[0];
        first[1].position = quad[1];
        first[2].position = quad[2];
        // The two triangles share a diagonal, so the moved corners 0 and 2 are written to both;
        // otherwise the glyph would split along it.
        second[0].position = quad[0];
        second[1].position = quad[2];
        second[2].position = quad[3];
    }
}

void CurvedUILabel::TransformLetter(Quad& quad, int number, int vertexCount, const ControlPoints& points) const {
    const auto count = static_cast<float>(vertexCount / 4);
    const auto before = static_cast<float>(number - 1);
    // Spreads the letters along the curve. With four letters and no offset, t is 0.1875, 0.375,
    // 0.5625 and 0.75. An offset of 0.1 adds 0.1 to the first and takes 0.05 from the last,
    // drawing them together. OnUpdate uses the same curveOffset as a distance for the nodes, so
    // changing it affects both.
    const float t = (before + 1.0f) * (1.0f - 1.0f / count) / count + curveOffset * (1.0f - 2.0f * before / count);
    const engine::Vec2 place = GetBezierPoint(t, points);
    // The side of the midpoint between the outer nodes decides the sign of the turn, and invert
    // swaps the sides. A letter exactly on the midpoint counts as right.
    const bool isOnTheLeft = place.x < (points.front().x + points.back().x) / 2.0f;
    const float degrees = engine::Angle(GetBezierDerivative(t, points), engine::Vec2(1.0f, 0.0f)) *
                          (isOnTheLeft != invert ? -1.0f : 1.0f);
    const engine::Vec2 center = FindVertexCenter(quad);
    for (engine::Vec2& vertex : quad) {
        // The letter is moved first and turned second, about its new centre, so that the turn does
        // not shift it off the curve.
        vertex = RotateVertex(TranslateVertex(vertex, center, place), place, degrees);
    }
}

engine::Vec2 CurvedUILabel::FindVertexCenter(const Quad& quad) {
    // Expects an upright box in the order lower left, upper left, upper right, lower right:
    // corners 0 and 3 give the width, 0 and 1 the height.
    return {(quad[0].x + quad[3].x) / 2.0f, (quad[0].y + quad[1].y) / 2.0f};
}

engine::Vec2 CurvedUILabel::TranslateVertex(engine::Vec2 vertex, engine::Vec2 center, engine::Vec2 newCenter) {
    return vertex - center + newCenter;
}

engine::Vec2 CurvedUILabel::RotateVertex(engine::Vec2 vertex, engine::Vec2 center, float angle) {
    return center + engine::Vec2(engine::AngleAxis(angle, engine::kForward) * engine::Vec3(vertex - center, 0.0f));
}

engine::Vec2 CurvedUILabel::GetBezierPoint(float t, const ControlPoints& p) {
    const float s = 1.0f - t;
    return s * s * s * p[0] + 3.0f * s * s * t * p[1] + 3.0f * s * t * t * p[2] + t * t * t * p[3];
}

engine::Vec2 CurvedUILabel::GetBezierDerivative(float t, const ControlPoints& p) {
    const float s = 1.0f - t;
    // Only the direction matters for the letter's angle, so the length is dropped.
    return engine::Normalized(3.0f * s * s * (p[1] - p[0]) + 6.0f * s * t * (p[2] - p[1]) +
                              3.0f * t * t * (p[3] - p[2]));
}

std::vector<engine::Vec2> CurvedUILabel::GetDrawingPoints(const ControlPoints& p, int segments) {
    std::vector<engine::Vec2> points;
    for (int segment = 0; segment < segments; ++segment) {
        // Stops short of t = 1: four segments give 0, 0.25, 0.5 and 0.75. The caller adds the end
        // point itself if it needs it.
        points.push_back(GetBezierPoint(static_cast<float>(segment) / static_cast<float>(segments), p));
    }
    return points;
}

void CurvedUILabel::renderBezierCurve(const ControlPoints& p, int segments) const {
    std::vector<engine::Vec2> points = GetDrawingPoints(p, segments);
    // Closes the last segment, so that four segments draw four lines through five points.
    points.push_back(p.back());
    const engine::Node& node = GetNode();
    for (size_t index = 1; index < points.size(); ++index) {
        framework::DebugExt::DrawLine(node.TransformPoint(engine::Vec3(points[index - 1], 0.0f)),
                                      node.TransformPoint(engine::Vec3(points[index], 0.0f)), engine::kRed);
    }
}

std::optional<std::string> CurvedUILabel::GetWordAtCharacterIndex(int index) const {
    if (index < 0 || index >= std::ssize(Text())) {
        return std::nullopt;
    }
    // With no space or line feed before the index, npos + 1 wraps to 0, the start of the text.
    const size_t start = Text().find_last_of(" \n", index) + 1;
    // Commas and full stops end a word but do not start one: in "go, now" the index of the comma
    // still gives "go". On a space the end falls before the start, and there is no word.
    const size_t end = std::min(Text().find_first_of(" \n,.", index), Text().size());
    if (end <= start) {
        return std::nullopt;
    }
    static const std::regex kMarkup(R"(\[[^\]]*\])");
    // Markup that touches the word is cut out of it, so a word made only of markup comes back as
    // an empty string.
    return std::regex_replace(Text().substr(start, end - start), kMarkup, "");
}

std::optional<std::string> CurvedUILabel::GetUrlAtCharacterIndex(int index) const {
    constexpr std::string_view kOpening = "[url=";
    constexpr std::string_view kClosing = "[/url]";
    // The closing tag is six characters long and must still fit behind a character of the link, so
    // an index too near the end is in none.
    const bool isInside = index >= 0 && index + std::ssize(kClosing) < std::ssize(Text());
    const size_t opening = isInside ? Text().rfind(kOpening, index) : std::string::npos;
    const size_t end = Text().find(']', opening);
    // No opening tag before the index makes the search for the bracket fail as well. A closing tag
    // found before the index means that the link has already ended; one that is never found does
    // not end it.
    if (end == std::string::npos || Text().find(kClosing, end) < static_cast<size_t>(index)) {
        return std::nullopt;
    }
    // For a link that opens at 0 with the target "x", the bracket is at 6, so one character is
    // taken from 5.
    return Text().substr(opening + kOpening.size(), end - opening - kOpening.size());
}

std::vector<engine::Ref<CurvedUILabel>> UniformLabel::CreateOutline(engine::Node& panel, const CurvedUILabel& mainLabel,
                                                                    int depth) {
    constexpr int kOutlineCopies = 8;
    std::vector<engine::Ref<CurvedUILabel>> copies;
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        copies.emplace_back(engine::Instantiate(mainLabel, &panel));
        copies.back()->SetDepth(depth);
        // Each copy goes in front of all its siblings, so the copies end up before the panel's
        // other children, the newest first.
        copies.back()->GetNode().SetSiblingIndex(0);
    }
    return copies;
}

void UniformLabel::Apply(const VexaUniformLabelInfo& info, const std::string& font, const std::string& text) const {
    const auto set = [&](CurvedUILabel& label, bool isShown, engine::Color color) {
        label.SetFontName(font);
        // A layer that is turned off is emptied and not disabled, and still takes the font, size
        // and spacing with the others.
        label.SetText(isShown ? engine::Replace(text, "'", ",") : "");
        label.SetColor(color);
        label.SetTextSize(info.fontSize);
        label.SetHeight(static_cast<float>(info.fontSize));
        // Only the horizontal spacing comes from the info; each label keeps its own line spacing.
        label.SetSpacing({static_cast<float>(info.HSpacing()), label.Spacing().y});
    };
    set(*mainLabel, true, info.color);
    for (const auto& copy : outline1) {
        set(*copy, info.outline1, info.outlineColor1);
    }
    set(*shadow, info.shadow, info.shadowColor);
}

}  // namespace game
