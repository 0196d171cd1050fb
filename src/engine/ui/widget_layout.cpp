#include "engine/ui/widget_layout.h"

#include <algorithm>
#include <utility>

#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// An assigned size of 0 would mean "none".
constexpr float kLeastAssignedSize = 0.01f;
constexpr int kLayoutStepOrder = 100;
/// Past so many changed parts in one frame, as when a screen opens, their roots are laid out whole.
constexpr std::size_t kMostStaleParts = 16;

/// A widget that changed, the part of its root that held it then, and that root.
struct StalePart {
    Ref<const Widget> widget;
    Ref<Widget> partThen;
    Ref<UiRoot> root;
};

struct LayoutState {
    /// Whether every root is to be laid out again.
    bool isStale = false;
    /// The outermost roots that are, each once. Swapped with `staleBeingLaidOut` for a pass, so that what a pass
    /// invalidates waits for the next one and neither list is taken from the heap again.
    std::vector<Ref<UiRoot>> staleRoots;
    std::vector<Ref<UiRoot>> staleBeingLaidOut;
    /// The parts of roots that are, kept and swapped likewise.
    std::vector<StalePart> staleParts;
    std::vector<StalePart> stalePartsBeingLaidOut;
    /// Pinned widgets, each a part of its own, whose offsets alone have changed, with their roots, each once; kept
    /// and swapped likewise.
    std::vector<StalePart> moved;
    std::vector<StalePart> movedBeingPlaced;
    /// The parts of a pass, the widgets that changed at their places of the moment.
    std::vector<std::pair<Ref<Widget>, Ref<UiRoot>>> parts;
    /// Each root with its tree's stamp of rearrangements when it was last laid out whole. A node moved to another
    /// parent or place tells no widget, so the next change under a root after one in its tree is laid out with the
    /// whole root.
    std::vector<std::pair<Ref<UiRoot>, std::uint64_t>> wholeAt;
    /// The items of each depth of flows inside flows, kept from one layout to the next so that laying out takes
    /// nothing from the heap.
    std::vector<std::vector<Widget*>> itemsByDepth;
    std::size_t flowDepth = 0;
    /// The roots of an update, kept likewise.
    std::vector<UiRoot*> roots;
};

const FrameStep kLayoutStep(FramePhase::Presentation, "widget layout", &WidgetLayout::Update, kLayoutStepOrder);

float AlignmentFraction(FlowAlignment alignment) {
    if (alignment == FlowAlignment::Start) {
        return 0.0f;
    }
    return alignment == FlowAlignment::End ? 1.0f : 0.5f;
}

bool Holds(const std::vector<Ref<UiRoot>>& roots, const UiRoot* root) {
    return std::ranges::any_of(roots, [root](const Ref<UiRoot>& each) { return each.Get() == root; });
}

void MoveWidgetNode(Widget& widget, Vec2 position) {
    Node& node = widget.GetNode();
    const Vec3 target(position, node.LocalPosition().z);
    if (target != node.LocalPosition()) {
        node.SetLocalPosition(target);
    }
}

}  // namespace

void WidgetLayout::Invalidate() {
    Global<LayoutState>().isStale = true;
}

void WidgetLayout::Invalidate(const Widget& widget) {
    LayoutState& state = Global<LayoutState>();
    if (state.isStale) {
        return;
    }
    // The roots are laid out apart from each other: a change under one leaves the others as they are. A widget that
    // has yet to join its node, in its constructor, stands under no root that can be told.
    const Node* node = widget.NodeOrNull();
    const Standing place = node != nullptr ? StandingOf(*node) : Standing();
    if (place.root == nullptr) {
        state.isStale = true;
        return;
    }
    if (Holds(state.staleRoots, place.root) ||
        std::ranges::any_of(state.staleParts, [&widget](const StalePart& part) { return part.widget == &widget; })) {
        return;
    }
    // Within a root, what a change can move is the part that holds the widget, where it stands now and where it
    // stands at the layout.
    if (place.part == nullptr) {
        state.staleRoots.emplace_back(place.root);
        return;
    }
    // A part's layout is that of all below it: a part inside one that is noted already goes with it, and one that
    // holds parts noted before takes their places, as when a panel comes on with all of its widgets.
    const Node& partNode = place.part->GetNode();
    const auto holds = [&place](const StalePart& stale, const Node& inner) {
        return stale.root == place.root && stale.partThen && inner.IsInside(stale.partThen->GetNode());
    };
    if (std::ranges::any_of(state.staleParts, [&](const StalePart& stale) { return holds(stale, partNode); })) {
        return;
    }
    std::erase_if(state.staleParts, [&](const StalePart& stale) {
        return stale.root == place.root && stale.partThen && stale.partThen->GetNode().IsInside(partNode);
    });
    if (state.staleParts.size() >= kMostStaleParts) {
        state.staleRoots.emplace_back(place.root);
    } else {
        state.staleParts.push_back({&widget, place.part, place.root});
    }
}

