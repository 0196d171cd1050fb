/*
 * Registers the fields of the game-speed asset, so that its data can override their defaults.
 */
#include "game/batting/types/difficulty_context.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(DifficultyContext, engine::Asset) {
    ENGINE_FIELD(difficulties);
    ENGINE_FIELD(_difficulty);
    ENGINE_FIELD(_timeScale);
    ENGINE_FIELD(_slowPitch);
}

}  // namespace game
