/*
 * Gathers the points of a stroke while a key or finger is held, and settles the stroke in the
 * first update that finds nothing held. `OnDrag` appends points and, without `InstantScroll`,
 * raises each one at once. `OnUpdate` then writes at most one input for the stroke and clears the
 * points, which readies the next one.
 */
#include "game/ui/touch/fake_scroll.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/touch/fake_input_slide.h"

namespace game {

ENGINE_TYPE(FakeScroll, engine::Component) {
    ENGINE_FIELD(InputPositive);
    ENGINE_FIELD(InputIfLineIsTooShort);
    ENGINE_FIELD(InputNegative);
    ENGINE_FIELD(IsInYAxis);
    ENGINE_FIELD(MinimumLineLenght);
    ENGINE_FIELD(InstantScroll);
    type.Method("OnDrag", &FakeScroll::OnDrag);
}

void FakeScroll::OnDrag(engine::Vec2 delta) {
    // Only the opening step is tested. Once a point is stored, steps of any size are taken.
    if (_points.empty() && engine::SqrLength(delta) >= kMaximumFirstStrokeStepSquared) {
        return;
    }
    const engine::Vec2 position = UIManager::Instance()->GetUIKitCoordinateFromInput(nullptr);
    _points.push_back(position);
    if (!InstantScroll) {
        ScrollCallback.Raise(position);
    }
}

void FakeScroll::OnUpdate() {
    if (_points.empty() || InputManagerAbstractionLayer::Instance()->anyKey()) {
        return;
    }
    if (InstantScroll) {
        // A single point is a tap, however small the length that a screen asks for.
        const bool isLongEnough =
            _points.size() >= 2 && engine::Distance(_points.front(), _points.back()) > MinimumLineLenght;
        WriteTouchInput(isLongEnough ? GetInputNameFromPoints() : InputIfLineIsTooShort, 1.0f);
    }
    ResetInput();
}

InputUtils::eInput FakeScroll::GetInputNameFromPoints() const {
    // Only the ends count: from x 100 to 140 gives +40 and `InputPositive`, whatever lies between.
    // No net movement on the axis read gives `InputNegative`.
    const engine::Vec2 stroke = _points.back() - _points.front();
    return (IsInYAxis ? stroke.y : stroke.x) > 0.0f ? InputPositive : InputNegative;
}

}  // namespace game
