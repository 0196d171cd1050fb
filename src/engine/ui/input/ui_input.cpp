/*
 * Finds the node under each pointer and turns mouse and touch input into named calls on nodes,
 * each paired with an event for listeners. Once a frame Update lets the hooks act first, then
 * handles touches, and looks at mouse hover only if there are none. A touch keeps a record under
 * its finger id from press through movement to release, which ends in a click, a drop or neither.
 * The selected node of each device is held by the hooks, and the selection code here reads and
 * writes it through them.
 */
#include "engine/ui/input/ui_input.h"

#include <utility>

#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/call.h"
#include "engine/scene/runtime.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_layout.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

constexpr int kAfterDelivery = 100;

const FrameStep kPointerStep(FramePhase::Network, "widget input", [] { UiInput::Get().Update(); }, kAfterDelivery);

bool IsHookDevice(int device) {
    return device >= 0 && device < UiInputHooks::kDeviceCount;
}

/// The node itself or, for a part such as a stepper's arrow, the selectable node around it.
KeyNavigation* SelectableAround(const Node* node) {
    // If the navigation component found is disabled the answer is null; no search goes on above
    // it.
    KeyNavigation* navigation = node != nullptr ? node->GetComponentInParent<KeyNavigation>() : nullptr;
    return navigation != nullptr && navigation->IsEnabled() ? navigation : nullptr;
}

}  // namespace

Node* UiInputHooks::Selected(int device) const {
    return IsHookDevice(device) ? _selected[static_cast<std::size_t>(device)].Get() : nullptr;
}

void UiInputHooks::Select(Node* node, int device) {
    // The old node is told while it is still the stored selection, and the new one after it has
    // been stored. Selecting the same node again tells nobody.
    if (Node* old = Selected(device); old != node) {
        UiInput::Get().NotifySelect(old, false);
        WriteSelection(node, device);
        UiInput::Get().NotifySelect(node, true);
    }
}

void UiInputHooks::WriteSelection(Node* node, int device) {
    if (IsHookDevice(device)) {
        _selected[static_cast<std::size_t>(device)] = node;
    }
}

bool UiInputHooks::HandleDirectionalInput(KeyNavigation& navigation, UiDirection direction) {
    navigation.OnNavigate(direction);
    return true;
}

UiInput& UiInput::Get() {
    return Global<UiInput>();
}

void UiInput::Notify(Node* node, std::string_view method, const std::any& argument) {
    if (node != nullptr && node->IsActiveInHierarchy()) {
        // An argument without a value becomes an empty span, so the method is called with no
        // arguments.
        CallByName(*node, method, std::span(&argument, argument.has_value() ? 1 : 0));
    }
}

Node* UiInput::Raycast(Vec2 pixel) {
    // Layout is brought up to date first, so the hit test sees this frame's rectangles.
    WidgetLayout::Update();
    Node* hit = nullptr;
    for (const UiRoot* root : UiRoot::All()) {
        if (root->Space() != UiSpace::Screen) {
            continue;
        }
        const Vec3 point = root->ScreenToWorld(pixel);
        for (const WalkedWidget& item : WalkWidgets(*root)) {
            if (item.hitArea != nullptr && item.hitArea->Contains(point) && !item.IsClippedAt(point)) {
                // The walk does not stop at a hit: the last match replaces earlier ones, so where
                // widgets overlap the one visited later wins.
                hit = &item.hitArea->GetNode();
            }
        }
    }
    return hit;
}

void UiInput::NotifySelect(Node* node, bool isSelected) {
    if (const Ref<Node> target = node) {
        OnSelect.Raise(target, isSelected);
        Notify(target, "OnSelect", isSelected);
    }
}

bool UiInput::ClaimNavigation(int device) {
    // The exchange stores this frame and returns the one before. In frame 120 the first call finds
    // an older number and gets true; a second finds 120 and gets false.
    return std::exchange(_navigationFrames[device], Time::Frame()) != Time::Frame();
}

