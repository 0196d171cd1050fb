#pragma once

#include <map>
#include <string_view>

#include "game/characters/merging/skinned_mesh_combiner.h"

namespace game {

class PlayerReferences;

/// The weights of a player's lean and heavy shapes, from 0 to 100.
struct BuildWeights {
    int lean = 0;
    int heavy = 0;
};

/// Folds the parts of a fully dressed model into a few renderers for each level of detail: one for each material, or
/// one in all. It cannot be undone.
class PlayerRendererMerger {
public:
    PlayerRendererMerger(PlayerReferences& references, int headId, BuildWeights build)
        : _references(references), _headId(headId), _build(build) {}

    void MergePlayerRenderers(bool toSingleMesh);

private:
    bool ReuseSingleMesh(eLODType lod);
    /// The one renderer that now stands for the slot at this level, or null.
    std::shared_ptr<PlayerRenderer> MergeSlot(const PlayerRenderers& slotRenderers, eLODType lod);
    /// `reshape` puts the player's build on the result: its parts may have carried other weights for it.
    void Combine(const PlayerRenderers& parts, const CombineOptions& options, std::string_view suffix, bool reshape);

    PlayerReferences& _references;
    int _headId;
    BuildWeights _build;
    PlayerRenderers _folded;
};

}  // namespace game
