#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace bake {

/// Seeded noise for textures, terrain and sound. A `period` above 0 makes it repeat after that many units, so
/// `Fractal(uv * 8.0f, 4, 8)` tiles.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0) : _seed(seed) {}

    /// From 0 to 1, unrelated from one cell to the next.
    float White(int x, int y = 0, int z = 0) const;
    /// Smooth, from about -1 to 1, with features about a unit across.
    float Smooth(float x) const;
    float Smooth(engine::Vec2 point, int period = 0) const;
    float Smooth(engine::Vec3 point, int period = 0) const;
    /// Octaves of smooth noise, each twice as fine and `gain` times as strong as the last; within -1 to 1.
    float Fractal(engine::Vec2 point, int octaves, int period = 0, float gain = 0.5f) const;
    float Fractal(engine::Vec3 point, int octaves, int period = 0, float gain = 0.5f) const;
    /// The distance to the nearest of points scattered one to a unit square: pebbles, cracks, leather.
    float Cells(engine::Vec2 point, int period = 0) const;

private:
    std::uint32_t Hash(int x, int y, int z) const;

    std::uint32_t _seed;
};

}  // namespace bake
