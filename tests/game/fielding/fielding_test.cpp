#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/enum.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder_constants.h"
#include "game/fielding/movement/movement_utils.h"
#include "support/engine_test.h"

namespace game {

namespace {

using FieldingTest = EngineTest;

TEST_F(FieldingTest, RunningTimeAndDistanceAgree) {
    float running = 0.0f;
    float standing = 0.0f;
    MovementUtils::TimeToCoverDistance(4.0f, 8.0f, 0.0f, 8.0f, 20.0f, running, standing);
    EXPECT_NEAR(running, 3.5f, 1e-4f);
    EXPECT_NEAR(standing, 4.0f, 1e-4f);
    EXPECT_NEAR(MovementUtils::DistanceCoveredInTime(4.0f, 8.0f, running, 0.0f), 20.0f, 1e-3f);
    // A single frame ends long before top speed.
    EXPECT_NEAR(MovementUtils::DistanceCoveredInTime(20.0f, 8.0f, 1.0f / 60.0f, 0.0f), 10.0f / 3600.0f, 1e-6f);
}

TEST_F(FieldingTest, EveryDirectionLiesInOneWedge) {
    const auto context = engine::LoadAsset<WedgeEditorContext>("fielding/tuning/wedges.json");
    for (int degrees = 0; degrees < 360; ++degrees) {
        const float angle = (static_cast<float>(degrees) + 0.5f) * engine::kDegToRad;
        const engine::Vec2 point = 50.0f * engine::Vec2(std::cos(angle), std::sin(angle));
        const auto holds = [&](const Wedge& wedge) { return wedge.InBetween(point); };
        ASSERT_EQ(std::ranges::count_if(context->Wedges(), holds), 1) << degrees;
        if (degrees < 15) {
            const auto& positions = std::ranges::find_if(context->Wedges(), holds)->Positions();
            EXPECT_EQ(std::ranges::count(positions, eDefensePosition::ke_RightField), 1);
        }
    }
}

TEST_F(FieldingTest, EveryPlaySendsOneFielderToEachBase) {
    const auto context = engine::LoadAsset<DefensivePlaybookContext>("fielding/playbook.json");
    ASSERT_EQ(context->PlaybookCollection().Plays.size(), 9U * 8U * 2U);
    for (const PlaybookPlay& play : context->PlaybookCollection().Plays) {
        std::multiset<eThrowLocation> manned;
        for (const PlayBookFielder& fielder : play.Fielders) {
            for (const PlaybookAction& action : fielder.FielderActions.Actions) {
                if (action.ActionType == ActionTypes::MoveTo && action.IsUsingBaseToMove) {
                    manned.insert(action.BaseToMove);
                }
            }
        }
        using enum eThrowLocation;
        EXPECT_EQ(manned, std::multiset({ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_HomePlate}))
            << engine::EnumName(play.PlayLocation) << ' ' << engine::EnumName(play.FieldSide);
    }
}

TEST_F(FieldingTest, EveryPlayGivesEachFielderAnEntry) {
    const auto context = engine::LoadAsset<DefensivePlaybookContext>("fielding/playbook.json");
    for (const PlaybookPlay& play : context->PlaybookCollection().Plays) {
        for (const PlayLocation fielder : engine::EnumValues<PlayLocation>()) {
            EXPECT_NE(play.GetFielder(fielder), nullptr)
                << engine::EnumName(play.PlayLocation) << ' ' << engine::EnumName(fielder);
        }
    }
}

TEST_F(FieldingTest, AHeightWithoutItsOwnComebackerOddsTakesTheUsualOnes) {
    const auto tuning = engine::LoadAsset<FielderConstants>("fielding/tuning/fielder_constants.json");
    const ComebackerOutcomeChances usual;
    for (const eCatchHeight height : {eCatchHeight::Low, eCatchHeight::None}) {
        const ComebackerOutcomeChances chances = tuning->GetComebackerOutcomeChances(height);
        EXPECT_FLOAT_EQ(chances.MissChance, usual.MissChance);
        EXPECT_FLOAT_EQ(chances.ChangeTotal(), 1.0f);
    }
    EXPECT_FLOAT_EQ(tuning->GetComebackerOutcomeChances(eCatchHeight::Jump).MissChance, 1.0f);
}

TEST_F(FieldingTest, AShiftGivesNoPlaceToAFielderItDoesNotName) {
    PlaybookShift shift;
    shift.Add(PlayLocation::ShortStop, {20.0f, 0.0f, 37.0f});
    EXPECT_TRUE(shift.Get(PlayLocation::ShortStop));
    EXPECT_FALSE(shift.Get(PlayLocation::LeftField));
}

}  // namespace

}  // namespace game
