#pragma once

#include "game/debug/menu/container.h"

namespace game::debug {

/// A container whose children are placed from its margins, with a gap between them.
class Layout : public Container {
public:
    Layout(float x, float y) : Container(x, y) {}

    float Gap() const { return _gap; }
    void SetGap(float value) { _gap = value; }
    float MarginX() const { return _marginX; }
    void SetMarginX(float value) { _marginX = value; }
    float MarginY() const { return _marginY; }
    void SetMarginY(float value) { _marginY = value; }

protected:
    /// The children's bounds grown by the margins on every side.
    void UpdateRect() override;

private:
    float _gap = 0.0f;
    float _marginX = 0.0f;
    float _marginY = 0.0f;
};

/// Children in a row, left to right. Hidden children keep their place.
class HLayout : public Layout {
public:
    HLayout(float x, float y) : Layout(x, y) {}

protected:
    void DoLayout() override;
};

/// Children in a column, top to bottom, of which one may be selected by steps up and down. Selection does not wrap.
class VLayout : public Layout {
public:
    static constexpr int kNothingSelected = -1;

    VLayout(float x, float y) : Layout(x, y) {}

    /// Null when the index lies outside the children.
    BaseControl* Selected() const;
    int SelectedIndex() const { return _selectedIndex; }
    /// Unfocuses the child selected before and focuses the new one.
    void SetSelectedIndex(int index);

    void OnFocus() override;
    void OnUnfocus() override;
    bool OnUp() override;
    bool OnDown() override;
    /// Clicks a selected push button; passes the step to any other selected child.
    void OnEnter() override;

protected:
    void DoLayout() override;
    /// The selection stays with its child when others come or go before it; when the child itself goes, the one
    /// that takes its place is selected.
    void OnInserted(size_t index) override;
    void OnRemoved(size_t index) override;

private:
    int _selectedIndex = kNothingSelected;
};

}  // namespace game::debug
