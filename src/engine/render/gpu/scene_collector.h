#pragma once

#include <vector>

#include "engine/render/gpu/gpu_device.h"

namespace engine {

class Camera;
class Frustum;
class MeshRenderer;
class Renderer;

/// A renderer that a camera may draw, with what every pass needs to know of it.
struct Drawable {
    Renderer* renderer = nullptr;
    /// Null for a renderer that gives batches.
    const Mesh* mesh = nullptr;
    Bounds bounds;
    /// From the camera to the nearest point of the bounds.
    float distance = 0.0f;

    /// The rest is filled in once it turns out to be seen.
    std::vector<PackedMatrix> matrices;
    std::vector<int> shapes;
    Vec4 shapeWeights{0.0f};
    int skinWeights = 0;
    bool mirrored = false;

    bool CanBeInstanced() const;
};

/// Finds the renderers on a camera's layers at the right level of detail, and those of them that a view holds.
class SceneCollector {
public:
    SceneCollector(const Camera& camera, ContextToken context);

    /// The nearest first.
    std::vector<const Drawable*> Seen(const Frustum& view, std::int64_t pictureNumber);
    std::vector<const Drawable*> ShadowCasters(const Frustum& view);

private:
    void Pose(Drawable& drawable) const;

    ContextToken _context;
    std::vector<Drawable> _drawables;
};

}  // namespace engine
