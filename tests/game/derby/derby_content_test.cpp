#include <set>
#include "engine/assets/assets.h"

#include "engine/audio/sound_bank.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class ShippedDerby : public DatabaseTest {};

// Read as a derby is made before its manager exists: by the bracket's setup, or by the main menu's quick launch.
TEST_F(ShippedDerby, TheConstantsMakeAPlayableDerby) {
    const auto constants = DerbyGame::ConstantsForANewDerby();
    ASSERT_NE(constants, nullptr);
    EXPECT_LT(constants->minPowerRating, constants->maxPowerRating);
    // A weak hitter needs 22 to 40 s a home run, a strong one 9 to 15 s.
    EXPECT_GE(constants->lowSecondsPerHRMin, 20.0f);
    EXPECT_LE(constants->highSecondsPerHRMin, 40.0f);
    EXPECT_GE(constants->lowSecondsPerHRMax, 9.0f);
    EXPECT_LE(constants->highSecondsPerHRMax, 15.0f);
    EXPECT_LT(constants->lowSecondsPerHRMin, constants->highSecondsPerHRMin);
    EXPECT_LT(constants->lowSecondsPerHRMax, constants->highSecondsPerHRMax);
    EXPECT_LT(constants->lowHRDistMin, constants->lowHRDistMax);
    EXPECT_LT(constants->highHRDistMin, constants->highHRDistMax);
    EXPECT_GT(constants->highHRDistMax, constants->BonusTimeHRDistance) << "a strong hitter can earn the bonus";
    EXPECT_GT(constants->CameraSpeed, 0.0f);
    EXPECT_GT(constants->CameraResetTime, 0.0f);

    std::set<std::string> sounds;
    for (const engine::SoundItem& item : engine::LoadAsset<engine::SoundBank>("audio/sounds.json")->items) {
        sounds.insert(item.id);
    }
    for (const auto* list :
         {&constants->GoodHitQualitySounds, &constants->OkayHitQualitySounds, &constants->BadHitQualitySounds,
          &constants->nonHomeRunSounds, &constants->anticipationSounds, &constants->homeRunSounds,
          &constants->ohhhSounds, &constants->preRoundStartCrowdSounds, &constants->derbyStartSounds,
          &constants->derbyStartSoundsGenericStadium, &constants->namelessBatterIntros}) {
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
    ASSERT_GE(pool->HRDPlayerList.size(), 8u);
    for (const auto& element : pool->HRDPlayerList) {
        const auto contestant = ZarvoHomeRunDerbyPlayerList::ConvertHRDElementToData(element);
        ASSERT_NE(contestant, nullptr) << element.playerID;
        EXPECT_NE(contestant->PitcherData(), nullptr) << element.playerID;
        EXPECT_NE(contestant->CatcherData(), nullptr) << element.playerID;
    }
}

}  // namespace
}  // namespace game
