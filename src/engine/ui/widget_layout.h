#pragma once

#include <span>

#include "engine/ui/widget.h"

namespace engine {

class UiRoot;

/// Sizes and places widgets by their pins and flows. The frame does it after the late updates whenever something has
/// changed; code that needs positions sooner calls `Update`.
class WidgetLayout {
public:
    /// Something that every root shows has changed.
    static void Invalidate();
    /// Something of this widget has changed: its root is laid out again, or every root if it stands under none.
    static void Invalidate(const Widget& widget);
    /// Lays out every active root, if anything has changed since the last time.
    static void Update();
    /// Lays out what lies below one widget, whose own size is taken as it stands.
    static void LayOut(Widget& widget);

private:
    /// The outermost root above the node or on it, or null.
    static UiRoot* OutermostRoot(const Node& node);
    static void LayOutLine(Widget& container, std::span<Widget* const> items, int axis);
    static void SizeLine(Widget& container, std::span<Widget* const> items, int axis);
    static void LayOutGrid(Widget& container, std::span<Widget* const> items);
    static void LayOutFreeChildren(const Node& parent, const UiRect& area, bool hasFlow);
    static void LayOutPinned(Widget& widget, const UiRect& area);
    /// Puts the widget's top-left corner so far right of and below that of the container's padded area.
    static void Place(const Widget& container, Widget& widget, Vec2 distance);
};

}  // namespace engine
