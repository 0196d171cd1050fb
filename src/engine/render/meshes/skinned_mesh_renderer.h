#pragma once

#include <optional>
#include <string_view>

#include "engine/render/meshes/mesh_renderer.h"

namespace engine {

/// How many bones may move one vertex. Auto leaves it to `RenderQuality`.
ENGINE_ENUM(SkinQuality, Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4);

/// Draws a mesh bent by bones and blend shapes. The bones alone place it; a mesh without bones stays at its node.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    ENGINE_DESCRIBED(SkinnedMeshRenderer);

    /// One node for each bind pose of the mesh. When none are given, the mesh's bone names are looked up under the
    /// root bone.
    const std::vector<Ref<Node>>& Bones() const;
    void SetBones(std::vector<Ref<Node>> bones);
    const Ref<Node>& RootBone() const { return _rootBone; }
    void SetRootBone(Ref<Node> rootBone) { _rootBone = std::move(rootBone); }

    int BlendShapeCount() const;
    /// From 0 to 100. Of the shapes with a weight, the four strongest are drawn.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// Does nothing when the mesh has no such shape.
    void SetBlendShapeWeight(std::string_view name, float weight);

    SkinQuality Quality() const { return _quality; }
    void SetQuality(SkinQuality quality) { _quality = quality; }

    /// The mesh's own bounds, unless set. They serve callers that merge meshes; culling follows the bones.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    /// Around the mesh in its present pose.
    Bounds WorldBounds() const override;

    /// From the mesh's space to the world, for vertices that follow this bone.
    Mat4 BoneToWorld(int bone) const;

private:
    /// As `BoneToWorld(bone)`, with the bones and the bind poses already in hand.
    Mat4 BoneToWorld(const std::vector<Ref<Node>>& bones, const std::vector<Mat4>& bindPoses, int bone) const;

    mutable std::vector<Ref<Node>> _bones;
    /// Set while the bones are those that were looked up by name, which another mesh must do again.
    mutable const Mesh* _bonesFoundFor = nullptr;
    Ref<Node> _rootBone;
    std::vector<float> _blendShapeWeights;
    SkinQuality _quality = SkinQuality::Auto;
    std::optional<Bounds> _localBounds;
};

}  // namespace engine
