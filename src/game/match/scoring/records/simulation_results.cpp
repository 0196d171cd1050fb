#include "game/match/scoring/records/simulation_results.h"

#include <algorithm>
#include <limits>

#include "game/save/format/buffer_serializable.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

/// The fields of a player's counters of a game in the order of the file, for writing (const) and reading alike.
template <typename Counters, typename Fields>
void ListSimulationResultsFields(Counters& counters, Fields& fields) {
    fields.List("a"_id, "b"_id, counters);
}

}  // namespace

SimulationResults::SimulationResults(int statsCount, IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListSimulationResultsFields(_cumulativeStats, fields);
    if (std::ssize(_cumulativeStats) != statsCount) {
        IBufferDeserializer::ThrowCorrupt("Wrong number of counters", "a"_id);
    }
}

void SimulationResults::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListSimulationResultsFields(_cumulativeStats, fields);
}

void SimulationResults::AddAll(const SimulationResults& other) {
    std::ranges::transform(_cumulativeStats, other._cumulativeStats, _cumulativeStats.begin(), std::plus<>());
}

float BattingResults::BattingAverage() const {
    return AtBats() == 0 ? 0.0f : static_cast<float>(Hits()) / static_cast<float>(AtBats());
}

float PitchingResults::EarnedRunAverage() const {
    if (Outs() == 0) {
        return EarnedRuns() > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return static_cast<float>(EarnedRuns()) / InningsPitched() * kEarnedRunAverageInningCount;
}

const bool kSimulationResultsSaved = SavedRecordKinds::Add<BattingResults, PitchingResults, FieldingResults>();

}  // namespace game
