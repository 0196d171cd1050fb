#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/routine.h"
#include "game/characters/parts/player_references.h"

namespace game {

/// The meshes and skin textures that a head brings.
class PlayerHeadReferences : public PlayerReferences {
public:
    const std::vector<std::shared_ptr<PlayerMesh>>& GetPlayerMeshList() const { return playerMeshList; }
    void SetPlayerMeshList(std::vector<std::shared_ptr<PlayerMesh>> meshes) { playerMeshList = std::move(meshes); }
    /// Throws std::out_of_range when the head has no such part.
    const PlayerMesh& GetPlayerMesh(Group group) const;

private:
    ENGINE_DESCRIBED(PlayerHeadReferences);

    std::vector<std::shared_ptr<PlayerMesh>> playerMeshList;
};

/// A head, alone in a bundle: one player's own, or the generic one of a skin tone. Bundles stay open between uses.
class VexaPlayerHeads : public engine::Asset {
public:
    /// Gets null when the head cannot be loaded.
    using HeadLoadCallback = std::function<void(const std::shared_ptr<VexaPlayerHeads>&)>;

    /// Falls back on the generic head for an id that has no bundle. The callback runs once, on a later frame.
    static engine::Routine GetHeadAsync(int headId, HeadLoadCallback callback, int genericHeadId);
    static engine::Routine GetHeadFromBundleAsync(int headId, HeadLoadCallback callback);
    /// Closes the bundles that no load is using, and lets go of their heads.
    static void UnloadBundles();
    /// Keeps the heads loaded now, and their bundles open, for figures still to be made while no figure wears them,
    /// until `LetGoOfHeldHeads` or `UnloadBundles`.
    static void HoldLoadedHeads();
    static void LetGoOfHeldHeads();
    static std::string GetAssetPath(int headId);
    static bool IsListed(std::string_view headList, int headId);
    /// A head brings at most one mesh for each part of the figure.
    void OnLoaded() override;

    /// The head's id.
    int playerID = 0;
    engine::Ref<engine::Node> head;
    engine::Ref<PlayerHeadReferences> playerHeadReferences;

private:
    ENGINE_DESCRIBED(VexaPlayerHeads);
};

}  // namespace game
