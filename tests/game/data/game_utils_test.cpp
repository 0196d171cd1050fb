#include "game/data/game_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(GameUtils, AgeCountsFromTheFirstOfJanuary1900AndWaitsForTheBirthday) {
    // Day 1155 is 28 February 1903, day 1156 the first of March.
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1900, 1, 1), 1), 0);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1901, 1, 1), 366), 0);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 2, 28), 1155), 20);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 2, 28), 1156), 19);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 3, 1), 1156), 20);
    EXPECT_EQ(Utils::CalculateAgeFromDateOfBirth(engine::DateTime(1923, 3, 1, 13, 30), 1156), 20);
}

TEST(GameUtils, PercentagesHaveThreeDecimalsAndNoLeadingZeroButAWholeOneHasTwo) {
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {1.0f, "1.00"}, {0.999f, ".999"}, {0.5f, ".500"}, {0.0f, ".000"}, {1.25f, "1.250"}}) {
        EXPECT_EQ(Utils::GetPercentageFormat(value), text) << value;
    }
}

TEST(GameUtils, TheEasedBlendPassesTheMidpointAndFollowsItsSineBeyondTheEnds) {
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 0.5f), 4.0f);
    EXPECT_FLOAT_EQ(Utils::Slerp(2.0f, 6.0f, 1.0f), 6.0f);
    // Half a period further on, the sine has come back to where it started.
    EXPECT_NEAR(Utils::Slerp(2.0f, 6.0f, 2.0f), 2.0f, 1e-5f);
}

TEST(GameUtils, AListWrittenIntoARecordReadsBackAndItsNamesAreNeverWrittenTwice) {
    Utils::SerializationRecord record;
    Utils::InitializeSerializedList(record, std::vector<int>{7, 9}, "count", "item");
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(record.at("item1")), 9);

    std::vector<int> read{1, 2, 3};
    Utils::InitializeDeserializedList(record, read, "count", "item");
    EXPECT_EQ(read, (std::vector<int>{7, 9}));

    // A second list under the same names would leave the first one's entries in place.
    EXPECT_THROW(Utils::InitializeSerializedList(record, std::vector<int>{4}, "count", "item"), std::invalid_argument);
    EXPECT_EQ(std::any_cast<int>(record.at("count")), 2);

    Utils::SerializationRecord empty;
    Utils::InitializeSerializedList(empty, std::vector<std::string>{}, "n", "s");
    std::vector<std::string> none{"stale"};
    Utils::InitializeDeserializedList(empty, none, "n", "s");
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace game
