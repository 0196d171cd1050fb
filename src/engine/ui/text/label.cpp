/*
 * Lays out a label's text, caches the result and paints it. The text comes from SetText or from a
 * key that is looked up again on OnLocalize and OnEnable; setters that affect measurement go
 * through InvalidateText. Layout rebuilds the cache on demand, shrinking the text if allowed, and
 * measuring, overflow checks and Fill all read from it.
 */
#include "engine/ui/text/label.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/text_painter.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget_layout.h"

namespace engine {
namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.95f;
constexpr int kOutlineCopies = 8;
// Letters are about as high as the font size; the rest of a line's height may stick out of the label.
constexpr float kSpareLineHeight = kTextLineHeight - 0.9f;

// An axis with room 0 has no limit. The height test leaves out the spare part of one line: a
// single line at size 32 counts as 0.9 * 32 = 28.8 high, whatever the line height.
bool TextFits(const TextLayout& layout, Vec2 room) {
    return (room.x <= 0.0f || layout.size.x <= room.x + 0.5f) &&
           (room.y <= 0.0f || layout.size.y - kSpareLineHeight * layout.fontSize <= room.y);
}

}  // namespace

ENGINE_TYPE(Label, Widget) {
    type.Field("text", &Label::_text);
    type.Field("key", &Label::_key);
    type.Field("font", &Label::_font);
    type.Property("fontSize", &Label::FontSize, &Label::SetFontSize);
    type.Property("spacing", &Label::Spacing, &Label::SetSpacing);
    type.Field("maxWidth", &Label::_maxWidth);
    type.Field("align", &Label::_alignment);
    type.Field("place", &Label::_placement);
    type.Field("wrap", &Label::_wraps);
    type.Field("caps", &Label::_isUpperCase);
    type.Field("markup", &Label::_hasMarkup);
    type.Property("shrink", &Label::Shrinks, &Label::SetShrinks);
    type.Field("gradientTop", &Label::_gradientTop);
    type.Field("gradientBottom", &Label::_gradientBottom);
    type.Field("effect", &Label::_effect);
    type.Field("effectColor", &Label::_effectColor);
    type.Field("effectDistance", &Label::_effectDistance);
    type.Method("OnLocalize", &Label::OnLocalize);
}

// The layout's own checks notice only a new room or theme version, so a change to anything else
// that it is made from has to come through here.
void Label::InvalidateText() {
    _layout.reset();
    WidgetLayout::Invalidate(*this);
}

void Label::ShowText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        InvalidateText();
    }
}

void Label::SetText(std::string text) {
    // Without this, the next OnLocalize would replace the text with the one for the old key.
    _key.clear();
    ShowText(std::move(text));
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    ShowText(Localize(_key));
}

void Label::OnLocalize() {
    if (!_key.empty()) {
        ShowText(Localize(_key));
    }
}

void Label::OnEnable() {
    Widget::OnEnable();
    OnLocalize();
}

void Label::SetFontName(std::string name) {
    _font = std::move(name);
    InvalidateText();
}

void Label::SetFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        InvalidateText();
    }
}

void Label::SetSpacing(Vec2 spacing) {
    if (spacing != _spacing) {
        _spacing = spacing;
        InvalidateText();
    }
}

// Lines stand one line height plus the vertical spacing apart, so the spacing is what remains of
// the pitch. It is worked out from the current font size: set the size first, as a later change
// does not preserve the pitch.
void Label::SetLinePitch(float pitch) {
    SetSpacing({_spacing.x, std::max(0.0f, pitch - _fontSize * kTextLineHeight)});
}

TextAlignment Label::Alignment() const {
    if (_alignment != TextAlignment::Automatic) {
        return _alignment;
    }
    switch (GetPivot()) {
        case Pivot::TopLeft:
        case Pivot::Left:
        case Pivot::BottomLeft:
            return TextAlignment::Left;
        case Pivot::TopRight:
        case Pivot::Right:
        case Pivot::BottomRight:
            return TextAlignment::Right;
        default:
            return TextAlignment::Center;
    }
}

void Label::SetShrinks(bool shrinks) {
    if (shrinks != _shrinks) {
        _shrinks = shrinks;
        InvalidateText();
    }
}

