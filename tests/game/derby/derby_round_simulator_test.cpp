#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_round_simulator.h"

namespace game {
namespace {

/// A weak batter of power 40 hits a home run every 20 s, 380-400 ft away; a strong one of power 80 one every 10 s,
/// 450-470 ft away. Each pace is a single value, so that a turn's count follows from its length alone.
DerbyConstants Constants() {
    DerbyConstants constants;
    constants.minPowerRating = 40.0f;
    constants.maxPowerRating = 80.0f;
    constants.lowSecondsPerHRMin = 20.0f;
    constants.highSecondsPerHRMin = 20.0f;
    constants.lowSecondsPerHRMax = 10.0f;
    constants.highSecondsPerHRMax = 10.0f;
    constants.lowHRDistMin = 380.0f;
    constants.lowHRDistMax = 400.0f;
    constants.highHRDistMin = 450.0f;
    constants.highHRDistMax = 470.0f;
    return constants;
}

TEST(DerbyRoundSimulator, APaceThatDividesTheTurnGivesItsCountAndTheSecondLongHomeRunAddsTheBonusOnce) {
    const struct {
        const char* batter;
        float power;
        float turnSeconds;
        int homeRuns;
        bool bonus;
        float shortest;
        float longest;
    } cases[] = {
        // Weaker than the weakest: the weak batter's pace and distances, none long enough for the bonus.
        {"weak", 10.0f, 60.0f, 3, false, 380.0f, 400.0f},
        {"weakest", 40.0f, 240.0f, 12, false, 380.0f, 400.0f},
        // Every home run of the strongest is long: the second adds 30 s, three more home runs at his pace.
        {"strongest", 80.0f, 60.0f, 6 + 3, true, 450.0f, 470.0f},
        {"stronger than the strongest", 99.0f, 240.0f, 24 + 3, true, 450.0f, 470.0f},
    };
    for (const auto& row : cases) {
        engine::RandomStream random(7);
        const DerbySimRoundResults turn =
            DerbyRoundSimulator::SimulateRound(row.power, row.turnSeconds, Constants(), random);
        EXPECT_EQ(turn.numHRs, row.homeRuns) << row.batter;
        EXPECT_EQ(static_cast<int>(turn.hrDistances.size()), turn.numHRs) << row.batter;
        EXPECT_EQ(turn.gotBonus, row.bonus) << row.batter;
        for (const float distance : turn.hrDistances) {
            EXPECT_GE(distance, row.shortest) << row.batter;
            EXPECT_LE(distance, row.longest) << row.batter;
        }
    }
}

TEST(DerbyRoundSimulator, AHomeRunOfExactlyTheBonusDistanceIsNotLong) {
    DerbyConstants constants = Constants();
    constants.highHRDistMin = constants.BonusTimeHRDistance;
    constants.highHRDistMax = constants.BonusTimeHRDistance;
    engine::RandomStream random(7);
    const DerbySimRoundResults turn = DerbyRoundSimulator::SimulateRound(80.0f, 60.0f, constants, random);
    EXPECT_EQ(turn.numHRs, 6);
    EXPECT_FALSE(turn.gotBonus);
}

TEST(DerbyRoundSimulator, MostHomeRunsLandInTheNearHalfOfTheRangeAndSomeReachTheFarHalf) {
    DerbyConstants constants = Constants();
    constants.lowSecondsPerHRMin = 1.0f;
    constants.highSecondsPerHRMin = 1.0f;
    engine::RandomStream random(11);
    const DerbySimRoundResults turn = DerbyRoundSimulator::SimulateRound(40.0f, 2000.0f, constants, random);
    ASSERT_EQ(turn.numHRs, 2000);
    const auto far = std::ranges::count_if(turn.hrDistances, [](float distance) { return distance > 390.0f; });
    // A draw over the whole range, 15 % of the time, lands in its far half half of those times.
    EXPECT_GT(far, 2000 * 0.15 * 0.5 * 0.7);
    EXPECT_LT(far, 2000 * 0.15 * 0.5 * 1.3);
}

}  // namespace
}  // namespace game
