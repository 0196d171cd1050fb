#pragma once

// Where a scene's baked light is kept. The renderer lights everything live, so none of it changes a pixel.

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Texture;

struct Lightmap {
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> direction;
};

/// Nine spherical harmonics for each of red, green and blue.
using LightProbe = std::array<std::array<float, 9>, 3>;

/// `Global<BakedLighting>()`.
struct BakedLighting {
    /// 0 when the lightmaps have no direction.
    int lightmapMode = 0;
    std::vector<Lightmap> lightmaps;
    std::vector<LightProbe> probes;
};

/// Which part of which lightmap the renderer on its node takes.
class LightmapPlacement : public Component {
public:
    int index = -1;
    Vec4 scaleAndOffset{1.0f, 1.0f, 0.0f, 0.0f};
    /// The mesh was merged with others, and has its place in the lightmap built in.
    bool isPartOfStaticBatch = false;

private:
    ENGINE_DESCRIBED(LightmapPlacement);
};

class ReflectionProbe : public Component {
public:
    std::shared_ptr<Texture> bakedTexture;

private:
    ENGINE_DESCRIBED(ReflectionProbe);
};

}  // namespace engine
