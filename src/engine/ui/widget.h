#pragma once

#include <optional>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiMesh;

ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
ENGINE_ENUM(Flow, None, Row, Column, Grid);
/// Along a flow, `Stretch` spreads the children out. Across it, `Stretch` gives the full size to children that have
/// none of their own, and centres the rest.
ENGINE_ENUM(FlowAlignment, Start, Center, End, Stretch);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotFraction(Pivot pivot);

/// Distances inwards from the edges of the parent widget. Opposite pins stretch; an axis without pins keeps the node's
/// own position.
struct Pins {
    std::optional<float> left;
    std::optional<float> right;
    std::optional<float> top;
    std::optional<float> bottom;

    bool Any() const { return left || right || top || bottom; }
};

/// A rectangle of the interface, in units of its root. It draws nothing itself, and so serves as a container. Widgets
/// are drawn by panel, then by depth, then in the order of the hierarchy. docs/screens.md lists the fields.
class Widget : public Component {
public:
    /// What the layout gave it; else what it was given; else, where that is 0, what its content needs.
    Vec2 Size() const;
    int Width() const;
    int Height() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    Pivot GetPivot() const { return _pivot; }
    void SetPivot(Pivot pivot);
    /// Around the node's origin.
    virtual UiRect LocalRect() const;
    UiRect WorldRect() const;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// Keeps the colour's own translucency.
    void SetRgb(const Color& color) { _color = color.WithAlpha(_color.a); }
    /// Fades this widget and all below it. It is apart from the colour's own translucency.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    Pins GetPins() const { return {_left, _right, _top, _bottom}; }
    void SetPins(const Pins& pins);
    /// Added to a position that pins or a flow have decided: what to animate on such a widget.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// The colour as drawn: towards the focus colour as the button around it takes the focus.
    Color DrawColor(float focus) const { return _focusColor ? Lerp(_color, *_focusColor, focus) : _color; }
    /// From 0 to 1 while the widget slides and fades in after being enabled; only the picture is affected.
    float EntranceProgress() const;
    Vec2 EntranceOffset() const { return _entrance.value_or(Vec2(0.0f)); }

    /// Adds the widget's triangles.
    virtual void Fill(UiMesh& mesh, Vec4 color) const {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Vec2 NaturalSize() const { return _contentSize; }
    /// 0 on an axis that is left to the content.
    Vec2 ImposedSize() const;

private:
    ENGINE_DESCRIBED(Widget);
    friend class WidgetLayout;

    Vec2 OwnSize() const { return _size; }
    float OwnWidth() const { return _size.x; }
    float OwnHeight() const { return _size.y; }
    std::optional<float> NoInset() const { return std::nullopt; }
    void SetInset(std::optional<float> inset);

    Vec2 _size{0.0f};
    Vec2 _assignedSize{0.0f};
    Vec2 _contentSize{0.0f};
    Pivot _pivot = Pivot::Center;
    Color _color = kWhite;
    std::optional<Color> _focusColor;
    float _alpha = 1.0f;
    int _depth = 0;
    std::optional<float> _left;
    std::optional<float> _right;
    std::optional<float> _top;
    std::optional<float> _bottom;
    Vec2 _offset{0.0f};
    /// How it places those of its active children that have no pins.
    Flow _flow = Flow::None;
    float _gap = 0.0f;
    /// At the sides, and above and below.
    Vec2 _padding{0.0f};
    int _columns = 2;
    FlowAlignment _justify = FlowAlignment::Start;
    FlowAlignment _alignItems = FlowAlignment::Stretch;
    /// Its share of the room that is left along its parent's flow.
    float _grow = 0.0f;
    std::optional<Vec2> _entrance;
    float _entranceDelay = 0.0f;
    float _enabledAt = 0.0f;
};

/// The box around all active widgets at and below `content`, in the space of `space`. Empty at its origin without any.
UiRect WidgetBounds(const Node& content, const Node& space);

/// The box around a rectangle of one node's space, seen from another's; a null `to` is the world.
UiRect ConvertRect(const UiRect& rect, const Node& from, const Node* to);

}  // namespace engine
