#pragma once

#include <memory>

#include "game/debug/menu/base_control.h"

namespace game::debug {

/// Shows one control inside its rectangle and scrolls it by dragging and by the wheel; when the keys or the pad move
/// the focus to a control out of sight, it scrolls that control into view. It needs a control whenever it is laid
/// out or drawn.
class ScrollView : public BaseControl {
public:
    ScrollView(float x, float y, float width, float height);

    const std::shared_ptr<BaseControl>& Control() const { return _control; }
    void SetControl(std::shared_ptr<BaseControl> control) { _control = std::move(control); }
    engine::Vec2 Position() const { return _position; }
    void SetPosition(engine::Vec2 position) { _position = position; }

    void Layout() override;
    /// The lowest rows that lie under the screen's edge are not counted as in view.
    void SetHiddenBottom(float pixels) { _hiddenBottom = pixels; }
    /// Scrolls a control that has newly taken the focus into view; drawing does it first.
    void FollowFocus();

protected:
    void DoRender() override;

private:
    std::shared_ptr<BaseControl> _control;
    engine::Vec2 _position{0.0f};
    float _hiddenBottom = 0.0f;
    const BaseControl* _followed = nullptr;
};

}  // namespace game::debug
