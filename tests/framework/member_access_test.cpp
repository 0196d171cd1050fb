/*
 * Tests small helpers: a filtered view of a list, a use count, dictionary merging, a weighted
 * random pick, and reading or writing a member through std::any. Each test stands alone and builds
 * its own values, with no fixture and no engine behind it. Walk collects what a filter yields, so
 * that its order can be compared with a plain list. Scoreboard offers a public field and an
 * accessor pair, the two kinds of member that the boxed access must treat alike.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/core/containers.h"
#include "framework/core/filter.h"
#include "framework/core/member_value_info.h"

namespace framework {
namespace {

// Goes through the filter with a range-based for, so it sees the elements in the filter's own
// direction.
std::vector<std::string> Walk(const Filter<std::string>& filter) {
    std::vector<std::string> seen;
    for (const std::string& element : filter) {
        seen.push_back(element);
    }
    return seen;
}

TEST(FrameworkContainers, AFilterWalksEitherWayAndAnswersNothingWhenNothingMatches) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    const auto isBOrD = [](const std::string& s) { return s == "b" || s == "d"; };
    const Filter<std::string> forward(list, isBOrD);
    // The third argument turns the walk around. First then means the first one met, which is "d",
    // while List still gives "b" before "d".
    const Filter<std::string> backward(list, isBOrD, true);

    EXPECT_EQ(Walk(forward), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Walk(backward), (std::vector<std::string>{"d", "b"}));
    EXPECT_EQ(forward.First(), "b");
    EXPECT_EQ(forward.Last(), "d");
    EXPECT_EQ(backward.First(), "d");
    EXPECT_EQ(backward.List(), (std::vector<std::string>{"b", "d"})) << "a list is always in list order";
    EXPECT_EQ(forward.Count(), 2);
    EXPECT_FALSE(forward.Empty());
    EXPECT_TRUE(backward.Exists([](const std::string& s) { return s == "b"; }));
    EXPECT_FALSE(forward.Exists([](const std::string& s) { return s == "c"; })) << "c does not pass the filter";

    const Filter<std::string> none(list, [](const std::string& s) { return s == "z"; });
    EXPECT_TRUE(none.Empty());
    // With no match the answer is a default-made element, here an empty string. An element that is
    // itself empty would look the same, so Empty is the way to tell.
    EXPECT_EQ(none.First(), "");
    EXPECT_EQ(none.Last(), "");
    EXPECT_EQ(none.Count(), 0);
}

TEST(FrameworkContainers, AUseCountStartsAtOneAndNothingHappensAtZero) {
    RefCounted<std::string> bundle("grounds");
    EXPECT_EQ(bundle.Count(), 1);
    // The count goes 1, 2, 1, 0. Reaching 0 leaves the object in place and readable; acting on it
    // is left to the holder of the count.
    bundle.Acquire();
    bundle.Release();
    bundle.Release();
    EXPECT_EQ(bundle.Count(), 0);
    EXPECT_EQ(bundle.Object(), "grounds");
}

TEST(FrameworkContainers, AddingADictionaryKeepsTheValuesOfKeysAlreadyThereAndRemovingIgnoresMissingKeys) {
    std::map<std::string, int> loaded{{"k1", 1}};
    // k1 is in both and keeps its 1 rather than taking 10; only k2 is new and comes in with 20.
    DictionaryExt::Add(loaded, std::map<std::string, int>{{"k1", 10}, {"k2", 20}});
    EXPECT_EQ(loaded, (std::map<std::string, int>{{"k1", 1}, {"k2", 20}}));
    // Only the keys matter: k2 goes although the values differ, 20 against 0, and the missing k3
    // is passed over.
    DictionaryExt::Remove(loaded, std::map<std::string, int>{{"k2", 0}, {"k3", 0}});
    EXPECT_EQ(loaded, (std::map<std::string, int>{{"k1", 1}}));
}

TEST(FrameworkContainers, AWeightedPickNeverGivesAWeightOfZeroAndNothingFromAnEmptyList) {
    EXPECT_FALSE(WeightedList<int>().PickRandom().has_value());
    WeightedList<int> picks;
    // The weights 0, 3, 0 put a zero on each side of the only entry that can be drawn, so a slip
    // at either end of the range would show. Entries of weight 0 still count and keep their place,
    // so index 1 holds the 2.
    picks.Add(1, 0.0f);
    picks.Add(2, 3.0f);
    picks.Add(3, 0.0f);
    ASSERT_EQ(picks.Count(), 3);
    EXPECT_EQ(picks[1], 2);
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(picks.PickRandom().value_or(2), 2);
    }
}

/// An object with one field and one pair of accessors, as the debug pages edit them.
struct Scoreboard {
    int innings = 9;
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness) { _brightness = brightness; }

private:
    float _brightness = 0.5f;
};

TEST(FrameworkContainers, AMemberIsReadAndWrittenBoxedWhetherItIsAFieldOrAPairOfAccessors) {
    Scoreboard board;
    const MemberValueInfo<Scoreboard> innings("innings", &Scoreboard::innings);
    // An accessor pair gives its value type through the getter, float here, just as a field gives
    // its own.
    const MemberValueInfo<Scoreboard> brightness("Brightness", &Scoreboard::Brightness, &Scoreboard::SetBrightness);

    EXPECT_TRUE(innings.IsField());
    EXPECT_TRUE(brightness.IsProperty());
    EXPECT_EQ(innings.MemberValueType(), typeid(int));
    EXPECT_EQ(brightness.MemberValueType(), typeid(float));
    EXPECT_EQ(brightness.Name(), "Brightness");

    // The box must hold the member's own type, an int for innings and a float for the brightness,
    // since std::any converts nothing when it is read.
    innings.SetValue(board, std::any(7));
    brightness.SetValue(board, std::any(0.25f));
    EXPECT_EQ(std::any_cast<int>(innings.GetValue(board)), 7);
    EXPECT_EQ(std::any_cast<float>(brightness.GetValue(board)), 0.25f);

    // The same access without a MemberValueInfo, from the bare accessor pointers.
    PropertyInfoExt::SetValue(&Scoreboard::SetBrightness, board, std::any(0.75f));
    EXPECT_EQ(std::any_cast<float>(PropertyInfoExt::GetValue(&Scoreboard::Brightness, board)), 0.75f);
    // A box of the wrong type is an exception, not a silent skip, so a caller that edits members
    // by name has to be ready for it.
    EXPECT_THROW(innings.SetValue(board, std::any(std::string("nine"))), std::bad_any_cast);
}

}  // namespace
}  // namespace framework
