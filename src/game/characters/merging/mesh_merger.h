#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Material;
class LodGroup;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

using SkinnedRenderers = std::vector<engine::Ref<engine::SkinnedMeshRenderer>>;

struct SkinnedMeshGroup {
    ENGINE_DESCRIBED(SkinnedMeshGroup);

    SkinnedRenderers sourceSkinnedRenderers;
    engine::Ref<engine::SkinnedMeshRenderer> targetSkinnedRenderer;
};

/// Folds any skinned renderers of one skeleton into one, on request. The sources are switched off and keep their
/// meshes. A renderer without a mesh, bones or a material stops the merge with std::invalid_argument.
class MeshMerger : public engine::Component {
public:
    /// The latest mesh made by hand, and the materials that its target was given.
    static inline std::shared_ptr<engine::Mesh> sharedMesh;
    static inline std::vector<std::shared_ptr<engine::Material>> sharedMaterials;

    /// Each level of the group, or else each authored job.
    void MergeSkinnedRenderers();
    /// One submesh for each material.
    std::shared_ptr<engine::Mesh> CombineMeshes(engine::SkinnedMeshRenderer& target, const SkinnedRenderers& sources);
    void EnableAnimator();

    /// One submesh, in the target's material. The forms with a list take the target off its front.
    static void CombineSkinnedRenderers(engine::SkinnedMeshRenderer& target, const SkinnedRenderers& sources);
    static void CombineSkinnedRenderers(SkinnedRenderers& renderers);
    /// One submesh for each renderer unless all share a material, bound in the present pose.
    static void CombineMeshesForSkinnedRenderer(engine::SkinnedMeshRenderer& target, const SkinnedRenderers& sources);
    static void CombineSkinnedRenderersManual(SkinnedRenderers& renderers);
    /// Merged meshes live only as long as the run: there is nothing to write.
    static void SaveMesh(const std::shared_ptr<engine::Mesh>& mesh, const std::string& name, bool optimizeMesh) {}

private:
    ENGINE_DESCRIBED(MeshMerger);

    std::vector<SkinnedMeshGroup> skinnedMeshGroups;
    engine::Ref<engine::LodGroup> lodGroup;
    /// Whether the levels of the LOD group are merged rather than the authored groups.
    bool mergeLodGroup = false;
    engine::Ref<engine::Animator> animator;
    // Kept for the templates that set them; merging is only ever asked for.
    SkinnedRenderers sourceSkinnedRenderers;
    engine::Ref<engine::SkinnedMeshRenderer> targetSkinnedRenderer;
    bool autoMerge = false;
    bool autoMergeEngineMethod = false;
    bool saveMeshAsset = false;
};

}  // namespace game
