/*
 * Flattens the widgets and hit areas below a UI root into a list ordered from back to front. The
 * walk goes depth first and carries a `WalkedWidget` as running state: each node folds its button
 * and widgets into it, copies it into the list for what it shows, and hands it on to its children.
 * The list is then sorted by the orders and depths gathered on the way. The clip panel noted in an
 * entry is where its later point test begins.
 */
#include "engine/ui/widget_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/input/hit_area.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

constexpr float kInvisibleAlpha = 0.002f;
constexpr float kDisabledAlpha = 0.45f;
constexpr float kPressedBrightness = 0.85f;

// Focus keeps the largest amount on the path, while fading multiplies: a disabled button inside
// another ends at 0.45 * 0.45 = 0.2025.
void InheritFromButton(const Button& button, WalkedWidget& state) {
    state.focus = std::max(state.focus, button.FocusAmount());
    if (button.State() == ButtonLook::Disabled) {
        state.alpha *= button.FadesWhenDisabled() ? kDisabledAlpha : 1.0f;
    } else if (button.State() == ButtonLook::Pressed) {
        state.brightness = kPressedBrightness;
    }
}

void InheritFromWidget(const Widget& widget, WalkedWidget& state) {
    state.alpha *= widget.Alpha();
    if (const float progress = widget.EntranceProgress(); progress < 1.0f) {
        // Kept apart from `alpha`, so that a widget at progress 0 is not dropped as invisible. At
        // progress 0.25, an offset of 40 still shifts it by 30, turned into world space.
        state.entranceAlpha *= progress;
        state.entranceOffset += widget.GetNode().TransformVector(Vec3(widget.EntranceOffset() * (1.0f - progress), 0));
    }
    const auto* panel = dynamic_cast<const Panel*>(&widget);
    if (panel == nullptr) {
        // Children stay in front of a parent that was brought forward.
        state.depth = widget.Depth() != 0 ? widget.Depth() : state.depth;
        return;
    }
    // Zero alpha makes `WalkNode` leave out the whole subtree, whereas another kind of widget that
    // is disabled is only left out itself.
    state.alpha = panel->IsEnabled() ? state.alpha : 0.0f;
    state.sortingOrder += panel->SortingOrder();
    state.panelDepth += panel->Depth();
    state.clip = panel->Clips() || panel->ClipTexture() ? panel : state.clip;
    state.mask = panel->ClipTexture() ? panel : state.mask;
}

// `state` is taken by value, so what one child adds never reaches its siblings.
void WalkNode(const Node& node, WalkedWidget state, std::vector<WalkedWidget>& items) {
    if (const Button* button = node.GetComponent<Button>()) {
        InheritFromButton(*button, state);
    }
    for (const Component* component : node.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (widget == nullptr) {
            continue;
        }
        InheritFromWidget(*widget, state);
        if (state.alpha < kInvisibleAlpha) {
            return;
        }
        if (widget->IsEnabled()) {
            items.emplace_back(state).widget = widget;
        }
    }
    if (const HitArea* area = node.GetComponent<HitArea>(); area != nullptr && area->IsEnabled()) {
        items.emplace_back(state).hitArea = area;
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive() && UiRoot::On(*child) == nullptr) {
            WalkNode(*child, state, items);
        }
    }
}

}  // namespace

// Starts at the parent, so repeated calls climb the tree and come to an end.
const Panel* OuterClip(const Panel& panel) {
    for (const Node* node = panel.GetNode().Parent(); node != nullptr; node = node->Parent()) {
        if (const Panel* outer = node->GetComponent<Panel>(); outer != nullptr && outer->Clips()) {
            return outer;
        }
    }
    return nullptr;
}

bool WalkedWidget::IsClippedAt(const Vec3& worldPoint) const {
    for (const Panel* panel = clip; panel != nullptr; panel = OuterClip(*panel)) {
        if (!panel->LocalRect().Contains(Vec2(panel->GetNode().InverseTransformPoint(worldPoint)))) {
            return true;
        }
    }
    return false;
}

std::vector<WalkedWidget> WalkWidgets(const UiRoot& root) {
    std::vector<WalkedWidget> items;
    WalkWidgets(root, items);
    return items;
}

void WalkWidgets(const UiRoot& root, std::vector<WalkedWidget>& items) {
    items.clear();
    WalkNode(root.GetNode(), {}, items);
    const auto order = [](const WalkedWidget& item) {
        return std::tuple(item.sortingOrder, item.panelDepth, item.depth);
    };
    // Most roots are walked in their order already, and the sort would take room to find that out.
    if (!std::ranges::is_sorted(items, {}, order)) {
        // Must be stable: equal keys keep the order of the walk, parents before children.
        std::ranges::stable_sort(items, {}, order);
    }
}

}  // namespace engine
