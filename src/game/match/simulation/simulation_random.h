#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/data/enum.h"

namespace game {

class AtBat;

ENGINE_ENUM(SimulationLevel, Game, Inning, AtBat, Pitch, Count);

/// The match's random source: one generator for the physics of play, and a stack of generators whose seeds derive from
/// one another. It also seeds the engine's streams, so that one seed fixes the whole match.
class SimulationRandom {
public:
    /// Knuth's subtractive generator. A seed gives the same sequence on every machine.
    class Random {
    public:
        Random();
        explicit Random(int seed);

        /// In [0, 1).
        double Sample();
        double NextDouble() { return Sample(); }
        int Next();
        int Next(int maxValue);
        int Next(int minValue, int maxValue);
        void NextBytes(std::span<std::uint8_t> buffer);

    private:
        std::array<std::int32_t, 56> _seedArray{};  // element 0 is not used
        int _inext = 0;
        int _inextp = 31;
    };

    explicit SimulationRandom(int initialSeed);

    /// From the match's own generator, in [0, 1).
    float NextGlobalFloat();
    /// From the engine's gameplay stream, in [0, 1].
    float NextFloat();

    /// Draws new seeds for `level`, which is not `Game`, and the levels below it.
    void Next(SimulationLevel level);
    /// Starts `level` again from its seed.
    void Reset(SimulationLevel level);
    int Seed(SimulationLevel level) const { return _seeds.at(static_cast<std::size_t>(level)); }

private:
    void FillLevels();
    void KeepLevels(std::size_t count);

    Random _globalRandomGenerator;
    std::vector<int> _seeds;
    std::vector<Random> _randomGenerators;
};

}  // namespace game
