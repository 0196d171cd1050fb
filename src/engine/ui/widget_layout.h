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
    /// The outermost root above or on a node, and the widget above or on the node whose layout holds all that a change
    /// of the node's widget can move: the first that is no child of a flow; null where that is a root, or a root
    /// stands between.
    struct Standing {
        UiRoot* root = nullptr;
        Widget* part = nullptr;
    };
    static Standing StandingOf(const Node& node);
    /// Lays out that part as the layout of its whole root would, if the root lays it out at all.
    static void LayOutPart(Widget& part, const UiRoot& root);
    /// Turns the changed widgets of a pass into the parts to lay out, or into whole roots.
    static void FindStaleParts(std::span<UiRoot* const> roots);
    static void NoteWholeLayout(UiRoot& root);
    static void LayOutLine(Widget& container, std::span<Widget* const> items, int axis);
    static void SizeLine(Widget& container, std::span<Widget* const> items, int axis);
    static void LayOutGrid(Widget& container, std::span<Widget* const> items);
    static void LayOutFreeChildren(const Node& parent, const UiRect& area, bool hasFlow);
    static void LayOutPinned(Widget& widget, const UiRect& area);
    /// Puts the widget's top-left corner so far right of and below that of the container's padded area.
    static void Place(const Widget& container, Widget& widget, Vec2 distance);
};

}  // namespace engine
