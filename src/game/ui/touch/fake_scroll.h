#pragma once

#include <vector>

#include "game/ui/touch/mobile_input_listener.h"

namespace game {

/// Turns a stroke over a menu into one press, or into a stream of positions for a view that scrolls.
class FakeScroll : public engine::Component {
public:
    static constexpr int kDefaultOrder = kTouchWidgetOrder;

    InputUtils::eInput InputPositive = InputUtils::eInput::UI_RightBumper;
    InputUtils::eInput InputIfLineIsTooShort = InputUtils::eInput::UI_RightBumper;
    InputUtils::eInput InputNegative = InputUtils::eInput::UI_LeftBumper;
    /// Reads the stroke up and down rather than sideways.
    bool IsInYAxis = false;
    /// A stroke shorter than this, in interface units, is not a scroll.
    float MinimumLineLenght = 15.0f;
    /// One press at the end of the stroke; otherwise `ScrollCallback` hears of every step.
    bool InstantScroll = true;
    /// The pointer's position, in the units of the interface.
    engine::Event<engine::Vec2> ScrollCallback;

    void ResetInput() { _points.clear(); }
    void OnDrag(engine::Vec2 delta);
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(FakeScroll);

    InputUtils::eInput GetInputNameFromPoints() const;

    /// Empty while no stroke is being drawn.
    std::vector<engine::Vec2> _points;
};

}  // namespace game