void WidgetLayout::Reposition(const Widget& widget) {
    LayoutState& state = Global<LayoutState>();
    if (state.isStale) {
        return;
    }
    // A widget of a flow or of no part of its own moves others, or moves by the layout of others.
    const Node* node = widget.NodeOrNull();
    const Standing place = node != nullptr && widget.GetPins().Any() ? StandingOf(*node) : Standing();
    if (place.part != &widget) {
        Invalidate(widget);
        return;
    }
    if (std::ranges::none_of(state.moved, [&widget](const StalePart& moved) { return moved.widget == &widget; })) {
        state.moved.push_back({&widget, place.part, place.root});
    }
}

WidgetLayout::Standing WidgetLayout::StandingOf(const Node& node) {
    Standing place;
    place.part = node.GetComponent<Widget>();
    int roots = 0;
    bool isClimbing = place.part != nullptr;
    for (const Node* each = &node; each != nullptr; each = each->Parent()) {
        if (UiRoot* root = UiRoot::On(*each)) {
            place.root = root;
            ++roots;
            isClimbing = false;
        }
        // A flow's size and the places of all its items follow from each of them, and a change of pins may have
        // taken a widget into the items or out of them.
        if (isClimbing && each == &place.part->GetNode() && each->Parent() != nullptr) {
            Widget* above = each->Parent()->GetComponent<Widget>();
            isClimbing = above != nullptr && above->_flow != Flow::None;
            place.part = isClimbing ? above : place.part;
        }
    }
    // A root between is laid out on its own as well, so its outermost root is laid out whole, as is a root itself.
    if (roots != 1 || place.part == nullptr || &place.part->GetNode() == &place.root->GetNode()) {
        place.part = nullptr;
    }
    return place;
}

void WidgetLayout::LayOutPart(Widget& part, const UiRoot& root) {
    const Widget* above = AreaOfPart(part, root);
    if (above == nullptr) {
        return;
    }
    if (part.GetPins().Any()) {
        LayOutPinned(part, above->Widget::LocalRect());
    } else {
        LayOut(part);
    }
}

const Widget* WidgetLayout::AreaOfPart(const Widget& part, const UiRoot& root) {
    // The root's own layout passes over inactive nodes, and gives a part the area of the widget above it.
    const Widget* above = nullptr;
    for (const Node* each = &part.GetNode(); each != &root.GetNode(); each = each->Parent()) {
        if (!each->IsActive()) {
            return nullptr;
        }
        if (above == nullptr && each != &part.GetNode()) {
            above = each->GetComponent<Widget>();
        }
    }
    return above != nullptr ? above : &root;
}

bool WidgetLayout::PlaceMovedPart(Widget& widget, const UiRoot& root, std::span<UiRoot* const> roots) {
    // Where the widget would be laid out with its part alone, its part is the widget, and what lies below it has not
    // changed since its last layout, which gave what a new one would give. Its size from its pins is unchanged too, but
    // is given again as the part's layout gives it.
    const Standing place = StandingOf(widget.GetNode());
    if (place.root != &root || place.part != &widget || !widget.GetPins().Any() ||
        std::ranges::find(roots, &root) == roots.end() || IsRearranged(root)) {
        return false;
    }
    if (const Widget* above = AreaOfPart(widget, root)) {
        const UiRect area = above->Widget::LocalRect();
        SizePinned(widget, area);
        PlacePinned(widget, area);
    }
    return true;
}

