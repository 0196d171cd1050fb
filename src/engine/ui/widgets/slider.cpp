/*
 * Holds a value from 0 to 1 and lays out the foreground and thumb from it in each late update, so
 * setting the value moves no graphics by itself. A slider goes the other way and turns a pointer
 * position into a value over the same thumb travel. Changes from either side pass through
 * `SetValue`, which clamps them and reports real changes.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"

namespace engine {
namespace {

constexpr float kSmallestThumbShare = 0.08f;

}  // namespace

ENGINE_TYPE(ProgressBar, Component) {
    type.Property("value", &ProgressBar::Value, &ProgressBar::SetValue);
    type.Field("direction", &ProgressBar::_direction);
    type.Field("foreground", &ProgressBar::_foreground);
    type.Field("thumb", &ProgressBar::_thumb);
    type.Field("onChange", &ProgressBar::_onChange);
}

ENGINE_TYPE(Slider, ProgressBar) {
    type.Method("OnPress", &Slider::OnPress);
}

ENGINE_TYPE(ScrollBar, Slider) {
    type.Field("barSize", &ScrollBar::_barSize);
}

int ProgressBar::Axis() const {
    return _direction == BarDirection::LeftToRight || _direction == BarDirection::RightToLeft ? 0 : 1;
}

bool ProgressBar::IsReversed() const {
    return _direction == BarDirection::RightToLeft || _direction == BarDirection::TopToBottom;
}

void ProgressBar::SetValue(float value) {
    // NaN differs even from itself, so if stored it would make every later call report a change.
    const float clamped = std::isnan(value) ? 0.0f : Clamp01(value);
    if (clamped != _value) {
        _value = clamped;
        ReportChange();
    }
}

void ProgressBar::OnStart() {
    _hasStarted = true;
    ReportChange();
}

void ProgressBar::ReportChange() {
    // Values set before the start are kept silently; `OnStart` then reports the latest one.
    if (_hasStarted) {
        for (const Call& call : _onChange) {
            call.Invoke();
        }
        OnValueChanged.Raise(_value);
    }
}

void ProgressBar::OnLateUpdate() {
    const int axis = Axis();
    if (_foreground) {
        _foreground->SetFillDirection(axis == 0 ? SpriteFill::Horizontal : SpriteFill::Vertical, IsReversed());
        _foreground->SetFillAmount(_value);
    }
    const Widget* track = _thumb ? GetComponent<Widget>() : nullptr;
    if (track == nullptr) {
        return;
    }
    const float share = ThumbShare();
    Vec2 place(0.5f);
    // The thumb's centre stays half a thumb away from both ends: a share of 0.2 moves it between
    // 0.1 and 0.9 of the track.
    place[axis] = Lerp(share * 0.5f, 1.0f - share * 0.5f, IsReversed() ? 1.0f - _value : _value);
    _thumb->GetNode().SetLocalPosition(Vec3(track->LocalRect().At(place), 0.0f));
    if (share > 0.0f) {
        Vec2 size = track->Size();
        size[axis] *= share;
        _thumb->SetSize(size);
    }
}

float ProgressBar::ValueAt(Vec2 pixel) const {
    const Widget* track = GetComponent<Widget>();
    const UiRoot* root = GetComponentInParent<UiRoot>();
    if (track == nullptr || root == nullptr) {
        return _value;
    }
    // Undoes the placing in `OnLateUpdate`, and must change with it: on a track of 100 with a
    // share of 0.2, the pointer travels from 10 to 90.
    const UiRect travel = track->LocalRect().Grown(-track->Size() * ThumbShare() * 0.5f);
    const Vec3 point = GetNode().InverseTransformPoint(root->ScreenToWorld(pixel));
    const float along = InverseLerp(travel.min[Axis()], travel.max[Axis()], point[Axis()]);
    return IsReversed() ? 1.0f - along : along;
}

void Slider::OnPress(bool isPressed) {
    const PointerRecord* pointer = UiInput::Get().CurrentPointer();
    if (pointer == nullptr || !IsEnabled()) {
        return;
    }
    _isHeld = isPressed;
    // The release also sets the value, before `OnDragFinished`, so listeners to that event can
    // read the final one.
    SetValue(ValueAt(pointer->position));
    if (!isPressed) {
        OnDragFinished.Raise();
    }
}

void Slider::OnUpdate() {
    // Drag messages begin only past a threshold, which is too coarse for a slider.
    const std::span<const Touch> touches = Global<Devices>().Touches();
    if (_isHeld && !touches.empty()) {
        SetValue(ValueAt(touches.front().position));
    }
}

float ScrollBar::ThumbShare() const {
    // Keeps the thumb large enough to grab when 0.02 of the content is in view. It is also above
    // 0, so the thumb is always resized.
    return std::max(_barSize, kSmallestThumbShare);
}

}  // namespace engine
