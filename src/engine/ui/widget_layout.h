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
    /// Only the offset of this widget has changed. A widget pinned in a part of its own then only moves, where nothing
    /// else has changed by the layout: what lies below it keeps the layout that it has.
    static void Reposition(const Widget& widget);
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
    /// The widget above a part whose area the root's layout gives it, or null where the root's layout passes over the
    /// part, being off.
    static const Widget* AreaOfPart(const Widget& part, const UiRoot& root);
    /// Places a widget whose offset alone has changed as the layout of its root would, where it can tell that nothing
    /// else below the widget has changed.
    static bool PlaceMovedPart(Widget& widget, const UiRoot& root, std::span<UiRoot* const> roots);
    /// Whether the root's tree has been rearranged since the root was last laid out whole.
    static bool IsRearranged(const UiRoot& root);
    /// Turns the changed widgets of a pass into the parts to lay out, or into whole roots.
    static void FindStaleParts(std::span<UiRoot* const> roots);
    static void NoteWholeLayout(UiRoot& root);
    static void LayOutLine(Widget& container, std::span<Widget* const> items, int axis);
    static void SizeLine(Widget& container, std::span<Widget* const> items, int axis);
    static void LayOutGrid(Widget& container, std::span<Widget* const> items);
    static void LayOutFreeChildren(const Node& parent, const UiRect& area, bool hasFlow);
    static void LayOutPinned(Widget& widget, const UiRect& area);
    /// The parts of laying out a pinned widget: its size from its pins, and its place once what lies below it is laid
    /// out.
    static void SizePinned(Widget& widget, const UiRect& area);
    static void PlacePinned(Widget& widget, const UiRect& area);
    /// Puts the widget's top-left corner so far right of and below that of the container's padded area.
    static void Place(const Widget& container, Widget& widget, Vec2 distance);
};

}  // namespace engine
