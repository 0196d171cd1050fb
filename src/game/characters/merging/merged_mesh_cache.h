#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/characters/parts/part_data.h"

namespace game {

/// A mesh made of several parts, which every player with those parts shares.
struct PlayerMeshMerged {
    ENGINE_DESCRIBED(PlayerMeshMerged);

    /// The order of the parts does not matter.
    bool IsEqual(int id, std::span<const ePlayerMeshType> meshTypes) const;
    std::string ToString() const;

    /// The head's id, or 0 for a mesh without a head.
    int characterId = 0;
    /// The level of detail that the mesh was merged at.
    eLODType lodType = eLODType::Unknown;
    std::vector<ePlayerMeshType> playerMeshTypes;
    /// The joint of each bone.
    std::vector<eJointType> jointTypes;
    engine::Bounds localBounds;
    std::shared_ptr<engine::Mesh> combinedMesh;
    /// A statistic, which decides nothing.
    int useCount = 0;
    /// Whether the mesh came ready-made rather than merged as the game ran.
    bool premadeMesh = false;
};

/// The merged meshes of a match.
class MergedMeshCache {
public:
    PlayerMeshMerged* GetPlayerMeshMerged(int characterId, eLODType lodType,
                                          std::span<const ePlayerMeshType> meshTypes);
    PlayerMeshMerged* GetPlayerMeshMerged(eLODType lodType, const std::shared_ptr<engine::Mesh>& mesh);
    PlayerMeshMerged& AddPlayerMeshMerged(PlayerMeshMerged entry) { return _entries.emplace_back(std::move(entry)); }
    void RemovePlayerMeshMerged(const PlayerMeshMerged& entry);
    /// Premade meshes stay; with `keepShareable`, so does everything but the meshes of one player's own head.
    void DisposePlayerMeshesMerged(bool keepShareable);
    void DisplayPlayerMeshMergedInfo() const;
    size_t Size() const { return _entries.size(); }

private:
    std::list<PlayerMeshMerged> _entries;
};

}  // namespace game
