/*
 * These tests pin how enum members are listed, picked by weight and used as list indexes. Two
 * small enums, one plain and one with aliases and gaps, drive the listing checks. The weighted
 * pick is checked against the play's shared random stream: the same seed is set twice, first to
 * learn which draw is coming and then to let the pick use it. The slot list behind that pick is
 * then tested by itself for its size, bounds, JSON and conversion from a plain list.
 */
#include "utils/enums/enum_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "utils/enums/enum_list.h"

namespace utils {
namespace {

// Minor, Moderate and Severe take 0, 1 and 2, so Count comes out as 3, the number of usable
// members, and a member's value can serve directly as a list index.
ENGINE_ENUM(eHurt, None = -1, Minor, Moderate, Severe, Count);
// Aliases, a gap, a second negative member and no count member of its own.
ENGINE_ENUM(eOrder, Unset = -2, None = -1, First = 0, Leadoff = 0, Second, Fifth = 5, Last);

TEST(EnumTools, ListingsWalkTheValuesOnceEachFromZeroUp) {
    EXPECT_EQ(EnumTools::Values<eHurt>(), (std::vector<eHurt>{eHurt::Minor, eHurt::Moderate, eHurt::Severe}));
    EXPECT_EQ(EnumTools::IValues<eHurt>(), (std::vector<int>{0, 1, 2}));
    // A single argument is an upper limit that is itself left out: Severe is 2, so 0 and 1 remain.
    EXPECT_EQ(EnumTools::IValues(eHurt::Severe), (std::vector<int>{0, 1}));
    // With two arguments the first is included and the second is not.
    EXPECT_EQ(EnumTools::Values(eHurt::Moderate, eHurt::Count), (std::vector<eHurt>{eHurt::Moderate, eHurt::Severe}));
    EXPECT_EQ(EnumTools::Values(eHurt::Minor, eHurt::Moderate), std::vector<eHurt>{eHurt::Minor});

    // The greatest value is taken for the count even where it is a real member.
    EXPECT_EQ(EnumTools::IValues<eOrder>(), (std::vector<int>{0, 1, 5}));
    // Last is 6 and drops out as the limit. First and Leadoff share 0, which is listed once, and
    // the unused values 2 to 4 are skipped.
    EXPECT_EQ(EnumTools::IValues(eOrder::Last), (std::vector<int>{0, 1, 5}));
}

TEST(EnumTools, NegativeMembersComeAfterTheOthersAndOnlyWhenTheLimitLiesBeyondThemAll) {
    // The limit 5 does not lie beyond Last, which is 6, so starting from -2 brings in no negative
    // member.
    EXPECT_EQ(EnumTools::Values(eOrder::Unset, eOrder::Fifth), (std::vector<eOrder>{eOrder::First, eOrder::Second}));
    EXPECT_EQ(EnumTools::Values(eOrder::None, static_cast<eOrder>(7)),
              (std::vector<eOrder>{eOrder::First, eOrder::Second, eOrder::Fifth, eOrder::Last, eOrder::None}));
}

/// The next draw of the play's stream after `seed` and `draws` draws below `sum`.
int DrawAfter(int seed, int draws, int sum, int below) {
    // Reseeding moves the shared stream, so a caller that wants to replay the same draw has to
    // seed again afterwards.
    engine::PlayRandom().Seed(seed);
    for (int i = 0; i < draws; ++i) {
        engine::PlayRandom().Range(0, sum);
    }
    return engine::PlayRandom().Range(0, below);
}

TEST(EnumTools, AWeightedPickGivesEachDrawToTheFirstWeightWhoseRunningTotalPassesIt) {
    struct Case {
        std::vector<int> weights;
        int sum;
        std::vector<eHurt> byDraw;
    };
    const eHurt none = eHurt::None;
    for (const Case& pick : {
             // The running totals are 0, 3 and 4, so draws 0 to 2 go to Moderate and 3 to Severe,
             // while Minor with weight 0 is passed over. In the next row the total stops at 2, so
             // draws 2 to 4 find no member.
             Case{{0, 3, 1}, 4, {eHurt::Moderate, eHurt::Moderate, eHurt::Moderate, eHurt::Severe}},
             Case{{2, 0, 0}, 5, {eHurt::Minor, eHurt::Minor, none, none, none}},
             Case{{0, 0, 0}, 3, {none, none, none}},
         }) {
        const EnumList<int, eHurt> weights(pick.weights);
        std::vector<bool> seen(pick.byDraw.size(), false);
        for (int seed = 0; seed < 60; ++seed) {
            const int draw = DrawAfter(seed, 0, pick.sum, pick.sum);
            seen[static_cast<std::size_t>(draw)] = true;
            // The line above used up the first draw to predict it; seeding again hands that same
            // draw to the pick.
            engine::PlayRandom().Seed(seed);
            std::vector<std::string> warnings;
            // The sink writes into warnings by reference, so it is declared after it and destroyed
            // before it.
            const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                                       engine::LogLevel::Warning);
            const eHurt expected = pick.byDraw[static_cast<std::size_t>(draw)];
            EXPECT_EQ(EnumTools::SelectWeightedValue(weights, pick.sum), expected) << draw;
            EXPECT_EQ(warnings, expected == none ? std::vector<std::string>{"All weights are zero! Returning -1/None!"}
                                                 : std::vector<std::string>{})
                << draw;
            // One draw is made whatever the weights.
            EXPECT_EQ(engine::PlayRandom().Range(0, 1000), DrawAfter(seed, 1, pick.sum, 1000));
        }
        // The 60 seeds must between them produce every possible draw, or some entries of byDraw
        // would go unchecked.
        EXPECT_EQ(std::ranges::count(seen, false), 0);
    }
}

TEST(EnumTools, MasksTestForContainedAndSharedBits) {
    // 11 is 1011 in binary and holds both bits of 3; 6 needs the bit worth 4, which 11 lacks. An
    // empty mask counts as contained, yet overlaps nothing.
    EXPECT_TRUE(EnumTools::TestMask(11, 3));
    EXPECT_FALSE(EnumTools::TestMask(11, 6));
    EXPECT_TRUE(EnumTools::TestMask(0, 0));
    EXPECT_FALSE(EnumTools::MaskOverlap(8, 7));
    EXPECT_TRUE(EnumTools::MaskOverlap(6, 6));
    EXPECT_FALSE(EnumTools::MaskOverlap(0, 0));
}

// A setting has no count member, so its greatest member is taken for one.
ENGINE_ENUM(eHurtSetting, None = -1, Off, Light, Medium, Heavy);
ENGINE_ENUM(eLimb, None = -1, Head, Arm, Leg, Count);

TEST(EnumList, HasASlotForEachListedMemberAndRefusesTheOthersWithoutChangingAnything) {
    EnumList<int, eHurt> weights;
    EXPECT_EQ(weights.Data, (std::vector<int>{0, 0, 0}));
    weights[eHurt::Moderate] = 4;
    EXPECT_EQ(weights.Data, (std::vector<int>{0, 4, 0}));
    // None would be index -1 and Count index 3, both outside the three slots.
    EXPECT_THROW(weights[eHurt::None], std::out_of_range);
    EXPECT_THROW(weights[eHurt::Count] = 1, std::out_of_range);
    EXPECT_EQ(weights.Data, (std::vector<int>{0, 4, 0}));

    EnumList<bool, eHurtSetting> allowed;
    // Heavy has the value 3 and is taken for the count, which leaves slots for Off, Light and
    // Medium.
    EXPECT_EQ(allowed.Data.size(), 3u);
    EXPECT_THROW(allowed[eHurtSetting::Heavy], std::out_of_range);
    engine::ReadContext context("test");
    // Reading replaces the slots with the four stored ones, so index 3 becomes valid.
    allowed.ReadJson(engine::Json::Parse(R"({"Data": [false, true, true, true]})"), context);
    EXPECT_TRUE(allowed[eHurtSetting::Heavy]) << "as many slots as were stored";
    EXPECT_EQ(allowed.ToJson().Dump(), R"({"Data":[false,true,true,true]})");

    EXPECT_EQ((EnumList<eLimb, eHurt>().Data), std::vector<eLimb>(3, eLimb::Head)) << "the member of value 0";
}

TEST(EnumList, IsTakenFromAListByTheMembersValuesAndNeedsOneLongEnough) {
    const EnumList<int, eHurt> taken(std::vector<int>{5, 6, 7, 8});
    // Minor and Severe read indexes 0 and 2; the fourth item, 8, is dropped.
    EXPECT_EQ(taken[eHurt::Minor], 5);
    EXPECT_EQ(taken[eHurt::Severe], 7);
    EXPECT_EQ(taken.Data.size(), 3u);
    EXPECT_THROW((EnumList<int, eHurt>(std::vector<int>{5, 6})), std::out_of_range);

    EnumFloatRangeList<eHurt> durations;
    // Indexing yields the stored range itself, so setting its end here changes the list.
    durations[eHurt::Minor].SetEnd(3.0f);
    EXPECT_EQ(durations[eHurt::Minor], RangeFloat(0.0f, 3.0f));
    EXPECT_EQ(durations[eHurt::Moderate], RangeFloat()) << "each slot holds a range of its own";
}

}  // namespace
}  // namespace utils
