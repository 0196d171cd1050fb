/*
 * Checks the comparison that orders the rows of the rollover player list, along with the helpers
 * that turn table texts into numbers. Most tests sort a few rows through Sorted and compare the
 * texts in their new order; others call Before directly to look at ties and at the rules a sort
 * depends on. The pitching flag, the column and the direction are passed in with every comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ui/screens/season_transition/rollover_player_list_variables.h"

namespace game {
namespace {

using Row = RolloverSort::Row;

// These go straight to Before, so they have to follow the column numbering used there.
constexpr int kHomeRunsColumn = 6;
constexpr int kAverageColumn = 12;
constexpr int kEarnedRunAverageColumn = 8;

// Takes the rows by value, so the caller's list keeps its order. The sort is stable: rows that
// Before calls equal stay as they were given, which makes the result predictable.
std::vector<std::string> Sorted(std::vector<Row> rows, bool pitching, int column, bool defaultOrder) {
    std::ranges::stable_sort(
        rows, [&](const Row& x, const Row& y) { return RolloverSort::Before(x, y, pitching, column, defaultOrder); });
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        texts.push_back(row.text);
    }
    return texts;
}

TEST(RolloverSort, ReadsTheFiguresThatTheTableShows) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma counts as a decimal point, so "0,250" reads as 0.25, and an empty text or a dash
    // reads as zero.
    for (const auto [text, value] : {Case{"12", 12.0}, Case{".305", 0.305}, Case{"1.050", 1.05}, Case{"0,250", 0.25},
                                     Case{"4.50", 4.5}, Case{"", 0.0}, Case{"-", 0.0}}) {
        EXPECT_DOUBLE_EQ(RolloverSort::ParseFigure(text), value) << text;
    }
    EXPECT_GT(RolloverSort::ParseFigure("INF"), RolloverSort::ParseFigure("99.99"));
    // The digit after the point counts outs, not tenths of an inning: "12.2" is 12 * 3 + 2 = 38.
    EXPECT_EQ(RolloverSort::Outs("12.2"), 38);
    EXPECT_EQ(RolloverSort::Outs("0"), 0);
}

TEST(RolloverSort, CountsAndAveragesGoBestFirstByValueNotByText) {
    // As text "9" would come after "10"; and ".300" after "1.000" in the on-base plus slugging.
    EXPECT_EQ(Sorted({{"9"}, {"10"}, {"2"}}, false, kHomeRunsColumn, true), (std::vector<std::string>{"10", "9", "2"}));
    EXPECT_EQ(Sorted({{".300"}, {"1.000"}, {".250"}}, false, kAverageColumn, true),
              (std::vector<std::string>{"1.000", ".300", ".250"}));
    // Turning the default order off gives the same ranking from the other end.
    EXPECT_EQ(Sorted({{"9"}, {"10"}, {"2"}}, false, kHomeRunsColumn, false),
              (std::vector<std::string>{"2", "9", "10"}));
}

TEST(RolloverSort, EarnedRunAveragesGoLowestFirstAndPitchersWithoutOutsOrWithNoEndLast) {
    // By value alone "0.00" would lead the list, though that pitcher has no outs at all. The
    // innings are there so that such a row can be told from a real average.
    const std::vector<Row> staff = {{.text = "INF", .inningsPitched = "0.0", .gamesPlayed = 1},
                                    {.text = "4.50", .inningsPitched = "10.0", .gamesPlayed = 3},
                                    {.text = "0.00", .inningsPitched = "0.0", .gamesPlayed = 0},
                                    {.text = "2.25", .inningsPitched = "12.0", .gamesPlayed = 4}};
    const auto ordered = Sorted(staff, true, kEarnedRunAverageColumn, true);
    // Just the two real averages are compared, because the order of the other two rows is the
    // subject of the next test. Reversed, the real ones move to the last two places.
    EXPECT_EQ((std::vector<std::string>{ordered[0], ordered[1]}), (std::vector<std::string>{"2.25", "4.50"}));
    const auto reversed = Sorted(staff, true, kEarnedRunAverageColumn, false);
    EXPECT_EQ((std::vector<std::string>{reversed[2], reversed[3]}), (std::vector<std::string>{"4.50", "2.25"}));
}

TEST(RolloverSort, AnEndlessAverageComesBeforeAPitcherWithoutOutsAndTwoEndlessOnesAreEqual) {
    const Row endless = {.text = "INF", .inningsPitched = "0.0", .gamesPlayed = 1};
    const Row otherEndless = {.text = "INF", .inningsPitched = "0.0", .gamesPlayed = 2};
    const Row noOuts = {.text = "0.00", .inningsPitched = "0.0", .gamesPlayed = 1};
    const Row noGames = {.text = "0.00", .inningsPitched = "0.0", .gamesPlayed = 0};
    const Row real = {.text = "5.40", .inningsPitched = "5.0", .gamesPlayed = 2};
    // Columns 9 and 14 must treat endless and missing figures in the same way as the earned run
    // average.
    for (const int column : {kEarnedRunAverageColumn, 9, 14}) {
        // The row without outs is given first, so if Before called it equal to the endless one,
        // the stable sort would leave "0.00" ahead of "INF" and the test would fail.
        EXPECT_EQ(Sorted({noOuts, endless, real}, true, column, true),
                  (std::vector<std::string>{"5.40", "INF", "0.00"}))
            << column;
        EXPECT_EQ(Sorted({real, endless, noGames}, true, column, false),
                  (std::vector<std::string>{"0.00", "INF", "5.40"}))
            << column;
        for (const bool defaultOrder : {true, false}) {
            // False both ways round means equal; the differing number of games must not break the
            // tie.
            EXPECT_FALSE(RolloverSort::Before(endless, otherEndless, true, column, defaultOrder));
            EXPECT_FALSE(RolloverSort::Before(otherEndless, endless, true, column, defaultOrder));
        }
    }
}

TEST(RolloverSort, IsAStrictWeakOrderEitherWayRound) {
    // The rows mix two endless averages, one of them with outs, two equal real averages with
    // different innings, and a pitcher without games, so that every pair of special cases meets.
    const std::vector<Row> rows = {{.text = "INF", .inningsPitched = "0.0", .gamesPlayed = 1},
                                   {.text = "INF", .inningsPitched = "1.1", .gamesPlayed = 1},
                                   {.text = "3.00", .inningsPitched = "9.0", .gamesPlayed = 2},
                                   {.text = "0.00", .inningsPitched = "0.0", .gamesPlayed = 0},
                                   {.text = "3.00", .inningsPitched = "3.0", .gamesPlayed = 1}};
    for (const bool pitching : {false, true}) {
        for (const bool defaultOrder : {true, false}) {
            const auto before = [&](const Row& x, const Row& y) {
                return RolloverSort::Before(x, y, pitching, kEarnedRunAverageColumn, defaultOrder);
            };
            for (const Row& x : rows) {
                // The standard sorts require these properties of their comparison, and breaking
                // them is undefined behaviour. No row may come before itself, no two rows before
                // each other, and the order must carry over from x to y to z.
                EXPECT_FALSE(before(x, x)) << x.text;
                for (const Row& y : rows) {
                    EXPECT_FALSE(before(x, y) && before(y, x)) << x.text << " " << y.text;
                    for (const Row& z : rows) {
                        if (before(x, y) && before(y, z)) {
                            EXPECT_TRUE(before(x, z)) << x.text << " " << y.text << " " << z.text;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
