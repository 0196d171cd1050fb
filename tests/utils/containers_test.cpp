/*
 * Pins down the small containers and list helpers of utils: two-dimensional arrays, bit flags, and
 * lists with a limit, a shared view or a walk of their own. The tests use short literal data and
 * look mostly at the edges, such as sizes that change, indices out of range and empty lists. Where
 * a bad index is also logged, Heard gathers the messages so that their exact text can be compared.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "utils/containers/array_2d.h"
#include "utils/containers/flags.h"
#include "utils/containers/library.h"
#include "utils/containers/small_lists.h"

namespace utils {
namespace {

// Runs the action while a sink gathers the logged texts, and returns them in order. The sink
// writes into texts by reference, so texts is declared first and outlives it.
std::vector<std::string> Heard(engine::LogLevel level, const std::function<void()>& action) {
    std::vector<std::string> texts;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { texts.emplace_back(entry.text); }, level);
    action();
    return texts;
}

TEST(Array2D, ResizingKeepsTheOverlapAndEmptiesTheRest) {
    Array2DInt grid;
    EXPECT_EQ(grid.GetSizeI(), 0);
    EXPECT_EQ(grid.GetSizeJ(), 0);
    EXPECT_TRUE(grid.IsEditableSize());
    EXPECT_FALSE(grid.HasHorizontalTitle(0));

    grid.UpdateArray(2, 3);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            grid(i, j) = 10 * i + j;
        }
    }
    // One row more and one column fewer. Values stay with their row and column and not with their
    // place in a flat array, so (1, 1) still holds 11, and the new row starts at 0.
    grid.UpdateArray(3, 2);
    EXPECT_EQ(grid.GetSizeI(), 3);
    EXPECT_EQ(grid.GetSizeJ(), 2);
    EXPECT_EQ(grid(0, 0), 0);
    EXPECT_EQ(grid(1, 0), 10);
    EXPECT_EQ(grid(0, 1), 1);
    EXPECT_EQ(grid(1, 1), 11);
    EXPECT_EQ(grid(2, 0), 0);
    EXPECT_EQ(grid(2, 1), 0);
    // Column 2 existed before the shrinking and is out of range now.
    EXPECT_THROW(grid(0, 2), std::out_of_range);
}

TEST(Array2D, ACellOutsideTheGridIsReportedAndRefused) {
    Array2DFloat grid;
    grid.UpdateArray(2, 3);
    // One step beyond either end of both indices: two rows take 0 and 1, three columns take 0 to
    // 2.
    for (const auto [i, j] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 3}}) {
        const std::vector<std::string> errors =
            Heard(engine::LogLevel::Error, [&] { EXPECT_THROW(grid(i, j), std::out_of_range); });
        EXPECT_EQ(errors, std::vector<std::string>{fmt::format("DimArray - Invalid Value i_{}, j_{}", i, j)});
    }
}

TEST(Array2D, AVerticalTitleStandsInTheHorizontalRowOfTitles) {
    Array2DString grid;
    grid.AddVerticalTitle("Runs");
    EXPECT_TRUE(grid.HasHorizontalTitle(0));
    EXPECT_EQ(grid.GetHorizontalTitle(0), "Runs");
    EXPECT_FALSE(grid.HasVerticalTitle(0));
    // The crossing holds the other way as well: a horizontal title is read back as a vertical one.
    grid.AddHorizontalTitle("Inning");
    EXPECT_EQ(grid.GetVerticalTitle(0), "Inning");
    grid.ClearTitle();
    EXPECT_FALSE(grid.HasHorizontalTitle(0));
    EXPECT_FALSE(grid.HasVerticalTitle(0));
}

TEST(Array2D, ContentStoresTheGridItsTitlesAndWhetherItsSizeMayBeEdited) {
    engine::ReadContext context("test");
    Array2DFloat grid;
    grid.ReadJson(engine::Json::Parse(R"({"sizeI": 2, "sizeJ": 1, "mArray": [1.5, 2.5],
                                          "mto_HorizontalTitle": ["A"], "mb_IsEditableSize": false})"),
                  context);
    // Two rows of one column, so the second value of mArray belongs to row 1.
    EXPECT_EQ(grid(1, 0), 2.5f);
    EXPECT_EQ(grid.GetHorizontalTitle(0), "A");
    EXPECT_FALSE(grid.IsEditableSize());

    MultidimensionalString texts;
    texts.ReadJson(engine::Json::Parse(R"({"stringArray": ["home", "away"]})"), context);
    EXPECT_EQ(texts.Length(), 2);
    EXPECT_EQ(texts.LongLength(), 2);
    // The index operator gives a reference into stringArray, so the assignment changes the stored
    // text itself.
    texts[1] = "visitors";
    EXPECT_EQ(texts.stringArray[1], "visitors");
    EXPECT_THROW(texts[2], std::out_of_range);
}

TEST(Flags, FlagNumbersWrapAtThirtyTwoAndSetsCombine) {
    Flags flags;
    flags.SetFlag(3);
    // Flag n is bit n of the word, so flag 3 is 1 << 3 = 8.
    EXPECT_EQ(flags.FlagValue(), 8u);
    // 35 - 32 = 3, so flag 35 is the same bit as flag 3, for reading and for clearing.
    EXPECT_TRUE(flags.GetFlag(35));
    flags.SetFlag(35, false);
    EXPECT_EQ(flags.FlagValue(), 0u);

    Flags others;
    others.SetFlag(1);
    others.SetFlag(4);
    flags.SetFlag(2);
    // Another set of flags is added to those already there: bit 2 joined with bits 1 and 4 gives
    // 10110.
    flags.SetFlags(others);
    EXPECT_EQ(flags.FlagValue(), 0b10110u);
    flags.ClearFlag(4);
    EXPECT_EQ(flags.FlagValue(), 0b00110u);
    // A plain number replaces the whole word, unlike the set of flags above: bit 1 was set before
    // and is gone afterwards.
    flags.SetFlags(0x80000000u);
    EXPECT_TRUE(flags.GetFlag(31));
    EXPECT_FALSE(flags.GetFlag(1));

    flags.SetAllFlags();
    EXPECT_EQ(flags.FlagValue(), 4294967295u);
    flags.ClearAllFlags();
    EXPECT_EQ(flags.FlagValue(), 0u);
}

TEST(Flags, PrintingAWordWritesItsThirtyTwoBitsHighestFirst) {
    // 5 is 101 in binary, and 29 zeros in front fill it up to 32 digits.
    EXPECT_EQ(Heard(engine::LogLevel::Info, [] { Flags::DebugPrintFlag(5); }),
              std::vector<std::string>{std::string(29, '0') + "101"});
    // In two's complement -1 has all of its bits set.
    EXPECT_EQ(Heard(engine::LogLevel::Info, [] { Flags::DebugPrintFlag(-1); }),
              std::vector<std::string>{std::string(32, '1')});
}

TEST(ListHelpers, RemovingManyIndicesKeepsTheRestInOrderAndSortsTheIndicesGiven) {
    struct Case {
        std::vector<int> indices;
        std::string kept;
    };
    // The indices mean places in the list before anything is removed: 3 and 1 take D and B out of
    // ABCDE and leave ACE.
    const std::vector<Case> cases = {
        {{3, 1}, "ACE"}, {{}, "ABCDE"}, {{4, 0}, "BCD"}, {{1, 2, 3}, "AE"}, {{0, 1, 2, 3, 4}, ""},
    };
    // Taken by value, because Remove sorts the indices it is given and the cases are const.
    for (Case test : cases) {
        std::vector<char> letters = {'A', 'B', 'C', 'D', 'E'};
        Library::Remove(letters, test.indices);
        EXPECT_EQ(std::string(letters.begin(), letters.end()), test.kept);
        EXPECT_TRUE(std::ranges::is_sorted(test.indices)) << test.kept;
    }
}

TEST(ListHelpers, ATwoWayWalkGoesEitherWayFromItsOffsetAndSeesTheListChange) {
    // The list is a parameter by value, so it lives as long as the walk over it.
    const auto walked = [](std::vector<char> list, int offset, bool reverse) {
        std::string seen;
        for (const char letter : Library::GetFast2WayIterator(list, offset, reverse)) {
            seen += letter;
        }
        return seen;
    };
    // The offset counts the entries skipped at the end where the walk starts: 1 skips A on the way
    // forward and C on the way back.
    const std::vector<char> abc = {'A', 'B', 'C'};
    EXPECT_EQ(walked(abc, 0, false), "ABC");
    EXPECT_EQ(walked(abc, 0, true), "CBA");
    EXPECT_EQ(walked(abc, 1, true), "BA");
    EXPECT_EQ(walked(abc, 1, false), "BC");
    EXPECT_EQ(walked({}, 0, false), "");
    EXPECT_EQ(walked({}, 0, true), "");

    // Backward, so that removing what has been seen leaves the rest of the walk in place.
    std::vector<int> numbers = {1, 2, 3, 4};
    std::vector<int> seen;
    for (const int number : Library::GetFast2WayIterator(numbers, true)) {
        seen.push_back(number);
        if (number % 2 == 0) {
            numbers.erase(std::ranges::find(numbers, number));
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));

    std::vector<int> growing = {1};
    std::vector<int> grown;
    for (const int number : Library::GetFast2WayIterator(growing, false)) {
        grown.push_back(number);
        if (number < 3) {
            // Adding may move the vector's storage, so a walk that held vector iterators, or the
            // size from its start, would break here.
            growing.push_back(number + 1);
        }
    }
    EXPECT_EQ(grown, (std::vector<int>{1, 2, 3})) << "entries added on the way are walked too";
}

TEST(ListHelpers, ALimitedListDropsItsOldestEntriesOnlyWhenAdding) {
    LimitedList<char> recent(3);
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        recent.Add(letter);
    }
    EXPECT_EQ(recent, (std::vector<char>{'b', 'c', 'd'}));
    recent.push_back('e');
    EXPECT_EQ(recent.size(), 4u) << "only Add keeps to the limit";
    // The list stands at b, c, d, e. With f added it has five entries, so two have to go, b and c,
    // to come back to three.
    recent.Add('f');
    EXPECT_EQ(recent, (std::vector<char>{'d', 'e', 'f'}));
}

TEST(ListHelpers, AFacadeOfAListSharesItAndAFacadeOfASequenceCopiesIt) {
    const auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // The overload for a shared pointer keeps that pointer, while the one for a plain vector below
    // makes a list of its own.
    const ListFacade<int> shared = ListFacadeExt::ToListFacade(list);
    const std::vector<int> sequence = {1, 2};
    const ListFacade<int> copied = ListFacadeExt::ToListFacade(sequence);
    list->push_back(3);
    EXPECT_EQ(shared.Data->size(), 3u);
    // A facade made from a facade leads to the very same list and adds no layer.
    EXPECT_EQ(ListFacadeExt::ToListFacade(shared).Data, list);
    EXPECT_EQ(copied.Data->size(), 2u);

    // The facade is const, but that does not cover the list behind it, so its entries can still be
    // written.
    shared[0] = 7;
    EXPECT_EQ((*list)[0], 7);
    EXPECT_THROW(shared[-1], std::out_of_range);
    // The list has three entries by now, which makes 3 the first index beyond them.
    EXPECT_THROW(shared[3], std::out_of_range);
}

TEST(ListHelpers, ALenientArrayReadsEmptyBeyondItsEndButRefusesOtherBadIndices) {
    AccessibleArray<int> array(2);
    array.Set(1, 5);
    EXPECT_EQ(array.Get(1), 5);
    // Only reading is lenient: index 2 of an array of two gives 0, while Set at the same index
    // throws instead of dropping the value.
    EXPECT_EQ(array.Get(2), 0);
    EXPECT_EQ(array.Get(100), 0);
    EXPECT_THROW(array.Get(-1), std::out_of_range);
    EXPECT_THROW(array.Set(2, 1), std::out_of_range);
}

TEST(ListHelpers, ABadIndexDeletesNothingAndIsReported) {
    std::vector<int> array;
    ArrayHelper::AddArrayElement(array, 4);
    // Without a value it appends a default element and returns that element, not its index, which
    // would be 1.
    EXPECT_EQ(ArrayHelper::AddArrayElement(array), 0);
    ArrayHelper::AddArrayElement(array, 6);
    // With three elements, 3 is the first bad index. The call warns and returns without throwing,
    // so a caller learns of it only from the log.
    EXPECT_EQ(Heard(engine::LogLevel::Warning, [&] { ArrayHelper::DeleteArrayElement(array, 3); }),
              std::vector<std::string>{"invalid index in DeleteArrayElement: 3"});
    EXPECT_EQ(array, (std::vector<int>{4, 0, 6}));
    ArrayHelper::DeleteArrayElement(array, 1);
    EXPECT_EQ(array, (std::vector<int>{4, 6}));
}

TEST(ListHelpers, ShufflingKeepsTheElementsAndDrawsNothingForFewerThanTwo) {
    // The state moves with each draw, so an equal state shows that nothing was drawn. A needless
    // draw would shift the numbers that later callers get.
    const std::uint64_t before = engine::PlayRandom().State();
    std::vector<int> single = {9};
    std::vector<int> none;
    IListExtensions::Shuffle(single);
    IListExtensions::Shuffle(none);
    EXPECT_EQ(engine::PlayRandom().State(), before);
    EXPECT_EQ(single, std::vector<int>{9});

    std::vector<int> several = {1, 2, 3, 4, 5, 6};
    IListExtensions::Shuffle(several);
    // The order depends on the generator's state, so only the elements themselves are compared.
    EXPECT_TRUE(std::ranges::is_permutation(several, std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_THROW(Library::RandomElement(none), std::out_of_range);
    EXPECT_EQ(Library::RandomElement(single), 9);
}

}  // namespace
}  // namespace utils
