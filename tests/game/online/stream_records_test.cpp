/*
 * Checks the byte layout of the records that two devices exchange. Samples of each registered kind
 * are written, read back and written again, then cut short at every length. Further tests fix the
 * exact bytes of packed fields, the limits that values are held to, and the values a read must
 * refuse with std::out_of_range. The last test sends whole packets through the manager's input
 * view to prove that the record after an unclaimed one is still found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ball/ball_stream_record.h"
#include "game/camera/camera_stream_record.h"
#include "game/characters/figures/player_stream_record.h"
#include "game/fielding/fielder_stream_record.h"
#include "game/fielding/movement/agent_stream_record.h"
#include "game/input/input_utils.h"
#include "game/match/match_stream_record.h"
#include "game/online/float_compression.h"
#include "game/online/input_stream_record.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/network_input.h"
#include "game/online/state_sync_network_view.h"
#include "game/online/stream_fields.h"
#include "game/online/stream_record_kinds.h"
#include "game/running/runner_stream_record.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class Record>
Bytes Written(const Record& record) {
    BinaryWriter writer;
    WriteStreamRecord(writer, record);
    return writer.Bytes();
}

/// A record of one kind that the devices stream, as a match fills it.
struct Sample {
    // Matched against the registered names. Several samples may share a kind, as the fielder and
    // the catcher do, and the name then tells them apart in a failure.
    std::string_view kind;
    std::string name;
    std::function<Bytes()> write;
    // Reads a record from the bytes and writes it again, letting an exception from the read
    // through. The two functions hide the record's type, so samples of different types fit in one
    // list.
    std::function<Bytes(std::span<const std::uint8_t>)> readAndWrite;
};

/// `received` is what the receiver knows before it reads, such as whether a fielder is the catcher.
template <class Record>
Sample SampleOf(std::string name, Record record, Record received = {}) {
    // Both functions hold copies of the records, so a sample stays usable after the arguments are
    // gone.
    return {Record::kStreamName, std::move(name), [record] { return Written(record); },
            [received](std::span<const std::uint8_t> bytes) {
                BinaryReader reader(bytes);
                return Written(ReadStreamRecord(reader, received));
            }};
}

const PlayerStreamRecord kPlayer{.position = {12.5f, 0.0f, -40.25f}, .yaw = 135.0f, .runningSpeed = 0.75f};
const AgentStreamRecord kAgent{.direction = {0.6f, 0.0f, -0.8f}, .speed = 6.5f, .maxSpeed = 8.25f};

std::vector<Sample> Samples() {
    return {
        SampleOf("match", MatchStreamRecord{.awayBatter = 8,
                                            .homeBatter = 3,
                                            .deadBall = eDeadBallType::GroundRuleDouble,
                                            .state = eBallGameState::BetweenHalfInning,
                                            .waitsForReply = true}),
        SampleOf("camera", CameraStreamRecord{.isThirdBaseCameraOn = true, .mode = 5}),
        SampleOf("ball", BallStreamRecord{.position = {30.0f, 12.75f, 55.5f},
                                          .batVelocity = {20.0f, 15.0f, 40.0f},
                                          .meshTurn = {10.0f, -170.0f, 45.0f},
                                          .scale = 1.5f,
                                          .meshScale = 2.0f,
                                          .shadowScale = 0.75f,
                                          .outside = true,
                                          .ownerPosition = 4,
                                          .ownerHand = 1}),
        SampleOf("player", kPlayer),
        SampleOf("agent", kAgent),
        SampleOf("fielder", FielderStreamRecord{.idleBlend = 0.5f}),
        SampleOf("catcher", FielderStreamRecord{.isCatcher = true, .idleBlend = 1.0f, .catchSide = -1},
                 FielderStreamRecord{.isCatcher = true}),
        SampleOf("runner",
                 RunnerStreamRecord{
                     .hasGloves = true, .base = eBaseType::ke_SecondBase, .state = Runner::eActiveState::Active}),
        SampleOf("input", InputStreamRecord{.device = 1,
                                            .axes = {-1.0f, 0.5f, 0.0f, 1.0f},
                                            .buttons = {true, false, false, true, false, false, false, false, false,
                                                        false, false, false, false, true},
                                            .scheme = eFielderControlScheme::Classic}),
    };
}

TEST(StreamRecords, ReadBackToTheirOwnBytesAndRefuseEveryShorterPacket) {
    const std::vector<Sample> samples = Samples();
    // Goes by the registry and not by the samples, so a newly registered kind fails here until
    // Samples() has an entry for it.
    for (const std::string_view kind : StreamRecordKinds::Names()) {
        SCOPED_TRACE(kind);
        const auto ofKind = [&](const Sample& sample) { return sample.kind == kind; };
        EXPECT_TRUE(std::ranges::any_of(samples, ofKind)) << "no sample of the kind";
        for (const Sample& sample : samples | std::views::filter(ofKind)) {
            SCOPED_TRACE(sample.name);
            const Bytes bytes = sample.write();
            // Bytes are compared and not fields, because packing a float into a byte or a short
            // loses precision. A mismatch ends the test, since cutting such bytes short would
            // prove little.
            ASSERT_EQ(sample.readAndWrite(bytes), bytes);
            // Runs from the empty packet to one byte too few; the full length was read just above.
            for (std::size_t length = 0; length < bytes.size(); ++length) {
                // Each shorter packet a buffer of its own.
                const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
                EXPECT_THROW(sample.readAndWrite(cut), std::out_of_range) << length;
            }
        }
    }
    // The other direction: the loop above passes silently over a sample whose kind is not
    // registered.
    const std::vector<std::string_view> kinds = StreamRecordKinds::Names();
    for (const Sample& sample : samples) {
        EXPECT_NE(std::ranges::find(kinds, sample.kind), kinds.end()) << sample.kind << " is not registered";
    }
}

// The expected bytes follow from the fields' places. Home batter 3 starts at bit 5, so the first
// match byte is 8 + 3 * 32 = 0x68. The runner is 1 for the gloves, 2 * 4 for second base and 2 *
// 32 for the state, 0x49 together. The camera is 2 + 5 * 4 = 0x16. In the input the device takes
// four bytes, each axis one, and the fourteen buttons share a short whose bit 13 is the first
// button, hence 0x00, 0x20.
TEST(StreamRecords, PackTheirSmallFieldsWhereTheOtherDeviceLooksForThem) {
    // Lowest bits first: the batters, the dead ball counted from 1, the state, the wait for a reply.
    EXPECT_EQ(Written(MatchStreamRecord{.awayBatter = 8,
                                        .homeBatter = 3,
                                        .deadBall = eDeadBallType::GroundRuleDouble,
                                        .state = eBallGameState::BetweenHalfInning,
                                        .waitsForReply = true}),
              (Bytes{0x68, 0xAC, 0x04, 0x00}));
    // Gloves, batter, the base counted from 1, the state.
    EXPECT_EQ(Written(RunnerStreamRecord{
                  .hasGloves = true, .base = eBaseType::ke_SecondBase, .state = Runner::eActiveState::Active}),
              (Bytes{0x49}));
    // The third base's camera, the first base's, the shot.
    EXPECT_EQ(Written(CameraStreamRecord{.isFirstBaseCameraOn = true, .mode = 5}), (Bytes{0x16}));
    // The device, the axes, the first button in the highest bit, the scheme.
    EXPECT_EQ(Written(InputStreamRecord{
                  .device = 1, .axes = {-1.0f}, .buttons = {true}, .scheme = eFielderControlScheme::Classic}),
              (Bytes{1, 0, 0, 0, 0x81, 0, 0, 0, 0x00, 0x20, 0}));
}

// A figure's record: three coordinates and the yaw in shorts, the legs' speed in a byte, all held to their ranges.
TEST(StreamRecords, HoldAFiguresPlaceAndSpeedToTheirRangesAndKeepAYawNearAFullTurn) {
    const PlayerStreamRecord far{.position = {300.0f, -1.0f, 0.5f}, .yaw = 359.9f, .runningSpeed = 1.5f};
    // Shorts go low byte first. The x of 300 is held to 256 and becomes 32767, -1 becomes -128
    // (0xFF80) and 0.5 becomes 64. The yaw is 359.9 / 360 * 32767, rounded to 32758 (0x7FF6), and
    // the speed is held to 1, which is 127.
    EXPECT_EQ(Written(far), (Bytes{0xFF, 0x7F, 0x80, 0xFF, 0x40, 0x00, 0xF6, 0x7F, 0x7F}));
    const Bytes bytes = Written(far);
    BinaryReader reader(bytes);
    const auto read = ReadStreamRecord<PlayerStreamRecord>(reader);
    EXPECT_FLOAT_EQ(read.position.x, 256.0f);
    // One step of the yaw is 360 / 32767, about 0.011 degrees, so rounding to the nearest step
    // stays within this tolerance.
    EXPECT_NEAR(read.yaw, 359.9f, 0.01f);
    EXPECT_FLOAT_EQ(read.runningSpeed, 1.0f);
}

// Tells whether reading the bytes throws std::out_of_range; another exception would escape and
// fail the test. A packet that is too short throws the same type, so the bytes passed in must have
// the record's full length for the answer to be about a value.
template <class Record>
bool Refuses(const Bytes& bytes) {
    BinaryReader reader(bytes);
    try {
        ReadStreamRecord<Record>(reader);
    } catch (const std::out_of_range&) {
        return true;
    }
    return false;
}

// The observer learns only whether a fielder stands in his resting pose or in another: every other one arrives as the
// first of them. The catcher's glove side follows as a byte of its own, and only for him.
TEST(StreamRecords, AFieldersIdlePoseArrivesAsRestingOrTheFirstOtherAndOnlyTheCatcherSaysHisGloveSide) {
    struct Case {
        float idle;
        std::uint8_t sent;
        float received;
    };
    for (const Case& c : {Case{0.0f, 0x00, 0.0f}, Case{1.0f, 0x7F, 1.0f}, Case{3.0f, 0x7F, 1.0f}}) {
        const Bytes bytes = Written(FielderStreamRecord{.idleBlend = c.idle});
        EXPECT_EQ(bytes, Bytes{c.sent}) << c.idle;
        BinaryReader reader(bytes);
        // The cast cuts off the fraction, so a pose that came back even slightly below 1 would
        // count as 0 and fail.
        EXPECT_EQ(static_cast<int>(ReadStreamRecord(reader, FielderStreamRecord{}).idleBlend), c.received) << c.idle;
    }
    // The side -1 is sent as 0xFF. The record has no bit that says he is the catcher, so the
    // reader must know it beforehand to expect the second byte.
    EXPECT_EQ(Written(FielderStreamRecord{.isCatcher = true, .idleBlend = 0.0f, .catchSide = -1}), (Bytes{0x00, 0xFF}));
    EXPECT_EQ(Written(FielderStreamRecord{.idleBlend = 0.0f, .catchSide = -1}), (Bytes{0x00}));
}

TEST(StreamRecords, RefuseWhatNoMatchCanHold) {
    // Both batters are at 8, the highest index allowed: the home batter's bits run on into the
    // second byte, whose lowest bit counts 8.
    EXPECT_FALSE(Refuses<MatchStreamRecord>({0x08, 0x0D, 0x08, 0x00}));
    EXPECT_TRUE(Refuses<MatchStreamRecord>({0x09, 0x00, 0x00, 0x00})) << "a tenth batter away";
    EXPECT_TRUE(Refuses<MatchStreamRecord>({0x20, 0x01, 0x00, 0x00})) << "a tenth batter at home";
    // The dead ball starts at bit 2 of the second byte: 0x14 / 4 = 5, one more than is allowed.
    EXPECT_TRUE(Refuses<MatchStreamRecord>({0x00, 0x14, 0x00, 0x00})) << "a dead ball past a hit batter";
    // The state crosses a byte border: 0x60 gives 3 and the lowest bit of the next byte adds 8,
    // which makes 11.
    EXPECT_TRUE(Refuses<MatchStreamRecord>({0x00, 0x60, 0x01, 0x00})) << "a state past the end";

    // The highest values that pass: 4 * 32 for the state and 4 * 4 for the base make 0x90. The
    // next two lines raise each of them to 5 on its own.
    EXPECT_FALSE(Refuses<RunnerStreamRecord>({0x90}));
    EXPECT_TRUE(Refuses<RunnerStreamRecord>({0x14})) << "a base past home";
    EXPECT_TRUE(Refuses<RunnerStreamRecord>({0xA0})) << "a state past retired";

    // A valid record with the last scheme, 2. Each copy below changes a single byte, so the
    // refusal can only come from that byte.
    const Bytes input = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_FALSE(Refuses<InputStreamRecord>(input));
    Bytes device = input;
    device[0] = 4;
    EXPECT_TRUE(Refuses<InputStreamRecord>(device)) << "the network's own device";
    Bytes scheme = input;
    scheme.back() = 3;
    EXPECT_TRUE(Refuses<InputStreamRecord>(scheme)) << "a scheme past the last";
}

/// A header byte: the kind of object, then its number.
std::uint8_t Header(eStateSyncedObjectType type, int number) {
    constexpr int kNumbersPerType = 16;
    return static_cast<std::uint8_t>(static_cast<int>(type) * kNumbersPerType + number);
}

// Joins the records' bytes in the order of the arguments, which the comma fold guarantees. Without
// arguments the payload is empty, as for the umpire.
template <class... Records>
Bytes Payload(const Records&... records) {
    Bytes bytes;
    (
        [&] {
            const Bytes each = Written(records);
            bytes.insert(bytes.end(), each.begin(), each.end());
        }(),
        ...);
    return bytes;
}

using StreamedRecords = EngineTest;

TEST_F(StreamedRecords, OfAFigureTheObserverLacksAreSteppedOverWholeSoThatTheNextOneIsRead) {
    MultiplayerManager& manager = MultiplayerManager::Get();
    RunFrames(1);
    using enum eStateSyncedObjectType;
    // A figure's payload is the player's record, the agent's and then its own. Fielder 1 is the
    // catcher and one byte longer than fielder 6, so the length to step over depends on the number
    // as well as the type.
    const std::vector<std::pair<std::uint8_t, Bytes>> records = {
        {Header(BallGameModel, 0), Payload(MatchStreamRecord{.awayBatter = 2})},
        {Header(Camera, 0), Payload(CameraStreamRecord{.mode = 3})},
        {Header(Vozazezi, 0), Payload(BallStreamRecord{.outside = true})},
        {Header(Fielder, 6), Payload(kPlayer, kAgent, FielderStreamRecord{.idleBlend = 0.25f})},
        {Header(Fielder, 1), Payload(kPlayer, kAgent, FielderStreamRecord{.isCatcher = true, .catchSide = 1})},
        {Header(Runner, 2), Payload(kPlayer, kAgent, RunnerStreamRecord{.isBatting = true})},
        {Header(Umpire, 0), Payload()},
    };
    // Received input is looked up under device 4, although the record below names device 1.
    const std::string stick = InputUtils::GetInputName(InputUtils::eInput::AnalogHorizontal, 4);
    float push = 0.0f;
    for (const auto& [header, payload] : records) {
        SCOPED_TRACE(header);
        // A new value each round, so an axis left over from the round before cannot pass for the
        // one just sent.
        push += 0.1f;
        // Two records: the one to step over, then the input that shows whether the reader landed
        // on the right byte.
        Bytes packet = {2, header};
        packet.insert(packet.end(), payload.begin(), payload.end());
        packet.push_back(Header(Input, 0));
        const Bytes input = Written(InputStreamRecord{.device = 1, .axes = {push}});
        packet.insert(packet.end(), input.begin(), input.end());

        manager.InputSyncNetworkView().ReadStream(packet);
        // The expected value takes the same way through a byte as the sent one, so the two can be
        // compared exactly.
        EXPECT_EQ(manager.NetworkInput().GetAxis(stick),
                  FloatCompression::ByteToFloat(FloatCompression::FloatToByte(push, 1), 1));
    }
}

}  // namespace
}  // namespace game
