#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "utils/containers/array_2d.h"
#include "utils/containers/flags.h"

namespace utils {
namespace {

std::vector<std::string> Heard(engine::LogLevel level, const std::function<void()>& action) {
    std::vector<std::string> texts;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { texts.emplace_back(entry.text); }, level);
    action();
    return texts;
}

TEST(Array2D, ResizingKeepsTheOverlapAndEmptiesTheRest) {
    Array2DInt grid;
    EXPECT_EQ(grid.GetSizeI(), 0);
    EXPECT_EQ(grid.GetSizeJ(), 0);
    EXPECT_TRUE(grid.IsEditableSize());
    EXPECT_FALSE(grid.HasHorizontalTitle(0));

    grid.UpdateArray(2, 3);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            grid(i, j) = 10 * i + j;
        }
    }
    grid.UpdateArray(3, 2);
    EXPECT_EQ(grid.GetSizeI(), 3);
    EXPECT_EQ(grid.GetSizeJ(), 2);
    EXPECT_EQ(grid(0, 0), 0);
    EXPECT_EQ(grid(1, 0), 10);
    EXPECT_EQ(grid(0, 1), 1);
    EXPECT_EQ(grid(1, 1), 11);
    EXPECT_EQ(grid(2, 0), 0);
    EXPECT_EQ(grid(2, 1), 0);
    EXPECT_THROW(grid(0, 2), std::out_of_range);
}

TEST(Array2D, ACellOutsideTheGridIsReportedAndRefused) {
    Array2DFloat grid;
    grid.UpdateArray(2, 3);
    for (const auto [i, j] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 3}}) {
        const std::vector<std::string> errors =
            Heard(engine::LogLevel::Error, [&] { EXPECT_THROW(grid(i, j), std::out_of_range); });
        EXPECT_EQ(errors, std::vector<std::string>{fmt::format("DimArray - Invalid Value i_{}, j_{}", i, j)});
    }
}

TEST(Array2D, AVerticalTitleStandsInTheHorizontalRowOfTitles) {
    Array2DString grid;
    grid.AddVerticalTitle("Runs");
    EXPECT_TRUE(grid.HasHorizontalTitle(0));
    EXPECT_EQ(grid.GetHorizontalTitle(0), "Runs");
    EXPECT_FALSE(grid.HasVerticalTitle(0));
    grid.AddHorizontalTitle("Inning");
    EXPECT_EQ(grid.GetVerticalTitle(0), "Inning");
    grid.ClearTitle();
    EXPECT_FALSE(grid.HasHorizontalTitle(0));
    EXPECT_FALSE(grid.HasVerticalTitle(0));
}

TEST(Array2D, ContentStoresTheGridItsTitlesAndWhetherItsSizeMayBeEdited) {
    engine::ReadContext context("test");
    Array2DFloat grid;
    grid.ReadJson(engine::Json::Parse(R"({"sizeI": 2, "sizeJ": 1, "mArray": [1.5, 2.5],
                                          "mto_HorizontalTitle": ["A"], "mb_IsEditableSize": false})"),
                  context);
    EXPECT_EQ(grid(1, 0), 2.5f);
    EXPECT_EQ(grid.GetHorizontalTitle(0), "A");
    EXPECT_FALSE(grid.IsEditableSize());

    MultidimensionalString texts;
    texts.ReadJson(engine::Json::Parse(R"({"stringArray": ["home", "away"]})"), context);
    EXPECT_EQ(texts.Length(), 2);
    EXPECT_EQ(texts.LongLength(), 2);
    texts[1] = "visitors";
    EXPECT_EQ(texts.stringArray[1], "visitors");
    EXPECT_THROW(texts[2], std::out_of_range);
}

TEST(Flags, FlagNumbersWrapAtThirtyTwoAndSetsCombine) {
    Flags flags;
    flags.SetFlag(3);
    EXPECT_EQ(flags.FlagValue(), 8u);
    EXPECT_TRUE(flags.GetFlag(35));
    flags.SetFlag(35, false);
    EXPECT_EQ(flags.FlagValue(), 0u);

    Flags others;
    others.SetFlag(1);
    others.SetFlag(4);
    flags.SetFlag(2);
    flags.SetFlags(others);
    EXPECT_EQ(flags.FlagValue(), 0b10110u);
    flags.ClearFlag(4);
    EXPECT_EQ(flags.FlagValue(), 0b00110u);
    flags.SetFlags(0x80000000u);
    EXPECT_TRUE(flags.GetFlag(31));
    EXPECT_FALSE(flags.GetFlag(1));

    flags.SetAllFlags();
    EXPECT_EQ(flags.FlagValue(), 4294967295u);
    flags.ClearAllFlags();
    EXPECT_EQ(flags.FlagValue(), 0u);
}

TEST(Flags, PrintingAWordWritesItsThirtyTwoBitsHighestFirst) {
    EXPECT_EQ(Heard(engine::LogLevel::Info, [] { Flags::DebugPrintFlag(5); }),
              std::vector<std::string>{std::string(29, '0') + "101"});
    EXPECT_EQ(Heard(engine::LogLevel::Info, [] { Flags::DebugPrintFlag(-1); }),
              std::vector<std::string>{std::string(32, '1')});
}

}  // namespace
}  // namespace utils