void UiInput::Update() {
    if (UiRoot::Main() == nullptr) {
        return;
    }
    if (!Hooks().HandleUpdate() && !ProcessTouches(Hooks().PointerDevice())) {
        ProcessMouseHover();
    }
    // Every other key reaches the interface as a named input.
    if (Global<Devices>().WasPressed(Key::Tab) && !_ignoresControllerInput) {
        Notify(Selected(Hooks().PointerDevice()), "OnKey", Key::Tab);
    }
}

void UiInput::ProcessMouseHover() {
    const Devices& devices = Global<Devices>();
    const bool usesMouse = devices.LastUsed() == DeviceKind::Pointer;
    // A mouse at rest keeps its hover, even if a widget moves beneath it. When another device was
    // used last, the hit below is null, so the hovered node is told that the pointer left.
    if (usesMouse && devices.MouseDelta() == Vec2(0.0f) && devices.WheelDelta() == Vec2(0.0f)) {
        return;
    }
    const Ref<Node> hit = usesMouse ? Raycast(devices.MousePosition()) : nullptr;
    const Ref<Node> old = std::exchange(_underMouse, hit);
    if (old == hit) {
        return;
    }
    for (const auto& [node, isOver] : {std::pair(old, false), std::pair(hit, true)}) {
        if (node) {
            OnHover.Raise(node, isOver);
            Notify(node, "OnHover", isOver);
        }
    }
    const KeyNavigation* selectable = SelectableAround(hit);
    if (selectable != nullptr && selectable->SelectsOnHover() && selectable->Controller() == Hooks().PointerDevice()) {
        Select(&selectable->GetNode(), selectable->Controller());
    }
}

bool UiInput::ProcessTouches(int device) {
    const std::span<const Touch> touches = Global<Devices>().Touches();
    // A second call in the same frame must not handle the touches twice, but it still reports
    // them, which keeps mouse hover out.
    if (std::exchange(_touchFrame, Time::Frame()) != Time::Frame()) {
        for (const Touch& touch :
             touches.first(_allowsMultiTouch ? touches.size() : std::min<size_t>(touches.size(), 1))) {
            ProcessTouch(touch, touch.fingerId, device);
        }
    }
    return !touches.empty();
}

void UiInput::ProcessTouch(const Touch& touch, int id, int device) {
    const bool isPress = touch.phase == TouchPhase::Began;
    const bool isRelease = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    PointerRecord& pointer = _pointers[id];
    _currentPointer = &pointer;
    // A press has no earlier position to measure from, so its delta is zero.
    pointer.delta = isPress ? Vec2(0.0f) : touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.last = pointer.current;
    pointer.current = Raycast(touch.position);

    const KeyNavigation* selectable = SelectableAround(pointer.current);
    if (selectable != nullptr && (isPress || pointer.delta != Vec2(0.0f))) {
        // Written without a notification: Click later compares this selection with the pressed
        // node to tell whether the finger slid to a neighbour.
        Hooks().WriteSelection(&selectable->GetNode(), device);
    }
    if (isPress) {
        Press(pointer, device);
    } else if (pointer.pressed && (pointer.delta != Vec2(0.0f) || pointer.current != pointer.last)) {
        Move(pointer);
    }
    if (isRelease) {
        Release(pointer, device, touch.phase == TouchPhase::Canceled);
        _pointers.erase(id);
    }
    _currentPointer = nullptr;
}

void UiInput::Press(PointerRecord& pointer, int device) {
    // A press still open on this record is ended before a new one begins, so the old node is not
    // left pressed.
    if (pointer.pressed) {
        OnPress.Raise(pointer.pressed, false);
        Notify(pointer.pressed, "OnPress", false);
    }
    pointer.pressed = pointer.current;
    pointer.mayClick = true;
    pointer.totalDelta = Vec2(0.0f);
    pointer.isDragging = false;
    if (pointer.pressed) {
        OnPress.Raise(pointer.pressed, true);
        Notify(pointer.pressed, "OnPress", true);
    }
}

