/*
 * Applies opacity, depth and spin to nodes, and lets animation events destroy a node or report
 * their end. Opacity and depth look up the widgets below the node at each call, so widgets added
 * since are included. Spin is computed from a start time and a noted rotation, not added up frame
 * by frame. An animation's end is stored first and passed up the parents at the next update.
 */
#include "game/ui/helpers/object_effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "framework/core/log.h"

namespace game {
namespace {

std::vector<engine::Widget*> WidgetsOfEffect(const engine::Component& effect, std::string_view name) {
    std::vector<engine::Widget*> widgets = effect.GetComponentsInChildren<engine::Widget>(true);
    // The first argument is the condition that should hold, so the warning is for an empty list.
    framework::Log::Warning(!widgets.empty(), "{0}: Script is useless on GameObject: {1}", name,
                            effect.GetNode().Name());
    return widgets;
}

}  // namespace

ENGINE_TYPE(UIObjectAlpha, engine::Component) {
    ENGINE_FIELD(_alpha);
}

ENGINE_TYPE(UIObjectDepth, engine::Component) {
    ENGINE_FIELD(_depth);
}

ENGINE_TYPE(UIObjectRotation, engine::Component) {
    ENGINE_FIELD(_object);
    ENGINE_FIELD(_rotationSpeed);
    ENGINE_FIELD(_initialRotationAngle);
    ENGINE_FIELD(_loopAnim);
    ENGINE_FIELD(_clockWise);
    ENGINE_FIELD(_isRotatingOnStart);
    type.Method("OnRotationEnable", &UIObjectRotation::OnRotationEnable);
}

ENGINE_TYPE(SelfDestruct, engine::Component) {
    type.Method("DestroySelf", &SelfDestruct::DestroySelf);
}

ENGINE_TYPE(UIAnimationCallback, engine::Component) {
    type.Method("OnAnimationEnd", &UIAnimationCallback::OnAnimationEnd);
}

void UIObjectAlpha::OnStart() {
    WidgetsOfEffect(*this, "UIObjectAlpha");
}

void UIObjectAlpha::SetAlpha(float alpha) {
    _alpha = alpha;
    for (engine::Widget* widget : WidgetsOfEffect(*this, "UIObjectAlpha")) {
        // Replaces each widget's own opacity and keeps its colour: at 0.5, widgets that had 0.3
        // and 1 both end at 0.5.
        widget->SetColor(widget->GetColor().WithAlpha(alpha));
    }
}

std::vector<engine::Widget*> UIObjectDepth::GetWidgetsOrderedByDepth() const {
    std::vector<engine::Widget*> widgets = WidgetsOfEffect(*this, "UIObjectDepth");
    std::ranges::stable_sort(widgets, {}, &engine::Widget::Depth);
    return widgets;
}

void UIObjectDepth::SetDepth(int depth) {
    _depth = depth;
    const std::vector<engine::Widget*> widgets = GetWidgetsOrderedByDepth();
    // Depths 3, 5 and 9 set to 10 shift by 7 and become 10, 12 and 16, so the gaps and the drawing
    // order stay.
    const int shift = widgets.empty() ? 0 : depth - widgets.front()->Depth();
    for (engine::Widget* widget : widgets) {
        widget->SetDepth(widget->Depth() + shift);
    }
}

void UIObjectRotation::OnCreate() {
    _object = _object ? _object : engine::Ref(&GetNode());
    // Has to be noted before Turn changes it, as each later pose starts from it.
    _initialLocalRotation = _object->LocalRotation();
    _isRotating = _isRotatingOnStart;
    _rotatingSince = engine::Time::PreciseNow();
    Turn(_initialRotationAngle);
}

void UIObjectRotation::OnUpdate() {
    if (_loopAnim && _isRotating) {
        Rotate();
    }
}

void UIObjectRotation::Rotate() const {
    // At 90 degrees a second, 5 seconds make 450, which wraps to 90. Wrapping in double before the
    // cast keeps the angle precise after a long spin.
    const double turned = _rotationSpeed * (engine::Time::PreciseNow() - _rotatingSince);
    // Turn adds to the present rotation, so without this reset the angles would pile up.
    _object->SetLocalRotation(_initialLocalRotation);
    Turn(_initialRotationAngle + static_cast<float>(std::fmod(turned, 360.0)));
}

void UIObjectRotation::Turn(float degrees) const {
    _object->Rotate({0.0f, 0.0f, _clockWise ? -degrees : degrees});
}

void UIObjectRotation::OnRotationEnable(bool aEnable) {
    // Enabling a node that already spins keeps its start time, so the angle does not jump.
    if (aEnable && !_isRotating) {
        _rotatingSince = engine::Time::PreciseNow();
    }
    _isRotating = aEnable;
    if (!aEnable) {
        _object->SetLocalRotation(_initialLocalRotation);
    }
}

void SelfDestruct::DestroySelf() const {
    engine::Destroy(&GetNode());
}

void UIAnimationCallback::OnAnimationEnd(int id) {
    animationId = id;
    isFinished = true;
}

void UIAnimationCallback::OnUpdate() {
    // The flag is cleared before the handlers run, so an end reported by one of them waits for the
    // next update.
    if (!std::exchange(isFinished, false)) {
        return;
    }
    const std::any argument = animationId;
    for (engine::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        engine::CallByName(*node, "OnAnimationCallback", {&argument, 1});
    }
}

}  // namespace game
