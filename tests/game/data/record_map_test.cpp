/*
 * Drives a map of shared records keyed by id through inserts, removals, a copy and a clear, and
 * checks that look-ups answer rightly after each. The tests share one pattern: fill the map, call
 * LookUpOften so that later look-ups go through the table, then ask for ids that are held and ids
 * that are not. The last two tests also check which of two layouts, by slot or by hash, the map
 * has chosen for its table.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/data/record_map.h"

namespace game {
namespace {

struct Tag {
    int id = 0;
};

// Looks every id up often enough that the records are found through their table from then on.
void LookUpOften(const RecordMap<Tag>& records, std::initializer_list<int> ids) {
    // Some tests pass a single id, so forty look-ups in all must be enough to bring the table into
    // use.
    for (int round = 0; round < 40; ++round) {
        for (const int id : ids) {
            (void)records.find(id);
        }
    }
}

void ExpectHolds(const RecordMap<Tag>& records, std::initializer_list<int> present, std::initializer_list<int> absent) {
    for (const int id : present) {
        // The assertion ends this helper before at() is asked for an id that is not held; the
        // calling test goes on.
        ASSERT_TRUE(records.contains(id)) << id;
        // A tag carries its own id, so a table place that leads to the wrong record shows up here.
        EXPECT_EQ(records.at(id)->id, id);
    }
    for (const int id : absent) {
        EXPECT_FALSE(records.contains(id)) << id;
        EXPECT_EQ(FindRecord(records, id), nullptr) << id;
    }
}

TEST(RecordsById, OftenLookedUpRecordsAreFoundAsTheyAreAfterEveryKindOfChange) {
    RecordMap<Tag> records;
    // Generated players have negative ids, the database's players positive ones.
    for (const int id : {-103, -102, -101, 5, 7, 40000}) {
        records.emplace(id, std::make_shared<Tag>(Tag{id}));
    }
    const RecordMap<Tag>& view = records;
    // Id 6 is looked up while absent and inserted further down, so a remembered miss would make
    // the later check fail.
    LookUpOften(view, {-103, 5, 40000, 6});
    ExpectHolds(view, {-103, -102, -101, 5, 7, 40000}, {-104, -100, 0, 6, 8, 39999});

    records.erase(records.find(7));
    LookUpOften(view, {5, 7});
    ExpectHolds(view, {-103, -102, -101, 5, 40000}, {7});

    records.emplace(6, std::make_shared<Tag>(Tag{6}));
    LookUpOften(view, {6});
    ExpectHolds(view, {-103, 5, 6, 40000}, {7});

    records[-104] = std::make_shared<Tag>(Tag{-104});
    LookUpOften(view, {-104});
    ExpectHolds(view, {-104, -103, 6}, {7});

    // No round of look-ups follows this removal, so the very next look-up must already miss id 5.
    EXPECT_EQ(TakeRecord(records, 5)->id, 5);
    ExpectHolds(view, {-104, 6, 40000}, {5});

    // The copy is taken while the table is in use and checked after the original is cleared, so it
    // must answer from its own six records.
    RecordMap<Tag> copy = records;
    records.clear();
    LookUpOften(view, {6});
    ExpectHolds(view, {}, {-104, 6, 40000});
    ExpectHolds(copy, {-104, -103, -102, -101, 6, 40000}, {5, 7});
}

TEST(RecordsById, AThousandRecordsAreEachFoundThroughTheTable) {
    RecordMap<Tag> records;
    for (int id = -600; id < 1400; id += 2) {
        records.emplace(id, std::make_shared<Tag>(Tag{id}));
    }
    const RecordMap<Tag>& view = records;
    LookUpOften(view, {0});
    for (int id = -601; id < 1401; ++id) {
        // The loop runs one id past each end: -601 is odd and 1400 is even but never inserted. The
        // remainder of a negative odd id is -1, so comparing with 0 sorts negative ids correctly
        // too.
        const bool held = id >= -600 && id < 1400 && id % 2 == 0;
        ASSERT_EQ(view.contains(id), held) << id;
    }
}

TEST(RecordsById, IdsFarFromALeaguesAndAtTheEndsOfTheirRangeAreFoundOrNot) {
    // A league's ids first, then one far away among them, then the far one gone again.
    RecordMap<Tag> records;
    for (int id = -100; id > -160; --id) {
        records.emplace(id, std::make_shared<Tag>(Tag{id}));
    }
    for (int id = 1; id < 120; id += 3) {
        records.emplace(id, std::make_shared<Tag>(Tag{id}));
    }
    const RecordMap<Tag>& view = records;
    // These sit at the edges of what is held: -160 and 121 just outside the two runs, -99 to 0 in
    // the gap between them, 2 between the held 1 and 4.
    const std::initializer_list<int> absent = {
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -160, -99, -1, 0, 2, 121, 1 << 21};
    LookUpOften(view, {1});
    ExpectHolds(view, {-100, -159, 1, 4, 118}, absent);

    // The distance from the lowest int to 118 does not fit in an int, so a span worked out in int
    // would overflow in the second round.
    for (const int far : {1 << 22, std::numeric_limits<int>::min()}) {
        records.emplace(far, std::make_shared<Tag>(Tag{far}));
        LookUpOften(view, {1});
        // The shared absent list cannot be used here, because it names the lowest int, which is
        // held in the second round.
        ExpectHolds(view, {far, -100, -159, 1, 118}, {-160, 0, 2, 121});
        EXPECT_EQ(TakeRecord(records, far)->id, far);
        LookUpOften(view, {1});
        ExpectHolds(view, {-100, -159, 1, 118}, absent);
    }
}

TEST(RecordsById, ListsOfIdsShortOrHugeFindEachOfTheirRecordsAndNoOther) {
    // Stray ids as few as the injured's, as many as a league's and more than a table can place; close ids up to and
    // past as many as the places by slot can hold.
    struct Case {
        int count;
        int spread;
        bool bySlot;
    };
    for (const auto [count, spread, bySlot] : {Case{40, 7919, false}, Case{5000, 7919, false}, Case{70000, 7919, false},
                                               Case{65000, 2, true}, Case{70000, 2, false}}) {
        RecordMap<Tag> records;
        // Starts the ids below zero so that both signs occur: a spread of 7919 begins at -37, a
        // spread of 2 at -150000. The largest id, for index 69999, is about 554 million and still
        // fits in an int.
        const auto idOf = [spread](int index) { return index * spread - 300000 / spread; };
        for (int index = 0; index < count; ++index) {
            records.emplace(idOf(index), std::make_shared<Tag>(Tag{idOf(index)}));
        }
        const RecordMap<Tag>& view = records;
        LookUpOften(view, {idOf(0)});
        // The two lists with a spread of 2 differ only in length, so it is the count that moves
        // 70000 ids off the layout by slot.
        EXPECT_EQ(view.PlacesLieBySlot(), bySlot) << count;
        for (int index = 0; index < count; ++index) {
            ASSERT_EQ(RecordOrNull(view, idOf(index))->id, idOf(index)) << count << " " << index;
            ASSERT_EQ(RecordOrNull(view, idOf(index) + 1), nullptr) << count << " " << index;
        }
        EXPECT_EQ(RecordOrNull(view, idOf(-1)), nullptr) << count;
        EXPECT_EQ(RecordOrNull(view, idOf(count)), nullptr) << count;
    }
}

TEST(RecordsById, ALeaguesIdsLayTheirPlacesBySlotAndStrayOrThinIdsByHash) {
    // The shipped league numbers its players from 1 and a hundred past 9000; a franchise's own count down from -100.
    struct Case {
        const char* name;
        int lowestMade;
        std::vector<int> extra;
        // Step between the shipped ids only; 200 leaves 1, 201 and so on to 1801, and 9001, eleven
        // ids in all.
        int every;
        bool bySlot;
    };
    const std::vector<Case> cases = {
        {"as a franchise begins", -122, {}, 1, true},
        {"ten seasons on", -532, {}, 1, true},
        {"with a stray id from a damaged file", -532, {1 << 22}, 1, false},
        {"a short list spread over the league", -100, {}, 200, false},
    };
    for (const Case& c : cases) {
        RecordMap<Tag> records;
        std::vector<int> ids = c.extra;
        for (int id = 1; id <= 1870; id += c.every) {
            ids.push_back(id);
        }
        for (int id = 9001; id <= 9106; id += c.every) {
            ids.push_back(id);
        }
        for (int id = -100; id >= c.lowestMade; --id) {
            ids.push_back(id);
        }
        for (const int id : ids) {
            records.emplace(id, std::make_shared<Tag>(Tag{id}));
        }
        const RecordMap<Tag>& view = records;
        LookUpOften(view, {1});
        EXPECT_EQ(view.PlacesLieBySlot(), c.bySlot) << c.name;
        for (const int id : ids) {
            ASSERT_TRUE(view.contains(id)) << c.name << " " << id;
            EXPECT_EQ(view.at(id)->id, id);
        }
        // The ids next to both ends of each run, where a place off by one would find a neighbour.
        // The last lies below the stray id, so in that case it falls inside the range of held ids.
        for (const int id : {0, -99, c.lowestMade - 1, 1871, 9000, 9107, 1 << 21}) {
            EXPECT_EQ(FindRecord(view, id), nullptr) << c.name << " " << id;
        }
    }
}

}  // namespace
}  // namespace game
