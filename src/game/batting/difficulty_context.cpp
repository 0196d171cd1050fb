/*
 * Describes the fields of the DifficultyContext asset to the engine's type registry, pairing each
 * name with its member.
 */
#include "game/batting/difficulty_context.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(DifficultyContext, engine::Asset) {
    type.Field("difficulties", &DifficultyContext::difficulties);
    type.Field("_difficulty", &DifficultyContext::_difficulty);
    type.Field("_timeScale", &DifficultyContext::_timeScale);
    type.Field("_slowPitch", &DifficultyContext::_slowPitch);
}

}  // namespace game
