/*
 * Draws from the simulation's hit table thousands of times and compares how often results come up
 * with the shares that the weights give. A draw settles whether the batter or the pitcher wins,
 * then a quality, then a result from that quality's row. Modifiers shift the weights of one side
 * until they are cleared. The tests pin some of these choices down to make another visible.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "game/season/simulation/sim_engine_hit_table.h"
#include "game/season/simulation/sim_engine_logging.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum HitResultType;

// Over 20,000 draws a share near one half has a standard deviation of about 0.0035, so the
// tolerance of 0.012 is more than three of them.
constexpr int kDraws = 20'000;

/// A hit table whose pitcher's rows each give one result, so that the result shows the quality drawn.
class HitTable : public EngineTest {
protected:
    HitTable() {
        // A fixed seed gives each test the same draws on each run, so a share near its limit can't
        // pass once and fail the next time.
        engine::PlayRandom().Seed(3);
        _data.PitcherNoRunnersPoorResults = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        _data.PitcherNoRunnersOkResults = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        _data.PitcherNoRunnersGoodResults = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        _table.PrepareForGame(_data);
    }

    /// How often each result comes up when the pitcher always wins.
    std::map<HitResultType, double> PitcherResults() {
        std::map<HitResultType, double> shares;
        for (int draw = 0; draw < kDraws; ++draw) {
            // A batter rated 1 beats this pitcher once in 1,000,000 draws. A result that is not
            // drawn gets no key in the map.
            shares[_table.GetHitResult(1, kSurePitcher, false)] += 1.0 / kDraws;
        }
        return shares;
    }

    static constexpr int kSurePitcher = 1'000'000;

    SimDataContext _data;
    SimEngineLogging _logging;
    // Built with a reference to _logging, which therefore has to stand above it.
    SimEngineHitTable _table{_logging};
};

TEST_F(HitTable, TheBatterWinsByHisShareOfTheRatingsLessOne) {
    struct Case {
        int batter;
        int pitcher;
        double share;
    };
    // The share is batter / (batter + pitcher - 1): 75 against 86 gives 75/160, and 1 against 1
    // leaves the pitcher no chance.
    for (const Case& check :
         {Case{50, 50, 50.0 / 99}, Case{75, 86, 75.0 / 160}, Case{1, 1, 1.0}, Case{90, 10, 90.0 / 99}}) {
        int won = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            _table.GetHitResult(check.batter, check.pitcher, false);
            // Tells of the latest draw alone, so it is read before the next one.
            won += _table.BatterWonLastCheck() ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(won) / kDraws, check.share, 0.012) << check.batter << " v " << check.pitcher;
    }
}

TEST_F(HitTable, AQualityPushedBelowNothingIsNeverDrawnAndShortensTheRange) {
    const auto plain = PitcherResults();
    EXPECT_NEAR(plain.at(Single), 33.0 / 99, 0.012);
    EXPECT_NEAR(plain.at(Double), 33.0 / 99, 0.012);

    // Poor goes from 33 to -7 and can't be drawn, while the range loses the full 40, from 99 to
    // 59. Okay keeps its 33, and Good gets the 26 that are left.
    _table.AddQualityWeightModifier(false, HitQualityTypes::Poor, -40);
    const auto lowered = PitcherResults();
    EXPECT_FALSE(lowered.contains(Single));
    EXPECT_NEAR(lowered.at(Double), 33.0 / 59, 0.012);
    EXPECT_NEAR(lowered.at(Triple), 26.0 / 59, 0.012);

    // The first flag stands for the batter's modifiers, the second for the pitcher's.
    _table.ClearWeightModifiers(false, true);
    EXPECT_TRUE(PitcherResults().contains(Single));
}

TEST_F(HitTable, ABoostGivesAResultOfNoWeightItsChanceUntilItIsCleared) {
    const auto homeRuns = [this] {
        int count = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            // Here the batter has the huge rating, 1,000,000 / 1,000,000, and wins each draw.
            count += _table.GetHitResult(kSurePitcher, 1, false) == HomeRun ? 1 : 0;
        }
        return count;
    };
    // The batter's rows of a bad contact have no home run.
    _table.AddQualityWeightModifier(true, HitQualityTypes::Okay, -1000);
    _table.AddQualityWeightModifier(true, HitQualityTypes::Good, -1000);
    EXPECT_EQ(homeRuns(), 0);

    _table.AddResultWeightModifier(true, HitQualityTypes::Poor, HomeRun, 15);
    // The 15 added to a row of 98 make 113.
    EXPECT_NEAR(static_cast<double>(homeRuns()) / kDraws, 15.0 / 113, 0.012);

    _table.ClearWeightModifiers(true, false);
    // Clearing took these away too. They are put back to force a poor contact again, so that the
    // nought shows the boost itself is gone.
    _table.AddQualityWeightModifier(true, HitQualityTypes::Okay, -1000);
    _table.AddQualityWeightModifier(true, HitQualityTypes::Good, -1000);
    EXPECT_EQ(homeRuns(), 0);
}

TEST_F(HitTable, WeightsPushedToNothingGiveAPoorQualityAndNoResult) {
    for (const HitQualityTypes quality : {HitQualityTypes::Poor, HitQualityTypes::Okay, HitQualityTypes::Good}) {
        // Three times -50 takes the range from 99 to -51. The quality is then Poor, whose row
        // loses its one weight in the next step.
        _table.AddQualityWeightModifier(false, quality, -50);
    }
    _table.AddResultWeightModifier(false, HitQualityTypes::Poor, Single, -1);
    EXPECT_EQ(_table.GetHitResult(1, kSurePitcher, false), Invalid);
}

}  // namespace
}  // namespace game
