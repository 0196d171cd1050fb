/*
 * Works out where each bone carries the mesh's vertices and joins the boxes of the bones into one
 * box in the world. The bones come from SetBones or from a lookup by name under the root bone, and
 * _bonesFoundFor tells the two apart. World bounds and bone matrices both rest on that list. Blend
 * shape weights are kept apart from it, in a list that grows as weights are set.
 */
#include "engine/render/meshes/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/render/meshes/mesh.h"

namespace engine {

// The fields are bound straight to the members, so bones filled in here do not pass through
// SetBones. With _bonesFoundFor still null they count as given, and a change of mesh does not
// replace them.
ENGINE_TYPE(SkinnedMeshRenderer, MeshRenderer) {
    type.Field("bones", &SkinnedMeshRenderer::_bones);
    type.Field("rootBone", &SkinnedMeshRenderer::_rootBone);
    type.Field("blendShapeWeights", &SkinnedMeshRenderer::_blendShapeWeights);
    type.Field("quality", &SkinnedMeshRenderer::_quality);
}

const std::vector<Ref<Node>>& SkinnedMeshRenderer::Bones() const {
    // Given bones leave the marker null and so are never stale; only bones found by name are
    // looked up again for another mesh.
    const bool stale = _bonesFoundFor != nullptr && _bonesFoundFor != SharedMesh().get();
    if ((_bones.empty() || stale) && _rootBone && SharedMesh()) {
        _bones.clear();
        _bonesFoundFor = SharedMesh().get();
        for (const std::string& name : SharedMesh()->BoneNames()) {
            // One entry is added for each name, found or not, so that a bone's index here stays
            // its index in the mesh.
            _bones.emplace_back(_rootBone->Name() == name ? _rootBone.Get() : _rootBone->FindDescendant(name));
        }
    }
    return _bones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Node>> bones) {
    _bones = std::move(bones);
    _bonesFoundFor = nullptr;
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return SharedMesh() ? SharedMesh()->BlendShapeCount() : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0) {
        // Never shrinks the list, and fills gaps with zero: with two weights held, setting index 4
        // makes five, of which 2 and 3 are 0.
        _blendShapeWeights.resize(std::max<std::size_t>(_blendShapeWeights.size(), index + 1));
        _blendShapeWeights[index] = weight;
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    if (SharedMesh()) {
        SetBlendShapeWeight(SharedMesh()->BlendShapeIndex(name), weight);
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (_localBounds) {
        return *_localBounds;
    }
    return SharedMesh() ? SharedMesh()->LocalBounds() : Bounds{};
}

namespace {

/// Bounds::Transformed and Bounds::Include, spelt out where they run for every bone of every part of a figure so that
/// they are compiled in place: the same operations in the same order, and so the same bits.
Bounds PlaceBox(const Bounds& box, const Mat4& matrix) {
    Bounds result{Vec3(matrix[0]) * box.center.x + Vec3(matrix[1]) * box.center.y + Vec3(matrix[2]) * box.center.z +
                      Vec3(matrix[3]),
                  kZero};
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis adds the absolute reach of its column. A quarter turn about z takes extents
        // (1, 2, 3) to (2, 1, 3).
        result.extents += glm::abs(Vec3(matrix[axis])) * box.extents[axis];
    }
    return result;
}

void TakeInBox(Bounds& box, const Bounds& other) {
    box = Bounds::FromMinMax(glm::min(box.Min(), other.Min()), glm::max(box.Max(), other.Max()));
}

}  // namespace

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    if (const std::shared_ptr<Mesh>& mesh = SharedMesh()) {
        // The bones are found and the bind poses read once for the whole box, not once for each bone.
        const std::vector<std::optional<Bounds>>& boneBounds = mesh->BoneBounds();
        const std::vector<Ref<Node>>& bones = Bones();
        const std::vector<Mat4>& bindPoses = mesh->BindPoses();
        for (int bone = 0; bone < std::ssize(boneBounds); ++bone) {
            if (boneBounds[bone]) {
                const Bounds posed = PlaceBox(*boneBounds[bone], BoneToWorld(bones, bindPoses, bone));
                // The first box starts the union, since an empty box at the origin would stretch
                // the result to include the origin.
                if (!all) {
                    all = posed;
                }
                TakeInBox(*all, posed);
            }
        }
    }
    // Without a mesh, or when no bone has a box, the plain renderer's bounds stand in.
    return all ? *all : MeshRenderer::WorldBounds();
}

Mat4 SkinnedMeshRenderer::BoneToWorld(int bone) const {
    const std::vector<Ref<Node>>& bones = Bones();
    if (bone >= std::ssize(bones) || !bones[bone]) {
        return GetNode().WorldMatrix();
    }
    // The bind pose acts first, taking a vertex from the mesh's space to the bone's, and the
    // bone's matrix then takes it to the world. A bone with no bind pose makes at() throw.
    return bones[bone]->WorldMatrix() * SharedMesh()->BindPoses().at(bone);
}

Mat4 SkinnedMeshRenderer::BoneToWorld(const std::vector<Ref<Node>>& bones, const std::vector<Mat4>& bindPoses,
                                      int bone) const {
    if (bone >= std::ssize(bones) || !bones[bone]) {
        return GetNode().WorldMatrix();
    }
    return bones[bone]->WorldMatrix() * bindPoses.at(bone);
}

}  // namespace engine
