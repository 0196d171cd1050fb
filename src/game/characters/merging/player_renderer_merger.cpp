/*
 * Merges a player's parts one level of detail at a time. For a single mesh it first tries the
 * cache with the parts still unmerged; failing that, it folds each material slot into one renderer
 * and then, if asked, those into one. Every fold goes through Combine, which makes or reuses the
 * mesh, tells the references what was folded into what, and gathers the folded renderers for the
 * end. The first part of a list is the one that survives.
 */
#include "game/characters/merging/player_renderer_merger.h"

#include <algorithm>
#include <iterator>

#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/parts/player_references.h"

namespace game {

namespace {

constexpr std::string_view kMergedSuffix = " (Merged)";
constexpr std::string_view kMergedAllSuffix = " (Merged All)";

PlayerRenderers MergeableAt(const PlayerRenderers& parts, eLODType lod) {
    PlayerRenderers mergeable;
    std::ranges::copy_if(parts, std::back_inserter(mergeable), [&](const auto& part) {
        // A part that has been folded into another has an inactive node, so it is not picked a
        // second time. The order of the parts is kept, and with it the choice of target.
        return part->LODType == lod && part->GetSkinnedRenderer() != nullptr && part->renderer->GetNode().IsActive() &&
               !PartRules::IsExcludedFromMerging(part->playerMeshType);
    });
    return mergeable;
}

bool IsHeadPart(const std::shared_ptr<PlayerRenderer>& part) {
    return part->playerRendererGroupType == ePlayerRendererGroupType::Head;
}

}  // namespace

void PlayerRendererMerger::MergePlayerRenderers(bool toSingleMesh) {
    const PlayerReferences::MaterialRenderers slots = _references.GetPlayerMaterialRenderersDict();
    for (const eLODType lod : PartRules::validLODTypes) {
        // Each level stands on its own: one that the cache lacks is merged here, and not left in pieces because the
        // others were found.
        if (toSingleMesh && ReuseSingleMesh(lod)) {
            continue;
        }
        PlayerRenderers level;
        for (const auto& [slot, renderers] : slots) {
            if (auto merged = MergeSlot(renderers, lod)) {
                level.push_back(std::move(merged));
            }
        }
        if (toSingleMesh && !level.empty()) {
            // The head's id files the mesh as one with this head; a level without a head part is
            // filed under 0.
            Combine(level, {.characterId = std::ranges::any_of(level, IsHeadPart) ? _headId : 0, .lodType = lod},
                    kMergedAllSuffix, true);
        }
    }
    // Also lists the merged renderers under all their materials.
    _references.RemovePlayerRenderers(GraphicsQuality::Chosen().removedMergedRenderers ? _folded : PlayerRenderers(),
                                      true);
}

bool PlayerRendererMerger::ReuseSingleMesh(eLODType lod) {
    // The look-up goes by the types of the single parts, so it has to come before MergeSlot folds
    // any of this level. With no parts, nothing is found.
    const PlayerRenderers parts = MergeableAt(_references.GetPlayerRenderers(), lod);
    std::vector<ePlayerMeshType> meshTypes;
    std::ranges::transform(parts, std::back_inserter(meshTypes), &PlayerRenderer::playerMeshType);
    const PlayerMeshMerged* entry =
        PlayerAssetManager::Instance()->MergedMeshes().GetPlayerMeshMerged(_headId, lod, meshTypes);
    if (entry == nullptr) {
        return false;
    }
    // The cached order decides the submeshes; among parts of one material the oldest holds all its colours.
    PlayerRenderers ordered;
    for (const ePlayerMeshType type : entry->playerMeshTypes) {
        if (const auto found = std::ranges::find(parts, type, &PlayerRenderer::playerMeshType); found != parts.end()) {
            ordered.push_back(*found);
        }
    }
    // An entry that was found shares at least one type with the parts, so there is a front element
    // to be the target.
    Combine(ordered, {.characterId = _headId, .lodType = lod, .consolidateMaterials = true}, kMergedSuffix, false);
    return true;
}

std::shared_ptr<PlayerRenderer> PlayerRendererMerger::MergeSlot(const PlayerRenderers& slotRenderers, eLODType lod) {
    PlayerRenderers parts = MergeableAt(slotRenderers, lod);
    const auto foundHead = std::ranges::find_if(parts, IsHeadPart);
    const std::shared_ptr<PlayerRenderer> head = foundHead != parts.end() ? *foundHead : nullptr;
    // The head is set apart so that the mesh of the other parts can serve players with other
    // heads. A null head erases nothing, as the list holds no null.
    std::erase(parts, head);
    // Gives the head alone or, if the slot has no part at this level, null.
    if (parts.empty()) {
        return head;
    }
    // With head H and parts A and B, B is folded into A, then A into H, and H is returned. A lone
    // part skips the first step.
    if (parts.size() > 1) {
        Combine(parts, {.lodType = lod, .mergeSubMeshes = true}, kMergedSuffix, true);
    }
    if (!head) {
        return parts.front();
    }
    Combine({head, parts.front()}, {.characterId = _headId, .lodType = lod, .mergeSubMeshes = true}, kMergedSuffix,
            false);
    return head;
}

void PlayerRendererMerger::Combine(const PlayerRenderers& parts, const CombineOptions& options, std::string_view suffix,
                                   bool reshape) {
    CombinePlayerRenderers(PlayerAssetManager::Instance()->MergedMeshes(), _references.GetPlayerJointsDict(), parts,
                           options);
    const PlayerRenderer& target = *parts.front();
    engine::Node& node = target.renderer->GetNode();
    // Suffixes add up: a slot's target that also leads the whole level ends in " (Merged) (Merged
    // All)".
    node.SetName(node.Name() + std::string(suffix));
    // A part that keeps its own shape, such as special hair, would otherwise lend its weight to the whole mesh. By
    // name, since a merged mesh without a build shape has others at its first places.
    if (reshape) {
        engine::SkinnedMeshRenderer& merged = *target.GetSkinnedRenderer();
        merged.SetBlendShapeWeight(engine::EnumName(ePlayerBlendShapeType::Lean), static_cast<float>(_build.lean));
        merged.SetBlendShapeWeight(engine::EnumName(ePlayerBlendShapeType::Heavy), static_cast<float>(_build.heavy));
    }

    // Empty if there was only one part, which then has nothing folded into it.
    const PlayerRenderers sources(parts.begin() + 1, parts.end());
    std::vector<ePlayerRendererGroupType> groups;
    std::ranges::transform(sources, std::back_inserter(groups), &PlayerRenderer::playerRendererGroupType);
    _references.CombinePlayerRenderers(target, sources);
    _references.CombinePlayerRendererGroups(target.playerRendererGroupType, groups);
    // Gathered over all levels, since the removal runs once, after the last.
    _folded.insert(_folded.end(), sources.begin(), sources.end());
}

}  // namespace game
