#include <gtest/gtest.h>

#include "game/running/actions/veer_curve.h"
#include "game/running/types/base_types.h"

namespace game {

namespace {

using enum eBaseType;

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

TEST(RunningRules, InAHurryHeRunsThroughFirstUnlessHeIsComingBack) {
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_FirstBase, false, true), eApproachType::Overrun);
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_FirstBase, true, true), eApproachType::Slide);
    EXPECT_EQ(eApproachExt::ToApproachType(eApproachUrgency::High, ke_SecondBase, false, false), eApproachType::Dive);
}

TEST(RunningRules, ACurveHasALengthEvenWhenItIsStraight) {
    // The parabola y = x * x from 0 to 1.
    EXPECT_NEAR(VeerCurve::ArcLength({0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}), 1.47894f, 1e-4f);
    EXPECT_FLOAT_EQ(VeerCurve::ArcLength({0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}), 10.0f);
}

}  // namespace

}  // namespace game
