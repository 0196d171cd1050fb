/*
 * Works out a widget's size, rectangle and entrance, and tells the layout what has changed. The
 * setters here store their value and notify WidgetLayout, which later writes the assigned and
 * content sizes that Size reads back. An offset asks only for a Reposition, since it changes no
 * size. The free functions at the end carry rectangles from one node's space to another's.
 */
#include "engine/ui/widget.h"

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/widget_layout.h"

namespace engine {
namespace {

constexpr float kEntranceSeconds = 0.25f;

// Chooses for each axis apart: (0, 40) with a fallback of (100, 20) gives (100, 40).
Vec2 FirstPositive(Vec2 preferred, Vec2 fallback) {
    return {preferred.x > 0.0f ? preferred.x : fallback.x, preferred.y > 0.0f ? preferred.y : fallback.y};
}

}  // namespace

ENGINE_TYPE(Widget, Component) {
    type.Property("size", &Widget::OwnSize, &Widget::SetSize);
    type.Property("width", &Widget::OwnWidth, &Widget::SetWidth);
    type.Property("height", &Widget::OwnHeight, &Widget::SetHeight);
    type.Field("pivot", &Widget::_pivot);
    type.Field("color", &Widget::_color);
    type.Field("focusColor", &Widget::_focusColor);
    type.Field("alpha", &Widget::_alpha);
    type.Field("depth", &Widget::_depth);
    // Reads as nothing, because an inset is not stored: SetInset turns it into pins.
    type.Property("inset", &Widget::NoInset, &Widget::SetInset);
    type.Field("left", &Widget::_left);
    type.Field("right", &Widget::_right);
    type.Field("top", &Widget::_top);
    type.Field("bottom", &Widget::_bottom);
    type.Property("offset", &Widget::Offset, &Widget::SetOffset);
    type.Field("flow", &Widget::_flow);
    type.Field("gap", &Widget::_gap);
    type.Field("padding", &Widget::_padding);
    type.Field("columns", &Widget::_columns);
    type.Field("justify", &Widget::_justify);
    type.Field("alignItems", &Widget::_alignItems);
    type.Field("grow", &Widget::_grow);
    type.Field("enter", &Widget::_entrance);
    type.Field("enterDelay", &Widget::_entranceDelay);
}

Vec2 PivotFraction(Pivot pivot) {
    // Relies on the order of the enum, three to a row from the top left. TopRight is 2, so column
    // 2 and row 0 give (1, 1); BottomLeft is 6 and gives (0, 0).
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

Vec2 Widget::ImposedSize() const {
    return FirstPositive(_assignedSize, _size);
}

Vec2 Widget::Size() const {
    const Vec2 imposed = ImposedSize();
    // The content is asked only when an axis is still open, and fills just that axis.
    return imposed.x > 0.0f && imposed.y > 0.0f ? imposed : FirstPositive(imposed, NaturalSize());
}

int Widget::Width() const {
    return RoundToInt(Size().x);
}

int Widget::Height() const {
    return RoundToInt(Size().y);
}

void Widget::SetSize(Vec2 size) {
    if (size != _size) {
        _size = size;
        WidgetLayout::Invalidate(*this);
    }
}

void Widget::SetPivot(Pivot pivot) {
    _pivot = pivot;
    WidgetLayout::Invalidate(*this);
}

void Widget::SetPins(const Pins& pins) {
    _left = pins.left;
    _right = pins.right;
    _top = pins.top;
    _bottom = pins.bottom;
    // A layout without a flow or opposite pins assigns no size, so a widget that loses its pins
    // could otherwise keep its old stretched size.
    _assignedSize = Vec2(0.0f);
    WidgetLayout::Invalidate(*this);
}

void Widget::SetInset(std::optional<float> inset) {
    if (inset) {
        // Fills only the pins that are still empty: with left at 10, an inset of 4 gives 10 on the
        // left and 4 elsewhere. A second inset therefore changes nothing.
        SetPins({_left.value_or(*inset), _right.value_or(*inset), _top.value_or(*inset), _bottom.value_or(*inset)});
    }
}

void Widget::SetOffset(Vec2 offset) {
    if (offset != _offset) {
        _offset = offset;
        WidgetLayout::Reposition(*this);
    }
}

UiRect Widget::LocalRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the node's origin. A TopLeft widget of 100 x 40 spans (0, -40) to (100,
    // 0).
    const Vec2 min = -size * PivotFraction(_pivot);
    return {min, min + size};
}

UiRect Widget::WorldRect() const {
    return ConvertRect(LocalRect(), GetNode(), nullptr);
}

float Widget::EntranceProgress() const {
    if (!_entrance) {
        return 1.0f;
    }
    // The share still to go, held at 1 during the delay. Cubing it makes a fast start and a soft
    // end: halfway through, 0.5 is left and the progress is already 0.875.
    const float left = 1.0f - Clamp01((Time::Real() - _enabledAt - _entranceDelay) / kEntranceSeconds);
    return 1.0f - left * left * left;
}

void Widget::OnEnable() {
    // Each enabling starts the entrance over.
    _enabledAt = Time::Real();
    WidgetLayout::Invalidate(*this);
}

void Widget::OnDisable() {
    WidgetLayout::Invalidate(*this);
}

UiRect ConvertRect(const UiRect& rect, const Node& from, const Node* to) {
    // Starts inside out, so that the first union yields just the first corner.
    UiRect result{Vec2(kFloatMax), Vec2(-kFloatMax)};
    // All four corners are needed, since under a rotation any of them may be the outermost: a
    // square of side 2 turned by 45 degrees needs a box of about 2.83.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 world = from.TransformPoint(Vec3(rect.At(corner), 0.0f));
        const Vec2 point(to != nullptr ? to->InverseTransformPoint(world) : world);
        result = result.Union({point, point});
    }
    return result;
}

UiRect WidgetBounds(const Node& content, const Node& space) {
    // Optional, so that the box does not stretch to the origin when no widget lies there.
    std::optional<UiRect> bounds;
    for (const Widget* widget : content.GetComponentsInChildren<Widget>()) {
        if (widget->IsEnabled()) {
            const UiRect rect = ConvertRect(widget->LocalRect(), widget->GetNode(), &space);
            bounds = bounds ? bounds->Union(rect) : rect;
        }
    }
    return bounds.value_or(UiRect{});
}

}  // namespace engine
