#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/meshes/mesh_data.h"

namespace engine {

class GpuMesh;

/// A mesh that renderers and colliders share: the asset "file.glb#MeshName", or one made by the program.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh() override;

    const MeshData& Data() const { return _data; }
    /// For changing the mesh. Do not keep the reference beyond the frame: the change is sent on when it is next drawn.
    MeshData& Edit();

    /// Around the vertices, unless set.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }
    /// For each bone, a box in the mesh's space around the vertices that it moves; nothing for a bone that moves none.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;

private:
    friend class GpuMesh;

    MeshData _data;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::optional<Bounds>> _boneBounds;
    mutable std::unique_ptr<GpuMesh> _gpu;
};

}  // namespace engine
