/*
 * Keeps merged meshes in a list, so that a figure with the same parts at the same level can show
 * one already made. Look-ups go by head id, level and parts, or by level and the mesh itself, and
 * return a pointer into the list or null. The list is a std::list, so such a pointer holds until
 * that very entry is removed. Adding an entry does not check for an equal one, so look up first.
 */
#include "game/characters/merging/merged_mesh_cache.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/render/meshes/mesh.h"
#include "framework/core/log.h"
#include "game/characters/parts/part_rules.h"

namespace game {

ENGINE_TYPE(PlayerMeshMerged) {
    ENGINE_FIELD(characterId);
    ENGINE_FIELD(lodType);
    ENGINE_FIELD(playerMeshTypes);
    ENGINE_FIELD(jointTypes);
    ENGINE_FIELD(localBounds);
    ENGINE_FIELD(combinedMesh);
    ENGINE_FIELD(premadeMesh);
}

// Membership alone would not do: {A} against {A, B} finds every type but fails on size. An empty
// list equals nothing, not even another empty list.
bool PlayerMeshMerged::IsEqual(int id, std::span<const ePlayerMeshType> meshTypes) const {
    return id == characterId && !meshTypes.empty() && meshTypes.size() == playerMeshTypes.size() &&
           std::ranges::all_of(meshTypes,
                               [&](ePlayerMeshType type) { return std::ranges::count(playerMeshTypes, type) > 0; });
}

std::string PlayerMeshMerged::ToString() const {
    std::vector<std::string> names;
    std::ranges::transform(playerMeshTypes, std::back_inserter(names), engine::EnumName<ePlayerMeshType>);
    return fmt::format(
        "PlayerMeshMerged characterId: {}, lodType: {}, useCount:  {}, premadeMesh: {}, playerMeshTypes: {}",
        characterId, lodType, useCount, premadeMesh ? "True" : "False", engine::Join(names, ", "));
}

PlayerMeshMerged* MergedMeshCache::GetPlayerMeshMerged(int characterId, eLODType lodType,
                                                       std::span<const ePlayerMeshType> meshTypes) {
    const auto found = std::ranges::find_if(_entries, [&](const PlayerMeshMerged& entry) {
        return entry.lodType == lodType && entry.IsEqual(characterId, meshTypes);
    });
    return found != _entries.end() ? &*found : nullptr;
}

PlayerMeshMerged* MergedMeshCache::GetPlayerMeshMerged(eLODType lodType, const std::shared_ptr<engine::Mesh>& mesh) {
    // Compares pointers, so a mesh with equal contents is not found.
    const auto found = std::ranges::find_if(_entries, [&](const PlayerMeshMerged& entry) {
        return entry.lodType == lodType && entry.combinedMesh == mesh;
    });
    return found != _entries.end() ? &*found : nullptr;
}

// Matched by address: the argument must be the list's own element, as an equal copy removes
// nothing.
void MergedMeshCache::RemovePlayerMeshMerged(const PlayerMeshMerged& entry) {
    _entries.remove_if([&](const PlayerMeshMerged& each) { return &each == &entry; });
}

void MergedMeshCache::DisposePlayerMeshesMerged(bool keepShareable) {
    if (keepShareable) {
        _entries.remove_if(
            [](const PlayerMeshMerged& entry) { return entry.characterId > PartRules::genericHeadIdMaximum; });
        return;
    }
    // Only the cache's share of combinedMesh is dropped; the mesh lives on while another
    // shared_ptr holds it.
    _entries.remove_if([](const PlayerMeshMerged& entry) { return !entry.premadeMesh; });
    for (PlayerMeshMerged& entry : _entries) {
        entry.useCount = 0;
    }
}

void MergedMeshCache::DisplayPlayerMeshMergedInfo() const {
    framework::Log::Info("MeshMerger DisplayPlayerMeshMergedInfo called");
    std::vector<PlayerMeshMerged> sorted(_entries.begin(), _entries.end());
    std::ranges::stable_sort(sorted, {}, [](const PlayerMeshMerged& entry) {
        // Negated to list the most used first: counts of 5 and 2 sort as -5 and -2.
        return std::tuple(entry.lodType, entry.characterId, -entry.useCount);
    });
    for (const PlayerMeshMerged& entry : sorted) {
        framework::Log::Info(entry.ToString());
    }
}

}  // namespace game
