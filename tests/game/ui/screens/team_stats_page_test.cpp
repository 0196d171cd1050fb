#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/screens/preparation/teams/stats_page_controller.h"

namespace game {
namespace {

TEST(TeamStatsPage, AGaugeStretchesTheLeagueSoThatItsBestClubReachesTheTop) {
    struct Case {
        float rating, min, max, displayMax, shown;
        const char* what;
    };
    const Case kCases[] = {
        {60, 60, 80, 99, 60, "the weakest club shows its own rating"},
        {80, 60, 80, 99, 99, "the strongest club shows the top of the gauge"},
        {70, 60, 80, 99, 79.5f, "a club half way up the league is half way up the stretch"},
        {80, 60, 80, 120, 99, "a scale that reaches past the top is cut at it"},
        {75, 75, 75, 99, 75, "a league that shares the rating shows it as it is"},
        {0, 0, 0, 99, 0, "a league that shares a rating of nothing shows nothing"},
        {64, 99, 0, 99, 64, "a league not yet measured shows the rating as it is"},
    };
    for (const Case& c : kCases) {
        const float shown = StatsPageController::StretchRating(c.rating, c.min, c.max, c.displayMax);
        EXPECT_TRUE(std::isfinite(shown)) << c.what;
        EXPECT_FLOAT_EQ(shown, c.shown) << c.what;
    }
}

}  // namespace
}  // namespace game
