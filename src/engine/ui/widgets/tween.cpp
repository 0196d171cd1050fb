/*
 * Animates nodes with components that run while enabled and switch themselves off on arrival.
 * `Begin` reuses the component a node already has, so a new animation replaces the running one
 * instead of competing with it. The callback comes last, after the switch-off, so it can start the
 * same component again.
 */
#include "engine/ui/widgets/tween.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/widgets/panel.h"

namespace engine {
namespace {

constexpr float kSpringRestDistance = 0.1f;

void CallOnce(std::function<void()>& callback) {
    // Taken out before the call, so a callback that sets a new one does not have it cleared
    // afterwards.
    if (const std::function<void()> taken = std::exchange(callback, nullptr)) {
        taken();
    }
}

}  // namespace

ENGINE_TYPE(Tween, Component) {
    ENGINE_FIELD(from);
    ENGINE_FIELD(to);
    ENGINE_FIELD(duration);
    type.Method("PlayForward", &Tween::PlayForward);
    type.Method("PlayReverse", &Tween::PlayReverse);
}

ENGINE_TYPE(TweenPosition, Tween) {}
ENGINE_TYPE(TweenScale, Tween) {}
ENGINE_TYPE(SpringPanel, Component) {}

void Tween::ResetToBeginning() {
    _progress = _isReversed ? 1.0f : 0.0f;
    Apply(_isReversed ? to : from);
}

void Tween::PlayForward() {
    // Progress is kept, so turning round midway runs back from there.
    _isReversed = false;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    _isReversed = true;
    SetEnabled(true);
}

void Tween::Restart(const Vec3& start, const Vec3& end, float seconds) {
    from = start;
    to = end;
    duration = seconds;
    _progress = 0.0f;
    PlayForward();
    // Shows the end at once but stays enabled: the next update still finishes the tween and calls
    // an `onFinished` set after `Begin`.
    if (seconds <= 0.0f) {
        Apply(end);
    }
}

void Tween::OnUpdate() {
    const float end = _isReversed ? 0.0f : 1.0f;
    // A frame of 0.02 s in a duration of 0.2 s adds 0.1. `MoveTowards` stops exactly at the end,
    // which the comparison below relies on.
    _progress = duration > 0.0f ? MoveTowards(_progress, end, Time::RealDelta() / duration) : end;
    Apply(Lerp(from, to, SmoothStep(0.0f, 1.0f, _progress)));
    if (_progress == end) {
        SetEnabled(false);
        CallOnce(onFinished);
    }
}

TweenPosition& TweenPosition::Begin(Node& node, float seconds, const Vec3& position) {
    TweenPosition& tween = *node.GetOrAddComponent<TweenPosition>();
    tween.Restart(node.LocalPosition(), position, seconds);
    return tween;
}

TweenScale& TweenScale::Begin(Node& node, float seconds, const Vec3& scale) {
    TweenScale& tween = *node.GetOrAddComponent<TweenScale>();
    tween.Restart(node.LocalScale(), scale, seconds);
    return tween;
}

SpringPanel& SpringPanel::Begin(Node& panel, const Vec3& position, float strength) {
    SpringPanel& spring = *panel.GetOrAddComponent<SpringPanel>();
    spring._target = position;
    spring._strength = strength;
    // Drops the callback of an earlier pull, which would otherwise be called for this one.
    spring.onFinished = nullptr;
    spring.SetEnabled(true);
    return spring;
}

void SpringPanel::OnUpdate() {
    const Vec3 remaining = _target - GetNode().LocalPosition();
    const bool arrives = Length(remaining) < kSpringRestDistance;
    // The exponential makes the pull independent of the frame rate: at strength 10, 0.1 s covers
    // about 63% in one frame or in ten. It would never quite arrive, so the last bit is taken
    // whole.
    const Vec3 step = arrives ? remaining : remaining * (1.0f - std::exp(-_strength * Time::RealDelta()));
    if (Panel* panel = GetComponent<Panel>()) {
        panel->MoveContent(Vec2(step));
    } else {
        GetNode().SetLocalPosition(GetNode().LocalPosition() + step);
    }
    if (arrives) {
        SetEnabled(false);
        CallOnce(onFinished);
    }
}

}  // namespace engine
