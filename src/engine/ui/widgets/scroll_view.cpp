/*
 * Scrolls by moving the panel's node one way and its clip offset the other, so the position is
 * measured from the rectangles rather than stored. The selection and the wheel set a glide target
 * that the late update approaches, while a drag or the bar moves the content at once. Each late
 * update brings the layout up to date before it measures anything, and shows the result on the bar
 * last.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_layout.h"
#include "engine/ui/widgets/slider.h"

namespace engine {
namespace {

constexpr float kUnitsPerWheelNotch = 112.0f;
constexpr float kRevealMargin = 48.0f;
constexpr float kGlidePerFrame = 0.3f;
constexpr float kScrollTolerance = 0.5f;

}  // namespace

ENGINE_TYPE(ScrollView, Panel) {
    type.Field("horizontal", &ScrollView::_isHorizontal);
    type.Field("followsSelection", &ScrollView::_followsSelection);
    type.Field("bar", &ScrollView::_bar);
    type.Method("ResetPosition", &ScrollView::ResetPosition);
}

// Measures from the rectangle without its clip offset. The vertical axis is turned round so that
// numbers grow downwards: with the top at 100, a child from 100 down to 60 gives (0, 40).
Vec2 ScrollView::Extent(const UiRect& rect) const {
    const UiRect rest = Widget::LocalRect();
    return _isHorizontal ? Vec2(rect.min.x, rect.max.x) - rest.min.x : rest.max.y - Vec2(rect.max.y, rect.min.y);
}

Vec2 ScrollView::ContentExtent() const {
    // Starting from zero keeps the window's resting start inside the content, and gives an empty
    // view a length of 0.
    Vec2 extent(0.0f);
    for (const Node* child : GetNode().Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Widget* widget = child->GetComponent<Widget>();
        const bool hasOwnRect = widget != nullptr && widget->Size() != Vec2(0.0f);
        const Vec2 own =
            Extent(hasOwnRect ? ConvertRect(widget->LocalRect(), *child, &GetNode()) : WidgetBounds(*child, GetNode()));
        extent = {std::min(extent.x, own.x), std::max(extent.y, own.y)};
    }
    return extent;
}

float ScrollView::Position() const {
    // `LocalRect` includes the clip offset: moving the content up by 30 lowers the offset by 30
    // and raises the position by 30.
    return Extent(LocalRect()).x - ContentExtent().x;
}

float ScrollView::Range() const {
    const Vec2 extent = ContentExtent();
    const float range = extent.y - extent.x - WindowLength();
    // Content of 500 in a window of 200 leaves 300 to scroll; an overhang of 0.4 counts as none.
    return range > kScrollTolerance ? range : 0.0f;
}

void ScrollView::MoveTo(float position) {
    const float distance = Clamp(position, 0.0f, Range()) - Position();
    if (distance != 0.0f) {
        // Going further along means moving the content left or up.
        MoveContent(_isHorizontal ? Vec2(-distance, 0.0f) : Vec2(0.0f, distance));
    }
}

void ScrollView::ScrollTo(float position) {
    WidgetLayout::Update();
    // A glide left running would pull the content away again in the next late update.
    _glideTarget.reset();
    MoveTo(position);
}

void ScrollView::Reveal(const Node& node) {
    WidgetLayout::Update();
    const Vec2 wanted = Extent(WidgetBounds(node, GetNode())) - ContentExtent().x;
    const float from = _glideTarget.value_or(Position());
    // A window of 200 at 0 must go to 340 + 48 - 200 = 188 to show a node from 300 to 340. The
    // start is applied last, so it wins when the node is longer than the window. The late update
    // clamps the result.
    _glideTarget = std::min(std::max(from, wanted.y + kRevealMargin - WindowLength()), wanted.x - kRevealMargin);
}

void ScrollView::OnEnable() {
    Panel::OnEnable();
    UiInput::Get().OnDrag.Add(this, &ScrollView::HandleDrag);
    if (_bar) {
        // Set before the handler is added, so that this does not scroll the content.
        _bar->SetValue(0.0f);
        _bar->OnValueChanged.Add(this, &ScrollView::HandleBarMoved);
    }
}

void ScrollView::OnDisable() {
    Panel::OnDisable();
    UiInput::Get().OnDrag.RemoveAll(this);
    if (_bar) {
        _bar->OnValueChanged.RemoveAll(this);
    }
}

void ScrollView::OnLateUpdate() {
    WidgetLayout::Update();
    FollowSelection();
    FollowWheel();
    if (_glideTarget) {
        // Clamped anew each frame, since the range follows the content.
        const float target = Clamp(*_glideTarget, 0.0f, Range());
        const bool arrives = std::abs(target - Position()) < kScrollTolerance;
        MoveTo(arrives ? target : Lerp(Position(), target, kGlidePerFrame));
        _glideTarget = arrives ? std::nullopt : std::optional(target);
    } else if (const float position = Position(); position < 0.0f || position > Range() + kScrollTolerance) {
        // Looks idle, but `MoveTo` clamps: this brings the window back after the content has
        // shrunk.
        MoveTo(position);
    }
    UpdateBar();
}

void ScrollView::FollowSelection() {
    for (int device = 0; _followsSelection && device < UiInputHooks::kDeviceCount; ++device) {
        Node* selected = UiInput::Get().Selected(device);
        if (selected == nullptr || !selected->IsInside(GetNode())) {
            continue;
        }
        // Scrolling to what the mouse is over would bring the next row under it.
        if (selected != _followed && selected != UiInput::Get().UnderMouse()) {
            Reveal(*selected);
        }
        // Remembered even if not revealed, so that the view does not jump once the mouse leaves
        // it.
        _followed = selected;
        return;
    }
}

void ScrollView::FollowWheel() {
    const Devices& devices = Global<Devices>();
    const UiRoot* root = devices.WheelDelta().y != 0.0f ? GetComponentInParent<UiRoot>() : nullptr;
    if (root != nullptr && WorldRect().Contains(Vec2(root->ScreenToWorld(devices.MousePosition())))) {
        // Counting from the target lets quick notches add up.
        _glideTarget = _glideTarget.value_or(Position()) - devices.WheelDelta().y * kUnitsPerWheelNotch;
    }
}

void ScrollView::UpdateBar() {
    if (!_bar) {
        return;
    }
    const float range = Range();
    // `SetValue` reports its change, which `HandleBarMoved` must not take for a move by the user.
    _isUpdatingBar = true;
    _bar->SetBarSize(WindowLength() / std::max(WindowLength() + range, 1.0f));
    _bar->SetValue(range > 0.0f ? Position() / range : 0.0f);
    _isUpdatingBar = false;
    if (Widget* track = _bar->GetComponent<Widget>()) {
        track->SetAlpha(range > 0.0f ? 1.0f : 0.0f);
    }
}

void ScrollView::HandleDrag(Node* dragged, Vec2 pixels) {
    const UiRoot* root = GetComponentInParent<UiRoot>();
    if (root != nullptr && dragged != nullptr && dragged->IsInside(GetNode()) && !dragged->GetComponent<Slider>()) {
        // Subtracting the converted origin leaves a pure distance.
        const Vec2 units = root->ScreenToLocal(pixels) - root->ScreenToLocal(Vec2(0.0f));
        ScrollTo(Position() + (_isHorizontal ? -units.x : units.y));
    }
}

void ScrollView::HandleBarMoved(float value) {
    if (!_isUpdatingBar) {
        MoveTo(value * Range());
    }
}

}  // namespace engine
