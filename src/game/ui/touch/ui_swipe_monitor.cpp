/*
 * Turns the frame's touches into start, move, end and cancel events for fingers that come down
 * inside a widget's rectangle. OnUpdate sends a touch that has just begun to Begin, which may put
 * it on record, and the rest to Follow, which drops fingers that are not on record. The list of
 * swipes thus decides who is heard: a finger that came down elsewhere and slides in later stays
 * silent.
 */
#include "game/ui/touch/ui_swipe_monitor.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/input/devices.h"
#include "engine/ui/ui_root.h"

namespace game {

ENGINE_TYPE(UISwipeMonitor, engine::Component) {
    ENGINE_FIELD(mSwipeWidget);
    ENGINE_FIELD(mSwipeMonitorType);
    ENGINE_FIELD(mSwipeDirection);
    ENGINE_FIELD(mSwipeDeadZone);
}

void UISwipeMonitor::OnUpdate() {
    const engine::UiRoot* root = engine::UiRoot::Main();
    if (root == nullptr) {
        return;
    }
    for (const engine::Touch& touch : engine::Global<engine::Devices>().Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            Begin(touch, root->ScreenToWorld(touch.position));
        } else {
            Follow(touch);
        }
    }
}

void UISwipeMonitor::Begin(const engine::Touch& touch, const engine::Vec3& worldPoint) {
    const engine::Vec2 local(mSwipeWidget->GetNode().InverseTransformPoint(worldPoint));
    // The rectangle is in the widget's own space, hence the conversion above. In Single mode a
    // second finger is refused while one is on record.
    if (mSwipeWidget->LocalRect().Contains(local) &&
        (mSwipeMonitorType == eSwipeMonitorType::Multi || mSwipes.empty())) {
        mSwipes.push_back({touch.fingerId, touch.position});
        OnSwipeStarted.Raise(this, touch.fingerId, touch.position);
    }
}

void UISwipeMonitor::Follow(const engine::Touch& touch) {
    const auto swipe = std::ranges::find(mSwipes, touch.fingerId, &SwipeContext::SwipeId);
    if (swipe == mSwipes.end() || touch.phase == engine::TouchPhase::Stationary) {
        return;
    }
    if (touch.phase == engine::TouchPhase::Moved) {
        OnSwipeMoved.Raise(this, touch.fingerId, touch.position);
        return;
    }
    // The end is noted only at the lift, so the dead zone judges net travel: 50 pixels out and
    // back to the start counts as 0.
    swipe->EndPos = touch.position;
    const bool counts = IsPastDeadZone(*swipe);
    // Out of the list before anyone hears of it, since a listener may disable the monitor, which empties the list.
    mSwipes.erase(swipe);
    if (touch.phase == engine::TouchPhase::Canceled) {
        OnSwipeCanceled.Raise(this, touch.fingerId, touch.position);
    } else if (counts) {
        OnSwipeEnded.Raise(this, touch.fingerId, touch.position);
    }
}

bool UISwipeMonitor::IsPastDeadZone(const SwipeContext& swipe) const {
    const engine::Vec2 movement = swipe.EndPos - swipe.StartPos;
    switch (mSwipeDirection) {
        case eSwipeDirection::Horizontal:
            return std::abs(movement.x) >= mSwipeDeadZone;
        case eSwipeDirection::Vertical:
            return std::abs(movement.y) >= mSwipeDeadZone;
        case eSwipeDirection::Any:
            break;
    }
    // Squares spare the root: a movement of (3, 4) gives 25 against 4 for a dead zone of 2.
    return engine::SqrLength(movement) >= mSwipeDeadZone * mSwipeDeadZone;
}

}  // namespace game