bool WidgetLayout::IsRearranged(const UiRoot& root) {
    const std::vector<std::pair<Ref<UiRoot>, std::uint64_t>>& wholeAt = Global<LayoutState>().wholeAt;
    const auto laidOutWhole =
        std::ranges::find_if(wholeAt, [&root](const auto& each) { return each.first.Get() == &root; });
    return laidOutWhole == wholeAt.end() || laidOutWhole->second != World::Get().RearrangementsOf(root.GetNode());
}

UiRoot* WidgetLayout::OutermostRoot(const Node& node) {
    UiRoot* outermost = nullptr;
    for (const Node* each = &node; each != nullptr; each = each->Parent()) {
        if (UiRoot* root = UiRoot::On(*each)) {
            outermost = root;
        }
    }
    return outermost;
}

void WidgetLayout::Update() {
    // Taken out while in use, in case laying out asks for an update of its own.
    std::vector<UiRoot*> roots = std::exchange(Global<LayoutState>().roots, {});
    UiRoot::All(roots);
    for (UiRoot* root : roots) {
        root->FitScreen();
    }
    LayoutState& state = Global<LayoutState>();
    // Offsets that changed alone only move their widgets; along with any other change they count as changes of their
    // parts. A move made while laying out waits for the next pass, as other changes do.
    if (!state.moved.empty()) {
        const bool isOnlyMoves = !state.isStale && state.staleRoots.empty() && state.staleParts.empty();
        std::swap(state.moved, state.movedBeingPlaced);
        for (const StalePart& moved : state.movedBeingPlaced) {
            if (!isOnlyMoves || !moved.partThen || !moved.root ||
                !PlaceMovedPart(*moved.partThen, *moved.root, roots)) {
                state.staleParts.push_back(moved);
            }
        }
        state.movedBeingPlaced.clear();
    }
    const bool isAllStale = std::exchange(state.isStale, false);
    std::swap(state.staleRoots, state.staleBeingLaidOut);
    std::swap(state.staleParts, state.stalePartsBeingLaidOut);
    if (isAllStale || !state.staleBeingLaidOut.empty() || !state.stalePartsBeingLaidOut.empty()) {
        UiRoot::All(roots);
        if (!isAllStale) {
            FindStaleParts(roots);
        }
        Global<LayoutState>().stalePartsBeingLaidOut.clear();
        for (UiRoot* root : roots) {
            UiRoot* outermost = OutermostRoot(root->GetNode());
            if (isAllStale || Holds(Global<LayoutState>().staleBeingLaidOut, outermost)) {
                LayOut(*root);
                NoteWholeLayout(*outermost);
            }
        }
        // Taken out while in use, as the parts' roots were.
        std::vector<std::pair<Ref<Widget>, Ref<UiRoot>>> parts = std::exchange(Global<LayoutState>().parts, {});
        for (const auto& [part, root] : parts) {
            if (part && root) {
                LayOutPart(*part, *root);
            }
        }
        parts.clear();
        Global<LayoutState>().parts = std::move(parts);
    }
    Global<LayoutState>().staleBeingLaidOut.clear();
    Global<LayoutState>().stalePartsBeingLaidOut.clear();
    roots.clear();
    Global<LayoutState>().roots = std::move(roots);
}

void WidgetLayout::NoteWholeLayout(UiRoot& root) {
    std::vector<std::pair<Ref<UiRoot>, std::uint64_t>>& wholeAt = Global<LayoutState>().wholeAt;
    std::erase_if(wholeAt, [&root](const auto& each) { return !each.first || each.first == &root; });
    wholeAt.emplace_back(&root, World::Get().RearrangementsOf(root.GetNode()));
}

