/*
 * Checks two containers: a record that holds one area for each player, and a queue that keeps
 * players by area. The players are given nothing but an id. What the record writes is caught by a
 * recorder that notes integers and fails on other types, then sent once more through the real
 * encoder and decoder. The areas rank from Minors, stored as 0, up to Starter, stored as 3, and
 * the queue serves them from either end of that ranking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

#include "game/data/players/player_data.h"
#include "game/data/roster/player_areas.h"
#include "game/save/format/record_file.h"

namespace game {
namespace {

using enum eRosterArea;

PlayerPtr PlayerNumbered(int id) {
    auto player = std::make_shared<PlayerData>();
    player->SetId(id);
    return player;
}

/// Notes the integers that a record writes, in order.
class IntRecorder : public IBufferSerializer {
public:
    int SerializedSize() const override { return 0; }
    void SetSerializedSize(int) override {}
    void WriteInt32(FieldId id, std::int32_t value) override { fields.emplace_back(id, value); }
    // The record is expected to consist of integers, so a call to one of the other writers fails
    // the test instead of going unnoticed.
    void WriteInt64(FieldId, std::int64_t) override { ADD_FAILURE(); }
    void WriteSingle(FieldId, float) override { ADD_FAILURE(); }
    void WriteDouble(FieldId, double) override { ADD_FAILURE(); }
    void WriteBool(FieldId, bool) override { ADD_FAILURE(); }
    void WriteDateTime(FieldId, engine::DateTime) override { ADD_FAILURE(); }
    void WriteString(FieldId, std::string_view) override { ADD_FAILURE(); }
    void WriteObject(FieldId, const IBufferSerializable*, ObjectType) override { ADD_FAILURE(); }

    std::vector<std::pair<FieldId, int>> fields;
};

TEST(RosterAreas, TheFirstAreaRecordedStaysUntilItIsForgotten) {
    const PlayerPtr player = PlayerNumbered(7);
    RosterAreas areas;
    EXPECT_EQ(areas.Set(*player, Bench), None);
    // Set answers with the area that was already on record: None means that the new area was
    // taken, while Bench here means that Starter was refused.
    EXPECT_EQ(areas.Set(*player, Starter), Bench);
    EXPECT_EQ(areas.Get(*player), Bench);
    EXPECT_EQ(areas.Count(), 1);

    // Naming the wrong area clears nothing; only a call that names the recorded one takes the
    // entry out, after which the lookups fall back to their defaults.
    EXPECT_FALSE(areas.ForgetIfMatch(*player, Starter));
    EXPECT_EQ(areas.Get(*player), Bench);
    EXPECT_TRUE(areas.ForgetIfMatch(*player, Bench));
    EXPECT_EQ(areas.GetOrDefault(*player, Reserve), Reserve);
    EXPECT_FALSE(areas.Forget(*player));
}

// The debug log tells what was recorded and what refused, the area's name in a column of its own.
TEST(RosterAreas, EveryChangeAndEveryRefusalIsLogged) {
    std::vector<std::string> lines;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    const PlayerPtr player = PlayerNumbered(7);
    const std::string name = player->ToString();
    RosterAreas areas;
    areas.Set(*player, Bench);
    areas.Set(*player, Starter);
    areas.Forget(*player);
    areas.Forget(*player);
    // Bench is padded to the width of the seven-letter names: five letters and three spaces take
    // the room of Starter and one space.
    EXPECT_EQ(lines, (std::vector<std::string>{"Setting RosterArea to Bench   for " + name,
                                               "RosterArea already set to Bench   for " + name + ". Ignoring Starter",
                                               "Clearing RosterArea for " + name + ". Had value? True",
                                               "Clearing RosterArea for " + name + ". Had value? False"}));
}

TEST(RosterAreas, InvertingTradesTheTopAreaForTheBottomAndLeavesTheRestAlone) {
    const std::vector<std::pair<eRosterArea, eRosterArea>> cases = {
        {Minors, Starter}, {Reserve, Bench}, {Bench, Reserve}, {Starter, Minors}, {None, None}, {Count, Count}};
    for (const auto [area, inverted] : cases) {
        EXPECT_EQ(RosterAreaExt::Invert(area), inverted) << engine::EnumName(area);
        EXPECT_EQ(RosterAreaExt::IsValid(area), area != None && area != Count) << engine::EnumName(area);
    }
}

TEST(RosterAreas, StoredFormIsTheCountThenEachIdAndAreaUnderIndexedIds) {
    RosterAreas areas;
    areas.Set(*PlayerNumbered(7), Starter);
    areas.Set(*PlayerNumbered(12), Minors);

    IntRecorder written;
    areas.SerializeToBuffer(written);
    // The position of an entry is added to both field ids, so entry 0 uses b and c and entry 1
    // uses the ids one higher. Starter is written as 3 and Minors as 0.
    EXPECT_EQ(written.fields, (std::vector<std::pair<FieldId, int>>{
                                  {"a"_id, 2}, {"b"_id, 7}, {"c"_id, 3}, {"b"_id + 1, 12}, {"c"_id + 1, 0}}));

    const auto read = DecodeRecord<RosterAreas>(EncodeRecord(areas));
    EXPECT_EQ(read->Areas(), areas.Areas());

    IntRecorder empty;
    RosterAreas().SerializeToBuffer(empty);
    // An empty record still writes its count, so a reader finds a zero and not a missing field.
    EXPECT_EQ(empty.fields, (std::vector<std::pair<FieldId, int>>{{"a"_id, 0}}));
}

TEST(RosterAreaQ, ServesTheHighestAreaFirstAndEachAreaInArrivalOrder) {
    const PlayerPtr reserve = PlayerNumbered(1);
    const PlayerPtr firstBench = PlayerNumbered(2);
    const PlayerPtr secondBench = PlayerNumbered(3);
    RosterAreaQ queue(false);
    queue.Push(Reserve, reserve);
    queue.Push(Bench, firstBench);
    queue.Push(Bench, secondBench);

    std::vector<PlayerPtr> listed;
    for (const RosterAreaQEnumeratorType& element : queue.Elements()) {
        listed.push_back(element.Player);
    }
    EXPECT_EQ(listed, (std::vector{firstBench, secondBench, reserve}));

    std::vector<PlayerPtr> served;
    eRosterArea area = None;
    PlayerPtr player;
    while (queue.TryPop(area, player)) {
        served.push_back(player);
    }
    EXPECT_EQ(served, listed);
    // The call that ends the loop finds nothing and resets both outputs, so no stale player is
    // left in them.
    EXPECT_EQ(area, None);
    EXPECT_EQ(player, nullptr);
}

TEST(RosterAreaQ, AQueueFromLowToHighServesTheMinorsFirst) {
    const PlayerPtr starter = PlayerNumbered(1);
    const PlayerPtr rookie = PlayerNumbered(2);
    RosterAreaQ queue(true);
    queue.Push(Starter, starter);
    queue.Push(Minors, rookie);
    eRosterArea area = None;
    PlayerPtr player;
    ASSERT_TRUE(queue.TryPop(area, player));
    EXPECT_EQ(area, Minors);
    EXPECT_EQ(player, rookie);
    EXPECT_EQ(queue.Count(), 1);
}

TEST(RosterAreaQ, RemovingAPlayerEmptiesEveryAreaAndNamesTheLowest) {
    const PlayerPtr player = PlayerNumbered(4);
    RosterAreaQ queue(true);
    queue.Push(Starter, player);
    queue.Push(Reserve, player);
    queue.Push(Reserve, PlayerNumbered(5));
    // He waited under Starter and Reserve, and the lower of the two is the answer although Starter
    // was pushed first. The second call finds him nowhere and says None.
    EXPECT_EQ(queue.Remove(player->Id()), Reserve);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Remove(player->Id()), None);
}

}  // namespace
}  // namespace game
