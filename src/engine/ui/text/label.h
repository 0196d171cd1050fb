#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

struct TextLayout;
struct TextStyle;

/// `Automatic` takes the side of the label's pivot.
ENGINE_ENUM(TextAlignment, Left, Center, Right, Automatic);
ENGINE_ENUM(TextPlacement, Top, Middle, Bottom);
ENGINE_ENUM(TextEffect, None, Shadow, Outline);

/// A text with markup (see `LayOutText`). On an axis without a size it is as large as its text, at once after a write;
/// where it has one, the text shrinks to fit unless told not to. It shows either a text or the current language's text
/// for a key.
class Label : public Widget {
public:
    const std::string& Text() const { return _text; }
    /// Forgets the key.
    void SetText(std::string text);
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    /// The name of one of the theme's fonts.
    const std::string& FontName() const { return _font; }
    void SetFontName(std::string name);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    /// Sets the line spacing so that the baselines of the lines stand `pitch` apart, never closer than the font does.
    void SetLinePitch(float pitch);
    /// As it is printed: never `Automatic`.
    TextAlignment Alignment() const;
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    TextPlacement Placement() const { return _placement; }
    /// Multiplied into the colour, from the top of the capitals to the baseline.
    void SetGradient(const Color& top, const Color& bottom);
    const Color& GradientTop() const { return _gradientTop; }
    const Color& GradientBottom() const { return _gradientBottom; }
    void SetEffect(TextEffect effect, const Color& color, float distance);
    /// Whether a text too large for the label's size is made smaller until it fits; when not, it keeps its size and
    /// `Overflows` tells that it does not fit.
    bool Shrinks() const { return _shrinks; }
    void SetShrinks(bool shrinks);

    /// The text as it is drawn, after any shrinking.
    const TextLayout& Layout() const;
    Vec2 PrintedSize() const;
    /// True when the text does not fit even at its smallest, or at its size when it does not shrink.
    bool Overflows() const;

    void OnLocalize();
    void OnEnable() override;
    void Fill(UiMesh& mesh, Vec4 color) const override;

protected:
    Vec2 NaturalSize() const override;

private:
    ENGINE_DESCRIBED(Label);

    void ShowText(std::string text);
    void InvalidateText();
    Vec2 Room() const;

    std::string _text;
    std::string _key;
    std::string _font = "Body";
    float _fontSize = 32.0f;
    Vec2 _spacing{0.0f};
    /// Limits a label that has no width.
    float _maxWidth = 0.0f;
    TextAlignment _alignment = TextAlignment::Left;
    TextPlacement _placement = TextPlacement::Middle;
    bool _wraps = false;
    bool _isUpperCase = false;
    bool _hasMarkup = true;
    bool _shrinks = true;
    Color _gradientTop = kWhite;
    Color _gradientBottom = kWhite;
    TextEffect _effect = TextEffect::None;
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.6f};
    float _effectDistance = 2.0f;

    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Vec2 _layoutRoom{0.0f};
    mutable int _layoutThemeVersion = 0;
};

}  // namespace engine
