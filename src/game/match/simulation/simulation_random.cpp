/*
 * Draws the match's random numbers from seeded generators, so that a seed gives the same sequence
 * again. One generator serves the global draws, and a separate stack holds one per level, each
 * seeded by a draw from the level above. Redrawing a level drops it and those below, then refills
 * the stack from what is left, while a reset first rewinds the level to its stored seed.
 */
#include "game/match/simulation/simulation_random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"

namespace game {

namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kStartValue = 161803398;
constexpr int kLongLag = 55;
constexpr int kWarmUpRounds = 4;

std::int32_t SubtractModulo(std::int32_t a, std::int32_t b) {
    // Unsigned subtraction wraps where signed would overflow. A negative result is brought back
    // into range: 3 - 5 gives -2, which becomes 2147483645.
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SimulationRandom::Random::Random() : Random(engine::FreshSeed()) {}

SimulationRandom::Random::Random(int seed) {
    // The lowest int has no positive counterpart for abs, so it is raised by one first. Seeds 5
    // and -5 give the same sequence.
    std::int32_t previous = kStartValue - std::abs(std::max(seed, -kModulus));
    std::int32_t current = 1;
    _seedArray[kLongLag] = previous;
    for (int i = 1; i < kLongLag; ++i) {
        // 21 and 55 share no factor, so the indices 21, 42, 8 and so on fill slots 1 to 54 once
        // each.
        _seedArray[21 * i % kLongLag] = current;
        previous = std::exchange(current, SubtractModulo(previous, current));
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kLongLag; ++i) {
            _seedArray[i] = SubtractModulo(_seedArray[i], _seedArray[1 + (i + 30) % kLongLag]);
        }
    }
}

double SimulationRandom::Random::Sample() {
    // Steps through 1 to 55 and back to 1, which leaves element 0 out.
    _inext = _inext % kLongLag + 1;
    _inextp = _inextp % kLongLag + 1;
    _seedArray[_inext] = SubtractModulo(_seedArray[_inext], _seedArray[_inextp]);
    return _seedArray[_inext] * (1.0 / kModulus);
}

int SimulationRandom::Random::Next() {
    return static_cast<int>(Sample() * kModulus);
}

int SimulationRandom::Random::Next(int maxValue) {
    if (maxValue < 0) {
        throw std::out_of_range("Max value is less than min value.");
    }
    return static_cast<int>(Sample() * maxValue);
}

int SimulationRandom::Random::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("Min value is greater than max value.");
    }
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    // One possible answer needs no draw, so the sequence does not advance.
    if (range <= 1) {
        return minValue;
    }
    return static_cast<int>(minValue + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

void SimulationRandom::Random::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) {
        byte = static_cast<std::uint8_t>(Sample() * 256.0);
    }
}

SimulationRandom::SimulationRandom(int initialSeed)
    : _globalRandomGenerator(initialSeed), _seeds{initialSeed}, _randomGenerators{Random(initialSeed)} {
    engine::SeedRandom(static_cast<std::uint32_t>(initialSeed));
    FillLevels();
}

float SimulationRandom::NextGlobalFloat() {
    // A double just under one can round up to 1.0f; the cap is the largest float below it.
    constexpr float kJustBelowOne = 1.0f - std::numeric_limits<float>::epsilon() / 2.0f;
    return std::min(static_cast<float>(_globalRandomGenerator.NextDouble()), kJustBelowOne);
}

float SimulationRandom::NextFloat() {
    return engine::PlayRandom().Value();
}

void SimulationRandom::Next(SimulationLevel level) {
    // Next(AtBat) keeps two levels, Game and Inning, and draws the rest anew.
    KeepLevels(static_cast<std::size_t>(std::max(level, SimulationLevel::Inning)));
    FillLevels();
}

void SimulationRandom::Reset(SimulationLevel level) {
    KeepLevels(static_cast<std::size_t>(level) + 1);
    _randomGenerators.back() = Random(_seeds.back());
    FillLevels();
}

void SimulationRandom::FillLevels() {
    while (_seeds.size() < static_cast<std::size_t>(SimulationLevel::Count)) {
        _seeds.push_back(_randomGenerators.back().Next());
        _randomGenerators.emplace_back(_seeds.back());
    }
}

void SimulationRandom::KeepLevels(std::size_t count) {
    while (_seeds.size() > count) {
        _seeds.pop_back();
        _randomGenerators.pop_back();
    }
}

}  // namespace game
