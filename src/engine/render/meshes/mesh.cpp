#include "engine/render/meshes/mesh.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/file.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/meshes/glb.h"

namespace engine {
namespace {

/// The meshes of one ".glb" file.
class MeshFile : public Asset {
public:
    explicit MeshFile(std::vector<MeshData> meshes) {
        for (MeshData& data : meshes) {
            _meshes.push_back(std::make_shared<Mesh>(std::move(data)));
        }
    }

    std::shared_ptr<Asset> FindPart(std::string_view name, const ClassFilter& filter) override {
        for (const std::shared_ptr<Mesh>& mesh : _meshes) {
            if ((name.empty() || mesh->Name() == name) && filter.accepts(mesh.get())) {
                return mesh;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<Mesh>> _meshes;
};

const AssetLoader kGlbLoader(".glb", [](const AssetFile& file) -> std::shared_ptr<Asset> {
    return std::make_shared<MeshFile>(DecodeGlb(AsBytes(file.ReadBytes())));
});

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    SetName(_data.name);
}

Mesh::~Mesh() = default;

MeshData& Mesh::Edit() {
    _bounds.reset();
    _boneBounds.clear();
    _gpu.reset();
    return _data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = _data.ComputeBounds();
    }
    return *_bounds;
}

const std::vector<std::optional<Bounds>>& Mesh::BoneBounds() const {
    if (_boneBounds.size() == _data.bindPoses.size()) {
        return _boneBounds;
    }
    _boneBounds.resize(_data.bindPoses.size());
    for (std::size_t vertex = 0; vertex < _data.boneWeights.size(); ++vertex) {
        Bounds reach{_data.positions.at(vertex), kZero};
        for (const BlendShape& shape : _data.blendShapes) {
            if (shape.positions.empty()) {
                continue;
            }
            const auto first = static_cast<std::size_t>(shape.firstVertex);
            const Vec3 offset =
                vertex >= first && vertex - first < shape.positions.size() ? shape.positions[vertex - first] : kZero;
            reach.Include(_data.positions[vertex] + offset);
        }
        const BoneWeights& skin = _data.boneWeights[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            if (skin.weights[i] != 0.0f) {
                std::optional<Bounds>& bounds = _boneBounds.at(skin.bones[i]);
                bounds = bounds.value_or(reach);
                bounds->Include(reach);
            }
        }
    }
    return _boneBounds;
}

}  // namespace engine
