/*
 * Checks how a chosen throw area becomes a point in the world, a side and a set of chances, and
 * how a bearing picks a throwing clip. The area tests read their expected heights and chances from
 * the same FielderConstants that they pass in, so retuning those numbers does not break them. The
 * half-metre offset, the order of the areas in the tables and the edges of the clip sectors are
 * written out here and must change with the code.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/throwing/throw_area.h"
#include "game/fielding/throwing/throw_manager.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "support/engine_test.h"

namespace game {

namespace {

using ThrowAreaTest = EngineTest;

TEST_F(ThrowAreaTest, AWideThrowArrivesHalfAMetreToTheReceiversSideAtTheHeightOfItsRow) {
    const FielderConstants tuning;
    // Thrown along +x, where the right-hand areas lie towards +z.
    const engine::Vec2 from{-20.0f, 4.0f};
    const engine::Vec2 target{10.0f, 4.0f};
    struct Case {
        eThrowArea area;
        float z;
        eCatchHeight height;
        eCatchSide side;
    };
    // The throw runs along +x at z = 4, so a right-hand area lands at 4.5 and a left-hand one at
    // 3.5. None and Count are no real areas; they fall back on the target itself at medium height.
    for (const Case& c : {
             Case{eThrowArea::HeadRight, 4.5f, eCatchHeight::High, eCatchSide::Right},
             Case{eThrowArea::ChestCenter, 4.0f, eCatchHeight::Medium, eCatchSide::Middle},
             Case{eThrowArea::ThighLeft, 3.5f, eCatchHeight::Low, eCatchSide::Left},
             Case{eThrowArea::GroundRight, 4.5f, eCatchHeight::Ground, eCatchSide::Right},
             Case{eThrowArea::None, 4.0f, eCatchHeight::Medium, eCatchSide::Middle},
             Case{eThrowArea::Count, 4.0f, eCatchHeight::Medium, eCatchSide::Middle},
         }) {
        SCOPED_TRACE(engine::EnumName(c.area));
        const engine::Vec3 arrival = ThrowAreaExtension::UpdateTargetPosition(tuning, c.area, target, from);
        EXPECT_NEAR(arrival.x, 10.0f, 1e-5f);
        EXPECT_NEAR(arrival.z, c.z, 1e-5f);
        EXPECT_NEAR(arrival.y, tuning.GetAverageCatchHeight(c.height), 1e-5f);
        EXPECT_EQ(ThrowAreaExtension::GetThrowTargetSide(c.area), c.side);
    }
}

TEST_F(ThrowAreaTest, EachTableGivesTheChanceOfAnAreaAndNoneOutsideTheAreas) {
    const FielderConstants tuning;
    const ThrowVariabilityInfo& tables = tuning.ThrowVariability();
    // The indices run by row from head to ground, and within a row right, centre, left:
    // ChestCenter is 1 * 3 + 1 = 4 and GroundLeft is 3 * 3 + 2 = 11. Reordering the areas would
    // shift the chances.
    EXPECT_EQ(ThrowAreaExtension::GetDistanceChance(tuning, eThrowArea::ChestCenter), tables.distanceFactor[4]);
    EXPECT_EQ(ThrowAreaExtension::GetAccuracyChance(tuning, eThrowArea::GroundLeft), tables.accuracyFactor[11]);
    EXPECT_EQ(ThrowAreaExtension::GetCloseOutChance(tuning, eThrowArea::ThighCenter), tables.closeOutFactor[7]);
    EXPECT_EQ(ThrowAreaExtension::GetCloseOutChance(tuning, eThrowArea::HeadRight), tables.closeOutFactor[0]);
    for (const eThrowArea outside : {eThrowArea::None, eThrowArea::Count}) {
        EXPECT_EQ(ThrowAreaExtension::GetDistanceChance(tuning, outside), 0.0f);
        EXPECT_EQ(ThrowAreaExtension::GetAccuracyChance(tuning, outside), 0.0f);
        EXPECT_EQ(ThrowAreaExtension::GetCloseOutChance(tuning, outside), 0.0f);
    }
}

TEST(ThrowClips, ABearingOnTheEdgeOfTwoSectorsTakesTheEarlierOne) {
    struct Case {
        float degrees;
        std::string_view clip;
    };
    // Sectors are centred on multiples of 45 degrees and reach 22.5 to either side, so 22.5 lies
    // in both Throw_0 and Throw_45 and the first one wins.
    for (const Case& c :
         {Case{0.0f, "Throw_0"}, Case{22.5f, "Throw_0"}, Case{22.6f, "Throw_45"}, Case{67.5f, "Throw_45"},
          Case{112.5f, "Throw_90"}, Case{157.5f, "Throw_135"}, Case{170.0f, "Throw_180"}, Case{180.0f, "Throw_180"}}) {
        const ThrowManager::ThrowAnimData* sector = ThrowManager::FindThrow(c.degrees);
        ASSERT_NE(sector, nullptr) << c.degrees;
        EXPECT_EQ(sector->Name, c.clip) << c.degrees;
    }
    EXPECT_EQ(ThrowManager::FindThrow(-1.0f), nullptr);
    EXPECT_EQ(ThrowManager::FindThrow(180.5f), nullptr);
    // The last sector keeps its angle as -180, although bearings are looked up from 0 to 180.
    EXPECT_EQ(ThrowManager::FindThrow(170.0f)->ActualAngle, -180.0f);
}

}  // namespace

}  // namespace game
