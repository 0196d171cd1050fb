#pragma once

#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
struct Touch;
}  // namespace engine

namespace game {

ENGINE_ENUM(eSwipeMonitorType, Single, Multi);
ENGINE_ENUM(eSwipeDirection, Horizontal, Vertical, Any);

/// Follows the touches that land on a widget, whatever lies over it.
class UISwipeMonitor : public engine::Component {
public:
    /// The monitor, the finger's id and its position in pixels.
    using SwipeEvent = engine::Event<UISwipeMonitor*, int, engine::Vec2>;

    engine::Ref<engine::Widget> mSwipeWidget;
    eSwipeMonitorType mSwipeMonitorType = eSwipeMonitorType::Single;
    eSwipeDirection mSwipeDirection = eSwipeDirection::Vertical;
    /// A swipe of fewer pixels in that direction ends without a word.
    float mSwipeDeadZone = 2.0f;

    SwipeEvent OnSwipeStarted;
    SwipeEvent OnSwipeEnded;
    SwipeEvent OnSwipeMoved;
    SwipeEvent OnSwipeCanceled;

    void OnUpdate() override;
    /// A finger that lifts meanwhile would stay on record and keep the next swipe out.
    void OnDisable() override { mSwipes.clear(); }

private:
    ENGINE_DESCRIBED(UISwipeMonitor);

    struct SwipeContext {
        SwipeContext(int swipeId, engine::Vec2 startPos) : SwipeId(swipeId), StartPos(startPos), EndPos(startPos) {}

        int SwipeId = 0;
        engine::Vec2 StartPos{0.0f};
        engine::Vec2 EndPos{0.0f};
    };

    void Begin(const engine::Touch& touch, const engine::Vec3& worldPoint);
    void Follow(const engine::Touch& touch);
    bool IsPastDeadZone(const SwipeContext& swipe) const;

    std::vector<SwipeContext> mSwipes;
};

}  // namespace game
