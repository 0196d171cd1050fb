/*
 * Passes directions, keys, clicks and presses that reach a selectable node on to the hooks of
 * UiInput, and does the default action where a hook declines it. A direction arrives at
 * OnDirectionalInput, goes to the hooks, and may come back through OnNavigate, which moves the
 * device's selection.
 */
#include "engine/ui/input/key_navigation.h"

#include "engine/core/data/registry.h"
#include "engine/ui/input/ui_input.h"

namespace engine {

ENGINE_TYPE(KeyNavigation, Component) {
    type.Field("controller", &KeyNavigation::_controller);
    type.Field("networkName", &KeyNavigation::_networkName);
    type.Field("networked", &KeyNavigation::_isNetworked);
    type.Field("startsSelected", &KeyNavigation::_startsSelected);
    type.Field("selectsOnHover", &KeyNavigation::_selectsOnHover);
    type.Field("axes", &KeyNavigation::_axes);
    type.Field("up", &KeyNavigation::_up);
    type.Field("down", &KeyNavigation::_down);
    type.Field("left", &KeyNavigation::_left);
    type.Field("right", &KeyNavigation::_right);
    type.Field("clickTarget", &KeyNavigation::_clickTarget);
    type.Method("OnDirectionalInput", &KeyNavigation::OnDirectionalInput);
    type.Method("OnKey", &KeyNavigation::OnKey);
    type.Method("OnClick", &KeyNavigation::OnClick);
    type.Method("OnPress", &KeyNavigation::OnPress);
}

// Does not write the index itself; it changes only when StoreController is called.
void KeyNavigation::SetController(int index) {
    UiInput::Get().Hooks().HandleControllerChange(*this, index);
}

const std::string& KeyNavigation::NetworkName() const {
    return _networkName.empty() ? GetNode().Name() : _networkName;
}

Node* KeyNavigation::Target(UiDirection direction) const {
    // Indexed by the value of UiDirection, so the order must follow that enum; None lands on the
    // null entry.
    Node* const targets[] = {nullptr, _up, _down, _left, _right};
    Node* target = targets[static_cast<int>(direction)];
    return target != nullptr && target->IsActiveInHierarchy() ? target : nullptr;
}

void KeyNavigation::SetTarget(UiDirection direction, Node* target) {
    Ref<Node>* const targets[] = {nullptr, &_up, &_down, &_left, &_right};
    if (direction != UiDirection::None) {
        *targets[static_cast<int>(direction)] = target;
    }
}

// With axes set to Vertical, Up passes and Left does not. Axes of None match neither test, so the
// selection cannot leave at all.
bool KeyNavigation::MayLeave(UiDirection direction) const {
    const bool isVertical = direction == UiDirection::Up || direction == UiDirection::Down;
    const NavigationAxes axis = isVertical ? NavigationAxes::Vertical : NavigationAxes::Horizontal;
    return direction != UiDirection::None && (_axes == NavigationAxes::Both || _axes == axis);
}

void KeyNavigation::OnNavigate(UiDirection direction) {
    UiInput& input = UiInput::Get();
    // The claim comes last because asking for it uses it up: a disabled node, or one that keeps
    // this direction, must not spend the device's one move of the frame.
    if (!IsEnabled() || !MayLeave(direction) || !input.ClaimNavigation(_controller)) {
        return;
    }
    Node* target = Target(direction);
    // The hook is asked even when there is no target, so that it can find a neighbour itself.
    if (!input.Hooks().HandleNavigate(*this, direction, target) && target != nullptr) {
        input.Select(target, _controller);
    }
}

void KeyNavigation::OnDirectionalInput(UiDirection direction) {
    if (IsEnabled() && MayLeave(direction)) {
        UiInput::Get().Hooks().HandleDirectionalInput(*this, direction);
    }
}

void KeyNavigation::OnKey(Key key) {
    if (IsEnabled()) {
        UiInput::Get().Hooks().HandleKey(*this, key);
    }
}

void KeyNavigation::OnClick() {
    const bool hasTarget = _clickTarget && _clickTarget->IsActiveInHierarchy();
    // The hook gets the target even if inactive, with the flag telling the two cases apart.
    if (!UiInput::Get().Hooks().HandleClick(*this, _clickTarget, hasTarget) && hasTarget) {
        UiInput::Get().SetHovered(_clickTarget);
    }
}

void KeyNavigation::OnPress(bool isPressed) {
    UiInput::Get().Hooks().HandlePress(*this, isPressed);
}

void KeyNavigation::OnEnable() {
    // Before OnStart has run, enabling selects nothing; from then on each enabling takes the
    // selection again.
    if (_hasStarted) {
        SelectIfFirst();
    }
}

void KeyNavigation::OnStart() {
    _hasStarted = true;
    SelectIfFirst();
}

void KeyNavigation::SelectIfFirst() {
    if (_startsSelected) {
        UiInput::Get().Select(&GetNode(), _controller);
    }
}

}  // namespace engine
