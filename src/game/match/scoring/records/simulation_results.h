/*
 * Holds the counters of batting, pitching and fielding as plain integers in a fixed array inside
 * the object, so a set needs no heap memory for them. The base class keeps the storage, the bounds
 * check and the saving, while each derived class supplies an enum whose values are the array
 * indexes and passes its Count to the base. The named getters and the increases end in the same
 * checked access, and averages and innings are computed from those getters without being stored.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/data/players/player_attributes.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class AtBat;

/// A set of counters of one player or one side in one game. The counters lie in the set itself: every line of a
/// lineup card has two sets, and a card is made for each club in every simulated game.
class SimulationResults : public IBufferSerializable {
public:
    void SerializeToBuffer(IBufferSerializer& serializer) const override;

protected:
    /// As many as the largest set has.
    static constexpr int kMostCounters = 14;

    /// Throws `std::length_error` for more than `kMostCounters` counters, or fewer than none.
    explicit SimulationResults(int statsCount);
    /// Fails unless the stored set has `statsCount` counters.
    SimulationResults(int statsCount, IBufferDeserializer& deserializer);

    // Adds counter by counter into this set, over as many as the shorter of the two has. The
    // public Add methods take their own type, so both sides have the same count and the same
    // meaning at each index.
    void AddAll(const SimulationResults& other);
    // The amount is not checked, so a negative one lowers the counter.
    void Increase(int statIndex, int qty) { Counter(statIndex) += qty; }
    int Get(int statIndex) const { return Counters()[Checked(statIndex)]; }

private:
    /// Throws `std::out_of_range` for an index past the set's counters.
    std::size_t Checked(int statIndex) const;
    int& Counter(int statIndex) { return _counters[Checked(statIndex)]; }
    std::span<const int> Counters() const { return {_counters.data(), _count}; }

    // Zeroed at construction, so a new set starts from nothing and the slots past _count stay 0.
    std::array<int, kMostCounters> _counters{};
    // Comes from the constructor and lies between 0 and kMostCounters; adding and increasing leave
    // it alone.
    std::size_t _count = 0;
};

/// A batting line.
class BattingResults : public SimulationResults {
public:
    static constexpr std::string_view kTypeName = "Game.BattingResults";

    // Each value is both the index in the array and the place in the saved list. Reordering would
    // give stored numbers another meaning, and a new entry changes Count, so that sets stored
    // before would be refused on reading.
    enum class CumulativeStats {
        None = -1,
        AtBat,
        Hit,
        Double,
        Triple,
        Homerun,
        Run,
        RunBattedIn,
        StrikeOut,
        Walk,
        HitByPitch,
        StolenBase,
        Count
    };

    // Stops the build when the enum outgrows the array, so that the constructor cannot fail for
    // this type at run time.
    static_assert(static_cast<int>(CumulativeStats::Count) <= kMostCounters);

    BattingResults() : SimulationResults(static_cast<int>(CumulativeStats::Count)) {}
    explicit BattingResults(IBufferDeserializer& deserializer)
        : SimulationResults(static_cast<int>(CumulativeStats::Count), deserializer) {}

    void Add(const BattingResults& other) { AddAll(other); }
    // None (-1) and Count (11) are no counters; passing either throws std::out_of_range.
    void IncreaseStat(CumulativeStats stat, int qty) { Increase(static_cast<int>(stat), qty); }
    int GetCumulativeStat(CumulativeStats stat) const { return Get(static_cast<int>(stat)); }

    int AtBats() const { return GetCumulativeStat(CumulativeStats::AtBat); }
    int Hits() const { return GetCumulativeStat(CumulativeStats::Hit); }
    int Doubles() const { return GetCumulativeStat(CumulativeStats::Double); }
    int Triples() const { return GetCumulativeStat(CumulativeStats::Triple); }
    int Homeruns() const { return GetCumulativeStat(CumulativeStats::Homerun); }
    int Runs() const { return GetCumulativeStat(CumulativeStats::Run); }
    int RunsBattedIn() const { return GetCumulativeStat(CumulativeStats::RunBattedIn); }
    int StrikeOuts() const { return GetCumulativeStat(CumulativeStats::StrikeOut); }
    int Walks() const { return GetCumulativeStat(CumulativeStats::Walk); }
    int HitByPitch() const { return GetCumulativeStat(CumulativeStats::HitByPitch); }
    int StolenBases() const { return GetCumulativeStat(CumulativeStats::StolenBase); }
    float BattingAverage() const;
};

/// A pitching line. It counts outs; innings are derived.
class PitchingResults : public SimulationResults {
public:
    static constexpr std::string_view kTypeName = "Game.PitchingResults";
    static constexpr int kEarnedRunAverageInningCount = 9;

    // These 14 counters fill the array completely, so one more also needs a larger kMostCounters.
    // The order is that of the saved list, as for batting.
    enum class CumulativeStats {
        None = -1,
        Out,
        Win,
        Loss,
        BlownSave,
        Save,
        Run,
        EarnedRun,
        Hit,
        Double,
        Triple,
        Homerun,
        StrikeOut,
        Walk,
        HitByPitch,
        Count
    };

    static_assert(static_cast<int>(CumulativeStats::Count) <= kMostCounters);

    PitchingResults() : SimulationResults(static_cast<int>(CumulativeStats::Count)) {}
    explicit PitchingResults(IBufferDeserializer& deserializer)
        : SimulationResults(static_cast<int>(CumulativeStats::Count), deserializer) {}

    void Add(const PitchingResults& other) { AddAll(other); }
    void IncreaseStat(CumulativeStats stat, int qty) { Increase(static_cast<int>(stat), qty); }
    int GetCumulativeStat(CumulativeStats stat) const { return Get(static_cast<int>(stat)); }

    int Outs() const { return GetCumulativeStat(CumulativeStats::Out); }
    int Wins() const { return GetCumulativeStat(CumulativeStats::Win); }
    int Losses() const { return GetCumulativeStat(CumulativeStats::Loss); }
    int BlownSaves() const { return GetCumulativeStat(CumulativeStats::BlownSave); }
    int Saves() const { return GetCumulativeStat(CumulativeStats::Save); }
    int Runs() const { return GetCumulativeStat(CumulativeStats::Run); }
    int EarnedRuns() const { return GetCumulativeStat(CumulativeStats::EarnedRun); }
    int Hits() const { return GetCumulativeStat(CumulativeStats::Hit); }
    int Doubles() const { return GetCumulativeStat(CumulativeStats::Double); }
    int Triples() const { return GetCumulativeStat(CumulativeStats::Triple); }
    int Homeruns() const { return GetCumulativeStat(CumulativeStats::Homerun); }
    int StrikeOuts() const { return GetCumulativeStat(CumulativeStats::StrikeOut); }
    int Walks() const { return GetCumulativeStat(CumulativeStats::Walk); }
    int HitByPitch() const { return GetCumulativeStat(CumulativeStats::HitByPitch); }

    // Twenty outs give 6 complete innings here, 2 thirds from the next method and about 6.67 from
    // InningsPitched.
    int CompleteInningsPitched() const { return Outs() / 3; }
    int IncompleteInningPitchedThirds() const { return Outs() % 3; }
    // The float divisor keeps the thirds that an integer division would drop. EarnedRunAverage
    // divides by this result and therefore deals with zero outs first.
    float InningsPitched() const { return static_cast<float>(Outs()) / 3.0f; }
    /// Infinite after an earned run without an out.
    float EarnedRunAverage() const;
};

// A fielding line with errors as its one counter. It shares the checked array and the saving with
// the other lines, so its stored list must hold exactly one number.
class FieldingResults : public SimulationResults {
public:
    static constexpr std::string_view kTypeName = "Game.FieldingResults";

    enum class CumulativeStats { None = -1, Error, Count };

    static_assert(static_cast<int>(CumulativeStats::Count) <= kMostCounters);

    FieldingResults() : SimulationResults(static_cast<int>(CumulativeStats::Count)) {}
    explicit FieldingResults(IBufferDeserializer& deserializer)
        : SimulationResults(static_cast<int>(CumulativeStats::Count), deserializer) {}

    void Add(const FieldingResults& other) { AddAll(other); }
    void IncreaseStat(CumulativeStats stat, int qty) { Increase(static_cast<int>(stat), qty); }

    int Errors() const { return Get(static_cast<int>(CumulativeStats::Error)); }
};

}  // namespace game
