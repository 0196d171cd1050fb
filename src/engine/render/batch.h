#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Texture;

struct BatchVertex {
    /// In the world.
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 maskUv{0.0f};
};

/// Triangles made afresh for one picture and drawn in one call: widgets, particles, trails. They are two-sided, have
/// straight alpha, and keep their colours exactly, with no light, fog or grading.
struct Batch {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Null for plain colour. Batches never repeat a texture.
    std::shared_ptr<Texture> texture;
    /// Its alpha, sampled at `maskUv`, scales that of the batch.
    std::shared_ptr<Texture> mask;
    /// Replaces the "sprite" shader and its draw state. The two textures above become "_MainTex" and "_MaskTex".
    std::shared_ptr<Material> material;
    /// With the test a batch is one of the scene's see-through things; without it, it is drawn over all of them.
    bool depthTest = false;
    /// Whether its colours are all wholly opaque, so that it is drawn without blending into what lies under it.
    bool isOpaque = false;
    /// Lower ones are drawn first; batches of the same order are drawn as they were added.
    int sortingOrder = 0;

    /// The corners go round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

using BatchList = std::vector<Batch>;

}  // namespace engine
