/*
 * Places children in rows and columns and moves the selection within a column. A step goes to the
 * selected child first, and the column moves its own selection only when the child declines, which
 * lets columns nest. OnInserted and OnRemoved keep the index in line with the list of children.
 */
#include "game/debug/menu/layouts.h"

#include <algorithm>

#include "game/debug/menu/button.h"

namespace game::debug {

void Layout::UpdateRect() {
    Container::UpdateRect();
    // Bounds of (10, 10, 100, 40) with margins 5 and 2 become (5, 8, 110, 44).
    SetRect({X() - _marginX, Y() - _marginY, Width() + 2 * _marginX, Height() + 2 * _marginY});
}

void HLayout::DoLayout() {
    float cursor = MarginX();
    for (const ControlPtr& child : Controls()) {
        // With margin 5, gap 2 and a first child 50 wide, the children start at 5 and 57.
        child->SetX(cursor);
        child->SetY(MarginY());
        cursor += child->Width() + Gap();
    }
}

void VLayout::DoLayout() {
    float cursor = MarginY();
    for (const ControlPtr& child : Controls()) {
        child->SetX(MarginX());
        child->SetY(cursor);
        cursor += child->Height() + Gap();
    }
}

BaseControl* VLayout::Selected() const {
    const auto& children = Controls();
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[static_cast<size_t>(_selectedIndex)].get();
}

// The index is not clamped: one outside the children leaves nothing focused. Setting the same
// index again sends no focus calls.
void VLayout::SetSelectedIndex(int index) {
    if (index == _selectedIndex) {
        return;
    }
    if (BaseControl* before = Selected()) {
        before->OnUnfocus();
    }
    _selectedIndex = index;
    if (BaseControl* now = Selected()) {
        now->OnFocus();
    }
}

void VLayout::OnInserted(size_t index) {
    if (_selectedIndex < 0) {
        return;
    }
    // A column that kept the focus after its last child went has nothing under its selection: the newcomer takes it.
    if (_selectedIndex >= static_cast<int>(Controls().size()) - 1) {
        _selectedIndex = static_cast<int>(index);
        if (BaseControl* now = Selected()) {
            now->OnFocus();
        }
        return;
    }
    // Inserting at 0 while child 1 is selected moves the index to 2, which is still the same
    // child.
    if (static_cast<int>(index) <= _selectedIndex) {
        ++_selectedIndex;
    }
}

void VLayout::OnRemoved(size_t index) {
    const int removed = static_cast<int>(index);
    if (_selectedIndex < 0 || removed > _selectedIndex) {
        return;
    }
    if (removed < _selectedIndex) {
        --_selectedIndex;
        return;
    }
    // The focused child is gone; the one now in its place, or the last, takes the focus.
    _selectedIndex = std::min(removed, std::max(static_cast<int>(Controls().size()) - 1, 0));
    if (BaseControl* now = Selected()) {
        now->OnFocus();
    }
}

void VLayout::OnFocus() {
    // On an empty column this leaves index 0 with no child under it, so the first child inserted
    // takes the focus.
    SetSelectedIndex(0);
}

void VLayout::OnUnfocus() {
    SetSelectedIndex(kNothingSelected);
}

bool VLayout::OnUp() {
    if (BaseControl* selected = Selected(); selected != nullptr && selected->OnUp()) {
        return true;
    }
    if (_selectedIndex < 1) {
        return false;
    }
    SetSelectedIndex(_selectedIndex - 1);
    return true;
}

bool VLayout::OnDown() {
    if (BaseControl* selected = Selected(); selected != nullptr && selected->OnDown()) {
        return true;
    }
    // With nothing selected, -1 passes this test if there are children, and the step selects child
    // 0; OnUp does nothing in that state.
    if (_selectedIndex >= static_cast<int>(Controls().size()) - 1) {
        return false;
    }
    SetSelectedIndex(_selectedIndex + 1);
    return true;
}

void VLayout::OnEnter() {
    BaseControl* selected = Selected();
    if (selected == nullptr) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(selected)) {
        button->Click();
        return;
    }
    selected->OnEnter();
}

}  // namespace game::debug
