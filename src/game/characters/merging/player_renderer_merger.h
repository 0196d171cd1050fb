#pragma once

#include <map>
#include <string_view>

#include "game/characters/merging/skinned_mesh_combiner.h"

namespace game {

class PlayerReferences;

/// Folds the parts of a fully dressed model into a few renderers for each level of detail: one for each material, or
/// one in all. It cannot be undone.
class PlayerRendererMerger {
public:
    PlayerRendererMerger(PlayerReferences& references, int headId) : _references(references), _headId(headId) {}

    void MergePlayerRenderers(bool toSingleMesh);

private:
    bool ReuseSingleMesh(eLODType lod);
    /// The one renderer that now stands for the slot at this level, or null.
    std::shared_ptr<PlayerRenderer> MergeSlot(const PlayerRenderers& slotRenderers, eLODType lod);
    void Combine(const PlayerRenderers& parts, const CombineOptions& options, std::string_view suffix);

    PlayerReferences& _references;
    int _headId;
    PlayerRenderers _folded;
};

}  // namespace game
