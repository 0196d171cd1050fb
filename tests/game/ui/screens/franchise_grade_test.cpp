#include <gtest/gtest.h>

#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

using FranchiseGrade = EngineTest;

TEST_F(FranchiseGrade, ARatingEarnsTheHighestGradeWhoseThresholdItReaches) {
    const std::pair<int, const char*> kCases[] = {
        {0, "F"}, {35, "F"}, {36, "D"}, {59, "B-"}, {60, "B"}, {87, "A"}, {88, "A+"}, {100, "A+"}, {-5, "F"},
    };
    for (const auto& [rating, grade] : kCases) {
        EXPECT_EQ(FranchiseOverPopupUIView::ConvertRatingToGrade(rating), grade) << rating;
    }
}

}  // namespace
}  // namespace game
