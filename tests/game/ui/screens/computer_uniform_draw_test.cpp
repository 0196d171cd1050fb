#include <gtest/gtest.h>

#include <vector>

#include "game/ui/screens/game_setup/game_setup_screen.h"

namespace game {
namespace {

// The computer's club wears each of its kinds for its share of the times worn; the first entry is the side's standard
// kind, and a kind that the club's record lacks counts as worn -1 times.
TEST(ComputerUniformDraw, EachKindTakesTheDrawsOfItsShareOfTheTimesWorn) {
    struct Case {
        std::vector<int> timesWorn;
        std::vector<int> entryOfDraw;  // the entry picked for the draws 0, 1, 2, ...
    };
    const Case cases[] = {
        {{5, 3, 2}, {0, 0, 0, 0, 0, 1, 1, 1, 2, 2}},
        {{0, 4}, {1, 1, 1, 1}},
        {{4, 0, 1}, {0, 0, 0, 0, 2}},
        {{3, -1, 2}, {0, 0, 0, 2}},
        {{7}, {0, 0, 0, 0, 0, 0, 0}},
        {{}, {0}},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < static_cast<int>(c.entryOfDraw.size()); ++draw) {
            EXPECT_EQ(FranchiseGameSetupVariables::DrawComputerUniformEntry(c.timesWorn, draw), c.entryOfDraw[draw])
                << "draw " << draw << " of " << ::testing::PrintToString(c.timesWorn);
        }
    }
}

}  // namespace
}  // namespace game
