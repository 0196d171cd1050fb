/*
 * Makes repeatable noise by hashing whole-number cells together with a seed, so that the same seed
 * and point give the same value and nothing is stored between calls. The smooth kinds blend slopes
 * hashed at the corners around a point, `Fractal` sums several layers of these through
 * `SumOctaves`, and `Cells` measures to points scattered by the same hash. A period wraps the cell
 * numbers before they are hashed, which is what makes a pattern tile.
 */
#include "bake/common/noise.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Vec2;
using engine::Vec3;

// The second remainder is for cells below zero: with a period of 8, cell -1 gives -1 and then 7,
// where a single `%` would stay negative and break the seam.
int Wrapped(int cell, int period) {
    return period > 0 ? (cell % period + period) % period : cell;
}

/// Eases from 0 to 1 with no jump in slope or curvature at the ends.
template <class T>
T Faded(T t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

/// Three bytes of a hash as a slope, each part from -1 to 1.
Vec3 SlopeOf(std::uint32_t hash) {
    return Vec3(hash & 0xFF, hash >> 8 & 0xFF, hash >> 16 & 0xFF) / 127.5f - 1.0f;
}

template <class Point>
float SumOctaves(std::uint32_t seed, Point point, int octaves, int period, float gain) {
    float sum = 0.0f;
    float totalStrength = 0.0f;
    float strength = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // A seed of its own for each octave keeps the finer layers from repeating the slopes of
        // the coarser ones.
        sum += strength * Noise(seed + octave * 7919u).Smooth(point, period);
        totalStrength += strength;
        strength *= gain;
        point *= 2.0f;
        // Doubles along with the point: a period of 8 becomes 16 cells at twice the scale, which
        // is still 8 of the caller's units. A period of 0 stays 0.
        period *= 2;
    }
    // Dividing by the summed strengths keeps the range of a single octave; with no octaves the
    // answer is 0.
    return totalStrength > 0.0f ? sum / totalStrength : 0.0f;
}

}  // namespace

std::uint32_t Noise::Hash(int x, int y, int z) const {
    std::uint32_t hash = _seed * 0x9E3779B9u + 0x7F4A7C15u;
    for (const int coordinate : {x, y, z}) {
        hash = (hash ^ static_cast<std::uint32_t>(coordinate)) * 0x85EBCA6Bu;
        hash = (hash ^ hash >> 15) * 0xC2B2AE35u;
        hash ^= hash >> 16;
    }
    return hash;
}

float Noise::White(int x, int y, int z) const {
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(Hash(x, y, z) >> 8) / static_cast<float>(1 << 24);
}

float Noise::Smooth(float x) const {
    const int cell = static_cast<int>(std::floor(x));
    const float offset = x - cell;
    const float left = SlopeOf(Hash(cell, 0, 0)).x * offset;
    const float right = SlopeOf(Hash(cell + 1, 0, 0)).x * (offset - 1.0f);
    return 2.0f * glm::mix(left, right, Faded(offset));
}

float Noise::Smooth(Vec2 point, int period) const {
    constexpr float kToUnitRange = 1.6f;
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 offset = point - Vec2(cell);
    const auto corner = [&](int x, int y) {
        const Vec2 slope(SlopeOf(Hash(Wrapped(cell.x + x, period), Wrapped(cell.y + y, period), 0)));
        return glm::dot(slope, offset - Vec2(x, y));
    };
    const Vec2 fade = Faded(offset);
    const float value =
        glm::mix(glm::mix(corner(0, 0), corner(1, 0), fade.x), glm::mix(corner(0, 1), corner(1, 1), fade.x), fade.y);
    // The slopes are not unit vectors: four that point at the middle of a cell can give 1 there,
    // or 1.6 after scaling, so the clamp is what holds the range.
    return std::clamp(value * kToUnitRange, -1.0f, 1.0f);
}

float Noise::Smooth(Vec3 point, int period) const {
    constexpr float kToUnitRange = 1.5f;
    const glm::ivec3 cell(glm::floor(point));
    const Vec3 offset = point - Vec3(cell);
    const Vec3 fade = Faded(offset);
    const auto corner = [&](int x, int y, int z) {
        const std::uint32_t hash =
            Hash(Wrapped(cell.x + x, period), Wrapped(cell.y + y, period), Wrapped(cell.z + z, period));
        return glm::dot(SlopeOf(hash), offset - Vec3(x, y, z));
    };
    const auto edge = [&](int y, int z) { return glm::mix(corner(0, y, z), corner(1, y, z), fade.x); };
    const auto face = [&](int z) { return glm::mix(edge(0, z), edge(1, z), fade.y); };
    return std::clamp(glm::mix(face(0), face(1), fade.z) * kToUnitRange, -1.0f, 1.0f);
}

float Noise::Fractal(Vec2 point, int octaves, int period, float gain) const {
    return SumOctaves(_seed, point, octaves, period, gain);
}

float Noise::Fractal(Vec3 point, int octaves, int period, float gain) const {
    return SumOctaves(_seed, point, octaves, period, gain);
}

float Noise::Cells(Vec2 point, int period) const {
    const glm::ivec2 cell(glm::floor(point));
    float nearest = 2.0f;
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            // Only the hash takes wrapped cells. The distance uses the real x and y, so that a
            // point across the seam is measured where it lies.
            const Vec2 jitter = Vec2(SlopeOf(Hash(Wrapped(x, period), Wrapped(y, period), 0))) * 0.5f + 0.5f;
            nearest = std::min(nearest, glm::distance(point, Vec2(x, y) + jitter));
        }
    }
    return nearest;
}

}  // namespace bake
