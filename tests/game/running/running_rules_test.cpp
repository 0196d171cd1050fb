/*
 * Checks small rules of base running that need no match in progress: moving between bases, the
 * bases a dead ball gives, how a runner comes into a base and the length of a curved path. Most
 * tests walk a table of inputs and expected answers through static functions, so a new case is one
 * more row. The row's value goes into the failure message, since the line number alone would not
 * tell the rows apart.
 */
#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/running/actions/veer_curve.h"
#include "game/running/types/base_types.h"

namespace game {

namespace {

using enum eBaseType;

// Home is both the start and the end. From home, one base leads to first and four lead back to
// home; from second, five would go beyond home and stop there.
TEST(RunningRules, AwardedBasesCountFromTheBoxAndStopAtHome) {
    const struct {
        eBaseType from;
        unsigned count;
        eBaseType to;
    } cases[] = {{ke_HomePlate, 0, ke_HomePlate},
                 {ke_HomePlate, 1, ke_FirstBase},
                 {ke_HomePlate, 4, ke_HomePlate},
                 {ke_FirstBase, 2, ke_ThirdBase},
                 {ke_SecondBase, 5, ke_HomePlate}};
    for (const auto& each : cases) {
        EXPECT_EQ(BaseTypeExtenstion::AddBases(each.from, each.count), each.to) << each.count;
    }
}

// Unlike in AddBases, home is only the end of the run here: its next base is home again and its
// previous one is third. No base stays no base in every direction. The two ways back differ only
// at first, where one goes on to home and the other stays.
TEST(RunningRules, StepsBackAndOnStopAtTheEndsOfTheirRun) {
    const struct {
        eBaseType from;
        eBaseType previous;
        eBaseType previousStoppingAtFirst;
        eBaseType next;
    } cases[] = {{ke_None, ke_None, ke_None, ke_None},
                 {ke_FirstBase, ke_HomePlate, ke_FirstBase, ke_SecondBase},
                 {ke_SecondBase, ke_FirstBase, ke_FirstBase, ke_ThirdBase},
                 {ke_ThirdBase, ke_SecondBase, ke_SecondBase, ke_HomePlate},
                 {ke_HomePlate, ke_ThirdBase, ke_ThirdBase, ke_HomePlate}};
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::EnumName(each.from));
        EXPECT_EQ(BaseTypeExtenstion::PreviousBase(each.from), each.previous);
        EXPECT_EQ(BaseTypeExtenstion::PreviousBaseLimitToFirstBase(each.from), each.previousStoppingAtFirst);
        EXPECT_EQ(BaseTypeExtenstion::NextBaseLimitToHomePlate(each.from), each.next);
    }
    EXPECT_EQ(BaseTypeExtenstion::GetDefensivePosition(ke_HomePlate), eDefensePosition::ke_Catcher);
    EXPECT_EQ(BaseTypeExtenstion::GetDefensivePosition(ke_None), eDefensePosition::ke_None);
}

// A hit by pitch gives no free bases by count, because the batter's base is decided by
// AwardFirstBaseToBatter. Without a batter that call awards nothing, whatever the type.
TEST(RunningRules, ADeadBallAwardsItsBasesAndAHitBatterWhoHeldUpTakesFirst) {
    const struct {
        eDeadBallType type;
        unsigned bases;
    } cases[] = {{eDeadBallType::Foul, 0},
                 {eDeadBallType::HomeRun, 4},
                 {eDeadBallType::GroundRuleDouble, 2},
                 {eDeadBallType::HitByPitch, 0},
                 {eDeadBallType::None, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(DeadBallTypeExtension::FreeBaseCount(each.type), each.bases) << engine::EnumName(each.type);
    }
    EXPECT_FALSE(DeadBallTypeExtension::AwardFirstBaseToBatter(eDeadBallType::HitByPitch, nullptr));
    EXPECT_FALSE(DeadBallTypeExtension::AwardFirstBaseToBatter(eDeadBallType::Foul, nullptr));
}

// An approach of None counts as High, not as Low. On a pick-off only High leads to a dive, while
// Medium and None both give a walk.
TEST(RunningRules, AnApproachIsAsUrgentAsItsWayInAndOnlyTheUrgentDiveBackOnAPickOff) {
    const struct {
        eApproachType type;
        eApproachUrgency urgency;
    } cases[] = {
        {eApproachType::SlowUp, eApproachUrgency::Low},   {eApproachType::StretchStep, eApproachUrgency::Medium},
        {eApproachType::Dive, eApproachUrgency::High},    {eApproachType::Slide, eApproachUrgency::High},
        {eApproachType::Overrun, eApproachUrgency::High}, {eApproachType::None, eApproachUrgency::High}};
    for (const auto& each : cases) {
        EXPECT_EQ(eApproachExt::ToUrgency(each.type), each.urgency) << engine::EnumName(each.type);
    }
    EXPECT_EQ(eApproachExt::ToPickoffApproachType(eApproachUrgency::High), ePickoffApproachType::Dive);
    EXPECT_EQ(eApproachExt::ToPickoffApproachType(eApproachUrgency::Medium), ePickoffApproachType::Walk);
    EXPECT_EQ(eApproachExt::ToPickoffApproachType(eApproachUrgency::None), ePickoffApproachType::Walk);
}

// At first base, with everything else equal, the third argument turns the overrun into a slide: a
// runner coming back has to stop on the base.
TEST(RunningRules, InAHurryHeRunsThroughFirstUnlessHeIsComingBack) {
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_FirstBase, false, true), eApproachType::Overrun);
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_FirstBase, true, true), eApproachType::Slide);
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_SecondBase, false, false), eApproachType::Dive);
}

TEST(RunningRules, ACurveHasALengthEvenWhenItIsStraight) {
    // The parabola y = x * x from 0 to 1.
    EXPECT_NEAR(VeerCurve::ArcLength({0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}), 1.47894f, 1e-4f);
    // The middle point lies exactly halfway, so the curve has no bend at all. A formula that
    // divides by the bend would break down here, and the plain distance of 10 has to come out
    // instead.
    EXPECT_FLOAT_EQ(VeerCurve::ArcLength({0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}), 10.0f);
}

}  // namespace

}  // namespace game