void WidgetLayout::FindStaleParts(std::span<UiRoot* const> roots) {
    LayoutState& state = Global<LayoutState>();
    for (const StalePart& stale : state.stalePartsBeingLaidOut) {
        UiRoot* root = stale.root.Get();
        if (root == nullptr || Holds(state.staleBeingLaidOut, root)) {
            continue;
        }
        // The parts that hold the widget and its part of before, as they stand now. Where either has gone, or has left
        // the root, or the root is off, the root's layout does all that it did before.
        const auto partHolding = [root](const Widget* widget) -> Widget* {
            const Standing place = widget != nullptr ? StandingOf(widget->GetNode()) : Standing();
            return place.root == root ? place.part : nullptr;
        };
        Widget* const partNow = partHolding(stale.widget.Get());
        Widget* const partOfBefore = partHolding(stale.partThen.Get());
        if (partNow == nullptr || partOfBefore == nullptr || IsRearranged(*root) ||
            std::ranges::find(roots, root) == roots.end()) {
            state.staleBeingLaidOut.emplace_back(root);
            continue;
        }
        for (Widget* part : {partOfBefore, partNow}) {
            if (std::ranges::none_of(state.parts, [part](const auto& each) { return each.first == part; })) {
                state.parts.emplace_back(part, root);
            }
        }
    }
    // A part under a root that is laid out whole is laid out with it.
    std::erase_if(state.parts, [&state](const auto& each) { return Holds(state.staleBeingLaidOut, each.second); });
}

void WidgetLayout::LayOut(Widget& widget) {
    const bool hasFlow = widget._flow != Flow::None;
    if (hasFlow) {
        LayoutState& state = Global<LayoutState>();
        if (state.itemsByDepth.size() <= state.flowDepth) {
            state.itemsByDepth.resize(state.flowDepth + 1);
        }
        // Taken out while in use, since a flow inside this one may add a depth and move the others.
        std::vector<Widget*> items = std::exchange(state.itemsByDepth[state.flowDepth], {});
        items.clear();
        for (const Node* child : widget.GetNode().Children()) {
            Widget* item = child->IsActive() ? child->GetComponent<Widget>() : nullptr;
            if (item != nullptr && !item->GetPins().Any()) {
                items.push_back(item);
            }
        }
        ++state.flowDepth;
        struct Leaving {
            LayoutState& state;
            std::vector<Widget*>& items;
            ~Leaving() {
                --state.flowDepth;
                state.itemsByDepth[state.flowDepth] = std::move(items);
            }
        } leaving{state, items};
        if (widget._flow == Flow::Grid) {
            LayOutGrid(widget, items);
        } else {
            LayOutLine(widget, items, widget._flow == Flow::Row ? 0 : 1);
        }
    }
    if (widget.GetNode().ChildCount() > 0) {
        LayOutFreeChildren(widget.GetNode(), widget.Widget::LocalRect(), hasFlow);
    }
}

void WidgetLayout::LayOutFreeChildren(const Node& parent, const UiRect& area, bool hasFlow) {
    for (const Node* child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        Widget* widget = child->GetComponent<Widget>();
        if (widget == nullptr) {
            // A plain node passes the area on, so moving it moves what is pinned below it.
            LayOutFreeChildren(*child, area, false);
        } else if (widget->GetPins().Any()) {
            LayOutPinned(*widget, area);
        } else if (!hasFlow) {
            LayOut(*widget);
        }
    }
}

void WidgetLayout::LayOutPinned(Widget& widget, const UiRect& area) {
    SizePinned(widget, area);
    LayOut(widget);
    PlacePinned(widget, area);
}

void WidgetLayout::SizePinned(Widget& widget, const UiRect& area) {
    const std::optional<float> nearPins[] = {widget._left, widget._bottom};
    const std::optional<float> farPins[] = {widget._right, widget._top};
    for (const int axis : {0, 1}) {
        widget._assignedSize[axis] =
            nearPins[axis] && farPins[axis]
                ? std::max(area.Size()[axis] - *nearPins[axis] - *farPins[axis], kLeastAssignedSize)
                : 0.0f;
    }
}

void WidgetLayout::PlacePinned(Widget& widget, const UiRect& area) {
    const std::optional<float> nearPins[] = {widget._left, widget._bottom};
    const std::optional<float> farPins[] = {widget._right, widget._top};
    const UiRect rect = widget.LocalRect();
    Vec2 position(widget.GetNode().LocalPosition());
    for (const int axis : {0, 1}) {
        if (nearPins[axis]) {
            position[axis] = area.min[axis] + *nearPins[axis] - rect.min[axis] + widget._offset[axis];
        } else if (farPins[axis]) {
            position[axis] = area.max[axis] - *farPins[axis] - rect.max[axis] + widget._offset[axis];
        }
    }
    MoveWidgetNode(widget, position);
}

