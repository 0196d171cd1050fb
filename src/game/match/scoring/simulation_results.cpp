/*
 * Reads, writes and adds up counter sets kept in a list, and derives the batting and earned run
 * averages from them.
 */
#include "game/match/scoring/simulation_results.h"

#include <algorithm>
#include <limits>

#include "game/save/format/buffer_serializable.h"

namespace game {

SimulationResults::SimulationResults(int statsCount, IBufferDeserializer& deserializer)
    : _cumulativeStats(deserializer.ReadList<int>("a"_id, "b"_id)) {
    // The list takes its length from the stored data, so it is compared with the count that the
    // caller expects.
    if (std::ssize(_cumulativeStats) != statsCount) {
        IBufferDeserializer::ThrowCorrupt("Wrong number of counters", "a"_id);
    }
}

void SimulationResults::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.WriteList("a"_id, "b"_id, _cumulativeStats);
}

void SimulationResults::AddAll(const SimulationResults& other) {
    // Adds in place and stops at the end of the shorter list, so neither list is resized.
    std::ranges::transform(_cumulativeStats, other._cumulativeStats, _cumulativeStats.begin(), std::plus<>());
}

float BattingResults::BattingAverage() const {
    return AtBats() == 0 ? 0.0f : static_cast<float>(Hits()) / static_cast<float>(AtBats());
}

float PitchingResults::EarnedRunAverage() const {
    // Keeps the division below from having zero innings as its divisor.
    if (Outs() == 0) {
        return EarnedRuns() > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return static_cast<float>(EarnedRuns()) / InningsPitched() * kEarnedRunAverageInningCount;
}

}  // namespace game
