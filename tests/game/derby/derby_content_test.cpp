/*
 * Checks the constants, sounds and batters that the game loads for a derby, so a change to those
 * data files can fail here without any change to code. The first two tests look for gaps and for
 * values out of order. The last one simulates thousands of turns, to see that the constants and
 * the pool's power ratings together give a pace a person can beat.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"

#include "engine/audio/sound_bank.h"
#include "engine/core/random.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_round_simulator.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class ShippedDerby : public DatabaseTest {};

// Read as a derby is made before its manager exists: by the bracket's setup, or by the main menu's quick launch.
TEST_F(ShippedDerby, TheConstantsMakeAPlayableDerby) {
    const auto constants = DerbyGame::ConstantsForANewDerby();
    ASSERT_NE(constants, nullptr);
    EXPECT_LT(constants->minPowerRating, constants->maxPowerRating);
    // A weak hitter needs 44 to 80 s a home run, a strong one 20 to 27 s.
    EXPECT_GE(constants->lowSecondsPerHRMin, 40.0f);
    EXPECT_LE(constants->highSecondsPerHRMin, 80.0f);
    EXPECT_GE(constants->lowSecondsPerHRMax, 18.0f);
    EXPECT_LE(constants->highSecondsPerHRMax, 27.0f);
    EXPECT_LT(constants->lowSecondsPerHRMin, constants->highSecondsPerHRMin);
    EXPECT_LT(constants->lowSecondsPerHRMax, constants->highSecondsPerHRMax);
    // The pace checks above compare the short and long ends of one hitter's range. These compare
    // the weak hitter's distance with the strong one's, at each end of the range.
    EXPECT_LT(constants->lowHRDistMin, constants->lowHRDistMax);
    EXPECT_LT(constants->highHRDistMin, constants->highHRDistMax);
    EXPECT_GT(constants->highHRDistMax, constants->BonusTimeHRDistance) << "a strong hitter can earn the bonus";
    EXPECT_GT(constants->CameraSpeed, 0.0f);
    EXPECT_GT(constants->CameraResetTime, 0.0f);

    // The ids of the sound bank are gathered once, so that each id named by the constants can be
    // looked up in them.
    std::set<std::string> sounds;
    for (const engine::SoundItem& item : engine::LoadAsset<engine::SoundBank>("audio/sounds.json")->items) {
        sounds.insert(item.id);
    }
    for (const auto* list :
         {&constants->GoodHitQualitySounds, &constants->OkayHitQualitySounds, &constants->BadHitQualitySounds,
          &constants->nonHomeRunSounds, &constants->anticipationSounds, &constants->homeRunSounds,
          &constants->ohhhSounds, &constants->preRoundStartCrowdSounds, &constants->derbyStartSounds,
          &constants->derbyStartSoundsGenericStadium, &constants->namelessBatterIntros}) {
        // An empty list would pass the loop below without a single check, so it has to be ruled
        // out first.
        ASSERT_FALSE(list->empty());
        for (const std::string& id : *list) {
            EXPECT_TRUE(sounds.contains(id)) << id;
        }
    }
    EXPECT_TRUE(sounds.contains(constants->crowdAudioLoop));
}

TEST_F(ShippedDerby, ThePoolHoldsAFullBracketOfBattersWithPitchersAndCatchers) {
    const auto pool =
        engine::LoadAsset<ZarvoHomeRunDerbyPlayerList>("GameConstants/SimulationData/ZarvoHomeRunDerbyPlayerList.json");
    // Eight batters fill a bracket of three rounds, as 2 * 2 * 2 = 8.
    ASSERT_GE(pool->HRDPlayerList.size(), 8u);
    for (const auto& element : pool->HRDPlayerList) {
        const auto contestant = ZarvoHomeRunDerbyPlayerList::ConvertHRDElementToData(element);
        ASSERT_NE(contestant, nullptr) << element.playerID;
        EXPECT_NE(contestant->PitcherData(), nullptr) << element.playerID;
        EXPECT_NE(contestant->CatcherData(), nullptr) << element.playerID;
    }
}

// A computer batter's turns, many of them: a person who times his swings well hits a home run every 18-25 s, so the
// pool's strongest hitter keeps that pace and no weaker one is faster, or a derby cannot be won at the plate.
TEST_F(ShippedDerby, TheStrongestComputerBatterKeepsAPersonsPaceAndWeakerOnesAreSlower) {
    const auto constants = DerbyGame::ConstantsForANewDerby();
    ASSERT_NE(constants, nullptr);
    // The pace is the seconds batted for each home run: 2000 turns of 240 s are 480000 s, so 24000
    // home runs would make 20 s. A higher number means a weaker hitter.
    const auto pace = [&](float power) {
        constexpr int kTurns = 2000;
        constexpr float kTurnSeconds = 240.0f;
        // The stream starts from the same seed on each call, so every power is measured against
        // the same random source and the result repeats from run to run.
        engine::RandomStream random(11);
        int homeRuns = 0;
        for (int i = 0; i < kTurns; ++i) {
            homeRuns += DerbyRoundSimulator::SimulateRound(power, kTurnSeconds, *constants, random).numHRs;
        }
        return kTurnSeconds * kTurns / static_cast<float>(homeRuns);
    };
    const auto pool =
        engine::LoadAsset<ZarvoHomeRunDerbyPlayerList>("GameConstants/SimulationData/ZarvoHomeRunDerbyPlayerList.json");
    const auto players = PlayerDataManager::Instance();
    ASSERT_NE(players, nullptr);
    float strongest = 0.0f;
    for (const auto& element : pool->HRDPlayerList) {
        const auto batting = players->GetPlayerBattingAttributes(element.playerID);
        ASSERT_NE(batting, nullptr) << element.playerID;
        // The rating fed to the simulation is Pwr_Pull, and the highest one in the pool sets the
        // pace to beat.
        strongest = std::max(strongest, batting->GetAttribute(eAttributes::Pwr_Pull));
    }
    const float strongestPace = pace(strongest);
    EXPECT_GE(strongestPace, 18.0f) << "power " << strongest;
    EXPECT_LE(strongestPace, 25.0f) << "power " << strongest;
    float previous = strongestPace;
    // The powers go down in tens and may end up to 10 below minPowerRating. Each must be strictly
    // slower than the one before, so a stretch where the pace stays level fails the test.
    for (float power = strongest - 10.0f; power >= constants->minPowerRating - 10.0f; power -= 10.0f) {
        const float slower = pace(power);
        EXPECT_GT(slower, previous) << "power " << power;
        previous = slower;
    }
}

}  // namespace
}  // namespace game
