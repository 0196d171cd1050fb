/*
 * Pins down the random numbers of a match at two depths: the bare generator, by its range, its
 * seeding and its limits, and the ladder of seeds built on it, by how each level's seed is renewed
 * or restored. The expected inning seeds are not written as constants; a second generator started
 * from the same seed supplies them. Sequences are compared as exact doubles, so a repeat has to
 * match bit for bit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "game/match/simulation/simulation_random.h"
#include "support/engine_test.h"

namespace game {

namespace {

using Random = SimulationRandom::Random;

// Takes the generator by value, so drawing here does not advance the caller's object.
std::vector<double> Draws(Random random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Sample());
    }
    return values;
}

TEST(SimulationRandomTest, ASeedGivesOneSequenceInTheUnitRangeAndTheMostNegativeSeedActsAsTheLargest) {
    const std::vector<double> values = Draws(Random(7), 2000);
    EXPECT_EQ(values, Draws(Random(7), 2000));
    EXPECT_NE(values, Draws(Random(8), 2000));
    for (const double value : values) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    // The smallest int has no positive counterpart in an int, so it is paired with the largest; an
    // ordinary negative seed acts as its absolute value.
    EXPECT_EQ(Draws(Random(std::numeric_limits<int>::min()), 100), Draws(Random(std::numeric_limits<int>::max()), 100));
    EXPECT_EQ(Draws(Random(-12345), 100), Draws(Random(12345), 100));
}

TEST(SimulationRandomTest, BoundedDrawsKeepTheirLimitsAndRefuseLimitsTheWrongWayRound) {
    Random random(99);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    // The upper limit is exclusive, so 5 to 6 leaves only 5, while equal limits return that limit
    // instead of throwing.
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_THROW(random.Next(6, 5), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
    }
    // The widest range does not overflow.
    const int wide = random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

using SimulationLevels = EngineTest;

TEST_F(SimulationLevels, TheGameLevelDrawsApartFromTheMatchGeneratorAndAResetLevelRepeatsTheSeedsBelowIt) {
    constexpr int kSeed = 424;
    Random game(kSeed);
    // Inning seeds are successive draws from a generator seeded with the game's seed, so these two
    // are what the level must show later.
    const int firstInning = game.Next();
    const int secondInning = game.Next();

    SimulationRandom random(kSeed);
    EXPECT_EQ(random.Seed(SimulationLevel::Game), kSeed);
    EXPECT_EQ(random.Seed(SimulationLevel::Inning), firstInning);
    const int atBat = random.Seed(SimulationLevel::AtBat);
    const int pitch = random.Seed(SimulationLevel::Pitch);

    // Play draws from the match's own generator; the levels do not move with it.
    for (int i = 0; i < 50; ++i) {
        random.NextGlobalFloat();
    }
    // Advancing the lowest level changes its own seed and leaves the one above alone.
    random.Next(SimulationLevel::Pitch);
    EXPECT_EQ(random.Seed(SimulationLevel::AtBat), atBat);
    EXPECT_NE(random.Seed(SimulationLevel::Pitch), pitch);

    random.Reset(SimulationLevel::Inning);
    EXPECT_EQ(random.Seed(SimulationLevel::Inning), firstInning);
    EXPECT_EQ(random.Seed(SimulationLevel::AtBat), atBat);
    EXPECT_EQ(random.Seed(SimulationLevel::Pitch), pitch);

    // Getting the second draw here shows that the reset did not use up a draw of the game level.
    random.Next(SimulationLevel::Inning);
    EXPECT_EQ(random.Seed(SimulationLevel::Inning), secondInning);
}

}  // namespace

}  // namespace game
