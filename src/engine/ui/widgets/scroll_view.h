#pragma once

#include <optional>

#include "engine/ui/widgets/panel.h"

namespace engine {

class ScrollBar;

/// A clipping panel whose children scroll: by the wheel, by dragging, by its bar, and to keep the selection in view.
class ScrollView : public Panel {
public:
    ScrollView() { SetClips(true); }

    bool CanMoveHorizontally() const { return _isHorizontal && Range() > 0.0f; }
    bool CanMoveVertically() const { return !_isHorizontal && Range() > 0.0f; }
    ScrollBar* Bar() const { return _bar; }

    /// Units from the start of the content, which is its top or its left edge.
    float Position() const;
    float Range() const;
    void ScrollTo(float position);
    void ResetPosition() { ScrollTo(0.0f); }
    /// Glides as far as is needed to show a node that lies below this one.
    void Reveal(const Node& node);
    void SetFollowsSelection(bool follows) { _followsSelection = follows; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(ScrollView);

    /// Where the content starts and ends along the scroll axis, counted from where the window starts when at rest.
    Vec2 Extent(const UiRect& rect) const;
    Vec2 ContentExtent() const;
    float WindowLength() const { return _isHorizontal ? Size().x : Size().y; }
    void MoveTo(float position);
    void FollowSelection();
    void FollowWheel();
    void UpdateBar();
    void HandleDrag(Node* dragged, Vec2 pixels);
    void HandleBarMoved(float value);

    bool _isHorizontal = false;
    bool _followsSelection = true;
    Ref<ScrollBar> _bar;
    Ref<Node> _followed;
    std::optional<float> _glideTarget;
    bool _isUpdatingBar = false;
};

}  // namespace engine