void UiInput::Move(PointerRecord& pointer) {
    pointer.totalDelta += pointer.delta;
    const float distance = Length(pointer.totalDelta);
    const bool changedNode = pointer.last != pointer.current;
    const auto dragOver = [&](Node* node) {
        OnDragOver.Raise(node, pointer.pressed);
        Notify(node, "OnDragOver", pointer.pressed.Get());
    };

    // Leaving the node starts a drag however short the way. The first drag delta is the whole
    // distance so far: if the threshold were 5, moves of 3 and 3 pixels would start with a delta
    // of 6, not 3.
    if (!pointer.isDragging && (changedNode || distance > kDragThreshold)) {
        pointer.isDragging = true;
        pointer.delta = pointer.totalDelta;
        OnDragStart.Raise(pointer.pressed);
        Notify(pointer.pressed, "OnDragStart");
        dragOver(pointer.last);
    }
    if (pointer.isDragging) {
        if (changedNode) {
            OnDragOut.Raise(pointer.last, pointer.pressed);
            Notify(pointer.last, "OnDragOut", pointer.pressed.Get());
            dragOver(pointer.current);
        }
        OnDrag.Raise(pointer.pressed, pointer.delta);
        Notify(pointer.pressed, "OnDrag", pointer.delta);
    }
    // Once lost, the right to click does not come back, even if the finger returns to where it
    // started.
    pointer.mayClick = pointer.mayClick && distance <= kClickThreshold;
}

void UiInput::Release(PointerRecord& pointer, int device, bool isCanceled) {
    if (!pointer.pressed) {
        return;
    }
    if (pointer.isDragging) {
        OnDragOut.Raise(pointer.last, pointer.pressed);
        Notify(pointer.last, "OnDragOut", pointer.pressed.Get());
        OnDragEnd.Raise(pointer.pressed);
        Notify(pointer.pressed, "OnDragEnd");
    }
    OnPress.Raise(pointer.pressed, false);
    Notify(pointer.pressed, "OnPress", false);
    _hovered = pointer.current;
    // Tested a second time because listeners have run since the check at the top. A cancelled
    // touch has ended its drag and press by now, but neither clicks nor drops.
    if (isCanceled || !pointer.pressed) {
        return;
    }
    // The distance is the net one from the start. A finger that went 50 pixels away and came back
    // to the same node measures 0 and still clicks, although its drag has been ended above.
    if (Length(pointer.totalDelta) < kDragThreshold && (pointer.mayClick || pointer.pressed == pointer.current)) {
        Click(pointer, device);
    } else if (pointer.isDragging) {
        OnDrop.Raise(pointer.current, pointer.pressed);
        Notify(pointer.current, "OnDrop", pointer.pressed.Get());
    }
}

void UiInput::Click(const PointerRecord& pointer, int device) {
    const Ref<Node> node = pointer.pressed;
    const KeyNavigation* selectable = SelectableAround(node);
    // A part inside a selectable node, such as an arrow, does not count: it is clicked without the
    // selection check.
    const bool isSelectable = selectable != nullptr && &selectable->GetNode() == node;
    if (isSelectable) {
        Hooks().CancelPendingSelection(device);
        if (Selected(device) != node) {
            // The pointer slid to a neighbour before it was lifted.
            Hooks().WriteSelection(node, device);
            NotifySelect(node, true);
            return;
        }
    }
    OnClick.Raise(node);
    Notify(node, "OnClick", true);
    // A finger that slid off a selectable button into empty space is still on it: empty space takes no selection.
    const bool isStillOn = node == pointer.current || (isSelectable && Selected(device) == node);
    // OnClick has been raised by now; what follows only decides whether this click counts towards
    // a double one.
    if (!pointer.mayClick || !node || !isStillOn) {
        return;
    }
    if (node == _lastClicked && _lastClickTime + kDoubleClickSeconds > Time::Real()) {
        OnDoubleClick.Raise(node);
        Notify(node, "OnDoubleClick");
    }
    // Stored after a double click too, so three quick clicks on one node raise two double clicks.
    _lastClicked = node;
    _lastClickTime = Time::Real();
}

}  // namespace engine
