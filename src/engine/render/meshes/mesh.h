#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/render/meshes/mesh_data.h"

namespace engine {

class GpuMesh;

/// Makes a mesh's vertices again, exactly as they were first made.
using MeshMaker = std::function<MeshData()>;

/// A mesh that renderers and colliders share: the asset "file.glb#MeshName", or one made by the program.
///
/// A mesh that the program can make again (one merged from others) lets go of its vertex lists once nothing has read
/// them for a few frames of a drawn game: the graphics device keeps its own copy of what is drawn. `Data()` makes them
/// again when it is next called; the other readers below never need them.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {});
    /// `maker` makes the same data again whenever its vertex lists are needed after they were let go.
    Mesh(MeshData data, MeshMaker maker);
    ~Mesh() override;

    /// A mesh whose vertex lists are first made when `Data()` is first called. `outline` holds what a mesh keeps while
    /// its lists are let go, exactly as `maker` makes it, and `range` the range of the positions that `maker` makes.
    static std::shared_ptr<Mesh> MadeWhenRead(MeshData outline, const PositionRange& range, MeshMaker maker);

    /// Do not keep the reference beyond the frame.
    const MeshData& Data() const;
    /// For changing the mesh. Do not keep the reference beyond the frame: the change is sent on when it is next drawn.
    /// A changed mesh keeps its vertex lists for good.
    MeshData& Edit();

    int SubmeshCount() const { return static_cast<int>(_data.submeshes.size()); }
    /// For each bone, from the mesh's space to the bone's; see `MeshData::bindPoses`.
    const std::vector<Mat4>& BindPoses() const { return _data.bindPoses; }
    const std::vector<std::string>& BoneNames() const { return _data.boneNames; }
    int BlendShapeCount() const { return static_cast<int>(_data.blendShapes.size()); }
    const std::string& BlendShapeName(int index) const { return _data.blendShapes.at(index).name; }
    /// -1 when there is no such shape.
    int BlendShapeIndex(std::string_view shapeName) const { return _data.BlendShapeIndex(shapeName); }

    /// What the mesh keeps while its lists are let go (see `LetGoOfLists`), without making them again.
    const MeshData& Outline() const { return _data; }

    /// Around the vertices, unless set.
    const Bounds& LocalBounds() const;
    const PositionRange& Range() const;
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }
    /// For each bone, a box in the mesh's space around the vertices that it moves; nothing for a bone that moves none.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;
    /// For a mesh whose maker knows its bones' boxes without reading every vertex; as long as `BindPoses()`.
    void SetBoneBounds(std::vector<std::optional<Bounds>> bounds) { _boneBounds = std::move(bounds); }

    /// Lets go of the vertex lists of each mesh that can be made again and that nothing has read since `frame`.
    static void LetGoOfListsUnreadSince(int frame);
    /// Whether the vertex lists are let go, and made again by the next `Data()`.
    bool ListsLetGo() const { return _listsLetGo; }

private:
    friend class GpuMesh;

    void LetGoOfLists() const;

    /// While the lists are let go, only the name, the bones, the names of the blend shapes and the number of
    /// submeshes are kept.
    mutable MeshData _data;
    MeshMaker _maker;
    mutable bool _listsLetGo = false;
    /// The logic frame in which `Data()` was last called.
    mutable int _lastRead = 0;
    mutable std::optional<Bounds> _bounds;
    mutable std::optional<PositionRange> _range;
    mutable std::vector<std::optional<Bounds>> _boneBounds;
    mutable std::unique_ptr<GpuMesh> _gpu;
};

}  // namespace engine
