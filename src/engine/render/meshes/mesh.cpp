/*
 * Holds the mesh data that renderers share, and lets its bulky vertex lists go and come back. A
 * mesh given a maker is entered in a global list; `Data()` runs the maker if the lists were let go
 * and stamps the frame, and `LetGoOfListsUnreadSince` empties those whose stamp is too old. Ranges
 * and boxes, unless given, are derived on first request and cached, so they outlast the lists.
 * `Edit()` ends this: it fetches the lists, drops the maker and forgets what was cached. Meshes
 * decoded from ".glb" files have no maker and keep their lists.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>

#include "engine/assets/asset_loader.h"
#include "engine/core/file.h"
#include "engine/core/time/clocks.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/meshes/glb.h"

namespace engine {
namespace {

/// Every mesh that can be made again, whose lists may be let go. Never freed, so that meshes that outlive it at exit
/// need not.
std::vector<const Mesh*>& RemakeableMeshes() {
    static auto* const meshes = new std::vector<const Mesh*>();
    return *meshes;
}

/// Empties a list and gives back its room, which clearing it or assigning braces would keep.
template <typename T>
void LetGo(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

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

/// Bounds::Include, spelt out where it runs for every vertex and blend shape of a figure so that it is compiled in
/// place: the same operations in the same order, and so the same bits.
void IncludePoint(Bounds& box, const Vec3& point) {
    box = Bounds::FromMinMax(glm::min(box.Min(), point), glm::max(box.Max(), point));
}

void IncludeBox(Bounds& box, const Bounds& other) {
    box = Bounds::FromMinMax(glm::min(box.Min(), other.Min()), glm::max(box.Max(), other.Max()));
}

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    SetName(_data.name);
}

Mesh::Mesh(MeshData data, MeshMaker maker) : Mesh(std::move(data)) {
    _maker = std::move(maker);
    _lastRead = Time::Frame();
    // The list holds bare pointers, so the mesh must take itself out again, in the destructor or
    // in `Edit()`.
    RemakeableMeshes().push_back(this);
}

std::shared_ptr<Mesh> Mesh::MadeWhenRead(MeshData outline, const PositionRange& range, MeshMaker maker) {
    auto mesh = std::make_shared<Mesh>(std::move(outline), std::move(maker));
    mesh->_range = range;
    // The first `Data()` then calls the maker, while `Range()` and `LocalBounds()` are answered
    // from the given range.
    mesh->_listsLetGo = true;
    return mesh;
}

Mesh::~Mesh() {
    if (_maker) {
        std::erase(RemakeableMeshes(), this);
    }
}

const MeshData& Mesh::Data() const {
    if (_listsLetGo) {
        // The flag falls only after the maker has returned: if it throws, the next call tries
        // again.
        _data = _maker();
        _listsLetGo = false;
    }
    _lastRead = Time::Frame();
    return _data;
}

void Mesh::LetGoOfListsUnreadSince(int frame) {
    for (const Mesh* mesh : RemakeableMeshes()) {
        // A mesh last read in frame 10 survives a call with 10 and is let go by one with 11.
        if (!mesh->_listsLetGo && mesh->_lastRead < frame) {
            mesh->LetGoOfLists();
        }
    }
}

void Mesh::LetGoOfLists() const {
    LetGo(_data.positions);
    LetGo(_data.normals);
    LetGo(_data.uvs);
    LetGo(_data.uvs2);
    LetGo(_data.colors);
    LetGo(_data.boneWeights);
    // The submeshes and shapes themselves stay, since their counts and names are read without
    // `Data()`.
    for (std::vector<std::uint32_t>& indices : _data.submeshes) {
        LetGo(indices);
    }
    for (BlendShape& shape : _data.blendShapes) {
        LetGo(shape.positions);
        LetGo(shape.normals);
    }
    _listsLetGo = true;
}

MeshData& Mesh::Edit() {
    // The lists must be back before the maker goes, as nothing could make them afterwards.
    Data();
    if (std::exchange(_maker, nullptr)) {
        std::erase(RemakeableMeshes(), this);
    }
    _bounds.reset();
    _range.reset();
    _boneBounds.clear();
    _gpu.reset();
    return _data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = Range().ToBounds();
    }
    return *_bounds;
}

const PositionRange& Mesh::Range() const {
    if (!_range) {
        _range = Data().ComputeRange();
    }
    return *_range;
}

const std::vector<std::optional<Bounds>>& Mesh::BoneBounds() const {
    // Equal lengths mean that the boxes are ready; a mesh without bones thus returns an empty list
    // without reading its vertices.
    if (_boneBounds.size() == _data.bindPoses.size()) {
        return _boneBounds;
    }
    const MeshData& data = Data();
    _boneBounds.resize(data.bindPoses.size());
    for (std::size_t vertex = 0; vertex < data.boneWeights.size(); ++vertex) {
        Bounds reach{data.positions.at(vertex), kZero};
        for (const BlendShape& shape : data.blendShapes) {
            if (shape.positions.empty()) {
                continue;
            }
            const auto first = static_cast<std::size_t>(shape.firstVertex);
            // With `firstVertex` 5 and three offsets, vertex 6 takes offset 1, while vertices 4
            // and 8 take zero.
            const Vec3 offset =
                vertex >= first && vertex - first < shape.positions.size() ? shape.positions[vertex - first] : kZero;
            IncludePoint(reach, data.positions[vertex] + offset);
        }
        const BoneWeights& skin = data.boneWeights[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // Unused places name bone 0 by default, with weight zero, and would otherwise stretch
            // that bone's box.
            if (skin.weights[i] != 0.0f) {
                std::optional<Bounds>& bounds = _boneBounds.at(skin.bones[i]);
                bounds = bounds.value_or(reach);
                IncludeBox(*bounds, reach);
            }
        }
    }
    return _boneBounds;
}

}  // namespace engine
