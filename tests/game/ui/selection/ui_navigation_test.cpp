/*
 * Checks how the focus moves through a grid of items that may have gaps, switched-off items and
 * uneven rows. Build turns rows of text into a UINavigation, a test gives the focus to one item,
 * and Apply makes one step. The result is read back as the coordinates of the focused item. The
 * last test covers the lookup of coordinates itself, which the others rely on and which expects
 * rows of equal length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/selection/ui_navigation.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eLoopType = UINavigation::eLoopType;

// Stands for the four Navigate methods, so that a direction can be a column of the case table;
// Apply turns it back into a call.
enum class Move { Up, Down, Left, Right };

/// A grid drawn as text: one string a row, 'o' an item, 'x' an item that is switched off, '.' no item.
struct GridCase {
    std::string name;
    std::vector<std::string> rows;
    eLoopType loop;
    NavCoordinates from;
    Move move;
    NavCoordinates expected;
};

class NavigationGrid : public EngineTest {
protected:
    // Each character becomes one cell, so columns keep their numbers. "oxo" gives three cells with
    // the middle item inactive, while "o.o" has a null cell in the middle and not a shorter row.
    UINavigation Build(const std::vector<std::string>& rows, eLoopType loop) {
        UINavigation::Grid grid;
        for (const std::string& row : rows) {
            std::vector<engine::Ref<engine::Node>>& cells = grid.emplace_back();
            for (const char cell : row) {
                engine::Node* item = cell == '.' ? nullptr : engine::CreateNode("Item");
                // An empty cell has no node to switch on or off, but it is still added to the row
                // below.
                if (item != nullptr) {
                    item->SetActive(cell == 'o');
                }
                cells.emplace_back(item);
            }
        }
        return UINavigation(std::move(grid), loop);
    }

    static void Apply(UINavigation& grid, Move move) {
        switch (move) {
            case Move::Up:
                grid.NavigateUp();
                break;
            case Move::Down:
                grid.NavigateDown();
                break;
            case Move::Left:
                grid.NavigateLeft();
                break;
            case Move::Right:
                grid.NavigateRight();
                break;
        }
    }
};

// Every case makes one step from a given item. A step that finds no target must leave the focus
// where it was, which the table shows as equal start and end coordinates.
TEST_F(NavigationGrid, TheFocusWrapsOnlyWhereTheLoopAndTheActiveItemsAllowIt) {
    // Coordinates are {row, column} from zero. A wrap needs a start on the edge itself: in "xxo"
    // the step left from column 2 finds nothing active, and because column 2 is not the left edge
    // it stays, despite the horizontal loop. In the last case the first row sets a width of 2, so
    // column 2 of the second row is out of reach from {1, 1}.
    const GridCase cases[] = {
        {"right from the end wraps", {"ooo"}, eLoopType::Horizontal, {0, 2}, Move::Right, {0, 0}},
        {"left from the start wraps", {"ooo"}, eLoopType::Horizontal, {0, 0}, Move::Left, {0, 2}},
        {"left stops where the start was not the edge", {"xxo"}, eLoopType::Horizontal, {0, 2}, Move::Left, {0, 2}},
        {"no loop stops at the edge", {"ooo"}, eLoopType::None, {0, 2}, Move::Right, {0, 2}},
        {"a vertical loop does not wrap sideways", {"ooo"}, eLoopType::Vertical, {0, 2}, Move::Right, {0, 2}},
        {"switched-off items are stepped over", {"oxo"}, eLoopType::None, {0, 0}, Move::Right, {0, 2}},
        {"down from the bottom wraps", {"o", "o", "o"}, eLoopType::Vertical, {2, 0}, Move::Down, {0, 0}},
        {"up from the top wraps", {"o", "o", "o"}, eLoopType::HorizontalAndVertical, {0, 0}, Move::Up, {2, 0}},
        {"one active item in a column never wraps", {"o", "x", "x"}, eLoopType::Vertical, {0, 0}, Move::Down, {0, 0}},
        {"an empty cell is no target", {"o.o", "ooo"}, eLoopType::None, {1, 1}, Move::Up, {1, 1}},
        {"rows longer than the first are cut", {"oo", "ooo"}, eLoopType::None, {1, 1}, Move::Right, {1, 1}},
    };
    for (const GridCase& one : cases) {
        SCOPED_TRACE(one.name);
        UINavigation grid = Build(one.rows, one.loop);
        grid.SetCurrentFocusItem(grid.GetItem(one.from.Row, one.from.Col));
        // Without a focus the step below would do nothing, and the cases that expect no movement
        // would pass for the wrong reason.
        ASSERT_TRUE(grid.HasFocus());
        Apply(grid, one.move);
        const NavCoordinates focus = grid.GetItemCoordinates(grid.GetCurrentFocusItem());
        EXPECT_EQ(focus.Row, one.expected.Row);
        EXPECT_EQ(focus.Col, one.expected.Col);
    }
}

// A step does not pick a first item by itself. Setting an item from outside the grid is ignored,
// while setting null does clear the focus.
TEST_F(NavigationGrid, WithoutAFocusNothingMovesAndAnUnknownItemKeepsTheFocus) {
    UINavigation grid = Build({"ooo"}, eLoopType::Horizontal);
    grid.NavigateRight();
    EXPECT_FALSE(grid.HasFocus());

    grid.SetCurrentFocusItem(grid.GetItem(0, 1));
    grid.SetCurrentFocusItem(engine::CreateNode("Elsewhere"));
    EXPECT_EQ(grid.GetCurrentFocusItem(), grid.GetItem(0, 1));
    grid.SetCurrentFocusItem(nullptr);
    EXPECT_FALSE(grid.HasFocus());
}

// Every row is taken to be as long as the first: a search that meets a shorter row reports the broken grid and
// stops there, so the rows below it are not searched.
TEST_F(NavigationGrid, ASearchThatMeetsAShortRowReportsTheGridAndStops) {
    // The first row sets a width of three, so the second row lacks its columns 1 and 2.
    UINavigation grid = Build({"ooo", "o", "ooo"}, eLoopType::None);
    engine::Node* inShortRow = grid.GetItem(1, 0);
    engine::Node* belowShortRow = grid.GetItem(2, 1);
    // This item is met at {1, 0}, before the search gets to the missing cells, so it is found
    // without an error.
    EXPECT_EQ(grid.GetItemCoordinates(inShortRow).Row, 1);

    // The item is really in the grid at {2, 1}, but the search goes row by row and breaks off at
    // {1, 1}. It then answers as for an item that is not there, with -1 for both coordinates.
    ExpectError("Error with the navigation map and the indexes ! : _maxRow=3 _maxCol=3 Map Count=3");
    const NavCoordinates found = grid.GetItemCoordinates(belowShortRow);
    EXPECT_EQ(found.Row, -1);
    EXPECT_EQ(found.Col, -1);
}

}  // namespace
}  // namespace game
