/*
 * Checks the random picks by drawing many times and counting, and the fixed random table by
 * looking at its values directly. The picking tests share a fixture that seeds the generator
 * before each test, tallies the picks per element and compares the tallies with wide bounds. The
 * last two tests need no draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "utils/misc/random_tables.h"
#include "utils/misc/utilities.h"

namespace utils {
namespace {

constexpr int kDraws = 4000;

class RandomPicks : public testing::Test {
protected:
    // A fixed seed makes the draws repeat from run to run, so a tally that passes once does not
    // fail by chance later.
    void SetUp() override { engine::PlayRandom().Seed(11); }

    /// How often each element of `elements` was picked by `pick`.
    template <class Pick>
    static std::vector<int> Counts(const std::vector<int>& elements, Pick pick) {
        // The elements must differ from one another, since a pick is credited to the first one
        // equal to it.
        std::vector<int> counts(elements.size(), 0);
        for (int draw = 0; draw < kDraws; ++draw) {
            const int picked = pick();
            const auto found = std::ranges::find(elements, picked);
            EXPECT_NE(found, elements.end()) << picked;
            // The expectation above reports a foreign value but does not stop the test, so this
            // check keeps the tally from being written past its end.
            if (found != elements.end()) {
                ++counts[static_cast<std::size_t>(found - elements.begin())];
            }
        }
        return counts;
    }

    static void ExpectAboutHalf(int count) {
        // For 4000 draws this accepts 1801 to 2199. A fair coin strays from 2000 by about 32 on
        // average, so the bounds leave ample room.
        EXPECT_GT(count, kDraws * 45 / 100);
        EXPECT_LT(count, kDraws * 55 / 100);
    }
};

TEST_F(RandomPicks, WeightedPickSkipsWeightlessElementsAndFallsBackOnTheFirst) {
    const std::vector<int> elements = {10, 20, 30};
    const auto counts =
        Counts(elements, [&] { return Utilities::GetRandomElementFromArray(elements, {1.0f, 0.0f, 1.0f}); });
    EXPECT_EQ(counts[1], 0);
    ExpectAboutHalf(counts[0]);
    ExpectAboutHalf(counts[2]);

    // With no weight anywhere, the first element is picked on every draw.
    const auto weightless =
        Counts(elements, [&] { return Utilities::GetRandomElementFromArray(elements, {0.0f, 0.0f, 0.0f}); });
    EXPECT_EQ(weightless[0], kDraws);
}

TEST_F(RandomPicks, ExcludingPickNeverGivesTheExceptionAndSkipsTheFirstWhenItIsAbsent) {
    const std::vector<int> elements = {10, 20, 30};
    const auto counts = Counts(elements, [&] { return Utilities::GetRandomElementFromArray(elements, 20); });
    EXPECT_EQ(counts[1], 0);
    ExpectAboutHalf(counts[0]);
    ExpectAboutHalf(counts[2]);

    const auto absent = Counts(elements, [&] { return Utilities::GetRandomElementFromArray(elements, 99); });
    // An exception that is not in the list still costs one element its chance: the first is left
    // out and the others share the draws.
    EXPECT_EQ(absent[0], 0);
    ExpectAboutHalf(absent[1]);
    ExpectAboutHalf(absent[2]);
}

TEST_F(RandomPicks, CoinFlipsComeUpEitherWayAboutHalfOfTheTime) {
    int trues = 0;
    int pluses = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        trues += Utilities::RandomBool() ? 1 : 0;
        const int sign = Utilities::RandomSign();
        // Stops at the first value other than 1 or -1, since the count below would take it for a
        // minus.
        ASSERT_TRUE(sign == 1 || sign == -1) << sign;
        pluses += sign == 1 ? 1 : 0;
    }
    ExpectAboutHalf(trues);
    ExpectAboutHalf(pluses);
}

TEST(RandomTable, HoldsFourDecimalValuesSpreadOverItsRange) {
    const auto& values = RandomTable::Values;
    const std::array<float, 8> first = {0.4639f, 0.34f, 0.223f, 0.4684f, 0.3222f, 0.9792f, 0.0317f, 0.9733f};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(values[i], first[i]) << i;
    }
    std::array<int, 10> tenths{};
    for (const float value : values) {
        const float tenThousandths = value * 10000.0f;
        // The product is not exact in float, so a four-decimal value lands near a whole number,
        // not on it.
        EXPECT_NEAR(tenThousandths, std::round(tenThousandths), 1e-2f) << value;
        EXPECT_GE(value, 0.0012f - 1e-6f);
        EXPECT_LE(value, 0.9987f + 1e-6f);
        // Sorts by the first decimal: 0.4639 goes to slot 4. The cap at 9 keeps a value of 1
        // inside the ten slots.
        ++tenths[static_cast<std::size_t>(std::min(value * 10.0f, 9.0f))];
    }
    for (const int count : tenths) {
        EXPECT_GT(count, 60);
        EXPECT_LT(count, 145);
    }
}

TEST(ProbabilityGroupArray, ForwardsItsLengthAndElements) {
    ProbabilityGroupArray groups;
    groups.mto_ProbabilityGroupArray.resize(3);
    groups[1].mf_Probability = 2.5f;
    // Reading through a const reference exercises the const accessors, after the write above went
    // through the mutable one.
    const ProbabilityGroupArray& held = groups;
    EXPECT_EQ(held.Length(), 3);
    EXPECT_EQ(held.LongLength(), 3);
    EXPECT_EQ(held[1].mf_Probability, 2.5f);
}

}  // namespace
}  // namespace utils
