#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A seedable source of random numbers that gives the same sequence on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextBits();
    /// 0 up to, but not including, the largest int.
    int Next();
    /// `max` is excluded. An empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    /// 0..1, both included.
    float Value();
    /// 0..1, without 1.
    double NextDouble();
    bool Chance(float probability) { return NextDouble() < probability; }
    float Normal(float mean, float deviation);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    /// Where the stream stands: two streams in the same state give the same numbers from here on.
    uint64_t State() const { return _state; }

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::iter_swap(std::begin(list) + i, std::begin(list) + Range(0, i + 1));
        }
    }

private:
    uint64_t _state = 0;
};

/// The run's stream of this name, seeded from the run's seed and the name.
RandomStream& NamedRandom(std::string_view name);
/// The shared stream for whatever can change the outcome of play.
RandomStream& PlayRandom();
/// The shared stream for looks and sounds, which play must never depend on.
RandomStream& CosmeticRandom();
/// A seed for a private stream, where one would otherwise use the time of day. Never negative.
int FreshSeed();
/// Starts all named streams anew.
void SeedRandom(uint64_t seed);

}  // namespace engine
