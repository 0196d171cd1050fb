/*
 * Steps and scrambles a 64-bit state into random bits, and shapes these into ranges, a normal
 * distribution and points in circles and spheres. Each shape draws through NextBits, so the
 * results depend on the seed and on the order of the draws. The named streams live in one
 * RandomStreams; a stream is made when its name is first asked for, and SeedRandom restarts the
 * existing ones in place.
 */
#include "engine/core/random.h"

#include <map>
#include <string>

#include "engine/core/global.h"
#include "engine/core/hash.h"

namespace engine {
namespace {

// Each step can be undone, so different inputs give different outputs; 0 stays 0.
uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return bits ^ (bits >> 31);
}

struct RandomStreams {
    uint64_t SeedOf(std::string_view name) const { return Hash64(name) ^ Scramble(seed); }

    uint64_t seed = 0;
    std::map<std::string, RandomStream, std::less<>> byName;
    // The streams drawn from most, found once: a stream keeps its place in the map for good.
    RandomStream* play = nullptr;
    RandomStream* cosmetic = nullptr;
    // The stream found last, by name, and its entry's name: a run of look-ups of one name (a particle system's, at
    // each emission) finds it without a walk of the map.
    const std::string* lastName = nullptr;
    RandomStream* last = nullptr;
};

}  // namespace

void RandomStream::Seed(uint64_t seed) {
    // Adding 1 keeps seed 0 from starting at state 0, which Scramble would leave unchanged.
    _state = Scramble(seed + 1);
}

uint32_t RandomStream::NextBits() {
    // The step is odd, so the state runs through all 64-bit values before it repeats.
    _state += 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(Scramble(_state) >> 32);
}

int RandomStream::Next() {
    return Range(0, std::numeric_limits<int>::max());
}

int RandomStream::Range(int min, int max) {
    // The draw is made for an empty range too, so that the sequence does not depend on the ranges.
    const uint64_t bits = NextBits();
    if (max <= min) {
        return min;
    }
    // The span is taken in 64 bits because it can exceed an int. For 1 to 7 it is 6, and bits of
    // 0x80000000 give 1 + 3 = 4.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((bits * span) >> 32));
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = 16777215.0f;
    // A float holds 24 bits exactly, and dividing by the largest of them lets the result reach 1.
    return static_cast<float>(NextBits() >> 8) / kLargest24Bits;
}

double RandomStream::NextDouble() {
    return std::ldexp(NextBits(), -32);
}

float RandomStream::Normal(float mean, float deviation) {
    // NextDouble stays below 1, so the logarithm never sees 0.
    const double radius = std::sqrt(-2.0 * std::log(1.0 - NextDouble()));
    return mean + deviation * static_cast<float>(radius * std::cos(2.0 * kPi * NextDouble()));
}

Vec2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2.0f * kPi);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    // Rounding may push the difference below 0, where the root would give NaN.
    const float radius = std::sqrt(Clamp01(1.0f - y * y));
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& NamedRandom(std::string_view name) {
    RandomStreams& streams = Global<RandomStreams>();
    if (streams.lastName != nullptr && *streams.lastName == name) {
        return *streams.last;
    }
    auto found = streams.byName.find(name);
    if (found == streams.byName.end()) {
        found = streams.byName.emplace(name, RandomStream(streams.SeedOf(name))).first;
    }
    streams.lastName = &found->first;
    streams.last = &found->second;
    return found->second;
}

RandomStream& PlayRandom() {
    RandomStreams& streams = Global<RandomStreams>();
    if (streams.play == nullptr) {
        streams.play = &NamedRandom("play");
    }
    return *streams.play;
}

RandomStream& CosmeticRandom() {
    RandomStreams& streams = Global<RandomStreams>();
    if (streams.cosmetic == nullptr) {
        streams.cosmetic = &NamedRandom("cosmetic");
    }
    return *streams.cosmetic;
}

int FreshSeed() {
    return NamedRandom("seeds").Next();
}

void SeedRandom(uint64_t seed) {
    RandomStreams& streams = Global<RandomStreams>();
    // Set before the loop because SeedOf reads it, as do streams made later.
    streams.seed = seed;
    for (auto& [name, stream] : streams.byName) {
        stream.Seed(streams.SeedOf(name));
    }
}

}  // namespace engine
