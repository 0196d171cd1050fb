#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/gpu/gpu_device.h"

namespace engine {

class Camera;
class Frustum;
class LodGroup;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;

/// A renderer that a camera may draw, with what every pass needs to know of it.
struct Drawable {
    Renderer* renderer = nullptr;
    /// Null for a renderer that gives batches.
    const Mesh* mesh = nullptr;
    Bounds bounds;
    /// From the camera to the nearest point of the bounds.
    float distance = 0.0f;

    /// The rest is filled in once it turns out to be seen. Its matrices and shapes lie in its collector's lists.
    std::uint32_t firstMatrix = 0;
    std::uint32_t matrixCount = 0;
    std::uint32_t firstShape = 0;
    std::uint32_t shapeCount = 0;
    Vec4 shapeWeights{0.0f};
    int skinWeights = 0;
    bool mirrored = false;

    bool CanBeInstanced() const;
};

/// Finds the renderers on a camera's layers at the right level of detail, and those of them that a view holds. Its
/// lists are kept from one collection to the next, so that a picture makes none of them anew.
class SceneCollector {
public:
    /// Forgets the last camera's renderers. Until the next call, the drawables given out stay where they are.
    void Collect(const Camera& camera, ContextToken context);

    /// Fills `seen`, the nearest first.
    void Seen(const Frustum& view, std::int64_t pictureNumber, std::vector<const Drawable*>& seen);
    void ShadowCasters(const Frustum& view, std::vector<const Drawable*>& casters);

    /// One for each copy; with bones, one for each bone that the mesh uses. Until the next drawable is posed.
    std::span<const PackedMatrix> Matrices(const Drawable& drawable) const {
        return std::span(_matrices).subspan(drawable.firstMatrix, drawable.matrixCount);
    }
    std::span<const int> Shapes(const Drawable& drawable) const {
        return std::span(_shapes).subspan(drawable.firstShape, drawable.shapeCount);
    }

private:
    void ChooseLevels(const Camera& camera);
    void PickBlendShapes(const SkinnedMeshRenderer& renderer, Drawable& drawable);
    void Pose(Drawable& drawable);

    ContextToken _context;
    std::vector<Drawable> _drawables;
    std::vector<PackedMatrix> _matrices;
    std::vector<int> _shapes;
    /// For each renderer of a level-of-detail group, whether it is in the level that the camera draws: by address.
    std::vector<std::pair<const Renderer*, bool>> _levels;
    std::vector<Renderer*> _renderers;
    std::vector<LodGroup*> _groups;
};

}  // namespace engine