// Colours and effects are read only in Fill and do not alter measurements, so the layout is kept.
void Label::SetGradient(const Color& top, const Color& bottom) {
    _gradientTop = top;
    _gradientBottom = bottom;
}

void Label::SetEffect(TextEffect effect, const Color& color, float distance) {
    _effect = effect;
    _effectColor = color;
    _effectDistance = distance;
}

// An imposed width takes precedence over the maximum width. A 0 on either axis means unlimited,
// both here and in TextFits.
Vec2 Label::Room() const {
    const Vec2 imposed = ImposedSize();
    return {imposed.x > 0.0f ? imposed.x : _maxWidth, imposed.y};
}

// The returned reference holds until the layout is rebuilt or invalidated. The theme version is
// part of the check because glyphs point to the theme's font faces.
const TextLayout& Label::Layout() const {
    const Theme& theme = Theme::Get();
    const Vec2 room = Room();
    if (_layout && room == _layoutRoom && theme.Version() == _layoutThemeVersion) {
        return *_layout;
    }
    const std::string text = _isUpperCase ? ToUpper(_text) : _text;
    TextStyle style{&theme.FindFont(_font), _fontSize, _spacing, _wraps ? room.x : 0.0f, _hasMarkup};
    TextLayout layout = LayOutText(text, style);
    // Size 32 goes to 30.4, then 28.88, and so on. The size is tested before each step, so the
    // last one may end just below half: 16.4 is still above 16 and becomes 15.6. The wrap width is
    // not scaled, so smaller text may also need fewer lines.
    while (_shrinks && !TextFits(layout, room) && style.size > _fontSize * kSmallestShrink) {
        style.size *= kShrinkStep;
        style.spacing *= kShrinkStep;
        layout = LayOutText(text, style);
    }
    _layout = std::make_shared<TextLayout>(std::move(layout));
    _layoutRoom = room;
    _layoutThemeVersion = theme.Version();
    return *_layout;
}

Vec2 Label::PrintedSize() const {
    return Layout().size;
}

bool Label::Overflows() const {
    return !TextFits(Layout(), Room());
}

Vec2 Label::NaturalSize() const {
    // The height is at least one line at the unshrunk font size, rounded up to whole pixels.
    const Vec2 size = glm::ceil(PrintedSize());
    // Shrinking must not move a label's neighbours.
    return {size.x, std::max(size.y, std::ceil(_fontSize * kTextLineHeight))};
}

void Label::Fill(UiMesh& mesh, Vec4 color) const {
    const TextLayout& layout = Layout();
    UiRect box = LocalRect();
    // Relies on the enum's order: Top, Middle and Bottom lower the top edge by none, half or all
    // of the spare height. In a box 100 high, text 40 high starts 0, 30 or 60 down. Text taller
    // than the box gives a negative spare, so Middle lets it stick out equally at both ends.
    box.max.y -= (box.Size().y - layout.size.y) * 0.5f * static_cast<float>(_placement);
    // Left, Center and Right become 0, 0.5 and 1. Alignment has already resolved Automatic, which
    // would fall outside that range.
    const float alignment = 0.5f * static_cast<float>(Alignment());

    // The effect's alpha is multiplied by the label's, so that both fade together. Effects are
    // painted before the text and so lie beneath it.
    const TextPaint effect{.color = _effectColor.ToVec4() * Vec4(1.0f, 1.0f, 1.0f, color.a), .isEffect = true};
    if (_effect == TextEffect::Shadow) {
        PaintText(mesh, layout, box.Moved(Vec2(0.5f, -1.0f) * _effectDistance), alignment, effect);
    } else if (_effect == TextEffect::Outline) {
        // The copies stand 45 degrees apart on a circle, so an outlined label paints its text nine
        // times.
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            const float angle = 2.0f * kPi * static_cast<float>(copy) / kOutlineCopies;
            const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * _effectDistance;
            PaintText(mesh, layout, box.Moved(offset), alignment, effect);
        }
    }
    PaintText(mesh, layout, box, alignment, {color, _gradientTop.ToVec4(), _gradientBottom.ToVec4()});
}

}  // namespace engine
