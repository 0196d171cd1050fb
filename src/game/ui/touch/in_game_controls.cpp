/*
 * Turns touches, drops and tilt into inputs through `WriteTouchInput`. The selected radio button,
 * the held stick and the gyroscope write again in each update, while a dropped marker writes once
 * per drop. The stick is the one with a life cycle: `OnPress` starts it, `OnUpdate` feeds it and
 * `Release` puts its parts back.
 */
#include "game/ui/touch/in_game_controls.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/framework/controllers/ui_manager.h"

namespace game {

void PlaceAtRootPoint(engine::Node& node, engine::Vec2 point) {
    // Local positions count from the parent, so the offset is taken off: point (300, 200) with
    // offset (100, 50) gives local (200, 150).
    const engine::Vec2 parentOffset(UIManager::Instance()->GetOffsetUntilRoot(node));
    node.SetLocalPosition({point - parentOffset, node.LocalPosition().z});
}

ENGINE_TYPE(InGameExclusiveStaticInput, engine::Component) {
    ENGINE_FIELD(InputToFake);
    ENGINE_FIELD(PowerToFake);
    ENGINE_FIELD(IsDefault);
    ENGINE_FIELD(ActiveSprite);
    type.Method("OnClick", &InGameExclusiveStaticInput::OnClick);
}

void InGameExclusiveStaticInput::SetActive(bool active) {
    _active = active;
    if (ActiveSprite) {
        ActiveSprite->GetNode().SetActive(active);
    }
}

void InGameExclusiveStaticInput::CollectGroup() {
    // `OnClick` may have collected the group before `OnStart` does so again; without the clearing
    // each member would be listed twice.
    _otherExclusiveInput.clear();
    const engine::Node* parent = GetNode().Parent();
    if (parent == nullptr) {
        _otherExclusiveInput.emplace_back(this);
        return;
    }
    for (InGameExclusiveStaticInput* member : parent->GetComponentsInChildren<InGameExclusiveStaticInput>(true)) {
        _otherExclusiveInput.emplace_back(member);
    }
}

void InGameExclusiveStaticInput::OnClick() {
    // A click can come before the first frame, while the group is still to be found.
    if (_otherExclusiveInput.empty()) {
        CollectGroup();
    }
    for (const auto& member : _otherExclusiveInput) {
        if (member) {
            member->SetActive(false);
        }
    }
    // This button is in the group too, so the loop has just switched it off. Selecting it before
    // the loop would leave nothing selected.
    SetActive(true);
}

void InGameExclusiveStaticInput::OnUpdate() {
    if (_active) {
        WriteTouchInput(InputToFake, PowerToFake);
    }
}

ENGINE_TYPE(InGameFakeAnalogue, engine::Component) {
    ENGINE_FIELD(InputXToFake);
    ENGINE_FIELD(InputYToFake);
    ENGINE_FIELD(AnalogStartPoint);
    ENGINE_FIELD(AnalogImage);
    ENGINE_FIELD(MaximumAnalogRange);
    ENGINE_FIELD(MinimumAnalogRange);
    ENGINE_FIELD(ToleranceArea);
    type.Method("OnPress", &InGameFakeAnalogue::OnPress);
}

// `Release` runs in every idle update, so the rest positions have to be known before the first
// one; otherwise both parts would be moved to zero.
void InGameFakeAnalogue::OnCreate() {
    if (AnalogStartPoint) {
        _analogStartPointInitialPosition = AnalogStartPoint->LocalPosition();
    }
    if (AnalogImage) {
        _analogPointInitialPosition = AnalogImage->LocalPosition();
    }
}

void InGameFakeAnalogue::OnPress(bool isPressed) {
    // A press during an active stroke is ignored, so the base stays where the first one put it.
    // The end of a press is ignored as well, since `OnUpdate` finds out for itself that the finger
    // has gone.
    if (!AnalogStartPoint || _active || !isPressed) {
        return;
    }
    _active = true;
    // The base position must be set before the knob is placed, because `FingerOffset` measures
    // from it.
    _analogBasePosition = UIManager::Instance()->GetUIKitCoordinateFromInput(&GetNode());
    PlaceAtRootPoint(*AnalogStartPoint, _analogBasePosition);
    UpdateAnalogImagePosition();
}

void InGameFakeAnalogue::OnUpdate() {
    // Without an area to keep it alive, the stick lets go as soon as the finger has landed.
    if (!_active || !ToleranceArea || !IsFingerOn(*ToleranceArea)) {
        Release();
        return;
    }
    // The dead zone tests the length of the whole offset, not each axis. With the default ranges,
    // (6, 6) is about 8.5 long and writes nothing, while (50, 2) writes 0.5 and 0.02. Past 100 on
    // an axis the value stays at 1.
    if (const engine::Vec2 offset = FingerOffset(); engine::Length(offset) >= MinimumAnalogRange) {
        WriteTouchInput(InputXToFake, std::clamp(offset.x / MaximumAnalogRange, -1.0f, 1.0f));
        WriteTouchInput(InputYToFake, std::clamp(offset.y / MaximumAnalogRange, -1.0f, 1.0f));
    }
    UpdateAnalogImagePosition();
}

void InGameFakeAnalogue::UpdateAnalogImagePosition() {
    if (AnalogImage) {
        // The knob is limited by length and so stays within a circle, while the inputs are limited
        // axis by axis. At (80, 80) with a range of 100, the knob stands near (71, 71) and both
        // inputs are 0.8.
        PlaceAtRootPoint(*AnalogImage, _analogBasePosition + engine::ClampLength(FingerOffset(), MaximumAnalogRange));
    }
}

engine::Vec2 InGameFakeAnalogue::FingerOffset() const {
    return UIManager::Instance()->GetUIKitCoordinateFromInput(ToleranceArea) - _analogBasePosition;
}

void InGameFakeAnalogue::Release() {
    _active = false;
    if (AnalogStartPoint) {
        AnalogStartPoint->SetLocalPosition(_analogStartPointInitialPosition);
    }
    if (AnalogImage) {
        AnalogImage->SetLocalPosition(_analogPointInitialPosition);
    }
}

ENGINE_TYPE(InGameFakeInputDrag, MobileInputListener) {
    ENGINE_FIELD(InputXToFake);
    ENGINE_FIELD(InputYToFake);
    ENGINE_FIELD(InputPowerX);
    ENGINE_FIELD(InputPowerY);
    ENGINE_FIELD(InputFowardActionToFake);
    ENGINE_FIELD(InputBackwardActionToFake);
    ENGINE_FIELD(Base);
    type.Method("OnDrop", &InGameFakeInputDrag::OnDrop);
}

void InGameFakeInputDrag::OnDrop(engine::Node* dragged) {
    // This marker is the target and `dragged` is the one let go over it. A drop of nothing, or of
    // a node without this component, is ignored.
    const auto* origin = dragged != nullptr ? dragged->GetComponent<InGameFakeInputDrag>() : nullptr;
    if (origin == nullptr) {
        return;
    }
    WriteTouchInput(InputXToFake, InputPowerX);
    WriteTouchInput(InputYToFake, InputPowerY);
    // Only a strictly greater `Base` counts as forward; dropping on an equal or lower one sends
    // the backward action. The direction is written before the action, and listeners hear of it
    // after both.
    WriteTouchInput(Base > origin->Base ? InputFowardActionToFake : InputBackwardActionToFake, 1.0f);
    InputSent.Raise();
}

ENGINE_TYPE(InGameGyroscope, engine::Component) {
    ENGINE_FIELD(InputXToFake);
    ENGINE_FIELD(InputYToFake);
    ENGINE_FIELD(XAxisOnly);
    ENGINE_FIELD(XAxisSensibilityFactor);
    ENGINE_FIELD(YAxisSensibilityFactor);
    ENGINE_FIELD(YAxisMaxValue);
    ENGINE_FIELD(YAxisMinValue);
}

void InGameGyroscope::OnUpdate() {
    const engine::Vec3 tilt = InputManagerAbstractionLayer::Instance()->acceleration();
    WriteTouchInput(InputXToFake, tilt.x * XAxisSensibilityFactor);
    if (!XAxisOnly) {
        const float halfRange = (YAxisMaxValue - YAxisMinValue) * 0.5f;
        const float y = tilt.z * YAxisSensibilityFactor / -halfRange - (YAxisMinValue + halfRange);
        WriteTouchInput(InputYToFake, std::clamp(y, -1.0f, 1.0f));
    }
}

}  // namespace game
