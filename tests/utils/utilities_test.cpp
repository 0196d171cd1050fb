/*
 * Checks the general helpers: time texts, subsequences, percents and bounded moves, byte
 * conversion, array lookup and node placement. Tests with many inputs run through a table of cases
 * and name the failing input in the message. The node helpers need a scene and therefore use the
 * engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "utils/misc/utilities.h"

namespace utils {
namespace {

TEST(Utilities, TimesAreWrittenAsMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        bool ignoreHundredths;
        std::string text;
    };
    // Minutes are not carried into hours: 6005.5 seconds are 100 minutes, 5 seconds and 50
    // hundredths.
    const std::vector<Case> cases = {
        {75.25f, false, "01:15:25"}, {75.25f, true, "01:15"},       {0.0f, false, "00:00:00"},
        {3600.0f, true, "60:00"},    {6005.5f, false, "100:05:50"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(StringExtensions::GetTimeString(test.seconds, test.ignoreHundredths), test.text) << test.seconds;
    }
    // The fraction is dropped, so 75.9 does not become 76 seconds.
    EXPECT_EQ(Utilities::GetTimeString_MMSS(75.9f), "01:15");
    EXPECT_EQ(Utilities::GetTimeString_MMSS(3600.0f), "60:00");
}

TEST(Utilities, ASubSequenceIsFoundInOrderWithGapsAndCountsWhatItTook) {
    struct Case {
        std::string elements;
        int index;
        std::string wanted;
        // The index just after the last element taken, or -1 if the sequence is not completed. In
        // "abcb" the two b's are at 1 and 3, which gives 4. An empty sequence takes nothing and
        // returns the start index, even one beyond the end.
        int found;
    };
    const std::vector<Case> cases = {
        {"abc", 0, "ac", 3}, {"abc", 0, "ca", -1}, {"ab", 0, "c", -1},  {"", 0, "", 0},
        {"", 0, "a", -1},    {"abc", 4, "", 4},    {"abcb", 2, "b", 4}, {"abcb", 0, "bb", 4},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Utilities::ContainsSubsequence(test.elements, test.index, test.wanted), test.found)
            << test.elements << " / " << test.wanted;
    }
}

TEST(Utilities, PercentsAndMovesStayWithinTheirBounds) {
    EXPECT_FLOAT_EQ(Utilities::ToClampedPercent(15, 10), 1);
    EXPECT_FLOAT_EQ(Utilities::ToClampedPercent(-3, 10), 0);
    // (6 - 2) / (10 - 2).
    EXPECT_FLOAT_EQ(Utilities::ToClampedPercent(6, 2, 10), 0.5f);
    // The range applies to the magnitude, and the sign is put back afterwards.
    EXPECT_FLOAT_EQ(Utilities::ToClampedSignedPercent(-6, 2, 10), -0.5f);
    const float zero = Utilities::ToClampedSignedPercent(0, 0, 1);
    EXPECT_EQ(zero, 0);
    // An equality check cannot tell -0 from 0, so the sign bit is read.
    EXPECT_TRUE(std::signbit(zero)) << "nought counts as below zero";
    EXPECT_FLOAT_EQ(Utilities::PercentToRange(0.25f, 10, 30), 15);
    EXPECT_FLOAT_EQ(Utilities::PercentToRange(2, 10, 30), 50) << "a percent beyond the range reaches beyond it";

    EXPECT_FLOAT_EQ(Utilities::MoveToTargetValue(5, 8, -2), 7) << "the amount's sign does not matter";
    // A step of 4 would overshoot to 1, so the move ends on the target.
    EXPECT_FLOAT_EQ(Utilities::MoveToTargetValue(5, 3, 4), 3);
    // -30 is the same direction as 330, and the result is given in that positive form.
    EXPECT_FLOAT_EQ(Utilities::MoveToTargetAngle(-30, 0, 10), 340);
    // The shorter way from 10 to 350 leads down through 0, not up through 180.
    EXPECT_FLOAT_EQ(Utilities::MoveToTargetAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(Utilities::MoveToTargetAngle(720, 90, 30), 30);
    EXPECT_FLOAT_EQ(Utilities::Curve_LinearUpDown(0.25f), 0.5f);
    // Digits are cut towards zero; rounding would give -2.57.
    EXPECT_FLOAT_EQ(TypeExtensions::Truncate(-2.5678f, 2), -2.56f);
    EXPECT_FLOAT_EQ(TypeExtensions::Truncate(2.5678f, 0), 2);
}

TEST(Utilities, TextsBecomeTwoBytesAUnitLowFirstAndBack) {
    const std::u16string text = u"A\u20ac";
    const std::vector<std::uint8_t> bytes = Utilities::GetBytes(text);
    // The euro sign is the unit 0x20ac, so its low byte 0xac comes first.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0x00, 0xac, 0x20}));
    EXPECT_EQ(Utilities::GetString(bytes), text);
    const std::vector<std::uint8_t> odd = {0x41, 0x00, 0x42};
    // Half a unit cannot be turned into text, so an odd number of bytes throws.
    EXPECT_THROW(Utilities::GetString(odd), std::invalid_argument);
}

TEST(Utilities, AnElementIsLookedForOnlyBelowTheStopIndex) {
    const std::vector<int> numbers = {4, 7, 9, 7};
    // Of equal elements the first is reported.
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(7, numbers), 1);
    // The stop index itself is not searched: 9 stands at 2 and is found only from a stop of 3 on.
    // A stop beyond the end searches the whole array, and a negative one searches nothing.
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(9, numbers, 2), -1);
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(9, numbers, 3), 2);
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(9, numbers, 99), 2);
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(4, numbers, -1), -1);
    EXPECT_EQ(Utilities::GetPositionOfElementInArray(5, numbers), -1);
}

using SceneUtilities = EngineTest;

TEST_F(SceneUtilities, ANodeWithNothingDrawnHasATinyBoxWhereItStands) {
    engine::Node* marker = engine::CreateNode("marker");
    marker->SetPosition({3, 1, -2});
    const engine::Bounds bounds = Utilities::GetRenderBounds(*marker);
    EXPECT_EQ(bounds.center, engine::Vec3(3, 1, -2));
    // The box has a small size of its own instead of being empty, so its extent is not zero on any
    // axis.
    EXPECT_FLOAT_EQ(bounds.Size().x, 0.002f);
    EXPECT_FLOAT_EQ(bounds.Size().y, 0.002f);
    EXPECT_FLOAT_EQ(bounds.Size().z, 0.002f);
}

TEST_F(SceneUtilities, AttachingPutsANodeAtItsNewParentsOriginAndKeepsItsScale) {
    engine::Node* glove = engine::CreateNode("glove");
    engine::Node* hand = engine::CreateNode("hand");
    hand->SetPosition({1, 2, 3});
    glove->SetPosition({5, 5, 5});
    glove->SetLocalRotation(engine::AngleAxis(40, engine::kUp));
    glove->SetLocalScale(engine::Vec3(2));
    Utilities::AttachObjectToTarget(*glove, *hand);
    EXPECT_EQ(glove->Parent(), hand);
    // The node's own position is dropped, not kept as an offset: it lands on the hand, not at {6,
    // 7, 8}.
    EXPECT_EQ(glove->Position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(glove->LocalRotation(), engine::kNoRotation);
    EXPECT_EQ(glove->LocalScale(), engine::Vec3(2));

    // Unlike attaching, this resets the scale as well.
    GameObjectTools::ChangeTransformToIndentity(*glove);
    EXPECT_EQ(glove->LocalScale(), engine::kOne);
}

}  // namespace
}  // namespace utils
