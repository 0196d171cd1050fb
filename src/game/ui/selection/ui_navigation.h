#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

/// A row and a column; -1 for none.
struct NavCoordinates {
    int Row = -1;
    int Col = -1;
};

/// Rows of nodes through which a focus moves, skipping what is disabled. Every row counts as long as the first.
class UINavigation {
public:
    using Grid = std::vector<std::vector<engine::Ref<engine::Node>>>;
    enum class eLoopType { None, Horizontal, Vertical, HorizontalAndVertical };

    UINavigation(Grid mapNav, eLoopType loopType);

    const Grid& Map() const { return _map; }
    void SetMap(Grid map) { _map = std::move(map); }
    eLoopType LoopType() const { return _loopType; }
    void Destroy() { _map.clear(); }

    /// Null clears the focus; a node that is not in the grid leaves it.
    void SetCurrentFocusItem(const engine::Node* go);
    engine::Node* GetCurrentFocusItem() const { return HasFocus() ? GetItem(_focus.Row, _focus.Col) : nullptr; }
    bool HasFocus() const { return _focus.Row != -1 && _focus.Col != -1; }
    NavCoordinates GetItemCoordinates(const engine::Node* go) const;
    engine::Node* GetItem(int row, int col) const;
    static bool IsItemEnabled(const engine::Node* go);
    int GetNumberOfActiveItemsOnRow(int rowId) const { return CountActive({rowId, 0}, {0, 1}); }
    int GetNumberOfActiveItemsOnCol(int colId) const { return CountActive({0, colId}, {1, 0}); }

    /// -1 starts beside the focused cell.
    void NavigateRight(int fromCol = -1);
    void NavigateLeft(int fromCol = -1);
    void NavigateDown(int fromRow = -1);
    void NavigateUp(int fromRow = -1, bool isFirstEnabled = true);

private:
    bool IsInside(NavCoordinates cell) const;
    int CountActive(NavCoordinates first, NavCoordinates step) const;
    bool WrapsHorizontally() const;
    bool WrapsVertically() const;
    /// Focuses the first cell from `cell` on that qualifies, and tells whether there was one.
    bool Scan(NavCoordinates cell, NavCoordinates step);

    Grid _map;
    int _maxRow;
    int _maxCol;
    NavCoordinates _focus;
    eLoopType _loopType;
};

}  // namespace game
