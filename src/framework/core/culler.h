#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Frustum;
}  // namespace engine

namespace framework {

/// Something that a Culler hides. It must be removed from the culler before it dies.
class ICullable {
public:
    virtual ~ICullable() = default;
    virtual bool Culled() const = 0;
    virtual void SetCulled(bool culled) = 0;
};

/// A cube of an octree. An element is kept at the deepest level whose octants are still larger than it is.
class CullingVolume {
public:
    CullingVolume(engine::Vec3 center, engine::Vec3 size, int maxIteration);

    bool AddElement(ICullable& element, const engine::Bounds& bounds);
    bool RemoveElement(ICullable& element);
    bool Intersects(const engine::Bounds& bounds) const { return _bounds.Intersects(bounds); }
    /// Adds the elements of every volume that the frustum reaches.
    void CollectVisible(const engine::Frustum& frustum, std::unordered_set<const ICullable*>& visible) const;

private:
    engine::Bounds _bounds;
    std::vector<CullingVolume> _subVolumes;
    std::vector<ICullable*> _objects;
    int _objectCount = 0;
};

/// Hides many small elements by whole groups, with an octree in every occupied cell of a uniform grid.
class Culler {
public:
    /// Indices run ..., -2, -1, 1, 2, ... along each axis.
    using CellKey = std::array<int, 3>;

    /// A cell is twice `maxVolumeExtent` wide, and its octree has `maxIteration` levels.
    Culler(float maxVolumeExtent, int maxIteration) : _maxVolumeExtent(maxVolumeExtent), _maxIteration(maxIteration) {}

    /// An element belongs to the cells that hold a corner of its box.
    void AddElement(ICullable& cullable, const engine::Bounds& bounds);
    void RemoveElement(ICullable& cullable);
    /// Shows everything, until the next evaluation.
    void Begin();
    /// Evaluates the cameras in order; the last one decides.
    void Execute(std::span<const engine::Ref<engine::Camera>> cameras);
    void Dispose();

    CellKey CellOf(engine::Vec3 position) const;

private:
    CullingVolume& VolumeOf(const CellKey& key);

    float _maxVolumeExtent;
    int _maxIteration;
    std::map<CellKey, CullingVolume> _cullingVolumes;
    std::vector<ICullable*> _managedObjects;
};

}  // namespace framework
