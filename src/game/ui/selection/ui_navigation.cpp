/*
 * Keeps the focus as a cell in a grid of nodes and moves it along a row or a column. A move scans
 * from a start cell until it meets an enabled node other than the focused one; the loop type
 * decides whether it may go on from the opposite edge. Without a focus the moves do nothing.
 */
#include "game/ui/selection/ui_navigation.h"

#include <algorithm>

#include "engine/ui/input/hit_area.h"
#include "framework/core/log.h"

namespace game {

// `mapNav` has been moved from, so the counts read `_map`, which must be declared before them. The
// first row sets the width for the whole grid.
UINavigation::UINavigation(Grid mapNav, eLoopType loopType)
    : _map(std::move(mapNav)),
      _maxRow(static_cast<int>(_map.size())),
      _maxCol(_map.empty() ? 0 : static_cast<int>(_map.front().size())),
      _loopType(loopType) {}

// Null clears the focus; a node that is not in the grid leaves it as it was.
void UINavigation::SetCurrentFocusItem(const engine::Node* go) {
    const NavCoordinates cell = go != nullptr ? GetItemCoordinates(go) : NavCoordinates{};
    if (go == nullptr || cell.Row != -1) {
        _focus = cell;
    }
}

NavCoordinates UINavigation::GetItemCoordinates(const engine::Node* go) const {
    NavCoordinates found;
    for (int row = 0; row < _maxRow; ++row) {
        for (int col = 0; col < _maxCol; ++col) {
            if (row >= std::ssize(_map) || col >= std::ssize(_map[row])) {
                framework::Log::Error(
                    "Error with the navigation map and the indexes ! : _maxRow={0} _maxCol={1} Map Count={2}", _maxRow,
                    _maxCol, _map.size());
                return found;
            }
            if (_map[row][col] == go) {
                found = {row, col};
                // Leaves only the inner loop, so a later row wins: a node at (0, 1), (2, 0) and
                // (2, 1) yields (2, 0).
                break;
            }
        }
    }
    return found;
}

engine::Node* UINavigation::GetItem(int row, int col) const {
    if (row < 0 || row >= std::ssize(_map)) {
        framework::Log::Error("UINavigation::GetItem : row out of range: {0}", row);
        return nullptr;
    }
    if (col < 0 || col >= std::ssize(_map[row])) {
        framework::Log::Error("UINavigation::GetItem : col out of range: {0}", col);
        return nullptr;
    }
    return _map[row][col];
}

bool UINavigation::IsItemEnabled(const engine::Node* go) {
    if (go == nullptr || !go->IsActive()) {
        return false;
    }
    const auto* area = go->GetComponentInChildren<engine::HitArea>();
    return area == nullptr || area->IsEnabled();
}

bool UINavigation::IsInside(NavCoordinates cell) const {
    return cell.Row >= 0 && cell.Row < _maxRow && cell.Col >= 0 && cell.Col < _maxCol;
}

// `step` must not be zero, or the loop would not end. A node that fills several cells counts once:
// A, A, B gives 2.
int UINavigation::CountActive(NavCoordinates first, NavCoordinates step) const {
    std::vector<const engine::Node*> distinct;
    for (NavCoordinates cell = first; IsInside(cell); cell = {cell.Row + step.Row, cell.Col + step.Col}) {
        const engine::Node* item = GetItem(cell.Row, cell.Col);
        if (IsItemEnabled(item) && std::ranges::count(distinct, item) == 0) {
            distinct.push_back(item);
        }
    }
    return static_cast<int>(distinct.size());
}

bool UINavigation::WrapsHorizontally() const {
    return (_loopType == eLoopType::Horizontal || _loopType == eLoopType::HorizontalAndVertical) &&
           GetNumberOfActiveItemsOnRow(_focus.Row) > 1;
}

bool UINavigation::WrapsVertically() const {
    return (_loopType == eLoopType::Vertical || _loopType == eLoopType::HorizontalAndVertical) &&
           GetNumberOfActiveItemsOnCol(_focus.Col) > 1;
}

// Skipping the focused node carries the focus across its other cells: in A, A, B, a move right
// from column 0 ends on B at column 2. The focus changes only on a hit.
bool UINavigation::Scan(NavCoordinates cell, NavCoordinates step) {
    for (; IsInside(cell); cell = {cell.Row + step.Row, cell.Col + step.Col}) {
        const engine::Node* item = GetItem(cell.Row, cell.Col);
        if (IsItemEnabled(item) && item != GetCurrentFocusItem()) {
            _focus = cell;
            return true;
        }
    }
    return false;
}

void UINavigation::NavigateRight(int fromCol) {
    if (HasFocus() && !Scan({_focus.Row, fromCol == -1 ? _focus.Col + 1 : fromCol}, {0, 1}) && WrapsHorizontally()) {
        Scan({_focus.Row, 0}, {0, 1});
    }
}

void UINavigation::NavigateLeft(int fromCol) {
    if (HasFocus()) {
        // From column 0 the start is -1; if the row wraps, in a grid of four columns, the scan
        // begins at column 3 instead.
        const int start = fromCol == -1 ? _focus.Col - 1 : fromCol;
        Scan({_focus.Row, start < 0 && WrapsHorizontally() ? _maxCol - 1 : start}, {0, -1});
    }
}

void UINavigation::NavigateDown(int fromRow) {
    if (HasFocus() && !Scan({fromRow == -1 ? _focus.Row + 1 : fromRow, _focus.Col}, {1, 0}) && WrapsVertically()) {
        Scan({0, _focus.Col}, {1, 0});
    }
}

void UINavigation::NavigateUp(int fromRow, bool isFirstEnabled) {
    // With `fromRow` at -1 and `isFirstEnabled` false, the start stays -1, outside the grid: the
    // first scan finds nothing, and only wrapping can move the focus, from the last row upwards.
    const int start = fromRow == -1 && isFirstEnabled ? _focus.Row - 1 : fromRow;
    if (HasFocus() && !Scan({start, _focus.Col}, {-1, 0}) && WrapsVertically()) {
        Scan({_maxRow - 1, _focus.Col}, {-1, 0});
    }
}

}  // namespace game
