/*
 * Drives the manager's state stream with small objects that record what they write and read.
 * WriteStream asks the registered objects in turn and fills a packet with a count byte followed by
 * records, and ReadStream hands each payload to the object whose type and number match the header.
 * The tests cover which objects a tick includes, what a refused payload does to the rest of its
 * packet, and how records without an object are stepped over. The stream belongs to the shared
 * manager, so each test removes its own objects at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "game/online/binary_stream.h"
#include "game/online/i_state_synced_object.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/state_sync_network_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A streamed object of two bytes, its header's number and a running count, that notes what it reads.
class CountingStreamedObject : public engine::Trackable, public IStateSyncedObject {
public:
    CountingStreamedObject(eStateSyncedObjectType type, int number, int skip)
        : _type(type), _number(number), _skip(skip) {}

    void SerializeNetworkView(BinaryWriter& writer) override {
        writer.WriteByte(static_cast<std::uint8_t>(_number));
        // The count goes up before it is written, so the first record carries 1; this byte tells
        // which write a payload came from.
        writer.WriteByte(static_cast<std::uint8_t>(++written));
    }
    void DeserializeNetworkView(BinaryReader& reader, int number) override {
        // Throws before anything is noted or taken from the reader, so a refused record leaves
        // both lists as they were.
        if (refusesWhatItReads) {
            throw std::out_of_range("a value that no match can hold");
        }
        readNumbers.push_back(number);
        // Takes exactly the two bytes that SerializeNetworkView wrote; any other number would put
        // the reader out of step with the next header.
        read.push_back(reader.ReadByte());
        read.push_back(reader.ReadByte());
    }
    bool StateSyncRequired() const override { return required; }
    eStateSyncedObjectType StateSyncedObjectType() const override { return _type; }
    int StateSyncedObjectNumber() const override { return _number; }
    int StateSyncSkipPerUpdate() const override { return _skip; }

    bool required = true;
    bool refusesWhatItReads = false;
    int written = 0;
    std::vector<int> readNumbers;
    std::vector<std::uint8_t> read;

private:
    eStateSyncedObjectType _type;
    int _number;
    int _skip;
};

/// The header bytes of a packet's records, given that every record carries two bytes.
std::vector<int> HeadersOf(const std::vector<std::uint8_t>& packet) {
    constexpr std::size_t kRecordSize = 3;
    std::vector<int> headers;
    // The first byte is the number of records. With three bytes to a record, the headers stand at
    // 1, 4, 7 and so on, and a count of 0 gives an empty list.
    for (std::size_t record = 0; record < packet[0]; ++record) {
        headers.push_back(packet[1 + record * kRecordSize]);
    }
    return headers;
}

using StateStream = EngineTest;

TEST_F(StateStream, WritesEachObjectAtOneTickOutOfItsSkipPlusOneAndOneThatComesBackAtOnce) {
    StateSyncNetworkView& stream = MultiplayerManager::Get().StateSyncNetworkView();
    using enum eStateSyncedObjectType;
    CountingStreamedObject ball(Vozazezi, 0, 0);
    CountingStreamedObject shortstop(Fielder, 5, 2);
    CountingStreamedObject runner(Runner, 1, 0);
    stream.AddStateSyncedObject(ball);
    stream.AddStateSyncedObject(shortstop);
    stream.AddStateSyncedObject(runner);
    // A header is the type times sixteen plus the number: 32 for the ball, 53 for the shortstop
    // and 65 for the runner.
    const int kBall = 2 * 16 + 0;
    const int kShortstop = 3 * 16 + 5;
    const int kRunner = 4 * 16 + 1;

    // Tick by tick: the runner drops out on the second tick and is back on the third.
    const std::vector<std::vector<int>> expected = {
        {kBall, kShortstop, kRunner}, {kBall}, {kBall, kRunner}, {kBall, kShortstop, kRunner}, {kBall, kRunner},
    };
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        SCOPED_TRACE(tick);
        // Set before the write, which must see the state of this tick. With a skip of 0 the runner
        // is back on the very tick he is required again.
        runner.required = tick != 1;
        std::vector<std::uint8_t> packet;
        stream.WriteStream(packet);
        // The size is the same however many records are inside, so a reader has to go by the count
        // and not by the length.
        EXPECT_EQ(packet.size(), StateSyncNetworkView::_kWorkBufferByteSize);
        EXPECT_EQ(HeadersOf(packet), expected[tick]);
    }
    // A skip of 2 means one tick in three: of ticks 0 to 4 he is written on 0 and 3.
    EXPECT_EQ(shortstop.written, 2);

    ball.required = false;
    shortstop.required = false;
    runner.required = false;
    std::vector<std::uint8_t> empty;
    stream.WriteStream(empty);
    EXPECT_EQ(empty.size(), StateSyncNetworkView::_kWorkBufferByteSize);
    EXPECT_EQ(empty[0], 0) << "no record, only the count";

    stream.RemoveStateSyncedObject(ball);
    stream.RemoveStateSyncedObject(shortstop);
    stream.RemoveStateSyncedObject(runner);
}

TEST_F(StateStream, APayloadThatCannotBeRightDropsTheRestOfItsPacketAndTheNextPacketIsReadAgain) {
    StateSyncNetworkView& stream = MultiplayerManager::Get().StateSyncNetworkView();
    using enum eStateSyncedObjectType;
    CountingStreamedObject first(Fielder, 7, 0);
    CountingStreamedObject broken(Runner, 3, 0);
    CountingStreamedObject last(Umpire, 2, 0);
    stream.AddStateSyncedObject(first);
    stream.AddStateSyncedObject(broken);
    stream.AddStateSyncedObject(last);
    std::vector<std::uint8_t> packet;
    // Every object is written for the first time, so the payloads are {7, 1}, {3, 1} and {2, 1},
    // in the order of registration.
    stream.WriteStream(packet);

    broken.refusesWhatItReads = true;
    stream.ReadStream(packet);
    EXPECT_EQ(first.readNumbers, std::vector<int>{7});
    EXPECT_EQ(first.read, (std::vector<std::uint8_t>{7, 1}));
    EXPECT_TRUE(last.read.empty()) << "after the refused record nothing is read";

    broken.refusesWhatItReads = false;
    // The same bytes once more. The first object takes them a second time, while the other two had
    // noted nothing yet, so their lists must hold exactly one payload.
    stream.ReadStream(packet);
    EXPECT_EQ(broken.read, (std::vector<std::uint8_t>{3, 1}));
    EXPECT_EQ(last.readNumbers, std::vector<int>{2});
    EXPECT_EQ(last.read, (std::vector<std::uint8_t>{2, 1}));

    stream.RemoveStateSyncedObject(first);
    stream.RemoveStateSyncedObject(broken);
    stream.RemoveStateSyncedObject(last);
}

TEST_F(StateStream, RecordsOfObjectsThisSideHasNotGotAreSkippedByTheirSizeSoTheNextOneIsReadInStep) {
    StateSyncNetworkView& stream = MultiplayerManager::Get().StateSyncNetworkView();
    CountingStreamedObject umpire(eStateSyncedObjectType::Umpire, 2, 0);
    stream.AddStateSyncedObject(umpire);
    // A ball of 33 bytes, a catcher of 21 and a right fielder of 20 that nothing here streams, then the umpire.
    constexpr std::uint8_t kFiller = 0x52;
    std::vector<std::uint8_t> packet(StateSyncNetworkView::_kWorkBufferByteSize, 0);
    std::size_t at = 0;
    packet[at++] = 4;
    for (const auto& [header, size] : {std::pair{0x20, 33}, std::pair{0x31, 21}, std::pair{0x38, 20}}) {
        packet[at++] = static_cast<std::uint8_t>(header);
        // The filler equals the umpire's header, 5 * 16 + 2. A skip of the wrong length would land
        // on a filler byte, take it for the umpire's record and hand him filler as payload.
        for (int byte = 0; byte < size; ++byte) {
            packet[at++] = kFiller;
        }
    }
    // The umpire's header stands at index 78: the count, then 1 + 33, 1 + 21 and 1 + 20 bytes.
    packet[at++] = 0x52;
    packet[at++] = 9;
    packet[at++] = 4;

    stream.ReadStream(packet);
    EXPECT_EQ(umpire.readNumbers, std::vector<int>{2});
    EXPECT_EQ(umpire.read, (std::vector<std::uint8_t>{9, 4}));
    stream.RemoveStateSyncedObject(umpire);
}

}  // namespace
}  // namespace game
