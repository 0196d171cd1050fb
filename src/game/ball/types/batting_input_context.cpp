/*
 * Describes the batting input tuning to the engine's type registry: an asset holds one entry per
 * hit quality, and each entry holds its hit type bonuses.
 */
#include "game/ball/types/batting_input_context.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HitTypeBonusProbabilityPair) {
    ENGINE_FIELD(_hitType);
    ENGINE_FIELD(_hitTypeProbability);
}

ENGINE_TYPE(BattingInputProbability) {
    ENGINE_FIELD(_hitQuality);
    ENGINE_FIELD(_hitTypeBonusProbabilityPairs);
}

ENGINE_TYPE(BattingInputContext, engine::Asset) {
    ENGINE_FIELD(_battingInputProbabilities);
}

}  // namespace game
