#pragma once

#include <memory>

#include "game/debug/menu/base_control.h"

namespace game::debug {

/// Shows one control inside its rectangle and scrolls it by dragging and by the wheel. It needs a control whenever
/// it is laid out or drawn.
class ScrollView : public BaseControl {
public:
    ScrollView(float x, float y, float width, float height);

    const std::shared_ptr<BaseControl>& Control() const { return _control; }
    void SetControl(std::shared_ptr<BaseControl> control) { _control = std::move(control); }
    engine::Vec2 Position() const { return _position; }

    void Layout() override;

protected:
    void DoRender() override;

private:
    std::shared_ptr<BaseControl> _control;
    engine::Vec2 _position{0.0f};
};

}  // namespace game::debug