void WidgetLayout::SizeLine(Widget& container, std::span<Widget* const> items, int axis) {
    const int across = 1 - axis;
    const Vec2 imposed = container.ImposedSize();
    const Vec2 room = imposed - 2.0f * container._padding;
    const bool stretches = container._alignItems == FlowAlignment::Stretch && imposed[across] > 0.0f;
    const auto grows = [&](const Widget* item) { return item->_grow > 0.0f && imposed[axis] > 0.0f; };

    float taken = container._gap * static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(items) - 1, 0));
    float shares = 0.0f;
    for (Widget* item : items) {
        item->_assignedSize = Vec2(0.0f);
        if (stretches && item->_size[across] <= 0.0f) {
            item->_assignedSize[across] = std::max(room[across], kLeastAssignedSize);
        }
        if (grows(item)) {
            shares += item->_grow;
        } else {
            LayOut(*item);
            taken += item->Size()[axis];
        }
    }

    Vec2 content(0.0f);
    content[axis] = taken;
    for (Widget* item : items) {
        if (grows(item)) {
            item->_assignedSize[axis] = std::max((room[axis] - taken) * item->_grow / shares, kLeastAssignedSize);
            LayOut(*item);
            content[axis] += item->_assignedSize[axis];
        }
        content[across] = std::max(content[across], item->Size()[across]);
    }
    container._contentSize = content + 2.0f * container._padding;
}

void WidgetLayout::LayOutLine(Widget& container, std::span<Widget* const> items, int axis) {
    SizeLine(container, items, axis);

    const int across = 1 - axis;
    const Vec2 room = container.Size() - 2.0f * container._padding;
    const float spare = container.Size()[axis] - container._contentSize[axis];
    const bool spreads = container._justify == FlowAlignment::Stretch && items.size() > 1;
    const float gap = container._gap + (spreads ? spare / static_cast<float>(items.size() - 1) : 0.0f);
    Vec2 distance(0.0f);
    distance[axis] = spreads ? 0.0f : spare * AlignmentFraction(container._justify);
    for (Widget* item : items) {
        distance[across] = (room[across] - item->Size()[across]) * AlignmentFraction(container._alignItems);
        Place(container, *item, distance);
        distance[axis] += item->Size()[axis] + gap;
    }
}

void WidgetLayout::LayOutGrid(Widget& container, std::span<Widget* const> items) {
    const int columns = std::max(container._columns, 1);
    const int rows = std::max((static_cast<int>(items.size()) + columns - 1) / columns, 1);
    const Vec2 counts(columns, rows);
    const Vec2 gaps = (counts - 1.0f) * container._gap;
    const Vec2 share = glm::max((container.ImposedSize() - 2.0f * container._padding - gaps) / counts, Vec2(0.0f));

    Vec2 cell(share.x, 0.0f);
    for (Widget* item : items) {
        item->_assignedSize = {item->_size.x > 0.0f ? 0.0f : share.x, item->_size.y > 0.0f ? 0.0f : share.y};
        LayOut(*item);
        cell = glm::max(cell, item->Size());
    }
    container._contentSize = cell * counts + gaps + 2.0f * container._padding;

    int index = 0;
    for (Widget* item : items) {
        const Vec2 place(index % columns, index / columns);
        Place(container, *item, place * (cell + container._gap) + (cell - item->Size()) * 0.5f);
        ++index;
    }
}

void WidgetLayout::Place(const Widget& container, Widget& widget, Vec2 distance) {
    const UiRect area = container.Widget::LocalRect().Grown(-container._padding);
    const UiRect rect = widget.LocalRect();
    const Vec2 position(area.min.x + distance.x - rect.min.x, area.max.y - distance.y - rect.max.y);
    MoveWidgetNode(widget, position + widget._offset);
}

}  // namespace engine
