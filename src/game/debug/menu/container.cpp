/*
 * Keeps an ordered list of shared child controls and passes layout, drawing and disposal down to
 * them. Layout works from the inside out: children size themselves, DoLayout places them, and
 * UpdateRect then derives the container's own rectangle. Insert and Remove report the index to
 * subclasses through hooks, while the other ways of changing the list do not. Once disposed, the
 * container skips both layout and drawing.
 */
#include "game/debug/menu/container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {

Container::Container(float x, float y) : BaseControl(x, y, 0, 0) {}

const std::vector<Container::ControlPtr>& Container::Controls() const {
    return _controls;
}

void Container::SetControls(std::vector<ControlPtr> controls) {
    // The former children are let go without Dispose.
    _controls = std::move(controls);
}

void Container::Add(ControlPtr control) {
    _controls.push_back(std::move(control));
}

void Container::Add(std::initializer_list<ControlPtr> controls) {
    for (const ControlPtr& control : controls) {
        Add(control);
    }
}

void Container::Insert(size_t index, ControlPtr control) {
    if (index > _controls.size()) {
        throw std::out_of_range("A control cannot be inserted past the end of its container.");
    }
    _controls.insert(_controls.begin() + static_cast<std::ptrdiff_t>(index), std::move(control));
    OnInserted(index);
}

void Container::Remove(const ControlPtr& control) {
    if (!control) {
        return;
    }
    if (const auto found = std::ranges::find(_controls, control); found != _controls.end()) {
        const auto index = static_cast<size_t>(found - _controls.begin());
        _controls.erase(found);
        // The hook runs when the child has left the list but before it is disposed; the index is
        // the place it had.
        OnRemoved(index);
    }
    control->Dispose();
}

void Container::Remove(const BaseControl* control) {
    const auto found = std::ranges::find(_controls, control, &ControlPtr::get);
    if (found != _controls.end()) {
        // The copy is needed because the other overload erases the list's pointer before it calls
        // Dispose. A reference into the list would by then name the next child or nothing.
        Remove(ControlPtr(*found));
    }
}

void Container::RemoveAll() {
    // Emptying the list first means that a child whose Dispose reaches back into this container
    // finds no children there.
    const std::vector<ControlPtr> children = std::move(_controls);
    _controls.clear();
    for (const ControlPtr& child : children) {
        child->Dispose();
    }
}

void Container::Dispose() {
    RemoveAll();
    _disposed = true;
}

void Container::Layout() {
    if (_disposed) {
        return;
    }
    for (const ControlPtr& child : _controls) {
        child->Layout();
    }
    DoLayout();
    UpdateRect();
}

void Container::UpdateRect() {
    if (_controls.empty()) {
        SetWidth(0);
        SetHeight(0);
        return;
    }
    // Starting from the first child instead of 0 keeps the origin out of the box. Children at x 5,
    // width 30, and x 40, width 20, give left 5, right 60 and width 55.
    float left = _controls.front()->X();
    float top = _controls.front()->Y();
    float right = left + _controls.front()->Width();
    float bottom = top + _controls.front()->Height();
    for (const ControlPtr& child : _controls) {
        left = std::min(left, child->X());
        top = std::min(top, child->Y());
        right = std::max(right, child->X() + child->Width());
        bottom = std::max(bottom, child->Y() + child->Height());
    }
    SetRect({left, top, right - left, bottom - top});
}

void Container::DoRender() {
    if (_disposed) {
        return;
    }
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    gui.BeginGroup(Rect());
    // A child may take the container apart while it draws, when its click removes a page.
    const std::vector<ControlPtr> children = _controls;
    for (const ControlPtr& child : children) {
        child->Render();
    }
    gui.EndGroup();
}

}  // namespace game::debug
