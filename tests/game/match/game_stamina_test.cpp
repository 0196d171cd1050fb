#include <gtest/gtest.h>

#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/lineup/lineup_entries.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

class GameStamina : public FirstPitchTest {};

// Each pitch tires the man on the mound by what a pitch of its speed costs, and a spent pitcher has nothing left to
// lose. A line without a pitcher's ratings counts a full stamina as the default one.
TEST_F(GameStamina, EachPitchCostsWhatItsSpeedCostsAndAPitcherNeverGoesBelowNothing) {
    GamePlayerData& pitcher = *At(eDefensePosition::ke_Pitcher).LineupEntry()->GameData();
    const float rested = pitcher.Stamina();
    ASSERT_EQ(rested, pitcher.MaxStamina());
    AwaitThePitch();
    const float cost = PitchCalculator::Instance()->PitchConstants()->GetStaminaCost(Ball().PitchData()->Type);
    ASSERT_GT(cost, 0.0f);
    EXPECT_FLOAT_EQ(pitcher.Stamina(), rested - cost);

    pitcher.SetStamina(cost / 2.0f);
    pitcher.LowerStamina(PitchSpeedType::Fast);
    EXPECT_EQ(pitcher.Stamina(), 0.0f);
    pitcher.LowerStamina(PitchSpeedType::Slow);
    EXPECT_EQ(pitcher.Stamina(), 0.0f);
    pitcher.SetStamina(-3.0f);
    EXPECT_EQ(pitcher.Stamina(), 0.0f);

    EXPECT_EQ(GamePlayerData(nullptr, false).MaxStamina(), GamePlayerData::kDefaultStamina);
    EXPECT_EQ(GamePlayerData::kDefaultStamina, 25.0f);
}

}  // namespace
}  // namespace game
