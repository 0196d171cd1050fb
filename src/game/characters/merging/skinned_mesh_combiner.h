#pragma once

// Turns several skinned renderers on one skeleton into one. The first of a list takes the result, and the others are
// switched off.

#include <span>

#include "engine/render/meshes/mesh_data.h"
#include "game/characters/merging/merged_mesh_cache.h"
#include "game/characters/parts/player_renderer.h"

namespace game {

struct CombineOptions {
    /// The head's id, or 0 when no head takes part.
    int characterId = 0;
    eLODType lodType = eLODType::LOD0;
    bool mergeSubMeshes = false;
    /// For a cached mesh: one material for each slot, and not one for each renderer.
    bool consolidateMaterials = false;
};

/// Reuses the cache's mesh of these parts, or builds one and adds it. Gives the first part, which now shows them all.
std::shared_ptr<PlayerRenderer> CombinePlayerRenderers(MergedMeshCache& cache, const PlayerJoints& joints,
                                                       const PlayerRenderers& playerRenderers,
                                                       const CombineOptions& options);

/// Always builds, and gives the first renderer, which now shows them all. Blend shapes are joined by their kind, in the
/// order of `ePlayerBlendShapeType`.
engine::SkinnedMeshRenderer& CombineSkinnedRenderers(std::span<engine::SkinnedMeshRenderer* const> renderers,
                                                     eLODType lodType, bool mergeSubMeshes);
/// The same, with the renderer that takes the result apart from those that give it their parts.
engine::SkinnedMeshRenderer& CombineSkinnedRenderers(engine::SkinnedMeshRenderer& target,
                                                     std::span<engine::SkinnedMeshRenderer* const> sources,
                                                     eLODType lodType, bool mergeSubMeshes);

/// The renderer's mesh with its bone indices pointing into `bones`, which gains those that it lacks, as `bindPoses`
/// does.
engine::MeshData RebindMesh(const engine::SkinnedMeshRenderer& renderer, std::vector<engine::Ref<engine::Node>>& bones,
                            std::vector<engine::Mat4>& bindPoses);

}  // namespace game
