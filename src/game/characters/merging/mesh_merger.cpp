/*
 * Folds skinned renderers into a target renderer. FoldInto does the work for every public merge,
 * and the SubmeshRule passed to it decides how the triangles are split into submeshes. It checks
 * all renderers, groups them by material, copies their meshes into one set of lists over a shared
 * bone list, switches the sources off, and then gives the target its new materials, bones and
 * mesh. Where only a list is given, its first renderer becomes the target.
 */
#include "game/characters/merging/mesh_merger.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "game/characters/merging/skinned_mesh_combiner.h"

namespace game {

ENGINE_TYPE(SkinnedMeshGroup) {
    ENGINE_FIELD(sourceSkinnedRenderers);
    ENGINE_FIELD(targetSkinnedRenderer);
}

ENGINE_TYPE(MeshMerger, engine::Component) {
    ENGINE_FIELD(skinnedMeshGroups);
    ENGINE_FIELD(lodGroup);
    ENGINE_FIELD(mergeLodGroup);
    ENGINE_FIELD(animator);
    ENGINE_FIELD(sourceSkinnedRenderers);
    ENGINE_FIELD(targetSkinnedRenderer);
    ENGINE_FIELD(autoMerge);
    ENGINE_FIELD(autoMergeEngineMethod);
    ENGINE_FIELD(saveMeshAsset);
    type.Method("MergeSkinnedRenderers", &MeshMerger::MergeSkinnedRenderers);
}

namespace {

enum class SubmeshRule { One, ByMaterial, ByRenderer };

/// Checked before anything is switched off, so that a bad job leaves every renderer as it was.
void RequireMergeable(const engine::SkinnedMeshRenderer* renderer) {
    if (renderer == nullptr) {
        throw std::invalid_argument("MeshMerger: a renderer to merge is missing");
    }
    if (!renderer->SharedMesh() || renderer->Bones().empty() || !renderer->SharedMaterial()) {
        throw std::invalid_argument("MeshMerger: " + renderer->GetNode().Name() +
                                    " has no mesh, bones or material to merge");
    }
}

/// Gives the merged lists their whole length before any part is copied in, so that none of them grows on the way.
/// `submeshes` holds the submesh of each renderer, in the order of `renderers`.
void ReserveLists(engine::MeshData& merged, const SkinnedRenderers& renderers, const std::vector<int>& submeshes) {
    std::size_t vertices = 0;
    bool normals = false;
    bool uvs = false;
    bool uvs2 = false;
    bool colors = false;
    bool boneWeights = false;
    // The highest submesh number sets the count: {0, 0, 1} gives two lists. There is always a
    // highest, as FoldInto puts at least the target in.
    std::vector<std::size_t> indices(std::ranges::max(submeshes) + 1, 0);
    for (std::size_t each = 0; each < renderers.size(); ++each) {
        const engine::MeshData& part = renderers[each]->SharedMesh()->Data();
        vertices += part.positions.size();
        normals |= !part.normals.empty();
        uvs |= !part.uvs.empty();
        uvs2 |= !part.uvs2.empty();
        colors |= !part.colors.empty();
        boneWeights |= !part.boneWeights.empty();
        for (const auto& triangles : part.submeshes) {
            indices[submeshes[each]] += triangles.size();
        }
    }
    // A list that no part has stays empty.
    const auto reserve = [vertices](auto& list, bool isFilled) {
        if (isFilled) {
            list.reserve(vertices);
        }
    };
    reserve(merged.positions, true);
    reserve(merged.normals, normals);
    reserve(merged.uvs, uvs);
    reserve(merged.uvs2, uvs2);
    reserve(merged.colors, colors);
    reserve(merged.boneWeights, boneWeights);
    merged.submeshes.resize(indices.size());
    for (std::size_t submesh = 0; submesh < indices.size(); ++submesh) {
        merged.submeshes[submesh].reserve(indices[submesh]);
    }
}

std::shared_ptr<engine::Mesh> FoldInto(engine::SkinnedMeshRenderer& target, SkinnedRenderers renderers,
                                       SubmeshRule rule) {
    // The list is a copy, so the caller's stays unchanged. With the target at the front, its
    // material gets index 0, and the stable sort below keeps the target first.
    renderers.emplace(renderers.begin(), &target);
    for (const auto& renderer : renderers) {
        RequireMergeable(renderer.Get());
    }
    std::vector<std::shared_ptr<engine::Material>> distinct;
    for (const auto& renderer : renderers) {
        if (std::ranges::count(distinct, renderer->SharedMaterial()) == 0) {
            distinct.push_back(renderer->SharedMaterial());
        }
    }
    const auto materialIndex = [&](const auto& renderer) {
        return rule == SubmeshRule::One
                   ? 0
                   : static_cast<int>(std::ranges::find(distinct, renderer->SharedMaterial()) - distinct.begin());
    };
    // Brings renderers of one material together, so that submesh numbers rise without gaps. With
    // the target in A and sources in B and A, the order becomes target, second source, first
    // source.
    std::ranges::stable_sort(renderers, {}, materialIndex);
    std::vector<int> submeshes;
    for (const auto& renderer : renderers) {
        // In that example ByMaterial gives 0, 0, 1, while ByRenderer numbers the renderers by
        // their places: 0, 1, 2. If all share one material, ByRenderer gives 0 throughout.
        submeshes.push_back(rule == SubmeshRule::ByRenderer && distinct.size() > 1 ? std::ssize(submeshes)
                                                                                   : materialIndex(renderer));
    }

    engine::MeshData merged;
    ReserveLists(merged, renderers, submeshes);
    std::vector<engine::Ref<engine::Node>> bones;
    std::vector<engine::Mat4> bindPoses;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (std::size_t each = 0; each < renderers.size(); ++each) {
        const auto& renderer = renderers[each];
        // Works on a copy of the mesh, so the sources keep theirs. A bone not yet listed is added
        // with its bind pose; for one already listed the earlier pose stands. The weights are
        // renumbered to fit the merged list.
        engine::MeshData part = RebindMesh(*renderer, bones, bindPoses);
        part.submeshes = {part.Triangles()};
        const int submesh = submeshes[each];
        // True once for each new submesh, as the numbers rise by at most one. Under ByRenderer a
        // shared material is listed again for each renderer: A, A, B in the example.
        if (submesh == std::ssize(materials)) {
            materials.push_back(renderer->SharedMaterial());
        }
        merged.Append(part, submesh);
        if (renderer != &target) {
            renderer->SetEnabled(false);
            renderer->GetNode().SetActive(false);
        }
    }
    // Read before the target's own mesh is replaced below.
    merged.name = target.SharedMesh()->Data().name + "_Combined";
    merged.bindPoses = std::move(bindPoses);
    target.SetSharedMaterials(std::move(materials));
    target.SetBones(std::move(bones));
    target.SetSharedMesh(std::make_shared<engine::Mesh>(std::move(merged)));
    return target.SharedMesh();
}

engine::SkinnedMeshRenderer& TakeFirst(SkinnedRenderers& renderers) {
    // Refers to the renderer and not to the list's element, so it outlasts the erase. The list
    // must not be empty.
    engine::SkinnedMeshRenderer& first = *renderers.front();
    renderers.erase(renderers.begin());
    return first;
}

}  // namespace

void MeshMerger::MergeSkinnedRenderers() {
    if (!mergeLodGroup) {
        for (const SkinnedMeshGroup& job : skinnedMeshGroups) {
            CombineMeshes(*job.targetSkinnedRenderer, job.sourceSkinnedRenderers);
        }
        return;
    }
    for (const engine::LodLevel& level : lodGroup->Levels()) {
        SkinnedRenderers skinned;
        for (const auto& renderer : level.renderers) {
            if (auto* each = renderer.As<engine::SkinnedMeshRenderer>()) {
                skinned.emplace_back(each);
            }
        }
        // A level with a single skinned renderer has nothing to fold and stays as it is.
        if (skinned.size() > 1) {
            // The list is passed by reference, so the callee sees it without the target, whichever
            // argument is evaluated first.
            CombineMeshes(TakeFirst(skinned), skinned);
        }
    }
}

std::shared_ptr<engine::Mesh> MeshMerger::CombineMeshes(engine::SkinnedMeshRenderer& target,
                                                        const SkinnedRenderers& sources) {
    const auto mesh = FoldInto(target, sources, SubmeshRule::ByMaterial);
    EnableAnimator();
    return mesh;
}

void MeshMerger::EnableAnimator() {
    if (animator) {
        animator->SetEnabled(true);
    }
}

void MeshMerger::CombineSkinnedRenderers(engine::SkinnedMeshRenderer& target, const SkinnedRenderers& sources) {
    FoldInto(target, sources, SubmeshRule::One);
}

void MeshMerger::CombineSkinnedRenderers(SkinnedRenderers& renderers) {
    if (!renderers.empty()) {
        CombineSkinnedRenderers(TakeFirst(renderers), renderers);
    }
}

void MeshMerger::CombineMeshesForSkinnedRenderer(engine::SkinnedMeshRenderer& target, const SkinnedRenderers& sources) {
    engine::MeshData& merged = FoldInto(target, sources, SubmeshRule::ByRenderer)->Edit();
    const engine::Node* parent = target.GetNode().Parent();
    for (size_t bone = 0; bone < merged.bindPoses.size(); ++bone) {
        // Maps from the parent's space to the bone's as both stand now, in place of the poses
        // gathered from the parts. With plain shifts, a bone at x = 3 and a parent at x = 1 give
        // -3 + 1 = -2: the parent's origin lies at -2 as seen from the bone.
        merged.bindPoses[bone] = engine::Inverse(target.Bones()[bone]->WorldMatrix()) *
                                 (parent != nullptr ? parent->WorldMatrix() : engine::Mat4(1.0f));
    }
    // Replaces the normals that were copied from the parts.
    merged.RecalculateNormals();
    sharedMesh = target.SharedMesh();
    sharedMaterials = target.SharedMaterials();
}

void MeshMerger::CombineSkinnedRenderersManual(SkinnedRenderers& renderers) {
    if (!renderers.empty()) {
        CombineMeshesForSkinnedRenderer(TakeFirst(renderers), renderers);
    }
}

}  // namespace game
