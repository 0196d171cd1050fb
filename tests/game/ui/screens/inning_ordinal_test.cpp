#include <gtest/gtest.h>

#include <string>

#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_models.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using InningOrdinal = DatabaseTest;

// The little letters after the inning's number on the scoreboard and the pause menu: the teens take the plain ending,
// as "11th", "12th" and "13th" do, while "21st", "22nd" and "23rd" follow their last digit again.
TEST_F(InningOrdinal, FollowsTheLastDigitExceptInTheTeens) {
    const std::string first = UILocalization::kFirstInningAbbrv();
    const std::string second = UILocalization::kSecondInningAbbrv();
    const std::string third = UILocalization::kThirdInningAbbrv();
    const std::string other = UILocalization::kDefaultInningAbbrv();
    ASSERT_NE(first, other);
    ASSERT_NE(second, other);
    ASSERT_NE(third, other);
    const struct {
        int inning;
        std::string expected;
    } cases[] = {{1, first},  {2, second},  {3, third},   {4, other},   {9, other},   {10, other},
                 {11, other}, {12, other},  {13, other},  {14, other},  {21, first},  {22, second},
                 {23, third}, {101, first}, {111, other}, {112, other}, {122, second}};
    for (const auto& [inning, expected] : cases) {
        EXPECT_EQ(HUDScoreBoardModel::GetOrdinalText(inning), expected) << "inning " << inning;
    }
}

}  // namespace
}  // namespace game
