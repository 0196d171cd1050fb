#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/match/scoring/records/simulation_results.h"
#include "game/save/format/buffer_deserializer.h"
#include "game/save/format/buffer_exceptions.h"
#include "game/save/format/buffer_serializer.h"
#include "game/save/format/four_cc.h"
#include "game/save/format/version.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// The fields of a set, written at the top of a buffer of their own.
template <typename Counters>
Bytes Stored(const Counters& counters) {
    Bytes buffer(256);
    BufferSerializer writer(buffer, Version());
    counters.SerializeToBuffer(writer);
    writer.CloseBuffer();
    return buffer;
}

PitchingResults PitchingLine(int outs, int earnedRuns) {
    PitchingResults line;
    line.IncreaseStat(PitchingResults::CumulativeStats::Out, outs);
    line.IncreaseStat(PitchingResults::CumulativeStats::EarnedRun, earnedRuns);
    return line;
}

// Innings are counted in outs; an earned run before the first out makes the average infinite, none makes it 0.
TEST(ResultCounters, APitchersInningsAndEarnedRunAverageComeFromHisOuts) {
    struct Case {
        int outs;
        int earnedRuns;
        int completeInnings;
        int thirds;
        float innings;
        float earnedRunAverage;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0.0f, 0.0f},
        {0, 2, 0, 0, 0.0f, std::numeric_limits<float>::infinity()},
        {7, 2, 2, 1, 7.0f / 3.0f, 2.0f / (7.0f / 3.0f) * 9.0f},
        {27, 3, 9, 0, 9.0f, 3.0f},
        {2, 0, 0, 2, 2.0f / 3.0f, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.outs << " outs, " << test.earnedRuns << " earned runs");
        const PitchingResults line = PitchingLine(test.outs, test.earnedRuns);
        EXPECT_EQ(line.CompleteInningsPitched(), test.completeInnings);
        EXPECT_EQ(line.IncompleteInningPitchedThirds(), test.thirds);
        EXPECT_FLOAT_EQ(line.InningsPitched(), test.innings);
        EXPECT_FLOAT_EQ(line.EarnedRunAverage(), test.earnedRunAverage);
    }
    EXPECT_NEAR(PitchingLine(7, 2).EarnedRunAverage(), 7.714f, 0.001f);
}

TEST(ResultCounters, ABattingAverageWithoutAnAtBatIsNought) {
    BattingResults line;
    EXPECT_EQ(line.BattingAverage(), 0.0f);
    line.IncreaseStat(BattingResults::CumulativeStats::AtBat, 4);
    line.IncreaseStat(BattingResults::CumulativeStats::Hit, 3);
    EXPECT_FLOAT_EQ(line.BattingAverage(), 0.75f);
}

// A side's totals are its lines added up: only the receiving line grows.
TEST(ResultCounters, AddingALineSumsEachCounterAndLeavesTheOtherAsItWas) {
    using enum BattingResults::CumulativeStats;
    BattingResults total;
    total.IncreaseStat(Hit, 1);
    total.IncreaseStat(StolenBase, 2);
    BattingResults other;
    other.IncreaseStat(Hit, 2);
    other.IncreaseStat(AtBat, 4);
    other.IncreaseStat(StolenBase, 1);

    total.Add(other);
    EXPECT_EQ(total.Hits(), 3);
    EXPECT_EQ(total.AtBats(), 4);
    EXPECT_EQ(total.StolenBases(), 3);
    EXPECT_EQ(total.Walks(), 0);
    EXPECT_EQ(other.Hits(), 2);
    EXPECT_EQ(other.StolenBases(), 1);
}

// The file holds the number of counters under "a" and counter i under "b" plus i; the set reads back whole.
TEST(ResultCounters, AStoredSetHoldsItsCountAndEachCounterUnderItsOwnId) {
    static_assert("a"_id == 0x840000);
    BattingResults line;
    for (int stat = 0; stat < static_cast<int>(BattingResults::CumulativeStats::Count); ++stat) {
        line.IncreaseStat(BattingResults::CumulativeStats{stat}, 10 + stat);
    }
    const Bytes bytes = Stored(line);
    BufferDeserializer fields(bytes);
    EXPECT_EQ(fields.ReadInt32("a"_id), 11);
    EXPECT_EQ(fields.ReadInt32("b"_id), 10);
    EXPECT_EQ(fields.ReadInt32("b"_id + 10), 20);
    EXPECT_FALSE(fields.HasField("b"_id + 11));

    BufferDeserializer reader(bytes);
    const BattingResults read(reader);
    EXPECT_EQ(read.AtBats(), 10);
    EXPECT_EQ(read.HitByPitch(), 19);
    EXPECT_EQ(read.StolenBases(), 20);

    const Bytes pitching = Stored(PitchingResults());
    BufferDeserializer pitchingFields(pitching);
    EXPECT_EQ(pitchingFields.ReadInt32("a"_id), 14);
    EXPECT_EQ(pitchingFields.ReadInt32("b"_id + 13), 0);
}

// The game writes whole sets only; a set of another length would put counters where the kind has none.
TEST(ResultCounters, AStoredSetOfAnotherLengthIsRefused) {
    const Bytes fielding = Stored(FieldingResults());
    BufferDeserializer reader(fielding);
    EXPECT_THROW(BattingResults{reader}, BufferCorruptedException);
}

}  // namespace
}  // namespace game
