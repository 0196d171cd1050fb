/*
 * Implements the checks, the saving and the arithmetic of the fixed-size counter sets. Writing and
 * reading go through one shared field list, so a stored set comes back in the order it was
 * written, and reading verifies the count before it fills the array. Access by index passes one
 * bounds check, and the two averages are worked out from the counters on request.
 */
#include "game/match/scoring/records/simulation_results.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

/// The fields of a player's counters of a game in the order of the file, for writing (const) and reading alike.
template <typename Counters, typename Fields>
void ListSimulationResultsFields(Counters& counters, Fields& fields) {
    // The writer passes a const span and the reader a vector to fill, so a key changed here
    // changes both directions at once.
    fields.List("a"_id, "b"_id, counters);
}

}  // namespace

SimulationResults::SimulationResults(int statsCount) : _count(static_cast<std::size_t>(statsCount)) {
    if (statsCount < 0 || statsCount > kMostCounters) {
        throw std::length_error("a set of counters holds at most " + std::to_string(kMostCounters));
    }
}

SimulationResults::SimulationResults(int statsCount, IBufferDeserializer& reader) {
    FieldReader fields(reader);
    std::vector<int> stored;
    ListSimulationResultsFields(stored, fields);
    // The length comes from the stored data, so it is checked before the copy into an array that
    // has no room past kMostCounters.
    if (std::ssize(stored) != statsCount || std::ssize(stored) > kMostCounters) {
        IBufferDeserializer::ThrowCorrupt("Wrong number of counters", "a"_id);
    }
    std::ranges::copy(stored, _counters.begin());
    _count = stored.size();
}

void SimulationResults::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    const std::span<const int> counters = Counters();
    ListSimulationResultsFields(counters, fields);
}

std::size_t SimulationResults::Checked(int statIndex) const {
    const auto index = static_cast<std::size_t>(statIndex);
    // A negative index turns into a huge unsigned number, so this one comparison also refuses
    // None, which is -1.
    if (index >= _count) {
        throw std::out_of_range("no counter " + std::to_string(statIndex));
    }
    return index;
}

void SimulationResults::AddAll(const SimulationResults& other) {
    const std::span<const int> added = other.Counters();
    std::ranges::transform(Counters(), added, _counters.begin(), std::plus<>());
}

float BattingResults::BattingAverage() const {
    return AtBats() == 0 ? 0.0f : static_cast<float>(Hits()) / static_cast<float>(AtBats());
}

float PitchingResults::EarnedRunAverage() const {
    // Without outs the division below would be by zero; with no earned runs either, the result is
    // 0 and not a NaN.
    if (Outs() == 0) {
        return EarnedRuns() > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    // Three earned runs in 18 outs are 3 / 6 * 9 = 4.5.
    return static_cast<float>(EarnedRuns()) / InningsPitched() * kEarnedRunAverageInningCount;
}

const bool kSimulationResultsSaved = SavedRecordKinds::Add<BattingResults, PitchingResults, FieldingResults>();

}  // namespace game
