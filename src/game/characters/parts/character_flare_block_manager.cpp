/*
 * Switches whole nodes, not just their colliders, so whatever else sits on or under such a node
 * goes on and off too.
 */
#include "game/characters/parts/character_flare_block_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collider.h"

namespace game {

ENGINE_TYPE(CharacterFlareBlockManager, engine::Component) {
    ENGINE_FIELD(colliders);
}

void CharacterFlareBlockManager::EnableColliders(bool enable) {
    for (engine::Collider* collider : colliders) {
        collider->GetNode().SetActive(enable);
    }
}

}  // namespace game
